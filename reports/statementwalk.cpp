/*
 * Turns the chart's accounts into the printed lines of a statement section and adds up their
 * balances. One pass over the chart decodes the links of each account and, when a balance kind is
 * asked for, its balances, into arrays indexed by record number; chain walks and sums work from
 * those arrays. A section follows its type chain, and the first account met of a lead sheet
 * gathers the sheet's other accounts of that type along the lead sheet chain. Marks in the table
 * keep a sheet from coming up twice for a type, and they last until reset_marks.
 */
#include "reports/statementwalk.h"

#include <algorithm>

#include "data/chainwalk.h"
#include "data/codefile.h"
#include "data/fields.h"
#include "platform/dos.h"

namespace kova::reports {

namespace {

// The key of the blank code.
const std::uint16_t kBlankCode = LeadSheetTable::key("  ");

// The balance kinds the statements print, and the place of a kind among
// them (-1 for another).
constexpr int kStatementKinds[] = {2, 3, 4, 5, 11, 12};
// The order of the six kinds matters: a kind's partner year stands three places on, so kinds 2 and
// 5 are at 0 and 3, and read_chart finds one from the other.
int kind_place(int kind) {
  for (int i = 0; i < 6; ++i)
    if (kStatementKinds[i] == kind) return i;
  return -1;
}

// The chain number of a stored account type, by the type's two characters.
int chain_of(std::string_view type) {
  static const std::vector<std::uint8_t> kChains = [] {
    std::vector<std::uint8_t> chains(256 * 256, 0);
    for (const std::string_view t : data::kTypeChainOrder)
      chains[LeadSheetTable::key(t)] = static_cast<std::uint8_t>(data::type_chain(t));
    return chains;
  }();
  return kChains[LeadSheetTable::key(type)];
}

}  // namespace

void LeadSheetTable::load(const lib::ChainBlock& block, int count) {
  entries_.clear();
  // Sized before the early returns, so a count of zero or a file that does not open leaves a table
  // in which every code is unknown.
  by_code_.assign(256 * 256, 0);
  if (count <= 0) return;
  platform::RecordFile file;
  if (!file.open(lib::data_file_name(block, "LDSHT"), data::kCodeRecordLength)) return;
  const std::string bytes = file.get_range(1, count);
  entries_.resize(static_cast<std::size_t>(count));
  for (int i = 1; i <= count; ++i) {
    const auto offset = index(i) * data::kCodeRecordLength;
    const std::string_view stored =
        offset < bytes.size() ? std::string_view(bytes).substr(offset, data::kCodeRecordLength)
                              : std::string_view();
    data::LeadSheetRecord rec = data::decode_lead_sheet(stored);
    Entry& e = entries_[index(i)];
    e.code = std::move(rec.Code);
    e.title = std::move(rec.Title);
    int& slot = by_code_[key(e.code)];
    if (slot == 0 && key(e.code) != kBlankCode) slot = i;
  }
}

void LeadSheetTable::reset_marks() {
  for (Entry& e : entries_) e.marks = 0;
}

bool LeadSheetTable::mark(int entry, int type) {
  std::uint32_t& marks = entries_[index(entry)].marks;
  const std::uint32_t bit = 1u << (type - 1);
  if (marks & bit) return false;
  marks |= bit;
  return true;
}

StatementWalk::StatementWalk(const lib::ChainBlock& block, const data::ChartReader& chart,
                             std::int64_t accounts, LeadSheetTable& table)
    : chart_(chart),
      accounts_(std::clamp<std::int64_t>(accounts, 0, chart.records())),
      table_(table),
      links_(data::read_type_links(lib::data_file_name(block, "TYPLK"))) {}

// An empty vector means not yet read; once read it has accounts_ + 1 slots, so even a chart with
// no accounts is not read again. Kind 0 is no statement kind and asks for the links alone.
void StatementWalk::prepare(int kind) {
  const int place = kind_place(kind);
  const bool balances_due = place >= 0 && balances_[static_cast<std::size_t>(place)].empty();
  if (!links_read_ || balances_due) read_chart(balances_due ? place : -1);
}

void StatementWalk::read_chart(int place) {
  const bool links = !links_read_;
  links_read_ = true;
  const auto records = static_cast<std::size_t>(accounts_ + 1);
  if (links) {
    accounts_links_.assign(records, {});
    walked_.assign(static_cast<std::size_t>(table_.size() + 1), {});
  }
  // A statement prints a balance beside its prior year's: the two are
  // decoded in the same pass.
  const auto current = static_cast<std::size_t>(place), prior = (current + 3) % 6;
  // Asking for place 3 first gives (3 + 3) % 6 = 0, so the same pair is read from either side.
  // With place -1 both indexes are meaningless, and the tests on place keep them from being used.
  const int kind = place < 0 ? 0 : kStatementKinds[current];
  const int prior_kind = place < 0 ? 0 : kStatementKinds[prior];
  if (place >= 0) {
    balances_[current].assign(records, 0);
    balances_[prior].assign(records, 0);
  }
  for (std::int64_t n = 1; n <= accounts_; ++n) {
    const std::string_view stored = chart_.stored(n);
    const auto i = static_cast<std::size_t>(n);
    if (links) read_links(n, stored);
    if (place >= 0) {
      balances_[current][i] = data::stored_balance(stored, kind);
      balances_[prior][i] = data::stored_balance(stored, prior_kind);
    }
  }
}

void StatementWalk::read_links(std::int64_t n, std::string_view stored) {
  Links& l = accounts_links_[static_cast<std::size_t>(n)];
  l.lead_link = data::stored_lead_sheet_link(stored);
  l.type = static_cast<std::uint8_t>(chain_of(data::stored_account_type(stored)));
  const std::uint16_t code = LeadSheetTable::key(data::stored_lead_sheet_code(stored));
  l.entry = code == kBlankCode ? kBlank : table_.find_key(code);
  // Records come in rising order, so the first to claim a lead sheet is its lowest account.
  if (l.entry > 0 && walked_[static_cast<std::size_t>(l.entry)].head == 0)
    walked_[static_cast<std::size_t>(l.entry)].head = n;
}

void StatementWalk::section(int type, bool by_lead, const std::function<void()>& poll,
                            const std::function<void(const StatementLine&)>& line) {
  prepare(0);
  if (data::type_chain_records(links_, type, accounts_, chain_)) damaged_ = true;
  for (const std::int64_t record : chain_) {
    const Links& l = accounts_links_[static_cast<std::size_t>(record)];
    const int entry = !by_lead || l.entry == kBlank ? -1 : l.entry;
    // A lead sheet's accounts stand in the line of its first one.
    if (entry > 0 && !table_.mark(entry, type)) continue;
    // A code that LDSHT lacks: the account alone, when it is of the type.
    if (entry == 0 && l.type != type) continue;
    poll();
    if (entry > 0) {
      gather(type, record, entry);
      // The line's texts and records are views into the table and members_, and the next line
      // overwrites members_, so the callback must not keep them.
      line({table_.code(entry), table_.title(entry), {}, members_});
    } else {
      chart_.READCHART(record, account_);
      members_.assign(1, record);
      line({account_.AccountNumber, account_.Title, account_.WorkPaperRef, members_});
    }
  }
}

// For type 1 on a walk of records 7, 9 and 12 of one lead sheet, with types 1, 3 and 1, members_
// becomes 7 and 12. The walk's first step is skipped because `first` is in already.
void StatementWalk::gather(int type, std::int64_t first, int entry) {
  members_.assign(1, first);
  for (const Step& s : lead_walk(entry, first).subspan(1))
    if (s.type == type && s.entry == entry) members_.push_back(s.record);
}

// The span returned points into steps_ or own_walk_, and a later call may move or clear either, so
// it is good until the next call.
std::span<const StatementWalk::Step> StatementWalk::lead_walk(int entry, std::int64_t first) {
  Walked& w = walked_[static_cast<std::size_t>(entry)];
  if (w.end == 0) {
    w.begin = steps_.size();
    w.damaged = walk(w.head, steps_);
    w.end = steps_.size();
  }
  const std::span<const Step> walked(steps_.data() + w.begin, w.end - w.begin);
  // A binary search, which counts on the records rising along the walk: with steps 3, 8 and 15 and
  // `first` 8, the result is 8 and 15.
  const auto at = std::lower_bound(walked.begin(), walked.end(), first,
                                   [](const Step& s, std::int64_t r) { return s.record < r; });
  if (at != walked.end() && at->record == first) {
    damaged_ = damaged_ || w.damaged;
    return walked.subspan(static_cast<std::size_t>(at - walked.begin()));
  }
  own_walk_.clear();
  // The walk stands left of the ||, so it runs even when damaged_ is already set; the other way
  // round own_walk_ would then stay empty.
  damaged_ = walk(first, own_walk_) || damaged_;
  return own_walk_;
}

bool StatementWalk::walk(std::int64_t first, std::vector<Step>& steps) const {
  data::ChainWalk w(first, accounts_);
  for (; w.on(); w.follow(accounts_links_[static_cast<std::size_t>(w.record())].lead_link)) {
    const Links& l = accounts_links_[static_cast<std::size_t>(w.record())];
    steps.push_back({static_cast<std::int32_t>(w.record()), l.type, l.entry});
  }
  return w.damaged();
}

double StatementWalk::sum(const StatementLine& line, int kind) {
  const int place = kind_place(kind);
  double total = 0;
  if (place < 0) return total;
  const std::vector<double>& balances = balances_of(static_cast<std::size_t>(place));
  for (const std::int64_t record : line.records) total += balances[static_cast<std::size_t>(record)];
  return total;
}

const std::vector<double>& StatementWalk::balances_of(std::size_t place) {
  if (balances_[place].empty()) read_chart(static_cast<int>(place));
  return balances_[place];
}

}  // namespace kova::reports
