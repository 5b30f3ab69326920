/*
 * Runs the menu for adding, changing and deleting elimination entries, which are kept as adjusting
 * journal entries. An Entries object is built for each showing of the menu, reading the header
 * counters and opening the chart, and its methods loop over entries until the user leaves. Add and
 * change collect remarks and lines in entry_, let an ElimEditor work on it by reference and then
 * pass it to the journal operations; the deletions ask for confirmation first. The header counters
 * go along with the journal calls and are written back when the menu is left.
 */
#include "consol/elimentries.h"

#include <cstdint>
#include <string>
#include <vector>

#include "consol/elimeditor.h"
#include "data/fields.h"
#include "lib/caution.h"
#include "lib/getone.h"
#include "lib/keyin.h"
#include "lib/pointopt.h"
#include "lib/popmenu.h"
#include "lib/vidprint.h"
#include "platform/keyboard.h"
#include "platform/video.h"

namespace kova::consol {

namespace {

const char* kAddTitle = "A D D   E L I M I N A T I O N   E N T R I E S";
const char* kChangeTitle = "C H A N G E   E L I M I N A T I O N   E N T R I E S";
const char* kDeleteTitle = "D E L E T E   E L I M I N A T I O N   E N T R I E S";
const char* kDeleteAllTitle = "D E L E T E   A L L   E L I M I N A T I O N   E N T R I E S";
// The letter that begins the entry numbers, as in A001. It serves for new numbers, for the search
// and for the screen, so these have to agree.
constexpr char kType = 'A';

std::vector<std::string> submenu_items() {
  return {" 1. Add                                         ",
          " 2. Change                                      ",
          " 3. Delete                                      ",
          " 4. Delete All Elimination Entries              ",
          " 0. Return to Consolidate Multiple Clients Menu "};
}

class Entries {
 public:
  // Members are initialised in the order of their declaration, not of this list. The chart is
  // opened with the account count from header_, so header_ must stay declared before chart_.
  Entries(lib::Frame& frame, const ConsFiles& files)
      : frame_(frame),
        b_(frame.block()),
        journal_(files.journal_files()),
        header_(files.read_header_counters()),
        chart_(files.open_chart(header_[data::headr::Accounts])) {}

  void add();
  void change();
  void remove();
  void remove_all();
  const data::HeaderCounters& header() const { return header_; }

 private:
  void print(const std::string& text, int row, int col) {
    lib::VIDPRINT(text, row, col, frame_.normal_attr());
  }
  void clear_row_23() { print(std::string(80, ' '), 23, 1); }
  std::string edit(std::size_t n) const {
    return std::string(n, static_cast<char>(b_.KeyinFill));
  }
  void entry_screen(const char* title);
  bool edit_remarks(data::EntryRemarks& remarks, bool esc_gives_up);
  void show_remarks(const data::EntryRemarks& remarks);
  int bar(const char* words);
  bool ask_entry(const char* title, const char* not_found, std::int64_t& record);
  bool saved(data::EntryStatus status);

  lib::Frame& frame_;
  const lib::ChainBlock& b_;
  const data::JournalFiles journal_;
  data::HeaderCounters header_;
  const ConsChart chart_;
  // The entry in work. The editor holds a reference to it, so lines put in after the editor is
  // built are still seen by it.
  ElimEntry entry_;
};

void Entries::entry_screen(const char* title) {
  frame_.SHOWTITLE(title);
  // The label is 20 characters long, so the type letter falls on column 45, JE on 46 and 47, and
  // the three digits on 48 to 50, where the number is printed or typed.
  print("TRANSACTION NUMBER  " + edit(1) + "JE" + edit(3), 7, 25);
  print("REMARKS   " + edit(data::kRemarksWidth), 9, 5);
  print(edit(data::kRemarksWidth), 11, 15);
  print("          Press <Esc> to exit                      ", 23, 20);
  print(std::string(1, kType), 7, 45);
  platform::video().show_cursor(true);
}

// Both remark lines. Esc in one of them gives up the rest (false) when
// `esc_gives_up`, else it only ends that field.
bool Entries::edit_remarks(data::EntryRemarks& remarks, bool esc_gives_up) {
  // The pairs hold pointers, so the edited text goes directly into the caller's remarks; when Esc
  // gives up on the second line, the first keeps its new text.
  for (const auto& [line, row] : {std::pair{&remarks.line1, 9}, std::pair{&remarks.line2, 11}}) {
    std::string text(data::trimmed(*line));
    int exit_key = 0, status = 0;
    lib::KEYIN(row, 15, static_cast<int>(data::kRemarksWidth), text, "A", "L", 1, b_.KeyinFill,
               b_.KeyinStayFlag, b_.NormalFg, b_.NormalBg, exit_key, status);
    if (status == 27 && esc_gives_up) return false;
    *line = data::padded(text, data::kRemarksWidth);
  }
  return true;
}

void Entries::show_remarks(const data::EntryRemarks& remarks) {
  print(data::padded(remarks.line1, data::kRemarksWidth), 9, 15);
  print(data::padded(remarks.line2, data::kRemarksWidth), 11, 15);
}

// A word bar on row 23 with its second word preselected: 1, 2 or 0 (Esc).
int Entries::bar(const char* words) {
  int choice = 2;
  lib::POINTOPT(words, 23, b_.MenuFg, b_.MenuBg, 2, choice);
  return choice;
}

// The number of an existing entry, sought as "A" and the characters typed.
// False for Esc.
bool Entries::ask_entry(const char* title, const char* not_found, std::int64_t& record) {
  for (;;) {
    entry_screen(title);
    std::string typed;
    int exit_key = 0, status = 0;
    lib::KEYIN(7, 48, 3, typed, "N", "U", 0, b_.KeyinFill, b_.KeyinStayFlag, b_.NormalFg,
               b_.NormalBg, exit_key, status);
    if (status == 27) return false;
    // Typing 001 searches for A001. A record of 0 means no such entry, and the question is asked
    // again on a fresh screen.
    record = data::find_entry(journal_, header_, std::string(1, kType) + typed);
    if (record != 0) break;
    frame_.PRESSANYKEY(not_found);
  }
  const data::EntryHeader h = data::read_entry(journal_, record);
  // Replaces the whole entry, so nothing of the one handled before remains. The lines stay empty
  // here: change loads them later, and remove doesn't need them.
  entry_ = {h.EntryNumber, {h.Remarks1, h.Remarks2}, {}};
  return true;
}

// Tells why an entry could not be written; true when it was.
bool Entries::saved(data::EntryStatus status) {
  // Only this status gets a message; for others the caller learns just that the result was not
  // Done.
  if (status == data::EntryStatus::CountPastLimit)
    frame_.PRESSANYKEY("MORE THAN 32767 ENTRIES OR LINES - NOT SAVED");
  return status == data::EntryStatus::Done;
}

void Entries::add() {
  for (;;) {
    entry_screen(kAddTitle);
    // Read again for each entry. With 4 as the last number the new entry is A005, and substr(1)
    // puts 005 into the field at column 48.
    const int last = header_[data::headr::LastAdjusting];
    if (last >= data::kLastEntryNumber) {
      frame_.PRESSANYKEY("AJE999 IS THE LAST NUMBER - ONLY DELETE ALL STARTS AGAIN AT 001");
      return;
    }
    entry_ = {data::entry_number(kType, last + 1), {}, {}};
    print(entry_.number.substr(1), 7, 48);
    clear_row_23();
    int choice = 1;
    while (choice == 1) {
      if (!edit_remarks(entry_.remarks, true)) return;
      choice = bar("Revise  Continue");
    }
    if (choice == 0) {
      clear_row_23();
      return;
    }
    ElimEditor editor(frame_, chart_, entry_);
    editor.ELIMHEAD();
    // No value from ELIMEDIT means the add pass ended by itself, so the Revise/Quit bar still has
    // to be shown. A value means a revise pass entered by < has already shown it. The kind of end
    // isn't looked at: a new entry goes to add_entry in either case.
    if (!editor.ELIMEDIT() && editor.revise_or_quit()) editor.ELIMREVISE();
    platform::video().clear_screen(frame_.normal_attr());
    saved(data::add_entry(journal_, header_, kType, entry_.remarks,
                          elim_entry_lines(entry_.lines)));
  }
}

void Entries::change() {
  std::int64_t record = 0;
  while (ask_entry(kChangeTitle, " RECORD NOT FOUND", record)) {
    show_remarks(entry_.remarks);
    int choice = bar("Revise  Continue");
    while (choice == 1) {
      edit_remarks(entry_.remarks, false);
      choice = bar("Revise  Continue");
    }
    if (choice == 0) {
      // Esc at the bar leaves the stored entry alone; remarks edited so far are dropped, as the
      // next entry asked for is read from the journal.
      clear_row_23();
      continue;
    }
    ElimEditor editor(frame_, chart_, entry_);
    editor.ELIMHEAD();
    const data::EntryHeader h = data::read_entry(journal_, record);
    if (h.First != 0) print("                             Press <Esc> to exit", 23, 1);
    for (const data::EntryLine& l : data::read_entry_lines(journal_, header_, h))
      if (l.Amount != 0) entry_.lines.push_back({l.AccountNumber, "", l.Amount, 0});
    const ElimEnd end = editor.ELIMREVISE();
    platform::video().clear_screen(frame_.normal_attr());
    // Abandoned comes from Quit after an Esc in a walk that < had started. Nothing is written
    // then, so the journal keeps the entry's old remarks and lines.
    if (end == ElimEnd::Abandoned) continue;
    saved(data::change_entry_lines(journal_, header_, record, entry_.remarks,
                                   elim_entry_lines(entry_.lines)));
  }
}

void Entries::remove() {
  std::int64_t record = 0;
  while (ask_entry(kDeleteTitle, "RECORD NOT FOUND", record)) {
    show_remarks(entry_.remarks);
    clear_row_23();
    print("    Delete this record? (Y/N) ", 23, 24);
    // The answer starts as N, and only a Y without Esc deletes.
    std::string answer = "N";
    int exit_key = 0, status = 0;
    lib::GETONE(23, 54, "YN", answer, b_.KeyinFill, b_.NormalFg, b_.NormalBg, exit_key, status);
    if (status == 27 || answer != "Y") continue;
    if (saved(data::delete_entry(journal_, header_, record)))
      frame_.PRESSANYKEY("Recored Deleted");
    platform::video().clear_screen(frame_.normal_attr());
  }
}

void Entries::remove_all() {
  frame_.SHOWTITLE(kDeleteAllTitle);
  int answer = 0;
  lib::CAUTION(5,
               {" This procedure will delete ALL elimination entries. ", "",
                "  After deletion, they will NOT be recoverable.      ", "",
                "    DO YOU WANT TO CONTINUE WITH THE DELETE?         "},
               "0", b_.MessageFg, b_.MessageBg, answer);
  // Only 1 goes ahead; the answer starts at 0, so leaving it untouched deletes nothing.
  if (answer != 1) return;
  const data::EntryStatus status = data::delete_all_entries(journal_, header_);
  if (status == data::EntryStatus::Done)
    print("All elimination entries deleted for client " + b_.ClientExt, 12, 20);
  else if (status == data::EntryStatus::NotFound)
    print(" No elimination entries found for client " + b_.ClientExt, 12, 20);
  else
    return;
  print("Press any key", 23, 30);
  platform::wait_key();
}

}  // namespace

void elimination_entries(lib::Frame& frame, const ConsFiles& files) {
  static const std::vector<std::string> items = submenu_items();
  const lib::ChainBlock& b = frame.block();
  for (;;) {
    frame.SHOWTITLE("");
    // Built inside the loop, so the counters are read and the chart is opened afresh each time the
    // menu returns.
    Entries entries(frame, files);
    lib::VIDPRINT("NOTE: Elimination Entries will be saved as Adjusted", 19, 13,
                  frame.normal_attr());
    lib::VIDPRINT("      Journal Entries in the Chart of Accounts.", 20, 13, frame.normal_attr());
    int clear = 0, choice = 0;
    lib::POPMENU(" ADD/CHANGE/DELETE ELIMINATION ENTRIES ", static_cast<int>(items.size()), items,
                 4, b.MenuFg, b.MenuBg, b.MenuTitleFg, b.MenuTitleBg, "0", clear, choice);
    switch (choice) {
      case 1: entries.add(); break;
      case 2: entries.change(); break;
      case 3: entries.remove(); break;
      case 4: entries.remove_all(); break;
      default:
        // Stores the counters held by the current object, which is why this has to happen before
        // the return destroys it.
        files.write_header_counters(entries.header());
        return;
    }
  }
}

}  // namespace kova::consol
