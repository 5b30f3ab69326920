#include "chart/changeaccount.h"

#include <cmath>

#include "chart/addaccount.h"
#include "data/journal.h"

namespace kova::chart {

bool has_zero_balances(const data::ChartRecord& a) {
  auto zero = [](double cents) { return std::fabs(cents) < 0.01; };
  for (double h : a.History)
    if (!zero(h)) return false;
  return zero(a.Book) && zero(a.Adjusted) && zero(a.Report) && zero(a.Tax) &&
         zero(a.ReportHistory) && zero(a.TaxHistory);
}

bool delete_chart_record(platform::RecordFile& chart, data::HeaderCounters& header,
                         std::int64_t& current, data::ChartRecord& account) {
  header[data::headr::PostingNeeded] = 1;
  const std::int64_t count = header[data::headr::Accounts];
  if (current == count) {
    --current;
  } else if (!chart.put_range(current, chart.get_range(current + 1, count - current))) {
    return false;
  }
  account.AccountNumber = std::string(data::kDeletedAccount);
  return data::WRITECHART(chart, count, account);
}

void renumber_journal(const lib::ChainBlock& block, const data::HeaderCounters& header,
                      std::string_view old_number, std::string_view new_number) {
  platform::RecordFile journal(data::journal_lines_file_name(block.DataPath, block.ClientExt),
                               data::kEntryLineLength);
  const std::int64_t lines = header[data::headr::Lines];
  if (!journal.is_open() || lines < 1) return;
  const std::string stored = journal.get_range(1, lines);
  std::string old_key(old_number);
  old_key.resize(data::kLineAccountWidth, ' ');
  for (std::int64_t r = 1; r * data::kEntryLineLength <= static_cast<std::int64_t>(stored.size());
       ++r) {
    std::string line = stored.substr((r - 1) * data::kEntryLineLength, data::kEntryLineLength);
    if (data::line_account(line) != old_key) continue;
    data::set_line_account(line, new_number);
    data::put_entry_line(journal, r, line);
  }
}

bool renumber_account(platform::RecordFile& chart, data::HeaderCounters& header,
                      std::int64_t& current, data::ChartRecord& account,
                      std::string_view new_number) {
  const bool deleted = delete_chart_record(chart, header, current, account);
  --header[data::headr::Accounts];
  account.AccountNumber = std::string(new_number);
  const bool inserted = deleted && insert_chart_record(chart, header, account);
  ++header[data::headr::Accounts];
  return inserted;
}

}  // namespace kova::chart
