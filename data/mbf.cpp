#include "data/mbf.h"

#include <bit>
#include <cstring>
#include <sstream>

namespace kova::data {

namespace {

constexpr int kFractionBits = 55;      // MBF fraction below the implied 1
constexpr int kIeeeFractionBits = 52;  // the same in an IEEE double
constexpr int kDropped = kFractionBits - kIeeeFractionBits;
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << kFractionBits) - 1;
constexpr std::uint64_t kIeeeFractionMask = (std::uint64_t{1} << kIeeeFractionBits) - 1;
// IEEE biased exponent E and MBF exponent e of the same power: E = e + 894.
constexpr int kExponentShift = 1023 - 129;
constexpr int kMaxMbfExponent = 255;

std::string describe(double value) {
  std::ostringstream s;
  s.precision(17);
  s << "amount " << value << " cannot be stored as an MBF double";
  return s.str();
}

}  // namespace

AmountOutOfRange::AmountOutOfRange(double value) : std::range_error(describe(value)), value_(value) {}

double mbf_to_double(const unsigned char* bytes) {
  const int exponent = bytes[7];
  if (exponent == 0) return 0.0;
  std::uint64_t raw = 0;
  for (int i = 6; i >= 0; --i) raw = (raw << 8) | bytes[i];
  const bool negative = (raw >> kFractionBits) & 1;
  std::uint64_t fraction = raw & kFractionMask;

  // Round the 55-bit fraction to 52 bits, to nearest, ties to even.
  const std::uint64_t rest = fraction & ((1u << kDropped) - 1);
  fraction >>= kDropped;
  const std::uint64_t half = 1u << (kDropped - 1);
  int ieee_exponent = exponent + kExponentShift;
  if (rest > half || (rest == half && (fraction & 1))) {
    if (fraction == kIeeeFractionMask && exponent == kMaxMbfExponent) {
      // Rounding up would give 2^127, which the layout cannot hold again:
      // keep the largest double below it.
    } else if (++fraction > kIeeeFractionMask) {
      fraction = 0;
      ++ieee_exponent;
    }
  }
  const std::uint64_t bits = (std::uint64_t{negative} << 63) |
                             (static_cast<std::uint64_t>(ieee_exponent) << kIeeeFractionBits) |
                             fraction;
  return std::bit_cast<double>(bits);
}

double mbf_to_double(const char* bytes) {
  return mbf_to_double(reinterpret_cast<const unsigned char*>(bytes));
}

void double_to_mbf(double value, unsigned char* bytes) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const int ieee_exponent = static_cast<int>((bits >> kIeeeFractionBits) & 0x7FF);
  const int exponent = ieee_exponent - kExponentShift;
  if (exponent > kMaxMbfExponent) throw AmountOutOfRange(value);  // also inf and NaN
  if (exponent < 1) {
    std::memset(bytes, 0, kMbfSize);
    return;
  }
  const std::uint64_t fraction = (bits & kIeeeFractionMask) << kDropped;
  const std::uint64_t raw = ((bits >> 63) << kFractionBits) | fraction;
  for (int i = 0; i < 7; ++i) bytes[i] = static_cast<unsigned char>(raw >> (8 * i));
  bytes[7] = static_cast<unsigned char>(exponent);
}

void double_to_mbf(double value, char* bytes) {
  double_to_mbf(value, reinterpret_cast<unsigned char*>(bytes));
}

std::string mbf_bytes(double value) {
  std::string out(kMbfSize, '\0');
  double_to_mbf(value, out.data());
  return out;
}

}  // namespace kova::data
