// Changes of files, seen before they happen. While a watcher is installed,
// every call of the platform that changes a file tells it first what is about
// to change, so that it can keep what the change overwrites (the rollback
// journal of a multi-record change does). A watcher answers 0, or the DOS
// error number that stops the change (the call then fails with it).
//
// The same calls are the crash points of the crash tests: with a crash point
// set, the process ends at once (_exit, nothing unwound or flushed) just
// before the n-th change, as a power cut or a kill would leave the files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace kova::platform {

class ChangeWatcher {
 public:
  virtual ~ChangeWatcher() = default;
  // Bytes offset..offset+count-1 of the open file fd are about to be written.
  virtual int before_write(int fd, std::int64_t offset, std::int64_t count) = 0;
  // The open file fd is about to be cut to `length` bytes.
  virtual int before_truncate(int fd, std::int64_t length) = 0;
  // The file at `host` is about to change as a whole: replaced by a new
  // file, removed, renamed away, or created.
  virtual int before_whole_change(const std::filesystem::path& host) = 0;
};

// Installs the watcher (nullptr removes it); the caller keeps it alive.
void set_change_watcher(ChangeWatcher* watcher);
ChangeWatcher* change_watcher();

// Crash tests: end the process with status 137 just before the n-th file
// change from now on (0: never). With `torn` a write at the crash point
// first writes half of its bytes.
void set_crash_point(long n, bool torn = false);
// The file changes counted since the crash point was set.
long crash_points_seen();

}  // namespace kova::platform

namespace kova::platform::hostfile {
// Counts one file change for the crash tests and ends the process when it is
// the crash point; a torn write first writes half of `bytes` to fd at
// `offset` (-1: at the file's position).
void crash_point(int fd = -1, std::int64_t offset = -1, std::string_view bytes = {});
// Whether a crash point is set.
bool crash_armed();
}  // namespace kova::platform::hostfile
