/*
 * Builds the list of hostile and huge alarm-file rows that the tray benchmark runs, in the order
 * they are reported. Row fills the common fields. Clients derives a client-count row's id, label,
 * input and, for a shown window, the new version's input. HostileRows puts the control first and
 * then the fixed rows at start. After those come client rows for each road, the opened-window
 * rows, and last the Datapath row; the control's CPU goal derives from the reference it is given.
 */
#include "hostile/hostile_rows.h"

#include <utility>

namespace quintrelo::bench {
namespace {

// The realistic file may get no slower than within 10 %.
constexpr double kControlGrowth = 1.10;
// The client count at which the tab pages are held to a goal of their own.
constexpr double kTenThousandClientsGoalSeconds = 2;

using Road = HostileRow::Road;

// Defaults to Road::Start with no pages; fields not set here keep the struct's defaults of a 5 s
// CPU goal and 5 runs.
HostileRow Row(std::string id, std::string what, std::string alarmFile, Road how = Road::Start,
               int pages = 0) {
  HostileRow row;
  row.Id = std::move(id);
  row.What = std::move(what);
  row.AlarmFile = std::move(alarmFile);
  row.How = how;
  row.Pages = pages;
  return row;
}

// Example: 3000 with Road::NewVersion gives id "clients_3000_shown", input "clients_3000.rup", new
// version "clients_3000_v2.rup" and 3,000 pages.
HostileRow Clients(int count, const std::string& label, Road how, double goal) {
  const std::string file = "clients_" + std::to_string(count);
  // Any road other than Start counts as shown and gets a new version input.
  const bool hidden = how == Road::Start;
  HostileRow row =
      Row(file + (hidden ? "_hidden" : "_shown"),
          label + " clients, " +
              (hidden ? "built with the window hidden" : "a new version while the window is shown"),
          file + ".rup", how, count);
  if (!hidden) {
    row.NewVersion = file + "_v2.rup";
  }
  row.CpuGoalSeconds = goal;
  return row;
}

}  // namespace

std::vector<HostileRow> HostileRows(double controlReferenceSeconds) {
  HostileRow control = Row("control", "realistic 1 MB alarm file (control)", "alarm_1m.rup");
  // With the default reference of 0.102 s the goal is 0.1122 s.
  control.CpuGoalSeconds = controlReferenceSeconds * kControlGrowth;
  // More runs than the default 5, for a steadier median.
  control.Runs = 11;
  HostileRow datapath =
      Row("datapath", "sparse 2 GiB \"Datapath.ini\", with the 1 MB alarm file", "alarm_1m.rup");
  // Built here but appended only at the end of the list.
  datapath.DatapathIni = "datapath_2g.ini";
  std::vector<HostileRow> rows = {
      control,
      Row("nested", "256 nested elements around a 64 MiB body", "nested_256.rup"),
      Row("unclosed", "unclosed start tags up to the 64 MiB cap", "unclosed_tags.rup"),
      Row("tiny", "64 MiB of tiny elements </>", "tiny_elements.rup"),
      Row("children", "one client with 16.8 million children", "one_client_children.rup"),
      Row("clients", "2.9 million clients", "many_clients.rup"),
      Row("plain", "plain markup file of 128 MiB", "plain_128m.rup"),
      Row("sparse", "sparse 4 GiB alarm file", "sparse_4g.rup"),
      Row("payload", "container with a 1 GiB payload (sparse)", "payload_1g.rup"),
      Row("payload_256m", "container with a 256 MiB payload of zeros, within the cap (sparse)",
          "payload_256m.rup"),
  };
  // Each road adds three rows: 1,000 and 3,000 clients with a 5 s goal, and 10,000 with the 2 s
  // goal.
  for (const Road how : {Road::Start, Road::NewVersion}) {
    rows.push_back(Clients(1000, "1,000", how, 5));
    rows.push_back(Clients(3000, "3,000", how, 5));
    rows.push_back(Clients(10000, "10,000", how, kTenThousandClientsGoalSeconds));
  }
  // What is drawn matters here: the window is opened.
  rows.push_back(Row("name", "one client name of 60 MiB, window opened", "long_client_name.rup",
                     Road::Opened, 1));
  // Each opened-window row expects exactly one tab page.
  rows.push_back(Row("line", "one alarm line of 60 MiB, window opened", "long_alarm_line.rup",
                     Road::Opened, 1));
  // Every forecast entry of the account is in alarm.
  rows.push_back(Row("account_60m",
                     "an account's DESCMIN of 60 MiB, 10,000 entries below it, window opened",
                     "account_desc_60m.rup", Road::Opened, 1));
  // Same as the row above, with a smaller description and far more entries below it.
  rows.push_back(Row("account_48m",
                     "an account's DESCMIN of 48 MiB, 499,990 entries below it, window opened",
                     "account_desc_48m.rup", Road::Opened, 1));
  rows.push_back(Row("bookings",
                     "60,000 alarm lines of 1,000 characters on one page, window opened",
                     "bookings_60000.rup", Road::Opened, 1));
  rows.push_back(Row("bookings_c1", "the same with the bytes 0x80-0x9F in each line, window opened",
                     "bookings_60000_c1.rup", Road::Opened, 1));
  rows.push_back(Row("lines", "249,990 alarm lines of 200 characters on one page, window opened",
                     "lines_249990.rup", Road::Opened, 1));
  // The Datapath row goes last.
  rows.push_back(datapath);
  return rows;
}

}  // namespace quintrelo::bench
