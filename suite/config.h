// The configuration file KOVA.CFG in the home folder: lines "key=value".
// Blanks around key and value are dropped; a line without "=" or with an
// empty key is ignored, and so is any key that nothing asks for.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kova::suite {

class Config {
 public:
  Config() = default;
  static Config parse(std::string_view text);
  // A missing file is an empty configuration.
  static Config read(const std::filesystem::path& file);

  // The value of a key; a key given twice keeps its last value.
  std::optional<std::string> get(std::string_view key) const;

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace kova::suite
