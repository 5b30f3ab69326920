// A full disk for tests: lowers the largest file this process may write, so
// that a write past it fails (as "disk full") with part of it written. The
// limit is lifted again at the end.
#pragma once

#include <sys/resource.h>

namespace kova::testkit {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  void lift();

 private:
  rlimit old_{};
};

}  // namespace kova::testkit
