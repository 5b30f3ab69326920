// QUICK and RENUMBER, the chart programs that lie outside this suite, and
// LOOK and MANAGER, the utilities' ones: the program that chains to one is
// told so by it, and chained back to.
#pragma once

#include <memory>

#include "lib/program.h"

namespace kova::suite {

// Quick update ("QUICK") and global replace ("REPLACE"); back to ACCTMAIN
// with an empty hand-over string, which opens its chart menu.
std::unique_ptr<lib::Program> make_quick();
// Batch renumbering; back to ACCTMAIN with "RENUMBER", which opens its
// ADD/CHANGE menu. Started with "UPDATE" or "IMPORT" (the imports of the
// utilities program) it goes back to TOOLKITS with that string.
std::unique_ptr<lib::Program> make_renumber();
// File analysis and the client data files manager; back to TOOLKITS with
// "LOOK" or "MANAGER".
std::unique_ptr<lib::Program> make_look();
std::unique_ptr<lib::Program> make_manager();

}  // namespace kova::suite
