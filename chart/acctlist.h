// ACCTLIST, the chart of accounts printing program: the options screen, the
// chart shown in the chart pick list, or the printed run of the account
// listing, the Account Type Balances page, the History Dates page and the
// lead sheet code listing. It chains back to ACCTMAIN.
#pragma once

#include <memory>

#include "lib/program.h"

namespace kova::chart {

std::unique_ptr<lib::Program> make_acctlist();

}  // namespace kova::chart
