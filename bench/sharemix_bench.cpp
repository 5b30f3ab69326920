// SHAREMIX's reports on a client of 20,000 accounts over 500 lead sheet
// codes: the comparisons by account and by lead sheet and the account type
// report of all types, each run headless onto a printer in memory, beside
// a plain read of CHART and TYPLK and a plain write of the same bytes.
// Each is timed twice: the whole program run (the frame's start-up, its
// chart check and the chain back included), and the report itself, on a
// frame started once: SHAREMIX's tables read (the lead sheet codes, TYPLK
// and CHART, as its start reads them) and the report printed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/chainwalk.h"
#include "data/header.h"
#include "lib/frame.h"
#include "platform/dos.h"
#include "platform/printer.h"
#include "reports/sharemix_fixture.h"
#include "reports/sharemixrun.h"

namespace {

using namespace kova;

constexpr int kAccounts = 20000;
constexpr int kLeadSheets = 500;
constexpr std::size_t kBlock = 256 * 1024;

std::string lead_code(int i) {
  static const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  return {digits[i / 36], digits[i % 36]};
}

// The client's drives, mapped again: another benchmark's client may have
// come and gone since.
void map_drives(const testing_sharemix::SharemixClient& c) {
  for (const char d : {'A', 'B', 'C'}) platform::set_drive_folder(d, c.fx.drives().host(d));
  platform::set_current_drive('C');
  platform::set_current_directory("\\");
}

// The client, written once for all the runs.
testing_sharemix::SharemixClient& client() {
  static testing_sharemix::SharemixClient* c = [] {
    auto* made = new testing_sharemix::SharemixClient;
    for (int i = 0; i < kLeadSheets; ++i)
      made->fx.add_code(testkit::FixtureClient::kLeadSheets, lead_code(i), "Lead " + lead_code(i));
    for (int i = 0; i < kAccounts; ++i) {
      const std::string type(data::kTypeChainOrder[static_cast<std::size_t>(i % 8)]);
      made->add(std::to_string(10000000 + i), type, lead_code(i % kLeadSheets),
                (i % 13 - 6) * 123456.0, {100000.0 + i, 90000, 80000, 70000, 60000, 50000});
    }
    made->chain();
    made->write();
    return made;
  }();
  map_drives(*c);
  return *c;
}

// One run of SHAREMIX with the keys; gives the bytes printed.
std::size_t run(const std::string& handover, const std::string& keys) {
  testing_sharemix::SharemixClient& c = client();
  testing_chart::Installed installed(c.fx, {"REPORTS"});
  testkit::KeyScript script(keys);
  c.run_written(handover, script);
  return c.printer->output().size();
}

// The plain work of a report: CHART and TYPLK read whole, and its bytes
// written to the printer in memory.
void plain(benchmark::State& state, const std::string& handover, const std::string& keys) {
  const std::size_t bytes = run(handover, keys);
  const std::string output(bytes, 'x');
  testing_sharemix::SharemixClient& c = client();
  for (auto _ : state) {
    const platform::RecordFile chart(c.fx.dos_name("CHART"), data::kChartRecordLength);
    const platform::RecordFile typlk(c.fx.dos_name("TYPLK"), data::kTypeLinkLength);
    std::string read = chart.read_all() + typlk.read_all();
    benchmark::DoNotOptimize(read.data());
    // The printer takes a report's bytes in blocks of 256 KiB.
    platform::FakePrinter printer;
    for (std::size_t at = 0; at < output.size(); at += kBlock)
      printer.send(std::string_view(output).substr(at, kBlock));
    benchmark::DoNotOptimize(printer.output().data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void report(benchmark::State& state, const std::string& handover, const std::string& keys) {
  std::size_t bytes = 0;
  for (auto _ : state) bytes = run(handover, keys);
  state.counters["bytes"] = static_cast<double>(bytes);
}

// The report alone: `report` (CMPMAIN or ATMAIN) with the keys, on the
// tables read as SHAREMIX's start reads them, onto a printer in memory.
void report_itself(benchmark::State& state, const std::string& handover, const std::string& keys,
                   void (*report)(reports::SharemixRun&)) {
  testing_sharemix::SharemixClient& c = client();
  lib::ChainBlock block = c.fx.block();
  block.HandOver = handover;
  testkit::KeyScript start("");
  lib::Frame frame(block);
  frame.startup();
  const auto shown = [](const std::string& date) {
    return date.find_first_not_of(' ') == std::string::npos ? std::string() : lib::slashed_date(date);
  };
  const std::string fye = shown(frame.client().FiscalYearEnd);
  std::array<std::string, 6> history;
  for (std::size_t k = 0; k < history.size(); ++k)
    history[k] = shown(frame.client().HistoryYearEnd[k]);
  std::size_t bytes = 0;
  for (auto _ : state) {
    platform::FakePrinter& printer = testing_output::fake_printer();
    testkit::KeyScript script(keys);
    reports::LeadSheetTable lead_sheets;
    lead_sheets.load(block, frame.header()[data::headr::LeadSheets]);
    const auto type_links = data::read_type_links(lib::data_file_name(block, "TYPLK"));
    const platform::RecordFile file(lib::data_file_name(block, "CHART"), data::kChartRecordLength);
    const data::ChartReader chart(file);
    const std::int64_t accounts =
        std::min<std::int64_t>(frame.header()[data::headr::Accounts], chart.records());
    int last_choice = 1;
    reports::SharemixRun run{frame, chart, accounts, type_links, lead_sheets, fye, history,
                             last_choice};
    try {
      report(run);
    } catch (const lib::ReturnToMenu&) {
    }
    bytes = printer.output().size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

const char* const kByAccount =
    "R{ENTER}1AN"
    "C";
const char* const kByLeadSheet =
    "R{ENTER}1LN"
    "C";
const char* const kAllTypes = "951";

void BM_SharemixPlainByAccount(benchmark::State& s) { plain(s, "AR", kByAccount); }
void BM_SharemixComparisonsByAccount(benchmark::State& s) { report(s, "AR", kByAccount); }
void BM_SharemixPlainByLeadSheet(benchmark::State& s) { plain(s, "AR", kByLeadSheet); }
void BM_SharemixComparisonsByLeadSheet(benchmark::State& s) { report(s, "AR", kByLeadSheet); }
void BM_SharemixPlainAllTypes(benchmark::State& s) { plain(s, "AT", kAllTypes); }
void BM_SharemixAccountTypeAllTypes(benchmark::State& s) { report(s, "AT", kAllTypes); }

void BM_SharemixComparisonsByAccountItself(benchmark::State& s) {
  report_itself(s, "AR", kByAccount, reports::CMPMAIN);
}
void BM_SharemixComparisonsByLeadSheetItself(benchmark::State& s) {
  report_itself(s, "AR", kByLeadSheet, reports::CMPMAIN);
}
void BM_SharemixAccountTypeAllTypesItself(benchmark::State& s) {
  report_itself(s, "AT", kAllTypes, reports::ATMAIN);
}

BENCHMARK(BM_SharemixPlainByAccount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SharemixComparisonsByAccount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SharemixPlainByLeadSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SharemixComparisonsByLeadSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SharemixPlainAllTypes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SharemixAccountTypeAllTypes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SharemixComparisonsByAccountItself)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SharemixComparisonsByLeadSheetItself)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SharemixAccountTypeAllTypesItself)->Unit(benchmark::kMillisecond);

}  // namespace
