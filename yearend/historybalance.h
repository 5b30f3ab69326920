// The history balance check that ends an editing run: the client's history
// totals are stored, each history year of the kind is checked, the result
// is shown, and a chart list of the corrected column is offered.
#pragma once

#include <cstdint>

#include "yearend/historystate.h"

namespace kova::lib {
class Frame;
}  // namespace kova::lib

namespace kova::platform {
class RecordFile;
}  // namespace kova::platform

namespace kova::yearend {

// Report and tax history summed over the chart, memo accounts left out.
struct ReportTaxSums {
  double report = 0;
  double tax = 0;
};
ReportTaxSums sum_report_tax_history(const platform::RecordFile& chart, std::int64_t accounts);

// Whether an amount of cents counts as in balance: below one cent either way.
bool in_balance(double cents);

void check_history_balance(lib::Frame& frame, HistoryRun& run, const platform::RecordFile& chart);
void list_history_accounts(lib::Frame& frame, const HistoryRun& run,
                           const platform::RecordFile& chart);

}  // namespace kova::yearend
