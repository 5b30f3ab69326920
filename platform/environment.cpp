/*
 * Serves the process's environment strings, or a test list that replaces them entirely while set.
 */
#include "platform/environment.h"

#include <unistd.h>

namespace kova::platform {

namespace {
std::optional<std::vector<std::string>> g_override;
}

std::vector<std::string> environment_strings() {
  // An empty list still counts as set and yields no entries.
  if (g_override) return *g_override;
  std::vector<std::string> out;
  for (char** e = environ; e && *e; ++e) out.emplace_back(*e);
  return out;
}

std::optional<std::string> environment_value(std::string_view name) {
  // The '=' check keeps PATH from matching "PATHEXT=x"; "NAME=" gives an empty string, not
  // nullopt.
  for (const std::string& entry : environment_strings())
    if (entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 &&
        entry[name.size()] == '=')
      return entry.substr(name.size() + 1);
  return std::nullopt;
}

void set_environment_for_test(std::optional<std::vector<std::string>> entries) {
  g_override = std::move(entries);
}

}  // namespace kova::platform
