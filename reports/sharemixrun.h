// What SHAREMIX's reports share: the client's tables read once at start
// (the chart, TYPLK and the lead sheet codes), its dates, whether a chain
// walk met a damaged link, and the program's ways out and its Esc check
// between report lines.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/chart.h"
#include "data/links.h"
#include "lib/frame.h"
#include "reports/output/pagehead.h"
#include "reports/output/reportoutput.h"
#include "reports/statementwalk.h"

namespace kova::reports {

struct SharemixRun {
  lib::Frame& frame;
  const data::ChartReader& chart;
  std::int64_t accounts = 0;  // chart records 1..accounts of the report
  const std::vector<data::TypeLink>& type_links;
  LeadSheetTable& lead_sheets;
  std::string fye;                     // the fiscal year end as MM/DD/YY
  std::array<std::string, 6> history;  // the history year-ends, empty when blank
  int& last_choice;                    // the last word-bar choice of the program
  bool chains_damaged = false;         // a chain walk ended on a damaged link

  // Leaves the running report for the chain back to REPORTS.
  [[noreturn]] static void back_to_reports();
  // The interruption box on a waiting Esc; Quit goes back to REPORTS.
  void esc_check(report_output::ReportOutput& out);
  // After a report: the damaged chains' message when a walk ended on one.
  void chains_message();
};

// The amounts of an account by balance type: [0] the current balance, [k]
// history year k (the one history year for report and tax balances).
std::array<double, 7> balances(const data::ChartRecord& rec, int balance_type);

// The analytical procedures comparisons (CMPMAIN).
void CMPMAIN(SharemixRun& run);
// The account type report (ATMAIN).
void ATMAIN(SharemixRun& run);

}  // namespace kova::reports
