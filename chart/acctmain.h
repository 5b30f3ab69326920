// ACCTMAIN, the client chart of accounts program: its start-up by hand-over
// string, the CLIENT CHART OF ACCOUNTS PROCESSING menu, the ADD/CHANGE
// CLIENT CHART OF ACCOUNTS menu, and the chains to the chart listing,
// grouping report, quick update and renumber programs.
#pragma once

#include <memory>

#include "lib/program.h"

namespace kova::chart {

std::unique_ptr<lib::Program> make_acctmain();

}  // namespace kova::chart
