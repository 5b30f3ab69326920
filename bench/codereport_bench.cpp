// The Tax Code Report of 20,000 accounts over 500 codes (account detail,
// tax balances, prior year) to the test printer and to a ".PRN" file, beside
// a plain read of the chart with its amounts formatted once; and a code
// inserted at the front of a file of 5,000 codes, beside a plain read and
// write of that file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "chart/datafiles.h"
#include "chart/extrals.h"
#include "data/chart.h"
#include "data/codefile.h"
#include "lib/frame.h"
#include "lib/kchain.h"
#include "lib/numbermask.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/keyscript.h"
#include "platform/printer.h"
#include "platform/process.h"
#include "testkit/fixture_client.h"

namespace {

using kova::testkit::FixtureClient;

constexpr int kAccounts = 20000;
constexpr int kCodes = 500;
constexpr int kCodeFileCodes = 5000;

std::string numbered(int n, int width) {
  std::string s = std::to_string(n);
  return std::string(static_cast<std::size_t>(width) - s.size(), '0') + s;
}

struct ReportClient {
  ReportClient() {
    for (int i = 0; i < kAccounts; ++i) {
      auto& rec = fx.add_account(numbered(i, 6), "Account " + std::to_string(i));
      rec.TaxCode = numbered((i * 7) % kCodes, 4);
      rec.Tax = 12345.0 * (i % 97) - 50000;
      rec.TaxHistory = 9876.0 * (i % 89);
    }
    for (int c = 0; c < kCodes; ++c)
      fx.add_code(FixtureClient::kTaxCodes, numbered(c, 4), "Tax line " + std::to_string(c));
    fx.write();
    block = fx.block();
    kova::lib::frame_dates(fx.client.FiscalYearEnd, fx.client.RunDate, block);
    fx.write_program_file("REPORTS.EXE", "KOVA program REPORTS\r\n");
    kova::lib::set_program_catalogue([](const std::string& name) { return name == "REPORTS"; });
  }
  ~ReportClient() { kova::lib::set_program_catalogue({}); }

  // EXTRALS from its dispatch to the chain back to REPORTS.
  void run_report(const std::string& keys) {
    kova::platform::HeadlessConsole console(kova::platform::parse_key_script(keys));
    kova::platform::set_console(&console);
    kova::lib::ChainBlock b = block;
    b.ReportKind = 3;
    auto program = kova::chart::make_extrals();
    try {
      program->run(b, {});
    } catch (const kova::platform::ChainRequest&) {
    }
    kova::platform::set_console(nullptr);
  }

  FixtureClient fx;
  kova::lib::ChainBlock block;
};

// Revise: the printer or the disk, tax balances, account detail, prior
// year, no blank codes, no pennies, all codes; Continue.
constexpr const char* kPrinterKeys = "RP3AYNNNC";
constexpr const char* kDiskKeys = "RD3AYNNNCBENCH{ENTER}";

void BM_TaxCodeReportToPrinter(benchmark::State& state) {
  ReportClient c;
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto fake = std::make_unique<kova::platform::FakePrinter>();
    auto* printer = fake.get();
    kova::platform::set_printer(std::move(fake));
    c.run_report(kPrinterKeys);
    bytes = printer->output().size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_TaxCodeReportToPrinter)->Unit(benchmark::kMillisecond);

void BM_TaxCodeReportToPrnFile(benchmark::State& state) {
  ReportClient c;
  const std::filesystem::path file = c.fx.host("CHART").parent_path() / "BENCH.PRN";
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(file);
    state.ResumeTiming();
    c.run_report(kDiskKeys);
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}
BENCHMARK(BM_TaxCodeReportToPrnFile)->Unit(benchmark::kMillisecond);

// The chart read once, and each account's tax balance and tax history
// formatted once.
void BM_PlainChartReadAndFormat(benchmark::State& state) {
  ReportClient c;
  const std::string chart = c.fx.dos_name("CHART");
  for (auto _ : state) {
    std::string bytes;
    kova::platform::read_file(chart, bytes);
    kova::data::ChartRecord rec;
    std::size_t length = 0;
    for (int n = 0; n < kAccounts; ++n) {
      kova::data::decode_chart(
          std::string_view(bytes).substr(static_cast<std::size_t>(n) * kova::data::kChartRecordLength,
                                         kova::data::kChartRecordLength),
          rec);
      length += kova::lib::format_number("############,-", rec.Tax / 100).size();
      length += kova::lib::format_number("############,-", rec.TaxHistory / 100).size();
    }
    benchmark::DoNotOptimize(length);
  }
}
BENCHMARK(BM_PlainChartReadAndFormat)->Unit(benchmark::kMillisecond);

struct CodeFileClient {
  CodeFileClient() {
    for (int c = 1; c <= kCodeFileCodes; ++c)
      fx.add_code(FixtureClient::kOption1, "B" + numbered(c, 4), "Title " + std::to_string(c));
    fx.write();
    block = fx.block();
  }
  FixtureClient fx;
  kova::lib::ChainBlock block;
};

// "A" inserted before all 5,000 codes as the set-up does it: one change with
// the header write.
void BM_CodeInsertAtTheFront(benchmark::State& state) {
  CodeFileClient c;
  const std::string original = kova::testkit::read_host_file(c.fx.host("OPTION1"));
  kova::lib::Frame frame(c.block);
  for (auto _ : state) {
    state.PauseTiming();
    kova::testkit::write_host_file(c.fx.host("OPTION1"), original);
    frame.header()[kova::data::headr::Option1Codes] = kCodeFileCodes;
    state.ResumeTiming();
    kova::data::CodeFile file(frame.header());
    file.CODEOPEN(kova::data::CodeKind::Option1, c.block.DataPath, c.block.ClientExt);
    kova::chart::ChartChange change(frame, "CODE INSERT", {"OPTION1"});
    file.CODEINSERT("A", "First");
    ++frame.header()[kova::data::headr::Option1Codes];
    change.commit(false);
  }
}
BENCHMARK(BM_CodeInsertAtTheFront)->Unit(benchmark::kMillisecond);

void BM_PlainReadAndWriteOfTheCodeFile(benchmark::State& state) {
  CodeFileClient c;
  const std::string name = c.fx.dos_name("OPTION1");
  for (auto _ : state) {
    std::string bytes;
    kova::platform::read_file(name, bytes);
    kova::platform::RecordFile file;
    file.open(name, kova::data::kCodeRecordLength);
    file.put_range(1, bytes);
  }
}
BENCHMARK(BM_PlainReadAndWriteOfTheCodeFile)->Unit(benchmark::kMillisecond);

}  // namespace
