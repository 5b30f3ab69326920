/*
 * Decides whether a client's history adds up, shows the outcome and then offers a chart list.
 * Adjusted history is judged by the yearly totals carried in the client record, which is written
 * to disk first; report or tax history is summed afresh from the chart. Both ways end in
 * list_history_accounts, which picks the column to list from the kind of the run.
 */
#include "yearend/historybalance.h"

#include <cmath>

#include "data/chart.h"
#include "data/client.h"
#include "data/header.h"
#include "lib/frame.h"
#include "lib/getone.h"
#include "lib/numbermask.h"
#include "lib/popchart.h"
#include "lib/vidprint.h"
#include "platform/dos.h"
#include "platform/printer.h"
#include "platform/video.h"

namespace kova::yearend {

namespace {

void show(lib::Frame& frame, const std::string& text, int row, int column) {
  lib::VIDPRINT(text, row, column, frame.normal_attr());
}

// A row of the out-of-balance list: the year-end and its amount.
void out_of_balance_row(lib::Frame& frame, int row, const std::string& year_end, double cents) {
  show(frame, history_date(year_end), row, 17);
  show(frame, lib::format_cents(cents), row, 45);
}

}  // namespace

ReportTaxSums sum_report_tax_history(const platform::RecordFile& chart, std::int64_t accounts) {
  const lib::Routine routine(4100);
  ReportTaxSums sums;
  const data::ChartReader reader(chart);
  data::ChartRecord rec;
  for (std::int64_t n = 1; n <= accounts; ++n) {
    reader.READCHART(n, rec);
    // save_history_changes in the editor skips the same account type, so summed and carried totals
    // follow one rule.
    if (rec.AccountType == "MN") continue;
    sums.report += rec.ReportHistory;
    sums.tax += rec.TaxHistory;
  }
  return sums;
}

// Taking the absolute value applies the limit both ways: -0.4 passes, 1 and -1 do not. The slack
// absorbs the small residue that adding doubles can leave.
bool in_balance(double cents) { return std::fabs(cents) < 1; }

void check_history_balance(lib::Frame& frame, HistoryRun& run, const platform::RecordFile& chart) {
  const lib::Routine routine(4000);
  if (run.destination == "P") {
    platform::lprint("\f");
    run.line_count = kNoPage;
  }
  data::ClientRecord& client = frame.client();
  double sum = 0;
  // Once false it stays false through the yearly loop; with no dated years the history counts as
  // in balance.
  bool balanced = true;
  if (run.adjusted()) {
    data::write_client_record(lib::data_file_name(frame.block(), "CLIEN"), client,
                              frame.block().ClientCode3);
    // Each dated year on its own: years out by opposite amounts do not
    // make a history in balance.
    for (int k = 1; k <= run.dated_years; ++k)
      balanced = balanced && in_balance(client.HistoryTotal[static_cast<std::size_t>(k - 1)]);
  } else {
    frame.SHOWTITLE(run.kind_title);
    show(frame, "Please Wait", 12, 34);
    const ReportTaxSums sums = sum_report_tax_history(chart, frame.header()[data::headr::Accounts]);
    sum = run.kind == HistoryKind::Report ? sums.report : sums.tax;
    balanced = in_balance(sum);
  }
  frame.SHOWTITLE(run.kind_title);
  if (balanced) {
    show(frame, "HISTORICAL DATA IS IN BALANCE", 12, 25);
  } else {
    show(frame, "WARNING - YOU ARE OUT OF BALANCE", 8, 25);
    show(frame, "DATE", 11, 20);
    show(frame, "OUT OF BALANCE AMOUNT", 11, 40);
    if (run.adjusted()) {
      // Each dated year gets a row, from row 13 down, including years that are themselves in
      // balance.
      for (int k = 1; k <= run.dated_years; ++k)
        out_of_balance_row(frame, 12 + k, client.HistoryYearEnd[static_cast<std::size_t>(k - 1)],
                           client.HistoryTotal[static_cast<std::size_t>(k - 1)]);
    } else {
      out_of_balance_row(frame, 13, client.HistoryYearEnd[0], sum);
    }
  }
  platform::video().beep();
  if (!balanced)
    show(frame, "This condition may be due to adjustments made to MEMO accounts", 20, 10);
  list_history_accounts(frame, run, chart);
}

void list_history_accounts(lib::Frame& frame, const HistoryRun& run,
                           const platform::RecordFile& chart) {
  const lib::ChainBlock& b = frame.block();
  int exit_key = 0, status = 0;
  std::string answer = "Y";
  show(frame, "List Accounts to the Screen? (Y/N) ", 23, 22);
  // The prompt starts at column 22 and is 35 characters long, so the answer stands at 57; the
  // longer prompt below puts its answer at 22 + 37 = 59.
  lib::GETONE(23, 57, "YN", answer, b.KeyinFill, b.NormalFg, b.NormalBg, exit_key, status);
  if (status == 27 || answer == "N") return;
  std::string code = run.kind == HistoryKind::Report ? "R1" : "T1";
  if (run.adjusted()) {
    std::string year = "1";
    show(frame, "Display which history Balance? (1-6) ", 23, 22);
    lib::GETONE(23, 59, "123456", year, b.KeyinFill, b.NormalFg, b.NormalBg, exit_key, status);
    if (status == 27) return;
    // The digit goes into the column code as typed: year 3 gives "A3".
    code = "A" + year;
  }
  int list_status = 0;
  lib::POPCHART(chart.dos_name(), " CHART OF ACCOUNTS ", code, b.NormalFg, b.NormalBg,
                frame.header()[data::headr::Accounts], list_status, b);
}

}  // namespace kova::yearend
