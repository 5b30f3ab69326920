#include "data/chainwalk.h"

#include <gtest/gtest.h>

#include <vector>

using kova::data::ChainWalk;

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
