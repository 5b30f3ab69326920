/*
 * Checks the ratio exclusion flags, stored as 30 two-byte records with the low byte first. Only
 * the value 1 means excluded; any other value, a record cut short or a missing file reads as
 * included. Writing goes through a hook once per record, which lets the test count 30 writes.
 */
#include "data/arxcl.h"

#include <gtest/gtest.h>

#include "data/write_hook.h"
#include "testkit/fixture_client.h"

namespace {

TEST(RatioCategories, ShortFilesAndOtherValuesReadAsIncluded) {
  // The length is given because the text holds zero bytes, which would otherwise end it.
  const std::string stored = std::string("\x01\x00\x02\x00\xff\xff\x01", 7);
  const kova::data::RatioExclusions excluded = kova::data::decode_ratio_flags(stored);
  EXPECT_TRUE(excluded[0]);
  EXPECT_FALSE(excluded[1]);  // 2
  EXPECT_FALSE(excluded[2]);  // -1
  EXPECT_FALSE(excluded[3]);  // half a record
  const std::string written = kova::data::encode_ratio_flags(excluded);
  EXPECT_EQ(written, std::string("\x01\x00", 2) + std::string(58, '\0'));
}

TEST(RatioCategories, AMissingFileReadsAsIncludedAndEachWrittenRecordCounts) {
  kova::testkit::FixtureClient fx;
  const std::string name = fx.dos_name("ARXCL");
  EXPECT_EQ(kova::data::read_ratio_flags(name), kova::data::RatioExclusions{});
  int writes = 0;
  kova::data::set_write_hook([&writes] { ++writes; });
  kova::data::RatioExclusions excluded{};
  excluded[4] = excluded[16] = true;
  EXPECT_TRUE(kova::data::write_ratio_flags(name, excluded));
  // The hook refers to a local counter, so it is removed before that goes away.
  kova::data::set_write_hook({});
  EXPECT_EQ(writes, 30);
  EXPECT_EQ(kova::data::read_ratio_flags(name), excluded);
}

}  // namespace
