/*
 * Small helpers for text, drive, version and file counts, independent of each other. Some of the
 * text functions change their argument in place as well as returning a result, so callers must
 * expect their string to differ afterwards.
 */
#include "lib/qlxfunct.h"

#include <cstdio>

#include "lib/colours.h"
#include "lib/dirlist.h"
#include "platform/dos.h"

namespace kova::lib {

namespace {

// The version of DOS this layer answers as.
constexpr int kDosMajor = 7, kDosMinor = 10;

bool is_lower(char c) { return c >= 'a' && c <= 'z'; }
bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

std::string CENTERTEXT(std::string& text, int width) {
  std::size_t last = text.find_last_not_of(' ');
  // Both refusals come before the trimming, so a refused text keeps its trailing blanks.
  if (last == std::string::npos || width > 132) return "";
  if (width < 1) return "";
  text.erase(last + 1);
  int blanks = centre_offset(width, static_cast<int>(text.size()));
  if (blanks > 0) {
    std::string side(static_cast<std::size_t>(blanks), ' ');
    text = side + text + side;
  }
  return text.substr(0, static_cast<std::size_t>(width));
}

// Only a blank starts a new word: "A/R AGING" becomes "A/r Aging".
std::string PROPERCASE(std::string& text) {
  if (text.empty() || text == " ") return text;
  if (is_lower(text[0])) text[0] = static_cast<char>(text[0] - 32);
  for (std::size_t i = 1; i < text.size(); ++i) {
    char& c = text[i];
    bool after_blank = text[i - 1] == ' ';
    if (after_blank && is_lower(c)) c = static_cast<char>(c - 32);
    if (!after_blank && is_upper(c)) c = static_cast<char>(c + 32);
  }
  return text;
}

std::string CURDRIVE() { return std::string(1, platform::current_drive()) + ":"; }

std::string DOSVERSION() {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%2d.%02d", kDosMajor % 100, kDosMinor);
  return buf;
}

void FILECOUNT(const std::string& pattern, int& count) {
  // The variable serves both ways: -1 goes in, and the number of names is read back from it.
  int mode = -1;
  std::vector<std::string> names;
  DIRLIST(mode, names, pattern);
  count = mode > 0 ? mode : 0;
}

void TEXTLENGTH(const std::string& text, int& length) {
  length = 0;
  if (text.empty() || text[0] == '\0') return;
  // The scan runs from the end, so trailing control characters are not counted but blanks are:
  // "AB" followed by code 13 gives 2. The unsigned cast keeps codes above 127 from counting as
  // negative.
  for (std::size_t i = text.size(); i > 0; --i)
    if (static_cast<unsigned char>(text[i - 1]) >= 32) {
      length = static_cast<int>(i);
      return;
    }
}

}  // namespace kova::lib
