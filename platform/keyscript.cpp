/*
 * Turns a script's text into a list of DOS keys in one pass from left to right. Each step takes
 * one UTF-8 character, one doubled brace, one braced name or one plain byte. The first fault
 * throws, so the caller gets either the keys of the whole script or none.
 */
#include "platform/keyscript.h"

#include <map>

#include "platform/keydecode.h"

namespace kova::platform {

namespace {

// Names match exactly, so {up} is unknown. The transparent comparator lets find take a string_view
// without building a string.
const std::map<std::string, Key, std::less<>>& named_keys() {
  static const std::map<std::string, Key, std::less<>> table = {
      {"ENTER", keys::Enter},
      {"ESC", keys::Esc},
      {"TAB", keys::Tab},
      {"BKSP", keys::Backspace},
      {"F1", extended(scan::F1)},
      {"F2", extended(scan::F2)},
      {"F3", extended(scan::F3)},
      {"F4", extended(scan::F4)},
      {"F5", extended(scan::F5)},
      {"F6", extended(scan::F6)},
      {"F7", extended(scan::F7)},
      {"F8", extended(scan::F8)},
      {"F9", extended(scan::F9)},
      {"F10", extended(scan::F10)},
      {"UP", extended(scan::Up)},
      {"DOWN", extended(scan::Down)},
      {"LEFT", extended(scan::Left)},
      {"RIGHT", extended(scan::Right)},
      {"HOME", extended(scan::Home)},
      {"END", extended(scan::End)},
      {"PGUP", extended(scan::PgUp)},
      {"PGDN", extended(scan::PgDn)},
      {"INS", extended(scan::Ins)},
      {"DEL", extended(scan::Del)},
      {"CTRL-PGUP", extended(scan::CtrlPgUp)},
      {"CTRL-PGDN", extended(scan::CtrlPgDn)},
  };
  return table;
}

}  // namespace

std::vector<Key> parse_key_script(std::string_view script) {
  std::vector<Key> out;
  for (std::size_t i = 0; i < script.size(); ++i) {
    char c = script[i];
    // Where char is signed these bytes are negative, hence the cast before comparing.
    if (static_cast<unsigned char>(c) >= 0x80) {
      // UTF-8, decoded as the terminal decodes what is typed there.
      DecodedKey d = decode_key(script.substr(i), true);
      if (d.key.empty())
        throw KeyScriptError(i + 1, "no code page 437 character at position " +
                                        std::to_string(i + 1));
      out.push_back(d.key);
      // The loop's own ++i takes the last byte: a three-byte character at 4 moves i to 6, then 7.
      i += d.length - 1;
      continue;
    }
    if (c != '{') {
      out.push_back(Key(1, c));
      continue;
    }
    // Tested before the search for a closing brace, so {{UP} types the four characters {UP}.
    if (i + 1 < script.size() && script[i + 1] == '{') {
      out.push_back("{");
      ++i;
      continue;
    }
    std::size_t close = script.find('}', i + 1);
    if (close == std::string_view::npos)
      throw KeyScriptError(i + 1, "unclosed brace at position " + std::to_string(i + 1));
    // For {UP} at 0, close is 3 and the name is the 2 characters from 1; {} gives an empty name,
    // which is refused as unknown.
    std::string_view name = script.substr(i + 1, close - i - 1);
    auto it = named_keys().find(name);
    if (it == named_keys().end())
      throw KeyScriptError(i + 1, "unknown key {" + std::string(name) + "} at position " +
                                      std::to_string(i + 1));
    out.push_back(it->second);
    i = close;
  }
  return out;
}

}  // namespace kova::platform
