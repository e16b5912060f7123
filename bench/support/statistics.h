#pragma once

#include <vector>

namespace quintrelo::bench {

// The middle value; with an even count, the mean of the two middle ones.
double Median(std::vector<double> values);

// A figure over several runs.
struct Spread {
  double Median = 0;
  double Min = 0;
  double Max = 0;
};

Spread SpreadOf(const std::vector<double>& values);

}  // namespace quintrelo::bench
