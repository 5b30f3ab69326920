// The statement reports on a client of 20,000 accounts and 500 lead sheet
// codes: the balance sheet by lead sheet and the cash-flow worksheet to a
// ".PRN" file, beside a plain read of CHART and TYPLK and a plain write of
// the report's bytes; KEYMETRX's pass and ratios beside a plain read of
// the chart.
#include <benchmark/benchmark.h>

#include <string>

#include "data/header.h"
#include "lib/frame.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "reports/balancesheet.h"
#include "reports/cashflows.h"
#include "reports/ratioset.h"
#include "reports/statement_fixture.h"

namespace {

using namespace kova;
using report_output::ReportOutput;

constexpr int kAccounts = 20000;
constexpr int kLeadSheets = 500;
constexpr const char* kFile = "C:\\KOVA\\DATA\\BENCH.PRN";
const char* const kTypes[] = {"AC", "AN", "LC", "LN", "RN", "IN", "EN"};
const char* const kReviewCodes[] = {"02", "04", "06", "14", "16", "18", "24", "34",
                                    "40", "60", "62", "66", "70", "76", "93"};

std::string lead_code(int i) {
  return {static_cast<char>('A' + i / 26), static_cast<char>('A' + i % 26)};
}

struct BenchClient {
  BenchClient() {
    for (int i = 0; i < kLeadSheets; ++i)
      c.fx.add_code(testkit::FixtureClient::kLeadSheets, lead_code(i), "LEAD SHEET " + lead_code(i));
    for (int i = 0; i < kAccounts; ++i) {
      auto& a = c.account(std::to_string(100000 + i), "Account " + std::to_string(i),
                          kTypes[i % 7], lead_code(i * 7 % kLeadSheets),
                          (i % 2 ? -1 : 1) * (10000.0 + i), 9000.0 + i);
      a.ReviewCode = kReviewCodes[i % 15];
    }
    c.post();
    block = c.chained("BS");
  }
  testing_reports::PostedClient c;
  lib::ChainBlock block;
};

// One run of a statement report on the client: CHART and TYPLK read, the
// lead sheet table loaded, the report written to the ".PRN" file.
void statement(BenchClient& b, bool sheets) {
  platform::HeadlessConsole console({});
  platform::set_console(&console);
  {
    lib::Frame frame(b.block);
    platform::RecordFile chart(lib::data_file_name(b.block, "CHART"), data::kChartRecordLength);
    const data::ChartReader reader(chart);
    reports::LeadSheetTable table;
    table.load(b.block, kLeadSheets);
    reports::StatementWalk walk(b.block, reader, kAccounts, table);
    report_output::PageHeadings headings(report_output::HeadingVariant::Stmtposn, b.block,
                                         frame.client());
    headings.READHEAD(1);
    headings.HEADDEFAULTS("BALANCE SHEETS");
    ReportOutput out = ReportOutput::file(kFile);
    report_output::EscBox escbox(frame, out, report_output::EscBoxVariant::QuitFirst);
    reports::StatementOptions options;
    options.device = reports::StatementOptions::Disk;
    reports::StatementRun run{frame, options, walk, table, headings, out, escbox};
    if (sheets)
      reports::BSPRINT(run, {100000, 90000});
    else
      reports::CFPRINT(run);
    out.close();
  }
  platform::set_console(nullptr);
}

void BM_BalanceSheetByLeadSheet(benchmark::State& state) {
  BenchClient b;
  for (auto _ : state) statement(b, true);
}
BENCHMARK(BM_BalanceSheetByLeadSheet)->Unit(benchmark::kMillisecond);

void BM_CashFlowsWorksheetByLeadSheet(benchmark::State& state) {
  BenchClient b;
  for (auto _ : state) statement(b, false);
}
BENCHMARK(BM_CashFlowsWorksheetByLeadSheet)->Unit(benchmark::kMillisecond);

// The floor: CHART and TYPLK read, and the balance sheet's bytes written.
void BM_PlainReadOfChartAndTyplkAndWriteOfTheSheet(benchmark::State& state) {
  BenchClient b;
  statement(b, true);
  std::string sheet;
  platform::read_file(kFile, sheet);
  for (auto _ : state) {
    std::string chart, typlk;
    platform::read_file(lib::data_file_name(b.block, "CHART"), chart);
    platform::read_file(lib::data_file_name(b.block, "TYPLK"), typlk);
    platform::TextFile file(kFile, platform::TextFile::Mode::Output);
    file.write(sheet);
    file.close();
    benchmark::DoNotOptimize(chart.data());
    benchmark::DoNotOptimize(typlk.data());
  }
  state.counters["bytes"] = static_cast<double>(sheet.size());
}
BENCHMARK(BM_PlainReadOfChartAndTyplkAndWriteOfTheSheet)->Unit(benchmark::kMillisecond);

void BM_KeymetrxPassAndRatios(benchmark::State& state) {
  BenchClient b;
  for (auto _ : state) {
    platform::RecordFile chart(lib::data_file_name(b.block, "CHART"), data::kChartRecordLength);
    const reports::ReviewSums sums = reports::DATAPASS(chart, kAccounts, [] {});
    const reports::RatioTable ratios = reports::RATIOSET(sums, 1);
    benchmark::DoNotOptimize(ratios.data());
  }
}
BENCHMARK(BM_KeymetrxPassAndRatios)->Unit(benchmark::kMillisecond);

void BM_PlainReadOfTheChart(benchmark::State& state) {
  BenchClient b;
  for (auto _ : state) {
    std::string chart;
    platform::read_file(lib::data_file_name(b.block, "CHART"), chart);
    benchmark::DoNotOptimize(chart.data());
  }
}
BENCHMARK(BM_PlainReadOfTheChart)->Unit(benchmark::kMillisecond);

}  // namespace
