// Decoding of the bytes a terminal sends into DOS keys: plain characters,
// the control keys and the escape sequences of xterm, tmux, screen, rxvt
// and the Linux console for the function and cursor keys.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/keyboard.h"

namespace kova::platform {

struct DecodedKey {
  // The bytes start a sequence that is not complete yet: wait briefly for
  // the rest and decode again (with no_more_input once the wait is over).
  bool incomplete = false;
  // The DOS key; empty for a sequence that names no DOS key (it is dropped).
  Key key;
  // How many bytes of the input the key took.
  std::size_t length = 0;
};

// Decodes the key at the start of `input` (not empty). With no_more_input
// a sequence that is not complete is taken as far as it goes: a lone Esc is
// the Esc key.
DecodedKey decode_key(std::string_view input, bool no_more_input = false);

}  // namespace kova::platform
