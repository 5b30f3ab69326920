/*
 * Checks how one program hands over to the next. KCHAIN looks for the program in the catalogue and
 * its file in the program folder, then leaves by throwing ChainRequest; it returns normally only
 * when the user gives up at the prompt. The tests set up the two conditions separately, script the
 * answers and read the prompts from the recorded screens. Name trimming and diskette numbers are
 * also tested on their own.
 */
#include <gtest/gtest.h>

#include <set>

#include "frame_fixture.h"
#include "lib/kchain.h"
#include "platform/process.h"
#include "platform/video.h"
#include "testkit/screen.h"

using kova::testkit::screen_row_trimmed;
using kova::testkit::KeyScript;
using kova::testkit::write_host_file;
namespace lib = kova::lib;
namespace platform = kova::platform;

namespace {

class Kchain : public kova::testing_frame::FrameTest {
 protected:
  // The catalogue is global and its function holds this fixture's address, so the destructor has
  // to clear it before the set it reads is gone.
  Kchain() {
    lib::set_program_catalogue([this](const std::string& n) { return registered.count(n) > 0; });
  }
  ~Kchain() override { lib::set_program_catalogue({}); }

  // Chains and gives the program started, or "" when KCHAIN came back.
  std::string chain(const std::string& title, const std::string& program) {
    try {
      lib::KCHAIN(block, title, program);
    } catch (const platform::ChainRequest& r) {
      return r.program;
    }
    return "";
  }

  std::set<std::string> registered{"ACCTMAIN", "REPORTS", "KOVA4", "LEADPRNT"};
};

}  // namespace

TEST(ChainProgramName, UpperCaseCutAtTheDotWithoutTrailingBlanks) {
  EXPECT_EQ(lib::chain_program_name("acctmain.exe  "), "ACCTMAIN");
  EXPECT_EQ(lib::chain_program_name("Reports   "), "REPORTS");
  EXPECT_EQ(lib::chain_program_name("tev.x.y"), "TEV");
  EXPECT_EQ(lib::chain_program_name("KOVA4"), "KOVA4");
}

TEST_F(Kchain, AnInstalledProgramIsStartedUnderItsOwnName) {
  KeyScript keys("");
  // An empty file is enough, since only its presence is checked.
  write_host_file(program_file("ACCTMAIN.EXE"), "");
  block.HandOver = "RENUMBER";
  EXPECT_EQ(chain("CLIENT CHART OF ACCOUNTS PROGRAM", "acctmain.exe  "), "ACCTMAIN");
  EXPECT_EQ(block.HandOver, "RENUMBER");
  EXPECT_EQ(screen_row_trimmed(12),
            std::string(17, ' ') + "LOADING ... CLIENT CHART OF ACCOUNTS PROGRAM");
  EXPECT_EQ(keys.waits(), 0u);
}

TEST_F(Kchain, AMissingProgramFileAsksToCopyItAndContinueTriesAgain) {
  KeyScript keys("c");
  // The file appears while the prompt is waiting, as if the user had copied it, so Continue finds
  // it on the second try.
  keys.on_wait = [&](std::size_t) { write_host_file(program_file("REPORTS.EXE"), ""); };
  EXPECT_EQ(chain("REPORTS PROGRAM", "REPORTS"), "REPORTS");
  ASSERT_EQ(keys.waits(), 1u);
  EXPECT_EQ(keys.row(0, 10), std::string(20, ' ') + "Program file 'REPORTS.EXE' not found.");
  EXPECT_EQ(keys.row(0, 12),
            std::string(9, ' ') + "Copy this file to the KOVA/LDG directory of your hard drive.");
  EXPECT_TRUE(keys.shows(0, "Continue  Quit"));
}

TEST_F(Kchain, QuitOrEscGivesUpAndComesBack) {
  // In the last script c tries again, fails again and brings the prompt back, where Right moves to
  // Quit and Enter takes it.
  for (const char* key : {"q", "{ESC}", "c{RIGHT}{ENTER}"}) {
    KeyScript keys(key);
    // Registered but not in the program folder, and a file that is no program.
    write_host_file(program_file("TEV.EXE"), "");
    EXPECT_EQ(chain("ANALYTICAL PROCEDURES PROGRAM", "TEV"), "") << key;
    EXPECT_TRUE(keys.shows(0, "Program file 'TEV.EXE' not found.")) << key;
    EXPECT_EQ(screen_row_trimmed(12), "");
    EXPECT_TRUE(platform::video().cursor_on());
  }
}

// No program file is written here, so the prompt comes up; with layouts 3 and 5 row 12 names a
// diskette instead of asking for a copy to the hard drive. The number depends on both layout and
// program.
TEST_F(Kchain, OnProgramDiskettesItAsksForTheDisketteOfTheProgram) {
  struct Case {
    short layout;
    const char* program;
    const char* prompt;
  } cases[] = {
      {3, "ACCTMAIN", "Insert program diskette #2 in drive C"},
      {5, "LEADPRNT", "Insert program diskette #5 in drive C"},
      {5, "KOVA4", "Insert program diskette #1 in drive C"},
  };
  for (const Case& c : cases) {
    KeyScript keys("q");
    block.DiskLayout = c.layout;
    EXPECT_EQ(chain("PROGRAM", c.program), "");
    EXPECT_EQ(keys.row(0, 12), std::string(20, ' ') + c.prompt) << c.program;
  }
}

// Layout 3 numbers its diskettes from 1 to 5 and layout 5 from 1 to 9. A program added to the
// suite needs a place in both.
TEST(ProgramDiskette, EveryProgramOfTheSuiteLiesOnOneDiskette) {
  for (const char* name : {"KOVA4", "ACCTMAIN", "ACCTLIST", "CLASSLS", "EXTRALS", "TAGSHIFT",
                           "QUICK", "RENUMBER", "LEADPOST", "LEADPRNT", "LEADDEF", "REPORTS",
                           "TEV", "SHAREMIX", "KEYMETRX", "STMTPOSN", "GENDF", "GENRN",
                           "REPLAY", "MERGECLT", "GROUPMRG", "ITEMIZ", "PASTYEAR", "ROLLOVER",
                           "TOOLKITS", "LOOK", "MANAGER"}) {
    EXPECT_GE(lib::program_diskette(3, name), 1) << name;
    EXPECT_LE(lib::program_diskette(3, name), 5) << name;
    EXPECT_GE(lib::program_diskette(5, name), 1) << name;
    EXPECT_LE(lib::program_diskette(5, name), 9) << name;
  }
  EXPECT_EQ(lib::program_diskette(3, "KOVA4"), 1);
  // 0 means no diskette, both for a layout without program diskettes and for an unknown name.
  EXPECT_EQ(lib::program_diskette(1, "KOVA4"), 0);
  EXPECT_EQ(lib::program_diskette(3, "NOSUCH"), 0);
}
