// A framed warning with the buttons Continue and Quit.
#pragma once

#include <string>
#include <vector>

namespace kova::lib {

class Frame;

// Shows "C  A  U  T  I  O  N" over the first n lines (at most 10) and the
// buttons " Continue " and " Quit ", Quit selected first. Enter takes the
// selected button; C takes Continue, Q and Esc Quit; Left, Right and Space
// switch. `answer` comes back 1 for Continue, 0 for Quit.
void CAUTION(int n, const std::vector<std::string>& lines, const std::string& position, int fg,
             int bg, int& answer);

// The caution of a report that reads posted balances while the chart has
// changed since the last lead sheet posting: CAUTION with its seven lines.
// True for Continue.
bool POSTCAUTION(const std::string& position, int fg, int bg);
// The same caution where a report walks the chains of the last lead sheet
// posting: when the header's posting flag is set, the title lines with
// `title` and the caution. True: go on (Continue, or no caution needed).
bool POSTCAUTION(Frame& frame, const std::string& title);

}  // namespace kova::lib
