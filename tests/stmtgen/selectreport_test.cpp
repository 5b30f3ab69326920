// Select Report: the directory, name and extension checks, the existence
// test, the description written at once and the F1 pick list.
#include "stmtgen/gendf_fixture.h"

using namespace kova;
using namespace kova::stmtgen;
using kova::testkit::KeyScript;

namespace {

class SelectReport : public test::GendfTest {};

// Keys that empty the directory field, which starts with C:\KOVA\DATA\.
const std::string kEmptied = "{HOME}{DEL}{DEL}{DEL}{DEL}{DEL}{DEL}{DEL}{DEL}{DEL}{DEL}{DEL}{DEL}{DEL}";

}  // namespace

TEST_F(SelectReport, TypedNamesAndExtensionsThatCannotNameAFileAreAskedAgain) {
  struct Case {
    const char* keys;  // after the directory
    const char* message;
  } cases[] = {
      {"BAL/1{ENTER}x", "'/' not allowed in file name."},
      {"BA\\1{ENTER}x", "'\\' not allowed in file name."},
      {"BA L{ENTER}x", "No blanks are allowed inside this entry"},
      {"BAL.1{ENTER}x", "'.' not allowed in file name."},
      {"BAL*{ENTER}x", "'*' not allowed in file name."},
      {"BAL1{ENTER}A.B{ENTER}x", "'.' not allowed in file name."},
      {"BAL1{ENTER}A?{ENTER}x", "'?' not allowed in file name."},
      {"BAL1{ENTER}PRN{ENTER}x",
       "The extensions EXE, COM, BAT, BAC, PRN, WKS, and WK1 are not permitted."},
      {"BAL1{ENTER}WK1{ENTER}x",
       "The extensions EXE, COM, BAT, BAC, PRN, WKS, and WK1 are not permitted."},
  };
  for (const Case& c : cases) {
    KeyScript keys(std::string("{ENTER}") + c.keys);
    EXPECT_EQ(run(keys), Ended::ScriptRanOut) << c.keys;
    EXPECT_TRUE(said(keys, c.message)) << c.keys;
    EXPECT_FALSE(exists("BAL1ST.ABC")) << c.keys;
  }
  // Names of the allowed characters and an empty extension are taken.
  KeyScript keys("{ENTER}(A)#!{ENTER}{DEL}{DEL}{DEL}{ENTER}Odd{ENTER}c0");
  EXPECT_EQ(run(keys), Ended::Replay);
  EXPECT_EQ(setup("(A)#!ST").Description, "Odd");
}

TEST_F(SelectReport, DirectoriesAreCheckedAndKeptWithABackslash) {
  struct Case {
    const char* dir;
    const char* message;  // nullptr: taken
  } cases[] = {
      {"C:\\NOPE", "Directory is not available"},
      {"C:\\KOVA\\DATA\\CHART.ABC", "Can't use fn is not available"},
      {"C:\\KO*", "Directory is not available"},
      {"C:\\KOVA\\..\\..", "Directory is not available"},
      {"C:\\A B", "Blanks may not be part of directory name"},
      {"Q:", "Directory is not available"},
  };
  for (const Case& c : cases) {
    KeyScript keys(kEmptied + c.dir + "{ENTER}x");
    run(keys);
    EXPECT_TRUE(said(keys, c.message)) << c.dir;
    EXPECT_TRUE(keys.shows(keys.waits() - 1, "Report Directory:")) << c.dir;
  }
  // A drive alone is kept as its root; the report's files are made there.
  KeyScript keys(kEmptied + "B:{ENTER}BAL1{ENTER}{ENTER}On B{ENTER}c0");
  EXPECT_EQ(run(keys), Ended::Replay);
  EXPECT_EQ(keys.row(keys.waits() - 2, 8), "             Report Directory:    B:\\");
  EXPECT_TRUE(std::filesystem::exists(fx.drives().host('B', "BAL1ST.ABC")));
}

TEST_F(SelectReport, ALongCurrentDirectoryStaysWholeWhenTheFieldIsLeft) {
  const std::string long_dir = "C:\\KOVA\\DATA\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\";
  ASSERT_GT(long_dir.size(), 41u);
  std::filesystem::create_directories(fx.drives().host('C', "KOVA/DATA/ABCDEFGH/ABCDEFGH/ABCDEFGH/ABCDEFGH"));
  data::CommonSys c = test::fixture_config(fx);
  c.DataDirectory = long_dir;
  c.ScreenWords[data::kStartFlagWord] = 1;
  testkit::write_host_file(fx.drives().host('C', "COMMON.SYS"), data::encode_common_sys(c));
  const auto made = fx.drives().host('C', "KOVA/DATA/ABCDEFGH/ABCDEFGH/ABCDEFGH/ABCDEFGH/BAL1ST.ABC");
  for (const char* leave : {"{ENTER}", "{ESC}x"}) {
    std::filesystem::remove(made);
    KeyScript keys(std::string(leave) + "BAL1{ENTER}{ENTER}Deep{ENTER}c0");
    EXPECT_EQ(run(keys), Ended::Replay) << leave;
    EXPECT_TRUE(std::filesystem::exists(made)) << leave;
  }
}

TEST_F(SelectReport, TheDescriptionIsWrittenAtOnceAndReadBack) {
  KeyScript keys(std::string(test::kNewBal1) + "0");
  EXPECT_EQ(run(keys), Ended::Replay);
  const data::ReportSetup s = setup();
  EXPECT_EQ(s.Description, "Balance Sheet");
  EXPECT_EQ(s.CodeType, 0);
  // Choosing the report again starts the description from the stored one.
  KeyScript again("{ENTER}BAL1{ENTER}{ENTER}");
  run(again);
  EXPECT_TRUE(again.shows(again.waits() - 1, "Report Description:  Balance Sheet"));
}

TEST_F(SelectReport, AReportWithOnlyItsLineFileLeftExists) {
  testkit::write_host_file(data_host("BAL1LN.ABC"), "");
  // An existing report's setup run starts on the option bar.
  KeyScript keys("{ENTER}BAL1{ENTER}{ENTER}Left{ENTER}c1");
  run(keys);
  EXPECT_TRUE(keys.shows(keys.waits() - 1, "S E T U P   R E P O R T   F O R M A T"));
  EXPECT_EQ(keys.row(keys.waits() - 1, 25), std::string(28, ' ') + " Revise  Continue  Quit");
}

TEST_F(SelectReport, EscOnTheNameRequiredMessageGivesUp) {
  KeyScript keys("{ENTER}{ESC}{ESC}");
  EXPECT_EQ(run(keys), Ended::Replay);
  EXPECT_TRUE(said(keys, "Report Name is required to save information"));
  EXPECT_FALSE(exists("ST.ABC"));
}

TEST_F(SelectReport, FromTheMenuAnAbandonedSelectionKeepsTheReport) {
  write_report("BAL1", '1', "Balance");
  // Select Report, Revise, another name, Esc on its description.
  KeyScript keys("6r{ENTER}INC1{ENTER}{ENTER}{ESC}2");
  run(keys, {"BAL1", "ABC", "1"});
  EXPECT_FALSE(exists("INC1ST.ABC"));
  EXPECT_TRUE(keys.shows(keys.waits() - 1, "Report:  BAL1  .ABC  Balance"));
}

TEST_F(SelectReport, ThePickListShowsTheSysReportsFirstAndPagesOf32) {
  write_report("TMPL", '1', "Template");
  testkit::write_host_file(data_host("TMPLST.SYS"), data::encode_setup(setup("TMPLST.ABC")));
  std::filesystem::remove(data_host("TMPLST.ABC"));
  for (int i = 1; i <= 33; ++i) write_report("R" + std::to_string(100 + i), '1', "Report " + std::to_string(i));
  KeyScript keys("{ENTER}{F1}xx");
  run(keys);
  ASSERT_GE(keys.waits(), 3u);
  const std::size_t first = keys.waits() - 3, second = keys.waits() - 2;
  // Row 0 of the list: the SYS report; the 17th entry starts column 2.
  EXPECT_EQ(testkit::cells(keys.screen(first), 6, 3, 22), "TMPL.SYS    Template  ");
  EXPECT_EQ(testkit::cells(keys.screen(first), 7, 3, 22), "R101.ABC    Report 1  ");
  EXPECT_EQ(testkit::cells(keys.screen(first), 6, 40, 22), "R116.ABC    Report 16 ");
  EXPECT_EQ(testkit::cells(keys.screen(first), 21, 40, 22), "R131.ABC    Report 31 ");
  EXPECT_TRUE(keys.shows(first, "Press any key to continue"));
  // The 33rd and 34th entries on the next page; its key closes the list.
  EXPECT_EQ(testkit::cells(keys.screen(second), 6, 3, 22), "R132.ABC    Report 32 ");
  EXPECT_EQ(testkit::cells(keys.screen(second), 7, 3, 22), "R133.ABC    Report 33 ");
  EXPECT_TRUE(keys.shows(keys.waits() - 1, "Report Name:"));
  EXPECT_FALSE(keys.shows(keys.waits() - 1, "R101.ABC"));
}

TEST_F(SelectReport, WithTheExtensionSysThePickListListsTheSysReportsOnce) {
  write_report("TMPL", '1', "Template");
  testkit::write_host_file(data_host("TMPLST.SYS"), data::encode_setup(setup("TMPLST.ABC")));
  // The extension is set in a first pass; the pick list opens on the name.
  KeyScript pass("{ENTER}TMPL{ENTER}SYS{ENTER}r{ENTER}{F1}");
  run(pass);
  const std::size_t list = pass.waits() - 1;
  EXPECT_EQ(testkit::cells(pass.screen(list), 6, 3, 12), "TMPL.SYS    ");
  EXPECT_EQ(testkit::cells(pass.screen(list), 7, 3, 12), std::string(12, ' '));
}
