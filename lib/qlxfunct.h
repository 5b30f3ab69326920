// Shared text, drive, version and file-count functions.
#pragma once

#include <string>

namespace kova::lib {

// The text centred in `width`: trailing blanks are removed from `text` (in
// place), (width - length) / 2 blanks, rounded, are put on both sides (in
// place), and the first `width` characters are returned. An empty or blank
// text, or a width above 132, gives an empty result and leaves the text.
// A text longer than the width is cut to it.
std::string CENTERTEXT(std::string& text, int width);

// Each word capitalised, the other letters in lower case (in place); an
// empty text or a single blank is left as it is.
std::string PROPERCASE(std::string& text);

// The current drive: its letter and ":".
std::string CURDRIVE();

// The DOS version: major as 2 characters, ".", minor as 2 digits (" 7.10").
std::string DOSVERSION();

// The number of files matching a pattern; 0 when none match or the search
// fails.
void FILECOUNT(const std::string& pattern, int& count);

// The position of the text's last character with a code of 32 or more;
// 0 for an empty text or one whose first character has code 0.
void TEXTLENGTH(const std::string& text, int& length);

}  // namespace kova::lib
