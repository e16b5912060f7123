/*
 * Summarises per-run figures as median, minimum, maximum and count, optionally after converting
 * each figure, and formats them for notes.
 */
#include "support/statistics.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace quintrelo::bench {
namespace {

// The middle value; with an even count, the mean of the two middle ones.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  // With {3, 1, 2} the sorted middle is 2; with {4, 1, 3, 2} it is (2 + 3) / 2 = 2.5.
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

Spread SpreadOf(const std::vector<double>& values) {
  const auto [min, max] = std::minmax_element(values.begin(), values.end());
  return {Median(values), *min, *max, static_cast<int>(values.size())};
}

Spread SpreadOf(const std::vector<double>& values, const std::function<double(double)>& unit) {
  std::vector<double> converted;
  converted.reserve(values.size());
  // Converting before the median is taken keeps an odd-count median one run's own figure.
  std::transform(values.begin(), values.end(), std::back_inserter(converted), unit);
  return SpreadOf(converted);
}

std::string FigureText(double value) {
  char text[32];
  // For example, 1234.5 prints as 1235 and 12.345 as 12.3.
  std::snprintf(text, sizeof text, value >= 100 ? "%.0f" : "%.3g", value);
  return text;
}

std::string SpreadText(const Spread& spread) {
  return FigureText(spread.Median) + " (" + FigureText(spread.Min) + "–" + FigureText(spread.Max) +
         ")";
}

}  // namespace quintrelo::bench
