/*
 * Edits the lines of one elimination entry on a screen of 15 rows while keeping a running total.
 * The add pass asks for an account and an amount and appends them; the walk goes through the
 * existing lines and builds the total up again; revise joins both and ends at the Revise/Quit bar.
 * Typing < in the add pass starts revise with the hand-back flag set: a completed walk leads back
 * to adding, while Esc and then Quit end the entry as Abandoned. The passes share the row, the
 * total and the flag, so a walk must start with the first two reset.
 */
#include "consol/elimeditor.h"

#include <algorithm>
#include <cmath>

#include "data/fields.h"
#include "leadsheet/leadscreen.h"
#include "lib/keyin.h"
#include "lib/numbermask.h"
#include "lib/pointopt.h"
#include "lib/popchart.h"
#include "lib/vidprint.h"
#include "platform/keyboard.h"
#include "platform/video.h"

namespace kova::consol {

namespace {

constexpr int kFirstRow = 6, kLastRow = 20, kScreenLines = kLastRow - kFirstRow + 1;
constexpr std::size_t kWarningLine = kElimLineLimit - 2;

// Sums of doubles rarely come out at exactly 0: 0.1 + 0.2 - 0.3 leaves about 5.6e-17. Turning such
// remainders into 0 lets the callers compare with == 0.
double settled(double total) { return std::fabs(total) < 0.01 ? 0 : total; }

}  // namespace

// Adds up the lines themselves and not the editor's running total, so the answer holds even after
// a walk that stopped halfway. An entry without lines counts as balanced.
bool elim_balanced(const std::vector<ElimLine>& lines) {
  double sum = 0;
  for (const ElimLine& l : lines) sum += l.amount;
  return settled(sum) == 0;
}

std::vector<data::EntryLine> elim_entry_lines(const std::vector<ElimLine>& lines) {
  std::vector<data::EntryLine> out;
  for (const ElimLine& l : lines) out.push_back({l.account, l.amount});
  return out;
}

// Keeps references only: the frame, the chart and the entry must outlive the editor, and edits go
// straight into the caller's entry.
ElimEditor::ElimEditor(lib::Frame& frame, const ConsChart& chart, ElimEntry& entry)
    : frame_(frame), b_(frame.block()), chart_(chart), entry_(entry) {}

void ElimEditor::print(const std::string& text, int row, int col) {
  lib::VIDPRINT(text, row, col, frame_.normal_attr());
}

// Blanks the whole row, the help hint at column 70 included, so the hint has to be printed after
// this call.
void ElimEditor::row_23(const std::string& centred) {
  print(std::string(80, ' '), 23, 1);
  frame_.row = 23;
  if (!centred.empty()) frame_.CENTREMSG(centred);
}

void ElimEditor::show_total() { print(lib::format_cents(total_), 2, 65); }

void ElimEditor::ELIMHEAD() {
  platform::video().clear_screen(frame_.normal_attr());
  // Padding both lines gives the joined text a fixed length, so the cut at 60 falls in the same
  // place for short remarks; substr would throw if the text ended before that position.
  const std::string remarks = data::padded(entry_.remarks.line1, data::kRemarksWidth) +
                              data::padded(entry_.remarks.line2, data::kRemarksWidth);
  print(data::entry_label(entry_.number) + " " + remarks.substr(0, 60) + "      TOTAL", 1, 1);
  print(remarks.substr(60, 57), 2, 8);
  show_total();
  print("ACCOUNT #     ADJUSTED BALANCE     ACCOUNT TITLE                    AMOUNT", 4, 5);
  print("----------    ----------------     ------------------         ------------", 5, 5);
}

// The entry-line mask: the edit character where the account, its balance,
// its title and the amount go.
void ElimEditor::show_mask(int row) {
  const auto edit = [this](std::size_t n) { return std::string(n, static_cast<char>(b_.KeyinFill)); };
  // The widths put the account field at column 5 and the amount field at column 67 (4 + 8 + 10 +
  // 12 + 5 + 18 + 9 = 66 characters before it), matching the KEYIN calls. Change them together.
  print("    " + edit(8) + std::string(10, ' ') + edit(12) + std::string(5, ' ') + edit(18) +
            std::string(9, ' ') + edit(12) + " ",
        row, 1);
}

void ElimEditor::show_line(int row, const ElimLine& line) {
  print(data::padded(line.account, data::kLineAccountWidth), row, 5);
  // An empty title means the account was not found in the chart, so the balance is left blank
  // instead of showing a 0 that nobody looked up.
  print(line.title.empty() ? std::string(15, ' ') : lib::format_cents(line.balance), row, 21);
  print(data::padded(line.title, 18), row, 40);
  print(lib::format_cents(line.amount), row, 65);
}

// The row after a line; past row 20 a new screen.
void ElimEditor::next_row() {
  if (++row_ <= kLastRow) return;
  row_ = kFirstRow;
  ELIMHEAD();
}

void ElimEditor::line_limit_warning() {
  // Rows 21 to 24 lie below the last entry line, so the warning can be shown and wiped without
  // redrawing the lines.
  print(std::string(72, ' '), 21, 9);
  print("WARNING : Only 2 more lines will be allowed on this Elimination Entry.", 21, 9);
  print("Automatic balancing will be done on the last line.", 22, 19);
  print("     Press any key ", 23, 32);
  platform::wait_key();
  for (int r = 21; r <= 24; ++r) print(std::string(80, ' '), r, 1);
}

void ElimEditor::pick_list() {
  int status = 0;
  lib::POPCHART(chart_.dos_name(), " CHART OF ACCOUNTS ", "AC", b_.ListFg, b_.ListBg,
                static_cast<int>(chart_.account_count()), status, b_);
}

bool ElimEditor::take_account(const std::string& typed, ElimLine& line) {
  const std::int64_t record = chart_.find_account(typed);
  if (record == 0) {
    frame_.PRESSANYKEY("ACCOUNT NOT FOUND");
    return false;
  }
  const data::ChartRecord account = chart_.get_chart_account(record);
  if (account.AccountType == "MN") {
    frame_.PRESSANYKEY("MEMO ACCOUNT");
    return false;
  }
  // The line is written only after both checks have passed, so a refused account leaves the old
  // one in place for edit_line to show again.
  line.account = data::padded(typed, data::kLineAccountWidth);
  line.title = account.Title;
  line.balance = account.Adjusted;
  return true;
}

// A line loaded from the journal gets its title and balance; an account
// no longer in the chart leaves them empty.
void ElimEditor::look_up_quietly(ElimLine& line) {
  if (!line.title.empty()) return;
  const std::int64_t record = chart_.find_account(line.account);
  if (record == 0) return;
  const data::ChartRecord account = chart_.get_chart_account(record);
  line.title = account.Title;
  line.balance = account.Adjusted;
}

double ElimEditor::typed_amount(const std::string& text) const {
  // A question mark anywhere in the text gives the amount that brings the running total to 0: at
  // 150.00 it yields -150.00. The total must not contain the line's own amount yet, and during a
  // walk it covers only the lines before this one.
  if (text.find('?') != std::string::npos) return -total_;
  return leadsheet::typed_value(text);
}

std::optional<ElimEnd> ElimEditor::ELIMEDIT() {
  row_ = kFirstRow;
  return add_lines();
}

std::optional<ElimEnd> ElimEditor::add_lines() {
  while (entry_.lines.size() < static_cast<std::size_t>(kElimLineLimit)) {
    ElimLine line;
    for (;;) {
      row_23(settled(total_) == 0 ? "<Esc> to exit" : "OUT OF BALANCE      <  To Revise");
      show_mask(row_);
      print("<F1> Help", 23, 70);
      std::string typed;
      int exit_key = b_.KeyinExitKey, status = 0;
      lib::KEYIN(row_, 5, 8, typed, "A", "U", 0, b_.KeyinFill, b_.KeyinStayFlag, b_.NormalFg,
                 b_.NormalBg, exit_key, status);
      if (status == 27) {
        // Esc does not leave the add pass while the total is off; the prompt simply comes back.
        if (settled(total_) != 0) continue;
        row_23("");
        return std::nullopt;
      }
      // The status starts at 0, so the second test keeps an exit key of 0 from being taken for a
      // key press.
      if (status == b_.KeyinExitKey && status > 0) {
        pick_list();
        continue;
      }
      print(std::string(9, ' '), 23, 70);
      if (typed.find('<') != std::string::npos) {
        hand_back_ = true;
        row_ = kFirstRow;
        total_ = 0;
        const Revised revised = revise();
        if (!revised.handed_back) return revised.end;
        // After a hand-back the walk has rebuilt the total and show_last_screen has set the row,
        // so adding goes on below the last line.
        continue;
      }
      row_23(settled(total_) == 0 ? "" : "<?>  to Balance");
      if (take_account(typed, line)) break;
    }
    print(lib::format_cents(line.balance), row_, 21);
    print(data::padded(line.title, 18), row_, 40);
    if (entry_.lines.size() + 1 == static_cast<std::size_t>(kElimLineLimit)) {
      // The 90th line asks for no amount: with a total of 250.00 after 89 lines it gets -250.00.
      line.amount = -total_;
    } else {
      std::string typed;
      int exit_key = 0, status = 0;
      lib::KEYIN(row_, 67, 12, typed, "A", "U", 0, b_.KeyinFill, b_.KeyinStayFlag, b_.NormalFg,
                 b_.NormalBg, exit_key, status);
      line.amount = typed_amount(typed);
    }
    total_ += line.amount;
    print(lib::format_cents(line.amount), row_, 65);
    show_total();
    entry_.lines.push_back(line);
    if (entry_.lines.size() == kWarningLine) line_limit_warning();
    next_row();
  }
  row_23("");
  return std::nullopt;
}

// One line of the edit pass: its account, then its amount. False for Esc.
bool ElimEditor::edit_line(ElimLine& line, int row) {
  for (;;) {
    print("<F1> Help", 23, 70);
    std::string typed(data::trimmed(line.account));
    int exit_key = b_.KeyinExitKey, status = 0;
    lib::KEYIN(row, 5, 8, typed, "A", "U", 0, b_.KeyinFill, b_.KeyinStayFlag, b_.NormalFg,
               b_.NormalBg, exit_key, status);
    if (status == 27) return false;
    if (status == b_.KeyinExitKey && status > 0) {
      pick_list();
      continue;
    }
    print(std::string(9, ' '), 23, 70);
    if (take_account(typed, line)) break;
    show_line(row, line);
  }
  show_line(row, line);
  total_ = settled(total_);
  row_23(total_ == 0 ? "" : "<Esc> to exit       <?> to Balance");
  std::string typed = leadsheet::cents_text(line.amount).substr(0, 12);
  int exit_key = 0, status = 0;
  lib::KEYIN(row, 67, 12, typed, "A", "U", 0, b_.KeyinFill, b_.KeyinStayFlag, b_.NormalFg,
             b_.NormalBg, exit_key, status);
  // Esc here keeps an account just changed but leaves the amount as it was, and the line is not
  // added to the running total.
  if (status == 27) return false;
  line.amount = typed_amount(typed);
  print(lib::format_cents(line.amount), row, 65);
  total_ += line.amount;
  show_total();
  return true;
}

// The lines in screens of 15: each screen shown, then edited from its
// first line. False when Esc stopped the walk.
bool ElimEditor::walk() {
  auto& lines = entry_.lines;
  for (std::size_t first = 0; first < lines.size(); first += kScreenLines) {
    // The first screen uses the heading already drawn by the caller; later ones need the previous
    // lines cleared.
    if (first > 0) ELIMHEAD();
    const std::size_t end = std::min(lines.size(), first + kScreenLines);
    for (std::size_t i = first; i < end; ++i) {
      look_up_quietly(lines[i]);
      show_line(kFirstRow + static_cast<int>(i - first), lines[i]);
    }
    for (std::size_t i = first; i < end; ++i) {
      row_ = kFirstRow + static_cast<int>(i - first);
      if (!edit_line(lines[i], row_)) return false;
      if (i + 1 == kWarningLine) line_limit_warning();
    }
  }
  return true;
}

// The last screen of lines again, the row below its last line current.
void ElimEditor::show_last_screen() {
  const auto& lines = entry_.lines;
  ELIMHEAD();
  row_ = kFirstRow;
  // The walk may have left no lines once the zero amounts were removed, and size() - 1 would then
  // wrap around to a huge unsigned number.
  if (lines.empty()) return;
  // Rounds down to the start of the last screen: 31 lines start at index 30 and leave row 7
  // current, while 30 lines start at 15, fill the screen and so lead to a fresh one.
  for (std::size_t i = (lines.size() - 1) / kScreenLines * kScreenLines; i < lines.size(); ++i)
    show_line(row_++, lines[i]);
  if (row_ > kLastRow) {
    row_ = kFirstRow;
    ELIMHEAD();
  }
}

ElimEditor::Revised ElimEditor::revise() {
  auto& lines = entry_.lines;
  for (;;) {
    total_ = 0;
    row_ = kFirstRow;
    for (int r = kFirstRow; r <= kLastRow; ++r) show_mask(r);
    row_23("");
    platform::video().show_cursor(true);
    if (lines.empty()) {
      if (const auto end = add_lines()) return {false, *end};
    } else if (walk()) {
      // Typing a zero amount is how a line is deleted. The removal waits for the end of the walk,
      // which holds indexes into the lines, and doesn't alter the total.
      std::erase_if(lines, [](const ElimLine& l) { return l.amount == 0; });
      show_last_screen();
      if (hand_back_) {
        hand_back_ = false;
        return {true, ElimEnd::Finished};
      }
      if (const auto end = add_lines()) return {false, *end};
    }
    if (revise_or_quit()) continue;
    // The flag is still set here when Esc stopped a walk that < had started, which makes the end
    // Abandoned. It is cleared before returning so that it can't affect a later pass.
    const bool abandoned = hand_back_;
    hand_back_ = false;
    return {false, abandoned ? ElimEnd::Abandoned : ElimEnd::Finished};
  }
}

ElimEnd ElimEditor::ELIMREVISE() { return revise().end; }

bool ElimEditor::revise_or_quit() {
  for (;;) {
    row_23("");
    int choice = 2;
    lib::POINTOPT("Revise  Quit", 23, b_.MenuFg, b_.MenuBg, 2, choice);
    if (choice == 1) return true;
    if (elim_balanced(entry_.lines)) return false;
    platform::video().beep();
  }
}

}  // namespace kova::consol
