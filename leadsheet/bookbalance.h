// Book balance entry: the chart as a paging list of 17 accounts on which
// the user moves a pointer and types book balances. It keeps the running
// book control total and net income, and on leaving rounds them, tells
// whether the books balance and stores both in the client record with the
// chart header, in one rollback scope.
#pragma once

#include "lib/frame.h"
#include "platform/dos.h"

namespace kova::leadsheet {

// Runs the list until Esc (and the closing question). `chart` is the
// program's open chart, opened again afterwards.
void book_balances(lib::Frame& frame, platform::RecordFile& chart);

}  // namespace kova::leadsheet
