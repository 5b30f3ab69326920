/*
 * Wraps the platform's file, drive, clock, keyboard and cursor calls so that they answer with
 * plain int codes. A directory search runs once, in find_first, which stores the whole list of
 * matches in the caller's SearchRecord; find_next only steps through that list, so a search has to
 * begin with find_first. Existence and size checks are built on the same search. Deletion and
 * renaming run under the file-error trap instead and take their code from the error it answered.
 */
#include "stmtgen/sysutil.h"

#include <algorithm>
#include <filesystem>

#include "platform/clock.h"
#include "platform/dos.h"
#include "platform/doserror.h"
#include "platform/video.h"
#include "platform/windowkit.h"
#include "stmtgen/filetrap.h"

namespace kova::stmtgen {

namespace {

namespace doserr = platform::doserr;

// With these bits a hidden, system or read-only file still counts as existing; the directory bit
// is not among them.
constexpr int kExistsAttributes = platform::attr::ReadOnly | platform::attr::Hidden |
                                  platform::attr::System | platform::attr::Archive;
constexpr int kDateForm = 3, kTimeForm = 7, kMaxScanLine = 13;

// The DOS code of a platform error number.
int dos_code(int platform_error) {
  // Several platform errors share one DOS code, and one not listed becomes AccessDenied, so a
  // failure never comes out as 0.
  switch (platform_error) {
    case 0:
      return 0;
    case doserr::NoMoreFiles:
      return dos::NoMoreFiles;
    case doserr::FileNotFound:
      return dos::FileNotFound;
    case doserr::PathNotFound:
    case doserr::BadFileName:
      return dos::PathNotFound;
    case doserr::DriveNotReady:
      return dos::InvalidDrive;
    case doserr::RenameAcrossDisks:
      return dos::NotSameDevice;
    default:
      return dos::AccessDenied;
  }
}

// The folder part of a name: up to its last separator or drive colon.
std::string folder_of(std::string_view name) {
  // The separator stays on the folder, so folder + name is a usable path again: "C:\DATA\X.*"
  // gives "C:\DATA\", "A:X.*" gives "A:", and a bare "X.*" gives an empty folder.
  const std::size_t cut = name.find_last_of("\\/:");
  return std::string(cut == std::string_view::npos ? std::string_view() : name.substr(0, cut + 1));
}

// Runs a platform file call under the trap: 0, or the DOS code of the
// error the trap answered.
template <class Call>
int dos_result(Call&& call) {
  return without_file_error(call) ? 0 : dos_code(SkipFileErrors::last());
}

}  // namespace

int find_first(std::string_view pattern, int attributes, SearchRecord& search) {
  std::vector<std::string> names;
  const int code = platform::find_files(pattern, attributes, names);
  if (code != 0) return dos_code(code);
  // Replacing the whole record sets next back to 0, so a record can be used for another search.
  // After an error above, it keeps its earlier contents.
  search = {folder_of(pattern), std::move(names), 0, {}};
  return find_next(search);
}

int find_next(SearchRecord& search) {
  // An empty list ends here on the first call, which is how find_first reports that nothing
  // matched. The name last found stays in the record.
  if (search.next >= search.names.size()) return dos::NoMoreFiles;
  search.name = search.names[search.next++];
  return 0;
}

int file_exists(std::string_view name) {
  SearchRecord search;
  return find_first(name, kExistsAttributes, search) == 0 ? 1 : 0;
}

int file_size(std::string_view name, std::int64_t& size) {
  SearchRecord search;
  // A pattern gives the size of its first match. `size` is written only on success.
  if (int code = find_first(name, kExistsAttributes, search)) return code;
  std::filesystem::path host;
  if (int code = platform::resolve_dos_path(search.folder + search.name, host)) return dos_code(code);
  std::error_code ec;
  // The error_code overload reports a failure through ec instead of throwing.
  const auto bytes = std::filesystem::file_size(host, ec);
  if (ec) return dos::AccessDenied;
  size = static_cast<std::int64_t>(bytes);
  return 0;
}

int delete_file(std::string_view name) {
  return dos_result([&] { platform::delete_file(name); });
}

int rename_file(std::string_view old_name, std::string_view new_name) {
  return dos_result([&] { platform::rename_file(old_name, new_name); });
}

int select_drive(int drive) {
  platform::set_current_drive(static_cast<char>('A' + drive));
  return 0;
}

int current_drive(int& drive) {
  drive = platform::current_drive() - 'A';
  return 0;
}

int wait_for_key() {
  platform::WindowKit& kit = platform::window_kit();
  // With no key waiting this returns 0 at once. Keys typed after an Esc stay in the queue.
  while (kit.ki_chk() != 0)
    if (kit.ki() == platform::kikey::Esc) return 1;
  return 0;
}

int date_text(std::string& out, int format) {
  if (format != kDateForm) return -1;
  const std::string today = platform::date_text();  // MM-DD-YYYY
  // "03-07-1994" becomes "03/07/94": the two digits at position 8 drop the century.
  out = today.substr(0, 2) + "/" + today.substr(3, 2) + "/" + today.substr(8, 2);
  return 0;
}

int time_text(std::string& out, int format) {
  if (format != kTimeForm) return -1;
  out = platform::time_text().substr(0, 5);  // HH:MM of HH:MM:SS
  return 0;
}

int set_cursor(int row, int col) {
  row = std::clamp(row, 0, screen_rows() - 1);
  col = std::clamp(col, 0, platform::Video::kCols - 1);
  // The platform counts rows and columns from 1, so the clamped position 0, 0 becomes 1, 1.
  platform::video().locate(row + 1, col + 1);
  return 0;
}

int screen_rows() { return platform::Video::kRows; }

int cursor_shape(bool hide, int start_line, int end_line) {
  // Both lines are checked before either video call, so a refused shape leaves the cursor as it
  // was.
  if (start_line < 0 || start_line > kMaxScanLine || end_line < 0 || end_line > kMaxScanLine)
    return -1;
  platform::video().cursor_shape(start_line, end_line);
  platform::video().show_cursor(!hide);
  return 0;
}

}  // namespace kova::stmtgen
