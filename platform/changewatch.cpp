/*
 * Keeps the installed watcher and a running count of file changes that can end the process at a
 * chosen one. set_crash_point restarts the count, so with n = 3 the third crash_point call after
 * it ends the process.
 */
#include "platform/changewatch.h"

#include <unistd.h>

namespace kova::platform {

namespace {
ChangeWatcher* g_watcher = nullptr;
long g_crash_at = 0;
long g_seen = 0;
bool g_torn = false;
}  // namespace

void set_change_watcher(ChangeWatcher* watcher) { g_watcher = watcher; }
ChangeWatcher* change_watcher() { return g_watcher; }

void set_crash_point(long n, bool torn) {
  g_crash_at = n;
  g_seen = 0;
  g_torn = torn;
}

long crash_points_seen() { return g_seen; }

bool hostfile::crash_armed() { return g_crash_at != 0; }

void hostfile::crash_point(int fd, std::int64_t offset, std::string_view bytes) {
  ++g_seen;
  if (g_crash_at == 0 || g_seen != g_crash_at) return;
  if (g_torn && fd >= 0 && bytes.size() > 1) {
    // Rounded down: of 5 bytes, 2 are written.
    const std::size_t half = bytes.size() / 2;
    if (offset < 0)
      (void)!::write(fd, bytes.data(), half);
    else
      (void)!::pwrite(fd, bytes.data(), half, static_cast<off_t>(offset));
  }
  ::_exit(137);
}

}  // namespace kova::platform
