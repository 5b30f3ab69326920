// Amounts in the client files: 8-byte doubles in the MBF layout. Byte 8 is
// the exponent e (0 means the value 0), the top bit of byte 7 the sign, the
// other 55 bits of bytes 1 to 7 (low byte first) the fraction f; the value
// is (-1)^sign x (1 + f / 2^55) x 2^(e - 129). In memory an amount is a
// double holding whole cents.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace kova::data {

constexpr int kMbfSize = 8;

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
// back).
double mbf_to_double(const unsigned char* bytes);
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
