// SORTCH: sorts the chart of accounts by account number (bytes 1-8), shows
// its progress and the duplicate numbers, and drops the deleted accounts
// that end up at the end from the count.
#pragma once

#include <string_view>

namespace kova::data {

// Sorts records 1..count of the chart file. Nothing happens when the name
// is empty or the count is 1 or less. The records are sorted in memory and
// the file is replaced as a whole, so that it is either the old chart or
// the sorted one; the records after the count stay as they were. A count
// beyond the records the file holds comes back as the number it holds. A caller
// that holds the chart open must open it again afterwards. The display is
// written in the screen's current colour; the routine ends with a wait for
// a key.
//
// Returns false, with the count and the file unchanged, when the chart
// could not be read or the sorted chart not written (the error trap
// answered Skip).
bool SORTCH(std::string_view chart_name, int& count);

}  // namespace kova::data
