/*
 * Tests that the file time lookup returns a file's modification time as local date and time and
 * fills an identity record from the file's status. They also check that a missing file or a
 * dangling link gives one fixed time and an empty identity.
 */
#include "alarms/model/file_date_time.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "alarms/model/alarm_file_fixture.h"

namespace quintrelo {
namespace {

TEST(GetFileDateTime, GivesTheLocalTimeWithItsFractionAndTheFilesIdentity) {
  const test_support::AlarmDataDir files;
  struct Case {
    std::int64_t seconds;
    long nanoseconds;
  };
  // Whole seconds, the largest fraction, a half second at the epoch and a whole day before it.
  const Case cases[] = {{1710000000, 0}, {1710000000, 999999999}, {0, 500000000}, {-86400, 0}};
  for (const Case& c : cases) {
    files.WriteAlarmFile("<ALARM/>", c.seconds, c.nanoseconds);
    struct stat status {};
    ASSERT_EQ(stat(files.AlarmFile().c_str(), &status), 0);
    TFileIdentity identity;
    EXPECT_EQ(GetFileDateTime(files.AlarmFile(), identity),
              UnixTimeToLocalDateTime(c.seconds, c.nanoseconds))
        << c.seconds << "." << c.nanoseconds;
    // The 8 equals the byte length of the markup written above.
    EXPECT_EQ(identity, (TFileIdentity{c.seconds, c.nanoseconds, 8, status.st_dev, status.st_ino,
                                       status.st_ctim.tv_sec, status.st_ctim.tv_nsec}))
        << c.seconds << "." << c.nanoseconds;
  }
}

TEST(GetFileDateTime, GivesOneFixedTimeForAFileItCannotOpen) {
  const test_support::AlarmDataDir files;
  // Starts non-empty so that the reset to an empty identity can be seen.
  TFileIdentity identity{1, 2, 3, 4, 5};
  EXPECT_EQ(GetFileDateTime(files.AlarmFile(), identity), kUnreadableFileTime);
  EXPECT_EQ(identity, TFileIdentity{});
  // A link to a path that does not exist; asked twice, each call gives the same fixed time.
  ASSERT_EQ(symlink("nirgends", files.AlarmFile().c_str()), 0);
  EXPECT_EQ(GetFileDateTime(files.AlarmFile(), identity), kUnreadableFileTime);
  EXPECT_EQ(GetFileDateTime(files.AlarmFile(), identity), kUnreadableFileTime);
  EXPECT_EQ(identity, TFileIdentity{});
}

}  // namespace
}  // namespace quintrelo
