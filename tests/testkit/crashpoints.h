// Crash tests: an operation is run in a child process that ends itself at
// its n-th file change (nothing unwound, nothing flushed), whole or with that
// write torn in half, for every n from the first change to the last. After
// each crash the test opens the files again and checks that they are the
// old ones or the new ones.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace kova::testkit {

// The files of a folder by name (names beginning with a dot, which no DOS
// name reaches, left out).
using FolderImage = std::map<std::string, std::string>;
FolderImage folder_image(const std::filesystem::path& folder);
// Makes the folder hold exactly the image (its files written over in place).
void restore_folder(const std::filesystem::path& folder, const FolderImage& image);

// Runs op in a child process with a crash point at its n-th change (0: none).
// Returns the child's exit status (137 after a crash); `changes` gets the
// number of changes the child made when it was not stopped.
int run_in_child(const std::function<void()>& op, long n, bool torn, long* changes = nullptr);

// What a crash run found: the number of crash points, and the first one
// after which the reopened folder was neither the old image nor the new.
struct CrashReport {
  long points = 0;
  long damaged_at = 0;  // 0: none
  bool torn = false;
  std::string difference;  // the files that differ, at damaged_at
};

// For every crash point of op, whole and torn: restores `before`, crashes
// op there, runs `reopen` in this process, and compares the folder with
// `before` and with what op leaves when it runs to its end. `accept` may
// take other outcomes as sound (the image after reopening); by default only
// the old and the new images are.
CrashReport crash_every_point(const std::filesystem::path& folder, const std::function<void()>& op,
                              const std::function<void()>& reopen,
                              const std::function<bool(const FolderImage&)>& accept = {});

}  // namespace kova::testkit
