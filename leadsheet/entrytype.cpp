/*
 * Runs two screens over the journal entry files: one gives entries another type letter, the other
 * removes them all. The type change keeps asking until Esc or until a request is confirmed on the
 * Revise/Continue bar; the answers stay in the object's type and number fields, and applying reads
 * them from there, so the bar must come after a completed set of questions. The files and the
 * header counters are changed through the data layer's calls alone, and the screens turn the
 * status that comes back into messages.
 */
#include "leadsheet/entrytype.h"

#include <string>
#include <vector>

#include "chart/addaccount.h"
#include "data/entries.h"
#include "data/fields.h"
#include "data/header.h"
#include "leadsheet/leadscreen.h"
#include "lib/caution.h"
#include "lib/getone.h"
#include "lib/pointopt.h"
#include "lib/vidprint.h"
#include "platform/keyboard.h"
#include "platform/video.h"

namespace kova::leadsheet {

namespace {

const char* kTypeTitle = "C H A N G E   J O U R N A L   E N T R Y   T Y P E";
const char* kDeleteTitle = "D E L E T E   A L L   J O U R N A L   E N T R I E S";

std::string fill(std::size_t n) { return std::string(n, static_cast<char>(lib::Frame::kFill)); }

class TypeChange {
 public:
  explicit TypeChange(lib::Frame& frame)
      : frame_(frame), b_(frame.block()), files_(journal_files(frame.block())) {}

  void run();

 private:
  void print(const std::string& text, int row, int col) {
    lib::VIDPRINT(text, row, col, frame_.normal_attr());
  }
  void screen();
  // One key of "ART" (or the mode's "SA") at row 15; false for Esc.
  bool one_key(int col, const char* allowed, std::string& answer);
  bool ask_single();
  bool ask_all();
  bool ask(bool all) { return all ? ask_all() : ask_single(); }
  void apply(bool all);
  void result(data::EntryStatus status, const std::string& not_found);

  lib::Frame& frame_;
  const lib::ChainBlock& b_;
  const data::JournalFiles files_;
  char old_type_ = 'A', new_type_ = 'A';
  int number_ = 0;
};

void TypeChange::screen() {
  frame_.SHOWTITLE(kTypeTitle);
  print("You may change any journal entry type to any other type.", 7, 12);
  print("              (Adjusted, Report, Tax)", 8, 12);
  frame_.row = 23;
  frame_.CENTREMSG("  <Esc> to exit  ");
}

bool TypeChange::one_key(int col, const char* allowed, std::string& answer) {
  int exit_key = 0, status = 0;
  lib::GETONE(15, col, allowed, answer, b_.KeyinFill, b_.NormalFg, b_.NormalBg, exit_key, status);
  return status != 27;
}

bool TypeChange::ask_single() {
  for (;;) {
    print(std::string(53, ' '), 15, 27);
    // The prompt text fixes the field columns: seven characters from column 27 put the first
    // letter at 34, then the digits at 37, the new letter at 44 and the new number at 47.
    print("Change " + fill(1) + "JE" + fill(3) + " to " + fill(1) + "JE", 15, 27);
    print("(A/R/T)", 15, 53);
    print(std::string(80, ' '), 17, 1);
    print(std::string(80, ' '), 18, 1);
    std::string from = " ", to = " ";
    if (!one_key(34, "ART", from)) return false;
    std::string digits;
    for (;;) {
      if (chart::edit_field(b_, 15, 37, 3, digits, "N", "U", 0, 0) == 27) return false;
      number_ = static_cast<int>(typed_value(digits));
      // 0 is outside the range; after the beep the loop stays on the digits, without asking for
      // the first letter again.
      if (number_ >= 1 && number_ <= data::kLastEntryNumber) break;
      platform::video().beep();
    }
    if (!one_key(44, "ART", to)) return false;
    old_type_ = from[0];
    new_type_ = to[0];
    // An entry cannot move to its own type; continue redraws the prompt and asks all three fields
    // afresh.
    if (old_type_ == new_type_) {
      frame_.PRESSANYKEY("CANNOT CHANGE TO SAME TYPE");
      continue;
    }
    const std::int64_t record = data::find_entry(files_, frame_.header(),
                                                 data::entry_number(old_type_, number_));
    data::EntryHeader h;
    // When the entry is not found, h stays empty and the remark rows come out blank; apply looks
    // it up again and tells the user then.
    if (record > 0) h = data::read_entry(files_, record);
    print(data::padded(h.Remarks1, data::kRemarksWidth), 17, 10);
    print(data::padded(h.Remarks2, data::kRemarksWidth), 18, 10);
    // A preview of the number to come: the header keeps the last number of each type, so with 12
    // for the new type the screen shows 013.
    const int next = frame_.header()[data::last_number_record(new_type_)] + 1;
    print(data::entry_number(new_type_, next).substr(1), 15, 47);
    return true;
  }
}

bool TypeChange::ask_all() {
  for (;;) {
    print(std::string(53, ' '), 15, 27);
    print("Change all " + fill(1) + "JE's to " + fill(1) + "JE's", 15, 27);
    print("(A/R/T)", 15, 53);
    std::string from = " ", to = " ";
    // The || stops after Esc at the first letter, so the second is not asked.
    if (!one_key(38, "ART", from) || !one_key(47, "ART", to)) return false;
    old_type_ = from[0];
    new_type_ = to[0];
    if (old_type_ != new_type_) return true;
    frame_.PRESSANYKEY("CANNOT CHANGE TO SAME TYPE");
  }
}

// Esc during the entry questions falls back to the S/A question, while Esc there or on the bar
// leaves the screen; Revise asks again in the same mode.
void TypeChange::run() {
  for (;;) {
    screen();
    print("Change Single entry or All entries? (S/A) ", 15, 15);
    std::string mode = "S";
    if (!one_key(57, "SA", mode)) return;
    const bool all = mode == "A";
    bool asked = ask(all);
    while (asked) {
      int choice = 1;
      lib::POINTOPT("Revise  Continue", 23, b_.MenuFg, b_.MenuBg, 2, choice);
      if (choice == 0) return;
      if (choice == 2) {
        apply(all);
        return;
      }
      asked = ask(all);
    }
  }
}

void TypeChange::apply(bool all) {
  print("Processing Journal Entries", 10, 28);
  print("Please Wait", 12, 35);
  if (all) {
    result(data::change_all_entry_types(files_, frame_.header(), old_type_, new_type_), "");
    return;
  }
  const std::string number = data::entry_number(old_type_, number_);
  // The record is searched again by number because ask_single keeps the number, not the record,
  // and accepts one that does not exist.
  const std::int64_t record = data::find_entry(files_, frame_.header(), number);
  if (record == 0) {
    result(data::EntryStatus::NotFound, data::entry_label(number) + " NOT FOUND");
    return;
  }
  result(data::change_entry_type(files_, frame_.header(), record, new_type_), "");
}

void TypeChange::result(data::EntryStatus status, const std::string& not_found) {
  if (status == data::EntryStatus::NotFound) frame_.PRESSANYKEY(not_found);
  if (status == data::EntryStatus::NumberPastLimit)
    frame_.PRESSANYKEY(std::string(1, new_type_) + "JE NUMBERS END AT 999 - NOTHING CHANGED");
}

std::vector<std::string> delete_caution() {
  return {" This procedure will delete ALL journal entries. ", "",
          "    After deletion, they are NOT recoverable.    ", "",
          "    DO YOU WANT TO CONTINUE WITH THE DELETION?   "};
}

}  // namespace

void change_journal_entry_type(lib::Frame& frame) {
  TypeChange change(frame);
  change.run();
}

void delete_all_journal_entries(lib::Frame& frame) {
  const auto& b = frame.block();
  frame.SHOWTITLE(kDeleteTitle);
  const auto lines = delete_caution();
  int answer = 0;
  lib::CAUTION(static_cast<int>(lines.size()), lines, "0", b.NormalFg, b.NormalBg, answer);
  // The answer starts at 0, and only 1 goes on to the deletion; no file has been touched before
  // this line.
  if (answer != 1) return;
  const data::EntryStatus status = data::delete_all_entries(journal_files(b), frame.header());
  frame.SHOWTITLE(kDeleteTitle);
  const auto attr = frame.normal_attr();
  if (status == data::EntryStatus::Done)
    lib::VIDPRINT("All journal entries deleted for client " + b.ClientExt, 12, 20, attr);
  else if (status == data::EntryStatus::NotFound)
    lib::VIDPRINT(" No journal entries found for client " + b.ClientExt, 12, 20, attr);
  lib::VIDPRINT("Press any key", 23, 30, attr);
  // Holds the message on the screen until a key is pressed; the submenu would otherwise draw over
  // it at once.
  platform::wait_key();
}

}  // namespace kova::leadsheet
