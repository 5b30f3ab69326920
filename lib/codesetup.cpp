/*
 * Loops between the menu and its screens in one CodeSetup object, which code_setup builds for a
 * kind from the table below. Before the first menu the kind's count in the frame's header is
 * corrected against the code file, and the screens then take it as the number of records. A record
 * read lands in file_.Code and file_.Title and is edited there, so a revised title has to be
 * written before the next read. Insertions and deletions go through the caller's CodeChange, while
 * revised titles go straight to the file.
 */
#include "lib/codesetup.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/client.h"
#include "data/codefile.h"
#include "data/fields.h"
#include "lib/colours.h"
#include "lib/keyin.h"
#include "lib/pointopt.h"
#include "lib/popfile.h"
#include "lib/popmenu.h"
#include "lib/scrtop.h"
#include "lib/vidprint.h"
#include "platform/dos.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/video.h"

namespace kova::lib {

namespace {

namespace headr = data::headr;

// The entries are filled in by position, so a field added in the middle of CodeSetupKind shifts
// everything after it. The first three kinds leave off the last two fields and take their
// defaults; the two lead sheet kinds give both.
const CodeSetupKind kKinds[] = {
    {"OP1", "OPTION1", headr::Option1Codes, 5, "OPTION CODE 1 SETUP",
     "     A D D   O P T I O N   C O D E   1",
     "C H A N G E / D E L E T E   O P T I O N   C O D E   1", "Option Code 1     ",
     "Description       ", "OPTION CODE 1 DELETED", " Option Code 1 ", 2,
     "O P T I O N   C O D E   1   L I S T I N G",
     "Option Code 1        Description             Total:", "Option Code 1           Description",
     "REPORTS", "REPORTS PROGRAM"},
    {"OP2", "OPTION2", headr::Option2Codes, 5, "OPTION CODE 2 SETUP",
     "     A D D   O P T I O N   C O D E   2",
     "C H A N G E / D E L E T E   O P T I O N   C O D E   2", "Option Code 2     ",
     "Description       ", "OPTION CODE 2 DELETED", " Option Code 2 ", 1,
     "O P T I O N   C O D E   2   L I S T I N G",
     "Option Code 2        Description             Total:", "Option Code 2           Description",
     "REPORTS", "REPORTS PROGRAM"},
    {"TAX", "TAXCODE", headr::TaxCodes, 5, "TAX CODE SETUP", "A D D   T A X   C O D E",
     "C H A N G E / D E L E T E   T A X   C O D E ", "     Tax Code     ", "     Description  ",
     "TAX CODE DELETED", " Tax Code ", 1, "T A X   C O D E   L I S T I N G",
     "Tax Code             Description             Total:", "Tax Code                Description",
     "REPORTS", "REPORTS PROGRAM"},
    {"LEAD", "LDSHT", headr::LeadSheets, 2, "LEAD SHEET CODE SETUP",
     "A D D   L E A D   S H E E T   C O D E",
     "C H A N G E / D E L E T E   L E A D   S H E E T   C O D E", "Lead Sheet Code   ",
     "Description       ", "LEAD SHEET CODE DELETED", " Lead Sheet Codes ", 1,
     "L E A D   S H E E T   C O D E   L I S T I N G",
     "Lead Sheet Code      Description             Total:",
     "Lead Sheet Code         Description", "LEADPOST", "LEAD SHEET PROCESSING PROGRAM",
     " 0. Return to Lead Sheet Menu ", "U"},
    {"SUB", "LDSHTSUB", headr::Subcodes, 5, "LEAD SHEET SUBCODE SETUP",
     "A D D   L E A D   S H E E T   S U B C O D E",
     "C H A N G E / D E L E T E   L E A D   S H E E T   S U B C O D E", "Subcode           ",
     "Description       ", "LEAD SHEET SUBCODE DELETED", " Lead Sheet Subcodes ", 1,
     "L E A D   S H E E T   S U B C O D E   L I S T I N G",
     "Subcode              Description             Total:",
     "Subcode                 Description", "LEADPOST", "LEAD SHEET PROCESSING PROGRAM",
     " 0. Return to Lead Sheet Menu ", "U"},
};

// The set-up menu's items, as wide as the kind's return item.
std::vector<std::string> menu_items(const CodeSetupKind& kind) {
  const std::string last = kind.return_item;
  std::vector<std::string> items;
  for (const char* item : {" 1. Add", " 2. Change/Delete", " 3. Print Listing", " 4. Screen Listing"})
    items.push_back(data::padded(item, last.size()));
  items.push_back(last);
  return items;
}
// The return item shows the number 0 but stands fifth in the list. menu_choice turns this place
// into 0, the value it also returns for Esc.
constexpr int kReturnItem = 5;
constexpr int kTitleWidth = 20;
// The field column follows from the labels: they start in column 26 and are 18 characters long,
// and 26 + 18 = 44. A label of another length would leave the drawn field and the KEYIN field
// apart.
constexpr int kCodeRow = 10, kTitleRow = 12, kLabelCol = 26, kFieldCol = 44, kHelpCol = 55;
// Records on one page of the screen listing: the rows run from 6 to 20, and the bar comes when the
// row counter reaches 21. The paging in listing() relies on these numbers agreeing.
constexpr int kScreenPage = 15;

bool blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

std::string without_trailing_blanks(const std::string& text) {
  return std::string(data::trimmed(text));
}

// A number as written with its leading blank, and without it.
std::string number(int n) { return basic_str(n); }
std::string unpadded_number(double n) { return std::string(data::trimmed(basic_str(n).substr(1))); }

// Keeps references to the frame, its chain block, the kind and the change function, so these must
// outlive the object; the CodeFile is its own.
class CodeSetup {
 public:
  CodeSetup(Frame& frame, const CodeSetupKind& kind, const CodeChange& change)
      : frame_(frame), block_(frame.block()), kind_(kind), change_(change), file_(frame.header()),
        add_word_(kind.add_first_word) {
    bear_out_count();
  }

  [[noreturn]] void run();

 private:
  // A reference into the frame's header in memory: assigning to it changes nothing on disk until
  // the header is written.
  std::int16_t& count() { return frame_.header()[kind_.count_record]; }
  void bear_out_count();
  void open_file() {
    file_.open(kind_.file_stem, kind_.count_record, block_.DataPath, block_.ClientExt,
               static_cast<std::size_t>(kind_.code_width));
  }
  std::uint8_t normal() const { return frame_.normal_attr(); }
  std::string fill(int width) const { return std::string(static_cast<std::size_t>(width), static_cast<char>(block_.KeyinFill)); }

  int menu_choice();
  void leave();

  // The screens.
  void add_screen();
  void change_screen();
  std::int64_t ask_for_code();
  void show_record(std::int64_t n);
  // pos comes in as the record shown and follows the moves of Next, Previous and Delete.
  bool record_bar(std::int64_t& pos);
  void write_if_changed(std::int64_t pos);
  void labels(const std::string& code, const std::string& title);
  // The code field with its F1 list; false for Esc.
  bool enter_code(std::string& code);
  void enter_title(std::string& title);
  int edit(int row, int width, std::string& text, int exit_key, const char* letter_case = "L");
  void insert(const std::string& code, const std::string& title);
  void remove(std::int64_t n);

  // The listings.
  void listing(bool printer);
  void esc_check(bool printer);
  void printed_heading(int& page, int& lines);
  void print_at(std::string& line, int column, const std::string& text);
  void print_line(std::string& line);
  void screen_heading();

  Frame& frame_;
  ChainBlock& block_;
  const CodeSetupKind& kind_;
  const CodeChange& change_;
  data::CodeFile file_;
  int menu_item_ = 2;
  int add_word_;
  // Counted on the full bar, where Revise is 1, even while the shorter bar is up.
  int word_ = 1;          // the Change/Delete bar's highlight
  bool changed_ = false;  // a title revised and not yet written
  int list_word_ = 1;
};

void CodeSetup::run() {
  for (;;) {
    switch (menu_choice()) {
      case 1: add_screen(); break;
      case 2: change_screen(); break;
      case 3: listing(true); break;
      case 4: listing(false); break;
      default: leave(); break;
    }
  }
}

// A count the file cannot bear out (negative, or past the records the file
// holds) becomes what the file holds; it reaches the disk with the next
// header write.
void CodeSetup::bear_out_count() {
  platform::RecordFile file;
  // Stays 0 when the file cannot be opened, which makes the count 0 as well. The division below
  // rounds up, so a last record cut short still counts as held.
  std::int64_t held = 0;
  if (file.open(data_file_name(block_, kind_.file_stem), data::kCodeRecordLength))
    held = (file.size_bytes() + data::kCodeRecordLength - 1) / data::kCodeRecordLength;
  // With 12 in the header and 10 records held this gives 10; a count of -1 gives 0. A positive
  // count is never raised, so the result fits 16 bits again.
  count() = static_cast<std::int16_t>(std::clamp<std::int64_t>(count(), 0, held));
}

int CodeSetup::menu_choice() {
  const Routine routine(100);
  open_file();
  frame_.SHOWTITLE("");
  int clear = 0;
  int choice = menu_item_;
  const std::vector<std::string> items = menu_items(kind_);
  POPMENU(kind_.menu_title, static_cast<int>(items.size()), items, 4, block_.MenuFg,
          block_.MenuBg, block_.MenuTitleFg, block_.MenuTitleBg, "0", clear, choice);
  // Esc gives 0 and leaves the remembered item alone, so the menu comes back on the item last
  // chosen.
  if (choice != 0) menu_item_ = choice;
  return choice == kReturnItem ? 0 : choice;
}

// The counts and the posting-needed flag written back, then the chain.
void CodeSetup::leave() {
  // Has to come before KCHAIN, which does not come back here when the chain takes place.
  data::write_header_counters(data_file_name(block_, "HEADR"), frame_.header());
  frame_.KCHAIN(kind_.return_title, kind_.return_program);
}

// A blank code or title is drawn in fill characters, so that an empty field shows its width before
// KEYIN takes it over.
void CodeSetup::labels(const std::string& code, const std::string& title) {
  VIDPRINT(kind_.code_label + (blank(code) ? fill(kind_.code_width) : code), kCodeRow, kLabelCol,
           normal());
  VIDPRINT(kind_.title_label + (blank(title) ? fill(kTitleWidth) : title), kTitleRow, kLabelCol,
           normal());
}

int CodeSetup::edit(int row, int width, std::string& text, int exit_key, const char* letter_case) {
  int status = 0;
  KEYIN(row, kFieldCol, width, text, "A", letter_case, 1, block_.KeyinFill, block_.KeyinStayFlag,
        block_.NormalFg, block_.NormalBg, exit_key, status);
  return status;
}

bool CodeSetup::enter_code(std::string& code) {
  for (;;) {
    VIDPRINT("<F1> Help", kCodeRow, kHelpCol, normal());
    const int status = edit(kCodeRow, kind_.code_width, code, block_.KeyinExitKey, kind_.code_case);
    if (status == 27) return false;
    // The test for a positive key keeps an exit key of 0 from matching a status of 0 and opening
    // the list. After the list the field is asked again, with the code as it stood.
    if (block_.KeyinExitKey > 0 && status == block_.KeyinExitKey) {
      int pick_status = 0;
      POPFILE(data_file_name(block_, kind_.file_stem), kind_.pick_title, kind_.name,
              block_.ListFg, block_.ListBg, count(), pick_status, block_);
      continue;
    }
    VIDPRINT(std::string(9, ' '), kCodeRow, kHelpCol, normal());
    // The file is searched and written with the code at full width: AB in a field of 5 becomes AB
    // and three blanks. An empty entry becomes all blanks, which the callers reject with blank().
    code = data::padded(code, static_cast<std::size_t>(kind_.code_width));
    return true;
  }
}

// The status is dropped, so the callers go on in the same way whichever key ended the field.
void CodeSetup::enter_title(std::string& title) { edit(kTitleRow, kTitleWidth, title, 0); }

void CodeSetup::insert(const std::string& code, const std::string& title) {
  // The count goes up in the same step as the file change, so the header write that follows the
  // step carries a number that matches the file.
  change_(kind_, "CODE INSERT", [&] {
    file_.CODEINSERT(code, title);
    ++count();
  });
}

void CodeSetup::remove(std::int64_t n) {
  // Without records the deletion runs outside change_, so no header write follows it.
  if (count() == 0) {
    file_.CODEDELETE(n);  // nothing to write: the code file stays as it is
    return;
  }
  change_(kind_, "CODE DELETE", [&] {
    file_.CODEDELETE(n);
    count() = static_cast<std::int16_t>(std::max(0, count() - 1));
  });
}

void CodeSetup::add_screen() {
  const Routine routine(200);
  frame_.SHOWTITLE(kind_.add_title);
  auto& video = platform::video();
  // Each pass of this loop starts an entry with empty fields. The inner loop repeats for Revise
  // and keeps what was typed; a break after a rejected code drops the entry.
  for (;;) {
    std::string code, title;
    labels(code, title);
    const std::string quit = "<Esc> to Quit";
    VIDPRINT(std::string(80, ' '), 23, 1, normal());
    VIDPRINT(quit, 23, centred_column(80, quit.size()), normal());
    for (bool revise = true; revise;) {
      revise = false;
      if (!enter_code(code)) {
        video.show_cursor(false);
        return;
      }
      if (blank(code)) {
        frame_.PRESSANYKEY("INVALID CODE");
        break;
      }
      // Tested again after Revise, because the code itself can be altered there. The entry is not
      // stored yet, so it cannot collide with itself.
      if (file_.CODEFIND(code) != 0) {
        frame_.PRESSANYKEY("CODE ALREADY EXISTS");
        break;
      }
      enter_title(title);
      int word = add_word_;
      POINTOPT("Revise  Next_Code  Delete  Quit", 23, block_.MenuFg, block_.MenuBg, 4, word);
      if (word != 0) add_word_ = word;
      switch (word) {
        case 1: revise = true; break;
        case 2:
          insert(code, title);
          VIDPRINT("Last added: " + code + std::string(5, ' '), 9, kHelpCol, normal());
          break;
        // Nothing of this entry is in the file yet, so Delete just drops it and shows the message.
        case 3: frame_.PRESSANYKEY(kind_.deleted_text); break;
        // Quit, and a 0 from the bar, store the entry before leaving. Esc in the code field is the
        // way out that does not store it.
        default:
          insert(code, title);
          video.show_cursor(false);
          return;
      }
    }
  }
}

// The code question of Change/Delete: the record of the code typed, or 0
// for Esc.
std::int64_t CodeSetup::ask_for_code() {
  for (;;) {
    std::string code;
    labels("", "");
    const std::string esc = "<Esc> to exit";
    VIDPRINT(std::string(80, ' '), 23, 1, normal());
    VIDPRINT(esc, 23, centred_column(80, esc.size()), normal());
    if (!enter_code(code)) return 0;
    if (blank(code)) {
      frame_.PRESSANYKEY("INVALID CODE");
      continue;
    }
    // A result of 0 means that the code is not there. It must not be returned, since change_screen
    // takes 0 as Esc and would end.
    const std::int64_t n = file_.CODEFIND(code);
    if (n != 0) return n;
    frame_.PRESSANYKEY("CODE NOT FOUND");
  }
}

void CodeSetup::show_record(std::int64_t n) {
  file_.CODEREAD(n);
  labels(file_.Code, file_.Title);
}

void CodeSetup::change_screen() {
  const Routine routine(300);
  frame_.SHOWTITLE(kind_.change_title);
  word_ = 1;
  changed_ = false;
  // The first pass shows record 1; Find asks for a code.
  for (std::int64_t pos = 1; pos != 0; pos = ask_for_code()) {
    show_record(pos);
    if (!record_bar(pos)) break;
  }
  platform::video().show_cursor(false);
}

void CodeSetup::write_if_changed(std::int64_t pos) {
  // Writes the fields as they stand, so pos must still be the record they were read from: call
  // this before pos moves or another record is read.
  if (changed_) file_.CODEWRITE(pos, file_.Code, file_.Title);
  changed_ = false;
}

// The bar under a shown record until Find (true) or Quit (false). A record
// whose code is blank (the blank record 1 of a kind whose codes were all
// deleted) has no Revise.
bool CodeSetup::record_bar(std::int64_t& pos) {
  enum Word { Revise = 1, Find, Next, Previous, Delete };
  for (;;) {
    const bool has_code = !blank(file_.Code);
    // Delete is word 5 of the full bar and word 4 of the short one, and 4 + 1 gives 5 again. A
    // highlight left on Revise would become 0 and is raised to 1, which is Find on the short bar.
    const int offset = has_code ? 0 : 1;  // the words without Revise
    int choice = std::max(1, word_ - offset);
    POINTOPT(std::string(has_code ? "Revise  " : "") + "Find  Next  Previous  Delete  Quit", 23,
             block_.MenuFg, block_.MenuBg, 6 - offset, choice);
    if (choice != 0) word_ = choice + offset;
    switch (choice == 0 ? 0 : choice + offset) {
      case Revise:
        file_.Title = without_trailing_blanks(file_.Title);
        enter_title(file_.Title);
        file_.Title = data::padded(file_.Title, kTitleWidth);
        // Set even when the text comes back unaltered. The write waits for Find, Next, Previous or
        // Quit.
        changed_ = true;
        break;
      case Find: write_if_changed(pos); return true;
      case Next:
      case Previous: {
        write_if_changed(pos);
        const bool next = choice + offset == Next;
        // At record 10 of 10 Next stays there and reports the last record; with a count of 0 it
        // does the same at record 1.
        if (next ? pos < count() : pos > 1) {
          pos += next ? 1 : -1;
          show_record(pos);
        } else {
          frame_.PRESSANYKEY(next ? "LAST RECORD" : "FIRST RECORD");
        }
        break;
      }
      case Delete:
        remove(pos);
        frame_.PRESSANYKEY(kind_.deleted_text);
        // With no code left there is no record to move to, so the code question follows, as after
        // Find. Otherwise the file's Position names the record to show next.
        if (count() == 0) return true;
        pos = file_.Position;
        show_record(pos);
        break;
      // Takes a 0 from the bar as well as Quit.
      default: write_if_changed(pos); return false;
    }
  }
}

// Esc between two lines: the printing box, Quit first; Quit leaves the
// program as leaving the menu does, but without the header write (every
// insertion and deletion has written it already).
void CodeSetup::esc_check(bool printer) {
  if (platform::inkey() != platform::keys::Esc) return;
  PrintingBoxOptions options;
  options.preselect = 2;
  options.blanking = PrintingBoxOptions::Blanking::Rows22And23;
  options.printing_line = printer;
  options.on_quit = [this] { frame_.KCHAIN(kind_.return_title, kind_.return_program); };
  frame_.procedure_interrupted_printing(options);
}

void CodeSetup::print_at(std::string& line, int column, const std::string& text) {
  // Columns count from 1, so column 41 on an empty line means 40 blanks first. A line already past
  // the column is not cut; the text simply follows it.
  if (static_cast<int>(line.size()) < column - 1) line.resize(static_cast<std::size_t>(column - 1), ' ');
  line += text;
}

// Clearing the line lets the caller build the next one in the same string; an empty line prints as
// a blank one.
void CodeSetup::print_line(std::string& line) {
  platform::lprint(line + "\r\n");
  line.clear();
}

void CodeSetup::printed_heading(int& page, int& lines) {
  ++page;
  std::string line;
  auto centred = [&](const std::string& text) {
    const std::string t = without_trailing_blanks(text);
    print_at(line, t.empty() ? 1 : page_title_column(t), t);
    print_line(line);
  };
  print_line(line);
  print_line(line);
  centred(frame_.client().Name);
  centred("Run Date :  " + slashed_date(frame_.client().RunDate) + std::string(9, ' ') +
          block_.FyeMonth + " " + unpadded_number(block_.FyeDay) + ", " +
          unpadded_number(block_.FyeYear) + std::string(22, ' ') + "PAGE " + number(page));
  print_line(line);
  centred(kind_.printed_title);
  print_line(line);
  print_at(line, 41, kind_.printed_heading + number(count()));
  print_line(line);
  print_at(line, 16, std::string(95, '-'));
  print_line(line);
  print_line(line);
  // The ten lines printed above, blank ones included. listing() counts on from here to find the
  // end of the page, so a line added to the heading must be added here too.
  lines = 10;
}

void CodeSetup::screen_heading() {
  frame_.SHOWTITLE(kind_.screen_heading);
  VIDPRINT(std::string(79, '-'), 5, 1, normal());
  // Written over the right part of the rule, so it has to come after it.
  VIDPRINT(" Total:" + number(count()), 5, 65, normal());
}

void CodeSetup::listing(bool printer) {
  const Routine routine(printer ? 400 : 500);
  // Tested before PRNCODE, so a listing without codes sends nothing to the printer.
  if (count() == 0) {
    frame_.PRESSANYKEY("NO CODES FOUND");
    return;
  }
  if (printer && frame_.PRNCODE(block_.PrinterCode) != 0) return;
  int page = 0, lines = 0;
  if (printer) {
    printed_heading(page, lines);
    VIDPRINT(" Press <Esc> to Quit Printing ", 22, 26, frame_.message_attr());
  } else {
    screen_heading();
    lines = 6;
  }
  open_file();
  const std::int64_t n = count();
  std::string line;
  for (std::int64_t r = 1; r <= n; ++r) {
    file_.CODEREAD(r);
    esc_check(printer);
    if (printer) {
      print_at(line, 41, file_.Code);
      print_at(line, 62, file_.Title);
      print_line(line);
      // The page turns after the code printed while lines is 59, which is the 50th code of the
      // first page.
      if (lines > 58) {
        platform::lprint("\f");
        printed_heading(page, lines);
      }
      ++lines;
      continue;
    }
    VIDPRINT(file_.Code, lines, 23, normal());
    VIDPRINT(file_.Title, lines, 47, normal());
    ++lines;
    // The bar waits until row 20 is filled or the last record is shown, so a short page gets its
    // bar too.
    if (lines < 21 && r < n) continue;
    int choice = list_word_;
    POINTOPT("Next  Previous  Beginning  Quit", 23, block_.MenuFg, block_.MenuBg, 4, choice);
    if (choice == 0 || choice == 4) {
      if (choice != 0) list_word_ = choice;
      return;
    }
    list_word_ = choice;
    std::int64_t start = 1;
    // With 40 codes, Next after record 15 starts at 16. With 20 codes just 5 are left, so the
    // start is 20 - 15 + 1 = 6 and the last page is full, 6 to 20.
    if (choice == 1 && n > kScreenPage) start = n - r < kScreenPage ? n - kScreenPage + 1 : r + 1;
    // r is the last record shown: after a full page ending at 30 this gives 30 - 30 + 1 = 1, the
    // start of the page before.
    if (choice == 2) start = std::max<std::int64_t>(1, r - 2 * kScreenPage + 1);
    // One less than the start, because the loop adds 1 before the next read.
    r = start - 1;
    screen_heading();
    lines = 6;
  }
  // Reached by printing alone: the screen listing stops at the bar on the last record, and from
  // there it either returns or goes back to an earlier start.
  print_line(line);
  print_at(line, 41, "Total number of codes = " + number(count()));
  print_line(line);
  platform::lprint("\f");
}

}  // namespace

// The match is exact, letter case included. The pointer leads into the static table and stays
// valid; a caller must rule out nullptr before code_setup, which takes a reference.
const CodeSetupKind* find_code_setup_kind(std::string_view name) {
  for (const CodeSetupKind& k : kKinds)
    if (name == k.name) return &k;
  return nullptr;
}

void code_setup(Frame& frame, const CodeSetupKind& kind, const CodeChange& change) {
  CodeSetup(frame, kind, change).run();
}

}  // namespace kova::lib
