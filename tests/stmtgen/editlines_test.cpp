// Edit Report Lines: adding, revising, finding, stepping through and
// deleting lines with their additional descriptions, the checks of every
// field, and each action as one change of the report's files.
#include "data/rollback.h"
#include "stmtgen/gendf_fixture.h"
#include "testkit/crashpoints.h"
#include "testkit/filesize_limit.h"

using namespace kova;
using namespace kova::stmtgen;
using kova::testkit::KeyScript;

namespace {

// The keys of a balance or total line in Add after its number: its type,
// description, additional descriptions, indent and advance kept, dollar
// sign N, its ranges (start and end; an empty end takes the start), normal
// balance D and underline N.
std::string range_line(char type, const std::string& desc, const std::vector<std::string>& more,
                       const std::vector<std::pair<std::string, std::string>>& ranges,
                       const std::string& advance = "{ENTER}") {
  std::string k(1, type);
  k += desc + "{ENTER}";
  if (!desc.empty()) {
    for (const auto& m : more) k += m + "{ENTER}";
    if (more.size() < 3) k += "{ENTER}";
  }
  k += "{ENTER}" + advance + "N";
  for (const auto& r : ranges) k += "+" + r.first + "{ENTER}" + r.second + "{ENTER}";
  if (ranges.size() < 5) k += "+{ENTER}";
  return k + "DN";
}

std::string description_line(const std::string& desc, const std::vector<std::string>& more) {
  std::string k = "D" + desc + "{ENTER}";
  for (const auto& m : more) k += m + "{ENTER}";
  if (more.size() < 3) k += "{ENTER}";
  return k + "{ENTER}{ENTER}";
}

class EditLines : public test::GendfTest {
 protected:
  void SetUp() override {
    GendfTest::SetUp();
    write_report("BAL1", '1', "Balance");
  }
  // Runs the editor of BAL1 on the keys (after choice 2 of the menu).
  KeyScript& edit(const std::string& keys) {
    script_.emplace("2" + keys);
    run(*script_, {"BAL1", "ABC", "1"});
    return *script_;
  }
  // Report BAL1 with lines 10 (B, description A), 20 (D, A and B) and 30
  // (T, none), made through the editor.
  void three_lines() {
    edit("10{ENTER}" + range_line('B', "Cash", {"On hand"}, {{"A", ""}}) + "20{ENTER}" +
         description_line("Assets", {"Current", "Other"}) + "30{ENTER}" +
         range_line('T', "Total", {}, {{"A", "ZZ"}}) + "{ENTER}q0");
    ASSERT_EQ(line_slots(), "10B1 20D2 30T0");
  }
  data::ReportLine line_record(int n) const {
    return data::decode_report_line(
        file("BAL1LN.ABC").substr(static_cast<std::size_t>(n - 1) * data::kLineSlotLength,
                                  data::kLineRecordLength),
        '1');
  }
  std::optional<KeyScript> script_;
};

}  // namespace

TEST_F(EditLines, AddedLinesAndTheirDescriptionsAreKeptSortedWithTheirCounts) {
  edit("100{ENTER}" + range_line('B', "Cash", {"and equivalents"}, {{"A", ""}, {"B", "C"}}) +
       "200{ENTER}" + range_line('T', "Total", {}, {{"A", "ZZ"}}, "P{ENTER}") + "50{ENTER}" +
       description_line("Heading", {"One", "Two"}) + "{ENTER}q0");
  EXPECT_EQ(line_slots(), "50D2 100B1 200T0");
  EXPECT_EQ(desc_slots(), "50A:One 50B:Two 100A:and equivalents");
  EXPECT_EQ(setup().LineCount, 3);
  EXPECT_EQ(setup().DescCount, 3);
  data::ReportLine cash;
  cash.Number = 100;
  cash.Type = 'B';
  cash.NormalBalance = 'D';
  cash.Description = "Cash";
  cash.DescCount = 1;
  cash.Advance = 1;
  cash.Ranges[0] = {"A", "A"};
  cash.Ranges[1] = {"B", "C"};
  cash.Underline = 'N';
  cash.DollarSign = 'N';
  EXPECT_EQ(file("BAL1LN.ABC").substr(data::kLineSlotLength, data::kLineRecordLength),
            data::encode_report_line(cash));
  EXPECT_EQ(line_record(3).Advance, 99);
  // A description line keeps no range fields.
  const data::ReportLine heading = line_record(1);
  EXPECT_EQ(heading.Ranges, (std::array<data::ReportRange, 5>{}));
  EXPECT_EQ(heading.DollarSign, 0);
  EXPECT_EQ(heading.Underline, 0);
}

TEST_F(EditLines, FieldChecksAskAgain) {
  three_lines();
  struct Case {
    std::string keys;  // from the editor's bar (on Next)
    const char* message;
  } cases[] = {
      {"a10{ENTER}x", "That line or description already exists"},
      {"a0{ENTER}x", "Range is 1 through 9999"},
      {"a40{ENTER}X", "Valid letters are:  BTD"},
      {"a40{ENTER}BNew{ENTER}{ENTER}{ENTER}0{ENTER}", ""},
      {"a40{ENTER}BNew{ENTER}{ENTER}{ENTER}{ENTER}N*", "Valid letters are:  +-"},
      {"a40{ENTER}BNew{ENTER}{ENTER}{ENTER}{ENTER}N+B{ENTER}A{ENTER}x",
       "The range start is above the range end"},
      {"f99{ENTER}x", "That line number is not in the report"},
  };
  for (const Case& c : cases) {
    const KeyScript& keys = edit(c.keys);
    if (*c.message) {
      EXPECT_TRUE(said(keys, c.message)) << c.keys;
    } else {
      // A line advance of 0 is asked again.
      EXPECT_TRUE(keys.shows(keys.waits() - 1, "Line Advance")) << c.keys;
      EXPECT_EQ(testkit::cells(keys.screen(keys.waits() - 1), 13, 78, 1), "1") << c.keys;
    }
  }
  EXPECT_EQ(line_slots(), "10B1 20D2 30T0");
}

TEST_F(EditLines, TheOperatorStarIsForLaterRangesOnly) {
  edit("40{ENTER}BNew{ENTER}{ENTER}{ENTER}{ENTER}N+A{ENTER}{ENTER}*B{ENTER}{ENTER}+{ENTER}DN{ENTER}q0");
  const data::ReportLine l = line_record(1);
  EXPECT_EQ(l.Operators[1], '*');
  EXPECT_EQ(l.Ranges[1], (data::ReportRange{"B", "B"}));
}

TEST_F(EditLines, ABlankStartCodeClearsThatRangeAndTheLaterOnes) {
  edit("10{ENTER}" +
       range_line('B', "Cash", {}, {{"A", ""}, {"B", ""}, {"C", ""}, {"D", ""}}) + "{ENTER}q0");
  ASSERT_EQ(line_record(1).Ranges[3], (data::ReportRange{"D", "D"}));
  // Revise: every field kept through range 2, range 3's start emptied.
  edit("r{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}N+{ENTER}{ENTER}+{ENTER}{ENTER}+{DEL}{ENTER}DNq0");
  const data::ReportLine l = line_record(1);
  EXPECT_EQ(l.Ranges[0], (data::ReportRange{"A", "A"}));
  EXPECT_EQ(l.Ranges[1], (data::ReportRange{"B", "B"}));
  EXPECT_EQ(l.Ranges[2], data::ReportRange{});
  EXPECT_EQ(l.Ranges[3], data::ReportRange{});
}

TEST_F(EditLines, APageAdvanceShowsAs99WhenTheLineIsRevised) {
  edit("10{ENTER}" + range_line('T', "Total", {}, {{"A", ""}}, "P{ENTER}") + "{ENTER}q0");
  const KeyScript& keys = edit("rTTotal{ENTER}{ENTER}");
  EXPECT_EQ(testkit::cells(keys.screen(keys.waits() - 1), 13, 78, 2), "99");
}

TEST_F(EditLines, NextPreviousAndFindMoveTheCurrentLine) {
  three_lines();
  const KeyScript& keys = edit("nnnx" "pppx" "f30{ENTER}" "f{ENTER}");
  EXPECT_TRUE(said(keys, "This is the last line of the report"));
  EXPECT_TRUE(said(keys, "This is the first line of the report"));
  // Find left empty shows the former current line again.
  EXPECT_EQ(testkit::cells(keys.screen(keys.waits() - 1), 8, 26, 4), "30  ");
}

TEST_F(EditLines, DeletingALineTakesItsDescriptionsAndShowsTheLineNowInItsPlace) {
  three_lines();
  // Line 20 (its two descriptions with it), then the last line.
  const KeyScript& keys = edit("ndy" "dy");
  EXPECT_EQ(line_slots(), "10B1 30~0 30~0");
  EXPECT_EQ(desc_slots(), "10A:On hand 20~:Other 20~:Other");
  EXPECT_EQ(setup().LineCount, 1);
  EXPECT_EQ(setup().DescCount, 1);
  // After the last line went, the one before it is shown.
  EXPECT_EQ(testkit::cells(keys.screen(keys.waits() - 1), 8, 26, 4), "10  ");
}

TEST_F(EditLines, ANewLineLeftWithEscLeavesNoDescriptionBehind) {
  three_lines();
  const std::string lines = file("BAL1LN.ABC"), descs = file("BAL1DS.ABC");
  // Line 15 with a description A, abandoned on the indent.
  edit("a15{ENTER}BNew{ENTER}Extra{ENTER}{ENTER}{ESC}{ENTER}q0");
  EXPECT_EQ(file("BAL1LN.ABC"), lines);
  EXPECT_EQ(file("BAL1DS.ABC"), descs);
  EXPECT_EQ(setup().DescCount, 3);
  // Added again, it meets no description of its own.
  const KeyScript& keys =
      edit("a15{ENTER}" + description_line("New", {"Extra"}) + "{ENTER}q0");
  EXPECT_FALSE(said(keys, "That line or description already exists"));
  EXPECT_EQ(line_slots(), "10B1 15D1 20D2 30T0");
  EXPECT_EQ(desc_slots(), "10A:On hand 15A:Extra 20A:Current 20B:Other");
}

TEST_F(EditLines, ARevisionLeftWithEscWritesTheCountOfItsDescriptions) {
  three_lines();
  // Line 10: description B added, then Esc on C.
  edit("r{ENTER}{ENTER}{ENTER}Second{ENTER}{ESC}q0");
  EXPECT_EQ(desc_slots(), "10A:On hand 10B:Second 20A:Current 20B:Other");
  EXPECT_EQ(line_slots(), "10B2 20D2 30T0");
  EXPECT_EQ(setup().DescCount, 4);
  // Blanking the last description removes it, and the count with it.
  edit("r{ENTER}{ENTER}{ENTER}{HOME}      {ENTER}{ENTER}{ENTER}{ENTER}N+{ENTER}{ENTER}+{ENTER}DNq0");
  EXPECT_EQ(line_slots(), "10B1 20D2 30T0");
  EXPECT_EQ(desc_slots(), "10A:On hand 20A:Current 20B:Other 20~:Other");
}

TEST_F(EditLines, AFullDiskStopsTheAdditionWithItsMessageAndLeavesTheFiles) {
  three_lines();
  const std::string lines = file("BAL1LN.ABC"), descs = file("BAL1DS.ABC");
  KeyScript* keys = nullptr;
  {
    testkit::FileSizeLimit full(3 * data::kLineSlotLength);
    keys = &edit("a40{ENTER}" + range_line('B', "New", {}, {{"A", ""}}) + "xx{ENTER}");
  }
  EXPECT_TRUE(said(*keys, "MAINTAIN_MAIN - ADD LINE: Could not add line number"));
  EXPECT_TRUE(keys->row(keys->waits() - 1, 25).find("Add  Revise") != std::string::npos);
  EXPECT_EQ(file("BAL1LN.ABC"), lines);
  EXPECT_EQ(file("BAL1DS.ABC"), descs);
  EXPECT_EQ(setup().LineCount, 3);
}

TEST_F(EditLines, AKillAtAnyWriteOfAnActionLeavesTheOldFilesOrTheNew) {
  three_lines();
  const auto folder = data_host("CHART").parent_path();
  const auto reopen = [] { data::recover_client_files(testkit::FixtureClient::kDataPath, ".ABC"); };
  const std::string actions[] = {
      // An addition with two descriptions in front of the others.
      "a5{ENTER}" + description_line("First", {"One", "Two"}) + "{ENTER}",
      // A revision that adds description B to line 10.
      "r{ENTER}{ENTER}{ENTER}Second{ENTER}{ENTER}{ENTER}{ENTER}N+{ENTER}{ENTER}+{ENTER}DN",
      // The deletion of line 20 with its two descriptions.
      "ndy",
  };
  for (const std::string& action : actions) {
    const auto report = testkit::crash_every_point(folder, [&] {
      KeyScript keys("2" + action);
      run(keys, {"BAL1", "ABC", "1"});
    }, reopen);
    EXPECT_GT(report.points, 5) << action;
    EXPECT_EQ(report.damaged_at, 0) << action << (report.torn ? " torn at " : " at ")
                                    << report.damaged_at << ": " << report.difference;
  }
}

TEST_F(EditLines, AVanishedReportDirectoryIsReportedAndTheEditorGoesOn) {
  KeyScript keys("210{ENTER}" + description_line("Lost", {}) + "xx{ENTER}q0");
  EXPECT_EQ(run(keys, {"BAL1", "ABC", "1", "0", "C:\\GONE\\"}), Ended::Replay);
  EXPECT_TRUE(said(keys, "ADD_LINE ERROR:  writing LINE file"));
  EXPECT_TRUE(said(keys, "MAINTAIN_MAIN - ADD LINE: Could not add line number"));
}

TEST_F(EditLines, AShortSetupFileReadsAsZeros) {
  testkit::write_host_file(data_host("BAL1ST.ABC"), "3");
  const KeyScript& keys = edit("");
  EXPECT_TRUE(keys.shows(keys.waits() - 1, "Code Type: Option Code 1"));
  EXPECT_TRUE(keys.shows(keys.waits() - 1, "Report:  BAL1  .ABC"));
}

TEST_F(EditLines, OpeningAReportPlaysBackWhatACrashCutShort) {
  // A report of its own extension in another directory.
  std::filesystem::create_directories(fx.drives().host('C', "RPT"));
  const auto rpt = fx.drives().host('C', "RPT");
  const std::vector<std::string> words = {"INC1", "XYZ", "1", "0", "C:\\RPT\\"};
  {
    KeyScript keys("210{ENTER}" + description_line("Sales", {"Gross"}) + "{ENTER}q0");
    run(keys, words);
  }
  const testkit::FolderImage before = testkit::folder_image(rpt);
  ASSERT_EQ(before.size(), 3u);
  // Killed at the last change of an addition with a description.
  const auto add = [&] {
    KeyScript keys("2a5{ENTER}" + description_line("First", {"One"}) + "{ENTER}");
    run(keys, words);
  };
  long changes = 0;
  ASSERT_EQ(testkit::run_in_child(add, 0, false, &changes), 0);
  testkit::restore_folder(rpt, before);
  const int status = testkit::run_in_child(add, changes, false);
  ASSERT_EQ(status, 137);
  ASSERT_NE(testkit::folder_image(rpt), before);
  KeyScript keys("0");
  EXPECT_EQ(run(keys, words), Ended::Replay);
  EXPECT_EQ(testkit::folder_image(rpt), before);
}

TEST_F(EditLines, TheCodesOfARangeShowTheirTitles) {
  fx.add_code(testkit::FixtureClient::kLeadSheets, "A", "Cash and equivalents");
  fx.add_code(testkit::FixtureClient::kLeadSheets, "B", "Receivables");
  fx.write();
  const KeyScript& keys =
      edit("10{ENTER}" + range_line('B', "Cash", {}, {{"A", "B"}}) + "{ENTER}");
  const std::size_t w = keys.waits() - 1;
  EXPECT_EQ(testkit::cells(keys.screen(w), 17, 1, 70),
            "  + A         Cash and equivalents      B         Receivables         ");
  EXPECT_EQ(testkit::cells(keys.screen(w), 15, 9, 4), "From");
  EXPECT_EQ(testkit::cells(keys.screen(w), 15, 14, 13), "LS / Sub Code");
}
