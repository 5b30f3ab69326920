#include "data/rollback.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <map>
#include <stdexcept>
#include <system_error>

#include "data/fields.h"
#include "platform/changewatch.h"
#include "platform/dos.h"
#include "platform/doserror.h"
#include "platform/hostfile.h"

namespace kova::data {

namespace fs = std::filesystem;
namespace hf = platform::hostfile;

namespace {

// The journal: a header (magic, salt, operation) and entries, each ended by
// a checksum that covers the salt, so that bytes of an earlier journal never
// read as entries of this one. An entry cut short or spoilt ends the journal:
// the change it was to protect had not been made.
//
//   header  "KOVARBK1" salt:8 oplen:1 op            sum:8
//   'F'     file:2 namelen:1 name old-length:8 (-1: the file did not exist)
//   'W'     file:2 offset:8 count:4 bytes           the bytes overwritten
//   'K'     file:2 namelen:1 name                   the old file kept whole
constexpr std::string_view kMagic = "KOVARBK1";
constexpr std::string_view kKeepPrefix = "RB";

void put_le(std::string& out, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A 64-bit checksum, eight bytes at a time (the journal holds whole charts).
std::uint64_t checksum(std::string_view salt, std::string_view bytes) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ bytes.size();
  auto mix = [&h](std::uint64_t word) {
    h = (h ^ word) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 29;
  };
  for (std::string_view part : {salt, bytes}) {
    std::size_t i = 0;
    for (; i + 8 <= part.size(); i += 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, part.data() + i, 8);
      mix(word);
    }
    std::uint64_t tail = 0;
    if (i < part.size()) std::memcpy(&tail, part.data() + i, part.size() - i);
    mix(tail ^ (static_cast<std::uint64_t>(part.size() - i) << 56));
  }
  return h;
}

// Reads the journal's bytes one field at a time; any read past the end
// leaves it failed.
class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : bytes_(bytes) {}
  bool ok() const { return ok_; }
  std::size_t pos() const { return pos_; }
  bool at_end() const { return pos_ >= bytes_.size(); }
  std::uint64_t le(int n) {
    if (!take(static_cast<std::size_t>(n))) return 0;
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i)
      v |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes_[pos_ - n + i])) << (8 * i);
    return v;
  }
  std::string_view text(std::size_t n) {
    if (!take(n)) return {};
    return bytes_.substr(pos_ - n, n);
  }
  std::string_view since(std::size_t start) const { return bytes_.substr(start, pos_ - start); }

 private:
  bool take(std::size_t n) {
    if (!ok_ || bytes_.size() - pos_ < n) return ok_ = false;
    pos_ += n;
    return true;
  }
  std::string_view bytes_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

struct Entry {
  char kind = 0;
  int file = 0;
  std::string name;        // F: the file, K: its kept copy
  std::int64_t value = 0;  // F: old length, W: offset
  std::string bytes;       // W
};

struct ParsedJournal {
  bool header_ok = false;
  std::map<int, Entry> files;  // the F entries by file number
  std::vector<Entry> changes;  // W and K in journal order
};

bool plain_name(std::string_view name) {
  return !name.empty() && name.find_first_of("/\\:") == std::string_view::npos &&
         platform::valid_dos_name(name);
}

bool read_entry(Cursor& in, std::string_view salt, Entry& e) {
  const std::size_t start = in.pos();
  e.kind = static_cast<char>(in.le(1));
  e.file = static_cast<int>(in.le(2));
  if (e.kind == 'F' || e.kind == 'K') {
    e.name = std::string(in.text(static_cast<std::size_t>(in.le(1))));
    if (e.kind == 'F') e.value = static_cast<std::int64_t>(in.le(8));
  } else if (e.kind == 'W') {
    e.value = static_cast<std::int64_t>(in.le(8));
    e.bytes = std::string(in.text(static_cast<std::size_t>(in.le(4))));
  } else {
    return false;
  }
  const std::string_view body = in.since(start);
  const std::uint64_t sum = in.le(8);
  if (!in.ok() || sum != checksum(salt, body)) return false;
  if (e.kind != 'W' && !plain_name(e.name)) return false;
  return e.kind != 'W' || e.value >= 0;
}

ParsedJournal parse_journal(std::string_view bytes) {
  ParsedJournal out;
  Cursor in(bytes);
  if (in.text(kMagic.size()) != kMagic) return out;
  const std::string salt(in.text(8));
  in.text(static_cast<std::size_t>(in.le(1)));
  const std::string_view header = in.since(0);
  if (!in.ok() || in.le(8) != checksum({}, header) || !in.ok()) return out;
  out.header_ok = true;
  while (!in.at_end()) {
    Entry e;
    if (!read_entry(in, salt, e)) break;
    if (e.kind == 'F')
      out.files[e.file] = e;
    else if (out.files.count(e.file))
      out.changes.push_back(std::move(e));
  }
  return out;
}

bool host_exists(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0;
}

int errno_code() { return platform::dos_error_from_errno(errno, platform::HostAccess::Write); }

// Opens a host file for writing, runs op on it, flushes and closes it.
template <class Op>
int with_file(const fs::path& host, int flags, Op&& op) {
  int fd = ::open(host.c_str(), O_WRONLY | O_CLOEXEC | flags, 0666);
  if (fd < 0) return errno_code();
  int code = op(fd);
  if (code == 0) code = hf::sync_fd(fd);
  ::close(fd);
  return code;
}

// Undoes the changes of a journal, newest first, then gives every file its
// old length (a file that did not exist is removed), and deletes the journal.
Recovery play_back(const fs::path& journal) {
  std::string bytes;
  {
    int fd = ::open(journal.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? Recovery::Nothing : Recovery::Failed;
    const int code = hf::read_whole(fd, bytes);
    ::close(fd);
    if (code != 0) return Recovery::Failed;
  }
  const fs::path folder = journal.parent_path();
  const ParsedJournal parsed = parse_journal(bytes);
  const bool undo = parsed.header_ok && !parsed.files.empty();
  if (undo) {
    for (auto it = parsed.changes.rbegin(); it != parsed.changes.rend(); ++it) {
      const fs::path host = folder / parsed.files.at(it->file).name;
      int code = 0;
      if (it->kind == 'W') {
        code = with_file(host, O_CREAT,
                         [&](int fd) { return hf::write_at(fd, it->value, it->bytes); });
      } else if (host_exists(folder / it->name)) {
        code = hf::rename_path(folder / it->name, host);
      }
      if (code != 0) return Recovery::Failed;
    }
    for (const auto& listed : parsed.files) {
      const Entry& f = listed.second;
      const fs::path host = folder / f.name;
      int code = 0;
      if (f.value < 0 && host_exists(host))
        code = hf::remove_path(host);
      else if (f.value >= 0 && host_exists(host))
        code = with_file(host, 0, [&](int fd) { return hf::truncate_to(fd, f.value); });
      if (code != 0) return Recovery::Failed;
    }
    hf::sync_folder(folder);
  }
  if (hf::remove_path(journal) != 0) return Recovery::Failed;
  hf::sync_folder(folder);
  return undo ? Recovery::RolledBack : Recovery::Discarded;
}

// Kept files a journal names: RB + six digits + the extension.
bool is_keep_name(const std::string& name, std::string_view ext) {
  if (name.size() != 8 + ext.size() || name.compare(0, 2, kKeepPrefix) != 0) return false;
  for (std::size_t i = 2; i < 8; ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  return hf::upper(name.substr(8)) == hf::upper(ext);
}

void remove_kept_files(const fs::path& folder, std::string_view ext) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (is_keep_name(entry.path().filename().string(), ext)) hf::remove_path(entry.path());
}

}  // namespace

std::string rollback_journal_name(std::string_view data_path, std::string_view client_ext) {
  return std::string(data_path) + "ROLLBACK" + std::string(name_extension(client_ext));
}

// The journal of one open operation: the change watcher that keeps what the
// operation's writes overwrite.
class RollbackJournal : public platform::ChangeWatcher {
 public:
  explicit RollbackJournal(std::string_view operation) : operation_(operation) {}
  ~RollbackJournal() override { close_journal(); }

  void track(std::string_view dos_name);
  void open();
  bool commit();
  void roll_back();
  bool active() const { return active_; }

  int before_write(int fd, std::int64_t offset, std::int64_t count) override;
  int before_truncate(int fd, std::int64_t length) override;
  int before_whole_change(const fs::path& host) override;

 private:
  struct File {
    std::string name;  // host name in the folder
    fs::path host;
    std::int64_t old_length = -1;  // -1: the file did not exist
    dev_t dev = 0;
    ino_t ino = 0;
    bool whole = false;    // kept whole or created: its writes need no journal
    bool changed = false;  // to be flushed at the commit
    bool listed = false;   // its F entry is in the journal
    std::map<std::int64_t, std::int64_t> saved;  // byte ranges journaled
  };

  File* file_of(int fd);
  int ensure_journal();
  int sync_journal();
  int list(File& f);
  int append(std::string entry);
  int save(File& f, int fd, std::int64_t from, std::int64_t to);
  int keep(File& f);
  void close_journal();

  std::string operation_;
  fs::path folder_;
  std::string ext_;
  fs::path path_;
  fs::path spare_;  // the file of the last journal, kept to be written over
  std::vector<File> files_;
  std::string salt_;
  int fd_ = -1;
  std::int64_t end_ = 0;  // where the next entry goes
  int kept_ = 0;
  bool active_ = false;     // the watcher of the open operation
  bool journaled_ = false;  // the journal file exists and must be played back or deleted
};

void RollbackJournal::track(std::string_view dos_name) {
  fs::path host;
  if (platform::resolve_dos_path(dos_name, host) != 0) return;  // its writes fail too
  host = host.lexically_normal();
  for (const File& f : files_)
    if (f.host == host) return;
  if (files_.empty()) {
    folder_ = host.parent_path();
    ext_ = host.extension().string();
    path_ = folder_ / ("ROLLBACK" + hf::upper(ext_));
    spare_ = folder_ / (".ROLLBACK" + hf::upper(ext_));
  } else if (host.parent_path() != folder_) {
    throw std::logic_error("rollback files lie in more than one folder");
  }
  File f;
  f.name = host.filename().string();
  f.host = host;
  struct stat st {};
  if (::stat(host.c_str(), &st) == 0) {
    f.old_length = st.st_size;
    f.dev = st.st_dev;
    f.ino = st.st_ino;
  }
  files_.push_back(std::move(f));
  if (fd_ >= 0) list(files_.back());
}

void RollbackJournal::open() {
  // A journal that an earlier run could not play back goes first.
  if (!path_.empty() && host_exists(path_)) play_back(path_);
  active_ = true;
  platform::set_change_watcher(this);
}

RollbackJournal::File* RollbackJournal::file_of(int fd) {
  if (fd == fd_) return nullptr;
  struct stat st {};
  if (::fstat(fd, &st) != 0) return nullptr;
  for (File& f : files_)
    if (!f.whole && f.old_length >= 0 && f.dev == st.st_dev && f.ino == st.st_ino) return &f;
  return nullptr;
}

int RollbackJournal::append(std::string entry) {
  put_le(entry, checksum(salt_, entry), 8);
  const int code = hf::write_at(fd_, end_, entry);
  end_ += static_cast<std::int64_t>(entry.size());
  return code;
}

int RollbackJournal::list(File& f) {
  std::string e = "F";
  put_le(e, static_cast<std::uint64_t>(&f - files_.data()), 2);
  put_le(e, f.name.size(), 1);
  e += f.name;
  put_le(e, static_cast<std::uint64_t>(f.old_length), 8);
  f.listed = true;
  return append(e);
}

// The journal is made at the first change, with every file's old length,
// and reaches the disk (with its folder entry) before that change does. The
// file of the last committed journal is written over rather than made anew,
// which spares the disk allocating (and later freeing) its space: its header
// is rewritten with a new salt before it takes the journal's name, so that
// nothing of the old journal ever reads as an entry of the new one.
int RollbackJournal::ensure_journal() {
  if (fd_ >= 0) return 0;
  const bool reuse = host_exists(spare_);
  if (!reuse) hf::crash_point();
  fd_ = ::open((reuse ? spare_ : path_).c_str(),
               O_RDWR | O_CREAT | O_CLOEXEC | (reuse ? 0 : O_TRUNC), 0666);
  if (fd_ < 0) return errno_code();
  end_ = 0;
  if (!reuse) journaled_ = true;
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  salt_.clear();
  put_le(salt_, static_cast<std::uint64_t>(now) ^ (static_cast<std::uint64_t>(::getpid()) << 40),
         8);
  std::string header(kMagic);
  header += salt_;
  const std::string op = operation_.substr(0, 255);
  put_le(header, op.size(), 1);
  header += op;
  put_le(header, checksum({}, header), 8);
  int code = hf::write_at(fd_, 0, header);
  end_ = static_cast<std::int64_t>(header.size());
  for (File& f : files_)
    if (code == 0) code = list(f);
  if (code == 0) code = sync_journal();
  if (code == 0 && reuse) code = hf::rename_path(spare_, path_);
  if (code == 0) journaled_ = true;
  hf::sync_folder(folder_);
  return code;
}

int RollbackJournal::sync_journal() { return hf::sync_data(fd_); }

// Journals the old bytes of from..to-1 that lie within the file's old length
// and are not journaled yet.
int RollbackJournal::save(File& f, int fd, std::int64_t from, std::int64_t to) {
  to = std::min(to, f.old_length);
  std::int64_t at = std::max<std::int64_t>(from, 0);
  bool wrote = false;
  while (at < to) {
    auto next = f.saved.upper_bound(at);
    if (next != f.saved.begin()) {
      auto prev = std::prev(next);
      if (prev->second > at) {
        at = prev->second;
        continue;
      }
    }
    const std::int64_t end = next == f.saved.end() ? to : std::min(to, next->first);
    const auto count = static_cast<std::size_t>(end - at);
    std::string e;
    e.reserve(count + 32);
    e += 'W';
    put_le(e, static_cast<std::uint64_t>(&f - files_.data()), 2);
    put_le(e, static_cast<std::uint64_t>(at), 8);
    put_le(e, count, 4);
    // The old bytes are read straight into the entry.
    const std::size_t head = e.size();
    e.resize(head + count);
    const ssize_t got = ::pread(fd, e.data() + head, count, static_cast<off_t>(at));
    if (got != static_cast<ssize_t>(count))
      return got < 0 ? errno_code() : platform::doserr::AccessError;
    if (int code = append(std::move(e))) return code;
    f.saved[at] = end;
    wrote = true;
    at = end;
  }
  return wrote ? sync_journal() : 0;
}

int RollbackJournal::before_write(int fd, std::int64_t offset, std::int64_t count) {
  File* f = file_of(fd);
  if (!f) return 0;
  if (int code = ensure_journal()) return code;
  f->changed = true;
  return save(*f, fd, offset, offset + count);
}

int RollbackJournal::before_truncate(int fd, std::int64_t length) {
  File* f = file_of(fd);
  if (!f) return 0;
  if (int code = ensure_journal()) return code;
  f->changed = true;
  return save(*f, fd, length, f->old_length);
}

int RollbackJournal::before_whole_change(const fs::path& host) {
  const fs::path normal = host.lexically_normal();
  for (File& f : files_) {
    if (f.host != normal || f.whole) continue;
    if (int code = ensure_journal()) return code;
    f.whole = true;
    return f.old_length >= 0 && host_exists(f.host) ? keep(f) : 0;
  }
  return 0;
}

// Keeps the old file whole under a name of its own: a second name for the
// same bytes, or a copy where the disk cannot give one.
int RollbackJournal::keep(File& f) {
  fs::path kept;
  std::string name;
  do {
    std::string digits = std::to_string(++kept_);
    name =
        std::string(kKeepPrefix) + std::string(6 - digits.size(), '0') + digits + hf::upper(ext_);
    kept = folder_ / name;
  } while (host_exists(kept));
  if (hf::link_path(f.host, kept) != 0) {
    std::error_code ec;
    if (!fs::copy_file(f.host, kept, ec) || ec) return platform::doserr::DiskFull;
    if (int code = with_file(kept, 0, [](int) { return 0; })) return code;
  }
  hf::sync_folder(folder_);
  std::string e = "K";
  put_le(e, static_cast<std::uint64_t>(&f - files_.data()), 2);
  put_le(e, name.size(), 1);
  e += name;
  if (int code = append(e)) return code;
  return sync_journal();
}

void RollbackJournal::close_journal() {
  if (active_ && platform::change_watcher() == this) platform::set_change_watcher(nullptr);
  active_ = false;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool RollbackJournal::commit() {
  if (!active_) return false;
  close_journal();
  if (!journaled_) return true;
  for (const File& f : files_) {
    if (!f.changed || f.whole) continue;
    const bool ok =
        platform::guarded_call([&] { return with_file(f.host, 0, [](int) { return 0; }); },
                               [&] { return hf::describe("flush", f.name); });
    if (!ok) {
      roll_back();
      return false;
    }
  }
  hf::sync_folder(folder_);
  // The commit: the journal leaves its name (its file is kept for the next).
  if (hf::rename_path(path_, spare_) != 0) {
    roll_back();
    return false;
  }
  journaled_ = false;
  hf::sync_folder(folder_);
  remove_kept_files(folder_, ext_);
  return true;
}

// A journal that cannot be played back now stays for the next opening.
void RollbackJournal::roll_back() {
  close_journal();
  if (journaled_) play_back(path_);
  journaled_ = false;
}

RollbackScope::RollbackScope(std::string_view operation,
                             std::initializer_list<std::string_view> files)
    : RollbackScope(operation, std::vector<std::string>(files.begin(), files.end())) {}

RollbackScope::RollbackScope(std::string_view operation, const std::vector<std::string>& files) {
  auto* open = dynamic_cast<RollbackJournal*>(platform::change_watcher());
  if (open && open->active()) {
    // Joins the open operation: its journal and its commit count for both.
    journal_ = std::shared_ptr<RollbackJournal>(std::shared_ptr<RollbackJournal>{}, open);
    for (const auto& f : files) journal_->track(f);
    return;
  }
  journal_ = std::make_shared<RollbackJournal>(operation);
  outermost_ = true;
  for (const auto& f : files) journal_->track(f);
  journal_->open();
}

RollbackScope::~RollbackScope() {
  if (!done_) journal_->roll_back();
}

void RollbackScope::track(std::string_view file) { journal_->track(file); }

bool RollbackScope::commit() {
  const bool ok = outermost_ ? journal_->commit() : journal_->active();
  done_ = true;
  return ok;
}

Recovery recover_client_files(std::string_view data_path, std::string_view client_ext) {
  fs::path journal;
  if (platform::resolve_dos_path(rollback_journal_name(data_path, client_ext), journal) != 0)
    return Recovery::Nothing;
  const Recovery found = play_back(journal);
  // Files kept for a journal that is gone (a commit cut short) go too.
  if (found != Recovery::Failed) remove_kept_files(journal.parent_path(), name_extension(client_ext));
  return found;
}

}  // namespace kova::data
