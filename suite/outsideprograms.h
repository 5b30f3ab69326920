// QUICK and RENUMBER, the chart programs that lie outside this suite: the
// chart program chains to them, and each tells the user so and chains back.
#pragma once

#include <memory>

#include "lib/program.h"

namespace kova::suite {

// Quick update ("QUICK") and global replace ("REPLACE"); back to ACCTMAIN
// with an empty hand-over string, which opens its chart menu.
std::unique_ptr<lib::Program> make_quick();
// Batch renumbering; back to ACCTMAIN with "RENUMBER", which opens its
// ADD/CHANGE menu.
std::unique_ptr<lib::Program> make_renumber();

}  // namespace kova::suite
