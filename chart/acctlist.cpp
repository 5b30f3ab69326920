/*
 * Shows the chart of accounts in a pick list or prints it, as the options screen decides. A
 * printed run goes through the chart once, printing accounts and adding up their balances by type.
 * It then prints those type totals, the history dates if asked for, and the lead sheet codes. The
 * page and line counters, the history switch and the range are members shared by the printing
 * methods, so printed_run must set them before the first heading. The line counts are kept by hand
 * and must follow each change to the layout.
 */
#include "chart/acctlist.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "chart/printhead.h"
#include "data/chart.h"
#include "data/client.h"
#include "data/codefile.h"
#include "data/fields.h"
#include "data/header.h"
#include "data/links.h"
#include "lib/caution.h"
#include "lib/getone.h"
#include "lib/keyin.h"
#include "lib/menuprogram.h"
#include "lib/numbermask.h"
#include "lib/pointopt.h"
#include "lib/popchart.h"
#include "lib/scrtop.h"
#include "lib/vidprint.h"
#include "platform/dos.h"
#include "reports/output/escbox.h"
#include "reports/output/printercheck.h"
#include "reports/output/reportoutput.h"

namespace kova::chart {

namespace {

using report_output::ReportOutput;

const char* kTitle = "P R I N T   C L I E N T   C H A R T   O F   A C C O U N T S";
const char* kListingTitle = "L E A D   S H E E T   C O D E   L I S T I N G";
const char* kBackTitle = "CLIENT CHART OF ACCOUNTS PROGRAM";
// Stands for an open upper end of the range. It sorts after account numbers made of digits and
// letters, and page_head also recognises it to print "End of File".
const char* kEndOfFile = "zzzzzzzz";
constexpr std::size_t kAccountWidth = 8;

// The order must follow the numbers type_chain gives: chain 1 is the first name and the first row
// of the totals. Income and expense have to stay within the first seven, which the subtotal
// covers.
const std::array<const char*, data::kTypeChains> kTypeNames = {
    "AC   Assets/current",    "AN   Assets/non-current", "LC   Liabilities/current",
    "LN   Liabilities/non-current", "RN   Equity", "IN   Income",
    "EN   Expense",           "MN   Memo"};

// The headings are lined up by hand with the field widths in print_account_line, so a width
// changed there has to be changed here too.
const char* kHeads1 = "Account   Account             Lead Sheet  Acct Anl   Op     Op     Tax             BOOK       ADJUSTED       ";
const char* kHeads1History = "      ADJUSTED HISTORY";
const char* kHeads2 = "Number    Title               Code/Sub    Type Rvw   1      2      Code         BALANCE        BALANCE  ";
const char* kHeads2History = "   DATE             BALANCE";
const char* kTypeHead1 = "  Account Type Balances                                        BOOK         ADJUSTED   ";
const char* kTypeHead2 = "                                                             BALANCE        BALANCE    ";
const char* kTypeHead1History = "           ADJUSTED HISTORY ";
const char* kTypeHead2History = "        DATE            BALANCE ";

// The print options, at their defaults each time the screen opens.
struct PrintOptions {
  // The history and partial answers survive a switch back to the screen, so code should ask
  // with_history and range, which also require the printer.
  std::string device = "S";
  std::string history = "N";
  std::string partial = "N";
  std::string first, last;  // as typed
  bool printer() const { return device == "P"; }
  bool with_history() const { return printer() && history == "Y"; }
  bool range() const { return printer() && partial == "Y"; }
};

// An amount through the amount mask; zero as 15 blanks where the listing
// leaves it out.
std::string amount(double cents) { return lib::format_cents(cents); }
// The blanks are as wide as the mask, which keeps the columns after a zero amount in place.
std::string amount_or_blanks(double cents) {
  return cents == 0 ? std::string(lib::kAmountMask.size(), ' ') : amount(cents);
}

// The type totals: rows 1-8 the account types, row 9 the running sum;
// columns 0-5 history years 1-6, 6 book, 7 adjusted.
using Totals = std::array<std::array<double, 8>, 9>;

class Acctlist : public lib::MenuProgram {
 protected:
  lib::FrameOptions frame_options() const override {
    lib::FrameOptions o;
    o.startup_keeps = lib::FrameOptions::StartupKeeps::DatesKept;
    o.press_any_key = "             Press any key ";
    o.trap.padded_disk_full = false;
    o.trap.disk_full_diskette_leaves = true;
    o.trap.printer_quit_leaves = true;
    o.trap.printing_line_row = 22;
    return o;
  }
  void menu() override { print_chart(); }
  // Leaving the program chains to the chart of accounts menu program.
  void leave() override { frame().KCHAIN(kBackTitle, "ACCTMAIN"); }

 private:
  void print_chart();
  bool print_chart_options(PrintOptions& o);
  bool revise(PrintOptions& o);
  // The range fields: false goes back to the partial question.
  bool read_range(PrintOptions& o);
  int range_field(int column, std::string& value);
  void show_options(const PrintOptions& o);
  void show_printer_questions(const PrintOptions& o);
  void screen_output();
  void printed_run(const PrintOptions& o);

  // The printed run.
  void page_head(const std::string& title);
  void column_heads();
  void account_pass(const data::ChartReader& chart, std::int64_t accounts);
  std::int64_t first_record(const data::ChartReader& chart, std::int64_t accounts) const;
  void print_account_line(const data::ChartRecord& rec);
  void print_type_balances();
  void type_line(const std::string& label, const std::array<double, 8>& row);
  void history_dates_page();
  void lead_sheet_listing();
  void listing_head();
  // Called once per record in both printed lists, so that the user can interrupt between lines.
  void esc_poll() { esc_->ESCBOX(); }

  // An option's value in the emphasis colours.
  void emphasis(const std::string& v, int row, int col) {
    lib::VIDPRINT(v, row, col, frame().emphasis_attr());
  }
  std::uint8_t normal() { return frame().normal_attr(); }

  // State of one printed run.
  std::optional<ReportOutput> out_;
  // Built on *out_, so out_ must be filled first. Being declared after it, this member is also
  // destroyed before it.
  std::optional<report_output::EscBox> esc_;
  bool history_ = false;
  bool partial_ = false;
  std::string first_, last_;   // the range as typed (last "zzzzzzzz" for the end)
  std::string from_, to_;      // the range filled out to 8 for comparing
  int margin_ = 12;
  int page_ = 0;
  // Lines used on the current page, counted by the code itself. The page breaks depend on it, so
  // whatever prints a line within a list must add to it.
  int lines_ = 0;
  // Column of the last centred heading line, from which the line with the number of accounts takes
  // its position.
  int last_centred_ = 1;
  Totals totals_{};
  // Year-end dates ready for printing, empty where the client record has a blank date.
  std::array<std::string, 6> history_texts_;
};

void Acctlist::print_chart() {
  const lib::Routine routine(1);
  if (!lib::POSTCAUTION(frame(), kTitle)) return;
  PrintOptions o;
  if (!print_chart_options(o)) return;
  if (o.printer())
    printed_run(o);
  else
    screen_output();
}

void Acctlist::show_options(const PrintOptions& o) {
  frame().SHOWTITLE(kTitle);
  lib::VIDPRINT("Report to Screen or Printer? (S/P) ", 10, 8, normal());
  emphasis(o.device, 10, 43);
  lib::VIDPRINT(std::string(70, ' '), 14, 8, normal());
  lib::VIDPRINT(std::string(70, ' '), 16, 8, normal());
}

// The menu starts on Continue. Choice 2 accepts the options, 1 revises them and returns to the
// menu, and 0 gives up the whole screen.
bool Acctlist::print_chart_options(PrintOptions& o) {
  show_options(o);
  for (;;) {
    int choice = 2;
    const lib::ChainBlock& b = block();
    lib::POINTOPT("Revise  Continue", 23, b.MenuFg, b.MenuBg, 2, choice);
    if (choice == 0) return false;
    if (choice == 2) return true;
    if (!revise(o)) return false;
  }
}

void Acctlist::show_printer_questions(const PrintOptions& o) {
  lib::VIDPRINT("Include Historical Financial Data? (Y/N) ", 12, 8, normal());
  emphasis(o.history, 12, 49);
  lib::VIDPRINT("Do you want a partial printout? (Y/N) ", 14, 8, normal());
  emphasis(o.partial, 14, 46);
}

// Status 27 at any of these questions gives false, which print_chart_options passes on, so nothing
// is printed. Only the range fields step back to the partial question instead.
bool Acctlist::revise(PrintOptions& o) {
  const lib::ChainBlock& b = block();
  int exit_key = 0, status = 0;
  lib::GETONE(10, 43, "PS", o.device, b.KeyinFill, b.EmphasisFg, b.EmphasisBg, exit_key, status);
  if (status == 27) return false;
  // For the screen there is nothing more to ask, so questions left over from an earlier printer
  // choice are wiped.
  if (!o.printer()) {
    for (int row : {12, 14, 16}) lib::VIDPRINT(std::string(70, ' '), row, 8, normal());
    return true;
  }
  show_printer_questions(o);
  lib::GETONE(12, 49, "YN", o.history, b.KeyinFill, b.EmphasisFg, b.EmphasisBg, exit_key, status);
  if (status == 27) return false;
  page_ = 0;
  for (;;) {
    lib::GETONE(14, 46, "YN", o.partial, b.KeyinFill, b.EmphasisFg, b.EmphasisBg, exit_key,
                status);
    if (status == 27) return false;
    if (o.partial != "Y") {
      lib::VIDPRINT(std::string(70, ' '), 16, 8, normal());
      return true;
    }
    if (read_range(o)) return true;
  }
}

// KEYIN of one range field at row 16; the help key opens the chart pick
// list and the field is read again. The status of the field (0 or 27).
int Acctlist::range_field(int column, std::string& value) {
  const lib::ChainBlock& b = block();
  for (;;) {
    int exit_key = b.KeyinExitKey, status = 0;
    lib::KEYIN(16, column, static_cast<int>(kAccountWidth), value, "A", "L", 1, b.KeyinFill,
               b.KeyinStayFlag, b.EmphasisFg, b.EmphasisBg, exit_key, status);
    // The test for 0 covers a setup without an exit key: leaving the field normally would
    // otherwise look like a request for help and open the list without end.
    if (status != b.KeyinExitKey || status == 0) return status;
    int missing = 0;
    lib::POPCHART(data_file_name(b, "CHART"), " CHART OF ACCOUNTS ", "AC", b.ListFg, b.ListBg,
                  frame().header()[data::headr::Accounts], missing, b);
  }
}

// Repeats until the range is in order, clearing both ends after a refusal. The first account is
// required, while an empty last one means the end of the file.
bool Acctlist::read_range(PrintOptions& o) {
  const std::string fill(kAccountWidth, static_cast<char>(lib::Frame::kFill));
  for (;;) {
    lib::VIDPRINT("<F1> Help", 16, 63, normal());
    // The field columns follow from this text: 8 + 29 characters puts the first field at 37, and 8
    // filled places plus " to " puts the second at 49.
    lib::VIDPRINT("Include Account Numbers from " + fill + " to " + fill, 16, 8, normal());
    o.first.clear();
    o.last.clear();
    do {
      if (range_field(37, o.first) == 27) return false;
    } while (o.first.empty());
    lib::VIDPRINT("(Leave blank for 'End of File')", 17, 19, normal());
    if (range_field(49, o.last) == 27) return false;
    lib::VIDPRINT(std::string(9, ' '), 16, 63, normal());
    if (o.last.empty()) {
      o.last = kEndOfFile;
      emphasis("End of File", 16, 49);
    }
    lib::VIDPRINT(std::string(61, ' '), 17, 19, normal());
    // Both ends compare as stored, filled out to 8 with blanks.
    if (data::padded(o.first, kAccountWidth) <= data::padded(o.last, kAccountWidth)) return true;
    frame().PRESSANYKEY(" INVALID RANGE ");
  }
}

void Acctlist::screen_output() {
  frame().SHOWTITLE(kTitle);
  const lib::ChainBlock& b = block();
  int missing = 0;
  lib::POPCHART(data_file_name(b, "CHART"), " CHART OF ACCOUNTS ", "AC", b.NormalFg, b.NormalBg,
                frame().header()[data::headr::Accounts], missing, b);
}

// Sets up the shared state, then prints the parts in a fixed order. The account pass has to come
// before the type balances, because it fills their totals.
void Acctlist::printed_run(const PrintOptions& o) {
  frame().SHOWTITLE(kTitle);
  if (!report_output::PRINTERCHECK(frame())) return;
  totals_ = {};
  history_ = o.with_history();
  partial_ = o.range();
  first_ = o.first;
  last_ = o.last;
  from_ = data::padded(first_, kAccountWidth);
  to_ = data::padded(last_, kAccountWidth);
  margin_ = history_ ? 1 : 12;
  out_.emplace(ReportOutput::printer());
  lib::PrintingBoxOptions box;
  // The exception takes control out of whatever printing loop is running, so none of the remaining
  // parts are printed after a quit.
  box.on_quit = [this] {
    frame().KCHAIN("CHART OF ACCOUNTS PROGRAM", "ACCTMAIN");
    throw lib::ReturnToMenu{};
  };
  esc_.emplace(frame(), *out_, box);
  report_output::show_printing_line(frame());
  lines_ = 0;
  page_head(kTitle);
  column_heads();
  platform::RecordFile file(data_file_name(block(), "CHART"), data::kChartRecordLength);
  const data::ChartReader chart(file);
  for (std::size_t i = 0; i < history_texts_.size(); ++i) {
    const std::string& d = frame().client().HistoryYearEnd[i];
    // A blank date is kept as an empty text and does not go through the date formatting.
    history_texts_[i] = d.find_first_not_of(' ') == std::string::npos ? "" : lib::slashed_date(d);
  }
  const int accounts = frame().header()[data::headr::Accounts];
  account_pass(chart, accounts);
  out_->line();
  // This is the count in the chart header, not a count of the lines printed, so a partial printout
  // shows the total for the whole chart.
  out_->at(last_centred_ + 2, "Total number of accounts = " + lib::basic_str(accounts));
  out_->line();
  out_->form_feed();
  lines_ = 0;
  print_type_balances();
  if (history_) history_dates_page();
  out_->form_feed();
  lines_ = 0;
  lead_sheet_listing();
  out_->close();
}

// Starts counting afresh at 10 lines, whatever lines_ held before. The callers send the form feed
// themselves, since the first page needs none.
void Acctlist::page_head(const std::string& title) {
  ++page_;
  const PrintHead head{"KOVA/LDG", frame().client().Name, frame().client().RunDate};
  last_centred_ = print_head(*out_, block(), head, page_, title);
  if (partial_) {
    const std::string to = last_ == kEndOfFile ? " to End of File" : " to " + last_;
    last_centred_ = centred_line(*out_, "Accounts: " + first_ + to);
  }
  out_->line();
  out_->line();
  lines_ = 10;
}

void Acctlist::column_heads() {
  out_->at(margin_, std::string(kHeads1) + (history_ ? kHeads1History : ""));
  out_->line();
  out_->at(margin_, std::string(kHeads2) + (history_ ? kHeads2History : ""));
  out_->line();
  out_->at(margin_, std::string(history_ ? 132 : 103, '-'));
  out_->line();
  out_->line();
  lines_ += 4;
}

// The record the pass starts at: the first account of a partial printout
// when it exists (a binary search over the records), else record 1.
std::int64_t Acctlist::first_record(const data::ChartReader& chart, std::int64_t accounts) const {
  if (!partial_) return 1;
  data::ChartRecord rec;
  auto number = [&](std::int64_t n) {
    chart.READCHART(n, rec);
    return data::padded(rec.AccountNumber, kAccountWidth);
  };
  std::int64_t low = 1, high = accounts, probe = (low + high) / 2;
  // With no accounts the probe is (1 + 0) / 2 = 0, which is not a record, so nothing may be read.
  if (probe == 0) return 1;
  for (;;) {
    const std::string at = number(probe);
    // Moves one end to the probe until at most three records are left. With 10 accounts and a
    // number between records 7 and 8 the ends go from 1-10 to 5-10, 7-10 and 7-8, and the loop
    // below checks the last two. Stopping at a gap of 2 matters, because with a gap of 1 the
    // midpoint would stay on low and the loop would not end.
    if (at == from_) return probe;
    (at > from_ ? high : low) = probe;
    if (high - low <= 2) break;
    probe = (low + high) / 2;
  }
  for (std::int64_t n = low; n <= high; ++n)
    if (number(n) == from_) return n;
  return 1;
}

// Accounts below the range are passed over and the first one above it ends the pass, which again
// needs the chart in order. Both sides are padded to 8 characters so that short numbers compare as
// stored.
void Acctlist::account_pass(const data::ChartReader& chart, std::int64_t accounts) {
  data::ChartRecord rec;
  for (std::int64_t n = first_record(chart, accounts); n <= accounts; ++n) {
    esc_poll();
    chart.READCHART(n, rec);
    if (partial_) {
      const std::string number = data::padded(rec.AccountNumber, kAccountWidth);
      if (number < from_) continue;
      if (number > to_) break;
    }
    print_account_line(rec);
  }
}

// Prints one account and adds it to the totals of its type. With history, each year that is not
// zero takes a line of its own, the first beside the account itself.
void Acctlist::print_account_line(const data::ChartRecord& rec) {
  int k = 0;
  if (history_)
    for (double h : rec.History) k += h != 0;
  // Keeps an account and its history on one page. With six years, 55 + 6 + 2 = 63 still fits,
  // while starting from 56 moves the account to a new page.
  if (lines_ + k + 2 > 63) {
    out_->form_feed();
    page_head(kTitle);
    column_heads();
  }
  auto field = [](const std::string& text, std::size_t width, std::size_t blanks) {
    return data::padded(text, width) + std::string(blanks, ' ');
  };
  // The texts and gaps take 73 characters, the two amounts 15 each and the closing blanks 3, or
  // 106 in all. From margin 1 this ends just ahead of the history at column 108.
  const std::string line = field(rec.AccountNumber, 8, 2) + field(rec.Title, 18, 2) +
                           field(rec.LeadSheetCode, 2, 2) + field(rec.Subcode, 5, 3) +
                           field(rec.AccountType, 2, 3) + field(rec.ReviewCode, 2, 4) +
                           field(rec.OptionCode1, 5, 2) + field(rec.OptionCode2, 5, 2) +
                           field(rec.TaxCode, 5, 1) + amount_or_blanks(rec.Book) +
                           amount_or_blanks(rec.Adjusted) + "   ";
  out_->at(margin_, line);
  if (k == 0) {
    out_->line();
    if (history_) out_->line();
    lines_ += history_ ? 2 : 1;
  } else {
    for (std::size_t i = 0; i < rec.History.size(); ++i) {
      if (rec.History[i] == 0) continue;
      out_->at(108, history_texts_[i] + "  " + amount(rec.History[i]));
      out_->line();
    }
    out_->line();
    lines_ += k + 1;
  }
  const int type = data::type_chain(rec.AccountType);
  // An account whose type belongs to no chain is listed, but is left out of the type totals.
  if (type == 0) return;
  auto& row = totals_[static_cast<std::size_t>(type - 1)];
  for (std::size_t i = 0; i < 6; ++i) row[i] += rec.History[i];
  row[6] += rec.Book;
  row[7] += rec.Adjusted;
}

void Acctlist::type_line(const std::string& label, const std::array<double, 8>& row) {
  const int rule_column = history_ ? 1 : 16;
  out_->at(rule_column + 2, label);
  out_->at(history_ ? 64 : 78, amount(row[6]) + "   " + amount(row[7]) + "   ");
  if (!history_) {
    out_->line();
    ++lines_;
    return;
  }
  for (std::size_t i = 0; i < 6; ++i) {
    // The first year is printed even when it is zero, so that the line with the label is finished.
    // Later years are left out when zero, and a type therefore takes from two to seven lines with
    // history.
    if (i > 0 && row[i] == 0) continue;
    out_->at(101, history_texts_[i] + "   " + amount(row[i]));
    out_->line();
    ++lines_;
  }
  out_->line();
  ++lines_;
}

void Acctlist::print_type_balances() {
  page_head(kTitle);
  const int head_column = history_ ? 6 : 20;
  out_->at(head_column, std::string(kTypeHead1) + (history_ ? kTypeHead1History : ""));
  out_->line();
  out_->at(head_column, std::string(kTypeHead2) + (history_ ? kTypeHead2History : ""));
  out_->line();
  const int rule_column = history_ ? 1 : 16;
  const std::string rule(history_ ? 128 : 93, '-');
  out_->at(rule_column, rule);
  out_->line();
  out_->line();
  lines_ += 4;
  // The last row gathers the sum while the types are printed. It starts at zero because
  // printed_run clears all totals, so calling this twice in a run would count the types double.
  auto& sum = totals_[8];
  auto block_of = [&](const char* label) {
    out_->at(rule_column, rule);
    out_->line();
    ++lines_;
    type_line(label, sum);
  };
  for (std::size_t t = 0; t < kTypeNames.size(); ++t) {
    if (lines_ > 55) {
      out_->form_feed();
      lines_ = 0;
    }
    type_line(kTypeNames[t], totals_[t]);
    for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += totals_[t][i];
    // After the seventh type the sum holds AC to EN, without the memo accounts. It is not reset,
    // so the final total is this subtotal plus MN.
    if (t == 6) {
      block_of("SUB-TOTAL");
      out_->line();
      out_->line();
      lines_ += 2;
    }
  }
  block_of("TOTAL");
}

// These balances come from the client record and not from the accounts just printed, so a partial
// range does not change them.
void Acctlist::history_dates_page() {
  out_->form_feed();
  page_head(kTitle);
  out_->line("History Dates                     Adjusted History Balances");
  out_->line(std::string(80, '-'));
  out_->line();
  const data::ClientRecord& c = frame().client();
  for (std::size_t i = 0; i < 6; ++i) {
    out_->line(lib::slashed_date(c.HistoryYearEnd[i]) + std::string(32, ' ') +
               amount(c.HistoryTotal[i]));
    out_->line();
  }
}

void Acctlist::listing_head() {
  page_head(kListingTitle);
  out_->at(19, "Lead Sheet Code      Description                                    Accounts With This Code");
  out_->line();
  out_->at(16, std::string(95, '-'));
  out_->line();
  out_->line();
  lines_ = 13;
}

// Numbers its pages from 1 again, as a listing of its own, and covers all lead sheet codes
// whatever account range was chosen.
void Acctlist::lead_sheet_listing() {
  page_ = 0;
  listing_head();
  platform::RecordFile file(data_file_name(block(), "LDSHT"), data::kCodeRecordLength);
  // The header's count is held between 0 and the number of records in the file, so the read below
  // does not ask for more than there is.
  const std::int64_t count =
      std::clamp<std::int64_t>(frame().header()[data::headr::LeadSheets], 0, file.record_count());
  if (count == 0) {
    out_->line("NO LEAD SHEETS");
    out_->form_feed();
    return;
  }
  report_output::show_printing_line(frame());
  const std::string image = file.get_range(1, count);
  for (std::int64_t r = 1; r <= count; ++r) {
    esc_poll();
    const data::LeadSheetRecord rec = data::decode_lead_sheet(std::string_view(image).substr(
        static_cast<std::size_t>((r - 1) * data::kCodeRecordLength), data::kCodeRecordLength));
    out_->at(19, rec.Code);
    out_->at(40, rec.Title);
    // A chain head other than 0 is the sign that accounts carry this code, so the chart need not
    // be searched.
    out_->at(95, rec.ChainHead != 0 ? "YES" : "NO");
    out_->line();
    // Checked after the line is printed. The first page starts at 13 and breaks when lines_ is 59,
    // after 47 codes. Later pages hold 46, because the increment below also runs right after a new
    // heading.
    if (lines_ > 58) {
      out_->form_feed();
      listing_head();
    }
    ++lines_;
  }
  out_->at(19, "Total number of lead sheet codes = " + lib::basic_str(static_cast<double>(count)));
  out_->line();
  out_->form_feed();
}

}  // namespace

std::unique_ptr<lib::Program> make_acctlist() { return std::make_unique<Acctlist>(); }

}  // namespace kova::chart
