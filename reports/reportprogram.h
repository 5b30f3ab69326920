// A report program that REPORTS starts: every way out chains back to
// REPORTS with the hand-over string as it came; should that chain be given
// up, the program's first screen shows again.
#pragma once

#include <functional>
#include <string>

#include "lib/menuprogram.h"

namespace kova::reports {

class ReportProgram : public lib::MenuProgram {
 protected:
  void enter(const std::string& handover) override { handover_ = handover; }
  void leave() override;

  const std::string& handover() const { return handover_; }

  // Runs a report; a printer Quit of the error trap, Quit in the
  // interruption box or at a screen pause ends it. Then, when a link chain
  // ended on a damaged link, the message that the posting is to be run.
  void run_report(const std::function<void()>& report, const std::function<bool()>& chains_damaged = {});

  // When the chart has changed since the last lead sheet posting: the title
  // lines and the posting caution. True: go on (Continue, or no caution).
  bool posting_caution(const std::string& title);

  // Leaves the running report for the way back to REPORTS.
  [[noreturn]] static void back_to_reports() { throw lib::ReturnToMenu{true}; }

 private:
  std::string handover_;
};

}  // namespace kova::reports
