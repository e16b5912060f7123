#include "alarms/model/file_date_time.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "alarms/model/alarm_file_fixture.h"

namespace quintrelo {
namespace {

TEST(GetFileDateTime, GivesTheLocalTimeInWholeSeconds) {
  const test_support::AlarmDataDir files;
  struct Case {
    std::int64_t seconds;
    long nanoseconds;
  };
  const Case cases[] = {{1710000000, 0}, {1710000000, 999999999}, {0, 500000000}, {-86400, 0}};
  for (const Case& c : cases) {
    files.WriteAlarmFile("<ALARM/>", c.seconds, c.nanoseconds);
    EXPECT_EQ(GetFileDateTime(files.AlarmFile()), UnixTimeToLocalDateTime(c.seconds))
        << c.seconds << "." << c.nanoseconds;
  }
}

TEST(GetFileDateTime, GivesOneFixedTimeForAFileItCannotOpen) {
  const test_support::AlarmDataDir files;
  EXPECT_EQ(GetFileDateTime(files.AlarmFile()), kUnreadableFileTime);
  ASSERT_EQ(symlink("nirgends", files.AlarmFile().c_str()), 0);
  EXPECT_EQ(GetFileDateTime(files.AlarmFile()), kUnreadableFileTime);
  EXPECT_EQ(GetFileDateTime(files.AlarmFile()), kUnreadableFileTime);
}

}  // namespace
}  // namespace quintrelo
