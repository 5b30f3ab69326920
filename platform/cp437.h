// Code page 437, the character set of the text screen and of the client files.
#pragma once

#include <cstdint>
#include <string>

namespace kova::platform {

// The Unicode code point shown for a code page 437 character.
char32_t cp437_to_unicode(std::uint8_t ch);
// Appends the UTF-8 form of a code page 437 character.
void append_utf8(std::string& out, std::uint8_t ch);

}  // namespace kova::platform
