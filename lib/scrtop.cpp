/*
 * Clears the screen and draws the heading: three rows in the title colours, then the centred
 * screen title in the normal ones. Small formatters prepare the parts, among them number texts
 * with a leading blank in place of a sign, on which the date line relies.
 */
#include "lib/scrtop.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "lib/colours.h"
#include "lib/vidprint.h"
#include "platform/video.h"

namespace kova::lib {

namespace {

// One leading point is dropped: ".ABC" shows as "ABC". An extension that is empty, blank or just a
// point shows as "None".
std::string shown_extension(const std::string& ext) {
  std::string shown = !ext.empty() && ext[0] == '.' ? ext.substr(1) : ext;
  if (shown.find_first_not_of(' ') == std::string::npos) return "None";
  return shown;
}

// Writes a text so that it ends at column 79; a text too long for that
// keeps its start at column 1.
void put_ending_at_79(const std::string& text, int row, int attr) {
  if (text.size() >= 79) {
    VIDPRINT(text.substr(0, 79), row, 1, attr);
    return;
  }
  // A text of 10 characters starts at column 70 and so ends at 79.
  VIDPRINT(text, row, 80 - static_cast<int>(text.size()), attr);
}

}  // namespace

std::string basic_str(double value) {
  // A whole number of up to seven digits, as page numbers and dates are:
  // its digits are what "%.7g" writes, without formatting a double.
  if (value > -1e7 && value < 1e7 && value == std::trunc(value) &&
      !(value == 0 && std::signbit(value))) {
    char digits[16];
    digits[0] = ' ';
    const auto end = std::to_chars(digits + 1, digits + sizeof digits,
                                   static_cast<long>(value)).ptr;
    // The minus sign takes the place of the blank: 5 gives " 5" and -5 gives "-5".
    return std::string(value < 0 ? digits + 1 : digits, end);
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", value);
  std::string s = buf;
  return value < 0 ? s : " " + s;
}

std::string amount_text(double cents) {
  char buf[400];
  const auto end = std::to_chars(buf, buf + sizeof buf, cents / 100, std::chars_format::fixed).ptr;
  std::string s(buf, end);
  const std::size_t lead = s.front() == '-' ? 1 : 0;
  // The zero before the point is dropped, after a minus sign too: 25 cents give ".25" and -25 give
  // "-.25".
  if (s.compare(lead, 2, "0.") == 0) s.erase(lead, 1);
  const std::size_t point = s.find('.');
  if (point == std::string::npos) return s + ".00";
  // Further decimals are cut off, not rounded: 123.9 cents give "1.23".
  return s.substr(0, point + 3);
}

void SCRTOP(const std::string& client_ext, const std::string& client_name, const std::string& month,
            double day, double year, const std::string& title, int fg, int bg, int title_fg,
            int title_bg) {
  auto& v = platform::video();
  v.set_colour(fg, bg);
  // The whole screen is cleared first; in the other order this would wipe the title rows.
  v.clear_screen(platform::attribute(fg, bg));
  CLEER(1, 1, 3, 80, title_fg, title_bg);
  int top = platform::attribute(title_fg, title_bg);
  VIDPRINT("PELMO/LDG Software Series", 1, 1, top);
  put_ending_at_79(client_name, 1, top);
  VIDPRINT("KOVA/LDG         Ext: " + shown_extension(client_ext), 2, 1, top);
  // The blank after the month and the one after the comma come from basic_str: "June", 30 and 1997
  // give "June 30, 1997".
  put_ending_at_79(month + basic_str(day) + "," + basic_str(year), 2, top);
  VIDPRINT(std::string(80, static_cast<char>(205)), 3, 1, top);
  // The cut to 80 comes before the centring, so the column is worked out from a length that fits
  // the row.
  std::string shown = title.substr(0, 80);
  VIDPRINT(shown, 4, centred_column(80, shown.size()), platform::attribute(fg, bg));
}

}  // namespace kova::lib
