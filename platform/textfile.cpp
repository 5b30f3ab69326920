/*
 * Opens a text file by DOS name and reads or writes it line by line, with helpers that split and
 * quote comma-separated fields. An input file is read whole into data_ and its descriptor closed
 * at once, so read_line and eof work on pos_ in memory; output and append keep fd_ open and write
 * through it. For this reason is_open_, not fd_, tells whether a file is open. The methods pass
 * their work as an error-code lambda to guarded_call, with a second one that describes the
 * operation.
 */
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/dos.h"
#include "platform/doserror.h"
#include "platform/hostfile.h"

namespace kova::platform {

namespace {

constexpr char CtrlZ = 26;

// An old text file may end in Ctrl-Z; text appended after it would be lost
// to every reader, so it goes.
int drop_end_mark(int fd) {
  // An empty file has no last byte to read, so it returns here with code 0. Only one byte is
  // examined: a 4-byte file ending in the mark is cut to 3.
  std::int64_t size = 0;
  if (int code = hostfile::size_of(fd, size); code != 0 || size == 0) return code;
  std::string last;
  if (int code = hostfile::read_at(fd, size - 1, 1, last)) return code;
  return last[0] == CtrlZ ? hostfile::truncate_to(fd, size - 1) : 0;
}

int open_for(std::string_view dos_name, TextFile::Mode mode, int& fd, std::string& data) {
  switch (mode) {
    case TextFile::Mode::Input: {
      if (int code = hostfile::open_dos(dos_name, O_RDONLY, fd)) return code;
      int code = hostfile::read_whole(fd, data);
      ::close(fd);
      // The caller stores fd, so it must not keep a number that is already closed. When there is
      // no Ctrl-Z, find gives npos and the minimum keeps the full size.
      fd = -1;
      // Ctrl-Z marks the end of a text file.
      data.resize(std::min(data.size(), data.find(CtrlZ)));
      return code;
    }
    case TextFile::Mode::Output:
      return hostfile::open_dos(dos_name, O_WRONLY | O_CREAT | O_TRUNC, fd);
    case TextFile::Mode::Append: {
      // Reading is needed to inspect the last byte. O_APPEND places writes at the current end, so
      // after the cut they start where the mark stood.
      if (int code = hostfile::open_dos(dos_name, O_RDWR | O_CREAT | O_APPEND, fd)) return code;
      int code = drop_end_mark(fd);
      if (code != 0) {
        ::close(fd);
        fd = -1;
      }
      return code;
    }
  }
  return doserr::BadFileMode;
}

}  // namespace

TextFile::TextFile(std::string_view dos_name, Mode mode) { open(dos_name, mode); }

TextFile::~TextFile() { close(); }

// The source gives up its descriptor, so its destructor cannot close the file now owned here.
TextFile::TextFile(TextFile&& other) noexcept
    : is_open_(std::exchange(other.is_open_, false)),
      mode_(other.mode_),
      name_(std::move(other.name_)),
      data_(std::move(other.data_)),
      pos_(other.pos_),
      fd_(std::exchange(other.fd_, -1)) {}

TextFile& TextFile::operator=(TextFile&& other) noexcept {
  if (this != &other) {
    close();
    is_open_ = std::exchange(other.is_open_, false);
    mode_ = other.mode_;
    name_ = std::move(other.name_);
    data_ = std::move(other.data_);
    pos_ = other.pos_;
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

bool TextFile::open(std::string_view dos_name, Mode mode) {
  // The old file is closed before the new one is tried, so a failed open leaves the object closed.
  // Results go into locals and reach the members only on success.
  close();
  int fd = -1;
  std::string data;
  bool ok = guarded_call([&] { return open_for(dos_name, mode, fd, data); },
                         [&] { return hostfile::describe("OPEN", dos_name); });
  if (!ok) return false;
  is_open_ = true;
  mode_ = mode;
  name_ = dos_name;
  data_ = std::move(data);
  pos_ = 0;
  fd_ = fd;
  return true;
}

void TextFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  is_open_ = false;
  data_.clear();
  pos_ = 0;
}

// A closed or non-input file also counts as at its end, so a reading loop stops.
bool TextFile::eof() const { return !is_open_ || mode_ != Mode::Input || pos_ >= data_.size(); }

std::string TextFile::read_line() {
  std::string line;
  guarded_call(
      [&] {
        if (!is_open_) return doserr::BadFileNumber;
        if (mode_ != Mode::Input) return doserr::BadFileMode;
        if (pos_ >= data_.size()) return doserr::InputPastEnd;
        // With "AB\r\nC", the first call finds the line end at 3, returns "AB" and sets pos_ to 4.
        // The second finds none, returns "C" and sets pos_ to 6, one past the size, hence the >=
        // tests.
        std::size_t end = std::min(data_.find('\n', pos_), data_.size());
        line = data_.substr(pos_, end - pos_);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        pos_ = end + 1;
        return 0;
      },
      [&] { return hostfile::describe("LINE INPUT from", name_); });
  return line;
}

bool TextFile::write_line(std::string_view line) {
  std::string text(line);
  text += "\r\n";
  return write(text);
}

bool TextFile::write(std::string_view text) {
  return guarded_call(
      [&] {
        if (!is_open_) return doserr::BadFileNumber;
        // An input file holds no descriptor, so this test must come before write_all.
        if (mode_ == Mode::Input) return doserr::BadFileMode;
        return hostfile::write_all(fd_, text);
      },
      [&] { return hostfile::describe("PRINT to", name_); });
}

// An empty line gives one empty field, and a trailing comma adds one: "A," gives "A" and "".
std::vector<std::string> split_fields(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  for (;;) {
    while (i < line.size() && line[i] == ' ') ++i;
    std::string_view field;
    if (i < line.size() && line[i] == '"') {
      // Commas and spaces inside quotes are kept. Without a closing quote the field runs to the
      // end of the line.
      std::size_t close = std::min(line.find('"', i + 1), line.size());
      field = line.substr(i + 1, close - i - 1);
      i = std::min(line.find(',', close), line.size());  // anything after the quote is dropped
    } else {
      std::size_t comma = std::min(line.find(',', i), line.size());
      field = line.substr(i, comma - i);
      while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
      i = comma;
    }
    fields.emplace_back(field);
    if (i >= line.size()) return fields;
    ++i;  // the comma
  }
}

// The quotes let split_fields return commas and outer spaces intact, provided the text has no
// double quote itself.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  out += text;
  out += '"';
  return out;
}

}  // namespace kova::platform
