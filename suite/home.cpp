/*
 * Finds the suite's home folder and sets up drives A:, B: and C: on host folders. home_folder only
 * works out the path; set_up_home then creates it, reads the configuration and hands each drive's
 * folder to the platform layer. It also records the path that suite_home returns, which is empty
 * until then.
 */
#include "suite/home.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/dos.h"

namespace kova::suite {

namespace fs = std::filesystem;

namespace {

constexpr char kDrives[] = {'A', 'B', 'C'};

fs::path user_home() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  const passwd* pw = getpwuid(getuid());
  if (pw && pw->pw_dir) return pw->pw_dir;
  throw std::runtime_error("cannot tell the user's home folder: set --home or KOVA_HOME");
}

void make_folder(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) throw std::runtime_error("cannot create folder " + folder.string() + ": " + ec.message());
}

}  // namespace

fs::path home_folder(const std::optional<std::string>& home_option) {
  if (home_option) return fs::absolute(*home_option);
  const char* env = std::getenv("KOVA_HOME");
  if (env && *env) return fs::absolute(env);
  return user_home() / ".local" / "share" / "kova";
}

std::map<char, fs::path> drive_folders(const fs::path& home, const Config& config) {
  std::map<char, fs::path> folders;
  for (char d : kDrives) {
    std::optional<std::string> set = config.get(std::string("drive.") + d);
    // An absolute path in the setting replaces the home, because joining paths drops the left side
    // then: drive.B=disks gives HOME/disks, drive.B=/mnt/b gives /mnt/b.
    folders[d] = (set && !set->empty()) ? home / *set : home / std::string(1, d);
  }
  return folders;
}

namespace {
fs::path g_home;
}  // namespace

const fs::path& suite_home() { return g_home; }

StartDriveMissing::StartDriveMissing(const fs::path& folder)
    : std::runtime_error("drive C: is mapped in KOVA.CFG to the folder " + folder.string() +
                         ", which does not exist") {}

Config set_up_home(const fs::path& home) {
  make_folder(home);
  g_home = home;
  Config config = Config::read(home / "KOVA.CFG");
  for (const auto& [drive, folder] : drive_folders(home, config)) {
    // A setting that spells out the default, as drive.A=A, compares equal here, so its folder is
    // created too.
    if (folder == home / std::string(1, drive)) make_folder(folder);
    platform::set_drive_folder(drive, folder);
  }
  std::error_code ec;
  // With the error code given, a folder that cannot be examined counts as missing instead of
  // throwing.
  if (!fs::is_directory(platform::drive_folder('C'), ec))
    throw StartDriveMissing(platform::drive_folder('C'));
  platform::set_current_drive('C');
  platform::set_current_directory("\\");
  return config;
}

}  // namespace kova::suite
