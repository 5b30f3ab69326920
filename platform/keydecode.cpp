#include "platform/keydecode.h"

#include <cstdint>
#include <map>
#include <vector>

#include "platform/cp437.h"

namespace kova::platform {

namespace {

constexpr char kEsc = '\x1b';
constexpr std::uint8_t kShiftTabScan = 15;
// The modifier parameter of xterm's sequences is 1 + a bit mask: 4 is Ctrl.
constexpr int kCtrlBit = 4;

DecodedKey key_of(Key key, std::size_t length) { return {false, std::move(key), length}; }
DecodedKey incomplete() { return {true, {}, 0}; }
DecodedKey extended_of(std::uint8_t scan_code, std::size_t length) {
  return key_of(scan_code ? extended(scan_code) : Key{}, length);
}

// The final letter of ESC O x, and of ESC [ x with or without parameters.
std::uint8_t letter_scan(char final_byte) {
  switch (final_byte) {
    case 'A': return scan::Up;
    case 'B': return scan::Down;
    case 'C': return scan::Right;
    case 'D': return scan::Left;
    case 'H': return scan::Home;
    case 'F': return scan::End;
    case 'P': return scan::F1;
    case 'Q': return scan::F2;
    case 'R': return scan::F3;
    case 'S': return scan::F4;
    case 'Z': return kShiftTabScan;
    default: return 0;
  }
}

// ESC [ n ~ and ESC [ n ; modifier ~.
std::uint8_t tilde_scan(int n, int modifier) {
  bool ctrl = modifier > 1 && ((modifier - 1) & kCtrlBit);
  static const std::map<int, std::uint8_t> table = {
      {1, scan::Home}, {7, scan::Home}, {2, scan::Ins},  {3, scan::Del},  {4, scan::End},
      {8, scan::End},  {5, scan::PgUp}, {6, scan::PgDn}, {11, scan::F1}, {12, scan::F2},
      {13, scan::F3},  {14, scan::F4},  {15, scan::F5},  {17, scan::F6}, {18, scan::F7},
      {19, scan::F8},  {20, scan::F9},  {21, scan::F10}};
  auto it = table.find(n);
  if (it == table.end()) return 0;
  if (ctrl && it->second == scan::PgUp) return scan::CtrlPgUp;
  if (ctrl && it->second == scan::PgDn) return scan::CtrlPgDn;
  return it->second;
}

// The numbers of a parameter string "n;m;..." (an empty one is 1).
std::vector<int> parameters(std::string_view text) {
  std::vector<int> out(1, 0);
  bool digits = false;
  for (char c : text) {
    if (c == ';') {
      if (!digits) out.back() = 1;
      out.push_back(0);
      digits = false;
    } else {
      out.back() = out.back() * 10 + (c - '0');
      digits = true;
    }
  }
  if (!digits) out.back() = 1;
  return out;
}

// ESC [ parameters final. Parameters are digits and ";"; anything else in
// that range (private markers, as in mouse reports) makes a sequence that
// names no key.
DecodedKey decode_csi(std::string_view in, bool no_more_input) {
  std::size_t i = 2;
  if (i < in.size() && in[i] == '[') {  // Linux console F1-F5: ESC [ [ A-E
    if (i + 1 >= in.size()) return no_more_input ? key_of(keys::Esc, 1) : incomplete();
    char c = in[i + 1];
    return extended_of(c >= 'A' && c <= 'E' ? scan::F1 + (c - 'A') : 0, 4);
  }
  bool plain = true;
  while (i < in.size() && in[i] >= 0x20 && in[i] <= 0x3F) {
    if (!(in[i] >= '0' && in[i] <= '9') && in[i] != ';') plain = false;
    ++i;
  }
  if (i >= in.size()) return no_more_input ? key_of(keys::Esc, 1) : incomplete();
  char final_byte = in[i];
  if (final_byte < 0x40 || final_byte > 0x7E) return key_of(keys::Esc, 1);
  if (!plain) return key_of({}, i + 1);
  std::vector<int> params = parameters(in.substr(2, i - 2));
  if (final_byte == '~')
    return extended_of(tilde_scan(params[0], params.size() > 1 ? params[1] : 1), i + 1);
  return extended_of(letter_scan(final_byte), i + 1);
}

DecodedKey decode_escape(std::string_view in, bool no_more_input) {
  if (in.size() == 1) return no_more_input ? key_of(keys::Esc, 1) : incomplete();
  if (in[1] == '[') return decode_csi(in, no_more_input);
  if (in[1] == 'O') {
    if (in.size() == 2) return no_more_input ? key_of(keys::Esc, 1) : incomplete();
    return extended_of(letter_scan(in[2]), 3);
  }
  return key_of(keys::Esc, 1);  // Esc, then the next key on its own
}

// The code page 437 character of a Unicode code point; 0 when it has none.
std::uint8_t cp437_of(char32_t u) {
  static const std::map<char32_t, std::uint8_t> table = [] {
    std::map<char32_t, std::uint8_t> t;
    for (int c = 128; c < 256; ++c) t.emplace(cp437_to_unicode(static_cast<std::uint8_t>(c)), c);
    return t;
  }();
  if (u < 0x80) return static_cast<std::uint8_t>(u);
  auto it = table.find(u);
  return it == table.end() ? 0 : it->second;
}

// A UTF-8 character, shown to the program as its code page 437 character.
DecodedKey decode_utf8(std::string_view in, bool no_more_input) {
  auto lead = static_cast<std::uint8_t>(in[0]);
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || lead >= 0xF8) return key_of({}, 1);
  char32_t u = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= in.size()) return no_more_input ? key_of({}, in.size()) : incomplete();
    auto b = static_cast<std::uint8_t>(in[i]);
    if ((b & 0xC0) != 0x80) return key_of({}, i);
    u = (u << 6) | (b & 0x3F);
  }
  std::uint8_t ch = cp437_of(u);
  return key_of(ch ? Key(1, static_cast<char>(ch)) : Key{}, length);
}

}  // namespace

DecodedKey decode_key(std::string_view input, bool no_more_input) {
  if (input.empty()) return incomplete();
  char c = input[0];
  switch (c) {
    case kEsc: return decode_escape(input, no_more_input);
    case '\x7f':
    case '\b': return key_of(keys::Backspace, 1);
    case '\n':
    case '\r': return key_of(keys::Enter, 1);
    case '\0': return key_of({}, 1);  // a zero alone would read as half an extended key
    default: break;
  }
  if (static_cast<std::uint8_t>(c) >= 0x80) return decode_utf8(input, no_more_input);
  return key_of(Key(1, c), 1);
}

}  // namespace kova::platform
