// The stand-ins of the utilities' outside programs: LOOK, MANAGER and
// RENUMBER's imports tell the user the function lies outside this suite and
// chain back to TOOLKITS with their string.
#include "suite/outsideprograms.h"

#include <gtest/gtest.h>

#include "chart/program_session.h"
#include "testkit/screen.h"

using namespace kova;
using testing_chart::Installed;
using testing_chart::run_program;

namespace {

// Runs each program on a fresh client, answers its single wait with one key, and checks the
// screen, the program it chains to and the hand-over it leaves.
TEST(OutsidePrograms, EachTellsItsFunctionAndGoesBackWithItsString) {
  struct Case {
    std::unique_ptr<lib::Program> (*make)();
    // What the program finds in the block on entry; "back" is what it must leave there for the
    // next program.
    const char* handover;
    const char* title;
    const char* message;
    const char* program;
    const char* back;
  };
  // RENUMBER picks its function by the hand-over, so it appears three times, and its RENUMBER task
  // goes on to ACCTMAIN where the others go to TOOLKITS. LOOK and MANAGER start with an empty
  // hand-over and leave their own names.
  const Case cases[] = {
      {suite::make_look, "", "F I L E   A N A L Y S I S", "FILE ANALYSIS IS NOT PART OF THIS SUITE",
       "TOOLKITS", "LOOK"},
      {suite::make_manager, "", "C L I E N T   D A T A   F I L E S   M A N A G E R",
       "THE CLIENT DATA FILES MANAGER IS NOT PART OF THIS SUITE", "TOOLKITS", "MANAGER"},
      {suite::make_renumber, "UPDATE", "I M P O R T   B O O K   B A L A N C E S",
       "IMPORTING BOOK BALANCES IS NOT PART OF THIS SUITE", "TOOLKITS", "UPDATE"},
      {suite::make_renumber, "IMPORT", "I M P O R T   A   C H A R T   O F   A C C O U N T S",
       "IMPORTING A CHART OF ACCOUNTS IS NOT PART OF THIS SUITE", "TOOLKITS", "IMPORT"},
      {suite::make_renumber, "RENUMBER", "B A T C H   R E N U M B E R / D E L E T E",
       "BATCH RENUMBER/DELETE IS NOT PART OF THIS SUITE", "ACCTMAIN", "RENUMBER"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    testkit::FixtureClient fx;
    fx.write();
    // Both possible targets are installed for every case, so a chain to the wrong one shows up as
    // a wrong name.
    Installed installed(fx, {"TOOLKITS", "ACCTMAIN"});
    testkit::KeyScript keys("x");
    lib::ChainBlock block = fx.block();
    block.HandOver = c.handover;
    auto program = c.make();
    const auto out = run_program(*program, block);
    EXPECT_EQ(out.chained_to, c.program);
    EXPECT_EQ(block.HandOver, c.back);
    // Stops here if there was no wait, since the checks below read the screen of the first one.
    ASSERT_EQ(keys.waits(), 1u);
    EXPECT_TRUE(keys.shows(0, c.title));
    EXPECT_TRUE(keys.shows(0, c.message));
    // The loading line names the target in words, so it has to follow the program the case
    // expects.
    const std::string loading = std::string("LOADING ... ") +
                                (std::string(c.program) == "TOOLKITS" ? "UTILITIES PROGRAM"
                                                                      : "CLIENT CHART OF ACCOUNTS PROGRAM");
    EXPECT_NE(testkit::screen_row(12).find(loading), std::string::npos);
  }
}

}  // namespace
