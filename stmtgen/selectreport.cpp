// Select Report: the report directory, name, extension and description,
// the test whether a report exists, and the F1 pick list of reports.
#include <cstdio>
#include <filesystem>
#include <set>
#include <system_error>

#include "data/fields.h"
#include "data/reportfile.h"
#include "platform/dos.h"
#include "platform/windowkit.h"
#include "stmtgen/gendf.h"
#include "stmtgen/sysutil.h"

namespace kova::stmtgen {

namespace {

// Lets the user choose the current report and edit its description. select_report_step drives the
// screen and option bar; select_report asks for directory, name and extension in turn, tests which
// of the report's files exist, then opens the session and stores the description in the setup. The
// accepted parts live in report_dir_, report_name_ and files_.report_extension, and a report
// directory is kept either empty or with a trailing backslash so that names can be appended to it.
// The help key in the name field opens a paged pick list that reads descriptions straight from the
// setup files.
constexpr int kDirRow = 7, kNameRow = 8, kExtRow = 9, kDescRow = 10, kValueCol = 34;
constexpr int kDirWidth = 41, kNameWidth = 6, kExtWidth = 3, kDescWidth = 29;
constexpr int kDescriptionOffset = 1028, kDescriptionBytes = 30, kListedDescriptionBytes = 23;
// count_report_files adds 18 for each missing file. Two missing give 36, still below 37, so only a
// report with all three missing (54) counts as new.
constexpr int kNotFound = 18, kNewReport = 37;
// Columns start at 1 and 38; rows 0 to 15 hold reports and row 16 the key prompt.
constexpr int kListRows = 16, kListColumnStep = 37, kListColumns = 2;
constexpr const char* kNameRequired = "Report Name is required to save information";

// The description of a setup file, up to its first zero: empty when the
// file is not there, nothing when it cannot be opened.
std::optional<std::string> stored_description(const std::string& setup_file, int bytes) {
  platform::RecordFile file;
  if (!platform::file_exists(setup_file)) return std::string();
  if (!file.open(setup_file, 1)) return std::nullopt;
  std::string stored;
  const std::int64_t size = file.size_bytes();
  // A file that ends before the description gives an empty text. The file is opened with records
  // of one byte, numbered from 1, hence the + 1; a file of 1040 bytes yields only the 12 that are
  // there.
  if (size > kDescriptionOffset)
    stored = file.get_range(kDescriptionOffset + 1,
                            std::min<std::int64_t>(bytes, size - kDescriptionOffset));
  return stored.substr(0, stored.find('\0'));
}

// What a typed directory names: a drive folder or directory, a file, or
// nothing.
enum class Names { Directory, File, Nothing };

// A bare drive such as "c:" is looked up by its folder, with the letter made upper case by
// clearing bit 0x20. Other texts must be plain directories that resolve to a host path. The
// error-code overloads turn a file system error into a plain "no" instead of an exception.
Names what_it_names(const std::string& directory) {
  if (directory.size() == 2 && directory[1] == ':') {
    const std::filesystem::path folder = platform::drive_folder(static_cast<char>(directory[0] & ~0x20));
    std::error_code ec;
    return !folder.empty() && std::filesystem::is_directory(folder, ec) ? Names::Directory
                                                                        : Names::Nothing;
  }
  std::filesystem::path host;
  if (!plain_directory(directory) || platform::resolve_dos_path(directory, host) != 0)
    return Names::Nothing;
  std::error_code ec;
  if (std::filesystem::is_directory(host, ec)) return Names::Directory;
  return std::filesystem::exists(host, ec) ? Names::File : Names::Nothing;
}

}  // namespace

// With entry 1 the current name and description are shown as well, since a report is already
// chosen; entry 0 leaves them blank.
void Gendf::select_report_screen(int entry) {
  screen_top_lines();
  if (entry == 0)
    input_.write_text("F I N A N C I A L   S T A T E M E N T   G E N E R A T O R", 3, 11);
  else
    input_.write_text("S E L E C T   R E P O R T", 3, 28);
  input_.write_text("Report Directory:", kDirRow, 13);
  input_.write_text("Report Name:", kNameRow, 13);
  input_.write_text("Report Ext:", kExtRow, 13);
  input_.write_text("Report Description:", kDescRow, 13);
  input_.write_text(report_dir_.substr(0, kDirWidth), kDirRow, kValueCol);
  if (entry == 1) {
    input_.write_text(report_name_, kNameRow, kValueCol);
    input_.write_text(files_.setup.Description, kDescRow, kValueCol);
  }
  input_.write_text("<F1> Help", kNameRow, 68);
  input_.write_text(files_.report_extension, kExtRow, kValueCol);
  if (entry == 1) {
    input_.write_text("To copy a report file from another client, use the FSG", 12, 10);
    input_.write_text("Utilities option on the Financial Statement Generator Menu.", 13, 10);
  }
}

// With entry 1 the option bar comes first, so the current report can be accepted as it is, which
// returns 99. Otherwise the selection repeats until choice 2 accepts it, and another choice or a
// cancelled selection returns -1.
int Gendf::select_report_step(int entry) {
  select_report_screen(entry);
  int result = 99;
  if (entry == 1) {
    const int first = option_bar(1, 0);
    if (first == 2) return result;
    if (first != 1) return -1;
  }
  for (;;) {
    result = select_report();
    if (result == -1) return -1;
    switch (option_bar(1, 0)) {
      case 1:
        continue;
      case 2:
        files_.set_report_name(report_name_);
        return result;
      default:
        return -1;
    }
  }
}

// name_kept is written only when the field is left with -1, and is true if a report name already
// exists; the caller must set it to false beforehand. An empty directory is accepted without a
// check.
int Gendf::enter_report_directory(bool& name_kept) {
  for (;;) {
    FieldValue value = report_dir_;
    const std::string shown = report_dir_.substr(0, kDirWidth);
    const int r = input_.qwgets(value, kDirRow, kValueCol, kDirWidth, true, 'S', 'O',
                                shown.empty() ? std::nullopt : std::optional<std::string_view>(shown));
    if (r == -1) {
      if (report_name_.empty()) messages_.message_box(kNameRequired);
      name_kept = !report_name_.empty();
      input_.show_field_value(shown, kDirRow, kValueCol, kDirWidth, 'S');
      return r;
    }
    std::string dir = text_of(value);
    // A directory longer than the field, left as it was shown, stays whole.
    if (dir == shown) dir = report_dir_;
    dir = std::string(data::trimmed(dir));
    if (!dir.empty()) {
      // The trailing backslash is taken off for the test and put back below, so "\DATA" and
      // "\DATA\" are stored alike.
      if (dir.back() == '\\') dir.pop_back();
      if (dir.find(' ') != std::string::npos) {
        messages_.message_box("Blanks may not be part of directory name");
        continue;
      }
      const Names names = what_it_names(dir);
      if (names == Names::File) {
        messages_.message_box("Can't use fn is not available");
        continue;
      }
      if (names == Names::Nothing) {
        messages_.message_box("Directory is not available");
        continue;
      }
      dir += '\\';
    }
    report_dir_ = dir;
    input_.show_field_value(report_dir_.substr(0, kDirWidth), kDirRow, kValueCol, kDirWidth, 'S');
    return r;
  }
}

// A name is required: -1 from the field leads to a message box, and only -1 from that box too
// leaves the method. Other answers ask again.
int Gendf::enter_report_name() {
  for (;;) {
    FieldValue value = report_name_;
    const int r = input_.qwgets(value, kNameRow, kValueCol, kNameWidth, true, 'S', 'R',
                                report_name_.empty() ? std::nullopt
                                                     : std::optional<std::string_view>(report_name_));
    if (r == kHelpKey) {
      show_report_directory(report_dir_);
      continue;
    }
    if (r == -1) {
      if (messages_.message_box(kNameRequired) == -1) return -1;
      continue;
    }
    const std::string name(data::trimmed(text_of(value)));
    if (const char c = refused_file_name_character(name)) {
      if (c == ' ')
        messages_.show_message(msg::BlankInside);
      else
        messages_.message_box(std::string("'") + c + "' not allowed in file name.");
      continue;
    }
    report_name_ = name;
    input_.show_field_value(report_name_, kNameRow, kValueCol, kNameWidth, 'S');
    return r;
  }
}

// The extension is edited without its padding and stored padded to three characters, so "A" is
// kept as "A" and two blanks. Leaving with -1 keeps the previous one.
int Gendf::enter_report_extension() {
  for (;;) {
    std::string ext(data::trimmed(files_.report_extension));
    FieldValue value = ext;
    const int r = input_.qwgets(value, kExtRow, kValueCol, kExtWidth, true, 'S', 'O',
                                ext.empty() ? std::nullopt : std::optional<std::string_view>(ext));
    if (r == -1) {
      input_.show_field_value(files_.report_extension, kExtRow, kValueCol, kExtWidth, 'S');
      return r;
    }
    ext = std::string(data::trimmed(text_of(value)));
    if (const char c = refused_file_name_character(ext)) {
      if (c == ' ')
        messages_.show_message(msg::BlankInside);
      else
        messages_.message_box(std::string("'") + c + "' not allowed in file name.");
      continue;
    }
    if (ext == "EXE" || ext == "COM" || ext == "BAT" || ext == "BAC" || ext == "PRN" ||
        ext == "WKS" || ext == "WK1") {
      messages_.message_box(
          "The extensions EXE, COM, BAT, BAC, PRN, WKS, and WK1 are not permitted.");
      continue;
    }
    files_.report_extension = data::padded(ext, kExtWidth);
    input_.show_field_value(ext, kExtRow, kValueCol, kExtWidth, 'S');
    return r;
  }
}

// The old session is closed before any part of the report's name can change. Returns 1 when a
// report was selected or the directory field was left with a name already set, else -1.
int Gendf::select_report() {
  input_.clear_area(kDescRow, kValueCol, 31);
  close_report_session();
  bool name_kept = false;
  int last = enter_report_directory(name_kept);
  if (enter_report_name() == -1) return -1;
  last = enter_report_extension();
  files_.set_report_name(report_name_);
  report_exists_ = 1;
  // Recovery comes before the existence test and the reading of the description, so both see the
  // files as it leaves them.
  recover_report_files(report_dir_);
  std::string description;
  if (count_report_files(1, report_dir_) >= kNewReport) {
    report_exists_ = 0;
  } else {
    // Reached when at least one of the three files exists. If the setup is the missing one, the
    // description starts empty.
    const auto stored = stored_description(
        data::report_file_name(report_dir_, report_name_, "ST", files_.report_extension),
        kDescriptionBytes);
    if (!stored) return -1;
    description = *stored;
  }
  FieldValue value = description;
  const std::optional<std::string_view> start =
      data::trimmed(description).empty() ? std::nullopt : std::optional<std::string_view>(description);
  last = input_.qwgets(value, kDescRow, kValueCol, kDescWidth, false, 'S', 'O', start);
  if (last != -1) {
    // A positive result takes the typed text and 0 empties the description; a negative one other
    // than -1 keeps the stored text.
    if (last > 0) description = text_of(value);
    if (last == 0) description.clear();
    files_.set_report_name(report_name_);
    open_report_session(report_dir_, data_dir_);
    // The description is put into the setup after the session is opened, and write_setup then
    // saves it.
    files_.setup.Description = description;
    input_.show_field_value(description, kDescRow, kValueCol, kDescWidth, 'S');
    write_setup();
  }
  if (name_kept) return 1;
  return last == -1 ? -1 : 1;
}

// The sum is 0, 18, 36 or 54 for none to three files missing. A mode other than 1 searches nothing
// and gives 0.
int Gendf::count_report_files(int mode, const std::string& directory) {
  if (mode != 1) return 0;
  int sum = 0;
  for (const char* suffix : {"ST", "LN", "DS"}) {
    SearchRecord search;
    const int code = find_first(
        data::report_file_name(directory, report_name_, suffix, files_.report_extension),
        platform::attr::Archive, search);
    sum += code == 0 ? 0 : kNotFound;
  }
  return sum;
}

// Searches once for each name length from 1 to 6, using that many question marks before "ST".
// `row` and `col` belong to the caller, so a second call goes on where the first stopped.
// `directory` is used as a bare prefix and needs its trailing backslash.
void Gendf::list_reports(const std::string& directory, int window, int& row, int& col) {
  platform::WindowKit& kit = platform::window_kit();
  std::set<std::string> seen;
  const std::string ext(data::trimmed(files_.report_extension));
  for (int marks = 1; marks <= kNameWidth; ++marks) {
    SearchRecord search;
    const std::string pattern = directory + std::string(static_cast<std::size_t>(marks), '?') +
                                "ST." + ext;
    for (int code = find_first(pattern, platform::attr::Archive, search); code == 0;
         code = find_next(search)) {
      const std::string found = search.name;
      const std::size_t dot = found.find('.');
      const std::string stem = found.substr(0, dot == std::string::npos ? found.size() : dot);
      // At least one character has to precede the "ST", and the stem has to end in it.
      if (stem.size() < 3 || stem.compare(stem.size() - 2, 2, "ST") != 0) continue;
      // One file can match patterns of several lengths; the set lists it once.
      if (!seen.insert(found).second) continue;
      // Tested before a report is written, not after, so a page that is exactly full does not
      // pause here when nothing follows. After two columns col is 1 + 2 * 37 = 75, which is past
      // the limit of 74.
      if (col >= kListColumns * kListColumnStep) {
        // A full page: the next key shows the next one.
        kit.write_at(kListRows, 27, "Press any key to continue");
        kit.cursor_hide();
        kit.ki();
        kit.clear_window(window);
        row = 0;
        col = 1;
      }
      // "ABCST.SYS" is shown as "ABC.SYS", the form in which the name is typed.
      const std::string shown =
          stem.substr(0, stem.size() - 2) + (dot == std::string::npos ? "" : found.substr(dot));
      const std::string desc =
          stored_description(directory + found, kListedDescriptionBytes).value_or("");
      char line[96];
      // A name of 6, the dot and an extension of 3 fit the 11 places; with the blank and 23 of
      // description a line takes 35, inside the column step of 37.
      std::snprintf(line, sizeof line, "%-11s %s", shown.c_str(), desc.c_str());
      kit.write_at(row, col, line);
      if (++row == kListRows) {
        row = 0;
        col += kListColumnStep;
      }
    }
  }
}

// Lists the SYS reports first and then those of the current extension; when that is SYS itself,
// the first pass is skipped so nothing appears twice.
void Gendf::show_report_directory(const std::string& directory) {
  platform::WindowKit& kit = platform::window_kit();
  const int window = windows_.screens[2];
  kit.mod_wn(window, 5, 1, 19, 78);
  kit.show_window(window);
  kit.clear_window(window);
  int row = 0, col = 1;
  const std::string ext = files_.report_extension;
  if (std::string(data::trimmed(ext)) != "SYS") {
    // list_reports takes the extension from files_, so it is swapped for the first pass and must
    // be put back before the second.
    files_.report_extension = "SYS";
    list_reports(directory, window, row, col);
    files_.report_extension = ext;
  }
  list_reports(directory, window, row, col);
  kit.write_at(kListRows, 27, "Press any key to continue");
  kit.cursor_hide();
  kit.ki();
  kit.cursor_show();
  kit.release_window(window);
  // Makes the work window current again, so that later output does not go to the released list
  // window.
  kit.set_wn(windows_.work);
}

}  // namespace kova::stmtgen
