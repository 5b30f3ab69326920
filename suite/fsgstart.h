// The reports menu's start of the statement generator: GENDF reads no chain
// block, so the session's paths, client, colours and printer code go to it
// in COMMON.SYS in the current directory.
#pragma once

#include "data/commonsys.h"
#include "lib/frame.h"

namespace kova::suite {

// COMMON.SYS as the session stands: the program and data folders, the
// client extension and name, the colour pairs, the start flag 1 (GENDF goes
// back through REPLAY without the diskette prompt) and the printer code.
data::CommonSys common_sys_of(const lib::ChainBlock& block);

// Writes COMMON.SYS and chains to GENDF; comes back only when GENDF is not
// installed.
void start_statement_generator(lib::Frame& frame);

}  // namespace kova::suite
