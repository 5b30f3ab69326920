// The binary search of the chart by account number that every program uses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos.h"

namespace kova::data {

// find_account: pads the caller's number with blanks to 8 characters, then
// searches chart records 1..count by bytes 1-8, compared by character
// codes. Returns the record number, or 0 when no record holds the number
// (an empty chart is not read at all).
std::int64_t find_account(const platform::RecordFile& chart, std::string& number,
                          std::int64_t count);

// The same search, step for step, over a chart read whole into memory
// (records of 240 bytes from the image's start; a record the image lacks
// reads as blanks), so that it finds what find_account finds on the file,
// duplicates included.
std::int64_t find_account(std::string_view chart_image, std::string& number, std::int64_t count);

}  // namespace kova::data
