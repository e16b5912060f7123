/*
 * Decode and ReadHead run a fresh TBaseLHA over an in-memory stream, turn a thrown Exception into
 * its message, and then check that the decoder holds no buffers. RecordingStream logs each Read
 * and Write count before passing the call on to TMemoryStream.
 */
#include "lha_test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tools/errors/errors.h"
#include "tools/lha/base_lha.h"

namespace quintrelo::lh5test {

Decoded Decode(const std::string& stream) {
  TMemoryStream source(stream);
  TMemoryStream dest;
  TBaseLHA decoder;
  Decoded result;
  try {
    // A false return with no exception fails the test but leaves error empty.
    EXPECT_TRUE(decoder.Decompress(source, dest));
  } catch (const Exception& e) {
    result.error = e.Message();
  }
  EXPECT_FALSE(decoder.HoldsBuffers());
  // The text is taken after a throw too, so whatever reached dest before it is returned.
  result.text = dest.TakeContent();
  return result;
}

HeadRead ReadHead(const std::string& head) {
  TMemoryStream source(head);
  TBaseLHA decoder;
  HeadRead result;
  try {
    result.announcesText = decoder.AnnouncesText(source);
  } catch (const Exception& e) {
    result.error = e.Message();
  }
  EXPECT_FALSE(decoder.HoldsBuffers());
  return result;
}

std::string ReadLhaData(const std::string& name) {
  const std::string path = std::string(QUINTRELO_TEST_DATA_DIR) + "/lha/" + name;
  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened fails the test without stopping it.
  EXPECT_TRUE(file) << path;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// make_fixtures.py confirms that piece_boundary holds a match running across
// byte 8192 and that alarm_100k has two blocks.
const std::vector<Fixture> Fixtures = {
    {"empty.lh5", "empty.txt"},           {"one_byte.lh5", "one_byte.txt"},
    {"text_8191.lh5", "text_8191.txt"},   {"text_8192.lh5", "text_8192.txt"},
    {"text_8193.lh5", "text_8193.txt"},   {"piece_boundary.lh5", "piece_boundary.txt"},
    {"alarm_100k.lh5", "alarm_100k.xml"},
};

std::int32_t RecordingStream::Read(void* buffer, std::int32_t count) {
  // The requested count is logged, not the count actually read.
  reads.push_back(count);
  return TMemoryStream::Read(buffer, count);
}

std::int32_t RecordingStream::Write(const void* buffer, std::int32_t count) {
  writes.push_back(count);
  return TMemoryStream::Write(buffer, count);
}

}  // namespace quintrelo::lh5test
