/*
 * Runs an operation on files in forked children that stop at a chosen change, and compares the
 * folder left behind with its images before and after a full run. crash_every_point first lets the
 * operation finish once to count its changes, then restores, crashes, reopens and compares for
 * each point. The child shares no memory with the test, so its files, its exit status and the
 * count sent through a pipe are what comes back.
 */
#include "testkit/crashpoints.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <set>
#include <sstream>

#include "platform/changewatch.h"
#include "testkit/tempdir.h"

namespace kova::testkit {

namespace fs = std::filesystem;

FolderImage folder_image(const fs::path& folder) {
  FolderImage image;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || name[0] == '.' || !entry.is_regular_file()) continue;
    image[name] = read_host_file(entry.path());
  }
  return image;
}

// Files of the image are written over in place, so that a file the test
// holds open is the file restored.
void restore_folder(const fs::path& folder, const FolderImage& image) {
  // Files the image does not name are removed. Dot files are among them when the image comes from
  // folder_image, which leaves them out; subfolders stay.
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file() && !image.count(entry.path().filename().string()))
      fs::remove(entry.path());
  for (const auto& [name, bytes] : image) write_host_file(folder / name, bytes);
}

int run_in_child(const std::function<void()>& op, long n, bool torn, long* changes) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) return -1;
  // Output still in the stdio buffers would be copied into the child and could be written twice.
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipe_fds[0]);
    platform::set_crash_point(n, torn);
    // An exception must not unwind into the child's copy of the test program; the child still
    // reports its count and leaves by _exit.
    try {
      op();
    } catch (...) {
    }
    const long seen = platform::crash_points_seen();
    (void)!::write(pipe_fds[1], &seen, sizeof seen);
    ::_exit(0);
  }
  ::close(pipe_fds[1]);
  long seen = 0;
  // A child that crashed has written nothing. The read then returns 0, because the parent closed
  // its own write end above, and the count stays 0.
  const bool got = ::read(pipe_fds[0], &seen, sizeof seen) == static_cast<ssize_t>(sizeof seen);
  ::close(pipe_fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (changes) *changes = got ? seen : 0;
  // Death by a signal is given as 128 plus its number, so SIGKILL (9) gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

namespace {

// Each file as old, new or neither.
std::string differences(const FolderImage& got, const FolderImage& before,
                        const FolderImage& after) {
  std::ostringstream out;
  // A null `bytes` stands for a file that is not there, and it matches an image that lacks the
  // name as well.
  auto same = [](const FolderImage& image, const std::string& name, const std::string* bytes) {
    auto it = image.find(name);
    return it == image.end() ? bytes == nullptr : bytes != nullptr && it->second == *bytes;
  };
  std::set<std::string> names;
  for (const auto* image : {&got, &before, &after})
    for (const auto& [name, bytes] : *image) names.insert(name);
  for (const auto& name : names) {
    auto it = got.find(name);
    const std::string* bytes = it == got.end() ? nullptr : &it->second;
    const bool old = same(before, name, bytes), now = same(after, name, bytes);
    if (old && now) continue;
    out << name << (old ? " old " : now ? " new " : bytes ? " neither " : " missing ");
  }
  return out.str();
}

}  // namespace

CrashReport crash_every_point(const fs::path& folder, const std::function<void()>& op,
                              const std::function<void()>& reopen,
                              const std::function<bool(const FolderImage&)>& accept) {
  CrashReport report;
  const FolderImage before = folder_image(folder);
  run_in_child(op, 0, false, &report.points);
  // Reopening comes before the image is taken, so whatever it changes belongs to the new state
  // too.
  reopen();
  const FolderImage after = folder_image(folder);
  for (bool torn : {false, true}) {
    for (long n = 1; n <= report.points; ++n) {
      restore_folder(folder, before);
      run_in_child(op, n, torn);
      reopen();
      const FolderImage got = folder_image(folder);
      const bool sound = accept ? accept(got) : (got == before || got == after);
      if (!sound) {
        report.damaged_at = n;
        report.torn = torn;
        report.difference = differences(got, before, after);
        // The folder is put back on this early way out as well, so the caller gets it as it was.
        restore_folder(folder, before);
        return report;
      }
    }
  }
  restore_folder(folder, before);
  return report;
}

}  // namespace kova::testkit
