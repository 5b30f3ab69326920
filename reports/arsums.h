// The analytical procedures computation: the chart summed by analytical
// review code for seven years, the six analytical ratios of each year, the
// estimate of the current-year value from the prior years and the variance
// of the actual from the estimate.
//
// Years run from 1 (history year 6, the oldest) to 7 (the current year);
// year 6 is last year. Sums are in cents, signed as stored (debits
// positive, credits negative).
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "data/chart.h"
#include "platform/dos.h"

namespace kova::reports {

inline constexpr int kYears = 7;
inline constexpr int kCurrentYear = 7;
inline constexpr int kLastYear = 6;
inline constexpr int kArCodes = 37;
inline constexpr int kRatios = 6;

// The balances a run sums.
enum class BalanceType { Adjusted = 1, Report = 2, Tax = 3 };

// Values by year: [y - 1] is year y.
using YearValues = std::array<double, kYears>;

// The review code table in the order the sums keep: "00", "02" ... "44",
// "60" ... "80", "91", "92", "93".
const std::array<std::string_view, kArCodes>& ar_codes();
// Position of a two-character code in that table (1..37), or 0.
int ar_code_index(std::string_view code);

// `ReviewYearSums`: one sum per review code and year.
struct ReviewYearSums {
  std::array<YearValues, kArCodes> sums{};
  // The sum of a code (a number: 2 for "02") in a year.
  double of(int code, int year) const;
  // The sums of several codes of a year, added in the order given.
  double sum(std::initializer_list<int> codes, int year) const;
};

// Adds the balances of the balance type of one full stored chart record to
// the sums of its review code; a code outside the table adds nothing.
void add_account(ReviewYearSums& sums, std::string_view record, BalanceType type);
// ARSUMS: every record 1 to `accounts` of the open chart summed; records
// the chart does not hold count as empty ones.
ReviewYearSums ARSUMS(const platform::RecordFile& chart, std::int64_t accounts, BalanceType type);

// Total assets of a year: codes "02" to "22".
double total_assets(const ReviewYearSums& sums, int year);
// `PriorYearCount`: the history years, counted back from last year, until
// the first whose total assets have a zero whole part (0 to 6).
int prior_year_count(const ReviewYearSums& sums);

// The 32-bit constants of the Altman Z-score, used as 8-byte numbers.
inline constexpr double kZ1 = static_cast<double>(6.6f);
inline constexpr double kZ2 = static_cast<double>(3.3f);
inline constexpr double kZ3 = static_cast<double>(6.7f);

// Ratio 1-6 of a year; 0 where its divisor is zero. With `fraction` the
// gross profit percentage is given as a fraction (the spreadsheet run).
double ratio_value(int ratio, const ReviewYearSums& sums, int year, bool fraction = false);
// The Altman Z-score of a year (ratio 6).
double z_score(const ReviewYearSums& sums, int year);

// RATIOEST: the estimated current-year value from the prior years' values
// and `PriorYearCount`.
double RATIOEST(const YearValues& values, int prior_years);
// The variance of the actual current-year value from the estimate, in
// percent of the actual (a fraction with `fraction`); 0 for a zero actual.
double variance(double actual, double estimate, bool fraction = false);

// One ratio of a run: its seven values, the estimate and the variance.
struct RatioRow {
  YearValues values{};
  double estimate = 0;
  double variance = 0;
};
RatioRow ratio_row(int ratio, const ReviewYearSums& sums, int prior_years, bool fraction = false);

// What report 1 leaves for report 2.
struct KeptValues {
  std::array<double, kRatios> RatioVariances{};  // percent, in ratio order
  double ZScoreNow = 0;
  double ZScoreChange = 0;
  // Keeps a ratio's variance (and, for the Z-score, its current value and
  // change) as the run computed it.
  void keep(int ratio, const RatioRow& row);
  // The spreadsheet run kept fractions: they become percentages.
  void to_percent();
};

}  // namespace kova::reports
