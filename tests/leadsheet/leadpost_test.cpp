/*
 * Runs LEADPOST headless on a small client and checks what it leaves behind: the screen at each
 * wait, the files on disk, the chain block and the way the program ended. The client is built in
 * memory, changed by the test and put on disk by write(), which has to come before the run. The
 * keys are not passed to run(), so a KeyScript must be alive when it is called. Waits count from 0
 * and each scripted key answers one of them, so the number of waits also shows that no extra
 * question was asked.
 */
#include "leadsheet/leadpost.h"

#include <gtest/gtest.h>

#include "chart/program_session.h"
#include "data/header.h"
#include "platform/doserror.h"
#include "lib/numbermask.h"
#include "testkit/crashpoints.h"
#include "testkit/filesize_limit.h"
#include "testkit/screen.h"

using namespace kova;
using testing_chart::Installed;
using testing_chart::run_program;

namespace {

constexpr const char* kMenu = " LEAD SHEET PROCESSING ";

class Leadpost : public ::testing::Test {
 protected:
  // Balanced in the books (10000 and -10000 cents) and in the one entry (250 and -250), so a test
  // that wants another result has to change the client first. The flag starts at 1, so a 0 on disk
  // later shows that a posting was completed.
  Leadpost() {
    fx.add_account("1000", "Cash", "AC", "A", "04", 10000);
    fx.add_account("2000", "Payables", "LC", "B", "24", -10000);
    fx.add_code(testkit::FixtureClient::kLeadSheets, "A", "Assets");
    fx.add_code(testkit::FixtureClient::kLeadSheets, "B", "Liabilities");
    fx.add_entry("A001", {{"1000", 250}, {"2000", -250}});
    fx.header[data::headr::PostingNeeded] = 1;
  }
  testing_chart::Outcome run(lib::ChainBlock& block) {
    auto program = leadsheet::make_leadpost();
    return run_program(*program, block);
  }
  std::filesystem::path folder() const { return fx.host("CHART").parent_path(); }
  // The wait at which a screen showed a text, or -1.
  static int wait_showing(const testkit::KeyScript& keys, std::string_view text) {
    // Waits are searched from the first, so a text shown twice gives its earlier wait. A result of
    // 0 is a hit, which is why callers compare with >= 0.
    for (std::size_t w = 0; w < keys.waits(); ++w)
      if (keys.shows(w, text)) return static_cast<int>(w);
    return -1;
  }

  testkit::FixtureClient fx;
};

TEST_F(Leadpost, TheMenuOpensWithTheBlockAsItCame) {
  fx.write();
  lib::ChainBlock block = fx.block();
  block.HandOver = "SOMETHING";
  // Unlike the name in the client's files, so the menu is seen to take it from the block. The
  // empty script ends the run at the first wait.
  block.ClientName = "NAME FROM THE CHAIN";
  testkit::KeyScript keys("");
  EXPECT_TRUE(run(block).script_ended);
  ASSERT_EQ(keys.waits(), 1u);
  EXPECT_TRUE(keys.shows(0, kMenu));
  for (const char* item : {" 1. Enter Client Book Balances ", " 3. Lead Sheet Posting ",
                           " 7. Lead Sheet Subcode Setup ", " 0. Return to Main Menu "})
    EXPECT_TRUE(keys.shows(0, item)) << item;
  EXPECT_TRUE(keys.shows(0, "NAME FROM THE CHAIN"));
  EXPECT_EQ(block.HandOver, "SOMETHING");
}

TEST_F(Leadpost, ZeroAndEscGoToTheProgramSwitchWhoseChoiceTwoReopensTheMenu) {
  fx.write();
  for (const char* leave : {"0", "{ESC}"}) {
    lib::ChainBlock block = fx.block();
    testkit::KeyScript keys(std::string(leave) + "2");
    EXPECT_TRUE(run(block).script_ended);
    ASSERT_EQ(keys.waits(), 3u) << leave;
    EXPECT_TRUE(keys.shows(1, "2. Lead Sheet Processing and Printing")) << leave;
    EXPECT_TRUE(keys.shows(2, kMenu)) << leave;
  }
}

TEST_F(Leadpost, QuitAtTheCautionLeavesEveryFileAsItWas) {
  fx.write();
  const auto before = testkit::folder_image(folder());
  lib::ChainBlock block = fx.block();
  testkit::KeyScript keys("3Q");
  EXPECT_TRUE(run(block).script_ended);
  // The menu, the caution and the menu again. The two debits and credits counted on the caution
  // are the lines of A001, which is itself the one AJE.
  ASSERT_EQ(keys.waits(), 3u);
  EXPECT_TRUE(keys.shows(1, "L E A D   S H E E T   P O S T I N G"));
  EXPECT_TRUE(keys.shows(1, "This option updates the Client's data.  It must be executed"));
  EXPECT_TRUE(keys.shows(1, "       or renumbered."));
  EXPECT_EQ(testkit::cells(keys.screen(1), 22, 9, 58),
            "Number of accounts: 2   Number of JE debits and credits: 2");
  EXPECT_EQ(testkit::cells(keys.screen(1), 23, 9, 60),
            "Number of AJE's: 1   Number of RJE's: 0   Number of TJE's: 0");
  EXPECT_TRUE(keys.shows(2, kMenu));
  EXPECT_EQ(testkit::folder_image(folder()), before);
}

TEST_F(Leadpost, ABalancedPostingSaysSoAndTheMenuComesBack) {
  fx.write();
  lib::ChainBlock block = fx.block();
  testkit::KeyScript keys("3Cx");
  EXPECT_TRUE(run(block).script_ended);
  ASSERT_EQ(keys.waits(), 4u);
  EXPECT_EQ(testkit::cells(keys.screen(2), 12, 17, 38), "          YOUR ACCOUNTS ARE IN BALANCE");
  EXPECT_EQ(testkit::cells(keys.screen(2), 17, 28, 20), "     Press any key  ");
  EXPECT_EQ(testkit::cells(keys.screen(2), 14, 35, 11), std::string(11, ' '));
  EXPECT_TRUE(keys.shows(3, kMenu));
  // 10000 from the books plus 250 from A001.
  EXPECT_EQ(fx.read_chart(2)[0].Adjusted, 10250);
  EXPECT_EQ(fx.read_header()[data::headr::PostingNeeded], 0);
}

// Book +3.00 on one account and a one-sided adjusting line of -4.00: the
// four totals add up to 0, yet the books are out of balance.
TEST_F(Leadpost, TheOutOfBalanceBoxShowsEachTotalAtColumn50) {
  // The constructor's accounts and entries have to go, or their balanced amounts would be posted
  // along with the one-sided ones.
  fx.accounts.clear();
  fx.entries.clear();
  fx.lines.clear();
  fx.add_account("1000", "Cash", "AC", "", "", 300);
  fx.add_entry("A001", {{"1000", -400}});
  fx.write();
  lib::ChainBlock block = fx.block();
  testkit::KeyScript keys("3Cx");
  EXPECT_TRUE(run(block).script_ended);
  ASSERT_EQ(keys.waits(), 4u);
  const auto& s = keys.screen(2);
  EXPECT_FALSE(keys.shows(2, "YOUR ACCOUNTS ARE IN BALANCE"));
  EXPECT_EQ(testkit::cells(s, 6, 9, 64),
            "                        C A U T I O N                           ");
  EXPECT_EQ(testkit::attr_of(s, 6, 9, 64), platform::attribute(block.NormalBg, block.NormalFg));
  EXPECT_EQ(testkit::cells(s, 9, 24, 27), "     YOU ARE OUT OF BALANCE");
  // In cents: 300 - 400 gives -100 adjusted, and with no reclassification or tax entries the last
  // two balances stay at -100.
  const std::pair<const char*, double> rows[] = {{"BOOK BALANCE", 300},
                                                 {"ADJUSTED BALANCE", -100},
                                                 {"REPORT RECLASSIFICATION BALANCE", -100},
                                                 {"TAX RECLASSIFICATION BALANCE", -100}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(testkit::cells(s, 13 + i, 18, static_cast<int>(std::string(rows[i].first).size())),
              rows[i].first);
    EXPECT_EQ(testkit::cells(s, 13 + i, 50, 15), lib::format_cents(rows[i].second));
  }
  // Spelled out once, because the loop takes its expected text from format_cents and would follow
  // a change in it. The last cell is a blank.
  EXPECT_EQ(testkit::cells(s, 13, 50, 15), "          3.00 ");
  EXPECT_TRUE(keys.shows(2, "This condition may be due to adjustments made to MEMO accounts"));
  EXPECT_EQ(testkit::cells(s, 20, 32, 15), " Press any key ");
}

TEST_F(Leadpost, AWriteProtectedDiskIsToldOnRow24AndThePostingGoesOn) {
  fx.write();
  lib::ChainBlock block = fx.block();
  testkit::KeyScript keys("3Cxx");
  keys.on_wait = [](std::size_t wait) {
    // Raised while the caution waits, so the error is met once C starts the posting. The first x
    // answers the message at wait 2, the second the balance box at wait 3.
    if (wait == 1) platform::inject_dos_error(70);  // at the caution
  };
  run(block);
  ASSERT_EQ(keys.waits(), 5u);
  EXPECT_EQ(keys.row(2, 24), "  REMOVE WRITE-PROTECT TAB FROM DATA DISKETTE    Press any key");
  EXPECT_TRUE(keys.shows(3, "YOUR ACCOUNTS ARE IN BALANCE"));
  EXPECT_EQ(fx.read_header()[data::headr::PostingNeeded], 0);
}

TEST_F(Leadpost, TotalsBelowACentAreInBalance) {
  fx.accounts.clear();
  fx.entries.clear();
  fx.lines.clear();
  // Half a cent with nothing against it: the difference is below a cent, so it passes as balanced
  // and the total is stored as 0.
  fx.add_account("1000", "Cash", "AC", "", "", 0.5);
  fx.write();
  lib::ChainBlock block = fx.block();
  testkit::KeyScript keys("3Cx");
  run(block);
  EXPECT_GE(wait_showing(keys, "YOUR ACCOUNTS ARE IN BALANCE"), 0);
  EXPECT_EQ(fx.read_client().BookTotal, 0);
}

// Each visit of the menu gives the warning and the reminder once again.
TEST_F(Leadpost, WarningsAndTheReminderStandOnTheMessageLineOncePerVisit) {
  fx.accounts.clear();
  // 501 accounts on one code are the fewest that exceed 500.
  for (int i = 0; i < 501; ++i)
    fx.add_account(std::to_string(100000 + i), "Account", "AC", "A", "", 0);
  fx.write();
  const std::string warning = std::string(20, ' ') + "ACCOUNTS FOR LEAD SHEET A  EXCEED 500";
  const std::string reminder =
      std::string(16, ' ') + "RETURN TO MAIN MENU TO BACKUP YOUR DATA FILES";
  {
    lib::ChainBlock block = fx.block();
    testkit::KeyScript keys("3Cx3Cx");
    run(block);
    // Each posting takes three waits (menu, caution, result) and the seventh is the last menu. The
    // results are therefore waits 2 and 5, and wait 4, the second caution, shows the message line
    // cleared.
    ASSERT_EQ(keys.waits(), 7u);
    EXPECT_EQ(keys.row(2, 25), warning);
    EXPECT_EQ(keys.row(4, 25), "");
    EXPECT_EQ(keys.row(5, 25), warning);
  }
  {
    // The reminder comes after the warning, once however often the count
    // passes the limit in one visit.
    lib::ChainBlock block = fx.block();
    block.ReminderMode = -1;
    block.WriteLimit = 10;
    testkit::KeyScript keys("3Cx3Cx");
    run(block);
    ASSERT_EQ(keys.waits(), 7u);
    // Both messages use row 25, so the reminder, coming later, is the one left standing at the
    // result.
    EXPECT_EQ(keys.row(2, 25), reminder);
    EXPECT_EQ(keys.row(5, 25), reminder);
    EXPECT_EQ(block.ReminderRaised, -1);
  }
}

TEST_F(Leadpost, PostingForTheConsolidationChainsBackWithBack) {
  fx.write();
  Installed installed(fx, {"MERGECLT"});
  // One script posts and the other quits at the caution, and both have to return to the caller.
  // With this hand-over the caution is already wait 0.
  for (const char* keys_text : {"Cx", "Q"}) {
    SCOPED_TRACE(keys_text);
    lib::ChainBlock block = fx.block();
    block.HandOver = "POST-FROM-CONSOL";
    testkit::KeyScript keys(keys_text);
    const auto outcome = run(block);
    EXPECT_EQ(outcome.chained_to, "MERGECLT");
    EXPECT_EQ(block.HandOver, "BACK");
    EXPECT_FALSE(keys.shows(0, kMenu));
    EXPECT_TRUE(keys.shows(0, "This option updates the Client's data."));
    // Read from the screen as the run left it, since no wait follows the loading message.
    EXPECT_TRUE(testkit::screen_row(12).find("LOADING ... CONSOLIDATION MAIN PROGRAM") !=
                std::string::npos);
  }
  EXPECT_EQ(fx.read_header()[data::headr::PostingNeeded], 0);  // posted by the first run
}

TEST_F(Leadpost, WithoutTheConsolidationProgramTheMenuOpens) {
  fx.write();
  lib::ChainBlock block = fx.block();
  block.HandOver = "POST-FROM-CONSOL";
  testkit::KeyScript keys("CxQ");
  EXPECT_TRUE(run(block).script_ended);
  // Caution, balance box, missing program, menu. Q at the message opens the menu here, and the
  // hand-over string has been emptied by then.
  ASSERT_EQ(keys.waits(), 4u);
  EXPECT_TRUE(keys.shows(2, "Program file 'MERGECLT.EXE' not found."));
  EXPECT_TRUE(keys.shows(3, kMenu));
  EXPECT_EQ(block.HandOver, "");
}

// The new chart, TYPLK and LDSHT are written; TRLNK, of 700 links, does not
// fit on the disk.
TEST_F(Leadpost, AFullDiskMidPostingIsFatalAndLeavesTheOldChartBehindTheFlag) {
  std::vector<data::EntryLine> lines;
  for (int i = 0; i < 350; ++i) {
    lines.push_back({"1000", 1.0 + i});
    lines.push_back({"2000", -1.0 - i});
  }
  fx.add_entry("A002", lines);
  // Starts at 0, so the 1 found afterwards was written by the posting before it failed.
  fx.header[data::headr::PostingNeeded] = 0;
  fx.write();
  const auto before = testkit::folder_image(folder());
  lib::ChainBlock block = fx.block();
  testkit::KeyScript keys("3C");
  testing_chart::Outcome outcome;
  {
    // The limit covers the run alone: the client with its long entry is already on disk.
    testkit::FileSizeLimit full(4096);
    outcome = run(block);
  }
  EXPECT_TRUE(outcome.ended);
  EXPECT_NE(testkit::screen_row_trimmed(23).find("ERROR   61  error line  3000"),
            std::string::npos);
  auto after = testkit::folder_image(folder());
  EXPECT_EQ(fx.read_header()[data::headr::PostingNeeded], 1);
  EXPECT_EQ(after.at("CHART" + fx.ext()), before.at("CHART" + fx.ext()));
  // Every client file as it was but the flag, and no journal left behind.
  after.erase("HEADR" + fx.ext());
  // Taken out of the later image alone, because START appears during the run. If the earlier image
  // held one too, the comparison would fail, as it would for any other file added or changed.
  after.erase("START" + fx.ext());
  auto old = before;
  old.erase("HEADR" + fx.ext());
  EXPECT_EQ(after, old);
}

}  // namespace
