// Delete Accounts with Zero Balances: one pass that marks every account
// whose twelve balances are all zero as "~DELETED", optionally listing them
// on the printer, and then sorts the chart so that the deleted records fall
// behind the accounts in use.
#pragma once

#include <string>

#include "lib/frame.h"

namespace kova::chart {

struct AccountFiles;

// Runs the screen and the pass; the caller shows the ADD/CHANGE menu again.
// `print_answer` is the program's answer to "List deleted accounts on the
// printer?" ("Y" or "N", "Y" at the program's start); a printer that is not
// ready sets it to "N" for the next run.
void delete_zero_accounts(lib::Frame& frame, AccountFiles& files, std::string& print_answer);

}  // namespace kova::chart
