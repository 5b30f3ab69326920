// Items 5 and 4 of the journal entry submenu: changing the type of one
// entry or of all entries of a type, and deleting all journal entries.
// Each change writes the chart header with it, in one rollback scope
// (data/entries.h).
#pragma once

#include "lib/frame.h"

namespace kova::leadsheet {

// The CHANGE JOURNAL ENTRY TYPE screen, until Esc or a change is applied.
void change_journal_entry_type(lib::Frame& frame);
// The caution, then TRANS and JRNAL deleted and the entry counters 0.
void delete_all_journal_entries(lib::Frame& frame);

}  // namespace kova::leadsheet
