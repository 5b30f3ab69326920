/*
 * Reads and writes a file as fixed-length records numbered from 1, over one host descriptor. Each
 * file operation runs inside guarded_call, which gets a DOS error code or 0 from the first
 * function and the operation's description from the second. Single-record calls go through the
 * range calls, and these turn record numbers into byte offsets with record_span. A closed file has
 * a negative fd_, and operations on it report a bad file number.
 */
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <stdexcept>
#include <utility>

#include "platform/dos.h"
#include "platform/doserror.h"
#include "platform/hostfile.h"

namespace kova::platform {

namespace {

// The byte offset of record `first` and the size of `count` records; 0, or
// bad record number (63) when the records cannot lie in a file.
int record_span(std::int64_t first, std::int64_t count, int length, std::int64_t& offset,
                std::int64_t& bytes) {
  // Half the largest offset, so that offset plus bytes cannot overflow even when first and count
  // are both at the limit. The division needs a length of at least 1.
  const std::int64_t limit = std::numeric_limits<off_t>::max() / 2 / length;
  if (first < 1 || count < 0 || first > limit || count > limit) return doserr::BadRecordNumber;
  offset = (first - 1) * length;
  bytes = count * length;
  return 0;
}

// `bytes` blank-padded to a whole number of records.
std::string whole_records(std::string_view bytes, int length) {
  // Rounds up: 130 bytes at length 128 become 257 / 128 * 128 = 256. Empty input stays empty.
  std::size_t len = static_cast<std::size_t>(length);
  std::string out(bytes);
  out.resize((bytes.size() + len - 1) / len * len, ' ');
  return out;
}

}  // namespace

// The result of open is dropped here; after a failed open the object is simply closed.
RecordFile::RecordFile(std::string_view dos_name, int record_length) {
  open(dos_name, record_length);
}

RecordFile::~RecordFile() { close(); }

// The source is left with fd_ -1, so its destructor does not close the descriptor that moved here.
RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      length_(other.length_),
      name_(std::move(other.name_)),
      writable_(other.writable_) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
    length_ = other.length_;
    name_ = std::move(other.name_);
    writable_ = other.writable_;
  }
  return *this;
}

// The old file is closed first, so a failed open leaves none open. The members change only after
// success.
bool RecordFile::open(std::string_view dos_name, int record_length) {
  close();
  if (record_length < 1) throw std::invalid_argument("record length below 1");
  int fd = -1;
  bool writable = true;
  bool ok = guarded_call(
      [&] {
        // Both results are set anew on each run, since the function may run again on a retry.
        int code = hostfile::open_dos(dos_name, O_RDWR | O_CREAT, fd);
        // A read-only file or disk can still be read; its writes fail with 70.
        writable = code != doserr::WriteProtected;
        // If reading is refused too, the write-protect error is the one reported.
        if (!writable && hostfile::open_dos(dos_name, O_RDONLY, fd) == 0) return 0;
        return code;
      },
      [&] { return hostfile::describe("OPEN", dos_name); });
  if (!ok) return false;
  fd_ = fd;
  length_ = record_length;
  name_ = dos_name;
  writable_ = writable;
  return true;
}

void RecordFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::int64_t RecordFile::size_bytes() const {
  std::int64_t size = 0;
  bool ok =
      guarded_call([&] { return fd_ < 0 ? doserr::BadFileNumber : hostfile::size_of(fd_, size); },
                   [&] { return hostfile::describe("LOF", name_); });
  return ok ? size : 0;
}

// A partial last record is not counted: 300 bytes at length 128 give 2.
std::int64_t RecordFile::record_count() const { return length_ > 0 ? size_bytes() / length_ : 0; }

std::string RecordFile::get(std::int64_t n) const {
  std::string record = get_range(n, 1);
  record.resize(static_cast<std::size_t>(length_), '\0');  // also after a skipped bad number
  return record;
}

// Returns only the bytes the file really holds of record n, without the zero fill of get. With 300
// bytes at length 128, record 3 has 300 - 256 = 44 bytes, and record 4 comes out negative, is
// clamped to 0 and gives an empty string.
std::string RecordFile::stored(std::int64_t n) const {
  const std::int64_t held =
      std::clamp<std::int64_t>(size_bytes() - (n - 1) * length_, 0, length_);
  if (held == 0) return {};
  return get(n).substr(0, static_cast<std::size_t>(held));
}

bool RecordFile::put(std::int64_t n, std::string_view bytes) {
  // Longer input is cut to one record, since put_range would carry the rest into the next one.
  std::string record(bytes.substr(0, static_cast<std::size_t>(length_)));
  record.resize(static_cast<std::size_t>(length_), ' ');
  return put_range(n, record);
}

std::string RecordFile::read_all() const {
  std::string out;
  guarded_call([&] { return fd_ < 0 ? doserr::BadFileNumber : hostfile::read_whole(fd_, out); },
               [&] { return hostfile::describe("GET", name_); });
  return out;
}

std::string RecordFile::get_range(std::int64_t first, std::int64_t count) const {
  std::string out;
  get_range(first, count, out);
  return out;
}

void RecordFile::get_range(std::int64_t first, std::int64_t count, std::string& out) const {
  std::int64_t offset = 0, bytes = 0;
  bool ok = guarded_call(
      [&] {
        // This test comes before record_span, which divides by length_: only a successful open
        // makes fd_ valid, and it sets a length of at least 1 with it.
        if (fd_ < 0) return doserr::BadFileNumber;
        if (int code = record_span(first, count, length_, offset, bytes)) return code;
        return hostfile::read_at(fd_, offset, static_cast<std::size_t>(bytes), out);
      },
      [&] { return hostfile::describe("GET", name_); });
  // A skipped read gives zero bytes, as a record past the end does.
  if (!ok) out.assign(static_cast<std::size_t>(bytes), '\0');
}

// Writes from record `first` on; a short last record is filled with blanks, which overwrite
// whatever the file held there.
bool RecordFile::put_range(std::int64_t first, std::string_view bytes) {
  std::string records = length_ > 0 ? whole_records(bytes, length_) : std::string();
  std::int64_t count = length_ > 0 ? static_cast<std::int64_t>(records.size()) / length_ : 0;
  return guarded_call(
      [&] {
        if (fd_ < 0) return doserr::BadFileNumber;
        if (!writable_) return doserr::WriteProtected;
        std::int64_t offset = 0, size = 0;
        if (int code = record_span(first, count, length_, offset, size)) return code;
        return hostfile::write_at(fd_, offset, records);
      },
      [&] { return hostfile::describe("PUT", name_); });
}

bool RecordFile::truncate(std::int64_t records) {
  return guarded_call(
      [&] {
        if (fd_ < 0) return doserr::BadFileNumber;
        if (!writable_) return doserr::WriteProtected;
        std::int64_t offset = 0, size = 0;
        // Taken as a span from record 1, the size is the new file length; 0 records empties the
        // file.
        if (int code = record_span(1, records, length_, offset, size)) return code;
        return hostfile::truncate_to(fd_, size);
      },
      [&] { return hostfile::describe("truncate", name_); });
}

}  // namespace kova::platform
