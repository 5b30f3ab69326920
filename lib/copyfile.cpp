#include "lib/copyfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "platform/dos.h"
#include "platform/hostfile.h"

namespace kova::lib {

namespace {

constexpr std::size_t kBlock = 4096;
constexpr std::size_t kNameLimit = 79;

// The name DOS is handed: up to its zero byte, at most 79 characters.
std::string dos_name(const std::string& name) {
  return name.substr(0, std::min(name.find('\0'), kNameLimit));
}

// An open host file, closed when it goes.
class Handle {
 public:
  ~Handle() {
    if (fd >= 0) ::close(fd);
  }
  int fd = -1;
};

ssize_t read_block(int fd, char* buf) {
  ssize_t n;
  do n = ::read(fd, buf, kBlock);
  while (n < 0 && errno == EINTR);
  return n;
}

// Copies the whole file; false on a read error or a short write.
bool copy_blocks(int from, int to) {
  char buf[kBlock];
  while (true) {
    ssize_t got = read_block(from, buf);
    if (got < 0) return false;
    if (got > 0 && platform::hostfile::write_all(
                       to, std::string_view(buf, static_cast<std::size_t>(got))) != 0)
      return false;
    if (static_cast<std::size_t>(got) < kBlock) return true;
  }
}

// Whether the destination is the open source itself. DOS refuses to create
// a file that is open with writing denied to others; here the copy is
// refused so that the source is never truncated.
bool is_same_file(const struct stat& source, const std::string& destination) {
  std::filesystem::path host;
  struct stat st {};
  return platform::resolve_dos_path(destination, host) == 0 && ::stat(host.c_str(), &st) == 0 &&
         st.st_dev == source.st_dev && st.st_ino == source.st_ino;
}

}  // namespace

void COPYFILE(const std::string& source, const std::string& destination, int& result) {
  std::string from_name = dos_name(source), to_name = dos_name(destination);
  if (from_name.empty() || to_name.empty()) {
    result = -1;
    return;
  }
  Handle from, to;
  if (int code = platform::hostfile::open_dos(from_name, O_RDONLY, from.fd)) {
    result = code;
    return;
  }
  struct stat st {};
  if (::fstat(from.fd, &st) != 0 || is_same_file(st, to_name) ||
      platform::hostfile::open_dos(to_name, O_WRONLY | O_CREAT | O_TRUNC, to.fd) != 0 ||
      !copy_blocks(from.fd, to.fd)) {
    result = -1;
    return;
  }
  struct timespec times[2] = {st.st_atim, st.st_mtim};
  ::futimens(to.fd, times);
  result = 0;
}

}  // namespace kova::lib
