/*
 * Drives the ratio report through its category screen, its options and its three outputs: printer,
 * spreadsheet file and screen. A run starts from a chain block and a key script, and is expected
 * to chain back to REPORTS even after Esc, a printer error or a full disk. The choice of
 * categories outlives a run in the file ARXCL, so several tests read that file or start a second
 * run to see what was kept.
 */
#include "reports/keymetrx.h"

#include <gtest/gtest.h>

#include "data/header.h"
#include "statement_fixture.h"
#include "testkit/filesize_limit.h"

namespace {

using kova::testing_reports::fake_printer;
using kova::testing_reports::lines_of;
using kova::testing_reports::line_with;
using kova::testing_reports::PostedClient;
using kova::testing_reports::run_program;
using kova::testkit::KeyScript;

// A client whose ratios can be worked out by hand. Current assets of 20000 + 30000 + 10000 over
// liabilities of 40000 give 1.50, and last year 50000 / 20000 gives 2.50. Net profit margin is
// (200000 - 120000) / 200000 = 40 %.
struct RatioClient : PostedClient {
  RatioClient() {
    fx.client.HistoryYearEnd[1] = "123197";
    // Adjusted and report balances get the same amounts, so a ratio can be compared between the
    // two kinds of run. There is no second history amount, which leaves the 12/31/97 column
    // without figures.
    auto add = [this](const char* number, const char* code, double current, double prior) {
      auto& a = fx.add_account(number, "Account", "", "", code);
      a.Adjusted = current;
      a.History[0] = prior;
      a.Report = current;
      a.ReportHistory = prior;
    };
    add("1000", "02", 20000, 10000);
    add("1100", "04", 30000, 30000);
    add("1200", "06", 10000, 10000);
    add("2000", "24", -40000, -20000);
    add("3000", "40", -100000, -100000);
    add("4000", "60", -200000, -150000);
    add("5000", "66", 120000, 100000);
    post();
  }
};

const auto kKeymetrx = kova::reports::make_keymetrx;

// Revise on the category screen: a blank for each category to exclude,
// Enter for the others.
std::string revise(std::initializer_list<int> excluded) {
  // The screen takes one key per category in order, so the string must hold exactly thirty after
  // the R. With {5, 17} the 5th and 17th are blanks.
  std::string keys = "R";
  for (int k = 1; k <= 30; ++k) {
    bool out = false;
    for (int e : excluded) out = out || e == k;
    keys += out ? " " : "{ENTER}";
  }
  return keys;
}

// Returns the raw bytes. An empty string means that no flags were saved.
std::string arxcl(const PostedClient& c) {
  return kova::testkit::read_host_file(c.fx.host("ARXCL"));
}

TEST(Keymetrx, ExcludedCategoriesAreLeftOutNumberedWithoutGapsAndKept) {
  RatioClient c;
  auto& printer = fake_printer();
  auto block = c.chained("");
  KeyScript keys(revise({5, 17}) + "CRP1C");
  EXPECT_EQ(run_program(kKeymetrx, block).chained_to, "REPORTS");
  EXPECT_TRUE(keys.shows(0, " + Current Ratio             + Dep/Prty & Equipment       + Fin Leverage Index"));
  const auto lines = lines_of(printer.output());
  EXPECT_EQ(line_with(lines, "Current Ratio"),
            " 1. Current Ratio                                    1.50        2.50");
  // Numbers close up over what is left out: with 5 gone this is number 5, Net Profit Margin moves
  // from 16 to 15, and past 17 Times Interest Earned moves from 30 to 28.
  EXPECT_EQ(line_with(lines, "Accounts Receivable Turnover"),
            " 5. Accounts Receivable Turnover                    13.33");
  EXPECT_EQ(line_with(lines, "Net Profit Margin"),
            "15. Net Profit Margin                               40.00 %     33.33 %");
  // Sales over the average working capital of two years: 200000 / ((20000 + 30000) / 2) = 8.00.
  // The prior year would need the year before it and stays blank.
  EXPECT_EQ(line_with(lines, "Sales to Working Capital"),
            "16. Sales to Working Capital                         8.00");
  EXPECT_EQ(line_with(lines, "Times Interest Earned"), "28. Times Interest Earned");
  EXPECT_EQ(line_with(lines, "Long-Term Liabilities"), "");
  EXPECT_EQ(line_with(lines, "Asset Turnover"), "");
  EXPECT_EQ(line_with(lines, "12/31/99"), std::string(50, ' ') + "12/31/99    12/31/98    12/31/97");
  EXPECT_EQ(lines.back(), "\f");
  const std::string flags = arxcl(c);
  // Two bytes per category, low byte first, with 1 for excluded. Category k begins at (k - 1) * 2,
  // so 5 is at 8, 16 at 30 and 17 at 32.
  ASSERT_EQ(flags.size(), 60u);
  // The explicit length keeps the zero byte, which would otherwise end the string.
  EXPECT_EQ(flags.substr(8, 2), std::string("\x01\x00", 2));
  EXPECT_EQ(flags.substr(32, 2), std::string("\x01\x00", 2));
  EXPECT_EQ(flags.substr(30, 2), std::string("\x00\x00", 2));

  // The next run shows them excluded.
  block = c.chained("");
  KeyScript again("{ESC}");
  EXPECT_EQ(run_program(kKeymetrx, block).chained_to, "REPORTS");
  // Categories run down three columns of ten from row 10, so row 14 holds 5, 15 and 25, and row 16
  // holds 7, 17 and 27. An excluded one has lost its plus sign.
  EXPECT_EQ(again.row(0, 14), "   LTL/Wrk Capital           + Debt/Equity Ratio          + Price/Earnings");
  EXPECT_EQ(again.row(0, 16), " + Days Sales in AR            Asset Turnover             + FA/OE");
  // Detaches the fake printer so that later tests do not print to it.
  kova::platform::set_printer(nullptr);
}

TEST(Keymetrx, TheSpreadsheetFileHoldsEveryRatioOldestYearFirstAndSavesAllIncluded) {
  RatioClient c;
  // A short file that flags category 2. The run still writes all thirty ratios and leaves sixty
  // zero bytes in its place.
  kova::testkit::write_host_file(c.fx.host("ARXCL"), std::string("\0\0\1\0", 4));
  auto block = c.chained("");
  KeyScript keys("CRL{ENTER}CRAT{ENTER}");
  EXPECT_EQ(run_program(kKeymetrx, block).chained_to, "REPORTS");
  const std::string bytes = c.prn("RAT");
  const auto lines = lines_of(bytes);
  // Five heading lines, thirty ratios and a last empty line; ratio k is therefore at index k + 4.
  ASSERT_EQ(lines.size(), 36u);
  EXPECT_EQ(lines[0], "\"FIXTURE CLIENT\"");
  EXPECT_EQ(lines[1], " ");
  EXPECT_EQ(lines[2], "\"Analytical Procedures Ratio\"");
  // Seven amount columns follow the label. The first four have no date, and 12/31/97 heads the
  // fifth of the zeros below.
  EXPECT_EQ(lines[3], "\" \",\"\",\"\",\"\",\"\",\"12/31/97\",\"12/31/98\",\"12/31/99\"");
  EXPECT_EQ(lines[4], " ");
  // Report balances: years 3 to 7 are written as 0; a percentage as a fraction.
  const std::string zeros = ",     0.000000,     0.000000,     0.000000,     0.000000,     0.000000";
  EXPECT_EQ(lines[5], "\" 1. Current Ratio\"" + zeros + ",     2.500000,     1.500000 ");
  EXPECT_EQ(lines[20], "\"16. Net Profit Margin \"" + zeros + ",     0.333333,     0.400000 ");
  EXPECT_EQ(lines[34].substr(0, 28), "\"30. Times Interest Earned \"");
  EXPECT_EQ(lines[35], "");
  EXPECT_EQ(arxcl(c), std::string(60, '\0'));
}

TEST(Keymetrx, ReportBalancesShowOneHistoryYearAndOnlyTheCurrentOneWhereAPriorIsNeeded) {
  RatioClient c;
  auto& printer = fake_printer();
  auto block = c.chained("");
  KeyScript keys("CC");
  EXPECT_EQ(run_program(kKeymetrx, block).chained_to, "REPORTS");
  const auto lines = lines_of(printer.output());
  EXPECT_EQ(line_with(lines, "Current Ratio"),
            " 1. Current Ratio                                    1.50        2.50");
  // 10000 / (60000 - 40000) = 0.50 for the current year; the prior column is blank.
  EXPECT_EQ(line_with(lines, "Inventory to Working"),
            " 3. Inventory to Working Capital                     0.50");
  EXPECT_NE(line_with(lines, "                  REPORT AMOUNTS"), "");
  kova::platform::set_printer(nullptr);
}

TEST(Keymetrx, TheScreenShowsThreeYearsAndPagesByTheWordBar) {
  RatioClient c;
  auto block = c.chained("");
  KeyScript keys("CRS1CCQ");
  EXPECT_EQ(run_program(kKeymetrx, block).chained_to, "REPORTS");
  // The last two waits are the two pages: C leaves the first and Q the second. A page holds eight
  // ratios on every other row, from 7 to 21.
  const std::size_t first = keys.waits() - 2;
  EXPECT_EQ(keys.row(first, 5), std::string(32, ' ') + "ADJUSTED AMOUNTS");
  EXPECT_EQ(keys.row(first, 6), std::string(50, ' ') + "12/31/99  12/31/98  12/31/97");
  EXPECT_EQ(keys.row(first, 7),
            " 1 . Current Ratio                                1.50      2.50");
  EXPECT_EQ(keys.row(first, 21), " 8 . Inventory Turnover                          12.00");
  // 365 days over the turnover: 365 / 12 = 30.42 and 365 / 10 = 36.50.
  EXPECT_EQ(keys.row(first + 1, 7), " 9 . Days Cost of Sales in Inventory             30.42     36.50");
  EXPECT_EQ(keys.row(first + 1, 23), std::string(32, ' ') + "Continue  Quit");
}

TEST(Keymetrx, EscOnTheOptionsDropsTheRevisionsAndShowsTheSavedCategories) {
  RatioClient c;
  auto block = c.chained("");
  KeyScript keys(revise({1}) + "C{ESC}{ESC}");
  EXPECT_EQ(run_program(kKeymetrx, block).chained_to, "REPORTS");
  // The last wait is on the category screen again, where category 1 has its plus sign back because
  // nothing had been saved.
  const std::size_t back = keys.waits() - 1;
  EXPECT_EQ(keys.row(back, 10).substr(0, 16), " + Current Ratio");
  EXPECT_EQ(arxcl(c), "");
}

TEST(Keymetrx, ACautionOnceWhenTheChartChangedSincePosting) {
  RatioClient c;
  c.fx.header[kova::data::headr::PostingNeeded] = 1;
  // The changed flag has to reach the client's files before the program runs, since the program
  // works from those.
  c.fx.write();
  auto block = c.chained("");
  KeyScript keys("C{ESC}");
  EXPECT_EQ(run_program(kKeymetrx, block).chained_to, "REPORTS");
  EXPECT_TRUE(keys.shows(0, "Lead Sheet Posting on the Lead Sheet Menu."));
  EXPECT_TRUE(keys.shows(1, "You can select the Analytical Procedures Categories"));
  block = c.chained("");
  KeyScript quit("Q");
  EXPECT_EQ(run_program(kKeymetrx, block).chained_to, "REPORTS");
  // One wait shows that Q at the caution leaves at once, before the category screen appears.
  EXPECT_EQ(quit.waits(), 1u);
}

TEST(Keymetrx, PrinterNotReadyGoesBackToReports) {
  RatioClient c;
  auto& printer = fake_printer();
  printer.set_status(kova::platform::lpt::IoError);
  auto block = c.chained("");
  KeyScript keys("CCN");
  EXPECT_EQ(run_program(kKeymetrx, block).chained_to, "REPORTS");
  EXPECT_EQ(printer.output(), "");
  kova::platform::set_printer(nullptr);
}

TEST(Keymetrx, AFullDiskClosesTheSpreadsheetAsFarAsItGotAndGoesBackToReports) {
  RatioClient c;
  auto block = c.chained("");
  KeyScript keys("CRL{ENTER}CRAT{ENTER}x{ENTER}");
  {
    kova::testkit::FileSizeLimit limit(500);
    EXPECT_EQ(run_program(kKeymetrx, block).chained_to, "REPORTS");
  }
  // The message is still up at the last wait. Unlike the cash flow worksheet, which ends the
  // session, this program goes on and chains back.
  const std::size_t full = keys.waits() - 1;
  EXPECT_EQ(keys.row(full, 12), std::string(35, ' ') + "DISK FULL");
  EXPECT_EQ(keys.row(full, 14), std::string(21, ' ') + "ALL DATA MAY NOT BE WRITTEN TO DISK");
  EXPECT_EQ(keys.row(full, 16), std::string(29, ' ') + "<Enter> to Continue");
  // What was written up to the limit stays in the file.
  EXPECT_EQ(c.prn("RAT").size(), 500u);
}

}  // namespace
