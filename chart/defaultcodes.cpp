/*
 * Drives a menu loop over the default grouping records, with one record in memory at a time. Each
 * pass rereads record `current_` into `rec_` and paints it, then runs the chosen action; moving
 * and finding just change `current_`, and the next pass shows the result. Revising edits `rec_`
 * field by field and writes it back once at the end. Code titles and pick lists come from an
 * `AccountScreen` whose account serves as scratch space for the code being looked up. The two
 * listings read records into locals, leave `rec_` alone and redraw the labels when done.
 */
#include "chart/defaultcodes.h"

#include <algorithm>
#include <array>
#include <string>

#include "chart/accountscreen.h"
#include "chart/addaccount.h"
#include "lib/reviewcodes.h"
#include "data/fields.h"
#include "lib/pointopt.h"
#include "lib/vidprint.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/printer.h"

namespace kova::chart {

namespace {

constexpr int kLabelCol = 25, kValueCol = 45, kTitleCol = 53;
constexpr int kCodeRow = 8, kTypeRow = 10, kLeadRow = 11, kSubRow = 12, kOption1Row = 13,
              kOption2Row = 14, kFirstTaxRow = 15;
constexpr int kLastRecord = data::kDefaultRecords;

const std::array<const char*, 12> kLabels = {
    "AR Code:",           "Account Type:",       "Lead Sheet Code:",   "Lead Sheet Subcode:",
    "Option Code 1:",     "Option Code 2:",      "FORM 1120 Tax Code:", "TLS - Corporate:",
    "TLS - Sub S:",       "TLS - Partnership:",  "COMPUTAX Tax Code:", "KOVA-TAX Tax Code:"};
// Runs parallel to `kLabels`: entry i is the row of label i. The six tax labels (indexes 6-11)
// stand on rows 15-20, the rows `tax_field` gives for columns 0-5, so labels and fields must move
// together.
constexpr std::array<int, 12> kLabelRows = {8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

// A code field of the Revise sequence: its row and case, and the kind of
// client code file that F1 lists.
struct CodeField {
  int row;
  const char* letter_case;
  CodeTitle kind;
  // The width comes from the code kind's table entry, so display and editing of a field use the
  // same width.
  int width() const { return static_cast<int>(code_kind(kind).width); }
};

const CodeField kLeadField{kLeadRow, "U", CodeTitle::LeadSheet};
const CodeField kSubField{kSubRow, "U", CodeTitle::Subcode};
const CodeField kOption1Field{kOption1Row, "L", CodeTitle::Option1};
const CodeField kOption2Field{kOption2Row, "L", CodeTitle::Option2};
CodeField tax_field(int column) { return {kFirstTaxRow + column, "L", CodeTitle::TaxCode}; }

std::string cut(std::string_view text, std::size_t width) { return data::padded(text, width); }

class DefaultsScreen {
 public:
  DefaultsScreen(lib::Frame& frame, AccountFiles& files)
      : frame_(frame), block_(frame.block()), files_(files), lookup_(frame, files) {}

  void run();

 private:
  // The title lines, the screen's title and the labels.
  void show_labels();
  void show_record();
  void show_value(int row, int width, const std::string& value);
  void show_title(int row, const std::string& title) {
    lib::VIDPRINT(title, row, kTitleCol, frame_.normal_attr());
  }
  // Puts the code into the look-up account, then asks for its title. The code stays there
  // afterwards: in `show_record` the lead sheet code is set before the subcode is looked up.
  std::string code_title(CodeTitle kind, const std::string& code);
  std::string& code_of(CodeTitle kind, int tax_column);

  void revise();
  void edit_type();
  void edit_code(const CodeField& field, std::string& code);
  void find();
  void screen_listing();
  void show_listing_page(int first, int& next);
  void list_on_printer();

  // `last` is both the starting position of the bar and the choice made, so a caller that keeps
  // the variable finds the bar where the user left it.
  int pointopt(const std::string& words, int n, int& last) {
    lib::POINTOPT(words, 23, block_.MenuFg, block_.MenuBg, n, last);
    return last;
  }
  void blank_row(int row, int col = 1) {
    // Fills from `col` through column 80: column 1 takes 80 blanks, column 45 would take 36.
    lib::VIDPRINT(std::string(static_cast<std::size_t>(81 - col), ' '), row, col,
                  frame_.normal_attr());
  }

  lib::Frame& frame_;
  lib::ChainBlock& block_;
  AccountFiles& files_;
  AccountScreen lookup_;  // its code title look-up and pick lists serve the default codes too
  // Working copy of record `current_`. Edits live here until `revise` writes them; the next
  // `show_record` overwrites it from the file.
  data::DefaultGroupingRecord rec_;
  int current_ = 1;
};

void DefaultsScreen::run() {
  const lib::Routine routine(7000);
  show_labels();
  current_ = 1;
  int bar = 2;  // Next
  for (;;) {
    // Reading again on each pass also repaints the values after a search or a listing has blanked
    // or replaced them.
    show_record();
    switch (pointopt("Revise  Next  Previous  Find  Screen_listing  List_on_printer  Quit", 7,
                     bar)) {
      case 1: revise(); break;
      // The record number is clamped at both ends, so Next on the last record and Previous on
      // record 1 show the same record again.
      case 2: current_ = std::min(current_ + 1, kLastRecord); break;
      case 3: current_ = std::max(current_ - 1, 1); break;
      case 4: find(); break;
      case 5: screen_listing(); break;
      case 6: list_on_printer(); break;
      default: return;
    }
  }
}

void DefaultsScreen::show_labels() {
  frame_.SHOWTITLE("C H A N G E   D E F A U L T   G R O U P I N G   C O D E S");
  for (std::size_t i = 0; i < kLabels.size(); ++i)
    lib::VIDPRINT(kLabels[i], kLabelRows[i], kLabelCol, frame_.normal_attr());
}

// Returns a reference into `rec_`, not a copy. `tax_column` counts only for `TaxCode`, which
// leaves the switch for the last return; for the other kinds callers may pass 0.
std::string& DefaultsScreen::code_of(CodeTitle kind, int tax_column) {
  switch (kind) {
    case CodeTitle::LeadSheet: return rec_.LeadSheetCode;
    case CodeTitle::Subcode: return rec_.Subcode;
    case CodeTitle::Option1: return rec_.OptionCode1;
    case CodeTitle::Option2: return rec_.OptionCode2;
    case CodeTitle::TaxCode: break;
  }
  return rec_.TaxCodes[static_cast<std::size_t>(tax_column)];
}

std::string DefaultsScreen::code_title(CodeTitle kind, const std::string& code) {
  lookup_.account.*code_kind(kind).code = code;
  return lookup_.find_code_title(kind);
}

void DefaultsScreen::show_value(int row, int width, const std::string& value) {
  // A blank value is drawn as a full width of the fill character, so an empty field still shows
  // its place and size.
  const std::string shown = data::trimmed(value).empty()
                                ? std::string(static_cast<std::size_t>(width), char(block_.KeyinFill))
                                : cut(value, static_cast<std::size_t>(width));
  lib::VIDPRINT(shown, row, kValueCol, frame_.normal_attr());
}

void DefaultsScreen::show_record() {
  rec_ = data::read_default(files_.defaults, current_);
  show_value(kCodeRow, 2, rec_.ReviewCode);
  show_title(kCodeRow, cut(rec_.Name, 22));
  show_value(kTypeRow, 2, rec_.AccountType);
  show_title(kTypeRow, lib::account_type_name(rec_.AccountType).substr(0, lib::kTypeNameShown));
  for (const CodeField* f : {&kLeadField, &kSubField, &kOption1Field, &kOption2Field}) {
    const std::string& code = code_of(f->kind, 0);
    show_value(f->row, f->width(), code);
    show_title(f->row, code_title(f->kind, code));
  }
  for (int c = 0; c < data::kTaxColumns; ++c) {
    const CodeField f = tax_field(c);
    show_value(f.row, f.width(), rec_.TaxCodes[static_cast<std::size_t>(c)]);
    show_title(f.row, code_title(CodeTitle::TaxCode, rec_.TaxCodes[static_cast<std::size_t>(c)]));
  }
}

// Walks through the fields in screen order. Nothing reaches the file before the last tax code has
// been passed, so the record is written in one piece.
void DefaultsScreen::revise() {
  const lib::Routine routine(7100);
  lib::VIDPRINT("<F1> Help", 22, 34, frame_.normal_attr());
  blank_row(23);
  edit_type();
  edit_code(kLeadField, rec_.LeadSheetCode);
  // A subcode is kept only under a lead sheet code: with that code blank, the subcode and its
  // title are cleared and the field is not offered.
  if (data::trimmed(rec_.LeadSheetCode).empty()) {
    rec_.Subcode.clear();
    show_value(kSubRow, 5, rec_.Subcode);
    show_title(kSubRow, std::string(21, ' '));
  } else {
    edit_code(kSubField, rec_.Subcode);
  }
  edit_code(kOption1Field, rec_.OptionCode1);
  edit_code(kOption2Field, rec_.OptionCode2);
  for (int c = 0; c < data::kTaxColumns; ++c)
    edit_code(tax_field(c), rec_.TaxCodes[static_cast<std::size_t>(c)]);
  blank_row(22);
  write_default(files_.defaults, current_, rec_);
}

void DefaultsScreen::edit_type() {
  for (;;) {
    // The entry goes into a copy, so a rejected type leaves `rec_` as it was and the next try
    // starts from the last valid value.
    std::string type = rec_.AccountType;
    edit_field(block_, kTypeRow, kValueCol, 2, type, "A", "U", 0, 0);
    if (lib::is_account_type(type)) {
      rec_.AccountType = type;
      show_title(kTypeRow, lib::account_type_name(type).substr(0, lib::kTypeNameShown));
      return;
    }
    frame_.PRESSANYKEY("Valid types: AC AN LC LN RN IN EN MN");
  }
}

// One code field: F1 lists the client's codes of that kind and the field is
// edited again; the code's title stands beside it.
void DefaultsScreen::edit_code(const CodeField& field, std::string& code) {
  for (;;) {
    // Every round starts from `code`; text typed before F1 is therefore dropped when the field is
    // edited again after the list.
    std::string text = code;
    const int status = edit_field(block_, field.row, kValueCol, field.width(), text, "A",
                                  field.letter_case, 1, block_.KeyinExitKey);
    // The test for a positive status matters when no exit key is set: a status of 0 would
    // otherwise equal a key of 0 and open the list.
    if (status == block_.KeyinExitKey && status > 0) {
      lookup_.pick_list(field.kind);
      continue;
    }
    // Stored without surrounding blanks, so an all-blank entry becomes an empty code, which gets a
    // blank title without a look-up.
    code = std::string(data::trimmed(text));
    show_value(field.row, field.width(), code);
    show_title(field.row, code.empty() ? std::string(25, ' ') : code_title(field.kind, code));
    return;
  }
}

// Blanks the fields on the screen but not `rec_`; Esc keeps the current record, and the caller's
// loop paints the values again either way.
void DefaultsScreen::find() {
  const int remembered = current_;
  blank_row(23);
  lib::VIDPRINT(std::string(34, ' '), kCodeRow, kValueCol, frame_.normal_attr());
  show_value(kCodeRow, 2, "");
  show_value(kTypeRow, 2, "");
  for (const CodeField* f : {&kLeadField, &kSubField, &kOption1Field, &kOption2Field})
    show_value(f->row, f->width(), "");
  for (int c = 0; c < data::kTaxColumns; ++c) show_value(tax_field(c).row, 5, "");
  lib::VIDPRINT("<Esc> to Quit", 23, 34, frame_.normal_attr());
  for (;;) {
    std::string entry;
    if (edit_field(block_, kCodeRow, kValueCol, 2, entry, "A", "U", 0, 0) == 27) {
      current_ = remembered;
      break;
    }
    int found = 0;
    // Searches upward from record 1 and stops at the first match, so of two records with the same
    // code the lower number is found.
    for (int n = 1; n <= kLastRecord && found == 0; ++n)
      if (data::read_default(files_.defaults, n).ReviewCode == data::trimmed(entry)) found = n;
    if (found > 0) {
      current_ = found;
      break;
    }
    frame_.PRESSANYKEY("INVLAID CODE");
  }
  blank_row(23);
}

// The first line of a record in both listings: code, name, type, lead
// sheet code, subcode and the option codes.
std::string listing_line(const data::DefaultGroupingRecord& r) {
  // The pieces add up to 66 characters. Both listings put 5 blanks after them, so the first tax
  // code starts in column 72, where the screen listing also places the others.
  return "   " + cut(r.ReviewCode, 2) + "  " + cut(r.Name, 22) + "    " + cut(r.AccountType, 2) +
         "    " + cut(r.LeadSheetCode, 2) + "    " + cut(r.Subcode, 5) + "  " +
         cut(r.OptionCode1, 5) + "    " + cut(r.OptionCode2, 5);
}

void DefaultsScreen::screen_listing() {
  const int remembered = current_;
  int first = 1, bar = 1;
  for (;;) {
    int next = first;
    show_listing_page(first, next);
    const int choice = pointopt("Next  Previous  Quit", 3, bar);
    // Once `next` is past the last record, Next falls through to the final branch and ends the
    // listing just as Quit does.
    if (choice == 1 && next <= kLastRecord) {
      first = next;
    } else if (choice == 2) {
      // Two pages of three records back from `next`: with 4-6 shown, `next` is 7 and the page
      // starts at 1 again. The lower limit keeps the first page in place.
      first = std::max(next - 6, 1);
    } else {
      break;
    }
  }
  current_ = remembered;
  // The listing cleared the whole screen, so the title and labels must be back before the caller
  // paints the record's values.
  show_labels();
}

// Shows records from `first` until a block brings the page past 15 lines
// (three records a page) or the records run out; `next` is the record after
// the last one shown.
void DefaultsScreen::show_listing_page(int first, int& next) {
  auto& v = platform::video();
  const std::uint8_t attr = frame_.normal_attr();
  v.clear_screen(attr);
  lib::VIDPRINT("   ARC and Description          Type  Lead   Sub    Opt 1    Opt 2     Tax", 1,
                1, attr);
  lib::VIDPRINT(std::string(79, '-'), 2, 1, attr);
  int lines = 0;
  for (next = first; next <= kLastRecord && lines <= 15; ++next) {
    const data::DefaultGroupingRecord r = data::read_default(files_.defaults, next);
    const int row = 3 + lines;
    lib::VIDPRINT(listing_line(r) + "     " + cut(r.TaxCodes[0], 5), row, 1, attr);
    for (int c = 1; c < data::kTaxColumns; ++c)
      lib::VIDPRINT(cut(r.TaxCodes[static_cast<std::size_t>(c)], 5), row + c, 72, attr);
    // Seven rows a record: the pages start records on rows 3, 10 and 17. The sixth tax code of the
    // third one lands on row 22, just above the menu on row 23.
    lines += 7;
  }
}

void DefaultsScreen::list_on_printer() {
  const lib::Routine routine(7200);
  // A nonzero result leaves before this method has drawn or printed anything.
  if (frame_.PRNCODE(block_.PrinterCode) != 0) return;
  frame_.SHOWTITLE("");
  lib::VIDPRINT("Printing...Please Wait", 12, 28, frame_.normal_attr());
  auto line = [](const std::string& text) { platform::lprint(text + "\r\n"); };
  line("");
  line("");
  line("");
  line(std::string(49, ' ') + "GROUPING CODE DEFAULTS");
  line("");
  line(std::string(47, ' ') + "Run time: " + platform::date_text() + " " + platform::time_text());
  line("   AR                           Acct  Lead   Sub    Option   Option    Form 1120 TLS       "
       "TLS       TLS       COMPUTAX  KOVA-TAX");
  line("   Code and Description         Type  Sheet  Code   Code 1   Code 2    Tax Code  Corporate "
       "Sub S     Partner   Tax Code  Tax Code");
  line(std::string(130, '-'));
  line("");
  for (int n = 1; n <= kLastRecord; ++n) {
    const data::DefaultGroupingRecord r = data::read_default(files_.defaults, n);
    std::string text = listing_line(r);
    // Each tax code adds 10 characters, so with six of them a line is 66 + 60 = 126 wide, within
    // the rule of 130 dashes.
    for (const std::string& tax : r.TaxCodes) text += "     " + cut(tax, 5);
    line(text);
  }
  platform::lprint("\f");
  show_labels();
}

}  // namespace

bool write_default(platform::RecordFile& file, int n, const data::DefaultGroupingRecord& rec) {
  // Starts from the stored record and replaces one slice of it, so a changed name or review code
  // in `rec` has no effect on the file. The padding also guarantees that offset 24 exists when the
  // stored record is short.
  constexpr std::size_t kCodesStart = 24, kCodesWidth = 49;  // bytes 25-73
  // What the file does not hold of the record is written as blanks.
  std::string out = data::padded(file.stored(n), data::kDefaultRecordLength);
  out.replace(kCodesStart, kCodesWidth, data::encode_default(rec).substr(kCodesStart, kCodesWidth));
  return file.put(n, out);
}

void change_default_grouping(lib::Frame& frame) {
  AccountFiles files;
  // If the files do not open, the function returns without showing the screen. `files` is declared
  // first because the screen holds a reference to it and must not outlive it.
  if (!files.open(frame.block())) return;
  DefaultsScreen(frame, files).run();
}

}  // namespace kova::chart
