/*
 * Rebuilds a client's adjusted, report and tax balances, its control totals and the record chains
 * that link accounts and journal lines. Everything is first computed in memory: the chart and lead
 * sheets are loaded, a pass over the accounts sets the starting balances and the type and lead
 * sheet chains, and a pass over the journal adds the entry lines and chains them to their
 * accounts. The passes must run in that order, as the journal pass adds to arrays the account pass
 * fills. Disk writes start after both size limits have been checked. The posting-needed flag is
 * set in a rollback scope of its own, then the files are written together in a second one, which
 * clears it.
 */
#include "leadsheet/posting.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "data/chart.h"
#include "data/codefile.h"
#include "data/fields.h"
#include "data/find_account.h"
#include "data/journal.h"
#include "data/links.h"
#include "data/rollback.h"
#include "data/write_hook.h"

namespace kova::leadsheet {

namespace {

// The chart image is handled as raw bytes, so these offsets must agree with the chart record
// layout in the data library.
constexpr std::size_t kRecord = data::kChartRecordLength;
// Byte offsets in a chart record.
constexpr std::size_t kType = 28, kLead = 30, kBook = 50, kAdjusted = 58, kReport = 66, kTax = 74,
                      kHistory = 82, kLeadLink = 130, kJournalLink = 132;
// Passing one of these limits gives a warning and the posting goes on; the limits that stop it are
// tested in post_lead_sheets.
constexpr int kLeadSheetLimit = 500, kEntryLimit = 300;
// Both ends are exclusive: a control total of 0.5 becomes 0, while 0.99 stays.
constexpr double kRoundBelow = 0.99;

// A negative counter counts as zero, so the loops over records simply do not run.
std::int64_t count_of(const data::HeaderCounters& h, data::headr::Record r) {
  return std::max<std::int64_t>(0, h[r]);
}

// The bytes of a file, or none when it is missing (opening it would create
// it before the posting's scope).
std::string read_if_present(const std::string& dos_name) {
  std::string bytes;
  if (platform::file_exists(dos_name)) platform::read_file(dos_name, bytes);
  return bytes;
}

// Record n (from 1) of an image, completed over the record's empty form.
std::string record_of(const std::string& image, std::int64_t n, int length,
                      const std::string& empty) {
  // With a length of 100, record 3 starts at byte 200. An image of 250 bytes gives its last 50,
  // filled up from the empty form; one of 200 bytes or less gives the empty form itself.
  const auto offset = static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(length);
  if (offset >= image.size()) return empty;
  return data::completed(std::string_view(image).substr(offset, static_cast<std::size_t>(length)),
                         empty);
}

// A lead sheet record with the running values needed while its chain is built. Just the record is
// written back; the other three fields live for one posting.
struct LeadSheet {
  data::LeadSheetRecord record;
  std::int64_t last = 0;      // chart record of the chain's last account
  std::int64_t accounts = 0;  // accounts on it
  std::int64_t lines = 0;     // journal lines on it
};

// The whole posting computed in memory.
class Computation {
 public:
  Computation(const data::HeaderCounters& header, PostingWarnings& warned,
              const PostingOptions& options)
      : header_(header),
        warned_(warned),
        options_(options),
        n_(count_of(header, data::headr::Accounts)) {}

  // Must run before the passes. It brings the chart image to at least n_ full records, so that the
  // later writes at fixed offsets stay inside the string.
  void load(std::string chart, const std::string& ldsht) {
    chart_ = std::move(chart);
    const std::string& empty = data::empty_chart_record();
    // Records 1..N complete, the rest of the file kept as it is.
    std::string image;
    image.reserve(std::max(chart_.size(), static_cast<std::size_t>(n_) * kRecord));
    for (std::int64_t i = 1; i <= n_; ++i)
      image += record_of(chart_, i, data::kChartRecordLength, empty);
    // The image now ends where record n_ ends, so the bytes copied from there on keep their old
    // offsets.
    if (chart_.size() > image.size()) image.append(chart_, image.size());
    chart_ = std::move(image);
    static const std::string empty_lead = data::encode_lead_sheet({});
    for (std::int64_t s = 1; s <= count_of(header_, data::headr::LeadSheets); ++s) {
      LeadSheet sheet;
      sheet.record =
          data::decode_lead_sheet(record_of(ldsht, s, data::kCodeRecordLength, empty_lead));
      // Chains are built anew from the accounts, and zero marks a sheet that has no account yet.
      sheet.record.ChainHead = 0;
      sheets_.push_back(sheet);
      // emplace leaves an existing key alone, so of two sheets with the same code the earlier one
      // gets the accounts and the later one keeps an empty chain.
      first_sheet_.emplace(sheet.record.Code, sheets_.size() - 1);
    }
  }

  // Sets each balance to the book amount, so running it again discards journal amounts added to
  // the arrays. It also clears the old links in the chart image while it builds the type and lead
  // sheet chains.
  void account_pass() {
    adjusted_.assign(static_cast<std::size_t>(n_), 0);
    report_ = tax_ = adjusted_;
    head_.assign(static_cast<std::size_t>(n_), 0);
    tail_ = head_;
    typlk_.assign(data::kTypeChains, data::TypeLink{});
    std::array<std::int64_t, data::kTypeChains + 1> last_of_type{};
    std::ptrdiff_t previous = -1;
    for (std::int64_t i = 1; i <= n_; ++i) {
      // With 25 accounts, progress is reported at 10, 20 and 25.
      if ((i % 10 == 0 || i == n_) && options_.account_progress) options_.account_progress(i, n_);
      // This is a view into chart_, not a copy. The link writes below change bytes in place and
      // must not resize the string while the view is in use.
      const std::string_view whole = record(i);
      const double book = data::get_amount(whole, kBook);
      adjusted_[index(i)] = report_[index(i)] = tax_[index(i)] = book;
      data::put_int16(chart_, at(i) + kLeadLink, 0);
      data::put_int16(chart_, at(i) + kJournalLink, 0);
      const std::string_view type = whole.substr(kType, 2);
      // An "MN" account adds nothing to the control totals or the history here, but it keeps its
      // own balances and still joins the chains below.
      if (type != "MN") {
        // Net income is summed from book balances, so journal entries do not change it.
        if (type == "IN" || type == "EN") result_.net_income += book;
        for (double* t : {&result_.book, &result_.adjusted, &result_.report, &result_.tax})
          *t += book;
        for (std::size_t y = 0; y < result_.history.size(); ++y)
          result_.history[y] += data::get_amount(whole, kHistory + data::kMbfSize * y);
      }
      link_type(i, data::type_chain(type), last_of_type);
      if (!sheets_.empty()) link_lead_sheet(i, whole.substr(kLead, 2), previous);
    }
  }

  // Needs the arrays and lead sheets left by account_pass. Entries are taken in file order, which
  // also fixes the order of the lines in each account's chain.
  void journal_pass(const std::string& trans, const std::string& jrnal) {
    const std::int64_t entries = count_of(header_, data::headr::Entries);
    if (entries == 0) return;
    if (options_.journal_started) options_.journal_started();
    for (auto& s : sheets_) s.lines = 0;
    static const std::string empty_header = data::encode_entry_header({});
    static const std::string empty_line = data::encode_entry_line({});
    const std::int64_t lines = count_of(header_, data::headr::Lines);
    for (std::int64_t e = 1; e <= entries; ++e) {
      const data::EntryHeader h =
          data::decode_entry_header(record_of(trans, e, data::kEntryHeaderLength, empty_header));
      const std::string label = data::entry_label(h.EntryNumber);
      if (options_.entry_progress) options_.entry_progress(label);
      std::int64_t count = 0;
      // Only records 1..the line count: a damaged range names no other.
      if (h.First != 0) {
        for (std::int64_t r = std::max<std::int64_t>(h.First, 1);
             r <= std::min<std::int64_t>(h.Last, lines); ++r) {
          // Counts the records in the range, including those post_line passes over for a blank or
          // unknown account.
          ++count;
          post_line(
              e, r,
              data::decode_entry_line(record_of(jrnal, r, data::kEntryLineLength, empty_line)),
              h.EntryNumber.front());
        }
      }
      if (options_.entry_warning && count > kEntryLimit) warn(warned_.entry, "JOURNAL ENTRIES FOR " + label + " EXCEED 300");
    }
  }

  // The control totals rounded (when asked), the chart's balances in place.
  void finish() {
    // Rounding touches the four control totals alone; account balances, history and net income
    // keep their exact sums.
    if (options_.round_totals)
      for (double* t : {&result_.book, &result_.adjusted, &result_.report, &result_.tax})
        if (*t > -kRoundBelow && *t < kRoundBelow) *t = 0;
    for (std::int64_t i = 1; i <= n_; ++i) {
      data::put_amount(chart_, at(i) + kAdjusted, adjusted_[index(i)]);
      data::put_amount(chart_, at(i) + kReport, report_[index(i)]);
      data::put_amount(chart_, at(i) + kTax, tax_[index(i)]);
      // Zero means that no journal line was posted to the account; any other value is a record
      // number in TRLNK, counted from 1.
      data::put_int16(chart_, at(i) + kJournalLink, static_cast<std::int16_t>(head_[index(i)]));
    }
  }

  std::int64_t accounts() const { return n_; }
  std::int64_t posted_lines() const { return static_cast<std::int64_t>(trlnk_.size()); }
  bool has_lead_sheets() const { return !sheets_.empty(); }
  std::int64_t lead_sheets() const { return static_cast<std::int64_t>(sheets_.size()); }

  const std::string& chart() const { return chart_; }
  // Records are joined in vector order, so an element's position plus one is the record number
  // that the Next fields refer to.
  std::string typlk() const {
    std::string out;
    for (const auto& t : typlk_) out += data::encode_type_link(t);
    return out;
  }
  std::string trlnk() const {
    std::string out;
    for (const auto& l : trlnk_) out += data::encode_line_link(l);
    return out;
  }
  std::string ldsht() const {
    std::string out;
    for (const auto& s : sheets_) out += data::encode_lead_sheet(s.record);
    return out;
  }

  struct Totals {
    double book = 0, adjusted = 0, report = 0, tax = 0, net_income = 0;
    std::array<double, 6> history{};
  };
  const Totals& totals() const { return result_; }

 private:
  // Accounts and links are numbered from 1 and vectors from 0: account 3 has index 2, and its
  // chart record starts at two record lengths.
  static std::size_t index(std::int64_t i) { return static_cast<std::size_t>(i - 1); }
  static std::size_t at(std::int64_t i) { return index(i) * kRecord; }
  std::string_view record(std::int64_t i) const {
    return std::string_view(chart_).substr(at(i), kRecord);
  }

  // The flag belongs to the caller and outlives this computation, so a warning given once stays
  // silent until the caller resets it. The flag is set even when no callback takes the text.
  void warn(bool& given, const std::string& text) {
    if (given) return;
    given = true;
    if (options_.warning) options_.warning(text);
  }

  // Type chain: the first account of a type in its head record, each
  // further one in the next free record from 9 on.
  void link_type(std::int64_t i, int t, std::array<std::int64_t, data::kTypeChains + 1>& last) {
    // Zero stands for a type that belongs to no chain.
    if (t == 0) return;
    const auto account = static_cast<std::int16_t>(i);
    if (last[static_cast<std::size_t>(t)] == 0) {
      typlk_[static_cast<std::size_t>(t - 1)] = {account, 0};
      last[static_cast<std::size_t>(t)] = t;
      return;
    }
    // If account 5 is the first of type 3, it fills record 3. When account 9 follows as the first
    // further account, it goes into record 9, and record 3 gets Next 9.
    typlk_.push_back({account, 0});
    const auto f = static_cast<std::int64_t>(typlk_.size());
    typlk_[index(last[static_cast<std::size_t>(t)])].Next = static_cast<std::int16_t>(f);
    last[static_cast<std::size_t>(t)] = f;
  }

  // The lead sheet of a code: the previous account's first, then the first
  // of the file's order; -1 for none. A blank code (an account without one,
  // or a record the file lacks) names no lead sheet.
  std::ptrdiff_t find_sheet(std::string_view code, std::ptrdiff_t previous) const {
    if (code == "  ") return -1;
    // A shortcut for runs of accounts with one code. It finds the same sheet as the map would,
    // because the previous index came from the map in the first place.
    if (previous >= 0 && sheets_[static_cast<std::size_t>(previous)].record.Code == code)
      return previous;
    const auto it = first_sheet_.find(std::string(code));
    return it == first_sheet_.end() ? -1 : static_cast<std::ptrdiff_t>(it->second);
  }

  // Appends account i to its sheet's chain. For accounts 4, 7 and 9 the head becomes 4, the link
  // in 4 names 7 and the link in 7 names 9; the link in 9 stays at the zero set by account_pass,
  // which ends the chain.
  void link_lead_sheet(std::int64_t i, std::string_view code, std::ptrdiff_t& previous) {
    const std::ptrdiff_t s = find_sheet(code, previous);
    if (s < 0) return;
    // Left unchanged by accounts without a sheet, so the shortcut still works after a gap.
    previous = s;
    LeadSheet& sheet = sheets_[static_cast<std::size_t>(s)];
    if (++sheet.accounts > kLeadSheetLimit)
      warn(warned_.accounts, "ACCOUNTS FOR LEAD SHEET " + sheet.record.Code + " EXCEED 500");
    if (sheet.record.ChainHead == 0) {
      sheet.record.ChainHead = static_cast<std::int16_t>(i);
    } else {
      data::put_int16(chart_, at(sheet.last) + kLeadLink, static_cast<std::int16_t>(i));
    }
    sheet.last = i;
  }

  // Adds one journal line to the balances and to its account's chain. A line with a blank or
  // unknown account changes no balance or total and gets no link record.
  void post_line(std::int64_t e, std::int64_t r, data::EntryLine line, char type) {
    if (line.AccountNumber == std::string(data::kLineAccountWidth, ' ')) return;
    const std::int64_t k = data::find_account(std::string_view(chart_), line.AccountNumber, n_);
    if (k == 0) return;
    const std::size_t a = index(k);
    const std::ptrdiff_t s = sheets_.empty() ? -1 : find_sheet(record(k).substr(kLead, 2), -1);
    // Once the warning has been given, the lines per sheet are no longer counted, as the count
    // serves nothing else.
    if (s >= 0 && !warned_.lines) {
      LeadSheet& sheet = sheets_[static_cast<std::size_t>(s)];
      if (++sheet.lines > options_.line_limit)
        warn(warned_.lines,
             options_.line_warning + sheet.record.Code + options_.line_warning_tail);
    }
    const double amount = line.Amount;
    // An 'A' line moves three balances, an 'R' or 'T' line one. From a book balance of 1000, an
    // 'A' line of 500 makes adjusted, report and tax 1500; an 'R' line of -200 then makes report
    // 1300 and leaves the others. A line of another type moves none but is still linked.
    if (type == 'A') {
      adjusted_[a] += amount;
      result_.adjusted += amount;
    }
    if (type == 'A' || type == 'R') {
      report_[a] += amount;
      result_.report += amount;
    }
    if (type == 'A' || type == 'T') {
      tax_[a] += amount;
      result_.tax += amount;
    }
    trlnk_.push_back({static_cast<std::int16_t>(e), static_cast<std::int16_t>(r), 0});
    const auto n = static_cast<std::int64_t>(trlnk_.size());
    // The tail saves walking the chain for each line: the new record becomes the head of an empty
    // chain, or the Next of the last one.
    if (head_[a] == 0)
      head_[a] = n;
    else
      trlnk_[index(tail_[a])].Next = static_cast<std::int16_t>(n);
    tail_[a] = n;
  }

  // These three references belong to the caller and must outlive the computation.
  const data::HeaderCounters& header_;
  PostingWarnings& warned_;
  const PostingOptions& options_;
  const std::int64_t n_;
  std::string chart_;
  std::vector<LeadSheet> sheets_;
  std::unordered_map<std::string, std::size_t> first_sheet_;
  std::vector<double> adjusted_, report_, tax_;
  std::vector<std::int64_t> head_, tail_;  // per account: first and last TRLNK record
  std::vector<data::TypeLink> typlk_;
  std::vector<data::LineLink> trlnk_;
  Totals result_;
};

// Nothing is put between the parts, so the path must bring its closing separator and the extension
// its dot.
std::string file_name(const PostingClient& t, std::string_view stem) {
  return t.data_path + std::string(stem) + t.client_ext;
}

// The header written in place as a whole, without counting the write.
bool put_header(const std::string& dos_name, const data::HeaderCounters& header) {
  platform::RecordFile file;
  return file.open(dos_name, 2) && file.put_range(1, data::encode_header(header));
}

bool replace_and_reopen(platform::RecordFile& chart, const std::string& dos_name,
                        const std::string& image) {
  // The handle is closed before the file is replaced and reopened even when that failed, so the
  // caller keeps a usable chart. Both results must be true for success.
  chart.close();
  const bool written = platform::replace_file(dos_name, image);
  return chart.open(dos_name, data::kChartRecordLength) && written;
}

// The client record with the posting's totals; its other fields as read.
data::ClientRecord posted_client(data::ClientRecord client, const Computation::Totals& totals) {
  client.BookTotal = totals.book;
  client.AdjustedTotal = totals.adjusted;
  client.ReportTotal = totals.report;
  client.TaxTotal = totals.tax;
  client.HistoryTotal = totals.history;
  client.NetIncome = totals.net_income;
  return client;
}

// Writes the computed files in one rollback scope; false when a write was
// skipped (the scope then puts the old files back).
bool write_posting(PostingClient& t, const Computation& c, const data::ClientRecord& client,
                   const data::HeaderCounters& header) {
  const std::string chart = file_name(t, "CHART"), ldsht = file_name(t, "LDSHT"),
                    headr = file_name(t, "HEADR"), clien = file_name(t, "CLIEN");
  // Names each file touched below before the first change, including the journal files, which may
  // be created here.
  data::RollbackScope scope(
      "POSTING", {chart, file_name(t, "TYPLK"), ldsht, file_name(t, "TRLNK"), clien, headr,
                  file_name(t, "TRANS"), file_name(t, "JRNAL")});
  // The journal files a posting reads are there afterwards, empty when
  // they were missing.
  for (const char* stem : {"TRANS", "JRNAL"})
    if (!platform::RecordFile(file_name(t, stem), 1).is_open()) return false;
  if (!replace_and_reopen(t.chart, chart, c.chart())) return false;
  if (!platform::replace_file(file_name(t, "TYPLK"), c.typlk())) return false;
  // Without lead sheets LDSHT is left alone and not created.
  if (c.has_lead_sheets()) {
    platform::RecordFile file;
    if (!file.open(ldsht, data::kCodeRecordLength) || !file.put_range(1, c.ldsht())) return false;
  }
  if (!platform::replace_file(file_name(t, "TRLNK"), c.trlnk())) return false;
  {
    // Read before the record is written over, since the new record is encoded with it.
    const std::string code3 = data::read_client_code3(clien);
    platform::RecordFile file;
    if (!file.open(clien, data::kClientRecordLength) ||
        !file.put(1, data::encode_client(client, code3)))
      return false;
  }
  // The header with the cleared flag goes last, so it is written just when the other files have
  // succeeded, and the commit then keeps them all.
  return put_header(headr, header) && scope.commit();
}

}  // namespace

// Computes on copies and changes the client's header and record in `t` after the write has
// succeeded. On a failure status those two are as the caller passed them.
PostingResult post_lead_sheets(PostingClient& t, PostingWarnings& warned,
                               const PostingOptions& options) {
  PostingResult result;
  Computation c(t.header, warned, options);
  // Tested before anything is loaded, since the links hold account numbers in 16 bits.
  if (c.accounts() > kMostPostedAccounts) {
    result.status = PostingStatus::TooManyAccounts;
    return result;
  }
  c.load(t.chart.read_all(), t.header[data::headr::LeadSheets] > 0
                                 ? read_if_present(file_name(t, "LDSHT"))
                                 : std::string());
  c.account_pass();
  if (options.accounts_done) options.accounts_done();
  c.journal_pass(read_if_present(file_name(t, "TRANS")), read_if_present(file_name(t, "JRNAL")));
  // The number of posted lines is known after the journal pass at the earliest; as nothing is on
  // disk yet, returning here leaves the files unchanged.
  if (c.posted_lines() > kMostPostedLines) {
    result.status = PostingStatus::TooManyLines;
    return result;
  }
  c.finish();

  const data::ClientRecord client = posted_client(t.client, c.totals());
  data::HeaderCounters header = t.header;

  // The flag goes to disk first, in a step of its own: whatever happens to
  // the posting after it, the reports warn until a posting is written.
  header[data::headr::PostingNeeded] = 1;
  {
    data::RollbackScope flag("POSTING FLAG", {file_name(t, "HEADR")});
    if (!put_header(file_name(t, "HEADR"), header) || !flag.commit()) {
      result.status = PostingStatus::WriteFailed;
      return result;
    }
  }
  // Cleared in the local copy; it reaches the disk inside the posting's own scope, so a posting
  // that is rolled back leaves the flag set there.
  header[data::headr::PostingNeeded] = 0;
  if (!write_posting(t, c, client, header)) {
    // The old chart is back: the handle names it again.
    t.chart.open(file_name(t, "CHART"), data::kChartRecordLength);
    result.status = PostingStatus::WriteFailed;
    return result;
  }
  t.client = client;
  t.header = header;
  if (options.count_writes) {
    // For 120 accounts, 45 posted lines and 6 lead sheets this is 120 + 45 + 8 = 173 with the code
    // and header writes, and 166 without them.
    const std::int64_t writes =
        c.accounts() + c.posted_lines() +
        (options.count_code_and_header_writes ? c.lead_sheets() + 2 : 1);
    for (std::int64_t w = 0; w < writes; ++w) data::counted_write();
  }
  result.book = client.BookTotal;
  result.adjusted = client.AdjustedTotal;
  result.report = client.ReportTotal;
  result.tax = client.TaxTotal;
  return result;
}

}  // namespace kova::leadsheet
