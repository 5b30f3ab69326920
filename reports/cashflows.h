// The statement of cash flows worksheet: for every balance sheet account or
// lead sheet last year's and this year's balance and the change, with three
// empty activity columns for the accountant, the net income of both years
// and the change in cash line.
#pragma once

#include "reports/statementrun.h"

namespace kova::reports {

// CFPRINT: the worksheet on the printer or in a ".PRN" file.
void CFPRINT(StatementRun& run);

}  // namespace kova::reports
