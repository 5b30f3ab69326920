// The report file utilities: Reincrement Report Lines, Copy Report File
// From Another Client and Delete Report File, their screens and their work
// on the files.
#include "stmtgen/reportutil.h"

#include <algorithm>

#include "data/fields.h"
#include "data/reportfile.h"
#include "data/rollback.h"
#include "platform/dos.h"
#include "stmtgen/gendf.h"
#include "stmtgen/sysutil.h"

namespace kova::stmtgen {

namespace {

// Rewrites, copies and deletes a report's three files and runs the screens that ask for it. Each
// entry point draws its labels and hands an entry method and an action method to utility_task,
// which lets the user enter again or go ahead from the option bar. The entry methods leave checked
// values in util_; the actions build file names from them and call the functions that work on the
// files inside a rollback scope. Renumbering and copying replace files whole, so their actions
// close the session's data files first and open them again if a session is running.
constexpr std::size_t kSlot = data::kLineSlotLength, kDesc = data::kDescRecordLength;
constexpr int kCopySetupRecord = 1088;
constexpr int kUtilValueCol = 40, kUtilDirWidth = 25;
// These rows must match the labels drawn by reincrement_screen.
constexpr int kStartRow = 9, kIncrementRow = 11, kNumberCol = 23;

// The file's bytes, or empty when it cannot be read.
std::string file_bytes(const std::string& name, bool& read) {
  std::string bytes;
  read = read_report_file(name, bytes);
  // Clearing here gives the caller the full contents or nothing, whatever a failed read left in
  // the string.
  if (!read) bytes.clear();
  return bytes;
}

// The bytes padded with zeros to whole records.
std::string whole_records(std::string bytes, std::size_t record) {
  // Whole files gain nothing and an empty one stays empty. For 200 bytes and records of 192 the
  // rest is 8, so 184 zeros bring the size to 384.
  if (const std::size_t rest = bytes.size() % record) bytes.append(record - rest, '\0');
  return bytes;
}

// The cast narrows without a check; enter_reincrement keeps the highest number at 9999 or below,
// which fits 16 bits.
std::int16_t number16(int n) { return static_cast<std::int16_t>(n); }

}  // namespace

// The initializers follow the field order of ReportFiles (setup, lines, descs). All three are
// strings, so a swapped pair would still compile.
ReportFiles report_files(std::string_view directory, std::string_view name,
                         std::string_view extension) {
  return {data::report_file_name(directory, name, "ST", extension),
          data::report_file_name(directory, name, "LN", extension),
          data::report_file_name(directory, name, "DS", extension)};
}

// 'C' with "DATA" gives "C:\DATA\", and 'C' with "" gives "C:\": the leading backslash then also
// serves as the trailing one. File names are appended directly to the result.
std::string source_path(char drive, std::string_view directory) {
  std::string path = std::string(1, drive) + ":";
  if (directory.empty() || directory.front() != '\\') path += '\\';
  path += directory;
  if (path.back() != '\\') path += '\\';
  return path;
}

// A count of 0 is treated as 1, giving the start itself. 200 lines from 1 by 50 end at 1 + 199 *
// 50 = 9951.
int last_line_number(int count, int start, int increment) {
  return start + (std::max(count, 1) - 1) * increment;
}

// Both files are changed in memory and written only once every number is set. One cursor, desc_at,
// runs through the descriptions alongside the lines: with start 10, increment 5 and description
// counts 2, 0, 1 the lines get 10, 15, 20 and the descriptions 10, 10, 20.
const char* renumber_report_lines(const ReportFiles& files, int line_count, int desc_count,
                                  int start, int increment) {
  if (line_count <= 0) return nullptr;
  bool lines_read = false, descs_read = false;
  std::string lines = file_bytes(files.lines, lines_read);
  std::string descs = file_bytes(files.descs, descs_read);
  if (!lines_read) return "REINCREMENT ERROR:  reading LINE file";
  // Descriptions that are there but cannot be read would keep their old
  // numbers: nothing is renumbered.
  if (!descs_read && platform::file_exists(files.descs))
    return "REINCREMENT ERROR:  reading DESC file";
  std::size_t desc_at = 0;
  // The stored count may exceed what the file holds, or be negative; the smaller bound keeps the
  // writes below inside the buffer.
  const std::size_t desc_end =
      std::min(descs.size() / kDesc, static_cast<std::size_t>(std::max(desc_count, 0)));
  for (int i = 1; i <= line_count; ++i) {
    const std::size_t at = static_cast<std::size_t>(i - 1) * kSlot;
    // A file shorter than the line count ends the loop early. Only the record itself has to be
    // present, not its whole slot.
    if (at + data::kLineRecordLength > lines.size()) break;
    const std::int16_t number = number16(start + (i - 1) * increment);
    data::put_int16(lines, at, number);
    // The count is a signed byte, so 0xFF reads as -1 and becomes 0; anything above 3 becomes 3.
    const int count = std::clamp<int>(static_cast<std::int8_t>(lines[at + data::kLineDescCount]), 0, 3);
    for (int k = 0; k < count && desc_at < desc_end; ++k, ++desc_at)
      data::put_int16(descs, desc_at * kDesc, number);
  }
  // The scope is opened only after all reading checks have passed and covers both files, because
  // lines and descriptions must carry matching numbers.
  data::RollbackScope scope("REINCREMENT", {files.lines, files.descs});
  if (!platform::replace_file(files.lines, lines)) return "REINCREMENT ERROR:  writing LINE file";
  // With no description renumbered the file is left alone, so a missing one is not created.
  if (descs_read && desc_at > 0 && !platform::replace_file(files.descs, descs))
    return "REINCREMENT ERROR:  writing DESC file";
  return scope.commit() ? nullptr : "REINCREMENT ERROR:  writing LINE file";
}

// A source that cannot be read does not stop the copy: its target is written empty, which also
// removes the old contents of a report being replaced.
CopyOutcome copy_report(const ReportFiles& from, const ReportFiles& to) {
  struct Part {
    const std::string& source;
    const std::string& target;
    std::size_t record;
  };
  const Part parts[] = {{from.lines, to.lines, kSlot},
                        {from.descs, to.descs, kDesc},
                        {from.setup, to.setup, kCopySetupRecord}};
  CopyOutcome outcome;
  data::RollbackScope scope("COPY REPORT", {to.lines, to.descs, to.setup});
  for (const Part& p : parts) {
    bool read = false;
    const std::string bytes = whole_records(file_bytes(p.source, read), p.record);
    if (!platform::replace_file(p.target, bytes)) {
      // Resetting the outcome drops the files counted so far, since the uncommitted scope keeps
      // none of them.
      outcome = {};
      outcome.fault = "COPY ERROR:  writing the new report file";
      return outcome;
    }
    outcome.copied += read ? 1 : 0;
    outcome.source_missing = outcome.source_missing || !read;
  }
  if (!scope.commit()) {
    outcome = {};
    outcome.fault = "COPY ERROR:  writing the new report file";
  }
  return outcome;
}

bool read_report_file(const std::string& name, std::string& bytes) {
  return platform::file_exists(name) && platform::read_file(name, bytes);
}

bool any_report_file(const ReportFiles& files) {
  return platform::file_exists(files.lines) || platform::file_exists(files.descs) ||
         platform::file_exists(files.setup);
}

// A failed deletion does not stop the ones after it, and the scope is committed regardless, so
// files that did go stay deleted.
std::vector<int> delete_report(const ReportFiles& files) {
  std::vector<int> failures;
  data::RollbackScope scope("DELETE REPORT", {files.lines, files.descs, files.setup});
  for (const std::string* name : {&files.lines, &files.descs, &files.setup})
    if (const int code = delete_file(*name)) failures.push_back(code);
  scope.commit();
  return failures;
}

// Entry runs once before the option bar appears. Choice 1 repeats it, choice 2 acts, and another
// choice leaves with -1. On success the result is that of the last entry.
int Gendf::utility_task(int (Gendf::*enter)(), bool (Gendf::*act)()) {
  int last = (this->*enter)();
  for (;;) {
    switch (option_bar(1, 0)) {
      case 1:
        last = (this->*enter)();
        break;
      case 2:
        // A cancelled entry may have left util_ half filled, so the action is refused until an
        // entry completes.
        if (last == -1) {
          messages_.show_message(msg::NothingEntered);
          break;
        }
        // An action that returns false, such as a declined replacement, goes back to the option
        // bar.
        if ((this->*act)()) return last;
        break;
      default:
        return -1;
    }
  }
}

ReportFiles Gendf::current_report_files() const {
  return {files_.file_name(ftype::Setup), files_.file_name(ftype::Lines),
          files_.file_name(ftype::Descs)};
}

// The first character of the configured extension is dropped; one of a single character or none
// gives an empty string.
std::string Gendf::client_extension_letters() const {
  const std::string& ext = files_.config.ClientExtension;
  return ext.size() > 1 ? ext.substr(1) : std::string();
}

// A report directory such as "D:\DATA\" is split into drive D and directory "\DATA\". Without a
// drive prefix the current drive is used, where number 2 becomes 'C'.
void Gendf::start_source_folder() {
  if (report_dir_.size() >= 2 && report_dir_[1] == ':') {
    util_.drive = report_dir_[0];
    util_.dir = report_dir_.substr(2);
    return;
  }
  int drive = 0;
  current_drive(drive);
  util_.drive = static_cast<char>('A' + drive);
  util_.dir = report_dir_;
}

// Asks for the drive at `row` and the directory two rows below. util_ changes only after both pass
// the checks, so a refused entry is offered again with the previous values.
int Gendf::enter_source_folder(int row) {
  for (;;) {
    const std::string shown_drive(1, util_.drive);
    FieldValue drive = shown_drive;
    if (input_.qwgets(drive, row, kUtilValueCol, 1, true, 'S', 'O', shown_drive) == -1) return -1;
    FieldValue dir = util_.dir;
    const int r = input_.qwgets(
        dir, row + 2, kUtilValueCol, kUtilDirWidth, true, 'S', 'O',
        util_.dir.empty() ? std::nullopt : std::optional<std::string_view>(util_.dir));
    if (r == -1) return -1;
    const std::string letter(data::trimmed(text_of(drive)));
    const std::string typed(data::trimmed(text_of(dir)));
    // The drive has its own field, so a colon in the directory is refused along with blanks.
    if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z' ||
        typed.find_first_of(" :") != std::string::npos || !plain_directory(typed)) {
      messages_.message_box("Directory is not available");
      continue;
    }
    util_.drive = letter[0];
    util_.dir = typed;
    input_.show_field_value(util_.dir, row + 2, kUtilValueCol, kUtilDirWidth, 'S');
    // The pick list of F1 lists the source folder.
    files_.directory = source_path(util_.drive, util_.dir);
    return r;
  }
}

// `value` changes only when the typed text is accepted; after a refusal the old value is offered
// again. The help key never ends the entry: it shows the list if `help` is set and then asks
// again.
int Gendf::enter_name_part(std::string& value, int row, int width, bool required, bool help) {
  for (;;) {
    FieldValue v = value;
    const int r =
        input_.qwgets(v, row, kUtilValueCol, width, true, 'S', required ? 'R' : 'O',
                      value.empty() ? std::nullopt : std::optional<std::string_view>(value));
    if (r == kHelpKey) {
      if (help) show_report_directory(files_.directory);
      continue;
    }
    if (r == -1) return -1;
    const std::string typed(data::trimmed(text_of(v)));
    // A name becomes a file name: a blank or a character no file name
    // holds is refused.
    if (refused_file_name_character(typed) != '\0') {
      messages_.show_message(msg::BlankInside);
      continue;
    }
    value = typed;
    input_.show_field_value(value, row, kUtilValueCol, width, 'S');
    return r;
  }
}

void Gendf::reincrement_screen() {
  screen_top_lines();
  input_.write_text("R E I N C R E M E N T   R E P O R T   L I N E S", 3, 16);
  show_code_type_line(6);
  input_.write_text("Start At:", 9, 7);
  input_.write_text("Increment By:", 11, 7);
}

int Gendf::enter_reincrement() {
  for (;;) {
    FieldValue start = std::int16_t{0}, increment = std::int16_t{0};
    if (input_.qwgets_range(start, kStartRow, kNumberCol, 4, false, 'I', 'R', 1, 9990) == -1)
      return -1;
    const int r =
        input_.qwgets_range(increment, kIncrementRow, kNumberCol, 3, false, 'I', 'R', 1, 100);
    if (r == -1) return -1;
    util_.start = static_cast<int>(integer_of(start));
    util_.increment = static_cast<int>(integer_of(increment));
    // The check needs both numbers: 200 lines from 1 by 100 would end at 19901, though each value
    // alone is within its range. Both are then asked for again.
    if (last_line_number(files_.setup.LineCount, util_.start, util_.increment) <= 9999) return r;
    messages_.message_box("Resulting Line Number Exceeds 9999: Reenter");
  }
}

// Returns true even after a fault, so the task ends once the message has been shown.
bool Gendf::reincrement_act() {
  // The files are replaced whole: the session lets go of them meanwhile.
  files_.close_data_file(ftype::Lines);
  files_.close_data_file(ftype::Descs);
  const char* fault = renumber_report_lines(current_report_files(), files_.setup.LineCount,
                                            files_.setup.DescCount, util_.start, util_.increment);
  if (session_open_)
    for (int type : {ftype::Lines, ftype::Descs}) files_.open_data_file(type);
  if (fault) messages_.message_box(fault);
  return true;
}

int Gendf::reincrement_lines() {
  reincrement_screen();
  return utility_task(&Gendf::enter_reincrement, &Gendf::reincrement_act);
}

void Gendf::copy_screen() {
  screen_top_lines();
  input_.write_text("COPY REPORT FILE FROM ANOTHER CLIENT", 3, 22);
  input_.write_text("Copy a Report File from another client and store it on", 7, 7);
  input_.write_text("the current data drive.", 8, 7);
  input_.write_text("Drive:", 11, 7);
  input_.write_text("Directory:", 13, 7);
  input_.write_text("Report Name:", 15, 7);
  input_.write_text("<F1> Help", 15, 68);
  input_.write_text("Report Extension:", 17, 7);
  input_.write_text("New Report Name:", 19, 7);
}

// Values accepted before a -1 stay in util_, so choosing to enter again starts from them. The rows
// must match copy_screen.
int Gendf::enter_copy() {
  if (enter_source_folder(11) == -1) return -1;
  if (enter_name_part(util_.name, 15, 6, true, true) == -1) return -1;
  if (enter_name_part(util_.ext, 17, 3, true, false) == -1) return -1;
  return enter_name_part(util_.new_name, 19, 6, true, false);
}

// Anything but a typed Y counts as no, including -1; N is the preset answer.
bool Gendf::confirm_replace() {
  constexpr int kRow = 21, kCol = 7;
  static constexpr std::string_view kQuestion = "File already exists:  Replace it?  (Y/N)";
  input_.write_text(kQuestion, kRow, kCol);
  FieldValue answer = 'N';
  const int r = input_.qwgets_letters(answer, kRow, kCol + static_cast<int>(kQuestion.size()) + 1,
                                      1, true, 'C', 'O', "YN", 'N');
  // The question is 40 characters long and the answer stands one blank after it, so a width of 43
  // wipes both.
  input_.clear_area(kRow, kCol, static_cast<int>(kQuestion.size()) + 3);
  return r != -1 && answer == FieldValue{'Y'};
}

// The new report goes to the current report directory under the client's own extension, whatever
// extension the source has.
bool Gendf::copy_act() {
  const ReportFiles target = report_files(report_dir_, util_.new_name, client_extension_letters());
  if (any_report_file(target) && !confirm_replace()) return false;
  input_.write_text("Please Wait", 11, 33);
  // The target may be the open report itself, so all three files are closed before they are
  // replaced.
  for (int type : {ftype::Setup, ftype::Lines, ftype::Descs}) files_.close_data_file(type);
  const CopyOutcome done =
      copy_report(report_files(source_path(util_.drive, util_.dir), util_.name, util_.ext), target);
  // enter_source_folder pointed this at the source folder; it is set back before the session's
  // files are opened again.
  files_.directory = report_dir_;
  if (session_open_) {
    for (int type : {ftype::Setup, ftype::Lines, ftype::Descs}) files_.open_data_file(type);
    // The copy may have replaced the current setup, so the one in memory is read anew.
    files_.read_data_record(ftype::Setup, 0);
  }
  if (done.fault)
    messages_.message_box(done.fault);
  else if (done.source_missing)
    messages_.show_message(msg::FileNotFound);
  // A failed write resets the count to 0, so only a copy that took effect sets the flag.
  if (done.copied > 0) report_copied_ = true;
  return true;
}

int Gendf::copy_report_file() {
  start_source_folder();
  util_.name = report_name_;
  util_.ext = std::string(data::trimmed(files_.report_extension));
  util_.new_name.clear();
  copy_screen();
  return utility_task(&Gendf::enter_copy, &Gendf::copy_act);
}

void Gendf::delete_screen() {
  screen_top_lines();
  input_.write_text("D E L E T E   R E P O R T   F I L E", 3, 23);
  input_.write_text("Drive:", 7, 7);
  input_.write_text("Directory:", 9, 7);
  input_.write_text("Report Name:", 11, 7);
  input_.write_text("<F1> Help", 11, 68);
  input_.write_text("Report Ext:", 13, 7);
}

// The current report's name is refused in whatever folder or extension is entered, as the
// comparison looks at the name alone.
int Gendf::enter_delete() {
  if (enter_source_folder(7) == -1) return -1;
  for (;;) {
    if (enter_name_part(util_.name, 11, 6, true, true) == -1) {
      util_.name.clear();
      input_.show_field_value(util_.name, 11, kUtilValueCol, 6, 'S');
      return -1;
    }
    if (util_.name != report_name_) break;
    messages_.show_message(msg::CurrentReport);
  }
  return enter_name_part(util_.ext, 13, 3, false, false);
}

bool Gendf::delete_act() {
  const std::vector<int> failed =
      delete_report(report_files(source_path(util_.drive, util_.dir), util_.name, util_.ext));
  static constexpr std::pair<int, int> kReported[] = {{dos::InvalidDrive, msg::InvalidDrive},
                                                      {dos::FileNotFound, msg::FileNotFound},
                                                      {dos::PathNotFound, msg::PathNotFound},
                                                      {dos::AccessDenied, msg::AccessDenied}};
  // Each code is reported once however many files failed with it: three missing files give a
  // single message.
  for (const auto& [code, message] : kReported)
    if (std::find(failed.begin(), failed.end(), code) != failed.end())
      messages_.show_message(message);
  return true;
}

// The name starts empty, so the report to delete has to be typed, while the extension starts as
// the client's own.
int Gendf::delete_report_file() {
  start_source_folder();
  util_.name.clear();
  util_.ext = client_extension_letters();
  delete_screen();
  return utility_task(&Gendf::enter_delete, &Gendf::delete_act);
}

}  // namespace kova::stmtgen
