/*
 * Turns the thirty stored category flags into an array of bools and back, one two-byte record per
 * category. Reading takes the records in one range; writing packs them all first, then puts them
 * one by one.
 */
#include "data/arxcl.h"

#include "data/fields.h"
#include "data/write_hook.h"
#include "platform/dos.h"

namespace kova::data {

RatioExclusions decode_ratio_flags(std::string_view stored) {
  RatioExclusions excluded{};
  for (std::size_t k = 0; k < excluded.size(); ++k) {
    const std::size_t offset = k * kRatioFlagLength;
    // A flag cut short reads as included: with 59 bytes, category 30 starts at 58 and 58 + 2
    // exceeds 59.
    excluded[k] = offset + kRatioFlagLength <= stored.size() && get_int16(stored, offset) == 1;
  }
  return excluded;
}

std::string encode_ratio_flags(const RatioExclusions& excluded) {
  std::string out(excluded.size() * kRatioFlagLength, '\0');
  for (std::size_t k = 0; k < excluded.size(); ++k)
    put_int16(out, k * kRatioFlagLength, excluded[k] ? 1 : 0);
  return out;
}

RatioExclusions read_ratio_flags(std::string_view dos_name) {
  platform::RecordFile file;
  if (!file.open(dos_name, kRatioFlagLength)) return {};
  return decode_ratio_flags(file.get_range(1, kRatioCategories));
}

bool write_ratio_flags(std::string_view dos_name, const RatioExclusions& excluded) {
  platform::RecordFile file;
  if (!file.open(dos_name, kRatioFlagLength)) return false;
  const std::string bytes = encode_ratio_flags(excluded);
  for (int k = 1; k <= kRatioCategories; ++k) {
    const auto offset = static_cast<std::size_t>((k - 1) * kRatioFlagLength);
    // The first refused put ends the run; the records before it stay written and counted.
    if (!file.put(k, std::string_view(bytes).substr(offset, kRatioFlagLength))) return false;
    counted_write();
  }
  return true;
}

}  // namespace kova::data
