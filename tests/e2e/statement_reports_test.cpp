// A new user's first statement reports: a client created, the reports menu
// opened from the main menu, a balance sheet and a cash-flow worksheet
// written to ".PRN" files and the ratios to a spreadsheet file, each one
// coming back to the reports menu.
#include <gtest/gtest.h>

#include "e2e/run_kova.h"
#include "testkit/tempdir.h"

using kova::e2e::run_kova;
using kova::testkit::read_host_file;

TEST(StatementReports, BalanceSheetWorksheetAndRatiosFromTheReportsMenu) {
  kova::testkit::TempDir dir;
  const auto home = dir.path() / "home";
  const std::string keys =
      // New client .ABC; main menu choice 3, the reports menu.
      "2ABCACME TRADING CO{ENTER}123199C3"
      // 6: balance sheets to the file BS, without prior year or percentages.
      "6RD{ENTER}{ENTER}NNCBS{ENTER}"
      // 7: the worksheet to the file SC.
      "7RD{ENTER}{ENTER}CSC{ENTER}"
      // 2: the ratios to the spreadsheet file RATIOS.
      "2CRL{ENTER}CRATIOS{ENTER}";
  const auto screens = dir.path() / "screens.txt";
  auto run = run_kova(
      {"--home", home.string(), "--headless", "--keys", keys, "--screens", screens.string()});
  EXPECT_EQ(run.status, 3) << run.err;
  const std::string shown = read_host_file(screens);
  const auto last = shown.rfind("--- screen ");
  ASSERT_NE(last, std::string::npos);
  EXPECT_NE(shown.find("R E P O R T S   M E N U", last), std::string::npos);
  const auto data = home / "C" / "KOVA" / "DATA";
  EXPECT_NE(read_host_file(data / "BS.PRN").find("TOTAL LIABILITIES AND OWNERS' EQUITY"),
            std::string::npos);
  EXPECT_NE(read_host_file(data / "SC.PRN").find("CHANGE IN CASH"), std::string::npos);
  EXPECT_EQ(read_host_file(data / "RATIOS.PRN").rfind("\"ACME TRADING CO\"\r\n", 0), 0u);
}
