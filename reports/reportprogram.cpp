/*
 * Runs a report to its end or early exit, warns of outstanding posting and damaged link chains,
 * and chains back to REPORTS.
 */
#include "reports/reportprogram.h"

#include "data/chainwalk.h"
#include "data/header.h"
#include "lib/caution.h"

namespace kova::reports {

void ReportProgram::leave() {
  block().HandOver = handover_;
  frame().KCHAIN("REPORTS PROGRAM", "REPORTS");
}

bool ReportProgram::posting_caution(const std::string& title) {
  if (frame().header()[data::headr::PostingNeeded] == 0) return true;
  frame().SHOWTITLE(title);
  const lib::ChainBlock& b = block();
  return lib::POSTCAUTION("0", b.NormalFg, b.NormalBg);
}

void ReportProgram::run_report(const std::function<void()>& report, const std::function<bool()>& chains_damaged) {
  try {
    report();
  } catch (const lib::ReturnToMenu&) {
  }
  // Checked after an early exit too; the function is tested first because calling an empty one
  // would throw.
  if (chains_damaged && chains_damaged())
    frame().PRESSANYKEY(data::kChainsDamaged);
}

}  // namespace kova::reports
