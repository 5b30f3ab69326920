// The balance check that ends an editing run, and its chart list.
#include <gtest/gtest.h>

#include "history_session.h"

using namespace kova;
using testing_history::HistoryTest;

namespace {

using HistoryBalance = HistoryTest;

// Each dated year is judged alone, so 5.00 and -5.00 in two years do not cancel out, and a
// difference in an undated year is ignored. The report and tax kinds are judged by the accounts
// and not by the client's totals: 10500 - 10000 leaves 5.00, and the 700 of the memo account does
// not count.
TEST_F(HistoryBalance, EachDatedYearMustBeWithinACentOfZero) {
  struct Case {
    const char* name;
    const char* keys;
    std::array<double, 6> totals;
    double report_history;  // of account 1000
    bool balanced;
    std::vector<std::string> rows;  // rows 13 on of the out-of-balance list
  };
  const std::string year1 = "                12/31/98                    ";
  const std::string year2 = "                12/31/97                    ";
  const Case cases[] = {
      {"zero", "1YD{ESC}", {0, 0, 0, 0, 0, 0}, 10000, true, {}},
      {"opposite years", "1YD{ESC}", {500, -500, 0, 0, 0, 0}, 10000, false,
       {year1 + "          5.00", year2 + "          5.00-"}},
      {"0.4 cents", "1YD{ESC}", {0.4, -0.4, 0, 0, 0, 0}, 10000, true, {}},
      {"one year out", "1YD{ESC}", {0, 100, 0, 0, 0, 0}, 10000, false,
       {year1 + "          0.00", year2 + "          1.00"}},
      {"undated year", "1YD{ESC}", {0, 0, 999, 0, 0, 0}, 10000, true, {}},
      {"report history out", "2{ESC}", {0, 0, 0, 0, 0, 0}, 10500, false,
       {year1 + "          5.00"}},
      {"tax history", "3{ESC}", {500, 0, 0, 0, 0, 0}, 10500, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fx.client.HistoryTotal = c.totals;
    fx.accounts[0].ReportHistory = c.report_history;
    fx.write();
    written = true;
    run(c.keys);
    const std::size_t last = script->waits() - 1;
    EXPECT_TRUE(script->shows(last, "List Accounts to the Screen? (Y/N) Y"));
    EXPECT_EQ(script->shows(last, "HISTORICAL DATA IS IN BALANCE"), c.balanced);
    EXPECT_EQ(script->shows(last, "WARNING - YOU ARE OUT OF BALANCE"), !c.balanced);
    EXPECT_EQ(script->shows(last, "This condition may be due to adjustments made to MEMO accounts"),
              !c.balanced);
    for (std::size_t i = 0; i < c.rows.size(); ++i)
      EXPECT_EQ(script->row(last, 13 + static_cast<int>(i)), c.rows[i]);
    // An empty row after the last expected one shows that no undated year is listed.
    if (!c.balanced) {
      EXPECT_EQ(script->row(last, 13 + static_cast<int>(c.rows.size())), "");
    }
    // The adjusted check stores the totals it checked.
    EXPECT_EQ(fx.read_client().HistoryTotal, c.totals);
  }
}

// Y accepts the list and 2 picks the second history year, where account 1000 has 2000 cents.
TEST_F(HistoryBalance, TheListShowsTheChosenHistoryColumn) {
  run("1YD{ESC}Y2");
  const std::size_t last = script->waits() - 1;
  EXPECT_TRUE(script->shows(last, " CHART OF ACCOUNTS "));
  EXPECT_TRUE(script->shows(last, "Adj Hist 2"));
  EXPECT_TRUE(script->shows(last, "20.00"));
}

// Nothing was changed, so the form feed is all the printer gets. The last N declines the account
// list.
TEST_F(HistoryBalance, ThePrinterDestinationEjectsThePageAtTheCheckAndTheMenuFollows) {
  run("1YPN{ESC}N");
  EXPECT_EQ(fake->output(), "\f");
  const std::size_t last = script->waits() - 1;
  EXPECT_TRUE(script->shows(last, " HISTORICAL FILE MAINTENANCE "));
}

// The new value is stored, yet the totals still add up to zero because memo accounts stay out of
// them.
TEST_F(HistoryBalance, ChangesOfAMemoAccountNeverPutTheHistoryOutOfBalance) {
  run("1YD9000{ENTER}{ENTER}" + testing_history::typed("123456") + "Q");
  EXPECT_TRUE(shown("HISTORICAL DATA IS IN BALANCE"));
  EXPECT_EQ(chart_record(3).History[0], 123456);
}

}  // namespace
