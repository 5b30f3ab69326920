#include "data/chainwalk.h"

#include <gtest/gtest.h>

#include "data/fields.h"

namespace {

using kova::data::ChainWalk;
using kova::data::TypeLink;

std::string links_image(const std::vector<std::pair<int, int>>& links) {
  std::string bytes(links.size() * 4, '\0');
  for (std::size_t i = 0; i < links.size(); ++i) {
    kova::data::put_int16(bytes, i * 4, static_cast<std::int16_t>(links[i].first));
    kova::data::put_int16(bytes, i * 4 + 2, static_cast<std::int16_t>(links[i].second));
  }
  return bytes;
}

std::vector<std::int64_t> chain(const std::vector<std::pair<int, int>>& links, int type,
                                std::int64_t accounts, bool& damaged) {
  ChainWalk walk;
  std::vector<std::int64_t> records;
  walk.type_chain(kova::data::decode_type_links(links_image(links) + "\x01"), type, accounts,
                  records);
  damaged = walk.damaged();
  return records;
}

TEST(ChainWalk, FollowsSoundChainsAndEndsDamagedOnesWithoutLooping) {
  const std::vector<std::pair<int, int>> heads = {{1, 9}, {0, 0}, {4, 0}, {0, 0},
                                                  {0, 0}, {0, 0}, {0, 0}, {0, 0}};
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> more;  // records 9 on
    std::int64_t accounts;
    std::vector<std::int64_t> records;
    bool damaged;
  } cases[] = {
      {"sound", {{2, 10}, {3, 0}}, 5, {1, 2, 3}, false},
      {"a link to itself", {{2, 9}}, 5, {1, 2}, true},
      {"a link back to a head", {{2, 3}}, 5, {1, 2}, true},
      {"a link past the file", {{2, 40}}, 5, {1, 2}, true},
      {"an account past the count", {{2, 10}, {7, 0}}, 5, {1, 2}, true},
      {"accounts not ascending", {{2, 10}, {1, 0}}, 5, {1, 2}, true},
      {"an element without an account", {{0, 10}, {3, 0}}, 5, {1}, true},
  };
  for (const Case& c : cases) {
    auto links = heads;
    links.insert(links.end(), c.more.begin(), c.more.end());
    bool damaged = false;
    EXPECT_EQ(chain(links, 1, c.accounts, damaged), c.records) << c.what;
    EXPECT_EQ(damaged, c.damaged) << c.what;
  }
  bool damaged = true;
  EXPECT_EQ(chain(heads, 2, 5, damaged), std::vector<std::int64_t>{}) << "an empty chain";
  EXPECT_FALSE(damaged);
  EXPECT_EQ(chain({}, 1, 5, damaged), std::vector<std::int64_t>{}) << "no TYPLK";
}

}  // namespace
