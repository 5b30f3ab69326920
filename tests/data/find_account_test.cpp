/*
 * Checks the account search over a chart file and over a chart image in memory. The result is a
 * record number counted from 1, or 0 when the account is absent. The charts are built in ascending
 * order of character codes. The search pads the caller's string, so the tests pass named strings
 * that may change.
 */
#include <gtest/gtest.h>

#include "chart_fixture.h"
#include "data/find_account.h"
#include "testkit/errortrap.h"
#include "testkit/tempdir.h"

using namespace kova::data;
using kova::platform::RecordFile;

TEST(FindAccount, EveryAccountOfEverySizeIsFoundAndNoOther) {
  kova::testkit::TempDrives drives;
  // The numbers are 1000, 1010 and so on, all of four digits, so their text order is also their
  // numeric order.
  for (int n = 1; n <= 20; ++n) {
    std::vector<std::string> numbers;
    for (int i = 0; i < n; ++i) numbers.push_back(std::to_string(1000 + 10 * i));
    kova::testkit::write_host_file(drives.host('C', "CHART.ABC"), test::chart_image(numbers));
    RecordFile chart("CHART.ABC", kChartRecordLength);
    for (int i = 0; i < n; ++i) {
      std::string wanted = std::to_string(1000 + 10 * i);
      EXPECT_EQ(find_account(chart, wanted, n), i + 1) << n;
      // 1005 + 10 * i falls just after account i, and for the last account it falls past the end
      // of the chart. "0999" below covers the other end.
      std::string between = std::to_string(1005 + 10 * i);
      EXPECT_EQ(find_account(chart, between, n), 0) << n << " " << between;
    }
    std::string before = "0999";
    EXPECT_EQ(find_account(chart, before, n), 0);
  }
}

// The number is padded to 8 in the caller's copy; comparison is by
// character codes.
TEST(FindAccount, TheNumberIsBlankPaddedInTheCallersCopy) {
  kova::testkit::TempDrives drives;
  // Blanks sort before letters and capitals before small letters, so these five are in ascending
  // order.
  kova::testkit::write_host_file(drives.host('C', "CHART.ABC"),
                                 test::chart_image({"1000", "7", "7 A", "A100", "a100"}));
  RecordFile chart("CHART.ABC", kChartRecordLength);
  std::string seven = "7";
  EXPECT_EQ(find_account(chart, seven, 5), 2);
  EXPECT_EQ(seven, "7       ");
  std::string lower = "a100";
  EXPECT_EQ(find_account(chart, lower, 5), 5);
  // The ninth character counts: a number cut to 8 would have matched record 3.
  std::string longer = "7 A     X";
  EXPECT_EQ(find_account(chart, longer, 5), 0);
  std::string beyond = "a100";
  EXPECT_EQ(find_account(chart, beyond, 4), 0);  // only records 1..count are searched
}

// An empty chart is not read: a closed file would fail.
TEST(FindAccount, AnEmptyChartReadsNothing) {
  kova::testkit::RecordingTrap trap;
  RecordFile closed;
  std::string number = "1000";
  EXPECT_EQ(find_account(closed, number, 0), 0);
  EXPECT_TRUE(trap.codes().empty());
}

// The search over a chart image finds what the search of the file finds,
// for an empty chart, one account and duplicate numbers.
TEST(FindAccount, TheImageSearchFindsWhatTheFileSearchFinds) {
  kova::testkit::TempDrives drives;
  // With duplicates, the test does not fix which record is returned, only that both searches
  // return the same one: "2000" in the third chart could be 2, 3 or 4.
  const std::vector<std::vector<std::string>> charts = {
      {}, {"1000"}, {"1000", "2000", "2000", "2000", "3000"}, {"1", "1", "1", "1", "1", "1", "2"},
      {"1000", "1100", "1200", "1300", "1400", "1500", "1600", "1700", "1800"}};
  for (const auto& numbers : charts) {
    const std::string image = test::chart_image(numbers);
    kova::testkit::write_host_file(drives.host('C', "CHART.ABC"), image);
    RecordFile chart("CHART.ABC", kChartRecordLength);
    const auto count = static_cast<std::int64_t>(numbers.size());
    for (const std::string wanted : {"1", "2", "1000", "1050", "2000", "1800", "3000", "9"}) {
      // Each search gets its own copy because it pads the string; the padded copies are compared
      // too.
      std::string on_file = wanted, in_image = wanted;
      EXPECT_EQ(find_account(std::string_view(image), in_image, count),
                find_account(chart, on_file, count))
          << numbers.size() << " " << wanted;
      EXPECT_EQ(in_image, on_file);
    }
  }
  std::string any = "1000";
  EXPECT_EQ(find_account(std::string_view(), any, 0), 0);
  std::string one = "1000";
  EXPECT_EQ(find_account(std::string_view(test::chart_image({"1000"})), one, 1), 1);
}
