// The environment strings the programs read (OVERRIDE and the others).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kova::platform {

// The entries as "NAME=value", in the order of the process environment.
std::vector<std::string> environment_strings();
std::optional<std::string> environment_value(std::string_view name);

// Test hook: replaces the environment the programs see (nullopt restores).
void set_environment_for_test(std::optional<std::vector<std::string>> entries);

}  // namespace kova::platform
