// The suite's home folder and the host folders of the drives.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "suite/config.h"

namespace kova::suite {

// --home when given, else $KOVA_HOME, else ~/.local/share/kova; absolute.
std::filesystem::path home_folder(const std::optional<std::string>& home_option);

// The host folder of drives A:, B: and C:: the home's folders A, B and C,
// or the folder a "drive.X=FOLDER" line of the configuration names (a
// relative folder lies under the home).
std::map<char, std::filesystem::path> drive_folders(const std::filesystem::path& home,
                                                    const Config& config);

// Drive C:, where the session starts, is mapped to a folder that is not
// there; what() names the drive and the folder.
class StartDriveMissing : public std::runtime_error {
 public:
  explicit StartDriveMissing(const std::filesystem::path& folder);
};

// Creates the home and the default drive folders, reads HOME/KOVA.CFG and
// maps the drives; C:\ is the current directory. A folder the configuration
// names is not created: while it is missing its drive is not ready.
// Returns the configuration read. Throws StartDriveMissing when C:'s folder
// is missing, std::runtime_error when the home cannot be made.
Config set_up_home(const std::filesystem::path& home);
// The home that set_up_home set up last.
const std::filesystem::path& suite_home();

}  // namespace kova::suite
