/*
 * Leaves a program through PROGSWITCH and checks where the main menu leads. Chaining and ending
 * the session arrive as exceptions, which the helper leave turns into a program name or END; a
 * plain return gives an empty string. The fixture's block carries state both ways: tests set flags
 * in it before the call and read MainChoice, HandOver and StartMarker after it. The keys have to
 * be scripted before leave runs, since the menu waits for them inside it.
 */
#include <gtest/gtest.h>

#include "frame_fixture.h"
#include "lib/frame.h"
#include "lib/kchain.h"
#include "lib/kquit.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "testkit/screen.h"

using kova::lib::Frame;
using kova::lib::SwitchOptions;
using kova::testkit::KeyScript;
using kova::testkit::write_host_file;
namespace lib = kova::lib;
namespace platform = kova::platform;

namespace {

class ProgramSwitch : public kova::testing_frame::FrameTest {
 protected:
  ProgramSwitch() {
    write_client("ACME CORPORATION");
    // The catalogue accepts every name, so the program files decide what can be chained to.
    // PASTYEAR.EXE is left out of the list below, and the test of a program not installed depends
    // on that.
    lib::set_program_catalogue([](const std::string&) { return true; });
    for (const char* p : {"ACCTMAIN", "REPORTS", "KOVA4"})
      write_host_file(program_file(std::string(p) + ".EXE"), "");
  }
  // The catalogue is set outside the fixture object, so it has to be emptied or it would outlast
  // the test.
  ~ProgramSwitch() override { lib::set_program_catalogue({}); }

  // Runs the switch of a program; the program it chains to, "" when the
  // switch came back to the program's menu, "END" when the session ended.
  std::string leave(const SwitchOptions& options) {
    Frame frame(block);
    frame.startup();
    try {
      frame.PROGSWITCH(options);
    } catch (const platform::ChainRequest& r) {
      return r.program;
    } catch (const platform::EndRequest&) {
      return "END";
    }
    return "";
  }
};

// 7 is the program's own choice, which returns to its menu. The two titles appear in the loading
// line for choices 8 and 9; the one for choice 6 does not come from these options.
SwitchOptions toolkits() { return {7, "CHANGE CLIENT PROGRAM", "MAIN PROGRAM"}; }

}  // namespace

TEST_F(ProgramSwitch, ShowsTheMainMenuAndChainsToTheChoice) {
  KeyScript keys("3");
  EXPECT_EQ(leave(toolkits()), "REPORTS");
  EXPECT_TRUE(keys.shows(0, "M A I N   M E N U"));
  EXPECT_TRUE(keys.shows(0, " 0. End Session "));
  EXPECT_TRUE(keys.shows(0, "ACME CORPORATION"));
  EXPECT_EQ(block.MainChoice, 3);
  EXPECT_EQ(block.StartMarker, "PASSED");
}

TEST_F(ProgramSwitch, TheOwnChoiceReopensTheProgramsMenu) {
  KeyScript keys("7");
  EXPECT_EQ(leave(toolkits()), "");
  EXPECT_EQ(block.MainChoice, 7);
}

TEST_F(ProgramSwitch, ChoicesEightAndNineGoToKova4WithTheirHandOverAndTitle) {
  struct Case {
    const char* key;
    const char* handover;
    const char* loading;
  } cases[] = {{"8", "8", "LOADING ... CHANGE CLIENT PROGRAM"},
               {"9", "9", "LOADING ... MAIN PROGRAM"},
               {"6", "6", "LOADING ... INITIALIZATION PROGRAM"}};
  for (const Case& c : cases) {
    KeyScript keys(c.key);
    block.StartMarker = "PASSED";
    EXPECT_EQ(leave(toolkits()), "KOVA4");
    EXPECT_EQ(block.HandOver, c.handover);
    EXPECT_EQ(block.StartMarker, "PASSED");
    EXPECT_NE(kova::testkit::screen_row_trimmed(12).find(c.loading), std::string::npos) << c.key;
  }
}

TEST_F(ProgramSwitch, EscKeepsTheMenuAndZeroEndsTheSession) {
  KeyScript keys("{ESC}0");
  EXPECT_EQ(leave(toolkits()), "END");
  EXPECT_EQ(keys.waits(), 2u);
  EXPECT_TRUE(keys.shows(1, "M A I N   M E N U"));
  EXPECT_EQ(kova::testkit::screen_at(11, 33, 22), "KOVA/LDG Session ended");
  // Choice 0 is kept as 10.
  EXPECT_EQ(block.MainChoice, 10);
}

TEST_F(ProgramSwitch, AProgramNotInstalledLeavesTheUserInTheMainMenu) {
  // 4 asks for the missing program, q answers the message, and 1 chooses from the menu that comes
  // back.
  KeyScript keys("4q1");
  EXPECT_EQ(leave(toolkits()), "ACCTMAIN");
  EXPECT_EQ(keys.waits(), 3u);
  EXPECT_TRUE(keys.shows(1, "Program file 'PASTYEAR.EXE' not found."));
  EXPECT_TRUE(keys.shows(2, "M A I N   M E N U"));
}

TEST_F(ProgramSwitch, WithTheReminderRaisedTheSessionEndsAndCountsOnce) {
  // The length 5 keeps the closing zero byte, which a plain literal would lose. The count expected
  // below is one above the 4 stored here, so the ending is counted a single time.
  write_host_file(data_file("TOVEL.DSK"), std::string("KOV\x04\x00", 5));
  write_host_file(data_file("TOVELX3.BAT"), "three");
  KeyScript keys("");
  // Both flags are needed: with the mode at 0, a raised reminder still leads to the menu and the
  // counter stays at 0, as the next test shows.
  block.ReminderMode = -1;
  block.ReminderRaised = -1;
  EXPECT_EQ(leave(toolkits()), "END");
  EXPECT_EQ(keys.waits(), 0u);
  EXPECT_EQ(lib::session_counter(block), 5);
  EXPECT_FALSE(std::filesystem::exists(data_file("TOVELX2.BAT")));
  EXPECT_NE(kova::testkit::screen_row_trimmed(16).find("KOVA/LDG active for"), std::string::npos);
  // An ordinary end of session writes its closing line on row 11; with the reminder that row stays
  // blank.
  EXPECT_EQ(kova::testkit::screen_row_trimmed(11), "");
}

TEST_F(ProgramSwitch, ARaisedReminderWithTheModeOffShowsTheMenu) {
  KeyScript keys("1");
  block.ReminderMode = 0;
  block.ReminderRaised = -1;
  EXPECT_EQ(leave(toolkits()), "ACCTMAIN");
  EXPECT_EQ(lib::session_counter(block), 0);
}
