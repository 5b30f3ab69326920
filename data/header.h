// The chart header file HEADR: thirteen records of one 2-byte little-endian
// signed counter each. The counters held in memory are the truth while a
// program runs; they are read at its start and written back as a whole.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kova::data {

constexpr int kHeaderRecords = 13;

// The record numbers of the counters.
namespace headr {
enum Record : int {
  Accounts = 1,       // chart records 1..n in use
  LeadSheets = 2,     // LDSHT records
  Entries = 3,        // TRANS records
  Lines = 4,          // JRNAL records
  LastAdjusting = 5,  // last entry numbers by type (never given back)
  LastReclass = 6,
  LastTaxReclass = 7,
  PostingNeeded = 8,  // 1 = changed since the last lead sheet posting
  Reserved = 9,       // written back as read
  Subcodes = 10,      // LDSHTSUB records
  TaxCodes = 11,      // TAXCODE records
  Option1Codes = 12,  // OPTION1 records
  Option2Codes = 13,  // OPTION2 records
};
}  // namespace headr

struct HeaderCounters {
  std::array<std::int16_t, kHeaderRecords> values{};
  // Counter by record number, 1 to 13.
  std::int16_t& operator[](int record) { return values.at(static_cast<std::size_t>(record - 1)); }
  std::int16_t operator[](int record) const {
    return values.at(static_cast<std::size_t>(record - 1));
  }
  bool operator==(const HeaderCounters&) const = default;
};

// The 26 bytes of records 1 to 13; records the file lacks read as 0.
HeaderCounters decode_header(std::string_view stored);
std::string encode_header(const HeaderCounters& counters);

// read_header_counters: reads records 1 to 13 (a missing file is created
// empty and reads as zeros).
HeaderCounters read_header_counters(std::string_view dos_name);
// write_header_counters: writes records 1 to 13; the whole write counts as
// one write toward the backup reminder (unless `counted` is false). Returns
// false when the error trap answered Skip.
bool write_header_counters(std::string_view dos_name, const HeaderCounters& counters,
                           bool counted = true);

}  // namespace kova::data
