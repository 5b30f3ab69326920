// The journal entry editor: the ADD/CHANGE/DELETE JOURNAL ENTRIES submenu,
// and its screens that add an adjusting, report or tax reclassification
// entry, change the remarks and lines of one, or delete one. An entry is
// saved only when its lines add up to zero; each save and delete writes
// the chart header with it, in one rollback scope (data/entries.h).
#pragma once

#include "lib/frame.h"
#include "platform/dos.h"

namespace kova::leadsheet {

// The most lines an entry has: the last one balances the entry by itself.
inline constexpr int kEntryLineLimit = 90;

// Runs the submenu until its return item or Esc, which write the chart
// header held by the frame. `chart` is the program's open chart.
void journal_entries(lib::Frame& frame, const platform::RecordFile& chart);

}  // namespace kova::leadsheet
