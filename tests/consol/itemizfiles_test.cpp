// What a run of the consolidation by account number leaves: the work files
// of a stopped run; the consolidated chart, client record and the kept files
// of a finished one, with its work files gone; and a kill at any write of
// the finishing leaves the previous consolidation or the new one.
#include "consol/itemizfiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "consol/merge_fixture.h"
#include "data/fields.h"
#include "data/header.h"
#include "data/rollback.h"
#include "lib/frame.h"
#include "testkit/crashpoints.h"
#include "testkit/fixture_client.h"
#include "testkit/screen.h"

using namespace kova;
using testing_consol::Account;
using testing_consol::merge;
using testkit::FixtureClient;

namespace {

// Numbers run from 00001 without a gap, so two lists made here share their numbers up to the
// shorter count and the longer one alone holds the rest. Odd numbers get type AC and even ones EN.
std::vector<Account> numbered(int count, double book) {
  std::vector<Account> accounts;
  for (int i = 1; i <= count; ++i) {
    // Five digits with leading zeros make text order the same as number order, which the checks on
    // sorted chart rows rely on.
    char number[9];
    std::snprintf(number, sizeof number, "%05d", i);
    accounts.push_back({number, "Account", i % 2 ? "AC" : "EN", "", book});
  }
  return accounts;
}

// Drives the file writing directly from an ItemizRun, without the question screens of a session.
// The constructor fills the run, and a test may replace its merge before it calls finish() or
// write_work_files().
class ItemizFiles : public ::testing::Test {
 protected:
  ItemizFiles() : fx(".CON") {
    // Accounts 00001 to 00240 are in both charts and add up to 100 + 5 = 105 cents. 00241 to 00250
    // are in the first chart only.
    run.merge = merge({numbered(250, 100), numbered(240, 5)});
    run.names = {"First", "Second"};
    run.first_fiscal_year_end = "063002";
    run.last_client.Name = "Second";
    run.last_client.Address1 = "2 Second Street";
    run.balance_name = " Book";
  }
  // The previous consolidation: its accounts, a journal and its kept files.
  void previous(int accounts) {
    // The old numbers start at 10001, so none of them matches a new account and an old row left in
    // the chart would show.
    for (int i = 1; i <= accounts; ++i) fx.add_account(std::to_string(10000 + i), "Old", "AC");
    fx.add_entry("A001", {{"10001", 500}, {"10002", -500}}, "Old entry");
    fx.write();
    for (const char* stem : {"CONSDATA", "ALL_BAL", "ALL_INC", "PRAMSA", "PRAMSB"})
      testkit::write_host_file(folder() / (std::string(stem) + ".CON"), "old\r\n");
    // A work file left by an earlier run, one record of 128 bytes, which a finished run has to
    // remove as well.
    testkit::write_host_file(folder() / "BAL.TMP", std::string(128, 'x'));
  }
  lib::ChainBlock cons_block() const {
    lib::ChainBlock b = fx.block();
    // The selected client's path differs from the consolidation's path. The tests look in
    // folder(), so output written by DataPath would be missed there.
    b.DataPath = "A:\\";
    b.ConsDataPath = FixtureClient::kDataPath;
    b.ConsExt = ".CON";
    b.ConsName = "GROUP OF COMPANIES";
    return b;
  }
  // Script, block and frame are made anew on each call, so crash_every_point can repeat the run
  // with its key still unread.
  bool finish() {
    testkit::KeyScript keys("x");  // the chart sort's "Press any key"
    lib::ChainBlock b = cons_block();
    lib::Frame frame(b);
    return consol::finish_consolidation(frame, run);
  }
  std::filesystem::path folder() const { return fx.host("CHART").parent_path(); }

  FixtureClient fx;
  consol::ItemizRun run;
};

TEST_F(ItemizFiles, AFinishedRunLeavesTheConsolidationAndNoWorkFile) {
  previous(300);
  ASSERT_TRUE(finish());
  for (const char* work : consol::kWorkFiles)
    EXPECT_FALSE(std::filesystem::exists(folder() / work)) << work;
  // 250 new accounts over 300 old records: 251 to 300 are "~DELETED".
  const std::string chart = testkit::read_host_file(fx.host("CHART"));
  ASSERT_EQ(chart.size(), 300u * 240);
  EXPECT_EQ(chart.substr(0, 8), "00001   ");
  EXPECT_EQ(data::get_amount(chart, 50), 105);
  EXPECT_EQ(chart.substr(249 * 240, 8), "00250   ");
  EXPECT_EQ(chart.substr(250 * 240, 8), "~DELETED");
  EXPECT_EQ(chart.substr(299 * 240, 8), "~DELETED");
  const data::HeaderCounters h = fx.read_header();
  EXPECT_EQ(h[data::headr::Accounts], 250);
  EXPECT_EQ(h[data::headr::PostingNeeded], 1);
  EXPECT_EQ(std::filesystem::file_size(fx.host("TRANS")), 0u);
  const data::ClientRecord client = fx.read_client();
  EXPECT_EQ(client.Name, "GROUP OF COMPANIES");
  EXPECT_EQ(client.FiscalYearEnd, "063002");
  // The sixth history year end lies six years before 063002, across the century: 02 - 6 gives 96.
  EXPECT_EQ(client.HistoryYearEnd[5], "063096");
  EXPECT_EQ(client.Address1, "2 Second Street");
  const std::string pramsa = testkit::read_host_file(folder() / "PRAMSA.CON");
  // The two 125s are the counts by kind of account: of 250 numbers, the odd half is AC and the
  // even half EN.
  EXPECT_EQ(pramsa, "2\r\n\"06/30/02\"\r\n\"06\"\r\n\"30\"\r\n\"02\"\r\n125\r\n125\r\n"
                    "\"Account Number\"\r\n\" Book Balance\"\r\n");
  const std::string consdata = testkit::read_host_file(folder() / "CONSDATA.CON");
  // Cents are written as dollars without a leading zero: 100 becomes 1 and 5 becomes .05.
  EXPECT_NE(consdata.find("\"00001\",\"Account\",\"AC\",\"\",\"\",\"\", 1 , .05 \r\n"),
            std::string::npos);
  EXPECT_EQ(testkit::read_host_file(folder() / "PRAMSB.CON"), "\"First\"\r\n\"Second\"\r\n");
}

TEST_F(ItemizFiles, AStoppedRunLeavesItsWorkFiles) {
  // 99999 is unknown to the first client, so it goes to TEMP.TMP and OTEMP.TMP, while the first
  // client's three accounts fill BAL.TMP and OPTION.TMP.
  run.merge = merge({numbered(3, 100), {{"99999", "New", "LC", "", 7}}});
  ASSERT_TRUE(consol::write_work_files(FixtureClient::kDataPath, run));
  const std::string bal = testkit::read_host_file(folder() / "BAL.TMP");
  ASSERT_EQ(bal.size(), 3u * 128);
  EXPECT_EQ(bal.substr(128, 8), "00002   ");
  const std::string temp = testkit::read_host_file(folder() / "TEMP.TMP");
  ASSERT_EQ(temp.size(), 128u);
  EXPECT_EQ(data::get_amount(temp, 16), 7);
  EXPECT_EQ(testkit::read_host_file(folder() / "OTEMP.TMP").substr(0, 22),
            "New                 LC");
  EXPECT_EQ(testkit::read_host_file(folder() / "OPTION.TMP").size(), 3u * 52);
  EXPECT_EQ(testkit::read_host_file(folder() / "NAM.TMP"),
            data::padded("First", 40) + data::padded("Second", 40));
}

TEST_F(ItemizFiles, AKillAtAnyWriteLeavesThePreviousConsolidationOrTheNew) {
  previous(20);
  // Together the clients hold 12 accounts, fewer than the 20 old records, so the finishing also
  // has to deal with leftover old rows.
  run.merge = merge({numbered(10, 100), numbered(12, 5)});
  // The recovery step is the one that runs when a client is opened, so the folder is judged as the
  // next program would find it.
  const auto report = testkit::crash_every_point(
      folder(), [this] { finish(); },
      [] { data::recover_client_files(FixtureClient::kDataPath, ".CON"); });
  // Without this lower bound the test would also pass if hardly any write had been tried.
  EXPECT_GT(report.points, 10);
  EXPECT_EQ(report.damaged_at, 0) << (report.torn ? "torn " : "") << report.difference;
}

// The two year ends differ on purpose: 063002 of the first client must win over 123102 of the
// last, while address and run date come from the last.
TEST_F(ItemizFiles, TheConsolidatedClientRecord) {
  consol::ItemizRun r;
  r.first_fiscal_year_end = "063002";
  r.last_client.Name = "Last";
  r.last_client.Address1 = "1 Last Street";
  r.last_client.RunDate = "010303";
  r.last_client.FiscalYearEnd = "123102";
  const data::ClientRecord rec = consol::conschart_client(r, "Group");
  EXPECT_EQ(rec.Name, "Group");
  EXPECT_EQ(rec.FiscalYearEnd, "063002");
  EXPECT_EQ(rec.HistoryYearEnd,
            (std::array<std::string, 6>{"063001", "063000", "063099", "063098", "063097",
                                        "063096"}));
  EXPECT_EQ(rec.Address1, "1 Last Street");
  EXPECT_EQ(rec.RunDate, "010303");
}

}  // namespace
