#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quintrelo::bench {

// A figure over several runs. Runs is 0 for a figure that was not measured
// but given, such as the size of an input.
struct Spread {
  double Median = 0;
  double Min = 0;
  double Max = 0;
  int Runs = 0;
};

Spread SpreadOf(const std::vector<double>& values);

// The spread of UNIT(value) over the values, such as times per run turned
// into rates: each run's own figure counts, so the median stays a run's.
Spread SpreadOf(const std::vector<double>& values, const std::function<double(double)>& unit);

// A figure as the tables show it: three significant digits, whole numbers
// from 100 on.
std::string FigureText(double value);

// "median (min–max)", as a note states a figure.
std::string SpreadText(const Spread& spread);

}  // namespace quintrelo::bench
