// Amounts in the client files: 8-byte doubles in the MBF layout. Byte 8 is
// the exponent e (0 means the value 0), the top bit of byte 7 the sign, the
// other 55 bits of bytes 1 to 7 (low byte first) the fraction f; the value
// is (-1)^sign x (1 + f / 2^55) x 2^(e - 129). In memory an amount is a
// double holding whole cents.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace kova::data {

constexpr int kMbfSize = 8;

namespace mbf_layout {
constexpr int kFractionBits = 55;      // MBF fraction below the implied 1
constexpr int kIeeeFractionBits = 52;  // the same in an IEEE double
constexpr int kDropped = kFractionBits - kIeeeFractionBits;
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << kFractionBits) - 1;
constexpr std::uint64_t kIeeeFractionMask = (std::uint64_t{1} << kIeeeFractionBits) - 1;
// IEEE biased exponent E and MBF exponent e of the same power: E = e + 894.
constexpr int kExponentShift = 1023 - 129;
constexpr int kMaxMbfExponent = 255;

// The 8 bytes as a little-endian number.
inline std::uint64_t load_le64(const unsigned char* bytes) {
  std::uint64_t raw = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&raw, bytes, sizeof raw);
  } else {
    for (int i = 7; i >= 0; --i) raw = (raw << 8) | bytes[i];
  }
  return raw;
}
}  // namespace mbf_layout

// A value the MBF layout cannot hold (too large, infinite or not a number).
class AmountOutOfRange : public std::range_error {
 public:
  explicit AmountOutOfRange(double value);
  double value() const { return value_; }

 private:
  double value_;
};

// The double nearest the 8 stored bytes. Every byte pattern gives a finite
// value; a fraction finer than a double's is rounded to the nearest, ties
// to even (the largest patterns round down so that they can be written
// back). Inline: a whole chart is decoded through here.
inline double mbf_to_double(const unsigned char* bytes) {
  using namespace mbf_layout;
  const std::uint64_t raw = load_le64(bytes);
  const std::uint64_t exponent = raw >> 56;
  if (exponent == 0) return 0.0;
  const std::uint64_t wide = raw & kFractionMask;
  // Round the 55-bit fraction to 52 bits, to nearest, ties to even, without
  // a branch: adding just under a half, and one more when the last kept bit
  // is set, carries into the kept bits exactly when the value rounds up; a
  // carry out of the fraction goes on into the exponent.
  constexpr std::uint64_t kJustUnderHalf = (std::uint64_t{1} << (kDropped - 1)) - 1;
  const std::uint64_t fraction = (wide + kJustUnderHalf + ((wide >> kDropped) & 1)) >> kDropped;
  std::uint64_t magnitude =
      ((exponent + static_cast<std::uint64_t>(kExponentShift)) << kIeeeFractionBits) + fraction;
  // Rounding up to 2^127, which the layout cannot hold again, keeps the
  // largest double below it.
  constexpr std::uint64_t kTooLarge =
      static_cast<std::uint64_t>(kMaxMbfExponent + kExponentShift + 1) << kIeeeFractionBits;
  magnitude -= magnitude == kTooLarge;
  return std::bit_cast<double>((((raw >> kFractionBits) & 1) << 63) | magnitude);
}
double mbf_to_double(const char* bytes);

// Stores a value in 8 bytes. Exact for every double whose magnitude lies
// from 2^-128 to below 2^127, so for every whole number of cents up to
// 2^53; smaller magnitudes are stored as 0. Throws AmountOutOfRange, and
// writes nothing, for a value of magnitude 2^127 or more, an infinity or
// NaN.
void double_to_mbf(double value, unsigned char* bytes);
void double_to_mbf(double value, char* bytes);
// The 8 bytes as text, for assembling records.
std::string mbf_bytes(double value);

}  // namespace kova::data
