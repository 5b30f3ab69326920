/*
 * Converts the two kinds of link record between structs and little-endian bytes, and maps an
 * account type to its chain's first record. Short records are completed with zeros, and since 0 in
 * a next field means the end, a record missing from the file ends a chain walk.
 */
#include "data/links.h"

#include <algorithm>

#include "data/fields.h"

namespace kova::data {

namespace {
std::string zeros_completed(std::string_view stored, int length) {
  return completed(stored, std::string(static_cast<std::size_t>(length), '\0'));
}
}  // namespace

LineLink decode_line_link(std::string_view stored) {
  const std::string r = zeros_completed(stored, kLineLinkLength);
  return {get_int16(r, 0), get_int16(r, 2), get_int16(r, 4)};
}

std::string encode_line_link(const LineLink& link) {
  std::string out(kLineLinkLength, '\0');
  put_int16(out, 0, link.Entry);
  put_int16(out, 2, link.Line);
  put_int16(out, 4, link.Next);
  return out;
}

TypeLink decode_type_link(std::string_view stored) {
  // A whole record, the common case of a file read whole, needs no copy.
  if (stored.size() >= static_cast<std::size_t>(kTypeLinkLength))
    return {get_int16(stored, 0), get_int16(stored, 2)};
  // With 2 bytes stored, the account is kept and the next link reads as 0.
  const std::string r = zeros_completed(stored, kTypeLinkLength);
  return {get_int16(r, 0), get_int16(r, 2)};
}

std::string encode_type_link(const TypeLink& link) {
  std::string out(kTypeLinkLength, '\0');
  put_int16(out, 0, link.Account);
  put_int16(out, 2, link.Next);
  return out;
}

int type_chain(std::string_view account_type) {
  // The match is exact: "AC" gives 1 and "MN" gives 8, but "AC " with a trailing blank gives 0.
  const auto it = std::find(kTypeChainOrder.begin(), kTypeChainOrder.end(), account_type);
  return it == kTypeChainOrder.end() ? 0 : static_cast<int>(it - kTypeChainOrder.begin()) + 1;
}

}  // namespace kova::data
