// The guarded walk along the chains that lead sheet posting builds: an
// account's journal lines in TRLNK, the accounts of a type in TYPLK and the
// accounts of a lead sheet through chart bytes 131-132. Every chain runs in
// ascending record order, so a link that is not above the record before it,
// or that names no record of its file, cannot be sound: it ends the walk and
// marks it damaged, and no walk ever loops or reads record 0.
//
//   for (data::ChainWalk w(head, records); w.on(); w.follow(next_of(w.record())))
//     visit(w.record());
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/links.h"

namespace kova::data {

// What a report that met a damaged chain tells after it.
inline constexpr const char* kChainsDamaged = "ACCOUNT CHAINS DAMAGED - RUN LEAD SHEET POSTING";

class ChainWalk {
 public:
  // A chain of a file of records 1..`records` that starts at `first`; a
  // first link of 0 is an empty chain.
  ChainWalk(std::int64_t first, std::int64_t records) : records_(records) { step(first); }

  // Whether the walk stands on a record.
  bool on() const { return current_ != 0; }
  // The record it stands on, from 1.
  std::int64_t record() const { return current_; }
  // Goes on by the link stored in the current record; 0 ends the chain.
  void follow(std::int64_t link) { step(link); }
  // Whether a link ended the walk that no sound chain holds.
  bool damaged() const { return damaged_; }

 private:
  void step(std::int64_t link) {
    if (link != 0 && (link <= current_ || link > records_)) {
      damaged_ = true;
      link = 0;
    }
    current_ = link;
  }

  std::int64_t records_;
  std::int64_t current_ = 0;
  bool damaged_ = false;
};

// The records of a TYPLK image; record n is element n - 1. A last record cut
// short is left out.
std::vector<TypeLink> decode_type_links(std::string_view stored);

// TYPLK of a client read whole (a missing file is created and has no chains).
std::vector<TypeLink> read_type_links(std::string_view dos_name);

// The chart records of account type chain `type` (1 AC ... 8 MN), in chain
// order. Each element lies after the eight heads and above the one before
// it, each account in 1..accounts and above the one before it; a chain that
// breaks either rule ends there. Returns whether it did (the chain damaged).
bool type_chain_records(const std::vector<TypeLink>& links, int type, std::int64_t accounts,
                        std::vector<std::int64_t>& records);

}  // namespace kova::data
