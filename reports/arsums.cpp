/*
 * Chart records are added into one table of review code by year, and the ratios, estimates and
 * variances are worked out from that table alone. ARSUMS reads the chart in blocks and passes each
 * record to add_account, which finds the row through a lookup built from the code list. ratio_row
 * then takes the finished table and the count from prior_year_count, computes a ratio for seven
 * years, projects the current year and compares. Credits stay negative in the table, so the
 * formulas turn signs where they need a positive figure.
 */
#include "reports/arsums.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/fields.h"

namespace kova::reports {

namespace {

// The position here is the row in the sums, so "44" is row 23 and "60" row 24. Each entry needs
// two digits, because CodeRows reads both characters unchecked.
constexpr std::array<std::string_view, kArCodes> kCodes = {
    "00", "02", "04", "06", "08", "10", "12", "14", "16", "18", "20", "22", "24",
    "26", "28", "30", "32", "34", "36", "38", "40", "42", "44", "60", "62", "64",
    "66", "68", "70", "72", "74", "76", "78", "80", "91", "92", "93"};

// The table position of each two-digit code, for the chart pass.
struct CodeRows {
  // Rows count from 1 so that 0 can mean a code outside the table.
  std::array<int, 100> row{};
  CodeRows() {
    for (int i = 0; i < kArCodes; ++i)
      row[static_cast<std::size_t>((kCodes[i][0] - '0') * 10 + kCodes[i][1] - '0')] = i + 1;
  }
};
const CodeRows kRows;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The table row of code number n (2 for "02").
int row_of(int code) { return kRows.row.at(static_cast<std::size_t>(code)); }

}  // namespace

const std::array<std::string_view, kArCodes>& ar_codes() { return kCodes; }

// Both characters are tested first, which keeps the lookup index within 0 to 99.
int ar_code_index(std::string_view code) {
  if (code.size() != 2 || !is_digit(code[0]) || !is_digit(code[1])) return 0;
  return row_of((code[0] - '0') * 10 + code[1] - '0');
}

// The code must be in the table and the year from 1 to 7: an unlisted code such as 46 has row 0,
// and the subtraction would leave the array.
double ReviewYearSums::of(int code, int year) const {
  return sums[static_cast<std::size_t>(row_of(code) - 1)][static_cast<std::size_t>(year - 1)];
}

double ReviewYearSums::sum(std::initializer_list<int> codes, int year) const {
  double total = 0;
  for (int code : codes) total += of(code, year);
  return total;
}

void add_account(ReviewYearSums& sums, std::string_view record, BalanceType type) {
  namespace at = data::chart_offsets;
  const int row = ar_code_index(record.substr(at::ReviewCode, 2));
  if (row == 0) return;
  YearValues& years = sums.sums[static_cast<std::size_t>(row - 1)];
  auto amount = [record](std::size_t offset) { return data::get_amount(record, offset); };
  switch (type) {
    case BalanceType::Adjusted:
      // Year 1 is history year 6, year 6 history year 1.
      for (std::size_t k = 1; k <= 6; ++k)
        years[6 - k] += amount(at::History + data::kMbfSize * (k - 1));
      years[kCurrentYear - 1] += amount(at::Adjusted);
      break;
    // Report and tax balances fill only years 6 and 7, so prior_year_count gives at most 1 for
    // them.
    case BalanceType::Report:
      years[kLastYear - 1] += amount(at::ReportHistory);
      years[kCurrentYear - 1] += amount(at::Report);
      break;
    case BalanceType::Tax:
      years[kLastYear - 1] += amount(at::TaxHistory);
      years[kCurrentYear - 1] += amount(at::Tax);
      break;
  }
}

ReviewYearSums ARSUMS(const platform::RecordFile& chart, std::int64_t accounts, BalanceType type) {
  // Records are read a block at a time, each block summed while it is
  // still in the processor's cache.
  constexpr std::int64_t kBlock = 512;
  constexpr auto kLength = static_cast<std::size_t>(data::kChartRecordLength);
  ReviewYearSums sums;
  for (std::int64_t first = 1; first <= accounts; first += kBlock) {
    const std::int64_t count = std::min(kBlock, accounts - first + 1);
    const std::string bytes = chart.get_range(first, count);
    // The loop follows the number of records asked for, not the bytes received, so a short read
    // still visits each record.
    for (std::size_t at = 0; at < static_cast<std::size_t>(count) * kLength; at += kLength) {
      const std::string_view stored =
          at < bytes.size() ? std::string_view(bytes).substr(at, kLength) : std::string_view();
      // Full records are summed in place; a partial or absent one is completed first, because
      // add_account needs the full length.
      if (stored.size() == kLength)
        add_account(sums, stored, type);
      else
        add_account(sums, data::completed(stored, data::empty_chart_record()), type);
    }
  }
  return sums;
}

double total_assets(const ReviewYearSums& sums, int year) {
  return sums.sum({2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22}, year);
}

int prior_year_count(const ReviewYearSums& sums) {
  int count = 0;
  for (int year = kLastYear; year >= 1; --year) {
    // Counting stops at the first gap: with assets in years 6, 5 and 3 but not 4, the result is 2.
    if (std::trunc(total_assets(sums, year)) == 0) break;
    ++count;
  }
  return count;
}

// With assets 1000, liabilities -400, working capital 200, re -300, ebit -100 and eq -600, the
// terms are about 1.32 + 0.99 + 0.67 + 1.5 = 4.48. The last term needs no sign change, as both its
// parts are credits.
double z_score(const ReviewYearSums& s, int y) {
  const double ta = total_assets(s, y);
  const double tl = s.sum({24, 26, 28, 30, 32, 34, 36}, y);
  if (ta == 0 || tl == 0) return 0;
  const double wc = s.sum({2, 4, 6, 8, 24, 26, 28, 30, 32}, y);
  const double re = s.sum({42, 60, 62, 64, 66, 68, 70, 72, 74, 76, 78, 80}, y);
  const double ebit = s.sum({60, 62, 64, 66, 68, 70, 72, 74, 80}, y);
  const double eq = s.sum({38, 40, 42, 44, 60, 62, 64, 66, 68, 70, 72, 74, 76, 78, 80}, y);
  return (kZ1 * wc) / ta + ((-re) * kZ2) / ta + ((-ebit) * kZ3) / ta + eq / tl;
}

double ratio_value(int ratio, const ReviewYearSums& s, int y, bool fraction) {
  switch (ratio) {
    case 1: {
      const double cl = s.sum({24, 26, 28, 30, 32}, y);
      return cl != 0 ? s.sum({2, 4, 6, 8}, y) / (-cl) : 0;
    }
    case 2: {
      const double sales = -s.sum({60, 62}, y);
      return sales != 0 ? s.of(2, y) * 365 / sales : 0;
    }
    case 3: return s.of(66, y) != 0 ? s.of(6, y) * 365 / s.of(66, y) : 0;
    case 4: {
      const double sales = s.sum({60, 62}, y);
      if (sales == 0) return 0;
      // Sales of -1000 and 600 in code 66 leave -400; divided by sales this is 40 percent, or 0.4
      // as a fraction.
      const double profit = s.sum({60, 62, 66}, y);
      return fraction ? profit / sales : profit * 100 / sales;
    }
    case 5: return s.of(66, y) != 0 ? -(s.of(24, y) * 365) / s.of(66, y) : 0;
    default: return z_score(s, y);
  }
}

double RATIOEST(const YearValues& r, int n) {
  // R(k) is year k.
  auto R = [&r](int k) { return r[static_cast<std::size_t>(k - 1)]; };
  switch (n) {
    case 0: return 0;
    case 1: return R(6);
    case 2: return (R(5) + R(6)) / 2;
    default: break;
  }
  // The least-squares line through years 7 - n to 6, one year ahead.
  struct Fit {
    int weights[6];
    int x, d;
  };
  // Weights are the years' distances from their middle, doubled for an even count to stay whole. x
  // is the distance of the estimated year and d the sum of the squared weights. For 10, 20, 30 the
  // mean is 20 and t is 20, giving 20 + 20 * 2 / 2 = 40.
  static const Fit kFits[] = {
      {{-1, 0, 1}, 2, 2},
      {{-3, -1, 1, 3}, 5, 20},
      {{-2, -1, 0, 1, 2}, 3, 10},
      {{-5, -3, -1, 1, 3, 5}, 7, 70},
  };
  const Fit& fit = kFits[static_cast<std::size_t>(n - 3)];
  double m = 0, t = 0;
  for (int i = 0; i < n; ++i) {
    const double value = R(7 - n + i);
    m += value;
    t += value * fit.weights[i];
  }
  return m / n + (t * fit.x) / fit.d;
}

double variance(double actual, double estimate, bool fraction) {
  if (actual == 0) return 0;
  return fraction ? (actual - estimate) / actual : (actual - estimate) * 100 / actual;
}

RatioRow ratio_row(int ratio, const ReviewYearSums& sums, int prior_years, bool fraction) {
  RatioRow row;
  for (int y = 1; y <= kYears; ++y)
    row.values[static_cast<std::size_t>(y - 1)] = ratio_value(ratio, sums, y, fraction);
  // Without prior years the estimate is 0, so a nonzero actual shows a variance of 100 percent.
  row.estimate = RATIOEST(row.values, prior_years);
  row.variance = variance(row.values[kCurrentYear - 1], row.estimate, fraction);
  return row;
}

void KeptValues::keep(int ratio, const RatioRow& row) {
  RatioVariances[static_cast<std::size_t>(ratio - 1)] = row.variance;
  if (ratio != kRatios) return;
  ZScoreNow = row.values[kCurrentYear - 1];
  ZScoreChange = row.values[kCurrentYear - 1] - row.values[kLastYear - 1];
}

// Call this once, and only after a fraction run; the two Z-score fields are not percentages and
// stay as they are.
void KeptValues::to_percent() {
  for (double& v : RatioVariances) v *= 100;
}

}  // namespace kova::reports
