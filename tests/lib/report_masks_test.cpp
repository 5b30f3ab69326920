/*
 * Pins the exact text that format_number and format_text give for the masks of the reports.
 * Columns line up only while these widths hold: a number that fits fills its field exactly, and
 * one too wide is shown whole behind a % and makes the line longer. Text fields do the opposite
 * and cut what does not fit.
 */
#include <gtest/gtest.h>

#include "lib/numbermask.h"

using kova::lib::format_number;
using kova::lib::format_text;

// Every mask of the printed and shown reports, each with a value that fits
// and one too wide for it.
TEST(ReportMasks, EveryMaskOfTheReports) {
  // To check a row, count the # and commas before the point: ######,.##- has 7 positions, so
  // 12,345 gets one blank, while 1,234,567 needs 9 and overflows. Width is judged after rounding:
  // 999.999 in (###.##) becomes 1000.00 and no longer fits three positions. Characters before the
  // field keep their place, so the % mark comes after an opening bracket or leading blanks. A % at
  // the end of a mask is plain text and shows for values that fit as well.
  struct Case {
    const char* mask;
    double value;
    const char* shown;
  } cases[] = {
      // amounts of the listings and lead sheet reports
      {"##########,.##-", -1234567.891, "  1,234,567.89-"},
      {"##########,.##-", 12345678901.0, "%12,345,678,901.00 "},
      {"###########,.##-", -0.5, "           0.50-"},
      {"###########,.##-", 123456789012.0, "%123,456,789,012.00 "},
      {"##########,-", 1234567.4, "  1,234,567 "},
      {"##########,-", -12345678901.0, "%12,345,678,901-"},
      // option and tax code reports, without and with pennies
      {"############,-", -1234567.5, "    1,234,568-"},
      {"############,-", 1e13, "%10,000,000,000,000 "},
      {"#########,.##-", -1234.5, "     1,234.50-"},
      {"#########,.##-", 123456789.0, "%123,456,789.00 "},
      // balance sheets and the cash-flow worksheet
      {"#############,", 1234.5, "         1,235"},
      {"#############,", 1e13, "%10,000,000,000,000"},
      {"(############,)", 987654, "(      987,654)"},
      {"(############,)", 1e12, "(%1,000,000,000,000)"},
      {"############,", 1234567, "    1,234,567"},
      {"############,", 1e12, "%1,000,000,000,000"},
      {"(###########,)", 1234567, "(   1,234,567)"},
      {"(###########,)", 1e11, "(%100,000,000,000)"},
      {" ############,", 1234567, "     1,234,567"},
      {"#############,-", -1234567, "     1,234,567-"},
      {"   ###.##", 12.345, "    12.35"},
      {"   ###.##", 1234.5, "   %1234.50"},
      {" (###.##)", 12.3, " ( 12.30)"},
      {" (###.##)", 999.999, " (%1000.00)"},
      // ratios
      {"######,.##-", 12345.678, " 12,345.68 "},
      {"######,.##-", -1234567, "%1,234,567.00-"},
      {"####,.##-", -1234.5, "1,234.50-"},
      {"####,.##-", 12345, "%12,345.00 "},
      {"######.######", 0.125, "     0.125000"},
      {"######.######", 1234567, "%1234567.000000"},
      // analytical procedures: ratios, estimates, variances, thresholds, detail lines
      {"###.##-", -12.5, " 12.50-"},
      {"###.##-", 1234.5, "%1234.50 "},
      {"####.##-", 0.125, "   0.13 "},
      {"####.##-%", 3.25, "   3.25 %"},
      {"####.##-%", -12345, "%12345.00-%"},
      {"##.#%", 5, " 5.0%"},
      {"##.#%", 150, "%150.0%"},
      {"##########-", -1234567, "   1234567-"},
      {"##########-", 12345678901.0, "%12345678901 "},
      // comparisons
      {"#####,.##-", 1234.5, " 1,234.50 "},
      {"#####,.##-", 1234567, "%1,234,567.00 "},
      // counts
      {"####", 57, "  57"},
      {"####", 12345, "%12345"},
  };
  // The quotes in the failure message make a mask's leading blanks visible.
  for (const auto& c : cases)
    EXPECT_EQ(format_number(c.mask, c.value), c.shown) << '"' << c.mask << "\" " << c.value;
}

TEST(ReportMasks, StringFields) {
  // A text field runs from one backslash to the next and counts both, so 22 blanks between them
  // make 24 positions. "Accounts receivable from officers" is cut after its first 24 characters,
  // shorter text is filled with blanks on the right, and empty text gives blanks only. Two
  // backslashes side by side are a field of 2, which turns ABC into AB.
  const std::string caption_mask = "\\" + std::string(22, ' ') + "\\";
  struct Case {
    std::string mask;
    const char* text;
    std::string shown;
  } cases[] = {
      {caption_mask, "Cash in bank", "Cash in bank" + std::string(12, ' ')},
      {caption_mask, "Accounts receivable from officers", "Accounts receivable from"},
      {caption_mask, "", std::string(24, ' ')},
      {"  \\      \\", "10001234", "  10001234"},
      {"  \\      \\", "12", "  12      "},
      {"\\\\", "ABC", "AB"},
  };
  for (const auto& c : cases) EXPECT_EQ(format_text(c.mask, c.text), c.shown) << c.mask;
}
