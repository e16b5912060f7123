/*
 * Checks TMemoryStream's rules: writes overwrite at the position and grow the content, reads stop
 * at its end, counts below one move nothing, and positions outside the content are clamped below
 * and allowed above. It also checks Reserve and TakeContent.
 */
#include "tools/stream/memory_stream.h"

#include <gtest/gtest.h>

#include <string>

namespace quintrelo {
namespace {

std::string ReadAll(TStream& stream, std::int32_t count) {
  // A negative count gives an empty buffer, so Read must return 0 for the resize to hold.
  std::string bytes(static_cast<std::size_t>(count > 0 ? count : 0), '?');
  bytes.resize(static_cast<std::size_t>(stream.Read(bytes.data(), count)));
  return bytes;
}

TEST(MemoryStream, WritesGrowAndReadsFollowThePosition) {
  TMemoryStream stream;
  EXPECT_EQ(stream.Write("hello", 5), 5);
  EXPECT_EQ(stream.Position(), 5);
  EXPECT_EQ(stream.Size(), 5);
  stream.SetPosition(1);
  // An overwrite that lies inside the content keeps the size at 5.
  EXPECT_EQ(stream.Write("EL", 2), 2);
  EXPECT_EQ(stream.Size(), 5);
  stream.SetPosition(0);
  EXPECT_EQ(ReadAll(stream, 3), "hEL");
  EXPECT_EQ(stream.Position(), 3);
  EXPECT_EQ(ReadAll(stream, 10), "lo");
  EXPECT_EQ(stream.Position(), 5);
  EXPECT_EQ(ReadAll(stream, 10), "");
  stream.SetPosition(4);
  // Writing at position 4 replaces the 'o' and grows the content to 7 bytes.
  EXPECT_EQ(stream.Write("XYZ", 3), 3);
  EXPECT_EQ(stream.TakeContent(), "hELlXYZ");
}

TEST(MemoryStream, CountsBelowOneMoveNothing) {
  TMemoryStream stream(std::string("abc"));
  for (const std::int32_t count : {0, -1}) {
    EXPECT_EQ(stream.Write("x", count), 0);
    EXPECT_EQ(ReadAll(stream, count), "");
    EXPECT_EQ(stream.Position(), 0);
    EXPECT_EQ(stream.Size(), 3);
  }
}

TEST(MemoryStream, PositionsOutsideTheContent) {
  TMemoryStream stream(std::string("abc"));
  // A negative position clamps to 0. A position past the end stays, and a write there fills the
  // gap with zero bytes.
  stream.SetPosition(-5);
  EXPECT_EQ(stream.Position(), 0);
  stream.SetPosition(5);
  EXPECT_EQ(ReadAll(stream, 1), "");
  EXPECT_EQ(stream.Position(), 5);
  EXPECT_EQ(stream.Write("Z", 1), 1);
  EXPECT_EQ(stream.TakeContent(), std::string("abc\0\0Z", 6));
}

TEST(MemoryStream, ReserveChangesNothingThatCanBeRead) {
  TMemoryStream stream(std::string("abc"));
  stream.SetPosition(1);
  for (const std::int64_t size : {-1, 0, 2, 100000}) {
    stream.Reserve(size);
    EXPECT_EQ(stream.Size(), 3);
    EXPECT_EQ(stream.Position(), 1);
  }
  // Writing 4 bytes at position 1 replaces "bc" and grows the content to 5 bytes.
  EXPECT_EQ(stream.Write("XYZW", 4), 4);
  EXPECT_EQ(stream.TakeContent(), "aXYZW");
}

TEST(MemoryStream, TakeContentEmptiesTheStream) {
  TMemoryStream stream(std::string(100000, 'q'));
  stream.SetPosition(40);
  // The whole content comes back whatever the position, and afterwards size and position are both
  // 0.
  EXPECT_EQ(stream.TakeContent(), std::string(100000, 'q'));
  EXPECT_EQ(stream.Size(), 0);
  EXPECT_EQ(stream.Position(), 0);
  EXPECT_EQ(stream.TakeContent(), "");
  EXPECT_EQ(stream.Write("new", 3), 3);
  stream.SetPosition(0);
  EXPECT_EQ(ReadAll(stream, 3), "new");
}

}  // namespace
}  // namespace quintrelo
