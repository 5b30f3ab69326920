// KEYMETRX's computation: one pass over the chart sums every balance by
// analytical review code, and the thirty ratios follow for the current year
// and six history years. Sums and ratios are doubles.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "data/chart.h"
#include "platform/dos.h"

namespace kova::reports {

constexpr int kRatioYears = 7;
constexpr int kRatios = 30;
// The sums per analytical review code and balance kind, in cents; the
// codes of credit balances (current and non-current liabilities, owners'
// equity, income) with the sign turned, so that a normal balance sums
// positive. Only the codes the ratios use are summed.
class ReviewSums {
 public:
  // GROUPADD: adds the twelve balances of a stored chart record into its
  // code's sums.
  void add(std::string_view record);
  // The sum of code `code` (2 for "02") for a balance kind (1-12; 0 gives 0).
  double of(int code, int kind) const {
    return kind == 0 ? 0 : sums_[static_cast<std::size_t>(code)][static_cast<std::size_t>(kind - 1)];
  }

 private:
  std::array<std::array<double, data::kBalanceKinds>, 100> sums_{};
};

// DATAPASS: chart records 1 to `records` (cut to what the file holds),
// every one, with `poll` before each. The chart is read a block at a time.
ReviewSums DATAPASS(const platform::RecordFile& chart, std::int64_t records,
                    const std::function<void()>& poll);

// YearField: the balance kind of year 1-7 for balance type 1-3 (0 for year 8).
int year_field(int year, int balance);

// ratios[y - 1][n - 1] is ratio n of year y.
using RatioTable = std::array<std::array<double, kRatios>, kRatioYears>;

// YEARSUMS and RATIOSET: the thirty ratios of the seven years.
RatioTable RATIOSET(const ReviewSums& sums, int balance);

}  // namespace kova::reports
