/*
 * Runs kova::reports::type_chain over TYPLK links built in memory and checks which account records
 * it gathers and whether it reports damage. A helper turns number pairs into links, and one test
 * puts sound, damaged, empty and missing chains through it.
 */
#include "reports/statementwalk.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using kova::data::TypeLink;

std::vector<std::int64_t> chain(const std::vector<std::pair<int, int>>& pairs, int type,
                                std::int64_t accounts, bool& damaged) {
  std::vector<TypeLink> links;
  for (const auto& [account, next] : pairs)
    links.push_back({static_cast<std::int16_t>(account), static_cast<std::int16_t>(next)});
  std::vector<std::int64_t> records;
  damaged = false;
  kova::reports::type_chain(links, type, accounts, records, damaged);
  return records;
}

TEST(TypeChain, FollowsSoundChainsAndEndsDamagedOnesWithoutLooping) {
  // Records 1 to 8 are the heads by type, so the pairs a case adds start at record 9. The sound
  // case walks records 1, 9, 10 and gathers accounts 1, 2, 3.
  const std::vector<std::pair<int, int>> heads = {{1, 9}, {0, 0}, {4, 0}, {0, 0},
                                                  {0, 0}, {0, 0}, {0, 0}, {0, 0}};
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> more;  // records 9 on
    std::vector<std::int64_t> records;
    bool damaged;
  } cases[] = {
      {"sound", {{2, 10}, {3, 0}}, {1, 2, 3}, false},
      {"a link to itself", {{2, 9}}, {1, 2}, true},
      {"a link pointing back", {{2, 3}}, {1, 2}, true},
      {"a link past the file", {{2, 40}}, {1, 2}, true},
      {"an account past the count", {{2, 10}, {7, 0}}, {1, 2}, true},
      {"accounts not ascending", {{2, 10}, {1, 0}}, {1, 2}, true},
      {"an element without an account", {{0, 10}, {3, 0}}, {1}, true},
  };
  for (const Case& c : cases) {
    auto links = heads;
    links.insert(links.end(), c.more.begin(), c.more.end());
    bool damaged = false;
    // The records gathered before a bad step are kept: the walk stops there and raises the flag.
    EXPECT_EQ(chain(links, 1, 5, damaged), c.records) << c.what;
    EXPECT_EQ(damaged, c.damaged) << c.what;
  }
  bool damaged = true;
  EXPECT_EQ(chain(heads, 2, 5, damaged), std::vector<std::int64_t>{}) << "an empty chain";
  EXPECT_FALSE(damaged);
  EXPECT_EQ(chain({}, 1, 5, damaged), std::vector<std::int64_t>{}) << "no TYPLK";
  EXPECT_FALSE(damaged);
}

}  // namespace
