// Edit Report Lines: the line editor with Add, Revise, Find, Next, Previous
// and Delete. Each action that changes several records (a line with its
// additional descriptions and the setup) is one change of the report's
// files: it is committed whole, or nothing of it stays.
#include "data/fields.h"
#include "data/rollback.h"
#include "platform/windowkit.h"
#include "stmtgen/codes.h"
#include "stmtgen/gendf.h"

namespace kova::stmtgen {

namespace {

// Rows and columns are full screen positions. write_text refuses rows below 3, so a field may not
// be placed higher than that. The ranges take rows 16 through 20, between the headings in rows 14
// and 15 and the balance in row 22.
constexpr int kNumberRow = 7, kNumberCol = 25, kTypeCol = 70, kDescRow = 8, kValueCol = 25;
constexpr int kFirstDescRow = 9, kIndentRow = 12, kAdvanceCol = 77, kDollarRow = 13;
constexpr int kFirstRangeRow = 16, kRanges = 5, kEndCol = 40, kBalanceRow = 22;
constexpr int kBalanceCol = 28, kUnderlineCol = 77, kTextWidth = 45, kCodeTitleWidth = 20;
// The advance stored for a page advance. It is also the largest number the two-column field can
// take, so typing 99 stores the same value as typing P.
constexpr int kNewPage = 99;

// The result of option_bar is compared with these values, so the numbers must agree with the bar.
// 0 stays free: maintain_main uses it for "ask the user".
enum Action { kAdd = 1, kRevise = 2, kFind = 3, kNext = 4, kPrevious = 5, kDelete = 6, kQuit = 7 };

// A value that holds another type gives 0, where a plain std::get would throw.
char char_of(const FieldValue& v) { return std::holds_alternative<char>(v) ? std::get<char>(v) : 0; }

bool blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// 0, 1 and 2 give A, B and C. Line number and letter together are the key of an additional
// description.
char letter_of(int k) { return static_cast<char>('A' + k); }

// Empty text gives no start at all, so the edit window opens with fill characters. The view points
// into the argument: a temporary passed here lives until the end of the calling statement, which
// covers the qwgets call, but the result must not be stored.
std::optional<std::string_view> start_with(const std::string& text) {
  return text.empty() ? std::nullopt : std::optional<std::string_view>(text);
}

// The counts of the setup, put back when a step is undone.
struct Counts {
  std::int16_t lines, descs;
};

}  // namespace

// Each rollback scope in these actions is opened on this list. A further file changed by an action
// would have to be added here to be undone with the others.
std::vector<std::string> Gendf::report_file_names() const {
  return {files_.file_name(ftype::Setup), files_.file_name(ftype::Lines),
          files_.file_name(ftype::Descs)};
}

// The setup is record 0 of its file. Callers write it before they commit, so that the new counts
// belong to the same change as the records they count.
bool Gendf::write_setup() {
  if (files_.write_data_record(ftype::Setup, 0) >= 0) return true;
  messages_.message_box("ERROR: cannot write the SETUP file");
  return false;
}

// Draws just the labels that fit every line type. Those for dollar sign, ranges, balance and
// underline come from show_range_area, because a line of type D has none of them.
void Gendf::edit_lines_screen() {
  screen_top_lines();
  input_.write_text("E D I T   R E P O R T   L I N E S", 3, 24);
  show_code_type_line(5);
  input_.write_text("Line Number:", kNumberRow, 4);
  write_lettered(kNumberRow, 39, {"B", "alance ", "T", "otal or ", "D", "escription:"});
  input_.write_text("Description:", kDescRow, 4);
  input_.write_text("Description Indent:", kIndentRow, 4);
  input_.write_text("Line Advance After Current Line: (", kIndentRow, 29);
  write_lettered(kIndentRow, 63, {"P", "age Advance)"});
}

void Gendf::show_range(int k) {
  const data::ReportLine& l = files_.line_hold;
  const data::ReportRange& r = l.Ranges[static_cast<std::size_t>(k)];
  const int row = kFirstRangeRow + k;
  // The whole row goes first, so a range with a blank start leaves an empty row, without even its
  // operator.
  input_.clear_area(row, 0, 79);
  if (blank(r.Start)) return;
  input_.write_text(std::string(1, l.Operators[static_cast<std::size_t>(k)]), row, 2);
  for (const auto& [code, col] : {std::pair{r.Start, 4}, std::pair{r.End, kEndCol}}) {
    input_.write_text(code, row, col);
    // The lookup gets its own copy of the code, so the text of the range stays as it is. Titles
    // start ten columns after their code: 14 for the start code, 50 for the end code.
    std::string looked_up = code, title;
    code_description(files_, looked_up, title, files_.setup.CodeType);
    input_.write_text(data::padded(title, kCodeTitleWidth), row, col + 10);
  }
}

// Without values it prepares the screen for enter_ranges, which then asks for them one by one.
// With values it reads line_hold, so the line to show must have been copied there first.
void Gendf::show_range_area(bool with_values) {
  set_code_type_name();
  input_.write_text("Dollar Sign:  (Y/N)", kDollarRow, 4);
  input_.write_text("From", 14, 8);
  input_.write_text(code_type_name_, 14, 13);
  input_.write_text("To", 14, 45);
  input_.write_text(code_type_name_, 14, 48);
  input_.write_text("==============================", 15, 4);
  input_.write_text("==============================", 15, 40);
  input_.write_text("Normal ", kBalanceRow, 4);
  write_lettered(kBalanceRow, 11, {"D", "ebit or ", "C", "redit:"});
  input_.write_text("Underline - ", kBalanceRow, 40);
  write_lettered(kBalanceRow, 52, {"N", "one, ", "S", "ingle or ", "D", "ouble:"});
  if (!with_values) return;
  const data::ReportLine& l = files_.line_hold;
  // A zero character means that nothing is stored. It is shown as a space, which keeps a zero byte
  // out of the screen text; balance and underline are handled alike.
  input_.write_text(std::string(1, l.DollarSign ? l.DollarSign : ' '), kDollarRow, kValueCol);
  for (int k = 0; k < kRanges; ++k) show_range(k);
  input_.write_text(std::string(1, l.NormalBalance ? l.NormalBalance : ' '), kBalanceRow, kBalanceCol);
  input_.write_text(std::string(1, l.Underline ? l.Underline : ' '), kBalanceRow, kUnderlineCol);
}

void Gendf::load_descriptions(const data::ReportLine& line) {
  // Clearing first keeps texts of the line shown before from staying. A description whose record
  // is not found leaves its own slot empty, so slot 0 still belongs to A, 1 to B and 2 to C. The
  // count is held to 3, the number of slots used.
  descs_ = {};
  for (int k = 0; k < std::min<int>(line.DescCount, 3); ++k)
    if (sorted_.get_desc(line.Number, letter_of(k)) == 0)
      descs_[static_cast<std::size_t>(k)] = files_.desc.Text;
}

void Gendf::show_line_record() {
  clear_line_areas();
  // show_range_area and show_range read line_hold and not current_, so the copy has to come before
  // they are called.
  files_.line_hold = current_;
  load_descriptions(current_);
  const data::ReportLine& l = current_;
  input_.write_text(std::to_string(l.Number), kNumberRow, kNumberCol);
  input_.write_text(std::string(1, l.Type ? l.Type : ' '), kNumberRow, kTypeCol);
  input_.write_text(l.Description, kDescRow, kValueCol);
  for (int k = 0; k < 3; ++k)
    input_.write_text(descs_[static_cast<std::size_t>(k)], kFirstDescRow + k, kValueCol);
  input_.write_text(std::to_string(l.Indent), kIndentRow, kValueCol);
  input_.write_text(std::to_string(l.Advance), kIndentRow, kAdvanceCol);
  if (l.Type == 'B' || l.Type == 'T')
    show_range_area(true);
  else
    clear_range_labels();
}

// Clears the values and leaves the labels standing. The range rows have no labels of their own and
// are cleared across their full width.
void Gendf::clear_line_areas() {
  input_.clear_area(kNumberRow, kNumberCol, 4);
  input_.clear_area(kNumberRow, kTypeCol, 1);
  for (int row = kDescRow; row < kIndentRow; ++row) input_.clear_area(row, kValueCol, kTextWidth);
  input_.clear_area(kIndentRow, kValueCol, 2);
  input_.clear_area(kIndentRow, kAdvanceCol, 2);
  input_.clear_area(kDollarRow, kValueCol, 1);
  clear_range_rows(0);
  input_.clear_area(kBalanceRow, kBalanceCol, 1);
  input_.clear_area(kBalanceRow, kUnderlineCol, 1);
}

// Clears full rows, labels included, for a line that has no ranges. The range rows themselves are
// left to clear_range_rows.
void Gendf::clear_range_labels() {
  for (int row : {kDollarRow, 14, 15, kBalanceRow}) input_.clear_area(row, 0, 79);
}

void Gendf::clear_range_rows(int from) {
  for (int k = from; k < kRanges; ++k) input_.clear_area(kFirstRangeRow + k, 0, 79);
}

// Used for type D, so that a line changed from B or T does not carry its old ranges and letters
// into the stored record.
void Gendf::clear_range_fields() {
  data::ReportLine& l = files_.line_hold;
  l.Ranges = {};
  l.Operators = {};
  l.DollarSign = l.NormalBalance = l.Underline = 0;
}

// Shows the first line and then runs one action after another until the user quits, which returns
// -1. Line records are counted from 1.
int Gendf::maintain_main() {
  edit_lines_screen();
  have_current_ = false;
  if (report_exists_) {
    if (files_.setup.LineCount > 0 && files_.read_data_record(ftype::Lines, 1) < 0)
      input_.write_text("ERROR: MAINTAIN_MAIN - getting LINE file ", 23, 0);
    if (files_.setup.LineCount > 0) {
      current_ = files_.line;
      current_rec_ = 1;
      have_current_ = true;
      show_line_record();
      // The bar gets the last action less one as its start, so this opens it on Next.
      last_action_ = kNext;
    }
  }
  // Without a line to show there is nothing to choose from, so the screen goes straight into Add
  // and the bar appears afterwards.
  int action = have_current_ ? 0 : kAdd;
  for (;;) {
    if (action == 0) action = option_bar(2, last_action_ - 1);
    if (action == 0 || action == kQuit) return -1;
    last_action_ = action;
    switch (action) {
      case kAdd:
        add_lines();
        break;
      case kRevise:
        if (have_current_ && files_.setup.LineCount > 0) revise_line();
        break;
      case kFind:
        find_line();
        break;
      case kNext:
        step_line(1);
        break;
      case kPrevious:
        step_line(-1);
        break;
      case kDelete:
        delete_current_line();
        break;
    }
    action = 0;
  }
}

// Finds the current line again by its number after the records moved.
void Gendf::refind_current() {
  if (!have_current_) return;
  if (sorted_.search_line(ftype::Lines, files_.setup.LineCount, current_.Number) == 0) {
    current_rec_ = files_.found_record;
    current_ = files_.line;
  } else {
    have_current_ = false;
  }
}

void Gendf::add_lines() {
  int last_added = 0;
  // Asks for one line after another until the number entry is left. A line abandoned in its later
  // fields does not end the loop, and last_added then keeps the number of the last line really
  // stored.
  for (bool first = true;; first = false) {
    if (!first) {
      input_.write_text("Last Added:", 3, 63);
      input_.write_text(data::padded(std::to_string(last_added), 4), 3, 75);
    }
    if (add_one_line(last_added) <= 0) break;
  }
  input_.clear_area(3, 63, 16);
  refind_current();
  // The line that was current before stays current, even after several were added. The last one
  // added takes its place just when there was none.
  if (!have_current_ && last_added > 0 &&
      sorted_.search_line(ftype::Lines, files_.setup.LineCount, last_added) == 0) {
    current_rec_ = files_.found_record;
    current_ = files_.line;
    have_current_ = true;
  }
  if (have_current_)
    show_line_record();
  else
    clear_line_areas();
}

// Returns 0 when no number was entered, which ends adding, and 1 otherwise, also for a line that
// was abandoned or could not be stored. last_added changes after the commit and not before.
int Gendf::add_one_line(int& last_added) {
  clear_line_areas();
  clear_range_labels();
  files_.line_hold = {};
  files_.line = {};
  FieldValue number = std::int16_t{0};
  for (;;) {
    const int r = input_.qwgets_range(number, kNumberRow, kNumberCol, 4, false, 'I', 'O', 1, 9999);
    if (r <= 0 || r == kHelpKey) return 0;
    // A result of 0 means that the number is found and therefore taken. The loop goes on until the
    // number is free.
    if (sorted_.search_line(ftype::Lines, files_.setup.LineCount,
                            static_cast<int>(integer_of(number))) != 0)
      break;
    messages_.show_message(msg::AlreadyExists);
  }
  const int n = static_cast<int>(integer_of(number));
  input_.show_field_value(number, kNumberRow, kNumberCol, 4, 'I');
  data::ReportLine& l = files_.line_hold;
  l = {};
  l.Number = static_cast<std::int16_t>(n);
  // These letters are the starting values offered in the fields that follow.
  l.Type = 'B';
  l.NormalBalance = 'D';
  l.DollarSign = 'N';
  l.Underline = 'N';
  // The counts are noted and the scope is opened before the fields are entered, because
  // add_descriptions writes its records at once, while the line itself is added after all fields
  // are done.
  const Counts before{files_.setup.LineCount, files_.setup.DescCount};
  data::RollbackScope scope("ADD LINE", report_file_names());
  bool added = enter_line_fields(true) != -1;
  if (added) {
    added = sorted_.add_line(n) >= 0;
    if (!added) messages_.message_box("MAINTAIN_MAIN - ADD LINE: Could not add line number ");
  }
  if (added) {
    report_exists_ = 1;
    // The order matters: if the setup cannot be written, the commit is skipped and the added
    // records are undone too.
    added = write_setup() && scope.commit();
  }
  if (!added) {
    // A line abandoned or not added leaves nothing: its descriptions go with it.
    files_.setup.LineCount = before.lines;
    files_.setup.DescCount = before.descs;
    return 1;
  }
  last_added = n;
  return 1;
}

// Takes the fields in screen order into line_hold and returns -1 as soon as Esc is pressed. The
// line is not written here, but its descriptions are, so the caller needs an open rollback scope
// and has to write or drop the line afterwards.
int Gendf::enter_line_fields(bool adding) {
  data::ReportLine& l = files_.line_hold;
  // The value starts as what the line holds, since the Help key ends the entry without changing
  // it.
  FieldValue type = l.Type;
  if (input_.qwgets_letters(type, kNumberRow, kTypeCol, 1, true, 'C', 'R', "BTD", l.Type ? l.Type : 'B') == -1)
    return -1;
  l.Type = char_of(type);
  FieldValue desc = l.Description;
  const int r = input_.qwgets(desc, kDescRow, kValueCol, kTextWidth, false, 'S', 'O',
                              start_with(l.Description));
  if (r == -1) return -1;
  // An emptied field clears the description, while the Help key keeps the one stored.
  if (r >= 0 && r != kHelpKey) l.Description = r == 0 ? std::string() : text_of(desc);
  input_.show_field_value(l.Description, kDescRow, kValueCol, kTextWidth, 'S');
  // A line without a main description is not asked for additional ones.
  if (!blank(l.Description) && (adding ? add_descriptions() : revise_descriptions()) == -1)
    return -1;
  FieldValue indent = l.Indent;
  if (input_.qwgets(indent, kIndentRow, kValueCol, 2, false, 'I', 'O', std::to_string(l.Indent)) == -1)
    return -1;
  l.Indent = static_cast<std::int16_t>(integer_of(indent));
  input_.show_field_value(l.Indent, kIndentRow, kValueCol, 2, 'I');
  if (enter_line_advance(adding) == -1) return -1;
  if (l.Type == 'D') {
    clear_range_labels();
    clear_range_rows(0);
    clear_range_fields();
    return 0;
  }
  return enter_ranges();
}

// The field is read as text so that it can take P as well as digits. P gives 99 and 05 gives 5; 0
// or anything else asks again. An empty entry keeps the old advance when revising and asks again
// when adding.
int Gendf::enter_line_advance(bool adding) {
  data::ReportLine& l = files_.line_hold;
  const std::string start = adding ? "1" : std::to_string(l.Advance);
  for (;;) {
    FieldValue value = std::string();
    const int r = input_.qwgets(value, kIndentRow, kAdvanceCol, 2, true, 'S', 'O', start);
    if (r == -1) return -1;
    std::string text(data::trimmed(text_of(value)));
    if (r == 0 && !adding) text = start;
    int advance = 0;
    if (text == "P")
      advance = kNewPage;
    else if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos)
      advance = std::stoi(text);
    if (advance > 0) {
      l.Advance = static_cast<std::int16_t>(advance);
      input_.show_field_value(l.Advance, kIndentRow, kAdvanceCol, 2, 'I');
      return 0;
    }
  }
}

int Gendf::add_descriptions() {
  const int n = files_.line_hold.Number;
  // The first empty entry ends the list, so the letters used have no gap: there is no C without a
  // B.
  for (int k = 0; k < 3; ++k) {
    FieldValue value = std::string();
    const int r = input_.qwgets(value, kFirstDescRow + k, kValueCol, kTextWidth, false, 'S', 'O');
    if (r == -1) return -1;
    if (r == 0 || r == kHelpKey) {
      input_.clear_area(kFirstDescRow + k, kValueCol, kTextWidth);
      return 0;
    }
    // add_desc is given just the number and the letter. The text has to be in desc_hold before the
    // call.
    files_.desc_hold = {};
    files_.desc_hold.Text = text_of(value);
    if (sorted_.add_desc(n, letter_of(k)) < 0) {
      messages_.message_box("ADD DESC ERROR: cannot update line desc file \n");
      return -1;
    }
    descs_[static_cast<std::size_t>(k)] = text_of(value);
    input_.show_field_value(text_of(value), kFirstDescRow + k, kValueCol, kTextWidth, 'S');
  }
  return 0;
}

int Gendf::revise_descriptions() {
  // The loaded texts decide in revise_description between adding and changing, so they must be
  // those of the line being revised.
  load_descriptions(files_.line_hold);
  for (int k = 0; k < 3; ++k) {
    const int r = revise_description(k);
    if (r == -1) return -1;
    if (r == 0) return 0;
  }
  return 0;
}

int Gendf::revise_description(int k) {
  data::ReportLine& l = files_.line_hold;
  std::string& stored = descs_[static_cast<std::size_t>(k)];
  const int row = kFirstDescRow + k;
  FieldValue value = stored;
  const int r = input_.qwgets(value, row, kValueCol, kTextWidth, false, 'S', 'O', start_with(stored));
  if (r == -1) return -1;
  // An empty entry keeps the stored text and ends the descriptions. To blank a description, spaces
  // have to be entered.
  if (r == 0 || r == kHelpKey) {
    input_.show_field_value(stored, row, kValueCol, kTextWidth, 'S');
    return 0;
  }
  const std::string text = text_of(value);
  const char letter = letter_of(k);
  // The new DescCount is worked out from the count as it was before the file calls below.
  const std::int16_t count = l.DescCount;
  files_.desc_hold = {};
  files_.desc_hold.Text = text;
  // An empty slot alone does not prove that there is no record, as a record may hold empty text.
  // The file is asked as well, so that no second record is added under the same letter.
  if (stored.empty() && sorted_.get_desc(l.Number, letter) != 0) {
    if (sorted_.add_desc(l.Number, letter) < 0) {
      messages_.message_box("CNG DESC ERROR: cannot add desc file");
      return -1;
    }
    l.DescCount = std::max<std::int16_t>(count, static_cast<std::int16_t>(k + 1));
  } else if (blank(text) && k + 1 == count) {
    // Just the last description counted is deleted when blanked. With two stored, blanking B (k =
    // 1) deletes it and leaves a count of 1; blanking A (k = 0) rewrites its record with blanks,
    // so that B keeps its letter and the count stays 2.
    if (sorted_.del_desc(l.Number, letter) != 0) {
      messages_.message_box("CNG DESC ERROR: cannot change desc file");
      return -1;
    }
    l.DescCount = static_cast<std::int16_t>(count - 1);
  } else {
    if (sorted_.cng_desc(l.Number, letter) != 0) {
      messages_.message_box("CNG DESC ERROR: cannot change desc file");
      return -1;
    }
    l.DescCount = std::max<std::int16_t>(count, static_cast<std::int16_t>(k + 1));
    // A text behind this one must stay within the count: with C filled, the count becomes at least
    // 3.
    for (int j = k + 1; j < 3; ++j)
      if (!blank(descs_[static_cast<std::size_t>(j)]))
        l.DescCount = std::max<std::int16_t>(l.DescCount, static_cast<std::int16_t>(j + 1));
  }
  stored = text;
  input_.show_field_value(stored, row, kValueCol, kTextWidth, 'S');
  return r;
}

int Gendf::revise_line() {
  files_.line_hold = current_;
  const Counts before{files_.setup.LineCount, files_.setup.DescCount};
  // Descriptions are written while they are entered, so the scope has to be open before the first
  // field.
  data::RollbackScope scope("REVISE LINE", report_file_names());
  const int n = current_.Number;
  bool done = false;
  if (enter_line_fields(false) == -1) {
    // The line stays as it was, but its count agrees with the descriptions
    // that were changed.
    const std::int16_t descs = files_.line_hold.DescCount;
    files_.line_hold = current_;
    files_.line_hold.DescCount = descs;
    // When the count is unchanged the line record needs no writing. The commit below is still
    // needed, or the description texts already changed would be undone.
    done = descs == current_.DescCount || sorted_.cng_line(n) == 0;
  } else if (sorted_.cng_line(n) != 0) {
    messages_.message_box("MAINTAIN MAIN: Cng. line - could not change line number ");
  } else {
    done = write_setup();
  }
  if (done) done = scope.commit();
  // The scope is given file names, so the counts held in memory are put back by hand.
  if (!done) {
    files_.setup.LineCount = before.lines;
    files_.setup.DescCount = before.descs;
  }
  refind_current();
  if (have_current_) show_line_record();
  return done ? 0 : -1;
}

// Asks for the part of the line that types B and T have. The first blank start code ends the
// ranges, so those in use stand together at the front.
int Gendf::enter_ranges() {
  data::ReportLine& l = files_.line_hold;
  show_range_area(false);
  FieldValue dollar = l.DollarSign;
  if (input_.qwgets_letters(dollar, kDollarRow, kValueCol, 1, true, 'C', 'R', "YN",
                            l.DollarSign ? l.DollarSign : 'N') == -1)
    return -1;
  l.DollarSign = char_of(dollar);
  input_.show_field_value(l.DollarSign, kDollarRow, kValueCol, 1, 'C');
  for (int k = 0; k < kRanges; ++k) {
    const int r = enter_range(k);
    if (r == -1) return -1;
    if (r == 0) break;
  }
  FieldValue balance = l.NormalBalance;
  if (input_.qwgets_letters(balance, kBalanceRow, kBalanceCol, 1, true, 'C', 'R', "DC",
                            l.NormalBalance ? l.NormalBalance : 'D') == -1)
    return -1;
  l.NormalBalance = char_of(balance);
  input_.show_field_value(l.NormalBalance, kBalanceRow, kBalanceCol, 1, 'C');
  FieldValue underline = l.Underline;
  if (input_.qwgets_letters(underline, kBalanceRow, kUnderlineCol, 1, true, 'C', 'R', "NSD",
                            l.Underline ? l.Underline : 'N') == -1)
    return -1;
  l.Underline = char_of(underline);
  input_.show_field_value(l.Underline, kBalanceRow, kUnderlineCol, 1, 'C');
  return 0;
}

// One range: -1 Esc (the line is abandoned), 0 a blank start code (this
// range and the later ones are cleared), 1 a range entered.
int Gendf::enter_range(int k) {
  data::ReportLine& l = files_.line_hold;
  const auto at = static_cast<std::size_t>(k);
  const int row = kFirstRangeRow + k;
  // Ranges behind a blank one are dropped with it, on the screen and in line_hold, which keeps the
  // used ranges without a gap. Their operators go back to plus.
  const auto clear_from_here = [&] {
    for (int j = k; j < kRanges; ++j) {
      l.Ranges[static_cast<std::size_t>(j)] = {};
      l.Operators[static_cast<std::size_t>(j)] = '+';
    }
    clear_range_rows(k);
  };
  FieldValue op = l.Operators[at] ? l.Operators[at] : '+';
  // The first range takes plus or minus; multiply and divide are offered from the second range on.
  if (input_.qwgets_letters(op, row, 2, 1, false, 'C', 'R', k == 0 ? "+-" : "+-*/",
                            l.Operators[at] ? l.Operators[at] : '+') == -1)
    return -1;
  l.Operators[at] = char_of(op);
  const int width = code_width();
  FieldValue start = l.Ranges[at].Start;
  const int rs = input_.qwgets(start, row, 4, width, code_upper(), 'S', 'O',
                               start_with(std::string(data::trimmed(l.Ranges[at].Start))));
  if (rs == -1 || blank(text_of(start))) {
    clear_from_here();
    return rs == -1 ? -1 : 0;
  }
  l.Ranges[at].Start = std::string(data::trimmed(text_of(start)));
  for (;;) {
    show_range(k);
    FieldValue end = l.Ranges[at].End;
    const int re = input_.qwgets(end, row, kEndCol, width, code_upper(), 'S', 'O',
                                 start_with(std::string(data::trimmed(l.Ranges[at].End))));
    if (re == -1) {
      // A blank start marks a range as unused, so a half-entered one does not count.
      l.Ranges[at].Start.clear();
      return -1;
    }
    // A blank end makes a range of one code: start 1200 with nothing entered as its end is stored
    // as 1200 to 1200.
    l.Ranges[at].End = blank(text_of(end)) ? l.Ranges[at].Start : std::string(data::trimmed(text_of(end)));
    show_range(k);
    // Equal codes are accepted. A reversed pair asks for the end code again, with the one just
    // entered as its starting text.
    if (compare_codes(l.Ranges[at].Start, l.Ranges[at].End, files_.setup.CodeType) <= 0) return 1;
    messages_.show_message(msg::RangeReversed);
  }
}

// Replaces the current line only when the number is found. Leaving the entry brings back the line
// shown before, which refind_current looks up again by its number.
void Gendf::find_line() {
  clear_line_areas();
  FieldValue number = std::int16_t{0};
  for (;;) {
    const int r = input_.qwgets_range(number, kNumberRow, kNumberCol, 4, false, 'I', 'O', 1, 9999);
    if (r <= 0 || r == kHelpKey) break;
    if (sorted_.search_line(ftype::Lines, files_.setup.LineCount,
                            static_cast<int>(integer_of(number))) == 0) {
      current_rec_ = files_.found_record;
      current_ = files_.line;
      have_current_ = true;
      break;
    }
    messages_.show_message(msg::LineNotFound);
  }
  refind_current();
  if (have_current_) show_line_record();
}

void Gendf::step_line(int direction) {
  // The direction is 1 or -1. With five lines and record 5 current, a step forward gives 6, which
  // is past the count, so the message appears and the line stays.
  const int next = current_rec_ + direction;
  if (!have_current_ || next < 1 || next > files_.setup.LineCount) {
    messages_.show_message(direction > 0 ? msg::LastLine : msg::FirstLine);
    return;
  }
  if (files_.read_data_record(ftype::Lines, next) < 0) return;
  // The current line changes after the read has succeeded, so a failed read leaves line and record
  // number matching.
  current_ = files_.line;
  current_rec_ = next;
  show_line_record();
}

void Gendf::delete_current_line() {
  if (!have_current_ || files_.setup.LineCount == 0 || sorted_.confirm_delete() != 1) return;
  // The first index is the number of descriptions less one, the second the description that
  // failed: with three descriptions and C missing, the text is kCaseTexts[2][2]. With no
  // descriptions the table is not used.
  static const char* const kCaseTexts[3][3] = {
      {"ERROR: DELETE DESC FILE: CASE 1  RECORD NOT FOUND", nullptr, nullptr},
      {"ERROR: DELETE DESC FILE:  CASE 2 A   RECORD NOT FOUND",
       "ERROR: DELETE DESC FILE:  CASE 2 B   RECORD NOT FOUND", nullptr},
      {"ERROR: DELETE DESC FILE:  CASE 3 A   RECORD NOT FOUND",
       "ERROR: DELETE DESC FILE:  CASE 3 B   RECORD NOT FOUND",
       "ERROR: DELETE DESC FILE:  CASE 3  C   RECORD NOT FOUND"},
  };
  const Counts before{files_.setup.LineCount, files_.setup.DescCount};
  const int n = current_.Number;
  const int count = std::clamp<int>(current_.DescCount, 0, 3);
  const int place = current_rec_;
  bool done = true;
  {
    // The scope has a block of its own so that it ends, and an uncommitted change is undone,
    // before the line is read again below.
    data::RollbackScope scope("DELETE LINE", report_file_names());
    for (int k = 0; k < count && done; ++k)
      if (sorted_.del_desc(n, letter_of(k)) != 0) {
        messages_.message_box(kCaseTexts[count - 1][k]);
        done = false;
      }
    if (done && sorted_.delete_line(n) != 0) {
      messages_.message_box("ERROR: DELETE LINE FILE:\n");
      done = false;
    }
    if (done) done = scope.commit();
  }
  if (!done) {
    files_.setup.LineCount = before.lines;
    files_.setup.DescCount = before.descs;
    refind_current();
    if (have_current_) show_line_record();
    return;
  }
  clear_line_areas();
  have_current_ = false;
  if (files_.setup.LineCount == 0) return;
  // The line after the deleted one now has its place. Deleting record 2 of 5 shows the new record
  // 2; deleting record 5 leaves four, so record 4 is shown.
  const int shown = std::min(place, static_cast<int>(files_.setup.LineCount));
  if (files_.read_data_record(ftype::Lines, shown) < 0) return;
  current_ = files_.line;
  current_rec_ = shown;
  have_current_ = true;
  show_line_record();
}

}  // namespace kova::stmtgen
