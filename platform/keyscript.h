// Key scripts drive a session without a terminal: plain characters type
// themselves, {NAME} is a named key and {{ is a brace. A script is UTF-8
// text; a character beyond ASCII types its code page 437 character.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"

namespace kova::platform {

class KeyScriptError : public std::runtime_error {
 public:
  KeyScriptError(std::size_t position, const std::string& what)
      : std::runtime_error(what), position_(position) {}
  // Offset of the fault in the script, from 1.
  std::size_t position() const { return position_; }

 private:
  std::size_t position_;
};

// Parses a whole script; a fault is refused before anything runs.
std::vector<Key> parse_key_script(std::string_view script);

}  // namespace kova::platform
