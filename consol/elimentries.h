// The consolidated client's elimination entries: the ADD/CHANGE/DELETE
// ELIMINATION ENTRIES submenu with its Add, Change, Delete and Delete All.
// The entries are adjusting entries A001, A002 ... in the consolidated
// client's TRANS and JRNAL, written by the journal entry operations so that
// the lead sheet posting applies them; each add, change and delete writes
// the chart header with it, in the operation's own rollback scope.
#pragma once

#include "consol/consfiles.h"
#include "lib/frame.h"

namespace kova::consol {

// Runs the submenu until its return item or Esc.
void elimination_entries(lib::Frame& frame, const ConsFiles& files);

}  // namespace kova::consol
