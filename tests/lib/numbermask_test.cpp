/*
 * Compares the text numbers take in a mask of # positions with tables of mask, value and exact
 * result. The first test sends each row through format_number and through a NumberMask built from
 * the same mask, and both must agree to the character. The second covers format_cents, which takes
 * cents and must match format_number with kAmountMask on a hundredth of the value. A number wider
 * than its positions is expected whole behind a % mark, never cut.
 */
#include "lib/numbermask.h"

#include <gtest/gtest.h>

using kova::lib::format_cents;
using kova::lib::format_number;

TEST(NumberMask, MasksOfTheSuite) {
  // A comma in the whole part is a position of its own: ##########, makes 11, so 1,234,567 gets
  // two blanks and 12,345,678,901 needs 14 and overflows. A trailing minus lies outside those
  // positions; without one the sign uses a position, so ## holds -5 but not -50. The sign follows
  // the rounded value, so -0.004 shows no minus.
  struct Case {
    const char* mask;
    double value;
    const char* shown;
  } cases[] = {
      {"##########,.##-", 1234567.891, "  1,234,567.89 "},
      {"##########,.##-", -5, "          5.00-"},
      {"##########,.##-", 0, "          0.00 "},
      {"##########,.##-", 0.005, "          0.01 "},
      {"##########,.##-", -0.004, "          0.00 "},
      {"##########,.##-", 12345678901.0, "%12,345,678,901.00 "},
      {"#############,", 1234.5, "         1,235"},
      {"(############,)", 987654, "(      987,654)"},
      {"   ###.##", 12.345, "    12.35"},
      {"   ###.##", -12.3, "   -12.30"},
      {"######.######", 1.5, "     1.500000"},
      {"####,.##-", -1234.5, "1,234.50-"},
      {"##", -5, "-5"},
      {"##", -50, "%-50"},
      // Text around the field, no whole positions, a point without
      // decimals, commas at each width, digits past 10^18.
      {".##", 0.5, ".50"},
      {".##-", -0.25, ".25-"},
      {"$#,###.##%", 1234.567, "$1,234.57%"},
      {"$#,###.##%", -12345.6, "$%-12,345.60%"},
      {"###,###,###.####-xy", -1234567.00005, "  1,234,567.0001-xy"},
      {"##.", 7.5, " 8."},
      {"(#,)", 0, "( 0)"},
      {"###,", 999, " 999"},
      {"####,", 1000, "1,000"},
      {"#,##", 1e20, "%100,000,000,000,000,000,000"},
      {"##########,.##-", 1e18, "%1,000,000,000,000,000,000.00 "},
      // Halves away from zero, the double just below a half, and whole
      // values past 2^52.
      {"##", 0.49999999999999994, " 0"},
      {"##", 2.5, " 3"},
      {"##", -2.5, "-3"},
      {".##", 0.125, ".13"},
      {"###.#", 0.05, "  0.1"},
      {"################", 4503599627370497.0, "4503599627370497"},
  };
  // Two rows fail if rounding is done by adding one half: in doubles 0.49999999999999994 + 0.5 is
  // 1, and 4503599627370497 + 0.5 is 4503599627370498.
  for (const auto& c : cases) {
    EXPECT_EQ(format_number(c.mask, c.value), c.shown) << c.mask << " " << c.value;
    // A mask read once shows the same.
    EXPECT_EQ(kova::lib::NumberMask(c.mask).format(c.value), c.shown) << c.mask << " " << c.value;
  }
  // A mask wider than any of a report's.
  const std::string wide = "<" + std::string(60, '#') + ",.##-" + ">";
  // The 60 # and the comma make 61 positions; 1,234,567 takes 9 and leaves 52 blanks.
  EXPECT_EQ(format_number(wide, -1234567.891), "<" + std::string(52, ' ') + "1,234,567.89->");
  EXPECT_EQ(format_number(wide, 1e70).substr(0, 3), "<%1");
  EXPECT_EQ(format_cents(-500), "          5.00-");
  EXPECT_EQ(format_cents(123456), "      1,234.56 ");
}

TEST(NumberMask, CentsShowAsTheirAmountThroughTheAmountMask) {
  // 99999999999 cents fills the 11 whole positions exactly, and one cent more brings the % mark.
  // Parts of a cent round half away from zero: 12.5 gives 0.13, -0.5 gives 0.01-, but -0.4 becomes
  // zero and loses its minus.
  const std::pair<double, const char*> cases[] = {
      {0, "          0.00 "},
      {-0.0, "          0.00 "},
      {5, "          0.05 "},
      {-5, "          0.05-"},
      {99, "          0.99 "},
      {100, "          1.00 "},
      {-100000, "      1,000.00-"},
      {123456789, "  1,234,567.89 "},
      {99999999999, "999,999,999.99 "},
      {-99999999999, "999,999,999.99-"},
      {100000000000, "%1,000,000,000.00 "},
      {-100000000000, "%1,000,000,000.00-"},
      {12.5, "          0.13 "},
      {-0.4, "          0.00 "},
      {-0.5, "          0.01-"},
      {123456.7, "      1,234.57 "},
      {1e20, "%1,000,000,000,000,000,000.00 "},
  };
  for (const auto& [cents, shown] : cases) {
    EXPECT_EQ(format_cents(cents), shown) << cents;
    EXPECT_EQ(format_cents(cents), format_number(kova::lib::kAmountMask, cents / 100.0)) << cents;
  }
  // Whole cents of every length, either sign: as the mask shows them.
  for (double cents = 1; cents < 1e12; cents = cents * 7 + 3)
    for (const double signed_cents : {cents, -cents, cents - 1})
      EXPECT_EQ(format_cents(signed_cents), format_number(kova::lib::kAmountMask, signed_cents / 100.0))
          << signed_cents;
}
