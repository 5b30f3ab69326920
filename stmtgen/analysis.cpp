// FSG Report File Analysis: plain viewers of the current report's setup
// record, line records and description records, field by field in
// brackets, so that a user can see exactly what is stored. They only read.
#include <cstdio>

#include "platform/windowkit.h"
#include "stmtgen/gendf.h"

namespace kova::stmtgen {

namespace {

constexpr int kTitleCol = 30, kFieldCol = 1, kFindRow = 23;

// A stored character as the viewers show it: nothing for a zero byte.
std::string shown(char c) { return c ? std::string(1, c) : std::string(); }

// The arguments pass through C varargs, so strings must be handed over as c_str(). A result longer
// than 159 characters is cut, not overrun, because snprintf keeps the last byte of the buffer for
// the terminator.
template <typename... Args>
std::string formatted(const char* format, Args... args) {
  char text[160];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

}  // namespace

// Holds the screen until a key is pressed. The key is read and dropped, so it cannot act on the
// screen that follows.
void Gendf::wait_any_key() {
  input_.write_text("Any key to continue", 23, 36);
  platform::WindowKit& kit = platform::window_kit();
  kit.cursor_hide();
  kit.ki();
  kit.cursor_show();
}

// Shows the record already held in files_.setup and reads nothing from disk. The fields fill two
// screens, with a wait after each; the rows are fixed numbers, so a field added in between means
// renumbering those below it.
void Gendf::show_setup_record() {
  const data::ReportSetup& s = files_.setup;
  screen_top_lines();
  input_.write_text("S E T U P   F I L E", 3, kTitleCol);
  input_.write_text("Code Type = [" + shown(s.CodeType) + "]", 5, kFieldCol);
  input_.write_text("Report Description = ", 6, kFieldCol);
  input_.write_text(s.Description, 6, 22);
  input_.write_text("Report Headings:", 7, kFieldCol);
  // The five headings take rows 8 to 12, directly above the footing in row 13.
  for (int k = 0; k < 5; ++k)
    input_.write_text(
        formatted("Line %d = [%s]", k + 1, s.Heading[static_cast<std::size_t>(k)].c_str()), 8 + k,
        kFieldCol);
  input_.write_text("Report Footing = [" + s.Footing + "]", 13, kFieldCol);
  input_.write_text("Report Type = [" + shown(s.StatementType) + "]", 14, kFieldCol);
  input_.write_text("Column Contents:", 16, kFieldCol);
  for (int col = 0; col < 4; ++col)
    input_.write_text(formatted("Column %d = [%s]", col + 1,
                                s.ColumnContents[static_cast<std::size_t>(col)].c_str()),
                      18 + col, kFieldCol);
  wait_any_key();

  screen_top_lines();
  input_.write_text("S E T U P   F I L E", 3, kTitleCol);
  input_.write_text("Column Headings:", 5, kFieldCol);
  // Four columns to a heading row give rows 6 to 13. For example, row 1 and col 2 land on 6 + 4 +
  // 2 = 12, labelled "Col 3, Row 2".
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 4; ++col)
      input_.write_text(
          formatted("Col %d, Row %d = [%s]", col + 1, row + 1,
                    s.ColumnHeadings[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]
                        .c_str()),
          6 + row * 4 + col, kFieldCol);
  input_.write_text("Underline Area  = [" + shown(s.UnderlineArea) + "]", 14, kFieldCol);
  input_.write_text("Print Heading   = [" + shown(s.HeaderControl) + "]", 15, kFieldCol);
  input_.write_text(formatted("Top Margin      = [%d]", s.TopMargin), 16, kFieldCol);
  input_.write_text(formatted("Left Margin     = [%d]", s.LeftMargin), 17, kFieldCol);
  // The labels run from 2 to 4 while the array starts at 0, so Divisors[0] appears as "Divisor
  // Range 2" in screen row 18.
  for (int k = 0; k < 3; ++k) {
    const data::ReportRange& r = s.Divisors[static_cast<std::size_t>(k)];
    input_.write_text(
        formatted("Divisor Range %d = [%s-%s]", k + 2, r.Start.c_str(), r.End.c_str()), 18 + k,
        kFieldCol);
  }
  input_.write_text(formatted("Line Count = [%d]", s.LineCount), 22, kFieldCol);
  // Shares row 23 with the prompt of wait_any_key, which starts at column 36, well to the right of
  // this short text.
  input_.write_text(formatted("Desc Count = [%d]", s.DescCount), 23, kFieldCol);
  wait_any_key();
}

// The loop behind both record viewers; the member pointers supply how a record is shown and how a
// number is found. Choice 1 finds, 2 goes forward, 3 goes back, and 0 or 4 leaves. Records count
// from 1, and n stays within 1 to count as long as find returns a record in that range or 0. A
// count of zero or less returns at once without showing anything.
void Gendf::browse_records(int count, void (Gendf::*show)(int), int (Gendf::*find)(int, int)) {
  int n = 1;
  int last = 2;  // the bar opens on the item chosen last, Next at first
  while (count > 0) {
    (this->*show)(n);
    // The start item counts from 0 but the returned choice from 1, hence the subtraction: last = 2
    // opens the bar on item 1, which is Next.
    const int choice = option_bar(3, last - 1);
    if (choice == 0 || choice == 4) return;
    last = choice;
    // At either end n stays as it is and the same record is drawn again.
    if (choice == 2 && n < count) ++n;
    if (choice == 3 && n > 1) --n;
    if (choice != 1) continue;
    input_.clear_area(kFindRow, 17, 48);
    input_.write_text("Find line number:", kFindRow, 25);
    FieldValue number = std::int16_t{0};
    // A result of -1 skips the search and leaves the current record in place. A number that is not
    // found also keeps n, after a message.
    if (input_.qwgets_range(number, kFindRow, 43, 4, false, 'I', 'R', 0, 9999) != -1) {
      if (const int found = (this->*find)(count, static_cast<int>(integer_of(number))); found > 0)
        n = found;
      else
        messages_.show_message(msg::LineNotFound);
    }
    input_.clear_area(kFindRow, 25, 30);
  }
}

// Turns the search's result, 0 for found, into what browse_records expects: a record number above
// 0, or 0 for none.
int Gendf::find_line_record(int count, int number) {
  return sorted_.search_line(ftype::Lines, count, number) == 0 ? files_.found_record : 0;
}

// Descriptions are keyed by line number and letter, so the search asks for letter A of the line.
int Gendf::find_description_record(int count, int number) {
  return sorted_.search_desc(ftype::Descs, count, number, 'A') == 0 ? files_.found_record : 0;
}

void Gendf::show_line_fields(int n) {
  platform::WindowKit& kit = platform::window_kit();
  kit.cursor_hide();
  // The screen is redrawn only after a good read; on a failed one the previous contents stay, and
  // the cursor is still restored below.
  if (files_.read_data_record(ftype::Lines, n) >= 0) {
    const data::ReportLine& l = files_.line;
    // For a line of type D the DR/CR, underline and dollar sign fields are shown as empty
    // brackets, whatever is stored in them.
    const bool description_line = l.Type == 'D';
    screen_top_lines();
    input_.write_text("L I N E   F I L E", 3, kTitleCol);
    const std::string rows[] = {
        formatted("Line Number        = [%d]", l.Number),
        "Line Type          = [" + shown(l.Type) + "]",
        formatted("Indent             = [%d]", l.Indent),
        "DR/CR              = [" + (description_line ? "" : shown(l.NormalBalance)) + "]",
        "Description 1      = [" + l.Description + "]",
        formatted("Additional Desc    = [%d]", l.DescCount),
        formatted("Line Advance       = [%d]", l.Advance),
        "Operator:               Range:",
    };
    // The eight texts take rows 6 to 13 and the five operators rows 14 to 18, so the fixed rows 19
    // and 20 follow directly. Another entry in the list would push the last operator onto row 19.
    int row = 6;
    for (const std::string& text : rows) input_.write_text(text, row++, kFieldCol);
    for (std::size_t k = 0; k < 5; ++k)
      input_.write_text(formatted("      %d            = [%s]      [%s-%s]",
                                  static_cast<int>(k + 1), shown(l.Operators[k]).c_str(),
                                  l.Ranges[k].Start.c_str(), l.Ranges[k].End.c_str()),
                        row++, kFieldCol);
    input_.write_text("Underline Type     = [" + (description_line ? "" : shown(l.Underline)) + "]",
                      19, kFieldCol);
    input_.write_text(
        "Dollar Sign        = [" + (description_line ? "" : shown(l.DollarSign)) + "]", 20,
        kFieldCol);
  }
  kit.cursor_normal();
}

// Unlike the line viewer, this clears the screen before reading, so a failed read leaves the title
// with no fields.
void Gendf::show_description_fields(int n) {
  screen_top_lines();
  input_.write_text("D E S C R I P T I O N   F I L E", 3, kTitleCol);
  if (files_.read_data_record(ftype::Descs, n) < 0) return;
  for (int row = 6; row <= 8; ++row) input_.clear_area(row, kFieldCol, 70);
  input_.write_text(formatted("Line Number = [%d]", files_.desc.Line), 6, kFieldCol);
  input_.write_text("Sub Number  = [" + shown(files_.desc.Letter) + "]", 7, kFieldCol);
  input_.write_text("Description = [" + files_.desc.Text + "]", 8, kFieldCol);
}

void Gendf::browse_line_records() {
  screen_top_lines();
  browse_records(files_.setup.LineCount, &Gendf::show_line_fields, &Gendf::find_line_record);
}

void Gendf::browse_description_records() {
  screen_top_lines();
  // The message is all the user gets here, because browse_records returns at once for such a
  // count.
  if (files_.setup.DescCount <= 0) messages_.message_box("No matching records");
  browse_records(files_.setup.DescCount, &Gendf::show_description_fields,
                 &Gendf::find_description_record);
}

}  // namespace kova::stmtgen
