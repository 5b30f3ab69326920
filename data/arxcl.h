// The ratio category file ARXCL: records 1 to 30 of one 2-byte little-endian
// integer each; record k is the flag of ratio category k: 0 included, 1
// excluded. Any value other than 1 counts as included; a record the file
// does not hold reads as included.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kova::data {

constexpr int kRatioCategories = 30;
constexpr int kRatioFlagLength = 2;

// Category k is excluded[k - 1].
using RatioExclusions = std::array<bool, kRatioCategories>;

RatioExclusions decode_ratio_flags(std::string_view stored);
// The 60 bytes of records 1 to 30: 1 for an excluded category, else 0.
std::string encode_ratio_flags(const RatioExclusions& excluded);

// READXCL: records 1 to 30 (a missing file is created and reads as all
// included).
RatioExclusions read_ratio_flags(std::string_view dos_name);
// WRITEXCL: writes records 1 to 30, each one counted toward the backup
// reminder. Returns false when the error trap answered Skip.
bool write_ratio_flags(std::string_view dos_name, const RatioExclusions& excluded);

}  // namespace kova::data
