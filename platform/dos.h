// DOS files on the host: drive letters map to host folders, "\" and "/" both
// separate, names match case-insensitively and are created in upper case.
// Only valid 8.3 names are accepted, and no path may leave its drive's
// folder; such a path is refused with a DOS error and never opened.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kova::platform {

// Drives and the current directory.
void set_drive_folder(char drive, const std::filesystem::path& folder);
std::filesystem::path drive_folder(char drive);  // empty when not mapped
void clear_drive_folders();
char current_drive();                 // "A" ... "Z"
void set_current_drive(char drive);
std::string current_directory();      // of the current drive, as "\" or "\KOVA\DATA"
void set_current_directory(std::string_view dos_dir);

// Resolves a DOS path to a host path. Returns 0, or the DOS error number:
// bad file name 64, path not found 76, drive not ready 71 (drive not mapped
// or its folder missing). For an existing file or folder the host name of
// any case is found; a missing last part is named in upper case.
int resolve_dos_path(std::string_view dos_path, std::filesystem::path& host);

// A random-access file of fixed-length records numbered from 1 (BASIC's
// OPEN ... FOR RANDOM). Opening creates a missing file. Record n lies at
// byte (n - 1) x length. Reading a record past the end gives zero bytes.
class RecordFile {
 public:
  RecordFile() = default;
  RecordFile(std::string_view dos_name, int record_length);
  ~RecordFile();
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Returns false when the trap answered Skip.
  bool open(std::string_view dos_name, int record_length);
  bool is_open() const { return fd_ >= 0; }
  void close();

  int record_length() const { return length_; }
  std::int64_t size_bytes() const;
  // Number of whole records in the file (LOF / length).
  std::int64_t record_count() const;

  // One system call each. get returns exactly record_length bytes.
  std::string get(std::int64_t n) const;
  // Record n as far as the file holds it: cut short at the end of the file,
  // empty (and not read) past it.
  std::string stored(std::int64_t n) const;
  // Writes record n, blank-padded or cut to the record length.
  // Returns false when the trap answered Skip (the record is not written).
  bool put(std::int64_t n, std::string_view bytes);

  // The whole file in one read, and records first..first+count-1 in one.
  std::string read_all() const;
  std::string get_range(std::int64_t first, std::int64_t count) const;
  // The same into `out`, which a pass over a file in blocks reuses.
  void get_range(std::int64_t first, std::int64_t count, std::string& out) const;
  // Writes consecutive records from `first` in one call.
  bool put_range(std::int64_t first, std::string_view bytes);
  // Cuts the file to n records.
  bool truncate(std::int64_t records);

  const std::string& dos_name() const { return name_; }

 private:
  int fd_ = -1;
  int length_ = 0;
  std::string name_;
  bool writable_ = false;  // false: a read-only file or disk, opened for reading
};

// A sequential text file (BASIC's OPEN ... FOR INPUT / OUTPUT / APPEND).
// Lines are written ended by CR LF and read ended by CR LF or LF.
class TextFile {
 public:
  enum class Mode { Input, Output, Append };
  TextFile() = default;
  TextFile(std::string_view dos_name, Mode mode);
  ~TextFile();
  TextFile(TextFile&& other) noexcept;
  TextFile& operator=(TextFile&& other) noexcept;
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // Input of a missing file fails with file not found (53).
  bool open(std::string_view dos_name, Mode mode);
  bool is_open() const { return is_open_; }
  void close();

  bool eof() const;
  std::string read_line();  // without its line end
  bool write_line(std::string_view line);
  bool write(std::string_view text);  // no line end

 private:
  bool is_open_ = false;
  Mode mode_ = Mode::Input;
  std::string name_;
  std::string data_;       // input: the whole file
  std::size_t pos_ = 0;
  int fd_ = -1;            // output and append
};

// The comma-separated fields of a line as BASIC's INPUT # reads them:
// leading blanks dropped, a field in double quotes may hold commas.
std::vector<std::string> split_fields(std::string_view line);
// A text field as WRITE # writes it: in double quotes.
std::string quoted(std::string_view text);

// Whole files and names.
bool file_exists(std::string_view dos_name);
bool delete_file(std::string_view dos_name);                          // KILL; missing: 53
bool rename_file(std::string_view from, std::string_view to);         // NAME; 58 when `to` exists
// Reads a whole file (missing: 53).
bool read_file(std::string_view dos_name, std::string& bytes);
// Replaces a file as a whole: a new file is written beside it and renamed
// over the old one, so that the old file stays whole if the write fails.
bool replace_file(std::string_view dos_name, std::string_view bytes);

// DOS date and time words of a file (date: (year-1980)<<9 | month<<5 | day;
// time: hours<<11 | minutes<<5 | seconds/2).
struct DosFileTime {
  std::uint16_t date = 0;
  std::uint16_t time = 0;
  bool operator==(const DosFileTime&) const = default;
};
bool get_file_time(std::string_view dos_name, DosFileTime& t);
bool set_file_time(std::string_view dos_name, const DosFileTime& t);

// DOS file attributes for the directory search.
namespace attr {
constexpr int Normal = 0, ReadOnly = 1, Hidden = 2, System = 4, Directory = 16, Archive = 32;
}

// Find-first and find-next over a pattern with DOS wildcards (* and ? in the
// 8.3 name). Names come back as DOS short names in upper case, in directory
// order (sorted by name here). Returns 0, 18 when nothing matches, or
// another DOS error number (the names are then left unchanged).
int find_files(std::string_view dos_pattern, int attributes, std::vector<std::string>& names);

// Whether an 8.3 name matches a DOS wildcard pattern (both upper-cased).
bool wildcard_match(std::string_view pattern, std::string_view name);
// Whether a single path part is a valid DOS 8.3 name.
bool valid_dos_name(std::string_view part);

}  // namespace kova::platform
