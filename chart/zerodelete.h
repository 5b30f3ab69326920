// Delete Accounts with Zero Balances: one pass that marks every account
// whose twelve balances are all zero as "~DELETED", optionally listing them
// on the printer, and then sorts the chart so that the deleted records fall
// behind the accounts in use.
#pragma once

#include "lib/frame.h"

namespace kova::chart {

struct AccountFiles;

// Runs the screen and the pass; the caller shows the ADD/CHANGE menu again.
void delete_zero_accounts(lib::Frame& frame, AccountFiles& files);

}  // namespace kova::chart
