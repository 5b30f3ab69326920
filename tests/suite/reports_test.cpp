/*
 * Drives the reports menu with scripted keys and checks which program it chains to and what it
 * leaves in the chain block. Each test works on the fixture's own block, so what one run leaves
 * there is what the next run starts from. A chosen report ends the menu with a ChainRequest, and a
 * script with no key left ends it with ScriptEnded.
 */
#include <gtest/gtest.h>

#include "lib/frame_fixture.h"
#include "lib/kchain.h"
#include "platform/process.h"
#include "suite/reports.h"
#include "testkit/screen.h"

using kova::testkit::KeyScript;
namespace platform = kova::platform;

namespace {

class Reports : public kova::testing_frame::FrameTest {
 protected:
  Reports() {
    write_client("ACME", "123124", "123124");
    for (const char* p : {"TEV", "SHAREMIX", "KEYMETRX", "STMTPOSN", "EXTRALS"})
      kova::testkit::write_host_file(program_file(std::string(p) + ".EXE"), "");
    kova::lib::set_program_catalogue([](const std::string&) { return true; });
  }
  // The catalogue is set through a free function and would outlast the fixture, so it is emptied
  // here.
  ~Reports() override { kova::lib::set_program_catalogue({}); }

  // Runs REPORTS with the keys; the program it chained to.
  std::string run(const char* keys) {
    KeyScript log(keys);
    try {
      kova::suite::make_reports()->run(block, {});
    } catch (const platform::ChainRequest& r) {
      return r.program;
    } catch (const platform::ScriptEnded&) {
    }
    // Empty means that no chain was asked for: the keys ran out or the menu returned.
    return "";
  }
};

}  // namespace

TEST_F(Reports, EachReportStartsWithItsHandOverAndKind) {
  struct Case {
    const char* keys;
    const char* program;
    const char* handover;
    short kind;
  } cases[] = {
      {"1", "TEV", "", 0},           {"2", "KEYMETRX", "", 0},      {"3", "SHAREMIX", "AR", 0},
      {"4", "SHAREMIX", "AT", 0},    {"5", "SHAREMIX", "", 0},      {"6", "STMTPOSN", "BS", 0},
      {"7", "STMTPOSN", "SC", 0},    {"81", "EXTRALS", "OP1", 0},   {"82", "EXTRALS", "OP2", 0},
      {"83", "EXTRALS", "TAX", 0},   {"91", "EXTRALS", "", 1},      {"92", "EXTRALS", "", 2},
      {"93", "EXTRALS", "", 3},
  };
  for (const Case& c : cases) {
    block.StartMarker = "PASSED";
    // The block is carried from case to case. Without this the 1 left by "91" would still stand
    // when "92" starts. HandOver is not cleared, so "5", which expects it empty, also shows that
    // the "AT" of "4" does not linger.
    block.ReportKind = 0;
    EXPECT_EQ(run(c.keys), c.program) << c.keys;
    EXPECT_EQ(block.HandOver, c.handover) << c.keys;
    EXPECT_EQ(block.ReportKind, c.kind) << c.keys;
    EXPECT_EQ(block.StartMarker, "PASSED");
  }
}

TEST_F(Reports, WhatComesBackReopensTheMenuOnItsItem) {
  block.HandOver = "P";
  KeyScript log("x");
  EXPECT_THROW(kova::suite::make_reports()->run(block, {}), platform::ScriptEnded);
  // The "x" answers the message at wait 0. The menu at wait 1 finds no key left, which ends the
  // run.
  ASSERT_EQ(log.waits(), 2u);
  EXPECT_TRUE(log.shows(0, "THE PRINTER WAS NOT READY FOR THE CODE REPORT"));
  EXPECT_TRUE(log.shows(1, "R E P O R T S   M E N U"));
  EXPECT_EQ(block.MenuSlot[kova::lib::kSlotReports], 9);
  EXPECT_EQ(block.HandOver, "");
}

TEST_F(Reports, ReturnGoesToTheProgramSwitch) {
  EXPECT_EQ(run("0"), "");
  block.StartMarker = "PASSED";
  kova::testkit::write_host_file(program_file("ACCTMAIN.EXE"), "");
  EXPECT_EQ(run("{ESC}1"), "ACCTMAIN");
  EXPECT_EQ(run("03"), "");  // its own choice opens the reports menu again
}
