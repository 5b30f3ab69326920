#include "data/chainwalk.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kova::data;

namespace {

// TYPLK with the eight heads empty unless given, then the further elements.
std::vector<TypeLink> links(TypeLink ac_head, std::vector<TypeLink> further) {
  std::vector<TypeLink> l(kTypeChains);
  l[0] = ac_head;
  l.insert(l.end(), further.begin(), further.end());
  return l;
}

}  // namespace

TEST(ChainWalk, TypeChainsStopAtEveryBadLink) {
  struct Case {
    const char* what;
    std::vector<TypeLink> links;
    std::vector<std::int64_t> records;
    bool damaged;
  } cases[] = {
      {"sound", links({1, 9}, {{2, 10}, {4, 0}}), {1, 2, 4}, false},
      {"empty", links({0, 0}, {}), {}, false},
      {"element to itself", links({1, 9}, {{2, 9}}), {1, 2}, true},
      {"element back to a head", links({1, 9}, {{2, 3}}), {1, 2}, true},
      {"element past the file", links({1, 9}, {{2, 40}}), {1, 2}, true},
      {"account past the chart", links({1, 9}, {{7, 0}}), {1}, true},
      {"account back in the chart", links({3, 9}, {{2, 0}}), {3}, true},
      {"account 0 inside a chain", links({1, 9}, {{0, 0}}), {1}, true},
      {"negative link", links({1, -3}, {}), {1}, true},
  };
  for (const auto& c : cases) {
    ChainWalk walk;
    std::vector<std::int64_t> records;
    walk.type_chain(c.links, 1, 5, records);
    EXPECT_EQ(records, c.records) << c.what;
    EXPECT_EQ(walk.damaged(), c.damaged) << c.what;
  }
}

TEST(ChainWalk, AShortFileHasNoChainsAndRecordZeroIsNeverFollowed) {
  ChainWalk walk;
  std::vector<std::int64_t> records{9};
  walk.type_chain({}, 1, 5, records);
  EXPECT_TRUE(records.empty());
  EXPECT_FALSE(walk.follow(0, 0, 5));
  EXPECT_FALSE(walk.damaged());
  EXPECT_TRUE(walk.follow(0, 1, 5));
  EXPECT_FALSE(walk.follow(2, 2, 5));
  EXPECT_TRUE(walk.damaged());
}

TEST(ChainWalk, ARecordCutShortIsLeftOut) {
  const std::string image = encode_type_link({1, 0}) + std::string("\x02", 1);
  const auto l = decode_type_links(image);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0], (TypeLink{1, 0}));
}
