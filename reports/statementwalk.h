// The lead sheet table of the statement reports and their walk over the
// account type chains of the last lead sheet posting: an account stands on
// its own line, or the accounts of one type on a lead sheet are summed into
// the lead sheet's line where its first such account is met.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/chart.h"
#include "data/links.h"
#include "lib/chainblock.h"

namespace kova::reports {

// LeadSheetTable: code, title and one done mark per account type for each
// lead sheet code of LDSHT, found by its code without a search.
class LeadSheetTable {
 public:
  // Records 1 to `count` of the client's LDSHT; a record the file lacks
  // reads as blanks and is never found.
  void load(const lib::ChainBlock& block, int count);
  // The entry of a code (from 1), or 0. The first of equal codes counts.
  int find(std::string_view code) const { return find_key(key(code)); }
  // The same by the code's key.
  int find_key(std::uint16_t code_key) const {
    return by_code_.empty() ? 0 : by_code_[code_key];
  }
  // A code's two characters as one number (a missing one a blank). Inline:
  // passes over the whole chart find each account's code.
  static std::uint16_t key(std::string_view code) {
    const auto at = [&code](std::size_t i) {
      return i < code.size() ? static_cast<unsigned char>(code[i]) : static_cast<unsigned char>(' ');
    };
    return static_cast<std::uint16_t>(at(0) * 256u + at(1));
  }
  int size() const { return static_cast<int>(entries_.size()); }
  const std::string& code(int entry) const { return entries_[index(entry)].code; }
  const std::string& title(int entry) const { return entries_[index(entry)].title; }

  // Every mark cleared.
  void reset_marks();
  // Sets the mark of the chain type; false when it was set already.
  bool mark(int entry, int type);

 private:
  struct Entry {
    std::string code, title;
    std::uint32_t marks = 0;  // one bit per chain type, from bit 0
  };
  static std::size_t index(int entry) { return static_cast<std::size_t>(entry - 1); }
  std::vector<Entry> entries_;
  std::vector<int> by_code_;  // entry by the code's two characters
};

// One line of a section: an account, or a lead sheet's accounts of the
// section's type. `records` are the chart records summed into it.
struct StatementLine {
  std::string_view prefix;     // account number or lead sheet code
  std::string_view caption;    // account title (18) or lead sheet title (20)
  std::string_view workpaper;  // the account's W/P reference; empty for a lead sheet
  std::span<const std::int64_t> records;
};

class StatementWalk {
 public:
  // The client's TYPLK and its chart, held in memory; `accounts` is the
  // header's account count, cut to the records the chart holds. `table` is
  // loaded already and stays so: each account's lead sheet is found once.
  StatementWalk(const lib::ChainBlock& block, const data::ChartReader& chart,
                std::int64_t accounts, LeadSheetTable& table);

  // The lines of the section of chain type `type` (1 AC ... 8 MN). With
  // `by_lead` false every account stands alone. `poll` runs before each
  // line (the Esc test).
  void section(int type, bool by_lead, const std::function<void()>& poll,
               const std::function<void(const StatementLine&)>& line);

  // The sum of a balance kind over a line's records, in cents: one of the
  // kinds the statements print (data::stored_balance's 2 adjusted, 3
  // report, 4 tax, 5 adjusted history year 1, 11 report history, 12 tax
  // history); any other sums to 0.
  double sum(const StatementLine& line, int kind);

  // Reads what the sections look at of every account, in one pass over the
  // chart, with the balances of `kind` (one of the kinds of sum) and of its
  // prior year when they are still to be read; done by the first section
  // or sum that needs it when not before.
  void prepare(int kind);

  // Whether a chain ended on a damaged link.
  bool damaged() const { return damaged_; }

 private:
  // What the walk looks at of every chart record, read in one pass over the
  // chart, so that the chains are followed and the lines summed without
  // unpacking the accounts they pass.
  struct Links {
    std::int16_t lead_link = 0;  // next account on the lead sheet
    std::uint8_t type = 0;       // chain type, 0 for none
    std::int32_t entry = 0;      // its lead sheet's entry; 0 unknown, kBlank blank
  };
  static constexpr std::int32_t kBlank = -1;

  // One step of a walk along a lead sheet chain.
  struct Step {
    std::int32_t record = 0;  // a chart held in memory has far fewer records
    std::uint8_t type = 0;
    std::int32_t entry = 0;
  };
  // A lead sheet's chain walked from its lowest account: where its steps
  // lie in steps_, and whether it ended on a damaged link.
  struct Walked {
    std::int64_t head = 0;  // the lowest account of the lead sheet
    std::size_t begin = 0, end = 0;
    bool damaged = false;
  };

  // The records of the line of lead sheet `entry`'s accounts of a type,
  // which starts with `first`.
  void gather(int type, std::int64_t first, int entry);
  // The walk of the lead sheet links from `first`. The chain of each lead
  // sheet is walked once, from its lowest account: the first account of a
  // line stands on that walk, and the walk from it is the rest of it, to
  // the same end. Only on a damaged chain may it need a walk of its own.
  std::span<const Step> lead_walk(int entry, std::int64_t first);
  // Walks the links from `first` onto the end of `steps`; whether the walk
  // ended on a damaged link.
  bool walk(std::int64_t first, std::vector<Step>& steps) const;

  // The pass over the chart: the links when they are still to be read,
  // and the balances of the kind in `place` (none for -1) with its prior
  // year's.
  void read_chart(int place);
  void read_links(std::int64_t n, std::string_view stored);

  const data::ChartReader& chart_;
  std::int64_t accounts_;
  LeadSheetTable& table_;
  std::vector<data::TypeLink> links_;
  bool links_read_ = false;
  std::vector<Links> accounts_links_;  // by chart record, from 1
  // The balances of each statement kind by chart record, in the order of
  // the kinds above, decoded in a pass over the chart when a sum first asks
  // for one of them: a run prints two of the six.
  const std::vector<double>& balances_of(std::size_t place);
  std::array<std::vector<double>, 6> balances_;
  bool damaged_ = false;
  std::vector<Walked> walked_;  // by lead sheet entry
  std::vector<Step> steps_;     // the walks of walked_, one after another
  std::vector<Step> own_walk_;
  std::vector<std::int64_t> chain_;
  data::ChartRecord account_;
  std::vector<std::int64_t> members_;
};

}  // namespace kova::reports
