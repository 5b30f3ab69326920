// The link files that lead sheet posting rebuilds and the reports walk.
//
// TRLNK, 6 bytes a record, one per posted journal line in posting order:
//   1-2 TRANS record of the entry, 3-4 JRNAL record of the line, 5-6 next
//   TRLNK record of the same account (0 = end). An account's chain starts
//   at bytes 133-134 of its chart record.
//
// TYPLK, 4 bytes a record: 1-2 chart record of an account (0 = none), 3-4
// next TYPLK record of the same chain (0 = end). Records 1 to 8 start the
// chains of the account types in the order AC AN LC LN RN IN EN MN; the
// further elements follow from record 9 on.
//
// All fields are 2-byte little-endian signed integers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kova::data {

constexpr int kLineLinkLength = 6;
constexpr int kTypeLinkLength = 4;
constexpr int kTypeChains = 8;

struct LineLink {
  std::int16_t Entry = 0;
  std::int16_t Line = 0;
  std::int16_t Next = 0;
  bool operator==(const LineLink&) const = default;
};

struct TypeLink {
  std::int16_t Account = 0;
  std::int16_t Next = 0;
  bool operator==(const TypeLink&) const = default;
};

// Bytes beyond what is stored read as zeros.
LineLink decode_line_link(std::string_view stored);
std::string encode_line_link(const LineLink& link);
TypeLink decode_type_link(std::string_view stored);
std::string encode_type_link(const TypeLink& link);

// The account types in the order of their TYPLK chains.
inline constexpr std::array<std::string_view, kTypeChains> kTypeChainOrder = {
    "AC", "AN", "LC", "LN", "RN", "IN", "EN", "MN"};
// The TYPLK record that starts the chain of a type (1-8), or 0 for a type
// that is none of the eight.
int type_chain(std::string_view account_type);

}  // namespace kova::data
