/*
 * Checks the date and title arithmetic of the frame library with tables of plain values, without
 * keys or files. MMDDYY strings go through frame_dates into a fresh ChainBlock or through
 * date_check to a yes or no, and page_title_column turns a title into a column. Failures print the
 * input they came from.
 */
#include <gtest/gtest.h>

#include "lib/frame.h"

using kova::lib::ChainBlock;

// Years above 50 fall in 19xx and the others in 20xx, each date by itself: 093024 run on 101599
// gives a year-end in 2024 and a run in 1999.
TEST(FrameDates, EachYearTakesItsOwnCentury) {
  struct Case {
    const char* fye;
    const char* run;
    const char* fye_month;
    float fye_day, fye_year;
    const char* run_month;
    float run_day, run_year;
  } cases[] = {
      {"123199", "011500", "Dec ", 31, 1999, "Jan ", 15, 2000},  // the century turns between
      {"063051", "070151", "Jun ", 30, 1951, "Jul ", 1, 1951},
      {"063050", "070150", "Jun ", 30, 2050, "Jul ", 1, 2050},   // 50 is not above 50
      {"093024", "101599", "Sep ", 30, 2024, "Oct ", 15, 1999},
      {"010100", "022900", "Jan ", 1, 2000, "Feb ", 29, 2000},
  };
  for (const Case& c : cases) {
    ChainBlock b;
    kova::lib::frame_dates(c.fye, c.run, b);
    EXPECT_EQ(b.FyeMonth, c.fye_month) << c.fye;
    EXPECT_EQ(b.FyeDay, c.fye_day) << c.fye;
    EXPECT_EQ(b.FyeYear, c.fye_year) << c.fye;
    EXPECT_EQ(b.RunMonth, c.run_month) << c.run;
    EXPECT_EQ(b.RunDay, c.run_day) << c.run;
    EXPECT_EQ(b.RunYear, c.run_year) << c.run;
  }
}

// A blank year counts as 0, which is not above 50, so the year is 2000 and not 0; the empty month
// name and day 0 mark the blank.
TEST(FrameDates, ABlankDateGivesNoMonthName) {
  ChainBlock b;
  kova::lib::frame_dates("      ", "      ", b);
  EXPECT_EQ(b.FyeMonth, "");
  EXPECT_EQ(b.FyeDay, 0);
  EXPECT_EQ(b.FyeYear, 2000);
}

TEST(DateCheck, MonthsDaysAndLeapYears) {
  struct Case {
    const char* date;
    bool valid;
  } cases[] = {
      {"022992", true},  {"023092", false}, {"022993", false}, {"022900", true},
      {"022893", true},  {"043099", true},  {"043199", false}, {"063199", false},
      {"093199", false}, {"113199", false}, {"123199", true},  {"013199", true},
      {"003199", false}, {"133199", false}, {"010099", false}, {"013299", false},
      {"193999", false},  // the date field takes month 19 and day 39 as typed
  };
  for (const Case& c : cases) EXPECT_EQ(kova::lib::date_check(c.date), c.valid) << c.date;
}

// The page is 128 wide; a title of 130 would give -1, which is raised to column 1.
TEST(PageTitleColumn, TrailingBlanksDoNotCountAndHalvesGoToEven) {
  struct Case {
    std::string title;
    int column;
  } cases[] = {
      {"ABCD", 62},                            // (128 - 4) / 2
      {"ABCDE   ", 62},                      // 61.5 rounds to the even 62
      {"ABC", 62},                             // 62.5 rounds to the even 62
      {"A", 64},                               // 63.5 rounds to 64
      {std::string(128, 'X'), 1},              // 0 becomes 1
      {std::string(130, 'X'), 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(kova::lib::page_title_column(c.title), c.column) << c.title;
}
