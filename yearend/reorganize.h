// Reorganize Data Files: blank and malformed accounts marked deleted, the
// chart sorted when it is out of order, the code files counted, the journal
// lines packed into one gapless run, and every count written to HEADR.
#pragma once

#include "yearend/toolkitsrun.h"

namespace kova::yearend {

// The whole task from its caution box to its summary screen. The files it
// changes (CHART, TRANS, JRNAL, HEADR) change as one: a crash or an error
// half way leaves them as they were.
void reorganize_data_files(ToolkitsRun& run);

}  // namespace kova::yearend
