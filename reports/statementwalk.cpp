#include "reports/statementwalk.h"

#include <algorithm>

#include "data/codefile.h"
#include "data/fields.h"
#include "platform/dos.h"

namespace kova::reports {

std::size_t LeadSheetTable::key(std::string_view code) {
  const std::string two = data::padded(code, 2);
  return static_cast<unsigned char>(two[0]) * 256u + static_cast<unsigned char>(two[1]);
}

void LeadSheetTable::load(const lib::ChainBlock& block, int count) {
  entries_.clear();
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
    const data::LeadSheetRecord rec = data::decode_lead_sheet(stored);
    Entry& e = entries_[index(i)];
    e.code = rec.Code;
    e.title = rec.Title;
    int& slot = by_code_[key(e.code)];
    if (slot == 0 && !data::trimmed(e.code).empty()) slot = i;
  }
}

int LeadSheetTable::find(std::string_view code) const {
  return by_code_.empty() ? 0 : by_code_[key(code)];
}

void LeadSheetTable::reset_marks(int types) {
  for (Entry& e : entries_) e.marks.assign(static_cast<std::size_t>(types), 'N');
}

bool LeadSheetTable::mark(int entry, int type) {
  std::string& marks = entries_[index(entry)].marks;
  const auto at = static_cast<std::size_t>(type - 1);
  if (at >= marks.size()) marks.resize(at + 1, 'N');
  if (marks[at] == 'Y') return false;
  marks[at] = 'Y';
  return true;
}

StatementWalk::StatementWalk(const lib::ChainBlock& block, const data::ChartReader& chart,
                             std::int64_t accounts, LeadSheetTable& table)
    : chart_(chart),
      accounts_(std::clamp<std::int64_t>(accounts, 0, chart.records())),
      table_(table),
      links_(data::read_type_links(lib::data_file_name(block, "TYPLK"))),
      members_(1) {}

void StatementWalk::section(int type, bool by_lead, const std::function<void()>& poll,
                            const std::function<void(const StatementLine&)>& line) {
  walk_.type_chain(links_, type, accounts_, chain_);
  const std::string_view section_type = kChainTypes[type - 1];
  for (const std::int64_t record : chain_) {
    poll();
    data::ChartRecord& account = members_[0];
    chart_.READCHART(record, account);
    const std::string_view code =
        by_lead ? std::string_view(account.LeadSheetCode) : std::string_view();
    const int entry = data::trimmed(code).empty() ? -1 : table_.find(code);
    if (entry > 0) {
      if (!table_.mark(entry, type)) continue;
      gather(type, record);
      line({table_.code(entry), table_.title(entry), {}, {members_.data(), used_}});
      continue;
    }
    // A code that LDSHT lacks: the account alone, when it is of the type.
    if (entry == 0 && account.AccountType != section_type) continue;
    line({account.AccountNumber, account.Title, account.WorkPaperRef, {members_.data(), 1}});
  }
}

void StatementWalk::gather(int type, std::int64_t first) {
  used_ = 1;
  const std::string code = members_[0].LeadSheetCode;
  const std::string_view section_type = kChainTypes[type - 1];
  std::int64_t at = first;
  std::int64_t next = members_[0].LeadSheetLink;
  while (walk_.follow(at, next, accounts_)) {
    at = next;
    if (members_.size() <= used_) members_.resize(used_ + 1);
    data::ChartRecord& account = members_[used_];
    chart_.READCHART(at, account);
    next = account.LeadSheetLink;
    if (account.AccountType == section_type && account.LeadSheetCode == code) ++used_;
  }
}

}  // namespace kova::reports
