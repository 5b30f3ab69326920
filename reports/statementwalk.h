// The lead sheet table of the statement reports and their walk over the
// account type chains of the last lead sheet posting: an account stands on
// its own line, or the accounts of one type on a lead sheet are summed into
// the lead sheet's line where its first such account is met.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/chainwalk.h"
#include "data/chart.h"
#include "lib/chainblock.h"

namespace kova::reports {

// The account types by chain number, 1 AC to 8 MN.
inline constexpr const char* kChainTypes[data::kTypeChains] = {"AC", "AN", "LC", "LN",
                                                               "RN", "IN", "EN", "MN"};

// LeadSheetTable: code, title and one done mark per account type for each
// lead sheet code of LDSHT, found by its code without a search.
class LeadSheetTable {
 public:
  // Records 1 to `count` of the client's LDSHT; a record the file lacks
  // reads as blanks and is never found.
  void load(const lib::ChainBlock& block, int count);
  // The entry of a code (from 1), or 0. The first of equal codes counts.
  int find(std::string_view code) const;
  int size() const { return static_cast<int>(entries_.size()); }
  const std::string& code(int entry) const { return entries_[index(entry)].code; }
  const std::string& title(int entry) const { return entries_[index(entry)].title; }

  // Every mark "N" for the first `types` account types.
  void reset_marks(int types);
  // Sets the mark of the chain type to "Y"; false when it was set already.
  bool mark(int entry, int type);

 private:
  struct Entry {
    std::string code, title, marks;
  };
  static std::size_t index(int entry) { return static_cast<std::size_t>(entry - 1); }
  static std::size_t key(std::string_view code);
  std::vector<Entry> entries_;
  std::vector<int> by_code_;  // entry by the code's two characters
};

// One line of a section: an account, or a lead sheet's accounts of the
// section's type. `accounts` are the records summed into it.
struct StatementLine {
  std::string_view prefix;     // account number or lead sheet code
  std::string_view caption;    // account title (18) or lead sheet title (20)
  std::string_view workpaper;  // the account's W/P reference; empty for a lead sheet
  std::span<const data::ChartRecord> accounts;
};

class StatementWalk {
 public:
  // The client's TYPLK and its chart, held in memory; `accounts` is the
  // header's account count, cut to the records the chart holds.
  StatementWalk(const lib::ChainBlock& block, const data::ChartReader& chart,
                std::int64_t accounts, LeadSheetTable& table);

  // The lines of the section of chain type `type` (1 AC ... 8 MN). With
  // `by_lead` false every account stands alone. `poll` runs before each
  // chain entry (the Esc test).
  void section(int type, bool by_lead, const std::function<void()>& poll,
               const std::function<void(const StatementLine&)>& line);

  // Whether a chain ended on a damaged link.
  bool damaged() const { return walk_.damaged(); }

 private:
  // The accounts of the lead sheet line that starts with members_[0].
  void gather(int type, std::int64_t first);

  const data::ChartReader& chart_;
  std::int64_t accounts_;
  LeadSheetTable& table_;
  std::vector<data::TypeLink> links_;
  data::ChainWalk walk_;
  std::vector<std::int64_t> chain_;
  std::vector<data::ChartRecord> members_;
  std::size_t used_ = 0;
};

}  // namespace kova::reports
