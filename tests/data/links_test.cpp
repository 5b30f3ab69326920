/*
 * Checks the stored form of line links, type links and lead sheet records, and the mapping from
 * account types to chain numbers. Integers take two bytes, low byte first.
 */
#include "data/links.h"

#include <gtest/gtest.h>

#include "data/codefile.h"
#include "testkit/hexbytes.h"

using kova::testkit::hex;
using namespace kova::data;

namespace {

TEST(Links, LayoutsByPosition) {
  EXPECT_EQ(encode_line_link({3, 300, -1}), hex("03 00 2c 01 ff ff"));
  EXPECT_EQ(decode_line_link(hex("03 00 2c 01 ff ff")), (LineLink{3, 300, -1}));
  EXPECT_EQ(encode_type_link({32759, 9}), hex("f7 7f 09 00"));
  EXPECT_EQ(decode_type_link(hex("f7 7f 09 00")), (TypeLink{32759, 9}));
  // Short records read as zeros.
  EXPECT_EQ(decode_line_link(hex("05")), (LineLink{5, 0, 0}));
  EXPECT_EQ(decode_type_link(""), (TypeLink{}));
}

TEST(Links, TypeChainsInTheirRecordOrder) {
  const char* types[] = {"AC", "AN", "LC", "LN", "RN", "IN", "EN", "MN"};
  // Chains count from 1, the array from 0. A type that is not listed, or is in small letters,
  // gives 0.
  for (int t = 1; t <= 8; ++t) EXPECT_EQ(type_chain(types[t - 1]), t);
  EXPECT_EQ(type_chain("ac"), 0);
  EXPECT_EQ(type_chain("  "), 0);
  EXPECT_EQ(type_chain("XX"), 0);
}

TEST(LeadSheet, WriterKeepsTheChainHeadInBytes23To24) {
  // 258 is 1 * 256 + 2, stored as 02 01 after 2 bytes of code and 20 of name.
  const std::string bytes = encode_lead_sheet({"A", "Cash", 258});
  EXPECT_EQ(bytes, "A Cash                " + hex("02 01") + "      ");
  EXPECT_EQ(decode_lead_sheet(bytes), (LeadSheetRecord{"A ", "Cash" + std::string(16, ' '), 258}));
  EXPECT_EQ(encode_lead_sheet({"ABC", std::string(25, 'x'), 0}).substr(0, 22),
            "AB" + std::string(20, 'x'));
}

}  // namespace
