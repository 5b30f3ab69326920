// LEADPOST's menu items that chain to other programs, and the work paper
// reference screen.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "chart/program_session.h"
#include "lead_session.h"
#include "data/header.h"
#include "leadsheet/leadpost.h"
#include "leadsheet/workpaper.h"
#include "testkit/crashpoints.h"
#include "testkit/screen.h"

using namespace kova;
using testing_chart::Installed;

namespace {

constexpr const char* kMenu = " LEAD SHEET PROCESSING ";

class LeadMenu : public ::testing::Test {
 protected:
  // The amounts add up to 0. Code A has an LDSHT record, Z has none and 3000 has no code at all,
  // so stepping from 1000 to 2000 shows a known code and then an unknown one.
  LeadMenu() {
    fx.add_account("1000", "Cash", "AC", "A", "04", 10000);
    fx.add_account("2000", "Payables", "LC", "Z", "24", -10000);
    fx.add_account("3000", "Sales", "IN", "", "", 0);
    fx.add_code(testkit::FixtureClient::kLeadSheets, "A", "Assets");
  }
  // The program is not handed the script, so the script has to exist before the run starts. It
  // stays until the next run replaces it, which lets a test look at the screens of its latest run.
  testing_chart::Outcome run(const std::string& script, const std::string& handover = "") {
    keys.emplace(script);
    block = fx.block();
    block.HandOver = handover;
    block.ReminderMode = -1;
    // Far more writes than these short scripts make, so WriteCount can be read without the limit
    // being reached.
    block.WriteLimit = 10000;
    return testing_leadsheet::run_leadpost(block);
  }
  int wait_showing(std::string_view text) const {
    return testing_leadsheet::wait_showing(*keys, text);
  }
  std::filesystem::path folder() const { return fx.host("CHART").parent_path(); }

  testkit::FixtureClient fx;
  lib::ChainBlock block;
  std::optional<testkit::KeyScript> keys;
};

TEST_F(LeadMenu, ReportsChainAtOnceWithoutTheFlag) {
  fx.header[data::headr::PostingNeeded] = 0;
  fx.write();
  Installed installed(fx, {"LEADPRNT"});
  const auto outcome = run("4", "SOMETHING");
  EXPECT_EQ(outcome.chained_to, "LEADPRNT");
  EXPECT_EQ(block.HandOver, "SOMETHING");
  // The single wait is the menu's own: no question came between the 4 and the chain.
  EXPECT_EQ(keys->waits(), 1u);
}

TEST_F(LeadMenu, ReportsAfterChangesAskFirst) {
  fx.header[data::headr::PostingNeeded] = 1;
  fx.write();
  Installed installed(fx, {"LEADPRNT"});
  // Wait 0 is the menu, wait 1 the caution and wait 2 the menu again after Q. With C in place of Q
  // the chain goes ahead.
  EXPECT_TRUE(run("4Q").script_ended);
  EXPECT_TRUE(keys->shows(1, "P R I N T   L E A D   S H E E T   R E P O R T S"));
  for (const char* line :
       {" YOU HAVE MADE CHANGES IN YOUR CHART OF ACCOUNTS ",
        "     To insure accuracy, you should run the      ",
        "    Lead Sheet Posting on the Lead Sheet Menu.   ",
        "     BE SURE TO EXAMINE THE REPORT CLOSELY       ",
        "       IF YOU DO NOT REPOST AT THIS TIME         "})
    EXPECT_TRUE(keys->shows(1, line)) << line;
  EXPECT_TRUE(keys->shows(2, kMenu));
  EXPECT_EQ(run("4C").chained_to, "LEADPRNT");
}

TEST_F(LeadMenu, AMissingProgramGivenUpGoesToTheProgramSwitch) {
  fx.header[data::headr::PostingNeeded] = 0;
  fx.write();
  for (const char* item : {"4", "6", "7"}) {
    SCOPED_TRACE(item);
    // Q gives up at the message for the missing program, and the 2 is then the choice at the
    // program switch, so the menu has to stand at the very next wait.
    EXPECT_TRUE(run(std::string(item) + "Q2").script_ended);
    EXPECT_GE(wait_showing("not found."), 0);
    const int at_switch = wait_showing("2. Lead Sheet Processing and Printing");
    ASSERT_GE(at_switch, 0);
    EXPECT_TRUE(keys->shows(static_cast<std::size_t>(at_switch) + 1, kMenu));
  }
}

TEST_F(LeadMenu, CodeSetupsChainToLEADDEF) {
  fx.write();
  Installed installed(fx, {"LEADDEF"});
  EXPECT_EQ(run("6", "SOMETHING").chained_to, "LEADDEF");
  EXPECT_EQ(block.HandOver, "SOMETHING");
  // Item 6 passes the string on as it came, while item 7 puts SUB in it, which LEADDEF takes as
  // the call for subcodes.
  EXPECT_EQ(run("7").chained_to, "LEADDEF");
  EXPECT_EQ(block.HandOver, "SUB");
}

TEST_F(LeadMenu, WorkPaperReviseThenNextWritesOnceAndNextAloneNothing) {
  fx.write();
  const auto before = testkit::folder_image(folder());
  // The keys go from 1000 to 2000 to 3000 and back to 2000. Comparing the whole folder shows that
  // paging writes to no file.
  run("51000{ENTER}NNPQ");
  EXPECT_EQ(testkit::folder_image(folder()), before);
  EXPECT_EQ(block.WriteCount, 0);
  // Reference and remarks are both revised before N, yet they count as one write. They come back
  // padded to 6 and 60 characters, 2000 keeps its blanks, and the posting flag stays as it was.
  run("51000{ENTER}RWP-12{ENTER}Checked{ENTER}NQ");
  EXPECT_EQ(block.WriteCount, 1);
  const auto chart = fx.read_chart(3);
  EXPECT_EQ(chart[0].WorkPaperRef, "WP-12 ");
  EXPECT_EQ(chart[0].Remarks, std::string("Checked") + std::string(53, ' '));
  EXPECT_EQ(chart[1].WorkPaperRef, "      ");
  EXPECT_EQ(fx.read_header()[data::headr::PostingNeeded], fx.header[data::headr::PostingNeeded]);
}

TEST_F(LeadMenu, WorkPaperScreenShowsTheAccount) {
  fx.write();
  run("51000{ENTER}N");
  // The last wait shows 2000, reached by N, so the one before it still shows 1000.
  const auto& s = keys->screen(keys->waits() - 2);
  EXPECT_TRUE(keys->shows(1, "W O R K   P A P E R   R E F E R E N C E / R E M A R K S"));
  EXPECT_EQ(testkit::cells(s, 8, 25, 26), "Account Number    1000    ");
  EXPECT_EQ(testkit::cells(s, 10, 25, 46), "Account Type    : AC ASSETS - CURRENT         ");
  EXPECT_EQ(testkit::cells(s, 11, 25, 41), "Lead Sheet Code : A  Assets              ");
  EXPECT_EQ(testkit::cells(s, 15, 10, 23), "Work Paper Reference   ");
  // A code without an LDSHT record shows no title.
  const auto& next = keys->screen(keys->waits() - 1);
  EXPECT_EQ(testkit::cells(next, 11, 25, 41), "Lead Sheet Code : Z  " + std::string(20, ' '));
  // Asked directly, since no account of the fixture has type RN.
  EXPECT_EQ(leadsheet::work_paper_type_name("RN"), "OWNERS' EQUITY           ");
}

TEST_F(LeadMenu, WorkPaperEndsAndMissingAccounts) {
  fx.write();
  // The first x answers the message for 9999 and the second the one that N brings at 3000, the
  // last account.
  run("59999{ENTER}x3000{ENTER}NxP");
  EXPECT_GE(wait_showing("ACCOUNT NOT FOUND"), 0);
  EXPECT_GE(wait_showing("LAST RECORD"), 0);
  run("51000{ENTER}Px");
  EXPECT_GE(wait_showing("FIRST RECORD"), 0);
}

}  // namespace
