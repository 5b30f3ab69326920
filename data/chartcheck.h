// The chart header against the chart, at every opening of a client: the
// account count a damaged header gives is replaced by one the chart's records
// bear out, and a chart whose counted records are out of account order (a
// Batch Add cut short before its closing sort) is found, so that it is sorted
// before anything searches it.
#pragma once

#include <cstdint>
#include <string_view>

namespace kova::data {

struct ChartCheck {
  std::int16_t accounts = 0;     // the account count to use
  bool count_corrected = false;  // differs from the header's, or the header was missing
  bool unsorted = false;         // records 1..accounts out of account order
};

// Decides from the chart's bytes, the header's account count and whether
// HEADR holds all thirteen counters. A count above the records held, or below
// 0, becomes the records held less the trailing blank and "~DELETED" ones; a
// missing or short header beside a chart that holds accounts counts the
// leading records that hold ascending account numbers, neither blank nor
// "~DELETED". One pass over the records.
ChartCheck check_chart(std::string_view chart, std::int16_t header_count, bool header_whole);

}  // namespace kova::data
