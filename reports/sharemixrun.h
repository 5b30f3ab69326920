// What SHAREMIX's reports share: the client's tables read once at start
// (the chart, TYPLK and the lead sheet codes), its dates, whether a chain
// walk met a damaged link, and the program's ways out and its Esc check
// between report lines.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/chart.h"
#include "data/fields.h"
#include "data/links.h"
#include "lib/frame.h"
#include "reports/output/escbox.h"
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
  std::optional<report_output::EscBox> escbox = {};  // while a Checking lasts
  const report_output::ReportOutput* escbox_output = nullptr;

  // Leaves the running report for the chain back to REPORTS.
  [[noreturn]] static void back_to_reports();
  // The interruption box on a waiting Esc; Quit goes back to REPORTS.
  void esc_check(report_output::ReportOutput& out) {
    if (escbox && escbox_output == &out) {
      escbox->ESCBOX();
      return;
    }
    esc_check_once(out);
  }
  // Chart record n whole: a record the file holds only in part completed
  // as READCHART reads it, in `spare`. Inline: passes over the whole chart
  // come through here.
  std::string_view record(std::int64_t n, std::string& spare) const {
    const std::string_view stored = chart.stored(n);
    if (stored.size() == static_cast<std::size_t>(data::kChartRecordLength)) return stored;
    return completed(stored, spare);
  }
  static std::string_view completed(std::string_view stored, std::string& spare);
  // esc_check outside a Checking: with a box of its own.
  void esc_check_once(report_output::ReportOutput& out);

  // The box of esc_check made once for a report's run on one output.
  class Checking {
   public:
    Checking(SharemixRun& run, report_output::ReportOutput& out);
    ~Checking();
    Checking(const Checking&) = delete;
    Checking& operator=(const Checking&) = delete;

   private:
    SharemixRun& run_;
  };
  // After a report: the damaged chains' message when a walk ended on one.
  void chains_message();
};

// The amounts of a whole stored chart record by balance type: [0] the
// current balance, [k] history year k (the one history year for report and
// tax balances). Inline: it is read for every account of a pass.
inline std::array<double, 7> balances(std::string_view record, int balance_type) {
  namespace at = data::chart_offsets;
  const auto amount = [record](std::size_t offset) { return data::get_amount(record, offset); };
  std::array<double, 7> y{};
  switch (balance_type) {
    case 1:
      y[0] = amount(at::Adjusted);
      data::get_amounts(record, at::History, 6, &y[1]);
      break;
    case 2:
      y[0] = amount(at::Report);
      y[1] = amount(at::ReportHistory);
      break;
    default:
      y[0] = amount(at::Tax);
      y[1] = amount(at::TaxHistory);
      break;
  }
  return y;
}

// The analytical procedures comparisons (CMPMAIN).
void CMPMAIN(SharemixRun& run);
// The account type report (ATMAIN).
void ATMAIN(SharemixRun& run);

}  // namespace kova::reports
