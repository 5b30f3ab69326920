/*
 * Checks how account balances are summed by review code and year, and how ratios, estimates and
 * variances are worked out from those sums. Year 7 is the current one and year 6 the last before
 * it. Chart records go through add_account or ARSUMS into ReviewYearSums, from which ratio_value
 * takes its figures; ratio_row adds the estimate and variance, and KeptValues stores them for
 * later. Amounts are in cents, with credits negative.
 */
#include "reports/arsums.h"

#include <gtest/gtest.h>

#include "data/chart.h"
#include "platform/dos.h"
#include "testkit/tempdir.h"

using namespace kova;
using reports::BalanceType;
using reports::ReviewYearSums;
using reports::YearValues;

namespace {

// Each balance gets a different number, so a sum shows which field it came from. History holds 1
// to 6, then Adjusted is 7, Report 8 and so on.
data::ChartRecord chart_account(const std::string& code) {
  data::ChartRecord rec;
  rec.ReviewCode = code;
  for (int k = 1; k <= 6; ++k) rec.History[static_cast<std::size_t>(k - 1)] = k;
  rec.Adjusted = 7;
  rec.Report = 8;
  rec.ReportHistory = 9;
  rec.Tax = 10;
  rec.TaxHistory = 11;
  return rec;
}

std::string account(const std::string& code) { return data::encode_chart(chart_account(code)); }

// Sums with the given code sums in one year.
ReviewYearSums year_sums(int year, std::initializer_list<std::pair<int, double>> codes) {
  // Each code must be in the table. ar_code_index counts from 1 and gives 0 for an unknown code,
  // and taking 1 from that would point far outside sums.
  ReviewYearSums s;
  for (const auto& c : codes)
    s.sums[static_cast<std::size_t>(
        reports::ar_code_index(std::string(c.first < 10 ? "0" : "") + std::to_string(c.first)) - 1)]
          [static_cast<std::size_t>(year - 1)] += c.second;
  return s;
}

}  // namespace

TEST(ArSums, EachBalanceTypeFillsItsYears) {
  struct Case {
    // History runs backwards: its first entry is last year, so years 1 to 6 read 6 down to 1.
    // Report and Tax have only one earlier balance, which goes to year 6.
    BalanceType type;
    YearValues years;
  } cases[] = {
      {BalanceType::Adjusted, {6, 5, 4, 3, 2, 1, 7}},
      {BalanceType::Report, {0, 0, 0, 0, 0, 9, 8}},
      {BalanceType::Tax, {0, 0, 0, 0, 0, 11, 10}},
  };
  for (const Case& c : cases) {
    ReviewYearSums s;
    reports::add_account(s, account("02"), c.type);
    // Adding the same account twice shows that balances are added up and do not replace each
    // other.
    reports::add_account(s, account("02"), c.type);
    for (int y = 1; y <= 7; ++y)
      EXPECT_EQ(s.of(2, y), 2 * c.years[static_cast<std::size_t>(y - 1)])
          << static_cast<int>(c.type) << " year " << y;
  }
}

TEST(ArSums, CodesOutsideTheTableAddNothingAndTheOthersKeepTheirOwnSums) {
  ReviewYearSums s;
  for (const char* code : {"  ", "01", "95", "2 ", "46", "00", "91", "93", "80"})
    reports::add_account(s, account(code), BalanceType::Adjusted);
  double total = 0;
  for (const auto& row : s.sums)
    for (double v : row) total += v;
  // Each account brings 1 + 2 + ... + 6 = 21 for the earlier years and 7 for the current one.
  EXPECT_EQ(total, 4 * (21 + 7));  // the four codes of the table, 28 each
  for (int code : {0, 91, 93, 80}) EXPECT_EQ(s.of(code, 7), 7) << code;
  EXPECT_EQ(reports::ar_codes().front(), "00");
  EXPECT_EQ(reports::ar_code_index("00"), 1);
  EXPECT_EQ(reports::ar_code_index("93"), 37);
  // A code must have both its digits: "2" is not taken for "02".
  EXPECT_EQ(reports::ar_code_index("2"), 0);
}

TEST(ArSums, EveryRecordUpToTheCountIsSummedAndMissingOnesReadEmpty) {
  testkit::TempDrives drives;
  data::ChartRecord deleted = chart_account("02");
  deleted.AccountNumber = "~DELETED";  // no test of the account: it counts
  // A last record cut short: its review code is there, its balances are not.
  testkit::write_host_file(drives.host('C', "CHART.ABC"),
                           data::encode_chart(chart_account("02")) + data::encode_chart(deleted) +
                               data::encode_chart(chart_account("06")).substr(0, 40));
  const platform::RecordFile chart("C:\\CHART.ABC", data::kChartRecordLength);
  // The count may exceed the records in the file. The deleted account doubles code 02 to 14, and
  // the cut record adds zeros to code 06.
  const ReviewYearSums s = reports::ARSUMS(chart, 50, BalanceType::Adjusted);
  EXPECT_EQ(s.of(2, 7), 14);
  EXPECT_EQ(s.of(2, 1), 12);
  EXPECT_EQ(s.of(6, 7), 0);
  EXPECT_EQ(reports::ARSUMS(chart, 1, BalanceType::Adjusted).of(2, 7), 7);
}

// Counting goes back from year 6 and ends at the first year without assets. With 5, 5, 5, 0, 5, 5,
// 5 years 6 and 5 count, giving 2, and the older ones are not looked at. Year 7 plays no part.
TEST(ArSums, PriorYearCountStopsAtTheFirstYearWithoutTotalAssets) {
  struct Case {
    YearValues assets;  // cents of code 02 (or 22) by year
    int count;
  } cases[] = {
      {{1, 1, 1, 1, 1, 0, 1}, 0},  // none last year, older years do not count
      {{0, 0, 0, 0, 0, 100, 0}, 1},
      {{5, 5, 5, 0, 5, 5, 5}, 2},  // a year without total assets in between
      {{0, 0, 100, 100, 100, 100, 0}, 4},
      {{1, 1, 1, 1, 1, 1, 0}, 6},
      {{1, 1, 1, 1, 0.5, 1, 1}, 1},       // a whole part of zero is none
      {{-3, -3, -3, -3, -3, -3, -3}, 6},  // a credit balance is total assets too
  };
  for (const Case& c : cases) {
    ReviewYearSums s;
    for (int y = 1; y <= 7; ++y) {
      // Odd years use code 02 and even years 22, so both ends of the range of asset codes must
      // count.
      s.sums[static_cast<std::size_t>(reports::ar_code_index(y % 2 ? "02" : "22") - 1)]
            [static_cast<std::size_t>(y - 1)] = c.assets[static_cast<std::size_t>(y - 1)];
    }
    EXPECT_EQ(reports::prior_year_count(s), c.count) << c.assets[5];
  }
  // Codes beyond "22" are no assets.
  EXPECT_EQ(reports::prior_year_count(year_sums(6, {{24, 100}, {0, 100}})), 0);
}

TEST(Ratios, EachRatioAndItsGuard) {
  // Credit sales of 1,000.00, cost of sales 600.00, receivables 100.00,
  // inventory 60.00, payables 120.00.
  const ReviewYearSums s =
      year_sums(7, {{60, -100000}, {66, 60000}, {2, 10000}, {6, 6000}, {24, -12000}});
  // Ratio 1 is (10000 + 6000) / 12000. Ratios 2, 3 and 5 are days: 10000 / 100000 x 365 = 36.5,
  // 6000 / 60000 x 365 = 36.5 and 12000 / 60000 x 365 = 73. Ratio 4 is the gross profit, 40000 /
  // 100000 as a percentage. Sales and payables are stored negative but give positive ratios.
  struct Case {
    int ratio;
    double value;
  } cases[] = {{1, 16000.0 / 12000}, {2, 36.5}, {3, 36.5}, {4, 40}, {5, 73}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(reports::ratio_value(c.ratio, s, 7), c.value) << c.ratio;
    EXPECT_EQ(reports::ratio_value(c.ratio, s, 6), 0) << c.ratio;  // an empty year
  }
  // The last argument asks for a fraction in place of a percentage.
  EXPECT_DOUBLE_EQ(reports::ratio_value(4, s, 7, true), 0.4);
  // Each divisor zero: no current liabilities, no sales, no cost of sales.
  const ReviewYearSums none = year_sums(7, {{2, 10000}, {6, 6000}, {24, -12000}, {62, 0}});
  for (int r : {2, 3, 4, 5}) EXPECT_EQ(reports::ratio_value(r, none, 7), 0) << r;
  // Code 34 is a liability but not a current one, so the divisor is still zero.
  EXPECT_EQ(reports::ratio_value(1, year_sums(7, {{2, 500}, {34, -100}}), 7), 0);
  // Sales on code 62 count as those on 60.
  EXPECT_DOUBLE_EQ(reports::ratio_value(2, year_sums(7, {{62, -36500}, {2, 100}}), 7), 1);
}

TEST(Ratios, TheZScoreUsesTheThirtyTwoBitConstantsAndNeedsAssetsAndLiabilities) {
  // These are 6.6, 3.3 and 6.7 rounded to 32 bits and then widened. The plain 64-bit constants
  // would not compare equal.
  EXPECT_EQ(reports::kZ1, 6.599999904632568);
  EXPECT_EQ(reports::kZ2, 3.299999952316284);
  EXPECT_EQ(reports::kZ3, 6.699999809265137);
  const ReviewYearSums s = year_sums(7, {{2, 50000},
                                         {10, 150000},
                                         {24, -30000},
                                         {34, -70000},
                                         {42, -20000},
                                         {60, -90000},
                                         {66, 60000},
                                         {76, 5000},
                                         {38, -40000}});
  // Code 34 counts in the total liabilities but not in working capital. Code 76 lowers the
  // retained earnings and equity but stays out of ebit. The four terms come to about 0.66 + 0.74 +
  // 1.01 + 0.85 = 3.26.
  const double wc = 50000 - 30000, ta = 200000, tl = -100000;
  const double re = -20000 - 90000 + 60000 + 5000, ebit = -90000 + 60000;
  const double eq = -40000 - 20000 - 90000 + 60000 + 5000;
  // Compared exactly, so the order of multiplying and dividing matters: regrouping a term could
  // change its last bit.
  const double z = (6.599999904632568 * wc) / ta + ((-re) * 3.299999952316284) / ta +
                   ((-ebit) * 6.699999809265137) / ta + eq / tl;
  EXPECT_EQ(reports::ratio_value(6, s, 7), z);
  EXPECT_EQ(reports::z_score(year_sums(7, {{2, 500}, {60, -100}}), 7), 0);    // no liabilities
  EXPECT_EQ(reports::z_score(year_sums(7, {{24, -500}, {60, -100}}), 7), 0);  // no assets
}

// Only the n values before the last one are used; the nines show that older ones are ignored. One
// value is taken as it is and two are averaged. From three on, a least-squares line is carried one
// year ahead: 10, 0, 0, 0, 0 has mean 2 and weighted sum -2 x 10 = -20, so the estimate is 2 - 20
// x 3 / 10 = -4.
TEST(Ratios, TheEstimateForEachNumberOfPriorYears) {
  struct Case {
    YearValues r;
    int n;
    double estimate;
  } cases[] = {
      {{9, 9, 9, 9, 9, 9, 9}, 0, 0},
      {{9, 9, 9, 9, 1, 5, 0}, 1, 5},
      {{9, 9, 9, 9, 1, 5, 0}, 2, 3},
      {{0, 0, 0, 1, 2, 3, 0}, 3, 4},  // a rising line, one year ahead
      {{0, 0, 2, 4, 6, 8, 0}, 4, 10},
      {{0, 1, 2, 3, 4, 5, 0}, 5, 6},
      {{1, 2, 3, 4, 5, 6, 0}, 6, 7},
      {{5, 5, 5, 5, 5, 5, 0}, 6, 5},
      {{0, 0, 0, 4, 1, 4, 0}, 3, 3 + 0.0},  // M / 3 + T x 2 / 2 with T = 0
      {{0, 0, 3, 1, 1, 3, 0}, 4, 2 + 0.0},
      {{0, 0, 0, 0, 0, 0, 0}, 6, 0},
      {{0, 10, 0, 0, 0, 0, 0}, 5, 2 + (-20.0 * 3) / 10},
      {{7, 0, 0, 0, 0, 0, 0}, 6, 7.0 / 6 + (-35.0 * 7) / 70},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(reports::RATIOEST(c.r, c.n), c.estimate) << "n " << c.n << " r6 " << c.r[5];
}

TEST(Ratios, TheVarianceAndWhatIsKeptForTheCommentsReport) {
  EXPECT_EQ(reports::variance(0, 12.5), 0);
  EXPECT_EQ(reports::variance(0, 12.5, true), 0);
  // The difference is divided by the first argument, this year's value, and not by the estimate:
  // (40 - 30) / 40 is 25%. A first argument of zero gives 0 instead of a division.
  EXPECT_DOUBLE_EQ(reports::variance(40, 30), 25);
  EXPECT_DOUBLE_EQ(reports::variance(40, 50, true), -0.25);
  EXPECT_DOUBLE_EQ(reports::variance(-2, 2), 200);

  // Z-scores of 3.0 last year and 2.5 now; a gross profit of 40% now
  // against 50% last year.
  ReviewYearSums s = year_sums(6, {{60, -100000}, {66, 50000}});
  s.sums[static_cast<std::size_t>(reports::ar_code_index("60") - 1)][6] = -100000;
  s.sums[static_cast<std::size_t>(reports::ar_code_index("66") - 1)][6] = 60000;
  reports::KeptValues kept;
  // With one prior year the estimate is simply last year's 50. The variance is (40 - 50) / 40, or
  // -25%.
  const reports::RatioRow gp = reports::ratio_row(4, s, 1);
  EXPECT_DOUBLE_EQ(gp.estimate, 50);
  EXPECT_DOUBLE_EQ(gp.variance, -25);
  kept.keep(4, gp);
  // Filled by hand, because only the last two values and the variance matter to keep. The change
  // is this year less last year, 2.5 - 3.0.
  reports::RatioRow z;
  z.values[5] = 3.0;
  z.values[6] = 2.5;
  z.variance = 7;
  kept.keep(6, z);
  EXPECT_EQ(kept.RatioVariances[3], -25);
  EXPECT_EQ(kept.RatioVariances[5], 7);
  EXPECT_EQ(kept.ZScoreNow, 2.5);
  EXPECT_EQ(kept.ZScoreChange, -0.5);
  // The spreadsheet run keeps fractions, which become percentages.
  kept.keep(4, reports::ratio_row(4, s, 1, true));
  // Keeping ratio 4 again replaces the earlier -25, and to_percent then multiplies the fraction by
  // 100.
  EXPECT_DOUBLE_EQ(kept.RatioVariances[3], -0.25);
  kept.to_percent();
  EXPECT_DOUBLE_EQ(kept.RatioVariances[3], -25);
}
