#include "consol/elimreport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string_view>
#include <utility>
#include <vector>

#include "data/chart.h"
#include "data/fields.h"
#include "data/journal.h"
#include "lib/getone.h"
#include "lib/keyin.h"
#include "lib/numbermask.h"
#include "lib/vidprint.h"
#include "platform/dos.h"
#include "reports/output/escbox.h"
#include "reports/output/printercheck.h"
#include "reports/output/reportoutput.h"

namespace kova::consol {

namespace {

constexpr int kPageWidth = 132;
constexpr int kPageLines = 60;
constexpr int kMargin = (kPageWidth - 100) / 2;
const char* kReportTitle = "Elimination Entries";
const std::string kRule(110, '-');
// The blanks of a detail line up to its credit column's amount.
constexpr auto kBlankLine = [] {
  std::array<char, 112> blanks{};
  blanks.fill(' ');
  return blanks;
}();

// The record of the entry a partial print starts at, or 0.
std::int64_t find_start(const ConsFiles& files, const std::string& id) {
  const data::HeaderCounters header = files.read_header_counters();
  return data::find_entry(files.journal_files(), header, id);
}

// A text centred on the 132-column page.
int centred(const std::string& text) {
  const double column = std::nearbyint((kPageWidth - static_cast<double>(text.size())) / 2);
  return std::max(1, static_cast<int>(column));
}

class Report {
 public:
  Report(const ConsFiles& files, const ElimPrintOptions& options)
      : files_(files),
        options_(options),
        header_(files.read_header_counters()),
        client_(files.read_client_record()),
        chart_(files.open_chart(header_[data::headr::Accounts])),
        titles_{std::string(data::trimmed(client_.Name)), std::string(kReportTitle),
                lib::slashed_date(client_.FiscalYearEnd)},
        run_date_("RUN DATE: " + lib::slashed_date(client_.RunDate)) {}

  std::int64_t entries() const { return std::max<std::int64_t>(0, header_[data::headr::Entries]); }
  void print(report_output::ReportOutput& out, report_output::EscBox& esc);

 private:
  void page_heading();
  void page_break() {
    if (count_ <= kPageLines) return;
    out_->form_feed();
    page_heading();
  }
  // Views of the chart's stored bytes, or of texts that outlive the print.
  struct Account {
    std::string_view title, reference;
  };
  // The number is the 8 bytes of a stored line.
  const Account& account(std::string_view number);
  std::string_view chart_number(std::int64_t record) const;
  Account chart_account(std::int64_t record);
  void index_chart();
  std::size_t slot_of(std::uint64_t key) const;
  void keep(std::uint64_t key, const Account& account);
  bool printed(const data::EntryHeader& h) const;
  void entry_block(const data::EntryHeader& h);
  void put(int column, std::string_view text, int next_column);
  void detail(std::string_view stored);
  void amount(int column, double cents) { out_->at(column, lib::format_cents(cents)); }
  void totals();

  const ConsFiles& files_;
  const ElimPrintOptions& options_;
  const data::HeaderCounters header_;
  const data::ClientRecord client_;
  // The consolidated chart, read whole once per print, and its count of
  // accounts from the header.
  const ConsChart chart_;
  // Whether the chart's numbers rise strictly from record to record; then
  // every account is put in the table before the print.
  bool ascending_ = false;
  std::deque<data::ChartRecord> short_records_;  // records the file holds cut short
  // The heading's centred lines and its run date, the same on every page.
  const std::array<std::string, 3> titles_;
  const std::string run_date_;
  report_output::ReportOutput* out_ = nullptr;
  report_output::EscBox* esc_ = nullptr;
  // The accounts known, and a table of slots by the eight bytes of their
  // numbers (open addressing, at most half full) that gives each its place
  // in `accounts_`, or -1 for a free slot.
  std::vector<Account> accounts_;
  std::vector<std::uint64_t> slot_keys_;
  std::vector<int> slot_accounts_;
  std::string jrnal_;
  std::string line_ = std::string(kBlankLine.size(), ' ');
  int count_ = 0;
  double debits_ = 0, credits_ = 0;
};

void Report::page_heading() {
  auto& out = *out_;
  out.line();
  out.line();
  for (const std::string& text : titles_) {
    out.at(centred(text), text);
    out.line();
  }
  out.at(kMargin, run_date_);
  out.line();
  out.at(kMargin, kRule);
  out.line();
  out.at(76, "WPR");
  out.at(100, "DEBIT");
  out.at(116, "CREDIT");
  out.line();
  count_ = 8;
}

bool Report::printed(const data::EntryHeader& h) const {
  if (h.EntryNumber.empty() || h.EntryNumber[0] != 'A' || h.First == 0) return false;
  if (options_.start.empty()) return true;
  return options_.partial ? h.EntryNumber >= options_.start : h.EntryNumber == options_.start;
}

void Report::entry_block(const data::EntryHeader& h) {
  auto& out = *out_;
  page_break();
  out.line();
  out.at(19, data::entry_label(h.EntryNumber));
  out.at(31, data::padded(h.Remarks1, data::kRemarksWidth));
  out.line();
  count_ += 3;
  if (!data::trimmed(h.Remarks2).empty()) {
    out.at(31, data::padded(h.Remarks2, data::kRemarksWidth));
    out.line();
    ++count_;
  }
  out.at(19, "******");
  out.line();
  page_break();
  // The lines as far as JRNAL holds them.
  const auto held = static_cast<std::int64_t>(jrnal_.size() / data::kEntryLineLength);
  for (std::int64_t r = std::max<std::int64_t>(h.First, 1); r <= std::min<std::int64_t>(h.Last, held);
       ++r) {
    esc_->ESCBOX();
    detail(std::string_view(jrnal_).substr(static_cast<std::size_t>(r - 1) * data::kEntryLineLength,
                                           data::kEntryLineLength));
  }
  out.line();
  out.line();
  count_ += 2;
}

// Bytes 1-8 of a chart record, blanks for a record the file lacks, as the
// chart's search reads them.
std::string_view Report::chart_number(std::int64_t record) const {
  static constexpr std::string_view kBlanks = "        ";
  const auto offset = static_cast<std::size_t>(record - 1) * data::kChartRecordLength;
  if (record < 1 || offset + kBlanks.size() > chart_.image().size()) return kBlanks;
  return std::string_view(chart_.image()).substr(offset, kBlanks.size());
}

// The title and work paper reference of a chart record (0: none).
Report::Account Report::chart_account(std::int64_t record) {
  if (record == 0) return {"ACCOUNT UNDEFINED ", "      "};
  const auto offset = static_cast<std::size_t>(record - 1) * data::kChartRecordLength;
  if (offset + data::kChartRecordLength <= chart_.image().size()) {
    const std::string_view stored = std::string_view(chart_.image()).substr(offset, data::kChartRecordLength);
    return {data::stored_text(stored, data::chartpos::kTitle),
            data::stored_text(stored, data::chartpos::kWorkPaper)};
  }
  // Cut short or missing: blanks and zeros where the file lacks bytes.
  data::ChartRecord& rec = short_records_.emplace_back();
  data::decode_chart(offset < chart_.image().size() ? std::string_view(chart_.image()).substr(offset) : std::string_view(),
                     rec);
  return {rec.Title, rec.WorkPaperRef};
}

// A chart whose numbers rise strictly is searched by its numbers alone:
// the binary search finds an account exactly when it is there. Its accounts
// go into the table at once, without a search each.
void Report::index_chart() {
  slot_keys_.assign(1024, 0);
  slot_accounts_.assign(1024, -1);
  ascending_ = true;
  for (std::int64_t r = 2; r <= chart_.account_count() && ascending_; ++r)
    ascending_ = chart_number(r - 1) < chart_number(r);
  if (!ascending_) return;
  for (std::int64_t r = 1; r <= chart_.account_count(); ++r) {
    std::uint64_t key = 0;
    std::memcpy(&key, chart_number(r).data(), sizeof key);
    keep(key, chart_account(r));
  }
}

// The slot of a number's key: its own, or the free one where it would go.
std::size_t Report::slot_of(std::uint64_t key) const {
  const std::size_t mask = slot_keys_.size() - 1;
  std::size_t slot = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
  while (slot_accounts_[slot] >= 0 && slot_keys_[slot] != key) slot = (slot + 1) & mask;
  return slot;
}

// A new account in the table, the slots doubled when it is half full.
void Report::keep(std::uint64_t key, const Account& account) {
  accounts_.push_back(account);
  if (2 * accounts_.size() > slot_keys_.size()) {
    const std::vector<std::uint64_t> keys =
        std::exchange(slot_keys_, std::vector<std::uint64_t>(2 * slot_keys_.size(), 0));
    const std::vector<int> places = std::exchange(slot_accounts_, std::vector<int>(2 * keys.size(), -1));
    for (std::size_t s = 0; s < keys.size(); ++s)
      if (places[s] >= 0) {
        const std::size_t to = slot_of(keys[s]);
        slot_keys_[to] = keys[s];
        slot_accounts_[to] = places[s];
      }
  }
  const std::size_t slot = slot_of(key);
  slot_keys_[slot] = key;
  slot_accounts_[slot] = static_cast<int>(accounts_.size() - 1);
}

// Each account is sought in the chart once per print (in a chart of rising
// numbers, not at all); the accounts found are kept by the eight bytes of
// their number.
const Report::Account& Report::account(std::string_view number) {
  std::uint64_t key = 0;
  std::memcpy(&key, number.data(), sizeof key);
  if (const int known = slot_accounts_[slot_of(key)]; known >= 0)
    return accounts_[static_cast<std::size_t>(known)];
  std::string sought(number);
  keep(key, chart_account(ascending_ ? 0 : chart_.find_account(sought)));
  return accounts_.back();
}

// The detail line is put together by column and printed in one piece: it
// is the report's bulk. A text stops short of the next column's start.
void Report::put(int column, std::string_view text, int next_column) {
  const auto room = static_cast<std::size_t>(next_column - column);
  std::copy_n(text.data(), std::min(text.size(), room), line_.begin() + (column - 1));
}

// A JRNAL record as stored, whole: the number, the title (a credit's two
// blanks further in), the work paper reference and the amount in its
// column, blanks between them.
void Report::detail(std::string_view stored) {
  const std::string_view number = data::line_account(stored);
  const double amount = data::get_amount(stored, data::kLineAccountWidth);
  const Account& a = account(number);
  const bool credit = amount < 0;
  const int amount_column = credit ? 110 : 94;
  const double cents = std::fabs(amount);
  const std::string shown = cents == 0 ? std::string(15, ' ') : lib::format_cents(cents);
  const std::size_t length = static_cast<std::size_t>(amount_column - 1) + shown.size();
  if (line_.size() < length) line_.resize(length);
  // Blanks over every place before the amount, copied in one fixed block.
  std::memcpy(line_.data(), kBlankLine.data(), kBlankLine.size());
  put(19, number, 31);
  put(credit ? 33 : 31, a.title, 76);
  put(76, a.reference, amount_column);
  put(amount_column, shown, amount_column + static_cast<int>(shown.size()));
  (credit ? credits_ : debits_) += cents;
  out_->line(std::string_view(line_.data(), length));
  ++count_;
  page_break();
}

void Report::totals() {
  auto& out = *out_;
  out.at(96, "-------------");
  out.at(112, "-------------");
  out.line();
  out.at(31, "TOTALS:");
  amount(94, debits_);
  amount(110, credits_);
  out.line();
  out.at(96, "=============");
  out.at(112, "=============");
  out.line();
}

void Report::print(report_output::ReportOutput& out, report_output::EscBox& esc) {
  out_ = &out;
  esc_ = &esc;
  const data::JournalFiles journal = files_.journal_files();
  const std::string trans = platform::file_exists(journal.trans)
                                ? platform::RecordFile(journal.trans, data::kEntryHeaderLength).read_all()
                                : std::string();
  if (platform::file_exists(journal.jrnal))
    jrnal_ = platform::RecordFile(journal.jrnal, data::kEntryLineLength).read_all();
  index_chart();
  page_heading();
  const auto held = static_cast<std::int64_t>(trans.size() / data::kEntryHeaderLength);
  for (std::int64_t n = 1; n <= std::min(entries(), held); ++n) {
    esc.ESCBOX();
    const data::EntryHeader h = data::decode_entry_header(std::string_view(trans).substr(
        static_cast<std::size_t>(n - 1) * data::kEntryHeaderLength, data::kEntryHeaderLength));
    if (printed(h)) entry_block(h);
  }
  totals();
  out.form_feed();
}

}  // namespace

std::optional<ElimPrintOptions> elimination_print_options(lib::Frame& frame,
                                                          const ConsFiles& files) {
  const lib::ChainBlock& b = frame.block();
  const auto attr = frame.normal_attr();
  frame.SHOWTITLE("P R I N T   E L I M I N A T I O N   E N T R I E S");
  lib::VIDPRINT("You may print a partial report, listing entries", 10, 15, attr);
  lib::VIDPRINT("from a specified number to the end.", 11, 15, attr);
  lib::VIDPRINT("Print a partial list? (Y/N) ", 13, 15, attr);
  std::string answer = "N";
  int exit_key = 0, status = 0;
  lib::GETONE(13, 43, "YN", answer, b.KeyinFill, b.NormalFg, b.NormalBg, exit_key, status);
  if (status == 27) return std::nullopt;
  ElimPrintOptions options;
  options.partial = answer == "Y";
  for (;;) {
    lib::VIDPRINT("Enter Journal Code, <Enter> for All, or <Esc> to exit  AJE" +
                      std::string(3, static_cast<char>(b.KeyinFill)),
                  23, 11, attr);
    std::string code;
    exit_key = 0;
    lib::KEYIN(23, 69, 3, code, "A", "U", 0, b.KeyinFill, b.KeyinStayFlag, b.NormalFg, b.NormalBg,
               exit_key, status);
    if (status == 27) return std::nullopt;
    if (code.empty()) return options;
    options.start = "A" + code;
    if (find_start(files, options.start) != 0) return options;
    frame.PRESSANYKEY(" RECORD NOT FOUND");
  }
}

bool print_elimination_entries(lib::Frame& frame, const ConsFiles& files,
                               const ElimPrintOptions& options) {
  Report report(files, options);
  if (report.entries() == 0) {
    frame.PRESSANYKEY("NO ELIMINATION ENTRIES");
    return true;
  }
  if (!report_output::PRINTERCHECK(frame)) return false;
  report_output::show_printing_line(frame);
  auto out = report_output::ReportOutput::printer();
  lib::PrintingBoxOptions box;
  box.on_quit = [] { throw lib::ReturnToMenu{}; };
  report_output::EscBox esc(frame, out, box);
  report.print(out, esc);
  out.close();
  return true;
}

}  // namespace kova::consol
