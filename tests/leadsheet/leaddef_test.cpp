// LEADDEF: lead sheet codes and subcodes through the code set-up, their
// counts and the posting-needed flag on disk after every insertion and
// deletion, the chain heads of LDSHT kept with their records, the two
// reports outside the suite, and the empty hand-over string on every way
// back.
#include "leadsheet/leaddef.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "chart/program_session.h"
#include "data/codefile.h"
#include "data/fields.h"
#include "data/header.h"
#include "lead_session.h"
#include "testkit/crashpoints.h"
#include "testkit/tempdir.h"

using namespace kova;
using testing_chart::Installed;
using testkit::FixtureClient;

namespace {

class Leaddef : public ::testing::Test {
 protected:
  // LDSHT of the codes given, each with its chain head.
  void lead_sheets(const std::vector<data::LeadSheetRecord>& records) {
    std::string bytes;
    for (const auto& r : records) {
      fx.add_code(FixtureClient::kLeadSheets, r.Code, r.Title);
      bytes += data::encode_lead_sheet(r);
    }
    fx.write();
    testkit::write_host_file(fx.host("LDSHT"), bytes);
  }
  std::vector<data::LeadSheetRecord> stored(int n) const {
    platform::RecordFile f(fx.dos_name("LDSHT"), data::kCodeRecordLength);
    std::vector<data::LeadSheetRecord> out;
    for (int r = 1; r <= n; ++r) out.push_back(data::decode_lead_sheet(f.stored(r)));
    return out;
  }
  testing_chart::Outcome run(const std::string& handover, const std::string& script) {
    keys.emplace(script);
    keys->on_wait = [this](std::size_t) { counts.push_back(fx.read_header()); };
    block = fx.block();
    block.HandOver = handover;
    auto program = leadsheet::make_leaddef();
    return testing_chart::run_program(*program, block);
  }

  FixtureClient fx;
  lib::ChainBlock block;
  std::optional<testkit::KeyScript> keys;
  std::vector<data::HeaderCounters> counts;  // HEADR on disk at each wait
};

TEST_F(Leaddef, ACodeAddedGoesInItsPlaceWithTheOthersChainHeadsKept) {
  fx.header[data::headr::PostingNeeded] = 0;
  lead_sheets({{"A ", "Assets", 5}, {"C ", "Cash", 9}});
  Installed installed(fx, {"LEADPOST"});
  const auto outcome = run("", "1b{ENTER}Beta{ENTER}Q0");
  EXPECT_EQ(outcome.chained_to, "LEADPOST");
  EXPECT_EQ(block.HandOver, "");
  EXPECT_TRUE(keys->shows(0, "LEAD SHEET CODE SETUP"));
  EXPECT_TRUE(keys->shows(0, " 0. Return to Lead Sheet Menu "));
  const auto r = stored(3);
  EXPECT_EQ(r[0], (data::LeadSheetRecord{"A ", data::padded("Assets", 20), 5}));
  EXPECT_EQ(r[1], (data::LeadSheetRecord{"B ", data::padded("Beta", 20), 0}));
  EXPECT_EQ(r[2], (data::LeadSheetRecord{"C ", data::padded("Cash", 20), 9}));
  // On disk at the menu after the insertion, before leaving.
  const auto& at_menu = counts.back();
  EXPECT_EQ(at_menu[data::headr::LeadSheets], 3);
  EXPECT_EQ(at_menu[data::headr::PostingNeeded], 1);
  // The 2-character codes are found again, however typed.
  run("", "1c{ENTER}x");
  EXPECT_GE(testing_leadsheet::wait_showing(*keys, "CODE ALREADY EXISTS"), 0);
}

TEST_F(Leaddef, ADeletedCodeMovesTheNextRecordsWithTheirChainHeads) {
  lead_sheets({{"A ", "Assets", 5}, {"B ", "Beta", 7}, {"C ", "Cash", 9}});
  Installed installed(fx, {"LEADPOST"});
  run("", "2DxQ0");
  const auto r = stored(2);
  EXPECT_EQ(r[0], (data::LeadSheetRecord{"B ", data::padded("Beta", 20), 7}));
  EXPECT_EQ(r[1], (data::LeadSheetRecord{"C ", data::padded("Cash", 20), 9}));
  EXPECT_EQ(fx.read_header()[data::headr::LeadSheets], 2);
  // A revised title keeps the record's chain head.
  run("", "2R{ENTER}Bee{ENTER}Q0");
  EXPECT_EQ(stored(1)[0].ChainHead, 7);
}

TEST_F(Leaddef, SubcodesAreTheirOwnKindAndComeBackWithAnEmptyHandOver) {
  fx.write();
  Installed installed(fx, {"LEADPOST"});
  EXPECT_EQ(run("SUB", "1ab12{ENTER}Sub title{ENTER}Q0").chained_to, "LEADPOST");
  EXPECT_TRUE(keys->shows(0, "LEAD SHEET SUBCODE SETUP"));
  EXPECT_EQ(block.HandOver, "");
  const auto codes = fx.read_codes(FixtureClient::kSubcodes, 1);
  EXPECT_EQ(codes[0].Code, "AB12 ");
  EXPECT_EQ(fx.read_header()[data::headr::Subcodes], 1);
  EXPECT_EQ(fx.read_header()[data::headr::LeadSheets], 0);
}

TEST_F(Leaddef, TheMemoReportAndTheRunningProfitAndLossAreOutsideTheSuite) {
  fx.write();
  Installed installed(fx, {"LEADPRNT"});
  for (const char* handover : {"MM", "P"}) {
    SCOPED_TRACE(handover);
    EXPECT_EQ(run(handover, "x").chained_to, "LEADPRNT");
    EXPECT_TRUE(keys->shows(0, "is not part of this suite."));
    EXPECT_EQ(block.HandOver, "");
  }
  EXPECT_TRUE(keys->shows(0, "R U N N I N G   P R O F I T   A N D   L O S S"));
}

// A kill at any change of an insertion or a deletion with its header
// write leaves the old files or the new.
TEST_F(Leaddef, AKillAtAnyChangeLeavesTheOldFilesOrTheNew) {
  lead_sheets({{"A ", "Assets", 5}, {"C ", "Cash", 9}});
  const auto folder = fx.host("CHART").parent_path();
  const auto image = testkit::folder_image(folder);
  for (const char* script : {"1b{ENTER}Beta{ENTER}Q", "2Dx"}) {
    SCOPED_TRACE(script);
    testkit::restore_folder(folder, image);
    const auto op = [this, script] {
      testkit::KeyScript k(script);
      lib::ChainBlock b = fx.block();
      auto program = leadsheet::make_leaddef();
      testing_chart::run_program(*program, b);
    };
    const auto reopen = [this] { testing_leadsheet::reopen_client(fx); };
    const auto report = testkit::crash_every_point(folder, op, reopen);
    EXPECT_GT(report.points, 2);
    EXPECT_EQ(report.damaged_at, 0) << report.difference;
  }
}

}  // namespace
