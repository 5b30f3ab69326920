// LEADPRNT's journal entry listings: the adjusting, report reclassification
// or tax reclassification entries on the printer, all of them, one entry,
// or those from a number to the end, with their lines and the listing's
// debit and credit totals.
#pragma once

#include "leadsheet/reportframe.h"
#include "lib/frame.h"

namespace kova::leadsheet {

// Menu choice 5, 6 or 7: the entry number prompt and the listing. The
// partial-listing flag becomes -1 when one entry was asked for, so that
// the menu loop brings this prompt back instead of the menu, else 0 (Esc
// at the Y/N question leaves it as it was).
void journal_entry_listing(lib::Frame& frame, const ReportHandles& files, int choice,
                           int& partial_flag);

}  // namespace kova::leadsheet
