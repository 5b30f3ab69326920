#include "reports/ratioset.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using kova::data::ChartRecord;
using kova::reports::RATIOSET;
using kova::reports::ReviewSums;

// An account of a review code with its adjusted balance this year, its
// first history year and (the same as this year) its sixth, as stored.
ChartRecord account(const char* code, double current, double prior) {
  ChartRecord a;
  a.ReviewCode = code;
  a.Adjusted = current;
  a.History[0] = prior;
  a.History[5] = current;
  a.Report = current * 2;
  a.ReportHistory = prior * 2;
  return a;
}

ReviewSums sums_of(const std::vector<ChartRecord>& accounts) {
  ReviewSums sums;
  for (const ChartRecord& a : accounts) sums.add(kova::data::encode_chart(a));
  return sums;
}

// A client of every group the ratios use: credits stored negative.
std::vector<ChartRecord> client() {
  return {account("02", 20000, 10000),    account("04", 30000, 30000),
          account("06", 10000, 10000),    account("14", 50000, 50000),
          account("16", 100000, 80000),   account("18", -20000, -10000),
          account("24", -40000, -20000),  account("40", -100000, -100000),
          account("60", -200000, -150000), account("62", -50000, 0),
          account("66", 120000, 100000),  account("70", 10000, 8000),
          account("74", -1000, 0),        account("76", 5000, 5000),
          account("46", 999999, 999999),  account("2 ", 999999, 999999)};
}

TEST(RatioSet, TheThirtyFormulasAndTheirGuards) {
  const auto ratios = RATIOSET(sums_of(client()), 1);
  // Year 1: CA 60,000, CL 40,000, WC 20,000, NCA 130,000 (code 14 in it),
  // TA 190,000, income 251,000 (code 74 in it), expenses 135,000, NI
  // 116,000, OE 216,000, S 250,000; last year NI 37,000, OE 137,000.
  struct Case {
    int year, ratio;
    double value;
  } cases[] = {
      {1, 1, 1.5},
      {1, 2, 1.25},
      {1, 3, 0.5},
      {1, 4, 0.75},
      {1, 6, 200000.0 / 30000 * 2},
      {1, 7, 20000.0 / 250000 * 365},
      {1, 9, 10000.0 / 120000 * 365},
      {1, 10, 20000.0 / 250000 * 365 + 10000.0 / 120000 * 365},
      // PE is code 16 alone: code 14 is not property and equipment.
      {1, 11, 10000.0 / 180000 * 200},
      {1, 12, 15000.0 / 180000 * 200},
      {1, 14, 40000.0 / 190000},
      {1, 16, 46.4},
      {1, 19, 52},
      {1, 22, 116000.0 / 137000 * 100},
      {1, 23, 100},
      {1, 27, (250000.0 / 2) / (353000.0 / 2)},
      {1, 28, 0},  // no shares
      {1, 29, 5000.0 / 121000 * 100},
      {1, 30, 24.2},
      // Year 7 has no prior year: what needs one is zero, the rest is not.
      {7, 1, 1.5},
      {7, 3, 0},
      {7, 4, 0},
      {7, 6, 0},
      {7, 8, 0},
      {7, 11, 0},
      {7, 17, 0},
      {7, 20, 0},
      {7, 22, 0},
      {7, 24, 0},
      {7, 16, 46.4},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(ratios[c.year - 1][c.ratio - 1], c.value, 1e-9)
        << "year " << c.year << " ratio " << c.ratio;
}

TEST(RatioSet, OtherSalesServeTheTurnoverWithoutCreditSales) {
  auto accounts = client();
  accounts[8].Adjusted = 0;  // no credit sales this year
  const auto ratios = RATIOSET(sums_of(accounts), 1);
  EXPECT_NEAR(ratios[0][5], 50000.0 / 30000 * 2, 1e-9);
  EXPECT_NEAR(ratios[0][18], (0 + (50000.0 - 120000)) / 50000 * 100, 1e-9);
}

TEST(RatioSet, NoCurrentLiabilitiesOrInventoryLeaveTheirRatiosZero) {
  auto accounts = client();
  accounts[2].Adjusted = accounts[2].History[0] = 0;  // no inventory
  const auto without_inventory = RATIOSET(sums_of(accounts), 1);
  for (int r : {3, 8, 9, 10}) EXPECT_EQ(without_inventory[0][r - 1], 0) << r;
  EXPECT_NE(without_inventory[0][10], 0);
  accounts[6].Adjusted = 0;  // no current liabilities
  const auto without_liabilities = RATIOSET(sums_of(accounts), 1);
  EXPECT_EQ(without_liabilities[0][0], 0);
  EXPECT_EQ(without_liabilities[0][1], 0);
}

TEST(RatioSet, TheBalanceTypeChoosesTheYearFields) {
  using kova::reports::year_field;
  EXPECT_EQ(year_field(1, 1), 2);
  EXPECT_EQ(year_field(1, 3), 4);
  EXPECT_EQ(year_field(2, 1), 5);
  EXPECT_EQ(year_field(2, 2), 11);
  EXPECT_EQ(year_field(2, 3), 12);
  EXPECT_EQ(year_field(3, 2), 6);
  EXPECT_EQ(year_field(7, 3), 10);
  EXPECT_EQ(year_field(8, 1), 0);
  // Report balances are twice the adjusted ones here: the ratios of
  // amounts are the same, the current ratio included.
  const auto report = RATIOSET(sums_of(client()), 2);
  EXPECT_NEAR(report[0][0], 1.5, 1e-9);
  EXPECT_NEAR(report[0][15], 46.4, 1e-9);
}

}  // namespace
