// The main menu program entered by a chain with a task in the hand-over:
// the configuration asked for by the utilities program, and a new client
// set up from an existing one.
#include "suite/kova4.h"

#include <gtest/gtest.h>

#include "chart/program_session.h"
#include "testkit/screen.h"

using namespace kova;
using testing_chart::Installed;
using testing_chart::run_program;

namespace {

class Kova4 : public ::testing::Test {
 protected:
  Kova4() { fx.write(); }
  // Runs KOVA4 as a chain with `handover` starts it.
  testing_chart::Outcome run(const std::string& handover) {
    block = fx.block();
    block.HandOver = handover;
    auto program = suite::make_kova4();
    return run_program(*program, block);
  }
  testkit::FixtureClient fx;
  lib::ChainBlock block;
};

}  // namespace

TEST_F(Kova4, ConfigShowsTheConfigurationAndGoesBackToTheUtilitiesProgram) {
  Installed installed(fx, {"TOOLKITS"});
  testkit::KeyScript keys("x");
  EXPECT_EQ(run("CONFIG").chained_to, "TOOLKITS");
  ASSERT_EQ(keys.waits(), 1u);
  EXPECT_TRUE(keys.shows(0, "C O N F I G U R A T I O N"));
  EXPECT_EQ(keys.row(0, 7), std::string(11, ' ') + "Program folder      C:\\KOVA\\");
  EXPECT_EQ(keys.row(0, 8), std::string(11, ' ') + "Data folder         C:\\KOVA\\DATA\\");
  EXPECT_TRUE(keys.shows(0, "FIXTURE CLIENT"));
  EXPECT_EQ(block.StartMarker, "PASSED");
  EXPECT_EQ(block.HandOver, "CONFIG");
  EXPECT_EQ(block.ClientExt, ".ABC");
  EXPECT_NE(testkit::screen_row(12).find("LOADING ... UTILITIES PROGRAM"), std::string::npos);
}

TEST_F(Kova4, ConfigWithoutTheUtilitiesProgramShowsItMissingThenTheMainMenu) {
  testkit::KeyScript keys("xq");
  EXPECT_TRUE(run("CONFIG").script_ended);
  ASSERT_EQ(keys.waits(), 3u);
  EXPECT_TRUE(keys.shows(0, "C O N F I G U R A T I O N"));
  EXPECT_TRUE(keys.shows(1, "Program file 'TOOLKITS.EXE' not found."));
  EXPECT_TRUE(keys.shows(1, "Continue  Quit"));
  EXPECT_TRUE(keys.shows(2, "M A I N   M E N U"));
  EXPECT_EQ(block.HandOver, "");
}

TEST_F(Kova4, FromAnExistingClientHandsTheNewClientToTheSetUpProgram) {
  Installed installed(fx, {"TAGSHIFT"});
  testkit::KeyScript keys("DEFBETA CO{ENTER}063000f");
  EXPECT_EQ(run("6").chained_to, "TAGSHIFT");
  EXPECT_TRUE(keys.shows(0, "C R E A T E   D A T A   F I L E S"));
  EXPECT_EQ(block.StartMarker, "PASSED");
  EXPECT_EQ(block.HandOver, "EXIST");
  EXPECT_EQ(block.ClientExt, ".DEF");
  EXPECT_EQ(block.ClientName, "BETA CO");
  EXPECT_EQ(block.DataPath, "C:\\KOVA\\DATA\\");
  EXPECT_NE(testkit::screen_row(12).find("LOADING ... CLIENT SET-UP PROGRAM"), std::string::npos);
  // The new client's files are there for the set-up program to fill.
  EXPECT_TRUE(std::filesystem::exists(fx.drives().host('C', "KOVA/DATA/CLIEN.DEF")));
  EXPECT_TRUE(std::filesystem::exists(fx.drives().host('C', "KOVA/DATA/CHART.DEF")));
}

namespace {

// A sort or compress that TOOLKITS deferred in a RAM drive runs when the
// client's main menu opens in reminder mode.
TEST_F(Kova4, ADeferredChartRequestStartsTheUtilitiesProgram) {
  Installed installed(fx, {"TOOLKITS"});
  const auto tovelg = fx.host("CHART").parent_path() / "TOVELG";
  struct Case {
    const char* request;
    short reminder_mode;
    const char* chained_to;
    const char* handover;
  };
  const Case cases[] = {
      {"\"COMPRESS\"\r\n", -1, "TOOLKITS", "COMPRESS"},
      {"\"COLLECT\"\r\n", -1, "TOOLKITS", "GARBAGE"},
      {"\"SKIP\"\r\n", -1, "", ""},
      {"\"COLLECT\"\r\n", 0, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    testkit::write_host_file(tovelg, c.request);
    testkit::KeyScript keys("");
    block = fx.block();
    block.ReminderMode = c.reminder_mode;
    auto program = suite::make_kova4();
    const auto out = run_program(*program, block);
    EXPECT_EQ(out.chained_to, c.chained_to);
    if (*c.chained_to) {
      EXPECT_EQ(block.HandOver, c.handover);
      EXPECT_NE(testkit::screen_row(12).find("LOADING ... UTILITIES PROGRAM"), std::string::npos);
    }
  }
}

}  // namespace
