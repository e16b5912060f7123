#pragma once

#include "tools/date/datum.h"
#include "tools/text/amount.h"

// The forecast entries of the watched items, as the banking application
// writes them into the alarm file. `Alarm` is off until the item's
// evaluation sets it.
namespace quintrelo {

struct TKontoPrognose {
  TDatum Datum;
  TBetrag Saldo = 0;  // forecast balance
  bool Alarm = false;
};

struct TTerminbuchPrognose {
  TDatum Datum;  // a day on which the booking falls due
  bool Alarm = false;
};

struct TBudgetPrognose {
  TDatum Datum;
  TBetrag Summe = 0;  // forecast sum
  bool Alarm = false;
};

}  // namespace quintrelo
