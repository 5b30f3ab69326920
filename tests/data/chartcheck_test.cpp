/*
 * Builds small chart images in memory and runs check_chart over a table of header counts, some
 * believable and some not. Each case states the number of accounts to settle on, whether the
 * header's count was replaced, and whether the records are out of order.
 */
#include "data/chartcheck.h"

#include <gtest/gtest.h>

#include "chart_fixture.h"

namespace kova::data {
namespace {

using test::chart_image;

TEST(ChartCheck, TheCountIsTakenFromTheChartWhenTheHeaderCannotBeRight) {
  const std::string sorted = chart_image({"1000", "2000", "3000"});
  const std::string trailing = chart_image({"1000", "2000", "~DELETED", "        "});
  // The third number breaks the order, so a short header settles on the first 2 records, while a
  // whole header with count 4 is believed and the chart reported as unsorted.
  const std::string batch_cut = chart_image({"1000", "3000", "2000", "0500"});
  struct Case {
    const char* what;
    // The last case passes a literal, and brace initialization keeps the temporary string it makes
    // alive as long as cases itself.
    const std::string& chart;
    std::int16_t count;
    bool header_whole;
    ChartCheck expected;
  } cases[] = {
      {"a sound header", sorted, 3, true, {3, false, false}},
      {"a count below the records held", sorted, 2, true, {2, false, false}},
      {"a count far too large", sorted, 30000, true, {3, true, false}},
      {"the largest count", sorted, 32767, true, {3, true, false}},
      {"a negative count", sorted, -1, true, {3, true, false}},
      {"trailing deleted and blank records", trailing, 40, true, {2, true, false}},
      {"a header missing or short", sorted, 0, false, {3, true, false}},
      {"a short header beside an unsorted tail", batch_cut, 0, false, {2, true, false}},
      {"a Batch Add cut before its sort", batch_cut, 4, true, {4, false, true}},
      {"an empty chart and no header", "", 0, false, {0, false, false}},
  };
  for (const Case& c : cases) {
    const ChartCheck got = check_chart(c.chart, c.count, c.header_whole);
    EXPECT_EQ(got.accounts, c.expected.accounts) << c.what;
    EXPECT_EQ(got.count_corrected, c.expected.count_corrected) << c.what;
    EXPECT_EQ(got.unsorted, c.expected.unsorted) << c.what;
  }
}

}  // namespace
}  // namespace kova::data
