/*
 * Cuts the text into lines and each line at its first "=", so a value may itself contain "=", and
 * stores the trimmed pairs in a map for lookup.
 */
#include "suite/config.h"

#include <fstream>
#include <sstream>

namespace kova::suite {

namespace {

std::string_view trimmed(std::string_view s) {
  // The file is read in binary, so "\r" counts as a blank here to drop the CR of a CR LF line end.
  constexpr std::string_view kBlanks = " \t\r";
  std::size_t first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

Config Config::parse(std::string_view text) {
  Config config;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a newline takes all that is left; npos + 1 would wrap to 0 and the loop
    // would never end.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    std::string_view key = trimmed(line.substr(0, eq));
    if (key.empty()) continue;
    config.values_[std::string(key)] = std::string(trimmed(line.substr(eq + 1)));
  }
  return config;
}

Config Config::read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  return parse(text.str());
}

std::optional<std::string> Config::get(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

}  // namespace kova::suite
