/*
 * Stores doubles in the MBF layout by moving their bits, without arithmetic on the value. The
 * exponent is rebased and checked before the first byte is written, so a throw leaves the
 * destination untouched. The other overloads and `mbf_bytes` all end in the unsigned char version.
 */
#include "data/mbf.h"

#include <bit>
#include <cstring>
#include <sstream>

namespace kova::data {

using namespace mbf_layout;

namespace {

std::string describe(double value) {
  std::ostringstream s;
  // 17 significant digits are enough to tell any two doubles apart.
  s.precision(17);
  s << "amount " << value << " cannot be stored as an MBF double";
  return s.str();
}

}  // namespace

AmountOutOfRange::AmountOutOfRange(double value) : std::range_error(describe(value)), value_(value) {}

void double_to_mbf(double value, unsigned char* bytes) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const int ieee_exponent = static_cast<int>((bits >> kIeeeFractionBits) & 0x7FF);
  // For 100, which is 1.5625 x 2^6, 1029 - 894 gives 135.
  const int exponent = ieee_exponent - kExponentShift;
  if (exponent > kMaxMbfExponent) throw AmountOutOfRange(value);  // also inf and NaN
  // Catches zero, subnormals and tiny values; the sign is dropped too, so -0.0 is stored as eight
  // zero bytes.
  if (exponent < 1) {
    std::memset(bytes, 0, kMbfSize);
    return;
  }
  const std::uint64_t fraction = (bits & kIeeeFractionMask) << kDropped;
  // The sign lands in bit 55, the top of byte 7: -1.0 gives 0x80 there and 129 in byte 8.
  const std::uint64_t raw = ((bits >> 63) << kFractionBits) | fraction;
  for (int i = 0; i < 7; ++i) bytes[i] = static_cast<unsigned char>(raw >> (8 * i));
  bytes[7] = static_cast<unsigned char>(exponent);
}

double mbf_to_double(const char* bytes) {
  return mbf_to_double(reinterpret_cast<const unsigned char*>(bytes));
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
