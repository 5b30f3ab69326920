// An integer as right-aligned text.
#pragma once

#include <string>

namespace kova::lib {

// `text` = the number right-aligned in `width` characters; a width below 1
// is the number's own length, and a number longer than the width is given
// whole.
void INTTOSTR(long number, std::string& text, int width);

}  // namespace kova::lib
