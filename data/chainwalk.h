// The link chains that lead sheet posting leaves, walked with guards: the
// account type chains of TYPLK and the chart's lead sheet chains. A link is
// followed only when it names a record of the file (from 1 to its count)
// above the one it leaves, so that a damaged chain (a link back to itself,
// one that points back or past the end) ends instead of looping or reading
// record 0; the walk then knows the chains are damaged.
//
// TYPLK: 4-byte records, bytes 1-2 the chart record of an account (0 none),
// bytes 3-4 the next TYPLK record of the same chain (0 the end). Records 1
// to 8 are the first elements of the chains of the account types AC, AN,
// LC, LN, RN, IN, EN and MN; the further elements follow from record 9.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/links.h"

namespace kova::data {

// The records of a TYPLK image; record n is element n - 1. A last record cut
// short is left out.
std::vector<TypeLink> decode_type_links(std::string_view stored);

// TYPLK of a client read whole (a missing file is created and has no chains).
std::vector<TypeLink> read_type_links(std::string_view dos_name);

class ChainWalk {
 public:
  // Whether the link from record `from` of a file of `count` records is
  // followed: 0 ends the chain; a link not above `from` or past `count`
  // ends it too and marks the chains damaged.
  bool follow(std::int64_t from, std::int64_t link, std::int64_t count);
  // The chart records of account type chain `type` (1 AC ... 8 MN), in chain
  // order, into `records`; each one lies in 1..accounts and above the one
  // before it, or the chain ends there as damaged.
  void type_chain(const std::vector<TypeLink>& links, int type, std::int64_t accounts,
                  std::vector<std::int64_t>& records);

  bool damaged() const { return damaged_; }

 private:
  bool damaged_ = false;
};

}  // namespace kova::data
