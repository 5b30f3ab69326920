// The utilities on a client of 20,000 accounts and 10,000 journal lines,
// each beside a plain read and write of the files it rewrites, with the same
// flushes (a rollback scope committed over the same files):
// reorganize (CHART, TRANS, JRNAL), compress (CHART) and the LOTUS export
// (a chart read and the file's bytes written).
#include <benchmark/benchmark.h>

#include <string>

#include "data/chart.h"
#include "data/header.h"
#include "data/rollback.h"
#include "lib/frame.h"
#include "platform/dos.h"
#include "reports/output/reportoutput.h"
#include "testkit/fixture_client.h"
#include "testkit/screen.h"
#include "yearend/chartcompress.h"
#include "yearend/exports.h"
#include "yearend/reorganize.h"
#include "yearend/toolkitsrun.h"

namespace {

using namespace kova;

constexpr int kAccounts = 20000;
constexpr int kEntries = 2500;  // four lines each

struct UtilityClient {
  UtilityClient() {
    for (int i = 0; i < kAccounts; ++i) {
      data::ChartRecord& a = fx.add_account(std::to_string(10000000 + i),
                                            "Account " + std::to_string(i), "AC", "A", "04");
      a.Book = i * 101;
      a.Adjusted = -i * 7;
    }
    for (int e = 1; e <= kEntries; ++e)
      fx.add_entry(data::entry_number('A', e % 999 + 1),
                   {{"10000001", 100}, {"10000002", -100}, {"10000003", 5}, {"10000004", -5}});
    fx.write();
    block = fx.block();
    testkit::KeyScript start("");
    frame = std::make_unique<lib::Frame>(block);
    frame->startup();
  }
  std::string name(const char* stem) const { return fx.dos_name(stem); }

  testkit::FixtureClient fx;
  lib::ChainBlock block;
  std::unique_ptr<lib::Frame> frame;
};

// Reads each file whole and writes it back whole, in one committed scope.
void read_and_write(const std::vector<std::string>& files) {
  data::RollbackScope scope("PLAIN", files);
  for (const std::string& f : files) {
    std::string bytes;
    platform::read_file(f, bytes);
    platform::replace_file(f, bytes);
  }
  scope.commit();
}

void BM_PlainJournalReadWrite(benchmark::State& state) {
  UtilityClient c;
  const std::vector<std::string> files = {c.name("CHART"), c.name("TRANS"), c.name("JRNAL")};
  for (auto _ : state) read_and_write(files);
}
BENCHMARK(BM_PlainJournalReadWrite)->Unit(benchmark::kMillisecond);

void BM_Reorganize(benchmark::State& state) {
  UtilityClient c;
  yearend::ToolkitsRun run(*c.frame);
  for (auto _ : state) {
    testkit::KeyScript keys("Cx");  // Continue in the caution box, the summary's key
    yearend::reorganize_data_files(run);
  }
}
BENCHMARK(BM_Reorganize)->Unit(benchmark::kMillisecond);

void BM_PlainChartReadWrite(benchmark::State& state) {
  UtilityClient c;
  const std::vector<std::string> files = {c.name("CHART")};
  for (auto _ : state) read_and_write(files);
}
BENCHMARK(BM_PlainChartReadWrite)->Unit(benchmark::kMillisecond);

void BM_Compress(benchmark::State& state) {
  UtilityClient c;
  yearend::ToolkitsRun run(*c.frame);
  run.compress = true;
  for (auto _ : state) {
    testkit::KeyScript keys("x");  // "Press any key" after the total
    yearend::sort_compress_run(run);
  }
}
BENCHMARK(BM_Compress)->Unit(benchmark::kMillisecond);

const char* const kExport = "C:\\KOVA\\DATA\\OUT.PRN";

void BM_PlainChartReadAndExportWrite(benchmark::State& state) {
  UtilityClient c;
  {
    yearend::ToolkitsRun run(*c.frame);
    testkit::KeyScript keys("{ENTER}RLNNCOUT{ENTER}");
    yearend::account_totals(run);
  }
  std::string exported;
  platform::read_file(kExport, exported);
  for (auto _ : state) {
    std::string chart;
    platform::read_file(c.name("CHART"), chart);
    report_output::ReportOutput out = report_output::ReportOutput::file(kExport);
    out.print(exported);
    out.close();
    benchmark::DoNotOptimize(chart.data());
  }
}
BENCHMARK(BM_PlainChartReadAndExportWrite)->Unit(benchmark::kMillisecond);

void BM_LotusExport(benchmark::State& state) {
  UtilityClient c;
  yearend::ToolkitsRun run(*c.frame);
  for (auto _ : state) {
    if (platform::file_exists(kExport)) platform::delete_file(kExport);
    // Continue with fields 1-22, the LOTUS file without headings, its name.
    testkit::KeyScript keys("{ENTER}RLNNCOUT{ENTER}");
    yearend::account_totals(run);
  }
}
BENCHMARK(BM_LotusExport)->Unit(benchmark::kMillisecond);

}  // namespace
