/*
 * Checks two walks along linked records that must end even when the links are damaged. A link of 0
 * ends a chain, and any other must point further on and stay within the file, so no loop can form.
 * The records reached before a bad link are kept and the damage is reported separately. The type
 * chains add a second rule: the account numbers must rise too and lie within the chart.
 */
#include "data/chainwalk.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kova::data;

namespace {

struct Walked {
  std::vector<std::int64_t> records;
  bool damaged;
};

// Walks a chain whose links are given by record (links[r - 1] is the link
// stored in record r).
Walked walk(std::int64_t first, const std::vector<std::int64_t>& links) {
  Walked out{{}, false};
  const auto records = static_cast<std::int64_t>(links.size());
  ChainWalk w(first, records);
  // Records count from 1 and the vector from 0. With links 3, 0, 4, 0 and a start at record 1, the
  // walk reads links[0] and goes to 3, then 4, then stops at 0.
  for (; w.on(); w.follow(links[static_cast<std::size_t>(w.record() - 1)]))
    out.records.push_back(w.record());
  out.damaged = w.damaged();
  return out;
}

TEST(ChainWalk, SoundAndDamagedChains) {
  struct Case {
    const char* what;
    std::int64_t first;
    std::vector<std::int64_t> links;
    std::vector<std::int64_t> records;
    bool damaged;
  } cases[] = {
      {"empty chain", 0, {0, 0}, {}, false},
      {"ascending to its end", 1, {3, 0, 4, 0}, {1, 3, 4}, false},
      {"one record", 2, {0, 0}, {2}, false},
      {"a record naming itself", 1, {2, 2, 0}, {1, 2}, true},
      {"a link pointing back", 2, {0, 3, 1}, {2, 3}, true},
      {"a link past the records", 1, {9, 0}, {1}, true},
      {"a negative link", 1, {-4, 0}, {1}, true},
      {"a first link past the records", 5, {0, 0}, {}, true},
      {"a negative first link", -1, {0}, {}, true},
      {"no records at all", 1, {}, {}, true},
  };
  for (const Case& c : cases) {
    const Walked w = walk(c.first, c.links);
    EXPECT_EQ(w.records, c.records) << c.what;
    EXPECT_EQ(w.damaged, c.damaged) << c.what;
  }
}

}  // namespace

namespace {

// TYPLK with the eight heads empty unless given, then the further elements.
std::vector<TypeLink> links(TypeLink ac_head, std::vector<TypeLink> further) {
  // The heads take elements 1 to 8, so the first further element is number 9.
  std::vector<TypeLink> l(kTypeChains);
  l[0] = ac_head;
  l.insert(l.end(), further.begin(), further.end());
  return l;
}

// Each pair is an account and the next element. In the sound case the head gives account 1 and
// leads to element 9 with account 2, then to element 10 with account 4, whose 0 ends the chain.
// The chart has 5 accounts, so account 7 is refused before it is collected, while a bad link is
// found only after its own account was.
TEST(TypeChains, StopAtEveryBadLink) {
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
    std::vector<std::int64_t> records;
    EXPECT_EQ(type_chain_records(c.links, 1, 5, records), c.damaged) << c.what;
    EXPECT_EQ(records, c.records) << c.what;
  }
}

TEST(TypeChains, AShortFileHasNoChainsAndARecordCutShortIsLeftOut) {
  // Starts with an old entry to show that the list is cleared even when there is no chain.
  std::vector<std::int64_t> records{9};
  EXPECT_FALSE(type_chain_records({}, 1, 5, records));
  EXPECT_TRUE(records.empty());
  const std::string image =
      encode_type_link({1, 0}) + encode_type_link({-2, 0x1234}) + std::string("\x02", 1);
  const auto l = decode_type_links(image);
  // The single byte at the end is not a whole record and yields no element.
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0], (TypeLink{1, 0}));
  EXPECT_EQ(l[1], (TypeLink{-2, 0x1234}));
}

}  // namespace
