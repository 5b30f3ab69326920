// A new user's first statement reports: a client created, the reports menu
// opened from the main menu, a balance sheet and a cash-flow worksheet
// written to ".PRN" files and the ratios to a spreadsheet file, each one
// coming back to the reports menu.
#include <gtest/gtest.h>

#include "data/chart.h"
#include "data/header.h"
#include "e2e/run_kova.h"
#include "leadsheet/posting.h"
#include "lib/frame.h"
#include "lib/kchain.h"
#include "platform/process.h"
#include "reports/stmtposn.h"
#include "testkit/fixture_client.h"
#include "testkit/screen.h"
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

// The chains the lead sheet posting writes, walked by the balance sheet.
TEST(StatementReports, TheBalanceSheetWalksTheChainsOfALeadSheetPosting) {
  kova::testkit::FixtureClient fx;
  fx.add_code(kova::testkit::FixtureClient::kLeadSheets, "10", "CASH");
  fx.add_account("1000", "Cash", "AC", "10", "", 150000);
  fx.add_account("1010", "Petty cash", "AC", "10", "", 5000);
  fx.add_account("1500", "Land", "AN", "10", "", 400000);
  fx.add_account("2000", "Payables", "LC", "", "", -300000);
  fx.add_account("3000", "Capital", "RN", "", "", -200000);
  fx.header[kova::data::headr::PostingNeeded] = 1;
  fx.write();
  fx.write_program_file("REPORTS.EXE", "");
  kova::lib::ChainBlock block = fx.block();
  kova::lib::frame_dates(fx.client.FiscalYearEnd, fx.client.RunDate, block);
  {
    kova::platform::RecordFile chart(fx.dos_name("CHART"), kova::data::kChartRecordLength);
    kova::data::ClientRecord client = fx.read_client();
    kova::data::HeaderCounters header = fx.read_header();
    kova::leadsheet::PostingClient target{block.DataPath, block.ClientExt, chart, client, header};
    kova::leadsheet::PostingWarnings warned;
    ASSERT_EQ(kova::leadsheet::post_lead_sheets(target, warned, {}).status,
              kova::leadsheet::PostingStatus::Posted);
  }
  kova::lib::set_program_catalogue([](const std::string&) { return true; });
  block.HandOver = "BS";
  {
    kova::testkit::KeyScript keys("RD{ENTER}{ENTER}NNCBS{ENTER}");
    EXPECT_THROW(kova::reports::make_stmtposn()->run(block, {}), kova::platform::ChainRequest);
  }
  kova::lib::set_program_catalogue({});
  const std::string sheet =
      read_host_file(fx.drives().host('C', "KOVA/DATA/BS.PRN"));
  EXPECT_NE(sheet.find("10          CASH                              1,550"), std::string::npos)
      << sheet;
  EXPECT_NE(sheet.find("10          CASH                              4,000"), std::string::npos);
  EXPECT_NE(sheet.find("2000        Payables                          3,000"), std::string::npos);
  EXPECT_NE(sheet.find("NET INCOME (LOSS)                   550"), std::string::npos);
  EXPECT_EQ(sheet.find("YOU HAVE MADE CHANGES"), std::string::npos);
}
