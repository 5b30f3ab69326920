// GENDF's four pop-up menus, its four option bars, the report status line
// and the menus' double-line box.
#include "data/fields.h"
#include "platform/windowkit.h"
#include "stmtgen/diagnostic.h"
#include "stmtgen/gendf.h"

namespace kova::stmtgen {

namespace {

constexpr int kBarRow = 24;
constexpr int kMenuAttribute = latt::Normal, kBarAttribute = 11;

// The box, title window and form of a menu are placed separately, so one change of position has to
// be made in all three.
struct Placement {
  int row, col, rows, cols;
};

// value is what run_menu returns for the item. run_menu also takes value - 1 as the item's place
// in the list, so the values must run 1, 2, 3 from the first item, with the leaving item, value 0,
// last.
struct MenuItem {
  const char* text;
  int value;
};

// The title window and the form must lie inside the frame that draw_menu_box draws. For fsg_menu()
// the box starts at row 4, the title stands on row 5, the dividing line falls on row 6, the seven
// items fill rows 7 to 13 and the bottom edge is row 14. One more item means raising box.rows,
// box_rows and form.rows together.
struct Menu {
  const char* trace;
  const char* title;
  int width;  // the items are padded to it
  Placement box;
  int box_rows, box_cols;
  Placement title_window;
  Placement form;
  std::vector<MenuItem> items;
};

// These indexes select both the entry of kMenus and the remembered place in menu_positions_, so
// their order must be that of the table.
enum MenuIndex { kFsgMenu = 0, kUtilMenu = 1, kListMenu = 2, kAnalysisMenu = 3 };

const Menu kMenus[] = {
    {"fsg_menu()",
     "    FINANCIAL STATEMENT GENERATOR MENU",
     43,
     {4, 15, 11, 49},
     11,
     47,
     {5, 16, 1, 45},
     {7, 16, 7, 45},
     {{"1. Setup Report Format, Heading and Columns", 1},
      {"2. Edit Report Lines", 2},
      {"3. Print FSG Report", 3},
      {"4. List Report Information", 4},
      {"5. FSG Utilities", 5},
      {"6. Select Report", 6},
      {"0. Return to Main Menu", 0}}},
    {"util_disp_menu()",
     "    FINANCIAL STATEMENT GENERATOR UTILITIES",
     47,
     {4, 14, 10, 51},
     10,
     51,
     {5, 15, 1, 49},
     {7, 15, 6, 49},
     {{"1. Reincrement Report Lines", 1},
      {"2. Copy Report File From Another Client", 2},
      {"3. Delete Report File", 3},
      {"4. FSG Report File Analysis", 4},
      {"5. Compress and Reorganize Files", 5},
      {"0. Return to Financial Statement Generator Menu", 0}}},
    {"list_rept_info_menu()",
     "            LIST REPORT INFORMATION",
     47,
     {4, 13, 8, 51},
     8,
     51,
     {5, 14, 1, 49},
     {7, 14, 4, 49},
     {{"1. Print Setup File", 1},
      {"2. Print Line File", 2},
      {"3. Print Audit Trail", 3},
      {"0. Return to Financial Statement Generator Menu", 0}}},
    {"rept_analysis_menu()",
     "    FSG REPORT FILE ANALYSIS",
     31,
     {4, 23, 8, 35},
     8,
     35,
     {5, 24, 1, 33},
     {7, 24, 4, 33},
     {{"1. Setup File", 1},
      {"2. Line File", 2},
      {"3. Description File", 3},
      {"0. Return to FSG Utilities Menu", 0}}},
};

struct BarItem {
  const char* text;
  int col;
};

// An item's col counts from the left edge of the bar. In the first bar Quit starts at 19 and ends
// at 22, inside the width of 24.
struct Bar {
  const char* trace;  // nullptr: none pushed
  int col, width;
  std::vector<BarItem> items;
};

const Bar kBars[] = {
    {"DISP_OPT1 ()", 28, 24, {{"Revise", 1}, {"Continue", 9}, {"Quit", 19}}},
    {nullptr,
     16,
     50,
     {{"Add", 1},
      {"Revise", 6},
      {"Find", 14},
      {"Next", 20},
      {"Previous", 26},
      {"Delete", 36},
      {"Quit", 44}}},
    {"DISP_OPT3 ()", 26, 30, {{"Find", 1}, {"Next", 7}, {"Previous", 13}, {"Quit", 23}}},
    {"DISP_OPT4 ()", 32, 17, {{"Continue", 1}, {"Quit", 11}}},
};

}  // namespace

// Draws the box, then the title, then the form, and lets mn_proc run the choice; each item's
// callback leaves its value in choice_ and closes the menu. The work window is current again on
// return, which later screen output relies on.
int Gendf::run_menu(int which, int entry) {
  platform::WindowKit& kit = platform::window_kit();
  const Menu& m = kMenus[which];
  int& position = menu_positions_[static_cast<std::size_t>(which)];
  if (position == -1) position = 0;
  // Entry 2 opens the main menu on its third item, Print FSG Report, whatever was chosen last.
  if (which == kFsgMenu && entry == 2) position = 2;
  choice_ = -1;
  kit.trace_push(m.trace);
  screen_top_lines();
  const int box = windows_.screens[0], title = windows_.screens[1];
  kit.mod_wn(box, m.box.row, m.box.col, m.box.rows, m.box.cols);
  kit.set_wn(box);
  draw_menu_box(m.box_rows, m.box_cols);
  kit.mod_wn(title, m.title_window.row, m.title_window.col, m.title_window.rows,
             m.title_window.cols);
  kit.set_wn(title);
  kit.v_st(m.title);
  const int form =
      kit.mnfm_def(m.form.row, m.form.col, m.form.rows, m.form.cols, kMenuAttribute, kBarAttribute);
  kit.sfm_opt(form, platform::form_opt::Wrap);
  int row = 0;
  for (const MenuItem& item : m.items) {
    const int value = item.value;
    // The callback runs later, inside mn_proc, so it holds its own copy of value.
    kit.mnf_def(form, row++, 1, data::padded(item.text, static_cast<std::size_t>(m.width)),
                [this, value] {
                  choice_ = value;
                  return platform::WindowKit::kCloseMenu;
                });
  }
  kit.cursor_hide();
  kit.mn_proc(form, position);
  kit.cursor_show();
  kit.fm_free(form);
  kit.trace_pop();
  kit.set_wn(windows_.work);
  // choice_ is still -1 when no callback ran; that counts as the leaving item.
  if (choice_ == -1) choice_ = 0;
  // Choosing 3 stores 2, so the menu reopens on its third item. Choosing 0 stores -1, which the
  // next call turns into the first item.
  position = choice_ - 1;
  return choice_;
}

int Gendf::fsg_menu(int entry) { return run_menu(kFsgMenu, entry); }

int Gendf::list_rept_info_menu() {
  for (;;) {
    switch (run_menu(kListMenu, 0)) {
      case 0:
        return 99;
      case 1:
        if (open_printer(windows_, input_, data::trimmed(files_.config.PrinterSetup)))
          print_setup_listing();
        break;
      case 2:
        if (open_printer(windows_, input_, data::trimmed(files_.config.PrinterSetup)))
          print_line_listing();
        break;
      case 3:
        list_audit_trail();
        break;
    }
  }
}

int Gendf::rept_analysis_menu() {
  for (;;) {
    switch (run_menu(kAnalysisMenu, 0)) {
      case 0:
        return 99;
      case 1:
        show_setup_record();
        break;
      case 2:
        browse_line_records();
        break;
      case 3:
        browse_description_records();
        break;
    }
  }
}

// Returns 2 when report_copied_ was set during this stay in the menu and 99 otherwise; the flag is
// cleared once on entry, not on each pass, so a copy is still reported after further choices.
int Gendf::util_disp_menu() {
  report_copied_ = false;
  for (;;) {
    // Set on each pass, so that a choice starts from the report directory even if the one before
    // it changed files_.directory.
    files_.directory = report_dir_;
    switch (run_menu(kUtilMenu, 0)) {
      case 0:
        return report_copied_ ? 2 : 99;
      case 1:
        reincrement_lines();
        break;
      case 2:
        copy_report_file();
        break;
      case 3:
        delete_report_file();
        break;
      case 4:
        rept_analysis_menu();
        break;
      case 5: {
        // The session reads the rebuilt files.
        const bool was_open = session_open_;
        // The session is closed before the files are rebuilt and opened again only if it was open
        // at the start.
        close_report_session();
        compress_report_files();
        if (was_open) open_report_session(report_dir_, data_dir_);
        break;
      }
    }
  }
}

// Returns the number of the picked item counted from 1, or 0 when none was picked or the kind is
// unknown. For kinds 2 and 3 value is the item the bar starts on; for kind 5 it is the screen row.
int show_option_bar(const Windows& windows, const FieldInput& input, int kind, int value) {
  if (kind < 1 || kind > 5) return 0;
  platform::WindowKit& kit = platform::window_kit();
  // Kind 5 is the Continue and Quit bar of kind 4 on a row of the caller's choice.
  const Bar& bar = kBars[kind == 5 ? 3 : kind - 1];
  const int row = kind == 5 ? value : kBarRow;
  int first = 0;
  if (kind == 1) first = 1;
  if (kind == 2 || kind == 3) first = value;
  if (bar.trace) kit.trace_push(bar.trace);
  int choice = 0;
  const int form = kit.mnfm_def(row, bar.col, 1, bar.width, kMenuAttribute, kBarAttribute);
  kit.set_wn(windows.work);
  input.clear_area(row, bar.col, bar.width);
  int number = 0;
  for (const BarItem& item : bar.items) {
    const int picked = ++number;
    // choice is captured by reference, which holds because the form is run and freed before this
    // function returns.
    kit.mnf_def(form, 0, item.col, item.text, [&choice, picked] {
      choice = picked;
      return platform::WindowKit::kCloseMenu;
    });
  }
  kit.cursor_hide();
  kit.mn_proc(form, first);
  kit.cursor_show();
  kit.fm_free(form);
  if (bar.trace) kit.trace_pop();
  input.clear_area(row, bar.col, bar.width);
  // With Continue and Quit, leaving without a pick counts as Quit, so callers need only test for
  // 1.
  if (kind >= 4 && choice != 1) choice = 2;
  return choice;
}

int Gendf::option_bar(int kind, int value) {
  choice_ = show_option_bar(windows_, input_, kind, value);
  return choice_;
}

void Gendf::show_report_status(int row, int col) {
  input_.write_text("Report:", row, col);
  input_.write_text(report_name_, row, col + 9);
  input_.write_text(".", row, col + 15);
  input_.write_text(files_.report_extension, row, col + 16);
  input_.write_text(files_.setup.Description, row, col + 21);
}

void Gendf::set_code_type_name() { code_type_name_ = code_type_name(files_.setup.CodeType); }

void Gendf::show_code_type_line(int row) {
  set_code_type_name();
  show_report_status(row, 2);
  input_.write_text("Code Type:", row, 53);
  // Padding to 15 characters wipes the rest of a longer name shown there before.
  input_.write_text(data::padded(code_type_name_, 15), row, 64);
}

// Draws in the current window, so the caller must select the box's window first. cols must be at
// least 1, as each row's first and last characters are replaced.
void Gendf::draw_menu_box(int rows, int cols) {
  platform::WindowKit& kit = platform::window_kit();
  const auto line = [cols](unsigned char left, unsigned char fill, unsigned char right) {
    std::string s(static_cast<std::size_t>(cols), static_cast<char>(fill));
    s.front() = static_cast<char>(left);
    s.back() = static_cast<char>(right);
    return s;
  };
  kit.clear_window(kit.current_wn());
  kit.write_at(0, 0, line(213, 205, 184), kMenuAttribute);
  for (int r = 1; r < rows - 1; ++r)
    kit.write_at(r, 0, r == 2 ? line(179, 205, 179) : line(179, ' ', 179), kMenuAttribute);
  kit.write_at(rows - 1, 0, line(212, 205, 190), kMenuAttribute);
}

// Writes the parts one after another, the first, third and so on highlighted. With "S", "creen, ",
// "P" from column 22, the S stands at 22, "creen, " at 23 and the P at 30. An empty first part
// would start the text unlit.
void Gendf::write_lettered(int row, int col, const std::vector<std::string>& parts) {
  bool lit = true;
  for (const std::string& part : parts) {
    if (lit) {
      // Highlighted parts go straight to the work window, whose rows are counted 3 less than those
      // write_text takes: row 18 becomes 15.
      platform::WindowKit& kit = platform::window_kit();
      kit.set_wn(windows_.work);
      kit.write_at(row - 3, col, part, latt::Highlight);
    } else {
      input_.write_text(part, row, col);
    }
    col += static_cast<int>(part.size());
    lit = !lit;
  }
}

}  // namespace kova::stmtgen
