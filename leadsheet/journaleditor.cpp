/*
 * Offers the journal entry submenu and edits entries on the screen. Remarks and lines are held in
 * memory while the user works, and go to the data layer in one call once the lines add up to 0.
 * Line entry and the revision pass share the line buffer, the running total and the next free row,
 * and a loop around them sends the user from one to the other until the entry balances. In
 * changing and deleting, choosing a record comes before all else, as it loads the type, number and
 * remarks the later screens show.
 */
#include "leadsheet/journaleditor.h"

#include <algorithm>
#include <string>
#include <vector>

#include "chart/addaccount.h"
#include "data/chart.h"
#include "data/entries.h"
#include "data/fields.h"
#include "data/find_account.h"
#include "data/header.h"
#include "leadsheet/entrytype.h"
#include "leadsheet/leadscreen.h"
#include "lib/getone.h"
#include "lib/numbermask.h"
#include "lib/pointopt.h"
#include "lib/popmenu.h"
#include "lib/vidprint.h"
#include "platform/keyboard.h"
#include "platform/video.h"

namespace kova::leadsheet {

namespace {

const char* kAddTitle = "A D D   J O U R N A L   E N T R I E S";
const char* kChangeTitle = "C H A N G E   J O U R N A L   E N T R I E S";
const char* kDeleteTitle = "D E L E T E   J O U R N A L   E N T R I E S";
// Rows 6 to 20 inclusive make pages of 15 lines; the page arithmetic in show_last_page and
// revision depends on it.
constexpr int kFirstRow = 6, kLastRow = 20, kPageLines = kLastRow - kFirstRow + 1;
constexpr int kWidth = static_cast<int>(data::kRemarksWidth);

std::string fill(std::size_t n) { return std::string(n, static_cast<char>(lib::Frame::kFill)); }

// The input template of a journal line: the fill character where the
// account, its balance, its title and the amount go.
const std::string& line_template() {
  // The columns must match the fields drawn over it: 4 blanks put the account at 5, the title
  // falls at 40 and the 12 amount characters at 67 to 78.
  static const std::string t = "    " + fill(8) + std::string(10, ' ') + fill(12) +
                               std::string(5, ' ') + fill(18) + std::string(9, ' ') + fill(12) +
                               " ";
  return t;
}

std::vector<std::string> submenu_items() {
  std::vector<std::string> items = {" 1. Add ",
                                    " 2. Change ",
                                    " 3. Delete ",
                                    " 4. Delete All Journal Entries ",
                                    " 5. Change Journal Entry Type ",
                                    " 0. Return to Lead Sheet Processing Menu "};
  for (auto& item : items) item = data::padded(item, 41);
  return items;
}

// One line of the entry being edited.
struct Line {
  std::string account;  // 8 characters
  std::string title;
  double balance = 0;   // the account's balance of the entry's kind
  double amount = 0;    // cents
};

// One editor serves one menu choice, but several entries can pass through it, so add and change
// must reset the line buffer and the total for each.
class Editor {
 public:
  Editor(lib::Frame& frame, const platform::RecordFile& chart)
      : frame_(frame), b_(frame.block()), chart_(chart), files_(journal_files(frame.block())) {}

  void add();
  void change();
  void remove();

 private:
  // Why line entry stopped: Done for Esc on a total of 0 or for a full entry, Revise for a "<" in
  // the account field.
  enum class EntryEnd { Done, Revise };

  void print(const std::string& text, int row, int col) {
    lib::VIDPRINT(text, row, col, frame_.normal_attr());
  }
  void row_23(const std::string& text) {
    print(std::string(80, ' '), 23, 1);
    frame_.row = 23;
    if (!text.empty()) frame_.CENTREMSG(text);
  }
  double sum() const {
    double total = 0;
    for (const auto& l : lines_) total += l.amount;
    return total;
  }
  // An exact comparison on doubles, which relies on the amounts being whole cents; no lines at all
  // also add up to 0.
  bool balanced() const { return sum() == 0; }
  std::string balance_code() const { return type_ == 'A' ? "AC" : type_ == 'R' ? "RC" : "TC"; }

  void entry_screen(const char* title);
  bool ask_type();
  bool ask_entry(const char* title, const char* not_found, std::int64_t& record);
  void show_remarks();
  bool edit_remarks();
  // The "Revise  Continue" bar: 1 Revise, 2 Continue, 0 Esc.
  int revise_or_continue();

  void lines_screen();
  void show_total() { print(lib::format_cents(total_), 2, 65); }
  void show_line(int row, const Line& line);
  void show_last_page();
  bool look_up(std::string& number, Line& line, bool quiet);
  int ask_account(int row, std::string& number, Line& line, const std::string& hint,
                  bool may_revise);
  // A "?" anywhere in the field stands for the amount that brings the running total to 0: with
  // 12500 so far it gives -12500. The test for 0 avoids a negative zero.
  double typed_amount(const std::string& text) const {
    if (text.find('?') != std::string::npos) return total_ == 0 ? 0 : -total_;
    return typed_value(text);
  }
  EntryEnd line_entry();
  bool revision();
  void lines_until_balanced(bool revise_first);
  std::vector<data::EntryLine> entry_lines() const;
  bool saved(data::EntryStatus status);

  lib::Frame& frame_;
  const lib::ChainBlock& b_;
  const platform::RecordFile& chart_;
  const data::JournalFiles files_;
  char type_ = 'A';
  std::string number_;  // "A001"
  data::EntryRemarks remarks_;
  std::vector<Line> lines_;
  // Sum of the lines entered so far; during a revision it covers only the lines already gone
  // through, so it can differ from sum().
  double total_ = 0;
  int row_ = kFirstRow;
};

void Editor::entry_screen(const char* title) {
  frame_.SHOWTITLE(title);
  // Twenty characters from column 25 put the type letter at 45 and the digits at 48, where
  // ask_type and ask_entry read them.
  print("TRANSACTION NUMBER  " + fill(1) + "JE" + fill(3), 7, 25);
  print("REMARKS   " + fill(data::kRemarksWidth), 9, 5);
  print(fill(data::kRemarksWidth), 11, 15);
  print("          Press <Esc> to exit                      ", 23, 20);
}

bool Editor::ask_type() {
  std::string answer = " ";
  int exit_key = 0, status = 0;
  lib::GETONE(7, 45, "ART", answer, b_.KeyinFill, b_.NormalFg, b_.NormalBg, exit_key, status);
  if (status == 27) return false;
  type_ = answer[0];
  return true;
}

// The type and number of an existing entry; false for Esc at the type.
bool Editor::ask_entry(const char* title, const char* not_found, std::int64_t& record) {
  for (;;) {
    entry_screen(title);
    platform::video().show_cursor(true);
    if (!ask_type()) return false;
    std::string digits;
    if (chart::edit_field(b_, 7, 48, 3, digits, "N", "U", 0, 0) == 27) continue;
    record = data::find_entry(files_, frame_.header(), typed_entry_number(type_, digits));
    if (record == 0) {
      frame_.PRESSANYKEY(not_found);
      continue;
    }
    const data::EntryHeader h = data::read_entry(files_, record);
    number_ = h.EntryNumber;
    remarks_ = {h.Remarks1, h.Remarks2};
    return true;
  }
}

void Editor::show_remarks() {
  print(data::padded(remarks_.line1, data::kRemarksWidth), 9, 15);
  print(data::padded(remarks_.line2, data::kRemarksWidth), 11, 15);
}

bool Editor::edit_remarks() {
  // Each line is edited as a trimmed copy and stored when its field is finished; Esc on the second
  // line therefore keeps the change to the first.
  for (auto [line, row] : {std::pair{&remarks_.line1, 9}, std::pair{&remarks_.line2, 11}}) {
    std::string text(data::trimmed(*line));
    if (chart::edit_field(b_, row, 15, kWidth, text, "A", "L", 1, 0) == 27) return false;
    *line = data::padded(text, data::kRemarksWidth);
  }
  return true;
}

int Editor::revise_or_continue() {
  row_23("");
  int choice = 1;
  lib::POINTOPT("Revise  Continue", 23, b_.MenuFg, b_.MenuBg, 2, choice);
  return choice;
}

void Editor::lines_screen() {
  auto& v = platform::video();
  v.clear_screen(frame_.normal_attr());
  // Padding gives the joined text a fixed length whatever was typed, which the cut at 60 needs:
  // substr throws when it starts past the end.
  const std::string remarks = data::padded(remarks_.line1, data::kRemarksWidth) +
                              data::padded(remarks_.line2, data::kRemarksWidth);
  print(data::entry_label(number_) + " " + remarks.substr(0, 60) + "      TOTAL", 1, 1);
  print(remarks.substr(60, 57), 2, 8);
  show_total();
  const char* heading = type_ == 'A'   ? "ADJUSTED BALANCE"
                        : type_ == 'R' ? "  REPORT BALANCE"
                                       : "     TAX BALANCE";
  print(std::string("ACCOUNT #     ") + heading + "     ACCOUNT TITLE                    AMOUNT", 4,
        5);
  print("----------    ----------------     ------------------         ------------", 5, 5);
}

void Editor::show_line(int row, const Line& line) {
  print(line_template(), row, 1);
  print(data::padded(line.account, 8), row, 5);
  print(lib::format_cents(line.balance), row, 21);
  print(data::padded(line.title, 18), row, 40);
  print(lib::format_cents(line.amount), row, 65);
}

// The lines screen with the last page of the buffer; the next line goes
// below them.
void Editor::show_last_page() {
  lines_screen();
  const std::size_t first = lines_.size() - lines_.size() % kPageLines;
  row_ = kFirstRow;
  for (std::size_t i = first; i < lines_.size(); ++i) show_line(row_++, lines_[i]);
}

// The account of a number: its title and balance of the entry's kind.
// Unless quiet, an account not found or a memo account on an adjusting
// entry is told and refused.
bool Editor::look_up(std::string& number, Line& line, bool quiet) {
  std::string key = number;
  const std::int64_t record = data::find_account(chart_, key, frame_.header()[data::headr::Accounts]);
  if (record == 0) {
    if (!quiet) frame_.PRESSANYKEY("ACCOUNT NOT FOUND");
    return false;
  }
  data::ChartRecord account;
  data::READCHART(chart_, record, account);
  // Quiet lookups skip the refusal, so that revision can load a line that already holds a memo
  // account.
  if (!quiet && type_ == 'A' && account.AccountType == "MN") {
    frame_.PRESSANYKEY("MEMO ACCOUNT");
    return false;
  }
  line.account = data::padded(number, data::kLineAccountWidth);
  line.title = account.Title;
  line.balance = type_ == 'A' ? account.Adjusted : type_ == 'R' ? account.Report : account.Tax;
  return true;
}

// Asks the account of a line until one is taken (0), Esc (27) or, when
// `may_revise`, a "<" in the field (1).
int Editor::ask_account(int row, std::string& number, Line& line, const std::string& hint,
                        bool may_revise) {
  for (;;) {
    row_23(hint);
    print("<F1> Help", 23, 70);
    const int status = account_field(frame_, chart_, row, 5, number, balance_code());
    print(std::string(9, ' '), 23, 70);
    if (status == 27) return 27;
    // Tested before the blank and lookup checks, or the "<" would be searched for as an account.
    if (may_revise && number.find('<') != std::string::npos) return 1;
    if (data::trimmed(number).empty()) continue;
    if (look_up(number, line, false)) return 0;
  }
}

Editor::EntryEnd Editor::line_entry() {
  while (lines_.size() < static_cast<std::size_t>(kEntryLineLimit)) {
    print(line_template(), row_, 1);
    std::string number;
    Line line;
    // Esc is honoured here only while the total is 0; out of balance the account is asked again,
    // and "<" is the way out.
    for (;;) {
      const int status = ask_account(
          row_, number, line, total_ == 0 ? "<Esc> to exit" : "OUT OF BALANCE      <  To Revise",
          true);
      if (status == 1) return EntryEnd::Revise;
      if (status == 0) break;
      if (total_ == 0) return EntryEnd::Done;
    }
    if (total_ != 0) row_23("<?>  to Balance");
    print(lib::format_cents(line.balance), row_, 21);
    print(data::padded(line.title, 18), row_, 40);
    // The last line allowed takes no typed amount: it gets the opposite of the total, so the loop
    // cannot reach the limit out of balance.
    if (lines_.size() == static_cast<std::size_t>(kEntryLineLimit - 1)) {
      line.amount = total_ == 0 ? 0 : -total_;
    } else {
      std::string text;
      // Esc on the amount drops this line before it is stored and asks its account again on the
      // same row.
      if (chart::edit_field(b_, row_, 67, 12, text, "A", "L", 0, 0) == 27) continue;
      line.amount = typed_amount(text);
    }
    total_ += line.amount;
    print(lib::format_cents(line.amount), row_, 65);
    show_total();
    lines_.push_back(line);
    if (lines_.size() == static_cast<std::size_t>(kEntryLineLimit - 2)) {
      print("WARNING : Only 2 more lines will be allowed on this Journal Entry.", 21, 1);
      print("Automatic balancing will be done on the last line.", 22, 1);
      row_23("");
      print("     Press any key ", 23, 1);
      platform::wait_key();
      for (int r = 21; r <= 23; ++r) print(std::string(80, ' '), r, 1);
    }
    if (++row_ > kLastRow) {
      lines_screen();
      row_ = kFirstRow;
    }
  }
  return EntryEnd::Done;
}

// Goes through every line, a page at a time, asking its account and amount
// again; the total is counted afresh. Esc stops it with the buffer as it
// stands (false); at the end the lines of amount 0 are taken out.
bool Editor::revision() {
  // Counting from 0 lets "?" balance a line against those above it: after 5000 and 2000 it gives
  // -7000 for the third.
  total_ = 0;
  for (std::size_t first = 0; first < lines_.size(); first += kPageLines) {
    const std::size_t end = std::min(lines_.size(), first + kPageLines);
    lines_screen();
    for (std::size_t i = first; i < end; ++i) {
      // Lines loaded from JRNAL by change come without title and balance; this fills them in, and
      // a line whose account is not found keeps what it had.
      look_up(lines_[i].account, lines_[i], true);
      show_line(kFirstRow + static_cast<int>(i - first), lines_[i]);
    }
    for (std::size_t i = first; i < end; ++i) {
      const int row = kFirstRow + static_cast<int>(i - first);
      // Edited as a copy, so Esc at the account or the amount leaves the stored line as it was.
      Line revised = lines_[i];
      std::string number(data::trimmed(revised.account));
      const std::string hint = total_ == 0 ? "Press <Esc> to exit"
                                           : "<Esc> to exit       <?> to Balance";
      const int status = ask_account(row, number, revised, hint, false);
      std::string text = cents_text(revised.amount);
      if (status == 27 || chart::edit_field(b_, row, 68, 11, text, "A", "L", 0, 0) == 27) {
        // total_ covers only the lines passed so far, so the whole buffer is added up again: with
        // 100 and -100, changing the first to 150 and pressing Esc on the second gives 50.
        total_ = sum();
        show_total();
        return false;
      }
      revised.amount = typed_amount(text);
      lines_[i] = revised;
      total_ += revised.amount;
      show_line(row, revised);
      show_total();
    }
  }
  // An amount of 0 is how a line is removed; since this happens after the last page, positions do
  // not shift during the pass.
  std::erase_if(lines_, [](const Line& l) { return l.amount == 0; });
  return true;
}

// Line entry and revision until Quit finds the lines adding up to 0.
void Editor::lines_until_balanced(bool revise_first) {
  // The || keeps line_entry from running when an existing entry is opened for revision.
  bool revise = revise_first || line_entry() == EntryEnd::Revise;
  for (;;) {
    // A finished revision with room left goes on to adding lines after the last one; one stopped
    // by Esc, or a full entry, goes to the bar.
    if (revise && revision() && lines_.size() < static_cast<std::size_t>(kEntryLineLimit)) {
      show_last_page();
      if (line_entry() == EntryEnd::Revise) continue;
    }
    revise = false;
    row_23("");
    int choice = 1;
    lib::POINTOPT("Revise  Quit", 23, b_.MenuFg, b_.MenuBg, 2, choice);
    // Anything but Revise, Esc included, counts as Quit and must pass the balance test.
    if (choice == 1) {
      revise = true;
      continue;
    }
    // The lines themselves decide, not a total a stopped revision left.
    if (balanced()) return;
    platform::video().beep();
  }
}

std::vector<data::EntryLine> Editor::entry_lines() const {
  std::vector<data::EntryLine> out;
  for (const auto& l : lines_) out.push_back({l.account, l.amount});
  return out;
}

// Tells why an entry could not be saved; true when it was.
bool Editor::saved(data::EntryStatus status) {
  switch (status) {
    case data::EntryStatus::Done:
      return true;
    case data::EntryStatus::NumberPastLimit:
      frame_.PRESSANYKEY(std::string(1, type_) + "JE NUMBERS END AT 999 - NOT SAVED");
      return false;
    case data::EntryStatus::CountPastLimit:
      frame_.PRESSANYKEY("MORE THAN 32767 ENTRIES OR LINES - NOT SAVED");
      return false;
    default:
      return false;
  }
}

void Editor::add() {
  for (;;) {
    entry_screen(kAddTitle);
    if (!ask_type()) return;
    const int last = frame_.header()[data::last_number_record(type_)];
    if (last >= data::kLastEntryNumber) {
      frame_.PRESSANYKEY(std::string(1, type_) + "JE NUMBERS END AT 999");
      continue;
    }
    // For display here and on the lines screen; add_entry is given the type, not this number.
    number_ = data::entry_number(type_, last + 1);
    print(number_.substr(1), 7, 48);
    remarks_ = {};
    // Esc in the remarks leaves the add screen for the menu, while Esc on the bar (0) starts over
    // with the type.
    if (!edit_remarks()) return;
    int choice = revise_or_continue();
    while (choice == 1) {
      if (!edit_remarks()) return;
      choice = revise_or_continue();
    }
    if (choice == 0) continue;
    lines_.clear();
    total_ = 0;
    show_last_page();
    lines_until_balanced(false);
    saved(data::add_entry(files_, frame_.header(), type_, remarks_, entry_lines()));
  }
}

void Editor::change() {
  std::int64_t record = 0;
  while (ask_entry(kChangeTitle, " RECORD NOT FOUND", record)) {
    show_remarks();
    int choice = revise_or_continue();
    while (choice == 1) {
      // The result is not used: Esc in the remarks simply returns to the bar, where a second Esc
      // gives up the change.
      edit_remarks();
      choice = revise_or_continue();
    }
    // Goes back without writing; ask_entry reads the remarks from the file again, so the edits are
    // dropped.
    if (choice == 0) continue;
    lines_.clear();
    for (const auto& l : data::read_entry_lines(files_, frame_.header(), data::read_entry(files_, record)))
      lines_.push_back({l.AccountNumber, "", 0, l.Amount});
    total_ = sum();
    row_23("                             Press <Esc> to exit");
    lines_until_balanced(true);
    saved(data::change_entry_lines(files_, frame_.header(), record, remarks_, entry_lines()));
  }
}

void Editor::remove() {
  std::int64_t record = 0;
  while (ask_entry(kDeleteTitle, "RECORD NOT FOUND", record)) {
    show_remarks();
    print("    Delete this record? (Y/N) ", 23, 24);
    std::string answer = " ";
    int exit_key = 0, status = 0;
    lib::GETONE(23, 54, "YN", answer, b_.KeyinFill, b_.NormalFg, b_.NormalBg, exit_key, status);
    if (status == 27 || answer == "N") continue;
    if (saved(data::delete_entry(files_, frame_.header(), record)))
      frame_.PRESSANYKEY("Record Deleted");
  }
}

}  // namespace

void journal_entries(lib::Frame& frame, const platform::RecordFile& chart) {
  const lib::Routine routine(2000);
  static const std::vector<std::string> items = submenu_items();
  const auto& b = frame.block();
  int choice = 1;
  for (;;) {
    frame.SHOWTITLE("");
    int clear = 0;
    lib::POPMENU(" ADD/CHANGE/DELETE JOURNAL ENTRIES ", static_cast<int>(items.size()), items, 4,
                 b.MenuFg, b.MenuBg, b.MenuTitleFg, b.MenuTitleBg, "0", clear, choice);
    // A fresh editor for each pick, so no type, remarks or lines carry over from the previous one.
    Editor editor(frame, chart);
    switch (choice) {
      case 1: editor.add(); break;
      case 2: editor.change(); break;
      case 3: editor.remove(); break;
      case 4: delete_all_journal_entries(frame); break;
      case 5: change_journal_entry_type(frame); break;
      default:
        // Reached by every choice outside 1 to 5; the counters held in the frame's header are
        // written to HEADR before the submenu is left.
        data::write_header_counters(lib::data_file_name(b, "HEADR"), frame.header());
        return;
    }
  }
}

}  // namespace kova::leadsheet
