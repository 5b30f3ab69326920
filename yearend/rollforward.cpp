/*
 * Moves a client's balances on by one year. The new chart, client record and header are first
 * built in memory, then written in one rollback scope together with the emptied journal files. The
 * caller's client and header are replaced only after the commit succeeds, so a failure leaves both
 * as they were.
 */
#include "yearend/rollforward.h"

#include <algorithm>

#include "data/chart.h"
#include "data/fields.h"
#include "data/rollback.h"
#include "data/write_hook.h"

namespace kova::yearend {

namespace {

std::string file_name(const RollForward& t, const char* stem) {
  return t.data_path + stem + t.client_ext;
}

// An account with no balance of any year and no remarks is left as it is.
bool idle(const data::ChartRecord& a) {
  const bool no_history = std::all_of(a.History.begin(), a.History.end(),
                                      [](double v) { return v == 0; });
  return a.Book == 0 && a.Adjusted == 0 && a.Report == 0 && a.Tax == 0 && no_history &&
         a.ReportHistory == 0 && a.TaxHistory == 0 &&
         a.Remarks.find_first_not_of(' ') == std::string::npos;
}

void roll_account(data::ChartRecord& a, const RollForward& t) {
  // Copied from the back because the ranges overlap; from the front, year 1 would fill every
  // place. Values 1 to 6 become 1, 1, 2, 3, 4, 5, the oldest drops out, and the first place then
  // takes the adjusted balance.
  std::copy_backward(a.History.begin(), a.History.end() - 1, a.History.end());
  a.History[0] = a.Adjusted;
  a.ReportHistory = a.Report;
  a.TaxHistory = a.Tax;
  // Must come after the three copies above, which read these balances.
  a.Book = a.Adjusted = a.Report = a.Tax = 0;
  if (t.clear_references) a.WorkPaperRef = std::string(6, ' ');
  if (t.clear_remarks) a.Remarks = std::string(60, ' ');
}

// The chart with every account rolled (a record the file lacks or holds in
// part completed as an empty one), the records beyond the count kept;
// `rolled` gets the number of records changed.
std::string rolled_chart(const std::string& stored, std::int64_t accounts, const RollForward& t,
                         std::int64_t& rolled) {
  constexpr std::size_t length = data::kChartRecordLength;
  const std::string_view all(stored);
  std::string image;
  image.reserve(std::max(stored.size(), static_cast<std::size_t>(accounts) * length));
  rolled = 0;
  for (std::int64_t i = 0; i < accounts; ++i) {
    const std::size_t at = static_cast<std::size_t>(i) * length;
    const std::string bytes = data::completed(
        at < all.size() ? all.substr(at, length) : std::string_view(), data::empty_chart_record());
    data::ChartRecord a;
    data::decode_chart(bytes, a);
    if (idle(a)) {
      // Idle accounts keep their stored bytes instead of being decoded and encoded again.
      image += bytes;
      continue;
    }
    roll_account(a, t);
    image += data::encode_chart(a);
    ++rolled;
  }
  // With 3 accounts and 5 records stored, records 4 and 5 are added unchanged.
  if (all.size() > image.size()) image.append(all.substr(image.size()));
  return image;
}

// Works on its own copy. The old fiscal year-end has to enter the history before the new one
// overwrites it.
data::ClientRecord rolled_client(data::ClientRecord c, const std::string& new_year_end) {
  std::copy_backward(c.HistoryYearEnd.begin(), c.HistoryYearEnd.end() - 1, c.HistoryYearEnd.end());
  c.HistoryYearEnd[0] = c.FiscalYearEnd;
  c.FiscalYearEnd = new_year_end;
  std::copy_backward(c.HistoryTotal.begin(), c.HistoryTotal.end() - 1, c.HistoryTotal.end());
  c.HistoryTotal[0] = c.AdjustedTotal;
  c.BookTotal = c.AdjustedTotal = c.ReportTotal = c.TaxTotal = 0;
  return c;
}

data::HeaderCounters rolled_header(data::HeaderCounters h) {
  using namespace data::headr;
  // The journals are emptied in the same run, so their counts and last numbers return to 0; the
  // other counters stay.
  for (Record r : {LastAdjusting, LastReclass, LastTaxReclass, Entries, Lines}) h[r] = 0;
  h[PostingNeeded] = 1;
  return h;
}

bool write_files(RollForward& t, const std::string& chart, const data::ClientRecord& client,
                 const data::HeaderCounters& header) {
  const std::string chart_name = file_name(t, "CHART"), clien = file_name(t, "CLIEN");
  const char* const journals[] = {"TRANS", "JRNAL", "TRLNK", "HSTAJ"};
  data::RollbackScope scope("ROLL FORWARD", {chart_name, clien, file_name(t, "HEADR"),
                                             file_name(t, "TRANS"), file_name(t, "JRNAL"),
                                             file_name(t, "TRLNK"), file_name(t, "HSTAJ")});
  // The chart is closed so that its file can be replaced by name.
  t.chart.close();
  const bool replaced = platform::replace_file(chart_name, chart);
  // The open is tested first, so the chart is reopened even when the replacement failed.
  if (!t.chart.open(chart_name, data::kChartRecordLength) || !replaced) return false;
  {
    // Read from the old file before the record is overwritten, because encode_client takes it
    // separately from the client record.
    const std::string code3 = data::read_client_code3(clien);
    platform::RecordFile file;
    if (!file.open(clien, data::kClientRecordLength) ||
        !file.put(1, data::encode_client(client, code3)))
      return false;
  }
  {
    platform::RecordFile file;
    if (!file.open(file_name(t, "HEADR"), 2) || !file.put_range(1, data::encode_header(header)))
      return false;
  }
  for (const char* stem : journals)
    if (!platform::replace_file(file_name(t, stem), kEmptiedJournal)) return false;
  return scope.commit();
}

}  // namespace

bool roll_forward_year(RollForward& t) {
  // A negative count becomes 0, which keeps the size reserved for the chart valid.
  const std::int64_t accounts = std::max<std::int64_t>(0, t.header[data::headr::Accounts]);
  std::int64_t rolled = 0;
  const std::string chart = rolled_chart(t.chart.read_all(), accounts, t, rolled);
  const data::ClientRecord client = rolled_client(t.client, t.new_year_end);
  const data::HeaderCounters header = rolled_header(t.header);
  if (!write_files(t, chart, client, header)) {
    // The rollback scope has ended with write_files, so the chart is opened again here for the
    // caller to go on using.
    t.chart.open(file_name(t, "CHART"), data::kChartRecordLength);
    return false;
  }
  t.client = client;
  t.header = header;
  // Counted only after success: one write for each changed account and one more.
  for (std::int64_t w = 0; w < rolled + 1; ++w) data::counted_write();
  return true;
}

}  // namespace kova::yearend
