/*
 * Runs the cash flow worksheet program from start to finish against a small posted client, then
 * reads what it left behind: the PRN file, the program it chained to and the screen. A test fills
 * and posts the client first, then makes the chain block and a KeyScript, and only then calls
 * run_program, which takes its keys from that script. Amounts go in as cents with credits
 * negative; they come out in whole units with a trailing minus.
 */
#include <gtest/gtest.h>

#include "platform/doserror.h"
#include "reports/stmtposn.h"
#include "statement_fixture.h"
#include "testkit/filesize_limit.h"
#include "testkit/screen.h"

namespace {

using kova::testing_reports::lines_of;
using kova::testing_reports::line_with;
using kova::testing_reports::PostedClient;
using kova::testing_reports::run_program;
using kova::testkit::FixtureClient;
using kova::testkit::KeyScript;

const auto kStmtposn = kova::reports::make_stmtposn;

// Adjusted balances this year and last, in cents.
kova::data::ChartRecord& adjusted(PostedClient& c, const char* number, const char* title,
                                  const char* type, const char* lead, double current,
                                  double last) {
  auto& a = c.account(number, title, type, lead, 0);
  a.Adjusted = current;
  a.History[0] = last;
  return a;
}

// A client with a profit of 1,500.00 this year and 1,000.00 last year.
struct ProfitClient : PostedClient {
  // The profit is what remains when the balances are summed: 250000 + 50000 + 400000 - 150000 -
  // 400000 = 150000 cents this year, and 100000 by the same sum last year.
  ProfitClient() {
    fx.add_code(FixtureClient::kLeadSheets, "10", "CASH");
    adjusted(*this, "1000", "Cash", "AC", "10", 250000, 100000).WorkPaperRef = "A-1";
    adjusted(*this, "1010", "Cash at bank", "AC", "10", 50000, 50000);
    adjusted(*this, "1500", "Land", "AN", "", 400000, 400000).WorkPaperRef = "B-1";
    adjusted(*this, "2000", "Payables", "LC", "", -150000, -50000);
    adjusted(*this, "3000", "Capital", "RN", "", -400000, -400000);
    post();
  }
};

// Columns count from 1, so at(49, ...) puts 48 blanks in front. The column must be at least 1
// because it becomes an unsigned count.
std::string at(int column, const std::string& text) {
  return std::string(static_cast<std::size_t>(column - 1), ' ') + text;
}

TEST(CashFlowsWorksheet, ThreeAmountsPerLineAndTheNetIncomeOfBothYearsInUnits) {
  ProfitClient c;
  auto block = c.chained("SC");
  KeyScript keys("RD1{ENTER}CSC{ENTER}");
  EXPECT_EQ(run_program(kStmtposn, block).chained_to, "REPORTS");
  EXPECT_EQ(block.HandOver, "SC");
  const std::string bytes = c.prn("SC");
  const auto lines = lines_of(bytes);
  EXPECT_EQ(line_with(lines, "W/P Ref"),
            "Ref       Description          W/P Ref        12/31/98       12/31/99        Changes"
            "      Activities     Activities     Activities");
  EXPECT_EQ(line_with(lines, "Final"), at(49, "Final         Final                       Operating"
                                              "      Investing      Financing"));
  // The lead sheet line sums both cash accounts and has no W/P reference.
  EXPECT_EQ(line_with(lines, "10       CASH"), "10       CASH                                    1,500 "
                                      "         3,000          1,500");
  // Equal balances leave the change blank; the account shows its reference.
  EXPECT_EQ(line_with(lines, "Land"), "1500     Land                   B-1              4,000 "
                                      "         4,000");
  // Each year's income stands in its own column, and the change is this year less last year: 0 -
  // (-1,000) = 1,000 here, -1,500 - 0 on the next line.
  EXPECT_EQ(line_with(lines, "NET INCOME LAST YEAR"),
            "***      NET INCOME LAST YEAR                    1,000-                        1,000");
  EXPECT_EQ(line_with(lines, "NET INCOME THIS YEAR"),
            "***      NET INCOME THIS YEAR                                   1,500-         1,500-");
  // Equity is capital plus the year's income: 4,000 + 1,000 and 4,000 + 1,500. Payables of 500 and
  // 1,500 then bring the grand total to 5,500 and 7,000.
  EXPECT_EQ(line_with(lines, "TOTAL OWNERS' EQUITY"),
            "TOTAL OWNERS' EQUITY                             5,000-         5,500-           500-");
  EXPECT_EQ(line_with(lines, "TOTAL LIABILITIES AND"),
            "TOTAL LIABILITIES AND OWNERS' EQUITY             5,500-         7,000-         1,500-");
  // A total without accounts prints zeros, unlike the blank change on an account line such as
  // Land.
  EXPECT_EQ(line_with(lines, "TOTAL LONG TERM"),
            "TOTAL LONG TERM LIABILITIES                          0              0              0");
  EXPECT_EQ(line_with(lines, "CHANGE IN CASH"), "          CHANGE IN CASH");
  // The asset part ends before line 40: the liabilities follow on page 1,
  // which ends with both footers and a form feed.
  EXPECT_EQ(line_with(lines, "PAGE  2"), "");
  // Stops the test on a short file, where the unsigned index size() - 3 would wrap around.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 3],
            at(18, "Preliminary Draft of Statement of Cash Flows Amounts.  Not Formatted"
                   " for Final Presentation."));
  EXPECT_EQ(lines[lines.size() - 2], at(60, "PAGE  1"));
  EXPECT_EQ(lines.back(), "\f");
}

TEST(CashFlowsWorksheet, ALongAssetPartPutsTheLiabilitiesOnANewPage) {
  PostedClient c;
  // Thirty assets of 100 cents balance the capital of 3000, so no profit disturbs the page count.
  for (int i = 0; i < 30; ++i) adjusted(c, std::to_string(1000 + i).c_str(), "Asset", "AC", "", 100, 0);
  adjusted(c, "3000", "Capital", "RN", "", -3000, 0);
  c.post();
  auto block = c.chained("SC");
  KeyScript keys("RD{ENTER}{ENTER}CSC{ENTER}");
  run_program(kStmtposn, block);
  const auto lines = lines_of(c.prn("SC"));
  std::size_t liabilities = 0, page2 = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == "LIABILITIES AND OWNERS' EQUITY") liabilities = i;
    // The form feed follows the first footer, so page2 is the index just after it. Were either
    // text missing, its index would stay 0 and the comparison below would fail.
    if (lines[i].find("PAGE  1") != std::string::npos && !page2) page2 = i + 1;
  }
  EXPECT_GT(liabilities, page2);
  EXPECT_EQ(lines[page2].substr(0, 1), "\f");
}

TEST(CashFlowsWorksheet, NoScreenChoiceAndAFullDiskEndsTheSession) {
  ProfitClient c;
  auto block = c.chained("SC");
  KeyScript keys("RS");
  EXPECT_TRUE(run_program(kStmtposn, block).script_ended);  // S is not taken
  // Screen 1 is the one at the second wait, after R was used; the default P still stands there.
  EXPECT_EQ(keys.row(1, 6), "Do you want the report listed on the Printer or Disk? (P/D)   P");

  block = c.chained("SC");
  KeyScript full("RD{ENTER}{ENTER}CSC{ENTER}xxxx");
  {
    // Writes beyond 1,000 bytes fail while this object lives, so the braces lift the limit before
    // the screen is examined.
    kova::testkit::FileSizeLimit limit(1000);
    EXPECT_THROW(run_program(kStmtposn, block), kova::platform::EndRequest);
  }
  EXPECT_NE(kova::testkit::screen_row_trimmed(23).find("ERROR   61"), std::string::npos)
      << kova::testkit::screen_row_trimmed(23);
}

}  // namespace
