#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "data/mbf.h"
#include "testkit/hexbytes.h"

using kova::testkit::hex;
using kova::testkit::to_hex;
using namespace kova::data;

namespace {

double decode(std::string_view hex_bytes) { return mbf_to_double(hex(hex_bytes).data()); }

const double kTwo53 = 9007199254740992.0;  // 2^53

}  // namespace

// Known encodings, both ways.
TEST(Mbf, KnownEncodingsBothWays) {
  const struct {
    double value;
    const char* bytes;
  } cases[] = {
      {1.0, "00 00 00 00 00 00 00 81"},
      {-1.0, "00 00 00 00 00 00 80 81"},
      {0.5, "00 00 00 00 00 00 00 80"},
      {10.0, "00 00 00 00 00 00 20 84"},
      {123456.0, "00 00 00 00 00 20 71 91"},   // a balance of 1,234.56
      {-123456.0, "00 00 00 00 00 20 f1 91"},
      {0.0, "00 00 00 00 00 00 00 00"},
      {123456789012345.0, "00 f2 be 1b 0c 91 60 af"},
      {kTwo53 - 1, "f8 ff ff ff ff ff 7f b5"},  // the largest cents a double holds exactly
      {-(kTwo53 - 1), "f8 ff ff ff ff ff ff b5"},
      {kTwo53, "00 00 00 00 00 00 00 b6"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(to_hex(mbf_bytes(c.value)), c.bytes) << c.value;
    EXPECT_EQ(decode(c.bytes), c.value) << c.bytes;
  }
}

// The stored fraction has 55 bits, a double's 52: the last three are
// rounded to nearest, ties to even, and a carry moves into the exponent.
TEST(Mbf, FractionsFinerThanADoubleRoundToNearestEven) {
  const struct {
    const char* bytes;
    double value;
  } cases[] = {
      {"ff ff ff ff ff ff 7f 81", 2.0},                      // all 55 fraction bits set
      {"ff ff ff ff ff ff ff 81", -2.0},
      {"01 00 00 00 00 00 00 81", 1.0},                      // below half: down
      {"04 00 00 00 00 00 00 81", 1.0},                      // a tie, even below
      {"0c 00 00 00 00 00 00 81", 1.0 + std::ldexp(1.0, -51)},  // a tie, even above
      {"05 00 00 00 00 00 00 81", 1.0 + std::ldexp(1.0, -52)},  // above half: up
      {"fb ff ff ff ff ff 7f b5", kTwo53 - 1},               // 2^53 - 1 + 3/8
  };
  for (const auto& c : cases) EXPECT_EQ(decode(c.bytes), c.value) << c.bytes;
}

// Exponent byte 0 is zero whatever the other bytes hold; zero of either
// sign is written as eight zero bytes.
TEST(Mbf, ZeroBothWays) {
  EXPECT_EQ(decode("12 34 56 78 9a bc de 00"), 0.0);
  EXPECT_EQ(to_hex(mbf_bytes(-0.0)), "00 00 00 00 00 00 00 00");
  EXPECT_EQ(to_hex(mbf_bytes(std::ldexp(1.0, -129))), "00 00 00 00 00 00 00 00");  // below the range
  EXPECT_EQ(decode("00 00 00 00 00 00 00 01"), std::ldexp(1.0, -128));
}

TEST(Mbf, EveryWholeNumberOfCentsRoundTripsExactly) {
  std::mt19937_64 rng(20240101);
  std::uniform_int_distribution<std::int64_t> cents(-(std::int64_t{1} << 53), std::int64_t{1} << 53);
  for (int i = 0; i < 100000; ++i) {
    const double v = static_cast<double>(cents(rng));
    ASSERT_EQ(mbf_to_double(mbf_bytes(v).data()), v) << v;
  }
  for (int bits = 0; bits <= 53; ++bits) {
    for (double v : {std::ldexp(1.0, bits), std::ldexp(1.0, bits) - 1, -std::ldexp(1.0, bits)})
      ASSERT_EQ(mbf_to_double(mbf_bytes(v).data()), v) << v;
  }
}

// A value the layout cannot hold is refused and nothing is written.
TEST(Mbf, TooLargeIsRefusedAndNothingWritten) {
  const double too_large[] = {std::ldexp(1.0, 127), -std::ldexp(1.0, 127), 1e300,
                              std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
  for (double v : too_large) {
    char out[8];
    std::memset(out, 0x55, sizeof out);
    EXPECT_THROW(double_to_mbf(v, out), AmountOutOfRange) << v;
    EXPECT_EQ(to_hex(std::string_view(out, 8)), "55 55 55 55 55 55 55 55");
  }
  try {
    mbf_bytes(1e300);
    FAIL();
  } catch (const AmountOutOfRange& e) {
    EXPECT_NE(std::string(e.what()).find("cannot be stored"), std::string::npos);
    EXPECT_EQ(e.value(), 1e300);
  }
}

// The largest stored pattern reads as the largest double below 2^127, so a
// record read from any file can be written back.
TEST(Mbf, LargestPatternReadsAsAValueThatCanBeWrittenBack) {
  const double largest = decode("ff ff ff ff ff ff 7f ff");
  EXPECT_EQ(largest, std::nextafter(std::ldexp(1.0, 127), 0.0));
  EXPECT_EQ(to_hex(mbf_bytes(largest)), "f8 ff ff ff ff ff 7f ff");
}
