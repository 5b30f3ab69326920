/*
 * Turns the rows of a finished consolidation into chart records and a client record, and writes
 * them as the consolidated client's files. Callers build the accounts and the client with the
 * small functions here, then pass them to create_consolidated_chart(), which points the chain
 * block at the consolidated client, opens a rollback scope, writes the files, sorts the chart and
 * commits. The file names come from the block, so it must be switched over before a name is made.
 */
#include "consol/consolidatedclient.h"

#include <algorithm>

#include "data/consolfiles.h"
#include "data/fields.h"
#include "data/header.h"
#include "data/rollback.h"
#include "data/sortch.h"
#include "data/write_hook.h"
#include "lib/frame.h"
#include "lib/vidprint.h"
#include "platform/dos.h"

namespace kova::consol {

namespace {

constexpr const char* kBlankCode = "BLANK";

// The block's data path, put back however the routine is left.
class DataPathKept {
 public:
  // Only DataPath is put back; ClientExt and ClientName stay those of the consolidated client
  // after create_consolidated_chart().
  explicit DataPathKept(lib::ChainBlock& block) : block_(block), kept_(block.DataPath) {}
  ~DataPathKept() { block_.DataPath = kept_; }
  DataPathKept(const DataPathKept&) = delete;
  DataPathKept& operator=(const DataPathKept&) = delete;

 private:
  lib::ChainBlock& block_;
  std::string kept_;
};

// Empties a journal file that exists to zero length, through no record,
// and leaves no file of the temporary name behind.
bool empty_journal(const std::string& file, const std::string& temporary) {
  // The temporary goes first: when it can't be deleted, the journal has not been touched. A
  // journal that doesn't exist is not created and counts as done.
  if (platform::file_exists(temporary) && !platform::delete_file(temporary)) return false;
  return !platform::file_exists(file) || platform::replace_file(file, "");
}

bool write_files(const lib::ChainBlock& block, const ConsolidatedClient& consolidated) {
  const auto name = [&](const char* stem) { return lib::data_file_name(block, stem); };
  const std::string chart = name("CHART");
  // Noted before CHART is replaced, because afterwards the file would exist in any case and the
  // journals would be emptied even for a new client.
  const bool had_chart = platform::file_exists(chart);
  std::string old_chart;
  if (had_chart && !platform::read_file(chart, old_chart)) return false;
  if (!platform::replace_file(chart, consolidated_chart_image(old_chart, consolidated.accounts)))
    return false;
  // The chart goes out as a single file, so its accounts are counted here one by one; the records
  // marked deleted are left out.
  for (std::size_t w = 0; w < consolidated.accounts.size(); ++w) data::counted_write();
  if (had_chart && (!empty_journal(name("TRANS"), name("TR$$$")) ||
                    !empty_journal(name("JRNAL"), name("JR$$$"))))
    return false;
  if (!data::write_client_record(name("CLIEN"), consolidated.client, block.ClientCode3))
    return false;
  data::HeaderCounters header;
  // The count is stored in 16 bits, so the chart must stay within 32,767 accounts.
  header[data::headr::Accounts] = static_cast<std::int16_t>(consolidated.accounts.size());
  header[data::headr::PostingNeeded] = 1;
  return data::write_header_counters(name("HEADR"), header);
}

}  // namespace

// The fields are copied by name instead of taking the whole record, so that what is not listed,
// such as history balances, keeps its default.
data::ChartRecord consolidated_account(const data::ChartRecord& texts, double total_cents) {
  data::ChartRecord a;
  a.AccountNumber = texts.AccountNumber;
  a.Title = texts.Title;
  a.AccountType = texts.AccountType;
  a.LeadSheetCode = texts.LeadSheetCode;
  a.ReviewCode = texts.ReviewCode;
  a.OptionCode1 = texts.OptionCode1;
  a.OptionCode2 = texts.OptionCode2;
  a.WorkPaperRef = texts.WorkPaperRef;
  a.Subcode = texts.Subcode;
  a.TaxCode = texts.TaxCode;
  a.Book = a.Adjusted = a.Report = a.Tax = total_cents;
  data::pad_chart_texts(a);
  return a;
}

data::ChartRecord grouping_code_account(std::string_view code, std::string_view type,
                                        std::string_view description, double total_cents,
                                        int key) {
  data::ChartRecord t;
  const std::string number = data::with_apostrophes(code);
  t.AccountNumber = number;
  t.Title = data::with_apostrophes(description);
  t.AccountType = std::string(type);
  t.ReviewCode = "00";
  // The comparison uses the converted code, the same text that becomes the account number. "BLANK"
  // skips the switch, so no grouping field is filled. Otherwise code "12" under key 5 gives
  // account 12 with option code 1 "12" and review code "00", while key 4 overwrites the "00".
  if (number == kBlankCode) {
    t.AccountType = "AN";
  } else {
    switch (key) {
      case 1: t.LeadSheetCode = number; break;
      case 2: t.Subcode = number; break;
      case 3: t.AccountType = number; break;
      case 4: t.ReviewCode = number; break;
      case 5: t.OptionCode1 = number; break;
      case 6: t.OptionCode2 = number; break;
      case 7: t.TaxCode = number; break;
      default: break;
    }
  }
  return consolidated_account(t, total_cents);
}

std::array<std::string, 6> history_year_ends(std::string_view fiscal_year_end) {
  const std::string fye = data::padded(fiscal_year_end, 6);
  int year = 0;
  for (const char c : fye.substr(4, 2)) year = year * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
  std::array<std::string, 6> out;
  for (int k = 1; k <= 6; ++k) {
    // Adding 100 keeps the remainder from going negative: year 02 less 6 gives 96. For "123101"
    // the results run from "123100" and "123199" down to "123195".
    const int y = (year - k + 100) % 100;
    out[static_cast<std::size_t>(k - 1)] =
        fye.substr(0, 4) + static_cast<char>('0' + y / 10) + static_cast<char>('0' + y % 10);
  }
  return out;
}

data::ClientRecord grouping_client_record(std::string_view name, std::string_view fiscal_year_end,
                                          std::string_view run_date) {
  data::ClientRecord c;
  c.Name = std::string(name);
  c.FiscalYearEnd = std::string(fiscal_year_end);
  c.RunDate = std::string(run_date);
  c.HistoryYearEnd = history_year_ends(fiscal_year_end);
  c.TaxService = std::string(8, ' ');
  return c;
}

std::string consolidated_chart_image(std::string_view old_chart,
                                     const std::vector<data::ChartRecord>& accounts) {
  constexpr std::size_t length = data::kChartRecordLength;
  std::string image;
  image.reserve(std::max(old_chart.size(), accounts.size() * length));
  for (const data::ChartRecord& a : accounts) image += data::encode_chart(a);
  // The file never gets shorter. With 7 new accounts over an old chart of 10, records 8 to 10 keep
  // their place and contents except for the account number, which is overwritten by the mark. A
  // broken last record gets only as much of the mark as fits.
  if (old_chart.size() <= image.size()) return image;
  const std::size_t tail = image.size();
  image.append(old_chart.substr(tail));
  for (std::size_t at = tail; at < image.size(); at += length) {
    const std::size_t marked = std::min(data::kDeletedAccount.size(), image.size() - at);
    image.replace(at, marked, data::kDeletedAccount.substr(0, marked));
  }
  return image;
}

bool create_consolidated_chart(lib::Frame& frame, const ConsolidatedClient& consolidated,
                               int message_row) {
  lib::ChainBlock& block = frame.block();
  // Declared before the rollback scope and therefore destroyed after it, so the data path is put
  // back once the scope has ended.
  DataPathKept kept(block);
  block.DataPath = block.ConsDataPath;
  block.ClientExt = block.ConsExt;
  block.ClientName = block.ConsName;
  frame.SHOWTITLE("");
  lib::VIDPRINT("Creating Consolidated Chart of Accounts", message_row, 21, frame.normal_attr());
  lib::VIDPRINT("Please Wait", message_row + 2, 34, frame.normal_attr());

  const auto name = [&](const char* stem) { return lib::data_file_name(block, stem); };
  // The scope must list each file that write_files() can change or delete, and must open before
  // the first write. The commit comes after the sort, so a failed sort also returns without
  // committing.
  data::RollbackScope scope("CONSOLIDATED CLIENT",
                            {name("CHART"), name("CLIEN"), name("HEADR"), name("TRANS"),
                             name("JRNAL"), name("TR$$$"), name("JR$$$")});
  if (!write_files(block, consolidated)) return false;
  frame.SHOWTITLE("");
  int count = static_cast<int>(consolidated.accounts.size());
  if (!data::SORTCH(name("CHART"), count)) return false;
  return scope.commit();
}

}  // namespace kova::consol
