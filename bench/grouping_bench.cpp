// The chart listing and the grouping reports on 20,000 accounts, each beside
// a plain read of the chart plus the same number of lines sent to the test
// printer (and, for the listing, its amounts formatted once): the all-codes
// tax code report with 2,000 codes scattered through the chart, the
// all-lead-sheets report over 200 lead sheets, and the chart listing with
// two history years per account.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "chart/acctlist.h"
#include "chart/classls.h"
#include "data/chart.h"
#include "leadsheet/posting.h"
#include "lib/frame.h"
#include "lib/numbermask.h"
#include "platform/dos.h"
#include "platform/printer.h"
#include "platform/process.h"
#include "testkit/fixture_client.h"
#include "testkit/screen.h"

namespace {

using namespace kova;

constexpr int kAccounts = 20000;
constexpr int kTaxCodes = 2000;
constexpr int kLeadSheets = 200;
constexpr const char* kTypes[] = {"AC", "AN", "LC", "LN", "RN", "IN", "EN", "MN"};

std::string sheet_code(int s) {
  return {static_cast<char>('A' + s / 10), static_cast<char>('0' + s % 10)};
}

// 20,000 accounts, tax codes and lead sheets scattered through the chart,
// two history years each; posted, so that the lead sheet chains stand.
std::unique_ptr<testkit::FixtureClient> big_client() {
  auto fx = std::make_unique<testkit::FixtureClient>();
  fx->client.HistoryYearEnd = {"123198", "123197", "", "", "", ""};
  for (int s = 0; s < kLeadSheets; ++s)
    fx->add_code(testkit::FixtureClient::kLeadSheets, sheet_code(s), "Lead sheet");
  for (int c = 0; c < kTaxCodes; ++c)
    fx->add_code(testkit::FixtureClient::kTaxCodes, std::to_string(10000 + c), "Tax code");
  for (int i = 0; i < kAccounts; ++i) {
    auto& a = fx->add_account(std::to_string(10000000 + 10 * i), "Account", kTypes[i % 8],
                              sheet_code((i * 13) % kLeadSheets), "", i * 7.0);
    a.TaxCode = std::to_string(10000 + (i * 7919) % kTaxCodes);
    a.Adjusted = i * 3.0;
    a.History = {i * 5.0 + 1, i * 11.0 + 1, 0, 0, 0, 0};
  }
  fx->write();
  platform::RecordFile chart(fx->dos_name("CHART"), data::kChartRecordLength);
  data::ClientRecord client = fx->read_client();
  data::HeaderCounters header = fx->read_header();
  leadsheet::PostingClient target{testkit::FixtureClient::kDataPath, fx->ext(), chart, client,
                                  header};
  leadsheet::PostingWarnings warned;
  leadsheet::PostingOptions options;
  options.count_writes = false;
  if (leadsheet::post_lead_sheets(target, warned, options).status !=
      leadsheet::PostingStatus::Posted)
    std::abort();
  return fx;
}

testkit::FixtureClient& client() {
  static const auto fx = big_client();
  return *fx;
}

platform::FakePrinter& fresh_printer() {
  auto fake = std::make_unique<platform::FakePrinter>();
  platform::FakePrinter& ref = *fake;
  platform::set_printer(std::move(fake));
  return ref;
}

std::size_t line_count(const std::string& printed) {
  std::size_t n = 0;
  for (std::size_t at = 0; (at = printed.find("\r\n", at)) != std::string::npos; at += 2) ++n;
  return n;
}

// Runs a program headless with the keys until the key script ends (at the
// missing chain back); the lines it printed.
std::size_t run(std::unique_ptr<lib::Program> program, const std::string& keys) {
  platform::FakePrinter& printer = fresh_printer();
  lib::ChainBlock block = client().block();
  lib::frame_dates(client().client.FiscalYearEnd, client().client.RunDate, block);
  testkit::KeyScript script(keys);
  try {
    program->run(block, {});
  } catch (const platform::ScriptEnded&) {
  }
  return line_count(printer.output());
}

// The chart read once and `lines` lines of `width` characters sent.
void plain_read_and_print(std::size_t lines, std::size_t width, bool format_amounts) {
  fresh_printer();
  platform::RecordFile file(client().dos_name("CHART"), data::kChartRecordLength);
  const data::ChartReader chart(file);
  data::ChartRecord rec;
  std::size_t formatted = 0;
  for (std::int64_t n = 1; n <= chart.records(); ++n) {
    chart.READCHART(n, rec);
    if (format_amounts)
      for (double v : {rec.Book, rec.Adjusted, rec.History[0], rec.History[1]})
        formatted += lib::format_cents(v).size();
  }
  benchmark::DoNotOptimize(formatted);
  const std::string line = std::string(width, 'x') + "\r\n";
  for (std::size_t i = 0; i < lines; ++i) platform::lprint(line);
}

const char* kAllTaxCodes = "6{ENTER}{ESC}0";
const char* kAllLeadSheets = "2{ENTER}{ESC}0";
const char* kListingWithHistory = "RPYNC";

void BM_AllTaxCodesReport(benchmark::State& state) {
  std::size_t lines = 0;
  for (auto _ : state) lines = run(chart::make_classls(), kAllTaxCodes);
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_AllTaxCodesReport)->Unit(benchmark::kMillisecond);

void BM_AllTaxCodesPlain(benchmark::State& state) {
  const std::size_t lines = run(chart::make_classls(), kAllTaxCodes);
  for (auto _ : state) plain_read_and_print(lines, 80, false);
}
BENCHMARK(BM_AllTaxCodesPlain)->Unit(benchmark::kMillisecond);

void BM_AllLeadSheetsReport(benchmark::State& state) {
  std::size_t lines = 0;
  for (auto _ : state) lines = run(chart::make_classls(), kAllLeadSheets);
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_AllLeadSheetsReport)->Unit(benchmark::kMillisecond);

void BM_AllLeadSheetsPlain(benchmark::State& state) {
  const std::size_t lines = run(chart::make_classls(), kAllLeadSheets);
  for (auto _ : state) plain_read_and_print(lines, 80, false);
}
BENCHMARK(BM_AllLeadSheetsPlain)->Unit(benchmark::kMillisecond);

void BM_ChartListingWithHistory(benchmark::State& state) {
  std::size_t lines = 0;
  for (auto _ : state) lines = run(chart::make_acctlist(), kListingWithHistory);
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_ChartListingWithHistory)->Unit(benchmark::kMillisecond);

void BM_ChartListingPlain(benchmark::State& state) {
  const std::size_t lines = run(chart::make_acctlist(), kListingWithHistory);
  for (auto _ : state) plain_read_and_print(lines, 132, true);
}
BENCHMARK(BM_ChartListingPlain)->Unit(benchmark::kMillisecond);

}  // namespace
