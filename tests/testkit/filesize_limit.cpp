#include "testkit/filesize_limit.h"

#include <csignal>

namespace kova::testkit {

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
  getrlimit(RLIMIT_FSIZE, &old_);
  rlimit lower = old_;
  lower.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &lower);
}

FileSizeLimit::~FileSizeLimit() { lift(); }

void FileSizeLimit::lift() { setrlimit(RLIMIT_FSIZE, &old_); }

}  // namespace kova::testkit
