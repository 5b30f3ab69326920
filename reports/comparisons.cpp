/*
 * Compares this year's balances with up to six earlier years, showing amounts, percent changes and
 * dollar changes by account or by lead sheet. CMPMAIN runs a Comparisons object: the options are
 * asked first, then the chart is walked and every line goes through CMPCOMPUTE and on to the
 * printer or the screen layout. Lead sheet totals are gathered completely before the first of them
 * is printed. The line count is shared by the page and screen routines, as lines used on paper and
 * as a row offset on the screen.
 */
#include "reports/comparisons.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "data/chainwalk.h"
#include "data/header.h"
#include "lib/caution.h"
#include "lib/getone.h"
#include "lib/keyin.h"
#include "lib/numbermask.h"
#include "lib/pointopt.h"
#include "lib/vidprint.h"
#include "platform/video.h"
#include "reports/output/printercheck.h"
#include "reports/output/screenpause.h"
#include "reports/sharemixrun.h"

namespace kova::reports {

// Entry 0 of the years is this year and 1 to 6 are the earlier ones, newest first, in cents. With
// 120000 against 100000 the change is 20000 cents and 20 percent. For credit balances, -120000
// against -100000 still gives 20 percent, but -20000 cents.
ComparisonLine CMPCOMPUTE(const ComparisonYears& y, int balance_type) {
  ComparisonLine line;
  line.amounts[0] = y[0];
  // Taken before any test for zero, so an account with nothing last year shows its whole balance
  // as the change.
  line.dollars[0] = y[0] - y[1];
  const bool one_year = balance_type != 1;
  if (y[1] != 0) {
    // Balance types other than 1 treat a last year of at most 0.01 cents as none: no amount, no
    // percentage.
    if (one_year && std::abs(y[1]) <= 0.01) return line;
    line.percents[0] = (y[0] - y[1]) * 100 / y[1];
    if (one_year) {
      line.amounts[1] = y[1];
      return line;
    }
  }
  // Each older year is set against the one before it. Unlike the first column, a missing older
  // year gives a change of 0 here, which prints as blanks, and not the whole balance.
  for (std::size_t d = 1; d < 6; ++d) {
    const double older = y[d + 1];
    line.amounts[d] = y[d];
    line.dollars[d] = older == 0 ? 0 : y[d] - older;
    if (std::abs(older) > 0.01) line.percents[d] = (y[d] - older) * 100 / older;
  }
  // The oldest year has nothing to be compared with, so only its amount is kept.
  line.amounts[6] = y[6];
  return line;
}

namespace {

using report_output::ReportOutput;

constexpr const char* kTitle = "A N A L Y T I C A L   P R O C E D U R E S   C O M P A R I S O N S";
const lib::NumberMask kAmountMask("############,");
const lib::NumberMask kPercentMask("#####,.##-");
// As wide as a formatted percentage, ten mask positions and the "%". Amounts are wider, but each
// cell is placed by its column, so a shorter blank does not shift the next one.
const std::string kNoValue(11, ' ');
constexpr int kContinue = 2;  // of "Revise  Continue"

// A cell of the amounts or of a change line added to a line being made.
void append_amount(std::string& line, double cents) {
  if (cents == 0) {
    line += kNoValue;
    return;
  }
  line += kAmountMask.format(cents / 100);
}
void append_percent(std::string& line, double percent) {
  if (percent == 0) {
    line += kNoValue;
    return;
  }
  line += kPercentMask.format(percent);
  line += '%';
}
std::string amount_text(double cents) {
  std::string text;
  append_amount(text, cents);
  return text;
}
std::string percent_text(double percent) {
  std::string text;
  append_percent(text, percent);
  return text;
}

std::string padded(std::string text, std::size_t width) {
  // resize cuts a longer text as well as filling a shorter one.
  text.resize(width, ' ');
  return text;
}

// One request for the report, from the options to the last line. It keeps references to the run
// and its block, so the run must outlive it.
class Comparisons {
 public:
  explicit Comparisons(SharemixRun& run)
      : run_(run),
        b_(run.frame.block()),
        headings_(report_output::HeadingVariant::Sharemix, b_, run.frame.client()) {}
  void main();

 private:
  bool CMPOPTS();
  void show_options();
  void get_one(int row, int column, const std::string& keys, std::string& answer);
  void CMPRANGE();
  bool range_entry(int row, int column, int width, const std::string& letter_case,
                   std::string& text);
  void run_report(ReportOutput& out);
  void CMPACCOUNTS(ReportOutput& out);
  void CMPLEADSHEETS(ReportOutput& out);
  void gather_lead_sheets();
  void output(ReportOutput& out, const std::string& prefix, const std::string& caption,
              const ComparisonYears& years);
  void CMPPRINTLINE(ReportOutput& out, const std::string& prefix, const std::string& caption,
                    const ComparisonLine& line);
  void tab(ReportOutput& out, int column);
  void CMPPAGEHEAD(ReportOutput& out);
  void CMPSCREENHEAD();
  void CMPSCREENLINE(ReportOutput& out, const std::string& prefix, const std::string& caption,
                     const ComparisonLine& line);
  void screen_pause();
  void new_screen();
  // Works only while the answer is a single digit; 1 to 3 also index the heading texts.
  int balance_type() const { return balance_[0] - '0'; }
  bool in_range(std::string_view value) const {
    // Both ends are included and texts are compared character by character. The codes "A " to "C "
    // take in "AB" but not "CA", and account "10" sorts before "9".
    return partial_ != "Y" || (value >= from_ && value <= to_);
  }

  // The order of these three matters: b_ and headings_ are initialised from run_.
  SharemixRun& run_;
  lib::ChainBlock& b_;
  report_output::PageHeadings headings_;
  int history_count_ = 0;
  std::string device_ = "P", balance_ = "2", grouping_ = "L", partial_ = "N";
  std::string from_, to_ = "zzzzzzzz";
  std::string heading_text_;
  int line_count_ = 0;
  std::string line_;  // the printed line being made

  // A line of the lead sheet totals: an account alone (entry 0) with its
  // balances, or a lead sheet's entry with the sums of its chain, which
  // starts at the record of the line.
  struct LeadSheetLine {
    std::int64_t record;
    int entry;
    ComparisonYears sums;
    data::ChainWalk walk;
    int next;  // the next line's chain waiting at the same record
  };
  static constexpr int kNoChain = -1;
  // Filled in ascending record order, which CMPLEADSHEETS relies on. Chains refer to one another
  // by index, since growing the vector may move its elements.
  std::vector<LeadSheetLine> lead_lines_;
  std::vector<int> waiting_;  // by chart record: the first chain waiting there
  std::vector<char> started_;  // by lead sheet entry: whether its line is made
};

void Comparisons::main() {
  const lib::Routine routine(2000);
  const auto& history = run_.frame.client().HistoryYearEnd;
  // Counts the dates up to the first blank one, at most six; this sets how many change columns are
  // shown.
  while (history_count_ < 6 && history[static_cast<std::size_t>(history_count_)].find_first_not_of(
                                   ' ') != std::string::npos)
    ++history_count_;
  run_.frame.SHOWTITLE(kTitle);
  if (run_.frame.header()[data::headr::Accounts] == 0 || run_.accounts == 0) {
    run_.frame.PRESSANYKEY("NO ACCOUNTS IN FILE");
    return;
  }
  if (!CMPOPTS()) return;
  // Lead sheet totals follow the chart's lead sheet chains, which hold only
  // after a posting.
  if (grouping_ == "L" && !lib::POSTCAUTION(run_.frame, kTitle)) return;
  const bool printer = device_ == "P";
  if (printer && !report_output::PRINTERCHECK(run_.frame)) return;
  run_.frame.SHOWTITLE(kTitle);
  if (!printer) CMPSCREENHEAD();
  headings_.READHEAD(data::heading_first_record(data::kComparisons));
  headings_.HEADDEFAULTS("ANALYTICAL PROCEDURES COMPARISONS");
  if (partial_ == "Y") headings_.range = report_output::HeadingRange{from_, to_};
  if (printer) {
    report_output::show_printing_line(run_.frame);
    ReportOutput out = ReportOutput::printer();
    run_report(out);
    // Ejects the last page, and the printer is closed before the message about the chains appears.
    out.form_feed();
    out.close();
    run_.chains_message();
    return;
  }
  ReportOutput out = ReportOutput::screen();
  for (;;) {
    // Continue makes the whole report again from the first record. Any other answer, Esc included,
    // leaves.
    run_report(out);
    run_.chains_message();
    int choice = 1;
    lib::POINTOPT("Continue  Quit", 23, b_.MenuFg, b_.MenuBg, 2, choice);
    if (choice != 1) return;
    run_.last_choice = choice;
    new_screen();
  }
}

void Comparisons::run_report(ReportOutput& out) {
  const lib::Routine routine(3000);
  line_count_ = 0;
  const SharemixRun::Checking checking(run_, out);
  run_.esc_check(out);
  if (grouping_ == "L") {
    CMPLEADSHEETS(out);
  } else {
    CMPACCOUNTS(out);
  }
}

// Each answer is shown at the row and column where CMPOPTS later asks for it, so the two sets of
// positions must be changed together.
void Comparisons::show_options() {
  const std::uint8_t normal = run_.frame.normal_attr(), emphasis = run_.frame.emphasis_attr();
  lib::VIDPRINT("Do you want the report listed on the Screen or Printer? (S/P) ", 6, 1, normal);
  lib::VIDPRINT(device_, 6, 63, emphasis);
  lib::VIDPRINT("1. Adjusted Balances", 8, 1, normal);
  lib::VIDPRINT("2. Report Balances - one history year only", 9, 1, normal);
  lib::VIDPRINT("3. Tax Balances    - one history year only", 10, 1, normal);
  lib::VIDPRINT("  Your Selection Please: ", 11, 1, normal);
  lib::VIDPRINT(balance_, 11, 26, emphasis);
  lib::VIDPRINT("Account number or Lead Sheet totals? (A/L) ", 13, 1, normal);
  lib::VIDPRINT(grouping_, 13, 44, emphasis);
  lib::VIDPRINT("Do you want a partial printout (Y/N)? ", 15, 1, normal);
  lib::VIDPRINT(partial_, 15, 39, emphasis);
}

void Comparisons::get_one(int row, int column, const std::string& keys, std::string& answer) {
  // The exit key and status are dropped, so Esc at a single question does not cancel the options;
  // that is done at the word bar.
  int exit_key = 0, status = 0;
  lib::GETONE(row, column, keys, answer, b_.KeyinFill, b_.EmphasisFg, b_.EmphasisBg, exit_key,
              status);
}

// CMPOPTS: true for Continue, false for Esc.
bool Comparisons::CMPOPTS() {
  const lib::Routine routine(2100);
  show_options();
  for (;;) {
    // The bar opens on Continue, so the defaults can be accepted at once: printer, report
    // balances, lead sheet totals, no partial printout.
    int choice = kContinue;
    lib::POINTOPT("Revise  Continue", 23, b_.MenuFg, b_.MenuBg, 2, choice);
    if (choice == 0) return false;
    run_.last_choice = choice;
    if (choice == kContinue) break;
    get_one(6, 63, "SP", device_);
    get_one(11, 26, "123", balance_);
    get_one(13, 44, "AL", grouping_);
    get_one(15, 39, "YN", partial_);
    // Asked last because the width and wording of the range depend on the grouping just chosen.
    if (partial_ == "Y") CMPRANGE();
  }
  static const char* const kHeadingTexts[] = {"ADJUSTED AMOUNTS", "REPORTS AMOUNTS",
                                              "  TAX AMOUNTS"};
  heading_text_ = kHeadingTexts[balance_type() - 1];
  return true;
}

// One end of the range: false for Esc. An empty start is asked again (the
// caller's empty end takes its own meaning).
bool Comparisons::range_entry(int row, int column, int width, const std::string& letter_case,
                              std::string& text) {
  int exit_key = 0, status = 0;
  text.clear();
  lib::KEYIN(row, column, width, text, "A", letter_case, 1, b_.KeyinFill, 0, b_.NormalFg,
             b_.NormalBg, exit_key, status);
  // 27 is Esc. Callers pass local texts, so a broken-off entry does not reach the range in use.
  if (status == 27) return false;
  lib::CLEER(23, 1, 23, 80, b_.NormalFg, b_.NormalBg);
  return true;
}

void Comparisons::CMPRANGE() {
  const lib::Routine routine(2200);
  const std::uint8_t normal = run_.frame.normal_attr();
  const bool lead = grouping_ == "L";
  const std::size_t width = lead ? 2 : 8;
  const std::string letter_case = lead ? "U" : "L";
  for (;;) {
    // Both ends are collected here and copied to the members only when they are in order. Esc at
    // either end leaves the earlier range as it was.
    std::string from, to;
    if (lead) {
      // Row 17 is blanked on every pass, so the entries of a refused range do not show through the
      // new prompts.
      lib::VIDPRINT(std::string(43, ' '), 17, 28, normal);
      lib::VIDPRINT("Include Leadsheet Codes from ", 17, 1, normal);
      lib::VIDPRINT(" to ", 17, 32, normal);
    } else {
      lib::VIDPRINT(std::string(80, ' '), 17, 1, normal);
      lib::VIDPRINT("Include Account Numbers from ", 17, 1, normal);
      lib::VIDPRINT(" to ", 17, 38, normal);
    }
    for (;;) {
      if (!range_entry(17, 30, static_cast<int>(width), letter_case, from)) return;
      if (from.find_first_not_of(' ') != std::string::npos) break;
      platform::video().beep();
    }
    from = padded(from, width);
    if (lead) {
      for (;;) {
        if (!range_entry(17, 36, 2, letter_case, to)) return;
        if (to.find_first_not_of(' ') != std::string::npos) break;
        platform::video().beep();
      }
    } else {
      lib::VIDPRINT("(Leave blank for 'End of File')", 18, 42, normal);
      if (!range_entry(17, 42, 8, letter_case, to)) return;
      lib::VIDPRINT(std::string(32, ' '), 18, 42, normal);
      if (to.find_first_not_of(' ') == std::string::npos) {
        // A blank end stands for the end of the file: lower case z sorts after digits and the
        // other letters, so the comparison in in_range() stays the same.
        to = "zzzzzzzz";
        lib::VIDPRINT("End of File", 17, 42, run_.frame.emphasis_attr());
      }
    }
    // Filled to the same width as the start, so that equal codes compare as equal. From "C" to "C"
    // is a valid range of one; from "B" to "A" is refused and both are asked again.
    to = padded(to, width);
    if (from <= to) {
      from_ = from;
      to_ = to;
      return;
    }
    run_.frame.PRESSANYKEY(" INVALID RANGE ");
  }
}

void Comparisons::CMPACCOUNTS(ReportOutput& out) {
  const bool printer = out.is_printer();
  if (printer) {
    CMPPAGEHEAD(out);
    lib::VIDPRINT("Processing Account Number", 16, 25, run_.frame.normal_attr());
  }
  data::ChartRecord rec;
  std::string spare;
  for (std::int64_t n = 1; n <= run_.accounts; ++n) {
    // Checked before the range test, so Esc works even through a long stretch of accounts that are
    // left out.
    run_.esc_check(out);
    run_.chart.READCHART(n, rec);
    if (!in_range(rec.AccountNumber)) continue;
    if (printer)
      lib::VIDPRINT(lib::format_text("  \\      \\", rec.AccountNumber), 16, 51,
                    run_.frame.normal_attr());
    output(out, rec.AccountNumber, rec.Title, balances(run_.record(n, spare), balance_type()));
  }
}

// The lines of the lead sheet totals, gathered in one pass over the chart.
// Every chain runs in ascending record order, so a chain waits at the
// record its last link named and takes that record's balances when the
// pass reaches it: each chain's accounts are still added in chain order,
// and the chart is read front to back. A link the walk refuses ends its
// chain as damaged. Chains that reach one record (only on a damaged file)
// each take it and go on from it together.
void Comparisons::gather_lead_sheets() {
  // One place more than the entries, since they are numbered from 1 and 0 means not found. The
  // same holds for the records in waiting_.
  started_.assign(static_cast<std::size_t>(run_.lead_sheets.size()) + 1, 0);
  lead_lines_.clear();
  waiting_.assign(static_cast<std::size_t>(run_.accounts) + 1, kNoChain);
  std::string spare;
  for (std::int64_t n = 1; n <= run_.accounts; ++n) {
    const std::string_view r = run_.record(n, spare);
    const std::string_view code = data::stored_lead_sheet_code(r);
    // After the tests below, -1 means no line, 0 the account by itself and anything higher a lead
    // sheet whose line starts at this record.
    int entry = -1;  // no line here
    // A blank code or one LDSHT lacks is never found: the account alone.
    if (in_range(code)) {
      entry = run_.lead_sheets.find(code);
      // exchange sets the mark and returns the old one, so only the first account in range with a
      // code starts its line. Later ones are added when the chain reaches them, not because their
      // code matches.
      if (entry != 0 && std::exchange(started_[static_cast<std::size_t>(entry)], 1)) entry = -1;
    }
    int chains = waiting_[static_cast<std::size_t>(n)];
    // Balances are worked out only for records that a line or a waiting chain needs.
    if (chains == kNoChain && entry < 0) continue;
    const ComparisonYears y = balances(r, balance_type());
    if (entry == 0) {
      // An account alone gets a walk that is never followed, as it has no chain.
      lead_lines_.push_back({n, 0, y, data::ChainWalk(0, 0), kNoChain});
      if (chains == kNoChain) continue;
    }
    // Must come before the new chain is added below: that one already holds this record's balances
    // and would count them twice.
    for (int c = chains; c != kNoChain; c = lead_lines_[static_cast<std::size_t>(c)].next) {
      ComparisonYears& sums = lead_lines_[static_cast<std::size_t>(c)].sums;
      for (std::size_t k = 0; k < sums.size(); ++k) sums[k] += y[k];
    }
    if (entry > 0) {
      // The new line goes to the front of the chains at this record, so the loop below moves it on
      // with the others. With accounts 3, 7 and 12 linked, the line is made at 3, waits at 7, is
      // added to there, then waits at 12.
      lead_lines_.push_back({n, entry, y, data::ChainWalk(n, run_.accounts), chains});
      chains = static_cast<int>(lead_lines_.size()) - 1;
    }
    // On along the link: the chains of one record all go to the same one.
    const std::int16_t link = data::stored_lead_sheet_link(r);
    for (int c = chains; c != kNoChain;) {
      LeadSheetLine& chain = lead_lines_[static_cast<std::size_t>(c)];
      // Saved first, because putting the chain in another record's waiting list overwrites its
      // next.
      const int next = chain.next;
      chain.walk.follow(link);
      // A walk that has ended or been refused is not put back in a list; its line keeps the sums
      // reached so far.
      if (chain.walk.on()) {
        int& first = waiting_[static_cast<std::size_t>(chain.walk.record())];
        chain.next = first;
        first = c;
      }
      c = next;
    }
  }
}

void Comparisons::CMPLEADSHEETS(ReportOutput& out) {
  if (out.is_printer()) CMPPAGEHEAD(out);
  gather_lead_sheets();
  // The lines as the chart's records are passed, the Esc check before each.
  data::ChartRecord rec;
  auto line = lead_lines_.cbegin();
  for (std::int64_t n = 1; n <= run_.accounts; ++n) {
    run_.esc_check(out);
    // Gathering makes at most one line for a record, so one comparison and one step forward are
    // enough.
    if (line == lead_lines_.cend() || line->record != n) continue;
    if (line->entry == 0) {
      run_.chart.READCHART(n, rec);
      output(out, rec.AccountNumber, rec.Title, line->sums);
    } else {
      // Noted for the message shown after the report; the line itself is printed with what the
      // chain gave before it broke off.
      if (line->walk.damaged()) run_.chains_damaged = true;
      output(out, run_.lead_sheets.code(line->entry), run_.lead_sheets.title(line->entry),
             line->sums);
    }
    ++line;
  }
}

void Comparisons::output(ReportOutput& out, const std::string& prefix, const std::string& caption,
                         const ComparisonYears& years) {
  const ComparisonLine line = CMPCOMPUTE(years, balance_type());
  if (out.is_printer()) {
    CMPPRINTLINE(out, prefix, caption, line);
  } else {
    CMPSCREENLINE(out, prefix, caption, line);
  }
}

void Comparisons::CMPPRINTLINE(ReportOutput& out, const std::string& prefix,
                               const std::string& caption, const ComparisonLine& line) {
  // A group takes four lines and is never started past 57, so this test does not part an amount
  // line from its changes. From a heading count of 11, twelve groups bring it to 59 and the next
  // one starts a new page.
  if (line_count_ > 57) {
    out.form_feed();
    CMPPAGEHEAD(out);
  }
  // Each line is made whole, in the one buffer, and then printed.
  line_.assign(prefix).append("  ").append(caption);
  for (std::size_t k = 0; k < line.amounts.size(); ++k) {
    // Seven columns 13 apart, from 40 to 118.
    tab(out, 40 + 13 * static_cast<int>(k));
    append_amount(line_, line.amounts[k]);
  }
  out.line(line_);
  const auto changes = [&](const char* label, int first_column, auto&& append,
                           const auto& values) {
    line_.clear();
    tab(out, 20);
    line_ += label;
    for (int c = 1; c <= history_count_; ++c) {
      // The first change starts at column 47 or 45, between the amounts at 40 and 53 that it
      // compares. Columns without a history year are not printed.
      tab(out, first_column + 13 * (c - 1));
      append(line_, values[static_cast<std::size_t>(c - 1)]);
    }
    out.line(line_);
  };
  changes("Percent Change:", 47, append_percent, line.percents);
  changes("Dollar Change:", 45, append_amount, line.dollars);
  out.line();
  line_count_ += 4;
}

// TAB on the line being made, which starts at column 1: blanks up to the
// column; a line already past it is printed first and the blanks start a
// new one.
void Comparisons::tab(ReportOutput& out, int column) {
  const auto blanks = static_cast<std::size_t>(column - 1);
  // For column 40 the line is brought to 39 characters. One of 30 is filled up, one of exactly 39
  // stays, and one of 45 is printed and followed by a new line of 39 blanks.
  if (line_.size() > blanks) {
    out.line(line_);
    line_.clear();
  }
  line_.resize(blanks, ' ');
}

void Comparisons::CMPPAGEHEAD(ReportOutput& out) {
  headings_.PAGEHEAD(out, static_cast<report_output::AmountType>(balance_type()));
  out.tab(46);
  out.print(run_.fye);
  // With dates of eight characters, the five blanks give the same step of 13 as the amounts below.
  for (const std::string& year : run_.history) out.print("     " + year);
  out.line();
  out.line(std::string(131, '-'));
  out.line();
  line_count_ = 11;
}

void Comparisons::CMPSCREENHEAD() {
  const std::uint8_t normal = run_.frame.normal_attr();
  lib::VIDPRINT(heading_text_, 5, 33, normal);
  std::string years;
  const auto add = [&](const std::string& year) {
    if (!year.empty()) years += year + "     ";
  };
  add(run_.fye);
  add(run_.history[0]);
  // Only adjusted balances have a second earlier year on the screen.
  if (balance_type() == 1) add(run_.history[1]);
  lib::VIDPRINT(years, 6, 44, normal);
}

void Comparisons::new_screen() {
  run_.frame.SHOWTITLE(kTitle);
  CMPSCREENHEAD();
}

void Comparisons::screen_pause() {
  // Rows are counted from row 7, so the new screen starts again at offset 0.
  line_count_ = 0;
  if (!report_output::screen_pause(b_, 1)) SharemixRun::back_to_reports();
  run_.last_choice = 1;
  new_screen();
}

void Comparisons::CMPSCREENLINE(ReportOutput& out, const std::string& prefix,
                                const std::string& caption, const ComparisonLine& line) {
  run_.esc_check(out);
  const std::uint8_t normal = run_.frame.normal_attr();
  const auto cell = [&](const std::string& text, int column) {
    lib::VIDPRINT(text, 7 + line_count_, column, normal);
  };
  // The mask gives the caption a fixed width, which keeps a long title from running into the
  // amounts at column 39.
  cell(prefix + "  " + lib::format_text("\\                      \\", caption), 1);
  // Three amounts are what fits in 80 columns; the older years appear only on paper.
  for (std::size_t k = 0; k < 3; ++k)
    cell(amount_text(line.amounts[k]), 39 + 13 * static_cast<int>(k));
  ++line_count_;
  const auto changes = [&](const char* label, int first_column, auto&& text, const auto& values) {
    cell(label, 20);
    for (int c = 1; c <= std::min(2, history_count_); ++c)
      cell(text(values[static_cast<std::size_t>(c - 1)]), first_column + 13 * (c - 1));
    // Each change row is followed by an empty one, so an account takes five rows.
    line_count_ += 2;
  };
  changes("Percent Change:", 48, percent_text, line.percents);
  if (line_count_ > 13) screen_pause();
  changes("Dollar Change:", 46, amount_text, line.dollars);
  // Three accounts fill a screen: they start at offsets 0, 5 and 10, the last dollar line falls on
  // row 20 and the count reaches 15, so the pause comes before the next account.
  if (line_count_ >= 14) screen_pause();
}

}  // namespace

void CMPMAIN(SharemixRun& run) { Comparisons(run).main(); }

}  // namespace kova::reports
