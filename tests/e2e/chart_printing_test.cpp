// A new user prints the chart and runs the grouping reports: a client with
// two accounts, posted, then the chart menu's Print (with history and a
// partial range, then on the screen) and every grouping report, back to the
// chart menu each time.
#include <gtest/gtest.h>

#include "e2e/pty_session.h"
#include "e2e/run_kova.h"
#include "testkit/tempdir.h"

using kova::e2e::run_kova;
using kova::testkit::read_host_file;

TEST(ChartPrinting, TheChartAndEveryGroupingReportFromTheChartMenu) {
  kova::testkit::TempDir dir;
  const auto home = dir.path() / "home";
  const std::string keys =
      // Client .ABC with two accounts, posted from the lead sheet menu.
      "2ABCAcme Ltd{ENTER}123126C"
      "121"
      "1000{ENTER}Cash{ENTER}{ENTER}AC{ENTER}{ENTER}{ENTER}{ENTER}10000{ENTER}N"
      "2000{ENTER}Loan{ENTER}{ENTER}LC{ENTER}{ENTER}{ENTER}{ENTER}-10000{ENTER}Q"
      "00"
      "23Cx0"
      // The chart menu: print with history from 1000 to 2000, then view it.
      "1" "3RPYY1000{ENTER}2000{ENTER}C"
      "3C{ESC}"
      // The grouping reports: all types, the lead sheets (the client has
      // none), review code totals, the option and tax code reports (no
      // account has a code), then back.
      "4" "19" "0" "2x" "3C" "4{ENTER}x{ESC}" "5{ENTER}x{ESC}" "6{ENTER}x{ESC}" "0";
  const auto screens = dir.path() / "screens.txt";
  const auto run = run_kova({"--home", home.string(), "--headless", "--keys", keys, "--screens",
                             screens.string()});
  EXPECT_EQ(run.status, 3) << run.err;
  const std::string shown = read_host_file(screens);
  const auto last = shown.rfind("--- screen ");
  ASSERT_NE(last, std::string::npos);
  EXPECT_NE(shown.find("CLIENT CHART OF ACCOUNTS PROCESSING", last), std::string::npos);
  EXPECT_NE(shown.find("CHART OF ACCOUNTS GROUPING REPORTS"), std::string::npos);
  EXPECT_NE(shown.find("NO LEADSHEET CODES"), std::string::npos);
  EXPECT_NE(shown.find("NO ACCOUNTS FOUND"), std::string::npos);

  const std::string printed = read_host_file(home / "LPT1.PRN");
  for (const char* text :
       {"P R I N T   C L I E N T   C H A R T   O F   A C C O U N T S", "Accounts: 1000 to 2000",
        "Account Type Balances", "History Dates", "L E A D   S H E E T   C O D E   L I S T I N G",
        "NO LEAD SHEETS", "A C C O U N T   T Y P E   C O D E S",
        "GRAND TOTAL", "END OF GROUPING",
        "Total number of accounts =  2"})
    EXPECT_NE(printed.find(text), std::string::npos) << text;
}

TEST(ChartPrinting, AtATerminalTheChartPrintsAndTheGroupingMenuComesBack) {
  kova::testkit::TempDir dir;
  kova::e2e::PtySession kova(dir.path().string(), 25, 80);
  ASSERT_TRUE(kova.wait_for("S E L E C T")) << kova.output();
  // A client with one account; the chart printed from the chart menu, the
  // grouping menu opened and left, and the session ended.
  std::string keys =
      "2ABCAcme Ltd{ENTER}123126C"
      "121"
      "1000{ENTER}Cash{ENTER}{ENTER}AC{ENTER}{ENTER}{ENTER}{ENTER}10000{ENTER}Q"
      "00"
      // Not posted: Continue at the posting caution.
      "1" "3CRPNNC";
  for (std::size_t at = 0; (at = keys.find("{ENTER}", at)) != std::string::npos;)
    keys.replace(at, 7, "\r");
  kova.type(keys);
  // Keys typed while the report prints are read and dropped by its Esc
  // check: the next ones wait for the chart menu.
  ASSERT_TRUE(kova.wait_for("P R I N T")) << kova.output();
  ASSERT_TRUE(kova.wait_for("CLIENT CHART OF ACCOUNTS PROCESSING", kova.output().find("P R I N T")))
      << kova.output();
  kova.type("4" "0" "0" "0");
  EXPECT_EQ(kova.wait_exit(), 0);
  EXPECT_NE(kova.output().find("CHART OF ACCOUNTS GROUPING REPORTS"), std::string::npos);
  const std::string printed = read_host_file(dir.path() / "LPT1.PRN");
  EXPECT_NE(printed.find("1000      Cash"), std::string::npos);
  EXPECT_NE(printed.find("Total number of accounts =  1"), std::string::npos);
}
