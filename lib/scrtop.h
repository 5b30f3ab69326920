// The three title lines at the top of every screen, and the screen's title
// centred on line 4.
#pragma once

#include <string>

namespace kova::lib {

// Line 1: the series name and the client name ending at column 79; line 2:
// the product line with the client extension ("None" without a client) and
// the fiscal year end (month name, day, ",", year) ending at column 79;
// line 3: a double rule. The lines stand in the title colours, the rest of
// the screen is cleared in fg/bg.
void SCRTOP(const std::string& client_ext, const std::string& client_name, const std::string& month,
            double day, double year, const std::string& title, int fg, int bg, int title_fg,
            int title_bg);

// A number as BASIC's STR$ writes it: a leading blank for a number that is
// not negative.
std::string basic_str(double value);

// An amount of cents in units as a plain decimal text: the value's shortest
// digits without exponent or a zero before the point, cut two places after
// the point, or ".00" appended when it has none (1234.5, 1234.00, .05).
std::string amount_text(double cents);

}  // namespace kova::lib
