/*
 * Times the alarm model on a 1 MB container against peers in two rows: a whole load, forced by
 * zeroing the file date, against the peers' staged load of the same file, and a refresh of an
 * unchanged file against a bare stat. AlarmRows prepares the file and reads its plain text. It
 * then requires a first refresh that finds clients and a nonzero version, and only after that does
 * either timed row run.
 */
#include <sys/stat.h>

#include <string>

#include "alarms/model/alarm.h"
#include "rows.h"
#include "support/alarm_dir.h"
#include "support/container_stages.h"
#include "support/inputs.h"
#include "support/report.h"
#include "support/statistics.h"
#include "support/timing.h"
#include "tools/date/datum.h"

namespace quintrelo::bench {
namespace {

// A FileDate of 0 makes the next refresh take the file as changed; the
// "VERSION" stays the one seen, so the reload reads the clients without
// evaluating them.
void Reload(TAlarm& alarm) {
  alarm.FileDate = 0;
  alarm.Refresh(TodayDatum());
}

void RefreshRow(TAlarm& alarm, const std::string& alarmFile) {
  const PairTimes times = TimePair([&] { alarm.Refresh(TodayDatum()); },
                                   [&] {
                                     struct stat status {};
                                     // The peer side only stats the file and drops the result, so
                                     // it gives the cost of the check alone.
                                     stat(alarmFile.c_str(), &status);
                                   });
  // SpreadOf converts each timing, for example 2e-7 s into 200 ns.
  const auto nanoseconds = [](double seconds) { return seconds * 1e9; };
  Print({"TAlarm.Refresh of an unchanged file (a bare stat), cost",
         SpreadOf(times.Ours, nanoseconds), SpreadOf(times.Peer, nanoseconds), "ns", false, 2.0});
}

void WholeLoadRow(TAlarm& alarm, const std::string& alarmFile, const std::string& plain,
                  OpenSsl& openssl) {
  const PeerLoad peers(alarmFile, plain, openssl);
  const PairTimes times = TimePair([&] { Reload(alarm); }, [&] { peers.Run(); });
  // Throughput is counted over the plain text's bytes, not over the container's size on disk.
  Print(ThroughputRow("whole load of a 1 MB container with its clients (peers' stages in turn)",
                      plain.size(), times, 1.0));
}

}  // namespace

void AlarmRows(const std::string& inputs, const std::string& work, OpenSsl& openssl) {
  const std::string alarmFile = PrepareAlarmFile(work, inputs + "/alarm_1m.rup");
  const std::string plain = ReadInput(inputs, "alarm_1m.xml");
  TAlarm alarm;
  alarm.Refresh(TodayDatum());
  // Without clients and a version, both rows would time a model that holds nothing.
  Require(alarm.MandantCount() > 0 && alarm.Version != 0,
          "the model reads the clients of " + alarmFile);
  WholeLoadRow(alarm, alarmFile, plain, openssl);
  RefreshRow(alarm, alarmFile);
}

}  // namespace quintrelo::bench
