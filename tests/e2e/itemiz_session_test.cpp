// A new user's consolidation by account number: from the utilities to
// MERGECLT, a consolidated client, Consolidate Data Files with three clients
// by account number and book balance, ITEMIZ's run, then the posting of the
// consolidated client and its balance sheet choice; headless and at a
// terminal.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/chart.h"
#include "data/client.h"
#include "data/header.h"
#include "e2e/consolidation_home.h"
#include "e2e/pty_session.h"
#include "e2e/run_kova.h"
#include "testkit/tempdir.h"

using kova::e2e::run_kova;
using kova::testkit::read_host_file;

namespace {

class ItemizSession : public kova::e2e::ConsolidationHome {
 protected:
  // A client of the data folder with its accounts' book balances.
  void source(const std::string& ext, const std::string& name,
              const std::vector<std::pair<std::string, double>>& accounts) {
    std::vector<kova::data::ChartRecord> chart;
    for (const auto& account : accounts) {
      const bool asset = account.first < "3000";
      chart.push_back(
          kova::e2e::account(account.first, asset ? "AC" : "LC", asset ? "A" : "B", account.second));
    }
    write_chart(ext, chart);
    kova::data::ClientRecord rec;
    rec.Name = name;
    rec.FiscalYearEnd = "063002";
    rec.RunDate = "071502";
    write_client(ext, rec);
  }
  void three_clients() {
    create_acme();
    source("AAA", "ALPHA CO", {{"1000", 12345}, {"3000", -12345}});
    source("BBB", "BETA CO", {{"1000", 50}, {"2000", 150}, {"3000", -200}});
    source("CCC", "GAMMA CO", {{"1000", -25}, {"3000", 25}});
  }
  // What a finished run leaves: the consolidated data and chart.
  void expect_consolidated() {
    const std::string consdata = read_host_file(data("CONSDATA.CON"));
    EXPECT_NE(consdata.find("\"1000\",\"Account 1000\",\"AC\",\"A\",\"\",\"\", 123.45 , .5 ,-.25 "),
              std::string::npos)
        << consdata;
    EXPECT_NE(read_host_file(data("PRAMSA.CON")).find("\"Account Number\""), std::string::npos);
    const std::string chart = read_host_file(data("CHART.CON"));
    ASSERT_EQ(chart.size(), 3u * 240);
    EXPECT_EQ(chart.substr(0, 8), "1000    ");
    EXPECT_EQ(kova::data::get_amount(chart, 50), 12370);
    EXPECT_EQ(chart.substr(240, 8), "2000    ");
    for (const char* work : {"BAL.TMP", "NAM.TMP", "TEMP.TMP", "OPTION.TMP", "OTEMP.TMP"})
      EXPECT_FALSE(std::filesystem::exists(data(work))) << work;
  }
};

TEST_F(ItemizSession, ThreeClientsByAccountNumberThenPostedAndItsBalanceSheet) {
  three_clients();
  const auto screens = dir.path() / "screens.txt";
  // Utilities 4: the consolidated client CON; Consolidate Data Files, 3
  // clients, the account number (the key column's last row) and the book
  // balance; no exclusion; the clients .AAA, .BBB and .CCC of the list
  // (.ABC stands second); the chart sort's key. Back in the menu: posting
  // (choice 4) and the balance sheet (choice 6) to the text file REPORT,
  // then out through the utilities and the main menu to the end of the
  // session.
  const std::string keys = "74CONGroup of companies{ENTER}{ENTER}"
                           "13{ENTER}{ENTER}       ++{ENTER}"
                           "RNC" + kova::e2e::client_pick(1) + kova::e2e::client_pick(3) +
                           kova::e2e::client_pick(4) + "x"
                           "4Cxx" "6RTYNCREPORT{ENTER}" "000";
  auto run = run_kova({"--home", home().string(), "--headless", "--keys", keys, "--screens",
                       screens.string(), "--client", ".ABC"});
  const std::string shown = read_host_file(screens);
  EXPECT_EQ(run.status, 0) << run.err << shown.substr(shown.size() > 6000 ? shown.size() - 6000 : 0);
  EXPECT_NE(shown.find("Sort Complete...Press any key"), std::string::npos);

  expect_consolidated();
  // Posted: the consolidated client's lead sheets and the posting flag.
  const auto header = kova::data::decode_header(read_host_file(data("HEADR.CON")));
  EXPECT_EQ(header[kova::data::headr::Accounts], 3);
  EXPECT_EQ(header[kova::data::headr::PostingNeeded], 0);
  // The consolidated balance sheet from ALL_BAL, client 1 first.
  const std::string sheet = read_host_file(data("REPORT.PRN"));
  EXPECT_NE(sheet.find("ALPHA CO"), std::string::npos) << sheet;
  const std::size_t cash = sheet.find("1000 ");
  ASSERT_NE(cash, std::string::npos) << sheet;
  const std::string line = sheet.substr(cash, sheet.find('\n', cash) - cash);
  EXPECT_LT(line.find("123.45"), line.find(".50")) << line;
  EXPECT_NE(line.find("123.70"), std::string::npos) << line;
}

TEST_F(ItemizSession, TheConsolidationAtATerminal) {
  three_clients();
  kova::e2e::PtySession kova(home().string(), 25, 80);
  choose_acme(kova);
  if (HasFatalFailure()) return;
  // No exclusion; .ABC stands second in the list of charts.
  std::size_t from = 0;
  consolidate(kova, from, "13\r\r       ++\r", "RNC", {1, 3, 4});
  if (HasFatalFailure()) return;
  from = kova.output().size();
  kova.type("x");
  ASSERT_TRUE(kova.wait_for("CONSOLIDATE MULTIPLE CLIENTS", from)) << kova.output();
  kova.type("0");
  ASSERT_TRUE(kova.wait_for("UTILITIES MENU", from)) << kova.output();
  kova.type("00");
  EXPECT_EQ(kova.wait_exit(), std::optional<int>(0));
  expect_consolidated();
}

}  // namespace
