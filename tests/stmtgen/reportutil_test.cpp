// The report file utilities: Reincrement, Copy and Delete through GENDF's
// utilities menu, their checks and messages, and each as one change of the
// files.
#include "stmtgen/reportutil.h"

#include "platform/doserror.h"
#include "stmtgen/gendf_fixture.h"
#include "testkit/filesize_limit.h"

using namespace kova;
using namespace kova::stmtgen;
using kova::stmtgen::test::typed_over;
using kova::testkit::KeyScript;

namespace {

class ReportUtilities : public test::GendfTest {
 protected:
  void SetUp() override {
    GendfTest::SetUp();
    // BAL1 is the report that GENDF has open in these tests, so the utilities work on other files
    // beside it or, for Reincrement, on its own.
    write_report("BAL1", '1', "Balance");
  }
  // Runs GENDF on BAL1 with the keys after the utilities menu's choice;
  // both menus are left at the end.
  Ended utilities(const KeyScript& keys) { return run(keys, {"BAL1", "ABC", "1"}); }
  // The line numbers of a line file, as "10 20".
  std::string numbers(const std::string& name = "BAL1LN.ABC") const {
    std::string out;
    const std::string bytes = file(name);
    // Asks for only two bytes at each step, because the last slot of a line file may be shorter
    // than kLineSlotLength and must still be counted.
    for (std::size_t at = 0; at + 2 <= bytes.size(); at += data::kLineSlotLength)
      out += (out.empty() ? "" : " ") +
             std::to_string(data::decode_report_line(bytes.substr(at), 0).Number);
    return out;
  }
  // A report in A:\REPORTS\ with extension XYZ: two lines, one description.
  void source_report() {
    std::filesystem::create_directories(fx.drives().host('A', "REPORTS"));
    const auto host = [&](const std::string& n) { return fx.drives().host('A', "REPORTS/" + n); };
    data::ReportSetup s;
    s.CodeType = '2';
    s.Description = "Copied";
    // The counts match the files written below: two lines and one description.
    s.LineCount = 2;
    s.DescCount = 1;
    testkit::write_host_file(host("BALST.XYZ"), data::encode_setup(s));
    // Only the first line is filled up to its slot with 39 zero bytes. The second ends the file
    // without them, so a copy can show whether it completes the last slot.
    testkit::write_host_file(host("BALLN.XYZ"),
                             data::encode_report_line(report_line(10, 'B', "Cash", 1)) +
                                 std::string(39, '\0') +
                                 data::encode_report_line(report_line(20, 'T', "Total")));
    data::ReportDescription d{10, 'A', "On hand"};
    testkit::write_host_file(host("BALDS.XYZ"), data::encode_report_desc(d));
  }
  std::string file_of_source(const std::string& name) const {
    return testkit::read_host_file(fx.drives().host('A', "REPORTS/" + name));
  }
  static std::string copy_keys(const std::string& new_name, const std::string& dir = "\\REPORTS") {
    // The entries follow the order of the copy screen: drive, folder, name, extension, then the
    // new name. The final c is Continue; a question or message that comes after it needs further
    // keys from the caller.
    return "52" + typed_over("A", 1) + typed_over(dir, 25) + typed_over("BAL", 6) +
           typed_over("XYZ", 3) + new_name + "{ENTER}c";
  }
  std::vector<data::ReportLine> hundred_lines() {
    std::vector<data::ReportLine> lines;
    for (int n = 1; n <= 100; ++n) lines.push_back(report_line(n, 'B', "L", n % 3 == 0 ? 1 : 0));
    return lines;
  }
  std::vector<data::ReportDescription> descs_of(const std::vector<data::ReportLine>& lines) {
    std::vector<data::ReportDescription> descs;
    for (const auto& l : lines)
      for (int k = 0; k < l.DescCount; ++k)
        descs.push_back({l.Number, static_cast<char>('A' + k), "d" + std::to_string(l.Number)});
    return descs;
  }
};

}  // namespace

TEST_F(ReportUtilities, ReincrementRefusesALastNumberAbove9999AndRenumbersBothFiles) {
  const auto lines = hundred_lines();
  write_lines("BAL1", lines, descs_of(lines));
  const std::string before_setup = file("BAL1ST.ABC");
  KeyScript keys("51500{ENTER}100x500{ENTER}50{ENTER}c00");
  EXPECT_EQ(utilities(keys), Ended::Replay);
  EXPECT_TRUE(showed(keys, "R E I N C R E M E N T   R E P O R T   L I N E S"));
  EXPECT_TRUE(said(keys, "Resulting Line Number Exceeds 9999: Reenter"));
  std::string expected;
  for (int n = 500; n <= 5450; n += 50)
    expected += (expected.empty() ? "" : " ") + std::to_string(n);
  EXPECT_EQ(numbers(), expected);
  // Each description carries its line's new number: line 3 became 600.
  const std::string ds = desc_slots();
  EXPECT_EQ(ds.substr(0, ds.find(' ')), "600A:d3");
  EXPECT_EQ(ds.substr(ds.rfind(' ') + 1), "5400A:d99");
  // The counts do not change: the setup is not written.
  EXPECT_EQ(setup().LineCount, 100);
  // Compared byte for byte, so even a rewrite that changed only unused bytes of the setup would
  // show.
  EXPECT_EQ(file("BAL1ST.ABC"), before_setup);
}

TEST_F(ReportUtilities, ContinueAfterAnEntryLeftWithEscSaysNothingWasEntered) {
  write_lines("BAL1", {report_line(10, 'B', "Cash")}, {});
  const std::string before = file("BAL1LN.ABC");
  // Esc leaves the entry without a value, c is Continue, x answers the message and q quits the
  // screen.
  KeyScript keys("51{ESC}cxq00");
  EXPECT_EQ(utilities(keys), Ended::Replay);
  EXPECT_TRUE(said(keys, "Nothing was entered - nothing to do"));
  EXPECT_EQ(file("BAL1LN.ABC"), before);
}

TEST_F(ReportUtilities, AFullDiskOrAKillLeavesTheOldNumbersOrTheNew) {
  SkipFileErrors trap;
  const auto lines = hundred_lines();
  write_lines("BAL1", lines, descs_of(lines));
  const ReportFiles names = report_files(testkit::FixtureClient::kDataPath, "BAL1", "ABC");
  const std::string ln = file("BAL1LN.ABC"), ds = file("BAL1DS.ABC");
  {
    // The 100 line slots need far more than 1000 bytes, so the write of the line file fails part
    // of the way. The limit holds only inside this block.
    testkit::FileSizeLimit full(1000);
    EXPECT_STREQ(renumber_report_lines(names, 100, 33, 10, 10),
                 "REINCREMENT ERROR:  writing LINE file");
  }
  EXPECT_TRUE(file("BAL1LN.ABC") == ln);
  // The descriptions must stay old as well: if only one of the two files were renumbered, the
  // descriptions would belong to other lines.
  EXPECT_TRUE(file("BAL1DS.ABC") == ds);
  // The injected error meets the first file operation of the call, the read of the line file,
  // which is why the message says reading and not writing.
  platform::inject_dos_error(platform::doserr::DeviceIO);
  EXPECT_STREQ(renumber_report_lines(names, 100, 33, 10, 10),
               "REINCREMENT ERROR:  reading LINE file");
  EXPECT_TRUE(file("BAL1LN.ABC") == ln);
  // Comes last because a renumbering that succeeds changes the files, and the checks above compare
  // them with ln and ds.
  expect_crash_safe([&] { renumber_report_lines(names, 100, 33, 10, 10); });
}

TEST_F(ReportUtilities, CopyTakesAReportFromAnotherFolderUnderItsNewName) {
  source_report();
  KeyScript keys(copy_keys("BAL2") + "00");
  EXPECT_EQ(utilities(keys), Ended::Replay);
  EXPECT_TRUE(showed(keys, "COPY REPORT FILE FROM ANOTHER CLIENT"));
  EXPECT_EQ(line_slots("BAL2LN.ABC"), "10B1 20T0");
  // Whole records: the line file's last slot and the setup padded.
  EXPECT_EQ(file("BAL2LN.ABC").size(), 2u * 192);
  EXPECT_EQ(file("BAL2ST.ABC").size(), 1088u);
  EXPECT_EQ(desc_slots("BAL2DS.ABC"), "10A:On hand");
  EXPECT_EQ(setup("BAL2ST.ABC").Description, "Copied");
  // The current report stays the one open.
  EXPECT_EQ(setup().Description, "Balance");
}

TEST_F(ReportUtilities, CopyOntoAnExistingReportAsksAndLeavesNoOldBytes) {
  source_report();
  std::vector<data::ReportLine> many;
  for (int n = 1; n <= 20; ++n) many.push_back(report_line(n, 'B', "Old"));
  write_report("BAL2", '1', "Old one");
  write_lines("BAL2", many, {{1, 'A', "x"}, {2, 'A', "y"}});
  // Kept to show that N at the question leaves the target as it was, byte for byte.
  const std::string old_lines = file("BAL2LN.ABC");
  {
    KeyScript keys(copy_keys("BAL2") + "Nq00");
    EXPECT_EQ(utilities(keys), Ended::Replay);
    EXPECT_TRUE(showed(keys, "File already exists:  Replace it?  (Y/N)"));
    EXPECT_TRUE(file("BAL2LN.ABC") == old_lines);
  }
  KeyScript keys(copy_keys("BAL2") + "Y00");
  EXPECT_EQ(utilities(keys), Ended::Replay);
  // The old file held 20 lines and the new one holds two. Equality of the whole file, source plus
  // 39 bytes of padding, shows that no old slot is left behind the new ones.
  EXPECT_TRUE(file("BAL2LN.ABC") == file_of_source("BALLN.XYZ") + std::string(39, '\0'));
  EXPECT_EQ(desc_slots("BAL2DS.ABC"), "10A:On hand");
}

TEST_F(ReportUtilities, AMissingSourceGivesMessage13AndAnEmptyTarget) {
  source_report();
  std::filesystem::remove(fx.drives().host('A', "REPORTS/BALDS.XYZ"));
  // The x answers the message about the missing file, after which the run is back at the utilities
  // menu.
  KeyScript keys(copy_keys("BAL3") + "x00");
  EXPECT_EQ(utilities(keys), Ended::Replay);
  EXPECT_TRUE(said(keys, "Report file not found"));
  // A missing source file does not stop the copy: the setup and lines are still copied, and the
  // description file is created empty.
  EXPECT_TRUE(exists("BAL3DS.ABC"));
  EXPECT_EQ(file("BAL3DS.ABC"), "");
  EXPECT_EQ(line_slots("BAL3LN.ABC"), "10B1 20T0");
}

TEST_F(ReportUtilities, ACopyOnlyCountsWhenAFileWasCopied) {
  SkipFileErrors trap;
  source_report();
  const ReportFiles to = report_files(testkit::FixtureClient::kDataPath, "BAL4", "ABC");
  // The source folder does not exist, so none of the three files can be read. The outcome reports
  // that through source_missing and a count of 0.
  const CopyOutcome none = copy_report(report_files("A:\\NOWHERE\\", "BAL", "XYZ"), to);
  EXPECT_EQ(none.copied, 0);
  EXPECT_TRUE(none.source_missing);
  const CopyOutcome all = copy_report(report_files("A:\\REPORTS\\", "BAL", "XYZ"), to);
  // The count is of files, not lines: setup, lines and descriptions.
  EXPECT_EQ(all.copied, 3);
  EXPECT_FALSE(all.source_missing);
  EXPECT_EQ(all.fault, nullptr);
}

TEST_F(ReportUtilities, AFullDiskOrAKillInACopyLeavesTheOldTargetOrTheNew) {
  SkipFileErrors trap;
  source_report();
  std::vector<data::ReportLine> many;
  for (int n = 1; n <= 20; ++n) many.push_back(report_line(n, 'B', "Old"));
  write_report("BAL2", '1', "Old one");
  write_lines("BAL2", many, {{1, 'A', "x"}});
  // Takes in the whole data folder and not only BAL2's files, so a leftover work file of a failed
  // copy would be noticed too.
  const testkit::FolderImage before = testkit::folder_image(data_host("CHART.ABC").parent_path());
  const ReportFiles from = report_files("A:\\REPORTS\\", "BAL", "XYZ");
  const ReportFiles to = report_files(testkit::FixtureClient::kDataPath, "BAL2", "ABC");
  {
    testkit::FileSizeLimit full(1000);  // the setup's 1088 bytes do not fit
    const CopyOutcome out = copy_report(from, to);
    EXPECT_STREQ(out.fault, "COPY ERROR:  writing the new report file");
    // The line and description files would fit under the limit, yet none counts as copied: one
    // file that cannot be written holds back all three.
    EXPECT_EQ(out.copied, 0);
  }
  EXPECT_TRUE(testkit::folder_image(data_host("CHART.ABC").parent_path()) == before);
  expect_crash_safe([&] { copy_report(from, to); });
}

TEST_F(ReportUtilities, F1ListsTheReportsOfTheSourceFolder) {
  source_report();
  data::ReportSetup other;
  other.Description = "Other client's";
  testkit::write_host_file(fx.drives().host('A', "REPORTS/OTHERST.ABC"), data::encode_setup(other));
  // F1 is pressed at the name entry, after the drive and folder have been typed, since the list is
  // made from those two.
  KeyScript keys("52" + typed_over("A", 1) + typed_over("\\REPORTS", 25) + "{F1}x{ESC}q00");
  EXPECT_EQ(utilities(keys), Ended::Replay);
  EXPECT_TRUE(showed(keys, "OTHER.ABC   Other client's"));
  // The report directory's own reports are not in that list.
  EXPECT_FALSE(showed(keys, "BAL1.ABC"));
}

TEST_F(ReportUtilities, TypedNamesAndFoldersAreCheckedBeforeTheyBecomeFileNames) {
  source_report();
  // The number of {ENTER} keys before the typed text chooses the entry under test, as each one
  // accepts an entry and moves on. After 52, none is the drive, one the folder, two the name,
  // three the extension and four the new name.
  struct Case {
    std::string keys;
    const char* message;
  } cases[] = {
      {"52" + typed_over("1", 1) + "{ENTER}", "Directory is not available"},
      {"52{ENTER}" + typed_over("\\..\\..", 25), "Directory is not available"},
      {"52{ENTER}" + typed_over("\\R*", 25), "Directory is not available"},
      {"52{ENTER}{ENTER}" + typed_over("B L", 6), "No blanks are allowed inside this entry"},
      {"52{ENTER}{ENTER}" + typed_over("B/L", 6), "No blanks are allowed inside this entry"},
      {"52{ENTER}{ENTER}{ENTER}" + typed_over("X.Y", 3), "No blanks are allowed inside this entry"},
      {"52{ENTER}{ENTER}{ENTER}{ENTER}..{ENTER}", "No blanks are allowed inside this entry"},
      {"53{ENTER}{ENTER}BAL1{ENTER}", "Cannot delete the report in use"},
      {"53{ENTER}{ENTER}A B{ENTER}", "No blanks are allowed inside this entry"},
  };
  for (const Case& c : cases) {
    // x answers the message, {ESC} leaves the entry, q quits the screen and 00 leaves both menus,
    // so every case ends the run in the same way.
    KeyScript keys(c.keys + "x{ESC}q00");
    EXPECT_EQ(utilities(keys), Ended::Replay) << c.keys;
    EXPECT_TRUE(said(keys, c.message)) << c.keys;
  }
}

TEST_F(ReportUtilities, DeleteRemovesWhatThereIsAndReportsEachFailureOnce) {
  write_report("OLD", '1', "Old");
  write_lines("OLD", {report_line(10, 'B', "x")}, {});
  // With one of its three files gone, the deletion must still remove the other two and report a
  // single failure.
  std::filesystem::remove(data_host("OLDDS.ABC"));
  KeyScript keys("53{ENTER}{ENTER}OLD{ENTER}{ENTER}cx00");
  EXPECT_EQ(utilities(keys), Ended::Replay);
  EXPECT_TRUE(showed(keys, "D E L E T E   R E P O R T   F I L E"));
  EXPECT_FALSE(exists("OLDST.ABC"));
  EXPECT_FALSE(exists("OLDLN.ABC"));
  std::size_t told = 0;
  // Looks at the message row at each wait for a key. A message waits for one key, so its number of
  // waits is the number of times it was shown.
  for (std::size_t i = 0; i < keys.waits(); ++i)
    told += keys.row(i, 25).find("Report file not found") != std::string::npos;
  EXPECT_EQ(told, 1u);
  EXPECT_TRUE(exists("BAL1ST.ABC"));
}

TEST_F(ReportUtilities, DeleteCollectsTheFailuresInTheirOrder) {
  SkipFileErrors trap;
  const std::vector<int> none = delete_report(report_files("C:\\NOPE\\", "X", "ABC"));
  // One entry for each of the three files, even when all fail alike: 3 for a missing folder here,
  // 2 for a missing file and 15 for a missing drive below.
  EXPECT_EQ(none, (std::vector<int>{3, 3, 3}));
  const std::vector<int> missing =
      delete_report(report_files(testkit::FixtureClient::kDataPath, "X", "ABC"));
  EXPECT_EQ(missing, (std::vector<int>{2, 2, 2}));
  const std::vector<int> no_drive = delete_report(report_files("Q:\\", "X", "ABC"));
  EXPECT_EQ(no_drive, (std::vector<int>{15, 15, 15}));
}

TEST_F(ReportUtilities, AKillInADeletionLeavesTheReportOrNothingOfIt) {
  SkipFileErrors trap;
  write_report("OLD", '1', "Old");
  write_lines("OLD", {report_line(10, 'B', "x")}, {{10, 'A', "y"}});
  const ReportFiles names = report_files(testkit::FixtureClient::kDataPath, "OLD", "ABC");
  // The report has all three files, so an interrupted deletion would show up as a report with only
  // some of them left.
  expect_crash_safe([&] { delete_report(names); });
}

TEST_F(ReportUtilities, AfterACopyPrintStillSendsTheReportDirectory) {
  source_report();
  testkit::write_host_file(fx.program_host("GENRN.EXE"), "GENRN");
  // The 0 after the copy goes back from the utilities to the main menu, and 3 starts Print in the
  // same run, with whatever directory GENDF now holds.
  KeyScript keys(copy_keys("BAL2") +
                 "03{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}10{ENTER}{ENTER}{ENTER}{ENTER}");
  std::vector<std::string> words;
  try {
    gendf_main({"BAL1", "ABC", "1"});
  } catch (const platform::StartRequest& r) {
    if (r.program == "GENRN") words = r.words;
  } catch (const platform::ScriptEnded&) {
  }
  // words stays empty if GENRN was not started, so the count must be checked before words[0] and
  // words[9] are read.
  ASSERT_EQ(words.size(), 10u);
  EXPECT_EQ(words[0], "BAL1");
  // The last word must name the report directory of the run, not A:\REPORTS\, from which the copy
  // has just read.
  EXPECT_EQ(words[9], std::string("YY") + testkit::FixtureClient::kDataPath);
}
