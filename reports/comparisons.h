// The line arithmetic of the analytical procedures comparisons: each year's
// amount beside the next older one, with the change in percent and in
// cents. All in 8-byte numbers, so that the cents of large balances hold.
#pragma once

#include <array>

namespace kova::reports {

// Y1 the current balance, Y2 to Y7 history years 1 to 6 (cents).
using ComparisonYears = std::array<double, 7>;

// `ComparisonLine`: the printed amounts A1-A7, percent changes P1-P6 and
// dollar changes D1-D6 ([0] is column 1).
struct ComparisonLine {
  std::array<double, 7> amounts{};
  std::array<double, 6> percents{};
  std::array<double, 6> dollars{};
};

// CMPCOMPUTE for a balance type (1 adjusted, 2 report, 3 tax).
ComparisonLine CMPCOMPUTE(const ComparisonYears& y, int balance_type);

}  // namespace kova::reports
