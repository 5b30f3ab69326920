// ITEMIZ: the exclusion question, each client's entry, posting warning and
// check, the merge with its stop confirmation, the files a finished run
// leaves and a stopped one keeps, and the way back to MERGECLT.
#include "consol/itemiz.h"

#include <gtest/gtest.h>

#include <functional>

#include "data/header.h"
#include "data/rollback.h"
#include "groupmrg_session.h"
#include "testkit/crashpoints.h"
#include "testkit/filesize_limit.h"
#include "testkit/polling_keys.h"

using namespace kova;
using testing_consol::GroupmrgTest;
using testing_consol::pick;
using testing_consol::Source;

namespace {

// The exclusion question answered: no exclusion (and so no report).
const std::string kNoExclusion = "RNC";

class Itemiz : public GroupmrgTest {
 protected:
  // Three clients, book balance: 1000 in all of them (12,345, 50 and -25
  // cents), 2000 only in the second and third, 3000 only in the third.
  void three_clients() {
    Source a{".AAA", "ALPHA CO"};
    a.add("1000", "AC", 12345);
    a.add("4000", "IN", -700);
    Source b{".BBB", "BETA CO"};
    b.add("1000", "AC", 50);
    b.add("2000", "LC", 300).Title = "Beta's payable";
    Source c{".CCC", "GAMMA CO"};
    c.add("1000", "AC", -25);
    c.add("2000", "LC", 200).Title = "Gamma's payable";
    c.add("3000", "EN", 9);
    for (const Source* s : {&a, &b, &c}) write(*s);
  }

  testing_chart::Outcome itemiz(const std::string& keys, int clients, int balance = 1,
                                std::unique_ptr<testkit::KeyScript> custom = {},
                                const std::function<void(lib::ChainBlock&)>& setup = {}) {
    script = custom ? std::move(custom) : std::make_unique<testkit::KeyScript>(keys);
    block = hand_over(clients, 8, balance);
    if (setup) setup(block);
    auto itemiz_program = consol::make_itemiz();
    return testing_chart::run_program(*itemiz_program, block);
  }
  std::string cons_file(const std::string& name) const {
    return testkit::read_host_file(cons() / name);
  }
};

TEST_F(Itemiz, ThreeClientsMakeTheConsolidationAndChainBack) {
  three_clients();
  const testkit::FolderImage sources = testkit::folder_image(clients());
  const auto out = itemiz(kNoExclusion + pick(1) + pick(2) + pick(3) + "x", 3);
  EXPECT_EQ(out.chained_to, "MERGECLT");
  EXPECT_EQ(block.HandOver, "BACK");
  EXPECT_EQ(testkit::folder_image(clients()), sources);

  const std::string consdata = cons_file("CONSDATA.CON");
  EXPECT_EQ(consdata.substr(0, 60),
            " \r\n\" Consolidation by Account Number and  Book Balance\"\r\n \r\n");
  EXPECT_NE(consdata.find("\"1000\",\"ACCOUNT 1000\",\"AC\",\"\",\"\",\"\", 123.45 , .5 ,-.25 \r\n"),
            std::string::npos);
  // 2000 came in with the second client, and keeps its title.
  EXPECT_NE(consdata.find("\"2000\",\"Beta's payable\",\"LC\",\"\",\"\",\"\", 0 , 3 , 2 \r\n"),
            std::string::npos);
  std::string zeros;
  for (int i = 0; i < 42; ++i) zeros += "0,";
  EXPECT_EQ(cons_file("ALL_BAL.CON"),
            "\"1000    \",\"AC\",\"ACCOUNT 1000        \"," + zeros + "-.25,.5,123.45\r\n"
            "\"2000    \",\"LC\",\"Beta's payable      \"," + zeros + "2,3,0\r\n");
  EXPECT_EQ(cons_file("PRAMSA.CON"),
            "3\r\n\"06/30/99\"\r\n\"06\"\r\n\"30\"\r\n\"99\"\r\n2\r\n2\r\n\"Account Number\"\r\n"
            "\" Book Balance\"\r\n");
  EXPECT_EQ(cons_file("PRAMSB.CON"), "\"ALPHA CO\"\r\n\"BETA CO\"\r\n\"GAMMA CO\"\r\n");
  for (const char* work : {"BAL.TMP", "NAM.TMP", "TEMP.TMP", "OPTION.TMP", "OTEMP.TMP"})
    EXPECT_FALSE(std::filesystem::exists(cons() / work)) << work;

  // The consolidated client: one account per row, sorted, posting needed.
  const std::string chart = cons_file("CHART.CON");
  ASSERT_EQ(chart.size(), 4u * 240);
  EXPECT_EQ(chart.substr(0, 8), "1000    ");
  EXPECT_EQ(data::get_amount(chart, 50), 12370);
  EXPECT_EQ(chart.substr(3 * 240, 8), "4000    ");
  const data::HeaderCounters h = data::decode_header(cons_file("HEADR.CON"));
  EXPECT_EQ(h[data::headr::Accounts], 4);
  EXPECT_EQ(h[data::headr::PostingNeeded], 1);
  const data::ClientRecord rec = data::decode_client(cons_file("CLIEN.CON"));
  EXPECT_EQ(rec.Name, "GROUP");
  EXPECT_EQ(rec.FiscalYearEnd, "063099");
  EXPECT_EQ(rec.HistoryYearEnd[0], "063098");
}

TEST_F(Itemiz, StoppingChainsBackKeepingThePreviousConsolidation) {
  three_clients();
  testkit::write_host_file(cons() / "PRAMSA.CON", "old a\r\n");
  testkit::write_host_file(cons() / "PRAMSB.CON", "old b\r\n");
  // Esc at the exclusion question: back at once, no file made.
  auto out = itemiz("{ESC}", 3);
  EXPECT_EQ(out.chained_to, "MERGECLT");
  EXPECT_FALSE(std::filesystem::exists(cons() / "BAL.TMP"));
  // Esc in the second client's drive field, then Quit at the confirmation:
  // the first client's rows stay in the work files.
  out = itemiz(kNoExclusion + pick(1) + "{ESC}Q", 3);
  EXPECT_EQ(out.chained_to, "MERGECLT");
  EXPECT_GE(static_cast<int>(script->waits()), 1);
  EXPECT_TRUE(script->shows(script->waits() - 1,
                            "YOU ARE ABOUT TO STOP THE CONSOLIDATION PROCESS"));
  EXPECT_EQ(cons_file("BAL.TMP").size(), 2u * 128);
  EXPECT_EQ(cons_file("NAM.TMP"), data::padded("ALPHA CO", 40));
  EXPECT_EQ(cons_file("PRAMSA.CON"), "old a\r\n");
  EXPECT_EQ(cons_file("PRAMSB.CON"), "old b\r\n");
  EXPECT_FALSE(std::filesystem::exists(cons() / "CONSDATA.CON"));
  EXPECT_FALSE(std::filesystem::exists(cons() / "CHART.CON"));
}

TEST_F(Itemiz, EscDuringAPassAndContinueGoOnWithTheSameRecord) {
  three_clients();
  // The second poll (the first client's second record) sees Esc; the
  // confirmation's Continue goes on.
  auto keys = std::make_unique<testkit::PollingKeyScript>(
      kNoExclusion + pick(1) + "C" + pick(2) + pick(3) + "x", 2);
  const auto out = itemiz("", 3, 1, std::move(keys));
  EXPECT_EQ(out.chained_to, "MERGECLT");
  EXPECT_GE(wait_showing("YOU ARE ABOUT TO STOP THE CONSOLIDATION PROCESS"), 0);
  const std::string consdata = cons_file("CONSDATA.CON");
  EXPECT_NE(consdata.find("\"4000\",\"ACCOUNT 4000\",\"IN\",\"\",\"\",\"\",-7 , 0 , 0 \r\n"),
            std::string::npos);
}

TEST_F(Itemiz, APostingWarningQuitOrAClientWithoutAccountsAskTheSameClientAgain) {
  refusing_clients();
  // A folder that does not exist: no client files to pick, a typed
  // extension, the message, and the same client again.
  const std::string missing = "C:\\NOWHERE\\{ENTER}xAB{ENTER}{ENTER}x";
  const std::string second = "C:\\CLIENTS\\{ENTER}{DOWN}{ENTER}{ENTER}";
  const auto out = itemiz(kNoExclusion + pick(1) + "x" + missing + second + "Q" + pick(2) + "C" +
                              pick(3) + "x",
                          2);
  EXPECT_EQ(out.chained_to, "MERGECLT");
  const int empty_shown = wait_showing("KOVA/LDG CLIENT DATA NOT ON DRIVE C:\\CLIENTS\\");
  EXPECT_GE(empty_shown, 0);
  EXPECT_GE(wait_showing("KOVA/LDG CLIENT DATA NOT ON DRIVE C:\\NOWHERE\\"), 0);
  expect_posting_warning();
  EXPECT_EQ(cons_file("PRAMSB.CON"), "\"POSTING CO\"\r\n\"GOOD CO\"\r\n");
  EXPECT_FALSE(std::filesystem::exists(fx.drives().host('C', "NOWHERE")));
}

TEST_F(Itemiz, TheExcludedAccountsReportPrintsPerClient) {
  Source a{".AAA", "ALPHA CO"};
  a.add("1000", "AC", 100);
  a.add("9000", "MN", 5);
  Source b{".BBB", "BETA CO"};
  b.add("1000", "AC", 100);
  b.add("9000", "EN", 7);
  for (const Source* s : {&a, &b}) write(*s);
  const auto out = itemiz("{ENTER}" + pick(1) + pick(2) + "x", 2);
  EXPECT_EQ(out.chained_to, "MERGECLT");
  const std::string& printed = printer->output();
  EXPECT_NE(printed.find("9000     ACCOUNT 9000 "), std::string::npos);
  EXPECT_NE(printed.find("  None"), std::string::npos);
  // The memo account of the first client is left out; the second client's
  // expense brings the number in.
  EXPECT_NE(cons_file("CONSDATA.CON").find("\"9000\",\"ACCOUNT 9000\",\"EN\",\"\",\"\",\"\", 0 , .07 "),
            std::string::npos);
}

TEST_F(Itemiz, ANumberTheFirstClientHoldsTwiceIsListedByTheChartSort) {
  Source a{".AAA", "ALPHA CO"};
  a.add("1000", "AC", 100);
  a.add("1000", "AC", 200);
  Source b{".BBB", "BETA CO"};
  b.add("1000", "AC", 5);
  for (const Source* s : {&a, &b}) write(*s);
  const auto out = itemiz(kNoExclusion + pick(1) + pick(2) + "x", 2);
  EXPECT_EQ(out.chained_to, "MERGECLT");
  const int sorted = wait_showing("Sort Complete");
  ASSERT_GE(sorted, 0);
  EXPECT_TRUE(script->shows(static_cast<std::size_t>(sorted), "Duplicates:"));
  EXPECT_TRUE(script->shows(static_cast<std::size_t>(sorted), "1000"));
  // Client 2's balance joined the second row, the one the probes reach.
  const std::string chart = cons_file("CHART.CON");
  ASSERT_EQ(chart.size(), 2u * 240);
  EXPECT_EQ(data::get_amount(chart, 50) + data::get_amount(chart, 240 + 50), 305);
  EXPECT_NE(cons_file("CONSDATA.CON").find(" 2 , .05 \r\n"), std::string::npos);
}

TEST_F(Itemiz, TheDisketteConfigurationAsksForEachDiskette) {
  three_clients();
  // The consolidation data diskette once, then each client's before its
  // entry.
  const auto out = itemiz(kNoExclusion + "x" + "x" + pick(1) + "x" + pick(2) + "x" + pick(3) + "x",
                          3, 1, {}, [](lib::ChainBlock& b) {
                            b.ConsFlag = 0;
                            b.DataDiskFlag = 0;
                          });
  EXPECT_EQ(out.chained_to, "MERGECLT");
  const int drive = wait_showing("Insert consolidation data diskette in drive C:\\KOVA\\CONS\\");
  ASSERT_GE(drive, 0);
  EXPECT_EQ(script->row(static_cast<std::size_t>(drive), 8).find("Insert"), 16u);
  const int first = wait_showing("Insert KOVA/LDG data diskette (1 of 3) in drive C:\\CLIENTS\\");
  EXPECT_GT(first, drive);
  EXPECT_GT(wait_showing("Insert KOVA/LDG data diskette (3 of 3) in drive C:\\CLIENTS\\"), first);
  EXPECT_TRUE(std::filesystem::exists(cons() / "PRAMSA.CON"));
}

TEST_F(Itemiz, GivingUpOnThePrinterChainsBackBeforeAnyClient) {
  three_clients();
  printer->set_status(platform::lpt::NotBusy);
  expect_back_before_any_client(itemiz("{ENTER}N", 3));
}

TEST_F(Itemiz, APrinterGivenUpDuringTheReportStopsTheRunWithItsWorkFiles) {
  three_clients();
  auto keys = std::make_unique<testkit::KeyScript>("{ENTER}" + pick(1) + "N");
  // The paper runs out once the run is under way.
  keys->on_wait = [this](std::size_t wait) {
    if (wait == 1) printer->set_status(platform::lpt::Selected | platform::lpt::OutOfPaper);
  };
  const auto out = itemiz("", 3, 1, std::move(keys));
  EXPECT_EQ(out.chained_to, "MERGECLT");
  EXPECT_GE(wait_showing("Printer NOT ready."), 0);
  EXPECT_EQ(cons_file("NAM.TMP"), data::padded("ALPHA CO", 40));
  EXPECT_FALSE(std::filesystem::exists(cons() / "PRAMSA.CON"));
}

TEST_F(Itemiz, AChartShorterThanItsHeaderIsReadAsFarAsItGoes) {
  Source a{".AAA", "ALPHA CO"};
  a.add("1000", "AC", 100);
  a.add("2000", "LC", 200);
  a.count = 7;
  write(a);
  // Its last record cut short: the number and type stand, the balance is 0.
  std::string chart = testkit::read_host_file(source_file("CHART", ".AAA"));
  chart.resize(240 + 40);
  testkit::write_host_file(source_file("CHART", ".AAA"), chart);
  Source b{".BBB", "BETA CO"};
  b.add("1000", "AC", 5);
  write(b);
  const auto out = itemiz(kNoExclusion + pick(1) + pick(2) + "x", 2);
  EXPECT_EQ(out.chained_to, "MERGECLT");
  const std::string consdata = cons_file("CONSDATA.CON");
  EXPECT_NE(consdata.find("\"2000\",\"ACCOUNT 2000\",\"LC\",\"\",\"\",\"\", 0 , 0 \r\n"),
            std::string::npos);
  EXPECT_EQ(cons_file("CHART.CON").size(), 2u * 240);
}

TEST_F(Itemiz, AFullDiskIsFatalAndLeavesThePreviousConsolidationByteForByte) {
  three_clients();
  // A finished run first, then a second one on a full disk.
  itemiz(kNoExclusion + pick(1) + pick(2) + pick(3) + "x", 3);
  const testkit::FolderImage before = testkit::folder_image(cons());
  testing_chart::Outcome out;
  {
    testkit::FileSizeLimit limit(600);
    out = itemiz(kNoExclusion + pick(1) + pick(2) + pick(3) + "xxxxx", 3);
  }
  EXPECT_TRUE(out.ended);
  EXPECT_EQ(testkit::screen_row_trimmed(23).substr(34, 10), "ERROR   61");
  // Opening the consolidated client (as MERGECLT does) finds nothing to undo.
  data::recover_client_files(testing_consol::kConsDrive, ".CON");
  EXPECT_EQ(testkit::folder_image(cons()), before);
}

}  // namespace
