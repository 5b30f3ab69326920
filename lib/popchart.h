// Viewing windows over the client's files: the chart of accounts with its
// grouping codes and one chosen balance, and the code description files.
#pragma once

#include <string>

#include "lib/chainblock.h"

namespace kova::lib {

// Pages through the chart `chart_file` (a DOS name), accounts 1 to
// `account_count`, showing the balance chosen by `balance_code`: "BK" book,
// "AC" adjusted, "A1" to "A6" adjusted history years, "RC" report, "R1"
// report history, "TC" tax, "T1" tax history, any other adjusted. `status`
// becomes 1 when the chart file does not exist (nothing is shown) and is
// left as it was otherwise. An empty chart shows "No Accounts Found".
void POPCHART(const std::string& chart_file, const std::string& title,
              const std::string& balance_code, int fg, int bg, int account_count, int& status,
              const ChainBlock& block);

// An amount of cents with two decimals, right-aligned in 12 positions; an
// amount within a cent of zero shows "         .00". One too wide for the
// positions is marked with "%" in front, as number masks mark it.
std::string chart_amount(double cents);

}  // namespace kova::lib
