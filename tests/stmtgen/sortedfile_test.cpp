/*
 * Runs insertions, changes, deletions and searches on a report's line and description files and
 * checks the raw slots on disk against the counts in memory and in the setup file. A test fills
 * files.line_hold or files.desc_hold, calls the method with the record's key, and decodes the file
 * afterwards. The count bounds a search, so a test that empties the line file must also set
 * files.setup.LineCount to 0. Later tests make writes or reads fail, or kill the program between
 * them, and expect the counts to stay in step with the records.
 */
#include <gtest/gtest.h>

#include "platform/doserror.h"
#include "platform/windowkit.h"
#include "stmtgen/sortedfile.h"
#include "stmtgen_fixture.h"
#include "data/rollback.h"
#include "testkit/crashpoints.h"
#include "testkit/filesize_limit.h"
#include "testkit/hexbytes.h"
#include "testkit/screen.h"

using namespace kova;
using namespace kova::stmtgen;
using kova::testkit::KeyScript;

namespace {

class SortedFilesTest : public test::StmtgenTest {
 protected:
  // The message object is built from its window alone, so it gets the program directory here,
  // where the ERRFILE.DAT with the message texts is then written.
  void SetUp() override {
    start();
    open_report();
    messages.program_directory = files.config.ProgramDirectory;
    testkit::write_host_file(fx.program_host("ERRFILE.DAT"), errfile_text());
  }
  std::string lines_file() const { return report_bytes("BAL1LN.ABC"); }
  std::string descs_file() const { return report_bytes("BAL1DS.ABC"); }
  std::string setup_file() const { return report_bytes("BAL1ST.ABC"); }

  // Adds lines through add_line, each with a description of its number.
  void add_lines(std::initializer_list<int> numbers) {
    // A failed ASSERT returns from this helper only; the calling test goes on.
    for (int n : numbers) ASSERT_GE(add(n), 0) << n;
  }
  int add(int n) {
    // Cleared first, so nothing from the line added before, such as its description count, is
    // carried into this one.
    files.line_hold = {};
    files.line_hold.Number = static_cast<std::int16_t>(n);
    files.line_hold.Type = 'B';
    files.line_hold.Description = "Line " + std::to_string(n);
    return sorted.add_line(n);
  }
  void add_descs(std::initializer_list<std::pair<int, char>> keys) {
    for (auto [line, letter] : keys) {
      files.desc_hold = {};
      // Only the text is set: add_desc puts the line and letter of its arguments into the record.
      files.desc_hold.Text = std::to_string(line) + letter;
      ASSERT_GE(sorted.add_desc(line, letter), 0) << line << letter;
    }
  }
  // The line numbers and types of the line file's slots, as "10B 20~".
  std::string line_slots() const {
    const std::string bytes = lines_file();
    std::string out;
    // A slot is 192 bytes and the record in it 153, so the step and the length read differ. The
    // walk covers the whole file, including freed slots past the count.
    for (std::size_t at = 0; at < bytes.size(); at += data::kLineSlotLength) {
      const data::ReportLine l = data::decode_report_line(bytes.substr(at, data::kLineRecordLength), 0);
      out += (out.empty() ? "" : " ") + std::to_string(l.Number) + l.Type;
    }
    return out;
  }
  std::string desc_slots() const {
    const std::string bytes = descs_file();
    std::string out;
    for (std::size_t at = 0; at < bytes.size(); at += data::kDescRecordLength) {
      const data::ReportDescription d = data::decode_report_desc(bytes.substr(at, data::kDescRecordLength));
      out += (out.empty() ? "" : " ") + std::to_string(d.Line) + d.Letter;
    }
    return out;
  }
  // The two counts as the setup file holds them.
  std::pair<int, int> counts_on_disk() const {
    const data::ReportSetup s = data::decode_setup(setup_file());
    return {s.LineCount, s.DescCount};
  }
  // Row 25 is looked at only where the program waited for a key, so a message counts as said if it
  // stayed up for an answer.
  bool said(const KeyScript& keys, std::string_view text) const {
    for (std::size_t i = 0; i < keys.waits(); ++i)
      if (keys.row(i, 25).find(text) != std::string::npos) return true;
    return false;
  }

  // Members are built in the order declared: messages needs windows, input needs both, and sorted
  // needs messages and input. Keep this order.
  Windows windows = define_windows();
  Messages messages{windows.message};
  FieldInput input{windows, messages};
  SortedFiles sorted{files, messages, input};
};

}  // namespace

TEST_F(SortedFilesTest, InsertionsKeepTheLinesSortedAndWriteTheCountAtOnce) {
  add_lines({10, 20, 30});
  EXPECT_EQ(line_slots(), "10B 20B 30B");
  // A successful insertion returns the length of the record written, 153 bytes.
  EXPECT_EQ(add(50), 153);
  EXPECT_EQ(line_slots(), "10B 20B 30B 50B");
  EXPECT_EQ(add(5), 153);  // every record moves up one slot
  EXPECT_EQ(line_slots(), "5B 10B 20B 30B 50B");
  EXPECT_EQ(add(25), 153);
  EXPECT_EQ(line_slots(), "5B 10B 20B 25B 30B 50B");
  EXPECT_EQ(files.setup.LineCount, 6);
  EXPECT_EQ(counts_on_disk(), std::make_pair(6, 0));
  EXPECT_EQ(data::decode_report_line(lines_file().substr(3 * 192, 153), 0).Description, "Line 25");
}

TEST_F(SortedFilesTest, ALineThatExistsIsRefusedWithMessage14) {
  add_lines({10, 20});
  const std::string before = lines_file();
  KeyScript keys("x");
  EXPECT_EQ(add(20), -1);
  EXPECT_TRUE(said(keys, "That line or description already exists"));
  // The duplicate is found before anything is moved, so the file is unchanged byte for byte.
  EXPECT_EQ(lines_file(), before);
  EXPECT_EQ(files.setup.LineCount, 2);
  EXPECT_EQ(counts_on_disk(), std::make_pair(2, 0));
}

// The file is not shortened. Deleting 10 from 10, 20, 30 copies 20 and 30 one slot down and marks
// the last slot, which still carries number 30, with ~. Only the count tells that it is free. A
// result of 1 means no such line.
TEST_F(SortedFilesTest, DeletionsMoveTheRestDownAndMarkTheFreedSlot) {
  struct Case {
    std::initializer_list<int> lines;
    int remove;
    int result;
    const char* slots;
    int count;
  } cases[] = {
      {{40}, 40, 0, "40~", 0},
      {{10, 20, 30}, 10, 0, "20B 30B 30~", 2},
      {{10, 20, 30}, 20, 0, "10B 30B 30~", 2},
      {{10, 20, 30}, 30, 0, "10B 20B 30~", 2},
      {{10, 20, 30}, 25, 1, "10B 20B 30B", 3},
      {{}, 10, 1, "", 0},
  };
  for (const Case& c : cases) {
    for (const char* name : {"BAL1LN.ABC", "BAL1ST.ABC"})
      std::filesystem::resize_file(fx.host("CHART").parent_path() / name, 0);
    // The count in memory does not follow the resized file and would make the next insertion
    // search slots that are gone.
    files.setup.LineCount = 0;
    add_lines(c.lines);
    EXPECT_EQ(sorted.delete_line(c.remove), c.result) << c.remove;
    EXPECT_EQ(line_slots(), c.slots) << c.remove;
    EXPECT_EQ(files.setup.LineCount, c.count);
    EXPECT_EQ(counts_on_disk().first, c.count);
  }
}

TEST_F(SortedFilesTest, SearchesFindEveryLineAndNoOtherInFilesOfEverySize) {
  for (int size = 0; size <= 13; ++size) {
    std::filesystem::resize_file(fx.host("CHART").parent_path() / "BAL1LN.ABC", 0);
    files.setup.LineCount = 0;
    for (int i = 1; i <= size; ++i) ASSERT_GE(add(10 * i), 0);
    // Steps of 5 try every line and every gap, below the first line and above the last too. With
    // three lines the keys run from 5 to 35.
    for (int key = 5; key <= 10 * size + 5; key += 5) {
      const bool present = key % 10 == 0;
      EXPECT_EQ(sorted.search_line(ftype::Lines, size, key), present ? 0 : 1) << size << " " << key;
      EXPECT_EQ(files.found_record, present ? key / 10 : 0) << size << " " << key;
      const int at = sorted.locate_line(ftype::Lines, size, key);
      EXPECT_EQ(at, present ? key / 10 : std::max(key / 10, 1)) << size << " " << key;
    }
  }
}

// The result does not tell whether the line exists: 20 and 25 both give slot 2, and an empty file
// gives 1.
TEST_F(SortedFilesTest, LocateFindsAStartAtOrBeforeTheFirstLineAbove) {
  add_lines({10, 20, 30});
  EXPECT_EQ(sorted.locate_line(ftype::Lines, 3, 5), 1);
  EXPECT_EQ(sorted.locate_line(ftype::Lines, 3, 20), 2);
  EXPECT_EQ(sorted.locate_line(ftype::Lines, 3, 25), 2);
  EXPECT_EQ(sorted.locate_line(ftype::Lines, 3, 99), 3);
  EXPECT_EQ(sorted.locate_line(ftype::Lines, 0, 10), 1);
}

TEST_F(SortedFilesTest, DescriptionsSortByTheirKeyText) {
  files.line_hold.DescCount = 0;
  add_descs({{10, 'A'}, {10, 'C'}, {7, 'B'}});
  EXPECT_EQ(desc_slots(), "7B 10A 10C");
  add_descs({{10, 'B'}});
  EXPECT_EQ(desc_slots(), "7B 10A 10B 10C");
  // This is not a running total: it is 2 after four additions and 0 after one deletion, while the
  // setup file's count goes from 4 to 3.
  EXPECT_EQ(files.line_hold.DescCount, 2);
  EXPECT_EQ(counts_on_disk(), std::make_pair(0, 4));
  EXPECT_EQ(data::decode_report_desc(descs_file().substr(2 * 64)).Text, "10B");

  // 10D lies past the last key and 8A between two keys, so both ways of missing are tried.
  for (auto [line, letter, found] : {std::tuple{7, 'B', 0}, {10, 'C', 0}, {10, 'D', 1}, {8, 'A', 1}})
    EXPECT_EQ(sorted.search_desc(ftype::Descs, 4, line, letter), found) << line << letter;
  EXPECT_EQ(sorted.get_desc(10, 'C'), 0);
  EXPECT_EQ(files.desc.Text, "10C");

  KeyScript keys("x");
  files.desc_hold.Text = "again";
  EXPECT_EQ(sorted.add_desc(10, 'A'), -1);
  EXPECT_TRUE(said(keys, "That line or description already exists"));

  EXPECT_EQ(sorted.del_desc(10, 'A'), 0);
  EXPECT_EQ(desc_slots(), "7B 10B 10C 10~");
  EXPECT_EQ(files.line_hold.DescCount, 0);
  EXPECT_EQ(counts_on_disk(), std::make_pair(0, 3));
  EXPECT_EQ(sorted.del_desc(10, 'A'), 1);
}

TEST_F(SortedFilesTest, ChangesWriteTheHoldingCopyOverTheRecord) {
  add_lines({10, 20});
  files.line_hold.Description = "Changed";
  files.line_hold.Number = 20;
  EXPECT_EQ(sorted.cng_line(20), 0);
  EXPECT_EQ(data::decode_report_line(lines_file().substr(192, 153), 0).Description, "Changed");
  // A change never inserts: a key that is not in the file gives 1.
  EXPECT_EQ(sorted.cng_line(15), 1);
  add_descs({{10, 'A'}});
  files.desc_hold.Text = "New text";
  EXPECT_EQ(sorted.cng_desc(10, 'A'), 0);
  EXPECT_EQ(data::decode_report_desc(descs_file()), (data::ReportDescription{10, 'A', "New text"}));
  EXPECT_EQ(sorted.cng_desc(10, 'B'), 1);
}

TEST_F(SortedFilesTest, CountsAreWrittenAloneSoAnAbandonedSetupCannotLoseThem) {
  // The setup on disk holds a heading that the session has cleared in
  // memory and will not save: only the counts may reach the file.
  files.setup.Heading[0] = "SAVED HEADING";
  ASSERT_EQ(files.write_data_record(ftype::Setup, 0), 1058);
  files.setup.Heading[0].clear();
  const std::string before = setup_file();
  add_lines({10});
  add_descs({{10, 'A'}});
  std::string expected = before;
  // The line count and the description count are 16-bit numbers, low byte first, at bytes 1024 to
  // 1027. Every other byte, the saved heading included, must stay as it was.
  expected.replace(1024, 4, testkit::hex("01 00 01 00"));
  EXPECT_EQ(setup_file(), expected);
}

TEST_F(SortedFilesTest, AFullDiskStopsTheInsertionAtItsFirstWrite) {
  add_lines({10, 20, 30});
  const std::string before = lines_file();
  {
    testkit::FileSizeLimit full(before.size());
    KeyScript keys("x");
    EXPECT_EQ(add(15), -1);
    EXPECT_TRUE(said(keys, "ADD_LINE ERROR:  writing LINE file"));
    EXPECT_EQ(keys.waits(), 1u);  // one message: the insertion went no further
  }
  EXPECT_EQ(lines_file(), before);
  EXPECT_EQ(line_slots(), "10B 20B 30B");
  EXPECT_EQ(files.setup.LineCount, 3);
  EXPECT_EQ(counts_on_disk(), std::make_pair(3, 0));
  for (int n : {10, 20, 30}) EXPECT_EQ(sorted.search_line(ftype::Lines, 3, n), 0) << n;
}

TEST_F(SortedFilesTest, AFullDiskStopsADescriptionInsertionToo) {
  add_descs({{10, 'A'}, {20, 'A'}});
  const std::string before = descs_file();
  {
    testkit::FileSizeLimit full(before.size());
    KeyScript keys("x");
    files.desc_hold.Text = "new";
    EXPECT_EQ(sorted.add_desc(15, 'A'), -1);
    EXPECT_TRUE(said(keys, "ADD_DESC ERROR:  writing DESC file"));
  }
  EXPECT_EQ(descs_file(), before);
  EXPECT_EQ(files.setup.DescCount, 2);
  EXPECT_EQ(counts_on_disk(), std::make_pair(0, 2));
}

TEST_F(SortedFilesTest, AFailedCountWriteIsReportedAndUndoesTheInsertion) {
  testkit::FileSizeLimit full(1000);  // the line record fits, the counts at 1024 do not
  KeyScript keys("x");
  EXPECT_EQ(add(10), -1);
  EXPECT_TRUE(said(keys, "ADD_LINE ERROR:  writing SETUP file"));
  // The limit has to go before the files are looked at; the undoing itself has already happened
  // under it.
  full.lift();
  // The line written goes with the counts that could not be: the files and
  // the count in memory are as before.
  EXPECT_EQ(line_slots(), "");
  EXPECT_EQ(files.setup.LineCount, 0);
  EXPECT_EQ(setup_file(), "");
}

TEST_F(SortedFilesTest, AKillAtAnyWriteOfAnInsertionOrDeletionLeavesTheOldFilesOrTheNew) {
  add_lines({10, 20, 30});
  add_descs({{10, 'A'}, {30, 'A'}});
  const auto folder = fx.host("CHART").parent_path();
  // Runs after each kill and brings the files back to a whole state, as the check accepts only the
  // files before the step or after it.
  const auto reopen = [] { data::recover_client_files(testkit::FixtureClient::kDataPath, ".ABC"); };
  const std::function<void()> steps[] = {
      [&] { add(15); },
      [&] { add(40); },
      [&] { sorted.delete_line(10); },
      [&] {
        files.desc_hold = {};
        files.desc_hold.Text = "new";
        sorted.add_desc(20, 'A');
      },
      [&] { sorted.del_desc(10, 'A'); },
  };
  for (const auto& step : steps) {
    const auto report = testkit::crash_every_point(folder, [&] {
      // Made inside the step, so each repeated run has its own keys for any message.
      KeyScript keys("xxxx");
      step();
    }, reopen);
    // Guards against a pass that proves nothing: more than three kill points must have been tried.
    // A damaged_at of 0 means that none left a mixture.
    EXPECT_GT(report.points, 3);
    EXPECT_EQ(report.damaged_at, 0) << (report.torn ? "torn at " : "at ") << report.damaged_at
                                    << ": " << report.difference;
  }
}

TEST_F(SortedFilesTest, AFailedWriteStopsTheDeletionAndKeepsTheCount) {
  add_lines({10, 20, 30});
  {
    // Moving 20 and 30 down stays within the first two slots and succeeds; marking the third is
    // the write that fails. The count must then stay at 3.
    testkit::FileSizeLimit full(2 * 192);  // the freed last slot cannot be written
    KeyScript keys("x");
    EXPECT_EQ(sorted.delete_line(10), -1);
    EXPECT_TRUE(said(keys, "CNG_LINE ERROR:  writing LINE file"));
  }
  EXPECT_EQ(files.setup.LineCount, 3);
  EXPECT_EQ(counts_on_disk(), std::make_pair(3, 0));
}

TEST_F(SortedFilesTest, AFailedReadIsNeverTakenForSuccess) {
  add_lines({10, 20, 30});
  const std::string before = lines_file();
  KeyScript keys("xx");
  // An unreadable record must give -1 and not the 1 of an absent line, or add_line would go on to
  // insert. The error is injected again for the deletion.
  platform::inject_dos_error(platform::doserr::DeviceIO);
  EXPECT_EQ(add(15), -1);
  EXPECT_TRUE(said(keys, "SEARCH ERROR:  reading file"));
  platform::inject_dos_error(platform::doserr::DeviceIO);
  EXPECT_EQ(sorted.delete_line(20), -1);
  EXPECT_EQ(lines_file(), before);
  EXPECT_EQ(files.setup.LineCount, 3);
}

TEST_F(SortedFilesTest, ConfirmDeleteAsksYesOrNo) {
  struct Case {
    const char* keys;
    int result;
  } cases[] = {{"y", 1}, {"Y", 1}, {"n", 0}, {"{ENTER}", 0}, {"{ESC}", -1}, {"xqY", 1}};
  // Enter takes the N already in the field, Esc gives -1 to tell it from a no, and other letters
  // are passed over: in "xqY" only the Y counts.
  for (const Case& c : cases) {
    KeyScript keys(c.keys);
    EXPECT_EQ(sorted.confirm_delete(), c.result) << c.keys;
    EXPECT_EQ(keys.row(0, 24), std::string(22, ' ') + "Delete this record?  (Y/N) " + " N");
    // The question is wiped from its row once answered, whatever the answer.
    EXPECT_EQ(testkit::screen_at(24, 23, 40), std::string(40, ' ')) << c.keys;
  }
}
