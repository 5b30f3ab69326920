// Setup Report Format, Heading and Columns: the setup run, its format and
// heading steps and the help windows.
#include "platform/windowkit.h"
#include "stmtgen/gendf.h"

namespace kova::stmtgen {

namespace {

// The heading lines take rows 16 to 20 and the footing row 22; 76 cells from column 3 reach column
// 78.
constexpr int kHeadingCol = 3, kFirstHeadingRow = 16, kFootingRow = 22, kHeadingWidth = 76;
// Returned by step_bar when the user goes on. setup_report only tests for -1, so the value just
// has to differ from that.
constexpr int kStepEnded = 99;

// A text of a code list, with the phrases that stand in double quotes in the
// cells before and after them.
struct CodeText {
  int row, col;
  const char* text;
  // A list, because one line can carry two phrases, as *8 does with "Years Ended" and "and".
  std::vector<const char*> phrases;
};

// The quotes overwrite the cells on both sides of a phrase, so those must be free: with "*6
// BALANCE SHEETS " at column 3 the phrase starts at 8, and the quotes fall on 7 and 22.
const std::vector<CodeText> kHeadingCodes = {
    {7, 3, "*1  Client Name", {}},
    {8, 3, "*2  Fiscal Year End", {}},
    {9, 3, "*3  1 Year Prior FYE", {}},
    {10, 3, "*4  2 Year Prior FYE", {}},
    {11, 3, "*5  3 Year Prior FYE", {}},
    {12, 3, "*6   BALANCE SHEETS ", {"BALANCE SHEETS"}},
    {7, 34, "*7 ", {}},
    {7, 39, "STATEMENTS OF INCOME", {"STATEMENTS OF INCOME"}},
    {8, 34, "*8   Years Ended  *2  and  *3", {"Years Ended", "and"}},
    {9, 34, "*9   See Notes to Financial Statements.", {"See Notes to Financial Statements."}},
    {10, 33, "*10   See Accountants' Compilation Report.", {"See Accountants' Compilation Report."}},
    {11, 33, "*11  *2  and  *3", {"and"}},
};

// Shown for statement type 'T'. The numbers do not agree with the other list: *6 is a prior year
// end here and "BALANCE SHEETS" there.
const std::vector<CodeText> kTaxHeadingCodes = {
    {7, 0, " *1  Client Name", {}},
    {8, 0, " *2  Address Line 1", {}},
    {9, 0, " *3  Address Line 2", {}},
    {10, 0, " *4  Fiscal Year End", {}},
    {11, 0, " *5  FEID", {}},
    {12, 0, " *6  1 Year Prior FYE", {}},
    {7, 27, " *7   Form 1120, Page 1 ", {"Form 1120, Page 1"}},
    {8, 27, " *8   Other Income ", {"Other Income"}},
    {9, 27, " *9   Other Deductions", {"Other Deductions"}},
    {10, 26, " *10   Form 1120, Schedule L ", {"Form 1120, Schedule L"}},
    {11, 26, " *11   Line 17, Other Current Liablilities", {"Line 17, Other Current Liablilities"}},
    {12, 26, " *12   Line 5, Other Current Assets ", {"Line 5, Other Current Assets"}},
    {7, 59, " *13   Schedule A ", {"Schedule A"}},
    {8, 59, " *14   Balance Sheet ", {"Balance Sheet"}},
};

// Each entry is one window row, with no wrapping done here: these 15 lines fill rows 0 to 14, and
// the key prompt stands on row 16.
const std::vector<const char*> kHeadingHelp = {
    "This screen is used to enter information for the heading lines and footing",
    "line.  The top half of the screen contains the items you can choose from;",
    "the bottom half of the screen is where you enter your selections.  You can",
    "select items from the displayed list OR type in your own specific",
    "information.  You CANNOT enter both a code and user-defined text on the",
    "same line.  When selecting an item from the displayed list, you must type",
    "the asterick AND the number.",
    "",
    "Descriptions for the codes will be centered in the heading lines and will",
    "be left justified on the footing line.  User-defined text will be printed",
    "at the position it is entered on the screen.",
    "",
    "Example:  *1   prints the client's name on the report.",
    "          *10  prints the phrase 'See Accountants' Compilation Report.' at",
    "               the bottom of the page when used as a footing line.",
};

const std::vector<const char*> kColumnHeadingHelp = {
    "This screen is used to set up the column headings.  A two-line heading can",
    "be set up for each of the four columns on your report.  The top half of",
    "the screen contains the items you can choose from; the bottom half of the",
    "screen is where you enter your selections.  You can select items from the",
    "displayed list OR type in your own specific information.  You CANNOT enter",
    "both a code and user-defined text on the same line.  When selecting an item",
    "from the displayed list, you must type the asterisk AND the number.",
    "",
    "Descriptions for the codes will be centered above the columns on the",
    "actual report.  User-defined text will be printed at the position it is",
    "entered on the screen.",
    "",
    "Example:    *1   displays the current fiscal year end as the column heading.",
    "            *5   centers the word 'PERCENT' above the column.",
};

// These 19 lines reach row 18 and the prompt stands on row 19, so one more line also needs a new
// key_row in column_content_help.
const std::vector<const char*> kColumnContentHelp = {
    "This screen is used to define the content of the columns.  The top half of",
    "the screen contains the items you can choose from; the bottom half of the",
    "screen is where you enter your selections.  You can select a single item",
    "from the displayed list or use a combination of them.  Such combinations",
    "must be entered using a plus (+) or minus (-) sign.  Combining the selection",
    "items allows you more flexibility when defining column contents.  For",
    "example, entering '2-5' in column 1 results in the difference between",
    "the Adjusted Balance and Adjusted History Balance 1 being entered as",
    "the content for this column.",
    "",
    "If the column contains a percent or ratio, you must enter the range for",
    "the divisor.  (Only columns 2, 3 and 4 can contain percents or ratios",
    "since the program uses the preceding balance field as the numerator for",
    "the calculation.)  You enter the range for such fields after the content",
    "selections for all the columns have been made.",
    "",
    "   Divisor: 10 to 10",
    "   From:    Sales",
    "   To:      Sales",
};

}  // namespace

// Looks up each phrase in the text to find the cells for its quotes. The first match counts and
// the spelling must agree exactly; a phrase that is not found gets no quotes.
void Gendf::write_code_text(int row, int col, std::string_view text,
                            const std::vector<const char*>& phrases) {
  input_.write_text(text, row, col);
  for (const char* phrase : phrases) {
    const std::size_t at = text.find(phrase);
    if (at == std::string_view::npos) continue;
    const int start = col + static_cast<int>(at);
    input_.write_text("\"", row, start - 1);
    input_.write_text("\"", row, start + static_cast<int>(std::string_view(phrase).size()));
  }
}

// Runs the format step, then heading, column headings and column contents, each only if the one
// before did not return -1. The setup is edited in place all the while; save_mark_, set here and
// cleared by choice 0 or by step_bar, decides at the end whether it is written or put back. The
// result tells how the steps ended, not whether the setup was saved.
int Gendf::setup_report() {
  save_mark_ = true;
  // Taken before the defaults are set, so that putting it back undoes them too.
  const data::ReportSetup before = files_.setup;
  setup_format_screen();
  // A code type in the setup marks a report that was set up before. The test must come before
  // set_new_report_defaults, which gives a new report the type '1'.
  if (files_.setup.CodeType != 0) report_exists_ = 1;
  int choice = 1;
  if (report_exists_) {
    show_format_values();
    // A stored format counts as complete, so the user may go on without entering it again.
    format_escaped_ = false;
    choice = option_bar(1, 0);
  } else {
    // The choice is still 1 here, so a new report goes straight into the format entry.
    set_new_report_defaults();
  }
  // Stays -1 if the run ends at the format bar, even when it ends with the setup being written.
  int result = -1;
  for (;;) {
    if (choice == 1) {
      enter_format();
      choice = option_bar(1, 0);
      continue;
    }
    if (choice == 2) {
      // Later steps depend on the format: the statement type picks the list of heading codes, and
      // the code type governs the divisor codes.
      if (format_escaped_) {
        messages_.message_box("Need all information to continue");
        choice = option_bar(1, 0);
        continue;
      }
      result = heading_step();
      if (result != -1) result = column_heading_step();
      if (result != -1) result = column_content_step();
    } else if (choice == 0) {
      save_mark_ = false;
    }
    break;
  }
  if (save_mark_) {
    write_setup();
    // A further run in the same session then shows the stored values instead of setting defaults.
    report_exists_ = 1;
  } else {
    // The abandoned run leaves nothing of itself: the setup is as it was
    // when the run began, with the counts the lines have now.
    const std::int16_t lines = files_.setup.LineCount, descs = files_.setup.DescCount;
    files_.setup = before;
    files_.setup.LineCount = lines;
    files_.setup.DescCount = descs;
  }
  return result;
}

void Gendf::setup_format_screen() {
  screen_top_lines();
  input_.write_text("S E T U P   R E P O R T   F O R M A T", 3, 21);
  show_report_status(5, 13);
  write_lettered(8, 7, {"B", "alance Sheet, ", "I", "ncome Statement, ", "T", "ax or ", "M",
                        "anagement:"});
  const char* const codes[] = {"1.  Lead Sheet Code and Subcode", "2.  Lead Sheet Code Only",
                               "3.  Option Code 1", "4.  Option Code 2", "5.  Tax Code"};
  int row = 10;
  for (const char* c : codes) input_.write_text(c, row++, 7);
  input_.write_text("Select Code to Use in Report:", 15, 7);
  input_.write_text("Print Heading -", 17, 7);
  write_lettered(17, 23, {"E", "very Page or ", "F", "irst Page:"});
  input_.write_text("Top Margin:", 19, 7);
  input_.write_text("Left Margin:", 19, 50);
}

// Rows, columns and widths repeat those of the fields in enter_format, so a field must be moved in
// both places.
void Gendf::show_format_values() {
  const data::ReportSetup& s = files_.setup;
  input_.show_field_value(s.StatementType, 8, 60, 1, 'C');
  input_.show_field_value(s.CodeType, 15, 42, 1, 'C');
  input_.show_field_value(s.HeaderControl, 17, 50, 1, 'C');
  input_.show_field_value(s.TopMargin, 19, 23, 2, 'I');
  input_.show_field_value(s.LeftMargin, 19, 65, 2, 'I');
}

// Only the description and the two counts survive from the old setup. The counts say how many line
// and description records are in use; without them the searches would not reach those records.
void Gendf::set_new_report_defaults() {
  data::ReportSetup fresh;
  fresh.Description = files_.setup.Description;
  fresh.LineCount = files_.setup.LineCount;
  fresh.DescCount = files_.setup.DescCount;
  fresh.CodeType = '1';
  fresh.HeaderControl = 'E';
  fresh.TopMargin = 6;
  fresh.LeftMargin = 12;
  files_.setup = fresh;
}

// format_escaped_ stays true from the first field until the last one is accepted, so a -1 anywhere
// makes setup_report refuse to go on. The fields accepted before it are already in the setup.
int Gendf::enter_format() {
  data::ReportSetup& s = files_.setup;
  format_escaped_ = true;
  FieldValue type = s.StatementType;
  if (input_.qwgets_letters(type, 8, 60, 1, true, 'C', 'R', "BITM", 'B') == -1) return -1;
  s.StatementType = std::get<char>(type);
  input_.show_field_value(s.StatementType, 8, 60, 1, 'C');
  FieldValue code = std::int16_t{0};
  // The type is stored as a digit character but entered as a number: '3' is offered as 3 and goes
  // back as '0' + 3. A value outside '1' to '5' is offered as 1.
  const long stored_code = s.CodeType >= '1' && s.CodeType <= '5' ? s.CodeType - '0' : 1;
  if (input_.qwgetdef_range(code, 15, 42, 1, false, 'I', 'O', 1, 5, stored_code) == -1) return -1;
  s.CodeType = static_cast<char>('0' + integer_of(code));
  input_.show_field_value(s.CodeType, 15, 42, 1, 'C');
  FieldValue header = s.HeaderControl;
  if (input_.qwgets_letters(header, 17, 50, 1, true, 'C', 'R', "EF", 'E') == -1) return -1;
  s.HeaderControl = std::get<char>(header);
  input_.show_field_value(s.HeaderControl, 17, 50, 1, 'C');
  FieldValue top = s.TopMargin;
  if (input_.qwgetdef_range(top, 19, 23, 2, false, 'I', 'O', 0, 50, s.TopMargin) == -1) return -1;
  s.TopMargin = static_cast<std::int16_t>(integer_of(top));
  input_.show_field_value(s.TopMargin, 19, 23, 2, 'I');
  FieldValue left = s.LeftMargin;
  if (input_.qwgetdef_range(left, 19, 65, 2, false, 'I', 'O', 0, 99, s.LeftMargin) == -1) return -1;
  s.LeftMargin = static_cast<std::int16_t>(integer_of(left));
  input_.show_field_value(s.LeftMargin, 19, 65, 2, 'I');
  format_escaped_ = false;
  return 0;
}

// Shared by the three steps after the format. Choice 1 runs the step's entry and comes back to the
// bar whatever it returned, and 2 goes on. Choice 3 ends the run with -1 but leaves save_mark_
// alone unless quit_clears is set, so the work so far is still saved; the default case ends it
// unsaved.
int Gendf::step_bar(int (Gendf::*enter)(), bool quit_clears) {
  for (;;) {
    switch (option_bar(1, 0)) {
      case 1:
        (this->*enter)();
        continue;
      case 2:
        return kStepEnded;
      case 3:
        if (quit_clears) save_mark_ = false;
        return -1;
      default:
        save_mark_ = false;
        return -1;
    }
  }
}

void Gendf::heading_screen() {
  screen_top_lines();
  input_.write_text("S E T U P   R E P O R T   H E A D I N G", 3, 21);
  show_code_type_line(5);
  // The statement type must be settled by now, which is why the format step runs first.
  for (const CodeText& t : files_.setup.StatementType == 'T' ? kTaxHeadingCodes : kHeadingCodes)
    write_code_text(t.row, t.col, t.text, t.phrases);
  heading_entry_labels();
}

void Gendf::heading_entry_labels() {
  input_.write_text("Enter text or a code for heading or footing line", 14, 16);
  input_.write_text("Heading Lines", 15, 26);
  input_.write_text("<F1> Help", 15, 68);
  input_.write_text("Footing Line", 21, 26);
  input_.write_text("<F1> Help", 21, 68);
  input_.write_text("Line:", 15, 0);
  for (int i = 0; i < 5; ++i) input_.write_text(std::to_string(i + 1) + ".", kFirstHeadingRow + i, 0);
}

// A new report is asked for its lines at once, a stored one only shows them. In both cases the bar
// then offers the entry again.
int Gendf::heading_step() {
  heading_screen();
  if (report_exists_) {
    for (int i = 0; i < 5; ++i)
      input_.write_text(files_.setup.Heading[static_cast<std::size_t>(i)], kFirstHeadingRow + i,
                        kHeadingCol);
    input_.write_text(files_.setup.Footing, kFootingRow, kHeadingCol);
  } else {
    enter_headings();
  }
  return step_bar(&Gendf::enter_headings, false);
}

// Edits a stored text in a field and returns the field's result: above 0 the new text replaces the
// stored one, while 0 or -1 leaves it. The stored text is then shown again, so a dropped entry
// does not stay on the screen.
int Gendf::enter_kept_text(std::string& stored, int row, int col, int length, void (Gendf::*help)()) {
  for (;;) {
    FieldValue value = stored;
    // The view points into stored, which therefore must not change until qwgets has returned. An
    // empty text gives no start value.
    const std::optional<std::string_view> start =
        stored.empty() ? std::nullopt : std::optional<std::string_view>(stored);
    const int r = input_.qwgets(value, row, col, length, false, 'S', 'O', start);
    // Tested before r > 0, so the help key is not taken for an entry. The field then opens again
    // from the stored text.
    if (r == kHelpKey) {
      (this->*help)();
      continue;
    }
    if (r > 0) stored = std::get<std::string>(value);
    input_.show_field_value(stored, row, col, length, 'S');
    return r;
  }
}

// A -1 in a heading line skips the rest and the footing, but the lines before it stay as entered.
// Otherwise the footing's result is the result of the whole.
int Gendf::enter_headings() {
  for (int i = 0; i < 5; ++i)
    if (enter_kept_text(files_.setup.Heading[static_cast<std::size_t>(i)], kFirstHeadingRow + i,
                        kHeadingCol, kHeadingWidth, &Gendf::heading_help) == -1)
      return -1;
  return enter_kept_text(files_.setup.Footing, kFootingRow, kHeadingCol, kHeadingWidth,
                         &Gendf::heading_help);
}

// Borrows the window screens[3], reshapes it for this text and releases it after a key. key_row
// must lie below the last line, or the prompt would overwrite help text.
void Gendf::show_help(const std::vector<const char*>& lines, int row, int rows, int key_row) {
  platform::WindowKit& kit = platform::window_kit();
  const int window = windows_.screens[3];
  kit.mod_wn(window, row, 0, rows, 80);
  kit.show_window(window);
  kit.clear_window(window);
  int r = 0;
  for (const char* line : lines) kit.write_at(r++, 0, line);
  kit.write_at(key_row, 27, "Press any key to continue");
  kit.cursor_hide();
  kit.ki();
  kit.cursor_show();
  kit.release_window(window);
  // The field that asked for help is drawn next, so the work window has to be current again.
  kit.set_wn(windows_.work);
}

// The three helps take no parameters, so that enter_kept_text can call any of them through one
// type of member pointer.
void Gendf::heading_help() { show_help(kHeadingHelp, 4, 19, 16); }
void Gendf::column_heading_help() { show_help(kColumnHeadingHelp, 4, 19, 16); }
void Gendf::column_content_help() { show_help(kColumnContentHelp, 3, 24, 19); }

}  // namespace kova::stmtgen
