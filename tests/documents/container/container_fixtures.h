#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

// The "RUP1.0" containers in tests/data/container, made by make_containers.py
// there from the LHA test streams of tests/data/lha.
namespace quintrelo::test_support {

inline std::string ContainerPath(const std::string& name) {
  return std::string(QUINTRELO_TEST_DATA_DIR) + "/container/" + name;
}

inline std::string ReadContainer(const std::string& name) {
  return ReadFile(ContainerPath(name));
}

inline std::string ReadLhaOriginal(const std::string& name) {
  return ReadFile(std::string(QUINTRELO_TEST_DATA_DIR) + "/lha/" + name);
}

// The containers are enciphered under the default container key; a build
// for another banking application's key cannot read their payloads, so tests
// that need them skip there. Needs ALARM_CONTAINER_KEY defined for the test.
class DefaultContainerKeyTest : public testing::Test {
 protected:
  void SetUp() override {
    if (std::string_view(ALARM_CONTAINER_KEY) != "7E3BA152C9046FD8") {
      GTEST_SKIP() << "the test containers are made for the default ALARM_CONTAINER_KEY";
    }
  }
};

template <typename Param>
class DefaultContainerKeyTestWithParam : public DefaultContainerKeyTest,
                                         public testing::WithParamInterface<Param> {};

}  // namespace quintrelo::test_support
