// The column steps of the setup run: the column headings with the underline
// area, and the column contents (formulas of balance items) with the
// divisor ranges of percent and ratio columns.
#include <cstdlib>

#include "data/fields.h"
#include "stmtgen/codes.h"
#include "stmtgen/gendf.h"

namespace kova::stmtgen {

namespace {

// Items go by their numbers in kItems: 13 and 14 are the percent and the ratio, and 14 is also the
// highest number. kMaxItems bounds the items within one formula, not the list to choose from.
constexpr int kColumns = 4, kMaxItems = 10, kPercent = 13, kRatio = 14, kLastItem = 14;
constexpr int kHeadingWidth = 14, kFormulaWidth = 19, kFormulaRow = 18;
constexpr int kUpperRow = 17, kUnderlineRow = 20, kUnderlineCol = 61;
constexpr int kDivisorRow = 20, kDivisorDescWidth = 20;

// For c from 0 to 3 the headings start at 18, 33, 48 and 63; with 14 cells each, one cell stays
// free between neighbours.
int heading_col(int c) { return 18 + 15 * c; }
int formula_col(int c) { return 1 + 20 * c; }
// k counts divisor ranges, not columns: 0 to 2 stand for columns 2 to 4, since column 1 cannot
// hold a percent.
int divisor_start_col(int k) { return 10 + 23 * k; }
int divisor_end_col(int k) { return 22 + 23 * k; }

struct CodeText {
  int row, col;
  const char* text;
  const char* phrase;  // nullptr: none in quotes
};

const CodeText kColumnHeadingCodes[] = {
    {10, 6, " *1  FYE Year", nullptr},
    {10, 29, " *5   PERCENT ", "PERCENT"},
    {10, 54, " *9   Beginning of ", "Beginning of"},
    {11, 6, " *2  1st Prior Year", nullptr},
    {11, 29, " *6   PERCENT OF ", "PERCENT OF"},
    {11, 53, " *10   End of ", "End of"},
    {12, 6, " *3  2nd Prior Year", nullptr},
    {12, 29, " *7   OF SALES ", "OF SALES"},
    {12, 53, " *11   Tax Year ", "Tax Year"},
    {13, 6, " *4   AMOUNT ", "AMOUNT"},
    {13, 29, " *8   TOTAL ASSETS ", "TOTAL ASSETS"},
};

struct ItemText {
  int row, col;
  const char* text;
};

const ItemText kItems[] = {
    {7, 2, "1  Book Balance"},       {7, 29, "6  Adj Hist Bal 2"},  {7, 55, "11  Report Hist Bal"},
    {8, 2, "2  Adjusted Balance"},   {8, 29, "7  Adj Hist Bal 3"},  {8, 55, "12  Tax Hist Bal"},
    {9, 2, "3  Report Balance"},     {9, 29, "8  Adj Hist Bal 4"},  {9, 55, "13  Percent"},
    {10, 2, "4  Tax Balance"},       {10, 29, "9  Adj Hist Bal 5"}, {10, 55, "14  Ratio"},
    {11, 2, "5  Adj Hist Bal 1"},    {11, 28, "10  Adj Hist Bal 6"},
};

const char* const kHeadingTexts[] = {"AMOUNT",       "PERCENT",      "PERCENT OF", "OF SALES",
                                     "TOTAL ASSETS", "Beginning of", "End of",     "Tax Year"};

// The year of an MMDDYY date as its four digits.
std::string year_of(const std::string& mmddyy) {
  // Years up to 50 belong to 2000, the others to 1900: "123150" gives 2050 and "123151" gives
  // 1951. A date shorter than six characters counts as year 0 and gives 2000.
  const int yy = mmddyy.size() >= 6 ? std::atoi(mmddyy.substr(4, 2).c_str()) : 0;
  return std::to_string(yy <= 50 ? 2000 + yy : 1900 + yy);
}

}  // namespace

// Splits the formula at its signs, then judges the items; which sign it was does not matter here.
// Returns 0 for a formula of balances, -2 for a lone percent or ratio and -1 for a fault, whose
// message is shown unless silent is set. The column counts from 0: "2-5" gives 0, "13" gives -2 in
// column 1 but -1 in column 0, and "13+2" gives -1.
int check_column_formula(std::string_view formula, bool silent, int column,
                         const Messages& messages) {
  std::array<std::string, kMaxItems> items;
  std::size_t used = 1;
  bool reading_fault = false;
  for (char c : formula) {
    if (c == '+' || c == '-') {
      // Signs alone can make more items than there are slots.
      if (used == kMaxItems) {
        reading_fault = true;
        break;
      }
      // A sign opens a new item even if the last one got no digit, so "2--5" has an empty middle
      // item, which reads as 0 and fails the range check below.
      ++used;
    } else if (c >= '0' && c <= '9' && items[used - 1].size() < 2) {
      items[used - 1] += c;
    } else {
      // A third digit, a blank or a letter ends the reading; the items read so far are still
      // judged.
      reading_fault = true;
      break;
    }
  }
  int fault = 0;  // the message of the first fault
  int percent = 0, others = 0;
  for (std::size_t i = 0; i < used; ++i) {
    const int item = std::atoi(items[i].c_str());
    if (column == 0 && (item == kPercent || item == kRatio)) {
      if (!fault) fault = msg::PercentInColumn1;
    } else if (item < 1 || item > kLastItem) {
      if (!fault) fault = msg::ItemOutOfRange;
    }
    if (item == kPercent || item == kRatio)
      ++percent;
    else
      ++others;
  }
  bool percent_column = false;
  if (percent >= 2) {
    if (!fault) fault = msg::PercentTwice;
  } else if (percent == 1 && others > 0) {
    if (!fault) fault = msg::PercentMixed;
  } else if (percent == 1 && fault != msg::PercentInColumn1) {
    // A percent or ratio standing alone outranks a reading fault: "13 " stops at the blank but
    // still counts as a percent column.
    percent_column = true;
    fault = 0;
    reading_fault = false;
  }
  if (reading_fault && !fault) fault = msg::ItemOutOfRange;
  if (fault) {
    if (!silent) messages.show_message(fault);
    return -1;
  }
  return percent_column ? -2 : 0;
}

// Codes of type '2' are two characters wide, those of the other types five; the divisor fields are
// sized by this.
int Gendf::code_width() const { return files_.setup.CodeType == '2' ? 2 : 5; }
bool Gendf::code_upper() const {
  return files_.setup.CodeType == '1' || files_.setup.CodeType == '2';
}

void Gendf::column_heading_screen() {
  screen_top_lines();
  input_.write_text("S E T U P   R E P O R T   C O L U M N   H E A D I N G S", 3, 12);
  show_code_type_line(6);
  for (const CodeText& t : kColumnHeadingCodes)
    write_code_text(t.row, t.col, t.text,
                    t.phrase ? std::vector<const char*>{t.phrase} : std::vector<const char*>{});
  input_.write_text("Enter text or a code for column heading lines", 15, 9);
  input_.write_text("<F1> Help", 15, 68);
  input_.write_text("Column Headings    Column 1       Column 2       Column 3       Column 4", 16,
                    1);
  input_.write_text("First Line", 17, 1);
  input_.write_text("Second Line", 18, 1);
  input_.write_text("Underline Area:", 20, 1);
  write_lettered(20, 19, {"F", "ull Line, ", "U", "nder Column Headings or ", "N", "one"});
}

// A new report gets the underline area 'U' and goes straight into the entry; a stored one is only
// shown until the bar calls the entry. The entry's own result is dropped, because the bar follows
// either way.
int Gendf::column_heading_step() {
  column_heading_screen();
  data::ReportSetup& s = files_.setup;
  if (report_exists_) {
    for (int c = 0; c < kColumns; ++c)
      for (int r = 0; r < 2; ++r)
        input_.write_text(s.ColumnHeadings[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)],
                          kUpperRow + r, heading_col(c));
    input_.show_field_value(s.UnderlineArea, kUnderlineRow, kUnderlineCol, 1, 'C');
  } else {
    s.UnderlineArea = 'U';
    enter_column_headings();
  }
  return step_bar(&Gendf::enter_column_headings, false);
}

// Asks both lines of a column before going to the next column. Each text is in the setup as soon
// as its field ends, so a -1 halfway keeps what was entered before it.
int Gendf::enter_column_headings() {
  data::ReportSetup& s = files_.setup;
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < 2; ++r)
      if (enter_kept_text(s.ColumnHeadings[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)],
                          kUpperRow + r, heading_col(c), kHeadingWidth,
                          &Gendf::column_heading_help) == -1)
        return -1;
  FieldValue area = s.UnderlineArea;
  if (input_.qwgets_letters(area, kUnderlineRow, kUnderlineCol, 1, true, 'C', 'R', "FUN", 'U') == -1)
    return -1;
  s.UnderlineArea = std::get<char>(area);
  input_.show_field_value(s.UnderlineArea, kUnderlineRow, kUnderlineCol, 1, 'C');
  return 0;
}

void Gendf::column_content_screen() {
  screen_top_lines();
  input_.write_text("S E T U P   R E P O R T   C O L U M N   C O N T E N T", 3, 14);
  show_code_type_line(5);
  for (const ItemText& t : kItems) input_.write_text(t.text, t.row, t.col);
  input_.write_text("Column Content: Add (+) or Subtract (-) Item Numbers  (e.g. 2-5)", 13, 6);
  input_.write_text("<F1> Help", 14, 68);
  for (int c = 0; c < kColumns; ++c)
    input_.write_text("Column " + std::to_string(c + 1), 15, 6 + 20 * c);
}

// Turns a heading code into the text it stands for; a heading without '*' and a digit from 1 to 9
// comes back as typed. "*2" and "*3" take their years from HistoryYearEnd[0] and [1], "*5" gives
// "PERCENT", and "*12" has no text and gives an empty string.
std::string Gendf::heading_preview(const std::string& heading) const {
  if (heading.size() < 2 || heading[0] != '*' || heading[1] < '1' || heading[1] > '9')
    return heading;
  const int n = std::atoi(heading.c_str() + 1);
  const data::ClientRecord& client = files_.client;
  switch (n) {
    case 1:
      return "     " + year_of(client.FiscalYearEnd);
    case 2:
    case 3:
      return "     " + year_of(client.HistoryYearEnd[static_cast<std::size_t>(n - 2)]);
    default:
      // Codes 1 to 3 are years and have no entry in kHeadingTexts, hence the offset of 4: the
      // table must keep the order of codes 4 to 11.
      return n >= 4 && n <= 11 ? kHeadingTexts[n - 4] : "";
  }
}

void Gendf::show_column_previews() {
  const data::ReportSetup& s = files_.setup;
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < 2; ++r)
      input_.write_text(
          heading_preview(s.ColumnHeadings[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]),
          16 + r, 3 + 20 * c);
}

// Judges the formulas stored in the setup, so new ones must be put there before this is called.
// The check is silent, as its result is only used to decide about the divisor rows.
bool Gendf::any_percent_column() const {
  for (int c = 0; c < kColumns; ++c) {
    const std::string& f = files_.setup.ColumnContents[static_cast<std::size_t>(c)];
    if (!f.empty() && f[0] != ' ' && check_column_formula(f, true, c, messages_) == -2) return true;
  }
  return false;
}

int Gendf::column_content_step() {
  column_content_screen();
  show_column_previews();
  for (int c = 0; c < kColumns; ++c)
    input_.write_text(files_.setup.ColumnContents[static_cast<std::size_t>(c)], kFormulaRow,
                      formula_col(c));
  if (any_percent_column()) {
    divisor_labels();
    show_divisor_ranges();
  }
  if (!report_exists_) enter_column_contents();
  // Here quitting at the bar also clears the save mark, unlike in the two steps before.
  return step_bar(&Gendf::enter_column_contents, true);
}

void Gendf::divisor_labels() {
  input_.write_text("Range for", 19, 0);
  input_.write_text("Column 2", 19, 15);
  input_.write_text("Column 3", 19, 39);
  input_.write_text("Column 4", 19, 62);
  input_.write_text("Divisor", 20, 0);
  for (int col : {19, 42, 65}) input_.write_text("To", 20, col);
  input_.write_text("From:", 21, 3);
  input_.write_text("To:", 22, 3);
}

void Gendf::show_code(const std::string& code, int row, int col, int width) {
  input_.show_field_value(code, row, col, width, 'S');
}

void Gendf::show_divisor_ranges() {
  for (int k = 0; k < 3; ++k) {
    data::ReportRange& d = files_.setup.Divisors[static_cast<std::size_t>(k)];
    show_code(d.Start, kDivisorRow, divisor_start_col(k), 5);
    show_code(d.End, kDivisorRow, divisor_end_col(k), 5);
    // The lookup gets a copy, so it cannot change the code held in the setup.
    std::string code = d.Start, title;
    code_description(files_, code, title, files_.setup.CodeType);
    show_code(title, 21, divisor_start_col(k), kDivisorDescWidth);
    code = d.End;
    code_description(files_, code, title, files_.setup.CodeType);
    show_code(title, 22, divisor_start_col(k), kDivisorDescWidth);
  }
}

// A -1 keeps the column's stored formula and moves on to the next column. The result of column 4
// alone therefore decides whether the divisor entry follows.
int Gendf::enter_column_contents() {
  data::ReportSetup& s = files_.setup;
  int last = 0;
  for (int c = 0; c < kColumns; ++c) {
    std::string& formula = s.ColumnContents[static_cast<std::size_t>(c)];
    std::string typed = formula;
    for (;;) {
      last = enter_kept_text(typed, kFormulaRow, formula_col(c), kFormulaWidth,
                             &Gendf::column_content_help);
      if (last == -1) typed = formula;  // an invalid formula typed before is not kept
      // A leading blank makes the formula empty, which is how a column can be cleared; an empty
      // formula is not checked.
      if (!typed.empty() && typed[0] == ' ') typed.clear();
      if (last <= 0 || typed.empty() || check_column_formula(typed, false, c, messages_) != -1)
        break;
    }
    formula = typed;
    input_.show_field_value(formula, kFormulaRow, formula_col(c), kFormulaWidth, 'S');
  }
  // Without a percent column the ranges have no use: they are wiped from the screen and the setup,
  // so old codes are not saved with the report.
  if (!any_percent_column()) {
    for (int row = 19; row <= 22; ++row) input_.clear_area(row, 0, 79);
    s.Divisors = {};
    return 0;
  }
  divisor_labels();
  if (last == -1) return -1;
  return enter_divisor_ranges();
}

// Asks all three ranges, whichever column holds the percent. The code type sets the width and
// upper case of the fields and how the codes are compared.
int Gendf::enter_divisor_ranges() {
  const int width = code_width();
  for (int k = 0; k < 3; ++k) {
    data::ReportRange& d = files_.setup.Divisors[static_cast<std::size_t>(k)];
    const auto ask = [&](std::string& code, int col, int desc_row) {
      // The field opens empty, and leaving it empty keeps the stored code.
      FieldValue value = std::string();
      const int r = input_.qwgets(value, kDivisorRow, col, width, code_upper(), 'S', 'O');
      if (r == -1) {
        show_code(code, kDivisorRow, col, width);
        return r;
      }
      std::string typed = std::get<std::string>(value);
      // Codes of width 2 are kept at full width: "A" becomes "A ".
      if (typed.size() == 1 && width == 2) typed += ' ';
      if (!typed.empty()) code = typed;
      show_code(code, kDivisorRow, col, width);
      std::string title, looked_up = code;
      code_description(files_, looked_up, title, files_.setup.CodeType);
      show_code(title, desc_row, divisor_start_col(k), kDivisorDescWidth);
      return r;
    };
    if (ask(d.Start, divisor_start_col(k), 21) == -1) return -1;
    for (;;) {
      // Copied first, because ask writes straight into d.End.
      const std::string stored_end = d.End;
      const int r = ask(d.End, divisor_end_col(k), 22);
      if (r == -1) return -1;
      // Entering nothing where no end was stored makes a range of one code: start 10 gives 10 to
      // 10.
      if (r == 0 && stored_end.empty()) {
        d.End = d.Start;
        show_code(d.End, kDivisorRow, divisor_end_col(k), width);
      }
      // Equal codes pass; if the end lies before the start, only the end is asked again.
      if (compare_codes(d.Start, d.End, files_.setup.CodeType) <= 0) break;
      messages_.show_message(msg::RangeReversed);
    }
  }
  return 0;
}

}  // namespace kova::stmtgen
