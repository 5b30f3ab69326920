// System, date and cursor services of GENDF and GENRN, on the platform's
// DOS layer: the directory search, file existence, size, deletion and
// renaming with the DOS error codes the programs test, the drive calls, the
// date and time in the programs' formats, the key wait, and the cursor.
// The file calls expect the programs' file-error trap (stmtgen/filetrap.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kova::stmtgen {

// DOS error codes of the file services.
namespace dos {
constexpr int FileNotFound = 2, PathNotFound = 3, AccessDenied = 5, InvalidDrive = 15,
              NotSameDevice = 17, NoMoreFiles = 18;
}  // namespace dos

// The state of a directory search and the name last found.
struct SearchRecord {
  std::string folder;  // the pattern's drive and directory part
  std::vector<std::string> names;
  std::size_t next = 0;
  std::string name;
};

// 0 with the first matching name, 18 when none matches, or the DOS error.
int find_first(std::string_view pattern, int attributes, SearchRecord& search);
// 0 with the next name, or 18 after the last.
int find_next(SearchRecord& search);
// 1 when a file of that name (or pattern) exists, else 0.
int file_exists(std::string_view name);
// 0 with the file's size, or the DOS error of the search.
int file_size(std::string_view name, std::int64_t& size);
// 0, or 2 not found, 3 path not found, 5 access denied, 15 invalid drive.
int delete_file(std::string_view name);
int rename_file(std::string_view old_name, std::string_view new_name);
// Drives by number, 0 = A.
int select_drive(int drive);
int current_drive(int& drive);

// Takes every key waiting: 1 as soon as one of them is Esc, else 0.
int wait_for_key();

// Today's date in form 3, "MM/DD/YY", and the time in form 7, "HH:MM" on
// the 24-hour clock; another form returns -1 and leaves `out` alone.
int date_text(std::string& out, int format);
int time_text(std::string& out, int format);

// The cursor at a screen position (rows and columns from 0), held inside
// the screen.
int set_cursor(int row, int col);
int screen_rows();
// The cursor's scan lines (0 to 13, else -1) and whether it is hidden.
int cursor_shape(bool hide, int start_line, int end_line);

}  // namespace kova::stmtgen
