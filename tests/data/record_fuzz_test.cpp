#include <gtest/gtest.h>

#include <random>

#include "chart_fixture.h"
#include "fuzz/record_decoders.h"

using kova::data::fuzz::decode_every_record;

// A bounded replay of random inputs through the fuzz target's entry point:
// random bytes of every length around the record sizes, and valid records
// with random bytes changed.
TEST(RecordDecoders, RandomInputsNeitherCrashNorReadBackDifferently) {
  std::mt19937 rng(1105);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int i = 0; i < 3000; ++i) {
    std::string input(static_cast<std::size_t>(i % 400), '\0');
    for (char& c : input) c = static_cast<char>(byte(rng));
    ASSERT_EQ(decode_every_record(input), "") << i;
  }
  const std::string valid = kova::data::test::chart_record("1000", 7);
  for (int i = 0; i < 3000; ++i) {
    std::string input = valid;
    for (int k = 0; k < 1 + i % 8; ++k) input[rng() % input.size()] = static_cast<char>(byte(rng));
    ASSERT_EQ(decode_every_record(input.substr(0, input.size() - rng() % 20)), "") << i;
  }
  // The extremes of the amount layout.
  for (const char* amount : {"\xff\xff\xff\xff\xff\xff\xff\xff", "\xff\xff\xff\xff\xff\xff\x7f\xff",
                             "\x00\x00\x00\x00\x00\x00\x00\x01"})
    EXPECT_EQ(decode_every_record(std::string(amount, 8)), "");
}
