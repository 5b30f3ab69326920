// The balance sheet: asset, liability and owners' equity accounts with the
// chosen balance, optionally last year's and the percentage of total
// assets, by account or by lead sheet, on the printer, in a ".PRN" file or
// on the screen.
#pragma once

#include "reports/statementrun.h"

namespace kova::reports {

// The percentage bases: the total assets of the chosen balance type, in
// currency units, this year and last.
struct PercentBases {
  double current = 0;
  double prior = 0;
};

// BSCHECK: the pre-pass over the asset chains, run when last year or the
// percentages are asked for. False when every asset balance is zero (the
// stop has been shown); otherwise the bases, with the percentages turned off
// when no type has a current asset balance, and last year's column when the
// chosen type has none.
bool BSCHECK(lib::Frame& frame, StatementWalk& walk, StatementOptions& options,
             PercentBases& bases);

// BSPRINT: the printed balance sheet (printer or file).
void BSPRINT(StatementRun& run, const PercentBases& bases);

// BSSCREEN: the balance sheet on the screen, paged by the word bar
// "Continue  Quit"; returns on Quit.
void BSSCREEN(StatementRun& run, const PercentBases& bases);

}  // namespace kova::reports
