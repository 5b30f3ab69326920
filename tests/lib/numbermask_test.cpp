#include "lib/numbermask.h"

#include <gtest/gtest.h>

using kova::lib::format_cents;
using kova::lib::format_number;

TEST(NumberMask, MasksOfTheSuite) {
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
  };
  for (const auto& c : cases) EXPECT_EQ(format_number(c.mask, c.value), c.shown) << c.mask << " " << c.value;
  EXPECT_EQ(format_cents(-500), "          5.00-");
  EXPECT_EQ(format_cents(123456), "      1,234.56 ");
}
