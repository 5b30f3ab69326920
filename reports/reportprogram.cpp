#include "reports/reportprogram.h"

namespace kova::reports {

void ReportProgram::leave() {
  block().HandOver = handover_;
  frame().KCHAIN("REPORTS PROGRAM", "REPORTS");
}

void ReportProgram::run_report(const std::function<void()>& report, const std::function<bool()>& chains_damaged) {
  try {
    report();
  } catch (const lib::ReturnToMenu&) {
  }
  if (chains_damaged && chains_damaged())
    frame().PRESSANYKEY("ACCOUNT CHAINS DAMAGED - RUN LEAD SHEET POSTING");
}

}  // namespace kova::reports
