// TOOLKITS' start, the hand-over strings it acts on, its menus, guards and
// chains, the program switch and the reminder exit.
#include <gtest/gtest.h>

#include "data/header.h"
#include "toolkits_session.h"

using namespace kova;
using testing_chart::Installed;
using testing_toolkits::kDataFileMenu;
using testing_toolkits::kMainMenu;
using testing_toolkits::kUtilitiesMenu;
using testing_toolkits::ToolkitsTest;

namespace {

// Gives each test a client with two accounts, added before run() writes the client to disk at its
// first call. Later runs in the same test reuse those files but get a new key script and a new
// block, so what a block or script holds comes from the latest run.
class Toolkits : public ToolkitsTest {
 protected:
  Toolkits() {
    fx.add_account("1000", "Cash", "AC");
    fx.add_account("2000", "Payables", "LC");
  }
};

// At namespace scope the list's backing array lives as long as the list itself, so tests may pass
// it on at any time.
const std::initializer_list<std::string> kSiblings = {"KOVA4",   "MERGECLT", "TAGSHIFT",
                                                      "LOOK",    "MANAGER",  "RENUMBER"};

TEST_F(Toolkits, EachMenuItemChainsWithItsHandOverAndTitle) {
  Installed installed(fx, kSiblings);
  struct Case {
    const char* keys;
    const char* program;
    const char* handover;
    const char* title;
  };
  // Two digits walk through two menus. In "14" the 1 opens the data file menu and the 4 picks LOOK
  // there; in "32" the 3 opens the import/export menu and the 2 picks the book balance import.
  const Case cases[] = {
      {"2", "KOVA4", "CONFIG", "CONFIGURATION PROGRAM"},
      {"4", "MERGECLT", "", "CONSOLIDATION PROGRAM"},
      {"5", "TAGSHIFT", "", "COPY BALANCES PROGRAM"},
      {"6", "TAGSHIFT", "TAXCONV", "TAX CODE CONVERSION PROGRAM"},
      {"14", "LOOK", "", "FILE ANALYSIS PROGRAM"},
      {"15", "MANAGER", "", "FILE MANAGER PROGRAM"},
      {"32", "RENUMBER", "UPDATE", "IMPORT BOOK BALANCE PROGRAM"},
      {"33", "RENUMBER", "IMPORT", "IMPORT PROGRAM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    // "BACK" opens the UTILITIES MENU and is cleared; LOOK and MANAGER
    // leave the string as it is.
    const auto out = run(c.keys, "BACK");
    EXPECT_EQ(out.chained_to, c.program);
    EXPECT_EQ(block.HandOver, c.handover);
    EXPECT_NE(testkit::screen_row(12).find(std::string("LOADING ... ") + c.title),
              std::string::npos)
        << testkit::screen_row(12);
    EXPECT_TRUE(script->shows(0, kUtilitiesMenu));
  }
  // This run starts with an empty hand-over string. The marker belongs to this run, since run()
  // replaces the block each time.
  run("2");
  EXPECT_EQ(block.StartMarker, "PASSED");
}

// Enter takes the item the hand-over string highlights.
TEST_F(Toolkits, TheHandOverStringChoosesTheMenuAndItsHighlightedItem) {
  Installed installed(fx, kSiblings);
  struct Case {
    const char* handover;
    const char* first_menu;
    const char* program;     // chained to by Enter
    const char* handover_after;
  };
  // An empty program means Enter leads to no chain. CONSOLIDATION and TAXCONV do open the
  // UTILITIES MENU, but Enter takes item 1 there and the Esc then leaves the menu that item
  // opened.
  const Case cases[] = {
      {"CONFIG", kUtilitiesMenu.c_str(), "KOVA4", "CONFIG"},
      {"LOOK", kDataFileMenu.c_str(), "LOOK", ""},
      {"MANAGER", kDataFileMenu.c_str(), "MANAGER", ""},
      {"UPDATE", "IMPORT/EXPORT MENU", "RENUMBER", "UPDATE"},
      {"IMPORT", "IMPORT/EXPORT MENU", "RENUMBER", "IMPORT"},
      {"CONSOLIDATION", kUtilitiesMenu.c_str(), "", ""},
      {"TAXCONV", kUtilitiesMenu.c_str(), "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handover);
    // Item 1 of the UTILITIES MENU opens a menu, no chain: Esc leaves it.
    const auto out = run("{ENTER}{ESC}", c.handover);
    EXPECT_TRUE(script->shows(0, c.first_menu));
    EXPECT_EQ(out.chained_to, c.program);
    // The string left behind is compared for the rows that chain.
    if (*c.program) {
      EXPECT_EQ(block.HandOver, c.handover_after);
    }
  }
}

TEST_F(Toolkits, LeavingTheMenuAHandOverOpenedClearsItAndOpensTheUtilitiesMenu) {
  for (const char* handover : {"LOOK", "IMPORT"}) {
    SCOPED_TRACE(handover);
    run("{ESC}", handover);
    // Wait 0 takes the Esc and wait 1 finds no key left, which ends the run.
    ASSERT_EQ(script->waits(), 2u);
    // The item's text tells the menus apart; the title would not, because "UTILITIES MENU" is also
    // part of "DATA FILE UTILITIES MENU".
    EXPECT_FALSE(script->shows(0, "1. Data File Utilities Menu"));
    EXPECT_TRUE(script->shows(1, "1. Data File Utilities Menu"));
    EXPECT_EQ(block.HandOver, "");
  }
}

// No sibling programs are installed here, so each chain fails. The q answers the message, and the
// wait after it must show the menu named in the row.
TEST_F(Toolkits, AMissingProgramShowsTheMenuAgainExceptFileAnalysisAndManager) {
  struct Case {
    const char* keys;
    const char* missing;
    const char* then;
  };
  const Case cases[] = {
      {"5q", "TAGSHIFT", kUtilitiesMenu.c_str()},
      {"4q", "MERGECLT", kUtilitiesMenu.c_str()},
      {"14q", "LOOK", kMainMenu.c_str()},
      {"15q", "MANAGER", kMainMenu.c_str()},
      {"33q", "RENUMBER", "IMPORT/EXPORT MENU"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const auto out = run(c.keys);
    EXPECT_TRUE(out.script_ended);
    const int missing =
        wait_showing("Program file '" + std::string(c.missing) + ".EXE' not found.");
    // Without this stop a result of -1 would become 0 after the cast and the + 1, and the check
    // below would look at the first screen.
    ASSERT_GE(missing, 0);
    EXPECT_TRUE(script->shows(static_cast<std::size_t>(missing) + 1, c.then));
  }
}

TEST_F(Toolkits, GuardsRefuseWhatTheClientOrTheComputerCannotDo) {
  struct Case {
    const char* name;
    const char* keys;
    std::function<void(lib::ChainBlock&)> setup;
    const char* message;
  };
  // Each setup changes the block after the fixture's values and the hand-over string are in it and
  // before the program is made.
  const Case cases[] = {
      {"no hard disk", "6x", [](lib::ChainBlock& b) { b.HardDriveFlag = 0; },
       "Tax conversion available only with a hard drive"},
      {"diskettes", "13x",
       [](lib::ChainBlock& b) {
         b.DataDiskFlag = 0;
         b.ReminderMode = 0;
       },
       "MUST HAVE RAM-DRIVE OR DATA ON A FIXED DISK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto out = run(c.keys, "", c.setup);
    EXPECT_TRUE(out.script_ended);
    const int at = wait_showing(c.message);
    ASSERT_GE(at, 0);
    // "MENU" fits the utilities, data file and import/export titles but not the main menu's, whose
    // letters are spaced out.
    EXPECT_TRUE(script->shows(static_cast<std::size_t>(at) + 1, "MENU"));
  }
}

TEST_F(Toolkits, SortingAClientWithoutAccountsSaysSo) {
  // Clearing works because nothing is on disk yet: the first run writes the client without the two
  // accounts from the constructor.
  fx.accounts.clear();
  run("12x");
  const int at = wait_showing("No Accounts Found");
  ASSERT_GE(at, 0);
  EXPECT_TRUE(script->shows(static_cast<std::size_t>(at) + 1, kDataFileMenu));
  EXPECT_FALSE(shown("C  A  U  T  I  O  N"));
}

TEST_F(Toolkits, TheSwitchesOwnChoiceOpensTheUtilitiesMenuAndItsTitlesAreItsOwn) {
  Installed installed(fx, {"KOVA4"});
  // The 0 opens the switch at wait 1 and the 7 is typed there. Wait 2 is the UTILITIES MENU with
  // no keys left, so nothing is chained to.
  auto out = run("07");
  ASSERT_EQ(script->waits(), 3u);
  EXPECT_TRUE(script->shows(1, kMainMenu));
  EXPECT_TRUE(script->shows(2, kUtilitiesMenu));
  EXPECT_EQ(out.chained_to, "");
  out = run("08");
  // Item 2 of the UTILITIES MENU chains to the same program under the title CONFIGURATION PROGRAM,
  // so the title has to be checked too.
  EXPECT_EQ(out.chained_to, "KOVA4");
  EXPECT_NE(testkit::screen_row(12).find("LOADING ... CHANGE CLIENT PROGRAM"), std::string::npos);
  out = run("09");
  EXPECT_NE(testkit::screen_row(12).find("LOADING ... MAIN PROGRAM"), std::string::npos);
}

TEST_F(Toolkits, TheReminderExitWritesTheChartHeaderAndCountsTheSession) {
  fx.write();
  // Keeps run() from writing the fixture again over the files prepared here.
  written = true;
  // The explicit length 5 keeps the zero byte at the end. The exit must raise the byte after KOV
  // from 4 to 5 and leave the rest alone.
  testkit::write_host_file(fx.host("TOVEL").parent_path() / "TOVEL.DSK",
                           std::string("KOV\x04\x00", 5));
  const std::string header = testkit::read_host_file(fx.host("HEADR"));
  // The header on the disk is damaged while the menu waits: the exit writes
  // the program's own copy back.
  auto out = run("0", "", [this](lib::ChainBlock& b) {
    b.ReminderMode = -1;
    b.ReminderRaised = -1;
    script->on_wait = [this](std::size_t) {
      testkit::write_host_file(fx.host("HEADR"), std::string(26, '\0'));
    };
  });
  EXPECT_TRUE(out.ended);
  EXPECT_FALSE(shown(kMainMenu));
  EXPECT_EQ(testkit::read_host_file(fx.host("HEADR")), header);
  EXPECT_EQ(testkit::read_host_file(fx.host("TOVEL").parent_path() / "TOVEL.DSK"),
            std::string("KOV\x05\x00", 5));
}

}  // namespace
