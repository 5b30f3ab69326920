#include "platform/hostfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/changewatch.h"
#include "platform/dos.h"
#include "platform/doserror.h"

namespace kova::platform::hostfile {

namespace {

int last_error(HostAccess access) { return dos_error_from_errno(errno, access); }

// Reads up to `count` bytes at `offset`: one pread for a regular file, more
// only when the host hands the bytes over in parts.
int read_into(int fd, std::int64_t offset, char* buf, std::size_t count, std::size_t& got) {
  got = 0;
  while (got < count) {
    ssize_t n =
        ::pread(fd, buf + got, count - got, static_cast<off_t>(offset) + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return last_error(HostAccess::Read);
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return 0;
}

// An opening that creates a file is a change of the folder, and one that
// cuts the file a change of its bytes.
int before_open(const std::filesystem::path& host, int flags) {
  if ((flags & (O_CREAT | O_TRUNC)) == 0 || (!change_watcher() && !crash_armed())) return 0;
  struct stat st {};
  const bool exists = ::stat(host.c_str(), &st) == 0;
  if (exists && (flags & O_TRUNC) == 0) return 0;
  ChangeWatcher* w = change_watcher();
  if (exists && w) return 0;  // the cut is made by truncate_to, which counts it
  if (!exists && w)
    if (int code = w->before_whole_change(host)) return code;
  crash_point();
  return 0;
}

}  // namespace

std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// Only a regular file is a DOS file. The open does not wait (a pipe would
// wait for its writer); the file is then used with ordinary blocking calls.
int open_dos(std::string_view dos_name, int flags, int& fd) {
  std::filesystem::path host;
  if (int code = resolve_dos_path(dos_name, host)) return code;
  if (int code = before_open(host, flags)) return code;
  // A file cut empty by its opening is cut after the watcher has seen it.
  const bool cut = (flags & O_TRUNC) != 0 && change_watcher() != nullptr;
  int opened = ::open(host.c_str(), (flags & ~(cut ? O_TRUNC : 0)) | O_CLOEXEC | O_NONBLOCK, 0666);
  if (opened < 0) {
    bool writing = (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
    return last_error(writing ? HostAccess::Write : HostAccess::Read);
  }
  struct stat st {};
  if (::fstat(opened, &st) != 0 || !S_ISREG(st.st_mode) ||
      ::fcntl(opened, F_SETFL, ::fcntl(opened, F_GETFL) & ~O_NONBLOCK) != 0) {
    ::close(opened);
    return doserr::AccessError;
  }
  if (cut) {
    if (int code = truncate_to(opened, 0)) {
      ::close(opened);
      return code;
    }
  }
  fd = opened;
  return 0;
}

int size_of(int fd, std::int64_t& size) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return last_error(HostAccess::Read);
  size = st.st_size;
  return 0;
}

int read_at(int fd, std::int64_t offset, std::size_t count, std::string& out) {
  // A buffer of the size already is read into as it stands.
  out.resize(count);
  std::size_t got = 0;
  const int code = read_into(fd, offset, out.data(), count, got);
  std::fill(out.begin() + static_cast<std::ptrdiff_t>(got), out.end(), '\0');  // past the end
  return code;
}

int read_whole(int fd, std::string& out) {
  std::int64_t size = 0;
  if (int code = size_of(fd, size)) return code;
  out.resize(static_cast<std::size_t>(size));
  std::size_t got = 0;
  int code = read_into(fd, 0, out.data(), out.size(), got);
  out.resize(got);
  return code;
}

int write_at(int fd, std::int64_t offset, std::string_view bytes) {
  if (ChangeWatcher* w = change_watcher())
    if (int code = w->before_write(fd, offset, static_cast<std::int64_t>(bytes.size()))) return code;
  crash_point(fd, offset, bytes);
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                         static_cast<off_t>(offset) + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return last_error(HostAccess::Write);
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

int write_all(int fd, std::string_view bytes) {
  if (ChangeWatcher* w = change_watcher()) {
    // At the file's position, or at its end when it is open for appending.
    std::int64_t at = ::lseek(fd, 0, SEEK_CUR);
    if ((::fcntl(fd, F_GETFL) & O_APPEND) != 0)
      if (int code = size_of(fd, at)) return code;
    if (int code = w->before_write(fd, at, static_cast<std::int64_t>(bytes.size()))) return code;
  }
  crash_point(fd, -1, bytes);
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return last_error(HostAccess::Write);
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

int truncate_to(int fd, std::int64_t length) {
  if (ChangeWatcher* w = change_watcher())
    if (int code = w->before_truncate(fd, length)) return code;
  crash_point();
  return ::ftruncate(fd, static_cast<off_t>(length)) == 0 ? 0 : last_error(HostAccess::Write);
}

int rename_path(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (ChangeWatcher* w = change_watcher()) {
    if (int code = w->before_whole_change(from)) return code;
    if (int code = w->before_whole_change(to)) return code;
  }
  crash_point();
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : last_error(HostAccess::Write);
}

int remove_path(const std::filesystem::path& host) {
  if (ChangeWatcher* w = change_watcher())
    if (int code = w->before_whole_change(host)) return code;
  crash_point();
  return ::unlink(host.c_str()) == 0 ? 0 : last_error(HostAccess::Write);
}

int link_path(const std::filesystem::path& from, const std::filesystem::path& to) {
  crash_point();
  return ::link(from.c_str(), to.c_str()) == 0 ? 0 : last_error(HostAccess::Write);
}

// A crash point stands for the process ending, which leaves the system's
// cache of the files as it is: a sync changes nothing a crash test can see,
// so none is made while a crash point is set.
int sync_fd(int fd) {
  if (crash_armed()) return 0;
  return ::fsync(fd) == 0 ? 0 : last_error(HostAccess::Write);
}

int sync_data(int fd) {
  if (crash_armed()) return 0;
  return ::fdatasync(fd) == 0 ? 0 : last_error(HostAccess::Write);
}

void sync_folder(const std::filesystem::path& folder) {
  if (crash_armed()) return;
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string describe(std::string_view action, std::string_view dos_name) {
  std::string out(action);
  out += ' ';
  out += dos_name;
  return out;
}

}  // namespace kova::platform::hostfile
