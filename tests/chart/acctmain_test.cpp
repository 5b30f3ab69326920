/*
 * Runs the menu program on a small client and checks which menu, screen or chained program the
 * keys lead to. The chain block carries state in and out: HandOver picks the menu a run starts on
 * and tells the next program what is wanted, and the menu slots remember the last choices. A run
 * ends either with a chained program or with script_ended once the keys are used up, so the last
 * wait shows where the user was left. The client files and the key script must exist before run()
 * is called.
 */
#include "chart/acctmain.h"

#include <gtest/gtest.h>

#include "chart/programfiles.h"
#include "data/header.h"
#include "platform/video.h"
#include "program_session.h"
#include "testkit/screen.h"

using namespace kova;
using testing_chart::Installed;
using testing_chart::run_program;

namespace {

constexpr const char* kChartMenu = "CLIENT CHART OF ACCOUNTS PROCESSING";
constexpr const char* kAddChangeMenu = "ADD/CHANGE CLIENT CHART OF ACCOUNTS";

class Acctmain : public ::testing::Test {
 protected:
  Acctmain() {
    fx.add_account("1000", "Cash", "AC", "A", "04", 12345);
    fx.add_account("2000", "Payables", "LC", "AA", "24", -500);
  }
  // The block belongs to the caller, who can read what a run left in it and pass it on to a second
  // run.
  testing_chart::Outcome run(lib::ChainBlock& block) {
    auto program = chart::make_acctmain();
    return run_program(*program, block);
  }
  testkit::FixtureClient fx;
};

}  // namespace

TEST_F(Acctmain, MainMenuChoiceOneOpensTheChartMenu) {
  fx.write();
  lib::ChainBlock block = fx.block();
  // HP starts the program on the main menu; with an empty HandOver it starts on the chart menu.
  block.HandOver = "HP";
  testkit::KeyScript log("1");
  EXPECT_TRUE(run(block).script_ended);
  // One key gives two waits: the first takes the 1 on the main menu, and the second finds the
  // script empty on the chart menu.
  ASSERT_EQ(log.waits(), 2u);
  EXPECT_TRUE(log.shows(0, "1. Client Chart of Accounts Processing"));
  EXPECT_FALSE(log.shows(0, kChartMenu));
  EXPECT_TRUE(log.shows(1, kChartMenu));
  EXPECT_TRUE(log.shows(1, " 7. Change Default Grouping Codes "));
  EXPECT_EQ(block.HandOver, "");
}

TEST_F(Acctmain, ChoicesChainWithTheirHandOversAndLoadingTitles) {
  fx.write();
  // Without these the chain would fail and the user would stay on the menu.
  Installed installed(fx, {"ACCTLIST", "CLASSLS", "QUICK", "RENUMBER"});
  struct Case {
    const char* keys;
    const char* program;
    const char* handover;
    const char* loading;
  } cases[] = {
      {"3", "ACCTLIST", "", "LOADING ... PRINT CHART OF ACCOUNTS PROGRAM"},
      {"4", "CLASSLS", "", "LOADING ... GROUPING REPORTS PROGRAM"},
      {"5", "QUICK", "QUICK", "LOADING ... QUICK UPDATE PROGRAM"},
      {"6", "QUICK", "REPLACE", "LOADING ... GLOBAL REPLACE PROGRAM"},
      {"25", "RENUMBER", "RENUMBER", "LOADING ... RENUMBER CHART OF ACCOUNTS PROGRAM"},
  };
  for (const auto& c : cases) {
    lib::ChainBlock block = fx.block();
    // The leftover value must be replaced, even if only by an empty string. QUICK serves two
    // choices and learns from HandOver which one was taken.
    block.HandOver = "SOMETHING";
    testkit::KeyScript keys(c.keys);
    EXPECT_EQ(run(block).chained_to, c.program) << c.keys;
    EXPECT_EQ(block.HandOver, c.handover) << c.keys;
    // Read from the live screen, where the title still stands after the chain.
    EXPECT_NE(testkit::screen_row(12).find(c.loading), std::string::npos)
        << c.keys << ": " << testkit::screen_row(12);
  }
}

TEST_F(Acctmain, AMissingProgramLeavesTheUserOnTheMenu) {
  fx.write();
  lib::ChainBlock block = fx.block();
  // The 3 tries to chain and the q only dismisses the message, so wait 2 is the menu again.
  testkit::KeyScript log("3q");
  EXPECT_TRUE(run(block).script_ended);
  ASSERT_EQ(log.waits(), 3u);
  EXPECT_TRUE(log.shows(1, "Program file 'ACCTLIST.EXE' not found."));
  EXPECT_TRUE(log.shows(2, kChartMenu));
}

TEST_F(Acctmain, AnEmptyChartRefusesTheChoicesThatNeedAccounts) {
  fx.accounts.clear();
  fx.write();
  lib::ChainBlock block = fx.block();
  // Chart menu 3 to 6, then the ADD/CHANGE menu's 3 to 6.
  testkit::KeyScript log("3x4x5x6x23x4x5x6x");
  EXPECT_TRUE(run(block).script_ended);
  // 17 keys give 18 waits, the last one with no key left. A choice and the x that dismisses its
  // message use two waits, which puts the messages at 1, 3, 5 and 7. The 2 at wait 8 opens the
  // ADD/CHANGE menu and shifts the later messages to 10, 12, 14 and 16.
  ASSERT_EQ(log.waits(), 18u);
  for (std::size_t w : {1u, 3u, 5u, 7u}) EXPECT_TRUE(log.shows(w, "NO ACCOUNTS IN FILE")) << w;
  EXPECT_TRUE(log.shows(9, kAddChangeMenu));
  for (std::size_t w : {10u, 12u, 14u, 16u}) EXPECT_TRUE(log.shows(w, "No Accounts Found")) << w;
  EXPECT_TRUE(log.shows(17, kAddChangeMenu));
}

TEST_F(Acctmain, RenumberComesBackToTheAddChangeMenu) {
  fx.write();
  lib::ChainBlock block = fx.block();
  // This is the value a return from RENUMBER carries, and it starts the run on the ADD/CHANGE
  // menu.
  block.HandOver = "RENUMBER";
  {
    testkit::KeyScript log("{ESC}");
    EXPECT_TRUE(run(block).script_ended);
    ASSERT_EQ(log.waits(), 2u);
    EXPECT_TRUE(log.shows(0, kAddChangeMenu));
    EXPECT_TRUE(log.shows(1, kChartMenu));
    EXPECT_EQ(block.HandOver, "");
  }
  // Leaving the ADD/CHANGE menu wrote the chart header back.
  EXPECT_EQ(fx.read_header()[data::headr::Accounts], 2);
  // The first script has ended with its scope. The first run emptied HandOver, so the same block
  // now starts on the chart menu.
  testkit::KeyScript log("");
  EXPECT_TRUE(run(block).script_ended);
  EXPECT_TRUE(log.shows(0, kChartMenu));
}

TEST_F(Acctmain, MenusReopenOnTheItemLastChosen) {
  fx.write();
  Installed installed(fx, {"RENUMBER"});
  lib::ChainBlock block = fx.block();
  {
    testkit::KeyScript keys("25");
    EXPECT_EQ(run(block).chained_to, "RENUMBER");
  }
  // The two choices are kept in separate slots, one for each menu, so both menus can reopen on
  // their own item.
  EXPECT_EQ(block.MenuSlot[lib::kSlotChart], 2);
  EXPECT_EQ(block.MenuSlot[lib::kSlotAddChange], 5);
  // Back from RENUMBER: Enter takes the highlighted item 5 again.
  block.HandOver = "RENUMBER";
  testkit::KeyScript keys("{ENTER}");
  EXPECT_EQ(run(block).chained_to, "RENUMBER");
}

TEST_F(Acctmain, EachScreenChoiceReachesItsScreen) {
  const auto defaults = chart::default_sys_file();
  fx.write_program_file(defaults.name, defaults.bytes);
  fx.write();
  struct Case {
    const char* keys;
    const char* title;
  } cases[] = {
      {"1", "B A S I C   C L I E N T   I N F O R M A T I O N"},
      {"7", "C H A N G E   D E F A U L T   G R O U P I N G   C O D E S"},
      {"21", "A D D   T O   C H A R T   O F   A C C O U N T S"},
      {"22", "B A T C H   A D D   T O   C H A R T   O F   A C C O U N T S"},
      {"23", "C H A N G E / D E L E T E   C H A R T   O F   A C C O U N T S"},
      {"24", "R E N U M B E R   C H A R T   O F   A C C O U N T S"},
      {"26", "D E L E T E   A C C O U N T S   W I T H   Z E R O   B A L A N C E S"},
  };
  for (const auto& c : cases) {
    lib::ChainBlock block = fx.block();
    testkit::KeyScript log(c.keys);
    EXPECT_TRUE(run(block).script_ended) << c.keys;
    // The last wait is the one with no key left, so it shows the screen reached whether the case
    // has one key or two.
    EXPECT_TRUE(log.shows(log.waits() - 1, c.title)) << c.keys;
  }
}

TEST_F(Acctmain, AnAccountAddedThroughTheMenusTakesItsDefaults) {
  const auto defaults = chart::default_sys_file();
  fx.write_program_file(defaults.name, defaults.bytes);
  fx.write();
  lib::ChainBlock block = fx.block();
  // Add: number, title, review code 4 and the defaulted fields, a book
  // balance of 25.00; Quit saves it; Esc leaves the ADD/CHANGE menu.
  testkit::KeyScript keys(
      "211500{ENTER}Petty cash{ENTER}4{ENTER}"
      "{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}2500{ENTER}Q{ESC}");
  EXPECT_TRUE(run(block).script_ended);
  // Keys left over would mean that the entry had stopped before Quit and Esc were taken.
  EXPECT_EQ(keys.keys_left(), 0u);
  const auto header = fx.read_header();
  EXPECT_EQ(header[data::headr::Accounts], 3);
  EXPECT_EQ(header[data::headr::PostingNeeded], 1);
  // The new account stands at index 1, between 1000 and 2000. Text fields come back padded to
  // their full width, such as 8 for the number and 18 for the title.
  const auto chart = fx.read_chart(3);
  EXPECT_EQ(chart[1].AccountNumber, "1500    ");
  EXPECT_EQ(chart[1].Title, "Petty cash        ");
  // The typed 4 is stored as 04. The type, lead sheet and tax code checked below were not typed;
  // Enter accepted them as defaults.
  EXPECT_EQ(chart[1].ReviewCode, "04");
  EXPECT_EQ(chart[1].AccountType, "AC");
  EXPECT_EQ(chart[1].LeadSheetCode, "A ");
  EXPECT_EQ(chart[1].TaxCode, "101  ");  // FORM1120's code for cash
  EXPECT_EQ(chart[1].Book, 2500);
  EXPECT_EQ(chart[2].AccountNumber, "2000    ");
}
