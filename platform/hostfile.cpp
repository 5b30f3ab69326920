#include "platform/hostfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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
  int opened = ::open(host.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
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
  out.assign(count, '\0');
  std::size_t got = 0;
  return read_into(fd, offset, out.data(), count, got);  // past the end stays zero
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
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return last_error(HostAccess::Write);
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

std::string describe(std::string_view action, std::string_view dos_name) {
  std::string out(action);
  out += ' ';
  out += dos_name;
  return out;
}

}  // namespace kova::platform::hostfile
