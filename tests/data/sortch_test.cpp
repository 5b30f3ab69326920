#include <gtest/gtest.h>
#include <filesystem>

#include "chart_fixture.h"
#include "data/sortch.h"
#include "platform/video.h"
#include "testkit/errortrap.h"
#include "testkit/filesize_limit.h"
#include "testkit/screen.h"
#include "testkit/tempdir.h"

using namespace kova::data;
using kova::testkit::FileSizeLimit;
using kova::testkit::read_host_file;
using kova::testkit::screen_at;
using kova::testkit::screen_row_trimmed;
using kova::testkit::write_host_file;

namespace {

// The account numbers of a chart image, in record order.
std::vector<std::string> numbers_of(const std::string& image) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at + kChartRecordLength <= image.size(); at += kChartRecordLength)
    out.push_back(image.substr(at, 8));
  return out;
}

class SortChart : public ::testing::Test {
 protected:
  void make(const std::vector<std::string>& numbers) {
    write_host_file(drives.host('C', "CHART.ABC"), test::chart_image(numbers));
  }
  std::string chart() const { return read_host_file(drives.host('C', "CHART.ABC")); }

  kova::testkit::TempDrives drives;
  kova::testkit::KeyScript keys{" "};
};

}  // namespace

// Records move whole; equal numbers stay together and are listed under
// "Duplicates:" once for each comparison that met them; the deleted
// accounts sorted to the end come off the count; the records after the
// count stay where they were.
TEST_F(SortChart, DuplicatesAndTrailingDeletedAccounts) {
  make({"B", "A", "B", "A", "~DELETED", "~DELETED"});
  std::string image = chart();
  const std::string beyond = test::chart_record("0001", 99);
  write_host_file(drives.host('C', "CHART.ABC"), image + beyond);

  int count = 6;
  ASSERT_TRUE(SORTCH("CHART.ABC", count));
  EXPECT_EQ(count, 4);
  const std::string sorted = chart();
  EXPECT_EQ(numbers_of(sorted), (std::vector<std::string>{"A       ", "A       ", "B       ", "B       ",
                                                          "~DELETED", "~DELETED", "0001    "}));
  // Each record kept its own contents.
  ChartRecord first;
  decode_chart(std::string_view(sorted).substr(0, kChartRecordLength), first);
  EXPECT_TRUE(first.Title == "Account 2         " || first.Title == "Account 4         ");
  EXPECT_EQ(first.Book, (first.Title[8] - '0') * 100.0);
  EXPECT_EQ(sorted.substr(6 * kChartRecordLength), beyond);

  // Gap 3: B-A swapped, A-~DELETED, B-~DELETED; gap 1 meets A=A and B=B
  // once each and the deleted pair once (not counted).
  EXPECT_EQ(screen_at(8, 62, 11), "Duplicates:");
  EXPECT_EQ(screen_at(9, 65, 8), "A       ");
  EXPECT_EQ(screen_at(10, 65, 8), "B       ");
  EXPECT_EQ(screen_at(11, 62, 19), std::string(19, ' '));
  EXPECT_EQ(screen_at(13, 30, 21), "Duplicates:         2");
}

// The screen the sort leaves: its texts at their rows and columns, the
// count reduced, 100 per cent, a beep and a key taken.
TEST_F(SortChart, TheDisplayWhenTheSortIsComplete) {
  make({"3000", "1000", "~DELETED", "2000"});
  int count = 4;
  ASSERT_TRUE(SORTCH("CHART.ABC", count));
  EXPECT_EQ(count, 3);
  EXPECT_EQ(screen_at(10, 30, 21), "Sorting...Please Wait");
  EXPECT_EQ(screen_at(12, 30, 21), "Total accounts:     3");
  EXPECT_EQ(screen_at(13, 30, 21), "Duplicates:         0");
  EXPECT_EQ(screen_at(14, 30, 22), "Completed:        100%");
  EXPECT_EQ(screen_at(20, 17, 47), "The Lead Sheet Posting Procedure needs to done.");
  EXPECT_EQ(screen_at(23, 25, 29), "Sort Complete...Press any key");
  EXPECT_EQ(screen_row_trimmed(8), "");  // no duplicates listed
  auto& v = kova::platform::video();
  EXPECT_EQ(v.cursor_row(), 23);
  EXPECT_EQ(v.cursor_col(), 54);
  EXPECT_TRUE(v.cursor_on());
  EXPECT_EQ(v.beeps(), 1);
  EXPECT_EQ(keys.keys_left(), 0u);
  EXPECT_EQ(numbers_of(chart()), (std::vector<std::string>{"1000    ", "2000    ", "3000    ", "~DELETED"}));
}

// From the 15th duplicate on, "Plus more..." stands in place of the list.
TEST_F(SortChart, FifteenDuplicatesOrMoreShowPlusMore) {
  make(std::vector<std::string>(15, "5000"));
  int count = 15;
  ASSERT_TRUE(SORTCH("CHART.ABC", count));
  EXPECT_EQ(screen_at(22, 65, 8), "5000    ");  // the 14th
  EXPECT_EQ(screen_at(23, 62, 12), "Plus more...");
  EXPECT_EQ(count, 15);
}

TEST_F(SortChart, AllDeletedLeavesNoAccounts) {
  make({"~DELETED", "~DELETED", "~DELETED"});
  int count = 3;
  ASSERT_TRUE(SORTCH("CHART.ABC", count));
  EXPECT_EQ(count, 0);
}

// A chart of one account (or a blank name) is not opened, nothing shown.
TEST_F(SortChart, OneAccountIsNotOpened) {
  int count = 1;
  EXPECT_TRUE(SORTCH("CHART.NEW", count));
  int zero = 0;
  EXPECT_TRUE(SORTCH("", zero));
  EXPECT_FALSE(kova::platform::file_exists("CHART.NEW"));
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(screen_row_trimmed(row), "") << row;
  EXPECT_EQ(keys.keys_left(), 1u);
}

// A chart that cannot be opened is not touched.
TEST_F(SortChart, AChartThatCannotBeOpenedIsLeftAlone) {
  make({"2000", "1000"});
  const std::string before = chart();
  kova::testkit::RecordingTrap trap({kova::platform::TrapAnswer::Skip});
  kova::platform::inject_dos_error(kova::platform::doserr::DriveNotReady);
  int count = 2;
  EXPECT_FALSE(SORTCH("CHART.ABC", count));
  EXPECT_EQ(trap.codes(), std::vector<int>{kova::platform::doserr::DriveNotReady});
  EXPECT_EQ(count, 2);
  EXPECT_EQ(chart(), before);
}

// The disk fills while the sorted chart is written: the old chart stays
// whole, the count is unchanged and no completion is claimed. A retry
// after room is made sorts it.
TEST_F(SortChart, ADiskFullWhileWritingLeavesTheOldChartWhole) {
  std::vector<std::string> numbers;
  for (int i = 0; i < 20; ++i) numbers.push_back(std::to_string(9000 - 100 * i));
  numbers.push_back("~DELETED");
  make(numbers);
  const std::string before = chart();
  {
    kova::testkit::RecordingTrap trap({kova::platform::TrapAnswer::Skip});
    FileSizeLimit limit(before.size() / 2);
    int count = 21;
    EXPECT_FALSE(SORTCH("CHART.ABC", count));
    limit.lift();
    EXPECT_EQ(trap.codes(), std::vector<int>{kova::platform::doserr::DiskFull});
    EXPECT_EQ(count, 21);
    EXPECT_EQ(chart(), before);
    EXPECT_EQ(screen_row_trimmed(23), "");
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(drives.host('C'))) files += e.is_regular_file();
    EXPECT_EQ(files, 1);  // no half-written chart beside it
  }
  kova::testkit::RecordingTrap trap({kova::platform::TrapAnswer::Retry});
  FileSizeLimit limit(before.size() / 2);
  trap.on_error = [&](int) { limit.lift(); };
  int count = 21;
  EXPECT_TRUE(SORTCH("CHART.ABC", count));
  EXPECT_EQ(count, 20);
  EXPECT_EQ(numbers_of(chart()).front(), "7100    ");
}

// A header count beyond the records the chart holds sorts only the records
// held: no blank records are made and put in front of the accounts.
TEST_F(SortChart, ACountBeyondTheFileSortsOnlyTheRecordsHeld) {
  make({"C", "A", "B"});
  int count = 10;
  ASSERT_TRUE(SORTCH("CHART.ABC", count));
  EXPECT_EQ(count, 3);
  EXPECT_EQ(numbers_of(chart()), (std::vector<std::string>{"A       ", "B       ", "C       "}));
}
