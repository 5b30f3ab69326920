/*
 * Adds the clients' chart balances into totals by grouping code. accumulate_client walks a chart,
 * passes over the accounts to be excluded, has find_or_add_code turn the rest into table entries,
 * and at the end takes the totals out as the client's block. The GroupingTable lives on from
 * client to client: take_totals clears the amounts but not the codes, so a later block also holds
 * codes that its client does not use. SourceClient supplies the chart, the header counts and, when
 * a code first appears, its description.
 */
#include "consol/groupaccum.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "consol/clientpick.h"
#include "data/chart.h"
#include "data/codefile.h"
#include "data/fields.h"
#include "lib/frame.h"
#include "lib/vidprint.h"
#include "platform/dos.h"
#include "platform/keyboard.h"
#include "platform/process.h"
#include "platform/video.h"

namespace kova::consol {

namespace {

// side_of_type looks up the place of a type here: IN at 0 and EN at 2 give D, AC at 6 and LC at 10
// give C. Two blanks, at 4, give C as well; a type that is not found, such as MN, gives D.
constexpr std::string_view kSides = "INEN  ACANLCLNRNRC";
// A waiting key is looked for at every tenth record (from the first), so
// that a long chart costs no look at the keyboard per account.
constexpr std::int64_t kKeyLookEvery = 10;
constexpr std::size_t kCodeRecord = data::kCodeRecordLength;

// The grouping code fields of a chart record by key 1-7: 0-based offset,
// width, and whether the code ends before its first blank.
struct KeyField {
  std::size_t offset, width;
  bool to_first_blank;
};
// Indexed with key - 1 and no check, so a key must be 1 to 7.
constexpr KeyField kKeyFields[] = {{30, 2, true},   {210, 5, false}, {28, 2, true}, {32, 2, true},
                                   {34, 5, false},  {39, 5, false},  {215, 5, false}};

struct ReviewName {
  int value;
  const char* name;
};
constexpr ReviewName kReviewNames[] = {
    {0, "Not Applicable"},      {2, "Accts Receivable"},   {4, "Other Quick Assets"},
    {6, "Inventory"},           {8, "N/Quick Cur-Assets"}, {10, "Invest - Non-Cur"},
    {12, "Notes & Cont Rec"},   {14, "Land"},              {16, "Cost - Depr Assets"},
    {18, "Accumulated Depr"},   {20, "Non-Depr P & E"},    {22, "Other Assets"},
    {24, "Accounts Payable"},   {26, "Notes Payable-Cur"}, {28, "Cur Mat of LTD"},
    {30, "Accrued Expenses"},   {32, "Other Cur Liab"},    {34, "LTD - Non-Cur port"},
    {36, "Other Liab-N/Cur"},   {38, "Capital Stock"},     {40, "Addl Paid in Cap"},
    {42, "Retained Earnings"},  {44, "Other Equity Accts"}, {60, "Credit Sales"},
    {62, "Sales other"},        {64, "Misc Income"},       {66, "Cost of Goods Sold"},
    {68, "Operations/ G & A"},  {70, "Depreciation"},      {72, "Repairs and Maint"},
    {74, "Interest Income"},    {76, "Interest Expense"},  {78, "Income Taxes"},
    {80, "Other Expenses"},     {90, "Memo"},              {91, "Dividends"},
    {92, "Market Price/Share"}, {93, "Number O/S Shares"},
};

// The leading number of a text, 0 when it holds none.
int text_value(std::string_view text) {
  const std::string s(text);
  return static_cast<int>(std::strtod(s.c_str(), nullptr));
}

// Record n (from 1) of a code file's bytes; blanks where the file ends.
std::string_view code_record(const std::string& bytes, std::int64_t n, std::string& buffer) {
  // The result points into bytes or into buffer, so it holds until buffer is used for the next
  // record. In a file of two and a half records, record 3 is its half followed by blanks and
  // record 4 is all blanks.
  const std::size_t at = static_cast<std::size_t>(n - 1) * kCodeRecord;
  if (at + kCodeRecord <= bytes.size()) return std::string_view(bytes).substr(at, kCodeRecord);
  buffer.assign(kCodeRecord, ' ');
  if (at < bytes.size()) buffer.replace(0, bytes.size() - at, bytes, at, bytes.size() - at);
  return buffer;
}

std::string title_of(std::string_view record, std::size_t code_width) {
  return std::string(data::trimmed(record.substr(code_width, data::kCodeTitleWidth)));
}

// LDSHT and LDSHTSUB: halving while more than three records are left, then
// the records lo to hi one by one.
std::string halving_search(const std::string& bytes, std::int64_t count, std::size_t width,
                           const std::string& key) {
  // The codes must stand in ascending order, and key must have exactly width characters. Without a
  // match the title is empty.
  if (count < 1) return {};
  std::string buffer;
  std::int64_t lo = 1, hi = count;
  // The record at mid stays in the range as a bound. With 10 records and the key in the last, mid
  // is 5, 7 and 8, and then 8 to 10 are read in turn. Halving on with two records left could give
  // mid equal to lo and never end.
  do {
    const std::int64_t mid = (lo + hi) / 2;
    const std::string_view rec = code_record(bytes, mid, buffer);
    const std::string_view code = rec.substr(0, width);
    if (code == key) return title_of(rec, width);
    if (code > key)
      hi = mid;
    else
      lo = mid;
  } while (hi - lo > 2);
  for (std::int64_t n = lo; n <= hi; ++n) {
    const std::string_view rec = code_record(bytes, n, buffer);
    if (rec.substr(0, width) == key) return title_of(rec, width);
  }
  return {};
}

std::string scan_search(const std::string& bytes, std::int64_t count, const std::string& key) {
  std::string buffer;
  for (std::int64_t n = 1; n <= count; ++n) {
    const std::string_view rec = code_record(bytes, n, buffer);
    if (rec.substr(0, data::kCodeWidth) == key) return title_of(rec, data::kCodeWidth);
  }
  return {};
}

[[noreturn]] void too_many_codes(lib::Frame& frame) {
  const auto attr = frame.normal_attr();
  platform::video().beep();
  frame.SHOWTITLE("");
  lib::VIDPRINT("TOO MANY GROUPING CODES", 7, 28, attr);
  lib::VIDPRINT("The maximum number of unique grouping codes is 500.", 9, 15, attr);
  lib::VIDPRINT("You have reached this limit.  You must change some", 10, 15, attr);
  lib::VIDPRINT("of your grouping codes to get under this limit. ", 11, 15, attr);
  lib::VIDPRINT("Then you may restart the consolidation process.", 12, 15, attr);
  platform::wait_key();
  throw platform::EndRequest{};
}

// The table entry of the account's code; a new code is described from the
// client's files, and the 501st ends the program.
int find_or_add_code(lib::Frame& frame, GroupingRun& run, SourceClient& client,
                     std::string_view record) {
  std::string_view code = code_of_record(record, run.key);
  if (code.empty()) {
    code = kBlankCode;
    if (run.on_blank_code) run.on_blank_code(record, account_balance(record, run.balance));
  }
  const int known = run.table.entry_of(code);
  if (known >= 0) return known;
  // Type, side and description come from this first account; later accounts with the code change
  // just its total.
  const int k = run.table.add_code(code, data::stored_account_type(record),
                                   client.describe_code(run.key, code, record));
  if (run.table.size() > data::kMaxGroupingCodes) too_many_codes(frame);
  return k;
}

bool excluded_account(std::string_view record) {
  const std::string_view type = data::stored_account_type(record);
  const std::string_view review = data::stored_review_code(record);
  return type == "MN" || review == "91" || review == "92" || review == "93";
}

// A code of up to seven characters as one number, for the index: its bytes
// and, in the top byte, its length.
std::uint64_t packed_code(std::string_view code) {
  // A1 gives 0x4131 with 2 in the top byte. The length keeps the key of a non-empty code from
  // being 0, which marks a free slot. The fields in kKeyFields are at most 5 wide, so seven bytes
  // lose nothing.
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < code.size() && i < 7; ++i)
    key = key << 8 | static_cast<unsigned char>(code[i]);
  return key | static_cast<std::uint64_t>(code.size()) << 56;
}

}  // namespace

int GroupingTable::lookup_code(std::string_view code) const {
  const auto it = std::lower_bound(order_.begin(), order_.end(), code,
                                   [this](std::size_t e, std::string_view c) {
                                     return entries_[e].code < c;
                                   });
  return it != order_.end() && entries_[*it].code == code
             ? static_cast<int>(it - order_.begin()) + 1
             : 0;
}

std::size_t GroupingTable::slot_of(std::uint64_t key) const {
  // The shift leaves the top 10 bits of the product, 0 to 1023, and must be changed together with
  // kSlots. A slot taken by another key leads to the next, from 1023 on to 0, until the key or a
  // free slot is met.
  std::size_t slot = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 54);
  while (slot_keys_[slot] != 0 && slot_keys_[slot] != key) slot = (slot + 1) % kSlots;
  return slot;
}

int GroupingTable::entry_of(std::string_view code) const {
  // A free slot still holds its initial -1, which is the answer for an unknown code.
  return slot_entries_[slot_of(packed_code(code))];
}

int GroupingTable::add_code(std::string_view code, std::string_view account_type,
                            std::string description) {
  GroupingCode entry;
  // Copied, because code may point into a client's chart, which the table outlives.
  entry.code = std::string(code);
  if (code == kBlankCode) {
    entry.side = 'C';
    entry.type = "  ";
  } else {
    entry.type = data::padded(account_type, 2);
    entry.side = side_of_type(entry.type);
  }
  ++(entry.side == 'C' ? balance_codes : income_codes);
  entry.description = std::move(description);
  const auto place = std::lower_bound(order_.begin(), order_.end(), code,
                                      [this](std::size_t e, std::string_view c) {
                                        return entries_[e].code < c;
                                      });
  // The index the new entry will have; entries_ grows just at its end, so the number stays valid.
  // The insertion in the middle is left to order_, where it shifts indices instead of whole
  // entries.
  const int id = static_cast<int>(entries_.size());
  order_.insert(place, entries_.size());
  entries_.push_back(std::move(entry));
  // The 501st code comes in before the program ends: the slots never fill.
  const std::uint64_t key = packed_code(code);
  const std::size_t slot = slot_of(key);
  slot_keys_[slot] = key;
  slot_entries_[slot] = id;
  return id;
}

void GroupingTable::add(int entry, double amount) {
  double& total = entries_[static_cast<std::size_t>(entry)].total;
  total = rounded_sum(total, amount);
}

std::vector<data::CodeTotal> GroupingTable::take_totals() {
  std::vector<data::CodeTotal> totals;
  totals.reserve(order_.size());
  for (const std::size_t e : order_) {
    totals.push_back({entries_[e].code, entries_[e].total});
    entries_[e].total = 0;
  }
  return totals;
}

char side_of_type(std::string_view type) {
  const std::size_t at = kSides.find(type);
  return at != std::string_view::npos && at + 1 > 4 ? 'C' : 'D';
}

double rounded_sum(double total, double amount) {
  // The addend is slightly under a half, so an exact half cent goes down: 0.125 gives 0.12 and
  // -0.125 gives -0.13. Rounding at each addition keeps binary remainders from piling up over a
  // long chart.
  return std::floor((total + amount) * 100 + 0.4999999888241291) / 100;
}

std::string_view code_of_record(std::string_view record, int key) {
  const KeyField& f = kKeyFields[key - 1];
  std::string_view code = record.size() > f.offset ? record.substr(f.offset, f.width) : "";
  // Under keys 1, 3 and 4 a code that starts with a blank is cut at place 0 and counts as blank;
  // under the others an inner blank stays, as in 12 34.
  if (f.to_first_blank) code = code.substr(0, std::min(code.find(' '), code.size()));
  return data::trimmed(code);
}

double account_balance(std::string_view record, int balance) {
  return data::stored_balance(record, balance) / 100;
}

std::string account_type_description(std::string_view type) {
  const char first = type.empty() ? ' ' : type[0];
  const bool current = type.size() > 1 && type[1] == 'C';
  switch (first) {
    case 'L': return current ? "Current Liabilities" : "Noncurrent Liabilities";
    case 'R': return "Owner's Equity";
    case 'I': return "Income";
    case 'E': return "Expense";
    case 'M': return "Memo";
    default: return current ? "Current Assets" : "Noncurrent Assets";
  }
}

std::string review_code_description(std::string_view review_code) {
  int value = text_value(review_code);
  // 17 becomes 16 and takes its name; 91 lies outside both ranges and stays. An empty code reads
  // as 0, Not Applicable, and a value without a name, such as 50, gets the text of the last
  // return.
  if (value % 2 != 0 && ((value >= 3 && value <= 45) || (value >= 61 && value <= 81))) --value;
  for (const ReviewName& r : kReviewNames)
    if (r.value == value) return r.name;
  return "Accts Receivable";
}

// The block is copied, so later changes to the caller's extension or path do not reach this
// client's files. folder_exists_ must be set before the first read, which returns nothing while it
// is false.
SourceClient::SourceClient(const lib::ChainBlock& block) : block_(block) {
  std::filesystem::path host;
  folder_exists_ = platform::resolve_dos_path(lib::data_file_name(block_, "CHART"), host) == 0;
  const std::optional<std::string> bytes = read("HEADR");
  if (bytes) header_ = data::decode_header(*bytes);
}

data::HeaderCounters SourceClient::header() const { return header_; }

const std::optional<std::string>& SourceClient::client_record() {
  // The outer optional tells whether the read was made, the inner whether it gave a record; a
  // missing file is thus looked for once.
  if (!client_record_) client_record_.emplace(read("CLIEN"));
  return *client_record_;
}

std::string SourceClient::chart() const { return read("CHART").value_or(std::string()); }

std::optional<std::string> SourceClient::read(std::string_view stem) const {
  const std::string name = lib::data_file_name(block_, stem);
  std::string bytes;
  if (!folder_exists_ || !platform::file_exists(name) || !platform::read_file(name, bytes))
    return std::nullopt;
  return bytes;
}

const std::string& SourceClient::code_file(std::string_view stem) {
  for (const auto& [name, bytes] : code_files_)
    if (name == stem) return bytes;
  // A missing file is kept as empty bytes and not tried again. A new stem may move the list's
  // elements, so a returned reference must not be held over the next call.
  code_files_.emplace_back(std::string(stem), read(stem).value_or(std::string()));
  return code_files_.back().second;
}

std::string SourceClient::describe_code(int key, std::string_view code, std::string_view record) {
  using data::headr::Record;
  // Codes arrive without trailing blanks and are padded to the stored width, as A would not equal
  // the stored A with a blank after it. Keys 1 and 2 rely on files in code order; 5 to 7 are
  // searched from the start and need none.
  switch (key) {
    case 1:
      return halving_search(code_file("LDSHT"), header_[Record::LeadSheets],
                            data::kLeadSheetCodeWidth, data::padded(code, 2));
    case 2:
      return halving_search(code_file("LDSHTSUB"), header_[Record::Subcodes], data::kCodeWidth,
                            data::padded(code, 5));
    case 3: return account_type_description(data::stored_account_type(record));
    case 4: return review_code_description(data::stored_review_code(record));
    case 5:
      return scan_search(code_file("OPTION1"), header_[Record::Option1Codes], data::padded(code, 5));
    case 6:
      return scan_search(code_file("OPTION2"), header_[Record::Option2Codes], data::padded(code, 5));
    default:
      return scan_search(code_file("TAXCODE"), header_[Record::TaxCodes], data::padded(code, 5));
  }
}

bool accumulate_client(lib::Frame& frame, GroupingRun& run, SourceClient& client,
                       const data::HeaderCounters& header, WordBarMemory& bars,
                       platform::TextFile& seq) {
  const auto attr = frame.normal_attr();
  run.excluded = 0;
  run.excluded_records.clear();
  lib::VIDPRINT("Account", 14, 31, attr);
  lib::VIDPRINT("<Esc> to Quit", 20, 31, attr);
  const std::string chart = client.chart();
  // Rounded up so that a cut-off last record still counts; the smaller of this and the header's
  // count then keeps the cuts below inside the chart.
  const auto stored = static_cast<std::int64_t>(
      (chart.size() + data::kChartRecordLength - 1) / data::kChartRecordLength);
  const std::int64_t count = std::min<std::int64_t>(header[data::headr::Accounts], stored);
  const std::string of_count = "of" + data::number_print_form(header[data::headr::Accounts]);
  for (std::int64_t r = 1; r <= count; ++r) {
    if (r % 10 == 0)
      lib::VIDPRINT(data::number_print_form(static_cast<double>(r)) + of_count, 14, 38, attr);
    const std::string_view record = std::string_view(chart).substr(
        static_cast<std::size_t>(r - 1) * data::kChartRecordLength, data::kChartRecordLength);
    // The keyboard is looked at for records 1, 11, 21 and so on, and the question comes up just
    // after an Esc. Stopping leaves this client's block unwritten and its part totals in the
    // table.
    if (r % kKeyLookEvery == 1 && platform::inkey() == platform::keys::Esc &&
        !STOPCONFIRM(frame, bars))
      return false;
    if (run.exclude && excluded_account(record)) {
      // The count goes on past the 50 record numbers kept. An excluded account skips the table, so
      // it neither brings in a code nor reaches the blank-code listing.
      if (++run.excluded <= kKeptExclusions) run.excluded_records.push_back(r);
      continue;
    }
    const int k = find_or_add_code(frame, run, client, record);
    run.table.add(k, account_balance(record, run.balance));
  }
  std::vector<data::CodeTotal> totals = run.table.take_totals();
  // Written before the move below, which takes the contents of totals away.
  write_client_block(totals, seq);
  run.client_totals.push_back(std::move(totals));
  return true;
}

bool write_client_block(const std::vector<data::CodeTotal>& totals, platform::TextFile& seq) {
  return seq.write(data::seq_block_text(totals));
}

}  // namespace kova::consol
