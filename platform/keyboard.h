// Keys as DOS gives them: one character, or a zero and the scan code for
// the function and cursor keys. A key's code is the code of its last
// character.
#pragma once

#include <cstdint>
#include <string>

namespace kova::platform {

using Key = std::string;

namespace scan {
constexpr std::uint8_t F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65,
                       F8 = 66, F9 = 67, F10 = 68;
constexpr std::uint8_t Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79,
                       Down = 80, PgDn = 81, Ins = 82, Del = 83;
constexpr std::uint8_t CtrlPgDn = 118, CtrlPgUp = 132;
}  // namespace scan

// An extended key: a zero and the scan code.
inline Key extended(std::uint8_t scan_code) {
  return Key{'\0', static_cast<char>(scan_code)};
}
inline bool is_extended(const Key& k) { return k.size() == 2 && k[0] == '\0'; }
// The code of the key's last character; 0 for no key.
inline int key_code(const Key& k) {
  return k.empty() ? 0 : static_cast<std::uint8_t>(k.back());
}

namespace keys {
inline const Key Enter = "\r";
inline const Key Esc = "\x1b";
inline const Key Tab = "\t";
inline const Key Backspace = "\b";
inline const Key CtrlC = "\x03";
}  // namespace keys

// Where keys come from: the terminal or a key script.
class KeySource {
 public:
  virtual ~KeySource() = default;
  // Shows the screen as it now stands and waits for the next key.
  virtual Key wait_key() = 0;
  // A key that is already waiting, or an empty key when none is.
  virtual Key poll_key() = 0;
};

// The process's key source; the console installs itself here.
void set_key_source(KeySource* source);

// Waits for one key (BASIC's INPUT$(1) and the library's key waits).
Key wait_key();
// The key source as installed; throws when none is.
KeySource& key_source();
// The key waiting, or an empty key (BASIC's INKEY$). Inline: reports ask
// before every line.
extern KeySource* g_key_source;
inline Key inkey() { return (g_key_source ? *g_key_source : key_source()).poll_key(); }

// The BIOS keyboard flag byte (shift and lock states), which the programs
// clear before their title screen and at their end.
std::uint8_t& keyboard_flags();

}  // namespace kova::platform
