// The account type report: the accounts of one account type or of all
// eight, walked along their TYPLK chains, with the chosen balance, its
// history when asked for, and totals per type and over all types.
#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "data/chainwalk.h"
#include "data/rephd.h"
#include "lib/caution.h"
#include "lib/numbermask.h"
#include "lib/popmenu.h"
#include "lib/scrtop.h"
#include "lib/vidprint.h"
#include "platform/video.h"
#include "reports/output/printercheck.h"
#include "reports/sharemixrun.h"

namespace kova::reports {

namespace {

using report_output::ReportOutput;

// The type table in the order of the TYPLK chains.
const char* const kTypeNames[] = {"CURRENT ASSETS",
                                  "NON-CURRENT ASSETS",
                                  "CURRENT LIABILITIES",
                                  "NON-CURRENT LIABILITIES",
                                  "OWNERS EQUITY",
                                  "INCOME",
                                  "EXPENSE",
                                  "MEMO"};
const char* const kMenuTitles[] = {"CURRENT ASSETS",
                                   "NON-CURRENT ASSETS",
                                   "CURRENT LIABILITIES",
                                   "NON-CURRENT LIABILITIES",
                                   "RETAINED EARNINGS",
                                   "INCOME",
                                   "EXPENSE",
                                   "MEMO",
                                   "ALL ACCOUNT TYPES"};

const std::vector<std::string> kTypeItems = {
    " 1. Current Assets          ", " 2. Non-current Assets      ", " 3. Current Liabilities     ",
    " 4. Non-current Liabilities ", " 5. Retained Earnings       ", " 6. Income                  ",
    " 7. Expense                 ", " 8. Memo                    ", " 9. All Account Types       ",
    " 0. Return to Reports Menu  "};
constexpr int kAllTypes = 9, kTypeReturn = 10;

const std::vector<std::string> kBalanceItems = {" 1. Adjusted Balances with Current Data Only ",
                                                " 2. Adjusted Balances with Historical Data   ",
                                                " 3. Report Balances with Current Data Only   ",
                                                " 4. Report Balances with Historical Data     ",
                                                " 5. Tax Balances with Current Data Only      ",
                                                " 6. Tax Balances with Historical Data        ",
                                                " 0. Return to Reports Menu                   "};
constexpr int kBalanceReturn = 7;

const std::vector<std::string> kTotalItems = {
    " 1. Account Number Totals  ", " 2. Account Type Totals    ", " 0. Return to Reports Menu "};
constexpr int kTotalReturn = 3;

// `ReportKind` of the totals modes.
constexpr short kAccountTotals = 2, kTypeTotals = 1;

using Sums = std::array<double, 7>;

// Where a line's amounts start.
constexpr std::size_t kAmountsFrom = 26;

// The text in a field of `width` characters at `at`: cut to the width, or
// with blanks after it, as data::put_text writes a record's field. Here the
// widths are fixed, so the copies are a few moves: a line is made for every
// account, and copies of a length found at run time cost it far more.
template <std::size_t width>
void place(std::string_view text, char* at) {
  if (text.size() >= width) {
    std::memcpy(at, text.data(), width);
    return;
  }
  std::memset(at, ' ', width);
  text.copy(at, width);
}

// Brings the bytes of a stored record from `first` to `last` towards the
// processor ahead of their use; a line reads the bytes up to the title's
// end and its amounts.
constexpr std::size_t kFetchAhead = 4;
constexpr std::size_t kTitleEnd = data::chartpos::kTitle.offset + data::chartpos::kTitle.width - 1;
void fetch(std::string_view record, std::size_t first, std::size_t last) {
  if (record.size() <= last) return;
  for (std::size_t at = first; at < last; at += 64) __builtin_prefetch(record.data() + at);
  __builtin_prefetch(record.data() + last);
}

class AccountType {
 public:
  explicit AccountType(SharemixRun& run)
      : run_(run),
        b_(run.frame.block()),
        headings_(report_output::HeadingVariant::Sharemix, b_, run.frame.client()) {}
  void main();

 private:
  int menu(const std::string& title, const std::vector<std::string>& items, int choice);
  void ATREPORT(ReportOutput& out);
  void ATTYPE(ReportOutput& out, int t);
  void ATLINE(ReportOutput& out, std::string_view prefix, std::string_view caption,
              const Sums& amounts);
  void ATTYPETOTAL(ReportOutput& out, const Sums& sums);
  void ATTOTALS(ReportOutput& out);
  void ATPAGEHEAD(ReportOutput& out);
  void amounts_text(const Sums& amounts, bool zero_blank);
  void amounts_line(ReportOutput& out, const Sums& amounts, bool zero_blank);
  int columns() const { return 1 + (history_ ? (balance_type_ == 1 ? 6 : 1) : 0); }
  Sums stored_amounts(std::string_view stored) const;
  std::pair<std::size_t, std::size_t> amounts_span() const;
  bool account_totals() const { return b_.ReportKind == kAccountTotals; }

  SharemixRun& run_;
  lib::ChainBlock& b_;
  report_output::PageHeadings headings_;
  int type_choice_ = 1;
  int balance_type_ = 1;
  bool history_ = false;
  std::string code_, name_;
  std::vector<std::int64_t> records_;  // the chart records of the type walked
  Sums totals_{};
  bool heading_pending_ = false;
  int line_count_ = 0;
  std::string line_;  // the report line being made
};

int AccountType::menu(const std::string& title, const std::vector<std::string>& items, int choice) {
  run_.frame.SHOWTITLE("");
  int clear = 0;
  lib::POPMENU(title, static_cast<int>(items.size()), items, 4, b_.MenuFg, b_.MenuBg,
               b_.MenuTitleFg, b_.MenuTitleBg, "0", clear, choice);
  return choice;
}

void AccountType::main() {
  const lib::Routine routine(4000);
  // The report follows the TYPLK chains, which hold only after a posting.
  if (!lib::POSTCAUTION(run_.frame, "")) return;
  short& slot = b_.MenuSlot[lib::kSlotComparisons];
  for (;;) {
    const int type = menu("ACCOUNT TYPE REPORT", kTypeItems, slot);
    if (type == 0 || type == kTypeReturn) return;
    slot = static_cast<short>(type);
    type_choice_ = type;
    const int balance = menu(kMenuTitles[type - 1], kBalanceItems, 1);
    if (balance == 0 || balance == kBalanceReturn) continue;
    balance_type_ = (balance + 1) / 2;
    history_ = balance % 2 == 0;
    const int totals = menu("SELECT TOTAL TYPE", kTotalItems, 1);
    if (totals == 0 || totals == kTotalReturn) continue;
    b_.ReportKind = totals == 1 ? kAccountTotals : kTypeTotals;
    headings_.READHEAD(data::heading_first_record(data::kAccountTypeReport));
    headings_.HEADDEFAULTS("ACCOUNT TYPE REPORT");
    run_.frame.SHOWTITLE("");
    report_output::show_printing_line(run_.frame);
    platform::video().show_cursor(false);
    if (!report_output::PRINTERCHECK(run_.frame)) continue;
    ReportOutput out = ReportOutput::printer();
    ATREPORT(out);
    out.form_feed();
    out.close();
    run_.chains_message();
    return;
  }
}

void AccountType::ATREPORT(ReportOutput& out) {
  const lib::Routine routine(4100);
  headings_.page = 0;
  totals_.fill(0);
  const SharemixRun::Checking checking(run_, out);
  ATPAGEHEAD(out);
  if (type_choice_ == kAllTypes) {
    for (int t = 1; t <= data::kTypeChains; ++t) ATTYPE(out, t);
  } else {
    ATTYPE(out, type_choice_);
  }
  ATTOTALS(out);
}

void AccountType::ATTYPE(ReportOutput& out, int t) {
  code_ = std::string(data::kTypeChainOrder[static_cast<std::size_t>(t - 1)]);
  name_ = kTypeNames[t - 1];
  const std::string shown = "Processing Account Type:  " + name_;
  lib::VIDPRINT(std::string(80, ' '), 10, 1, run_.frame.normal_attr());
  lib::VIDPRINT(shown, 10, (80 - static_cast<int>(shown.size())) / 2, run_.frame.normal_attr());
  Sums sums{};
  if (data::type_chain_records(run_.type_links, t, run_.accounts, records_))
    run_.chains_damaged = true;
  // The number, title and balances straight from each stored record. The
  // records of a type lie apart in the chart: the one a few ahead is
  // fetched while this one is printed.
  std::string spare;
  const auto printed = static_cast<std::size_t>(columns());
  const auto amounts = amounts_span();
  for (std::size_t i = 0; i < records_.size(); ++i) {
    const std::int64_t r = records_[i];
    if (i + kFetchAhead < records_.size()) {
      const std::string_view ahead = run_.chart.stored(records_[i + kFetchAhead]);
      fetch(ahead, 0, kTitleEnd);
      fetch(ahead, amounts.first, amounts.second);
    }
    const std::string_view stored = run_.record(r, spare);
    const Sums y = stored_amounts(stored);
    // Only the columns the report prints are summed.
    for (std::size_t k = 0; k < printed; ++k) sums[k] += y[k];
    if (r == records_.front()) heading_pending_ = true;
    if (account_totals())
      ATLINE(out, stored.substr(data::chartpos::kNumber.offset, data::chartpos::kNumber.width),
             stored.substr(data::chartpos::kTitle.offset, data::chartpos::kTitle.width), y);
  }
  const bool any = !records_.empty();
  if (any && account_totals()) {
    ATTYPETOTAL(out, sums);
    return;
  }
  // Account type totals, or a type without accounts: the type's own line.
  std::string prefix, caption;
  if (account_totals()) {
    heading_pending_ = true;
  } else {
    heading_pending_ = false;
    prefix = code_;
    caption = name_;
  }
  ATLINE(out, prefix, caption, sums);
  out.line();
  ++line_count_;
  ATTYPETOTAL(out, sums);
}

// The amounts of a stored record in the report's columns: without the
// history only the balance is read.
Sums AccountType::stored_amounts(std::string_view stored) const {
  if (history_) return balances(stored, balance_type_);
  Sums y{};
  y[0] = data::stored_balance(stored, balance_type_ + 1);
  return y;
}

// The first and the last byte of those amounts in a stored record: the
// balance, through its last history year when the history is printed.
std::pair<std::size_t, std::size_t> AccountType::amounts_span() const {
  namespace at = data::chart_offsets;
  static constexpr std::size_t kBalance[] = {at::Adjusted, at::Report, at::Tax};
  static constexpr std::size_t kLastHistory[] = {at::History + 5 * data::kMbfSize,
                                                 at::ReportHistory, at::TaxHistory};
  const auto t = static_cast<std::size_t>(balance_type_ - 1);
  return {kBalance[t], (history_ ? kLastHistory[t] : kBalance[t]) + data::kMbfSize - 1};
}

void AccountType::amounts_text(const Sums& amounts, bool zero_blank) {
  for (int k = 0; k < columns(); ++k) {
    const double value = amounts[static_cast<std::size_t>(k)];
    if (zero_blank && value == 0) {
      line_.append(15, ' ');
    } else {
      lib::append_cents(line_, value);
    }
  }
}

void AccountType::amounts_line(ReportOutput& out, const Sums& amounts, bool zero_blank) {
  out.tab(27);
  line_.clear();
  amounts_text(amounts, zero_blank);
  out.line(line_);
}

void AccountType::ATLINE(ReportOutput& out, std::string_view prefix, std::string_view caption,
                         const Sums& amounts) {
  run_.esc_check(out);
  if (line_count_ > 55) {
    out.form_feed();
    heading_pending_ = true;
    ATPAGEHEAD(out);
  }
  if (heading_pending_) {
    heading_pending_ = false;
    out.line();
    line_.assign("ACCOUNT TYPE:  ").append(code_).append("          NAME:  ").append(name_);
    out.line(line_);
    out.line();
    line_count_ += 3;
  }
  // The line is made whole and then printed: the prefix (a code or an
  // account number, at most 8 characters) in columns 1 to 8, the caption's
  // first 18 characters from column 9 and the amounts from column 27, a
  // zero left blank. The line keeps its length from one account to the
  // next, and each of its fields is laid over again.
  const auto printed = static_cast<std::size_t>(columns());
  const std::size_t width = kAmountsFrom + printed * lib::kAmountMask.size();
  if (line_.size() != width) line_.assign(width, ' ');
  char* const text = line_.data();
  place<8>(prefix, text);
  place<18>(caption, text + 8);
  for (std::size_t k = 0; k < printed; ++k) {
    char* const field = text + kAmountsFrom + k * lib::kAmountMask.size();
    std::memset(field, ' ', lib::kAmountMask.size());
    if (amounts[k] != 0 && !lib::put_cents(field, amounts[k])) {
      // An amount beyond a field: the amounts made one after another.
      line_.resize(kAmountsFrom);
      amounts_text(amounts, true);
      break;
    }
  }
  out.line(line_);
  ++line_count_;
}

void AccountType::ATTYPETOTAL(ReportOutput& out, const Sums& sums) {
  if (line_count_ > 54) {
    out.form_feed();
    heading_pending_ = true;
    ATPAGEHEAD(out);
  }
  for (std::size_t k = 0; k < totals_.size(); ++k) totals_[k] += sums[k];
  if (!account_totals()) return;
  out.tab(27);
  for (int k = 0; k < columns(); ++k) out.print(" ------------- ");
  out.line();
  out.tab(20);
  out.print(" TOTAL");
  amounts_line(out, sums, false);
  line_count_ += 2;
  // As the report has always done: at counts 58 to 61 the heading follows
  // without a form feed.
  if (line_count_ >= 58) {
    if (line_count_ > 61) out.form_feed();
    ATPAGEHEAD(out);
  }
}

void AccountType::ATTOTALS(ReportOutput& out) {
  out.line();
  out.print("TOTALS");
  amounts_line(out, totals_, false);
  out.tab(27);
  for (int k = 0; k < columns(); ++k) out.print(" ============= ");
  out.line();
  line_count_ += 3;
}

void AccountType::ATPAGEHEAD(ReportOutput& out) {
  headings_.PAGEHEAD(out, static_cast<report_output::AmountType>(balance_type_));
  out.at(history_ ? 122 : 45, "Page:" + lib::basic_str(headings_.page));
  out.line();
  out.at(27, "       Final   ");
  if (history_)
    for (int k = 1; k < columns(); ++k) out.print("      Final    ");
  out.line();
  out.print("Ref      Description");
  out.at(32, run_.fye);
  if (history_) {
    out.at(47, run_.history[0]);
    if (balance_type_ == 1)
      for (std::size_t k = 1; k < 6; ++k) out.print("       " + run_.history[k]);
  }
  out.line();
  static const std::string kRule(131, '-');
  out.line(std::string_view(kRule).substr(0, history_ ? 131 : 55));
  line_count_ = 12;
}

}  // namespace

void ATMAIN(SharemixRun& run) { AccountType(run).main(); }

}  // namespace kova::reports
