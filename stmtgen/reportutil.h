// The report file utilities' work on the files themselves: renumbering a
// report's lines, copying a report's three files, deleting them, and
// rebuilding the line and description files with their true counts. Each
// change is one change of the files (a rollback scope): a crash, a full
// disk or a refused write leaves the files as they were before it or as
// the whole step leaves them. A file that is rewritten is written beside
// and renamed over the old one. They expect the programs' file-error trap
// (stmtgen/filetrap.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kova::stmtgen {

// The names of a report's setup, line and description files.
struct ReportFiles {
  std::string setup, lines, descs;
};
ReportFiles report_files(std::string_view directory, std::string_view name,
                         std::string_view extension);

// The folder of a copy's source or a deletion: the drive letter, ":", the
// directory with a backslash in front and behind (an empty directory: the
// drive's root).
std::string source_path(char drive, std::string_view directory);

// The number the last of `count` lines gets.
int last_line_number(int count, int start, int increment);

// Gives lines 1 to `line_count`, in file order, the numbers start, start +
// increment, ...; the description records 1 to `desc_count` get, in file
// order, the new number of the line they follow by the lines' counts of
// descriptions. Every other byte stays as it was. The message of a failure
// (the files as before), or nullptr.
const char* renumber_report_lines(const ReportFiles& files, int line_count, int desc_count,
                                  int start, int increment);

// What a copy did: the files copied, whether a source could not be read
// (its target is then empty), and the message of a failed write (nothing
// is then changed).
struct CopyOutcome {
  int copied = 0;
  bool source_missing = false;
  const char* fault = nullptr;
};
// Copies the line, description and setup files in turn, each padded to
// whole records of 192, 64 and 1088 bytes.
CopyOutcome copy_report(const ReportFiles& from, const ReportFiles& to);
// Whether any of the three files exists.
bool any_report_file(const ReportFiles& files);
// The bytes of a report file; false when it is missing or cannot be read.
bool read_report_file(const std::string& name, std::string& bytes);

// Deletes the three files: the DOS codes of the deletions that failed
// (sysutil.h), in file order.
std::vector<int> delete_report(const ReportFiles& files);

// What a rebuild did: 0 done, with the kept counts; 13 a file that could
// not be read (nothing changed); -1 a failed write, with its message
// (nothing changed).
struct CompressOutcome {
  int status = 0;
  int lines = 0;
  int descs = 0;
  const char* fault = nullptr;
};
// Keeps the live lines (B, T and D) of records 1 to the setup's line count
// and the descriptions A, B and C each one counts, found among records 1 to
// the setup's description count; sets each kept line's count from what was
// kept; writes both files whole and then the setup's counts.
CompressOutcome rebuild_report_files(const ReportFiles& files);

}  // namespace kova::stmtgen
