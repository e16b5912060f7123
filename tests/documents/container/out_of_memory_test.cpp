#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "documents/container/container_fixtures.h"
#include "documents/container/rup_file.h"

// This program's allocation functions, which can make the n-th allocation
// from a chosen moment fail as on a machine out of memory. They allocate
// with malloc, which the sanitizers watch as well.
namespace {

long allocationsBeforeFailure = -1;  // -1: none fails
bool failed = false;

void* Allocate(std::size_t size) {
  if (allocationsBeforeFailure == 0) {
    allocationsBeforeFailure = -1;
    failed = true;
    throw std::bad_alloc();
  }
  if (allocationsBeforeFailure > 0) {
    --allocationsBeforeFailure;
  }
  void* memory = std::malloc(size == 0 ? 1 : size);
  if (memory == nullptr) {
    throw std::bad_alloc();
  }
  return memory;
}

void* AllocateNoThrow(std::size_t size) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return AllocateNoThrow(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return AllocateNoThrow(size);
}
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete[](void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}

namespace quintrelo {
namespace {

using OutOfMemory = test_support::DefaultContainerKeyTest;

// Every allocation of an unpacking in turn fails once: each failure gives
// false with the run-time library's message instead of escaping, and the
// sanitizer build finds anything that a failure leaks.
TEST_F(OutOfMemory, AnyFailedAllocationInDecodeGivesFalseAndAMessage) {
  const std::string container = test_support::ReadContainer("alarm_100k.rup");
  int failurePoints = 0;
  for (long n = 0;; ++n) {
    std::string data = container;
    std::string errMsg = "vom Aufrufer";
    std::string header1;
    std::string header2;
    failed = false;
    allocationsBeforeFailure = n;
    const bool result = TRUPFile().Decode(data, errMsg, header1, header2, "");
    allocationsBeforeFailure = -1;
    if (!failed) {
      EXPECT_TRUE(result) << "with every allocation granted";
      break;
    }
    ++failurePoints;
    EXPECT_FALSE(result) << "allocation " << n;
    EXPECT_EQ(errMsg, "Out of memory") << "allocation " << n;
  }
  EXPECT_GT(failurePoints, 0) << "no allocation failed: the replacement is not in force";
}

}  // namespace
}  // namespace quintrelo
