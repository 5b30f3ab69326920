// The statement generator's report file utilities on a report of 9,999
// lines, each with one additional description, beside a plain read and
// write of the three report files in one committed rollback scope:
// Compress and Reorganize (both files rebuilt, the counts written), Copy
// (three files read and written under a new name) and Reincrement (both
// files renumbered).
#include <benchmark/benchmark.h>

#include <string>

#include "data/reportfile.h"
#include "data/rollback.h"
#include "platform/dos.h"
#include "stmtgen/filetrap.h"
#include "stmtgen/reportutil.h"
#include "testkit/fixture_client.h"
#include "testkit/tempdir.h"

namespace {

using namespace kova;

constexpr int kLines = 9999;

struct BigReport {
  BigReport() {
    fx.write();
    std::string lines, descs;
    for (int n = 1; n <= kLines; ++n) {
      data::ReportLine l;
      l.Number = static_cast<std::int16_t>(n);
      l.Type = n % 3 ? 'B' : 'T';
      l.Description = "Line " + std::to_string(n);
      l.DescCount = 1;
      l.Ranges[0] = {"1000", "1999"};
      lines.resize(static_cast<std::size_t>(n - 1) * data::kLineSlotLength, '\0');
      lines += data::encode_report_line(l);
      descs += data::encode_report_desc({l.Number, 'A', "More of line " + std::to_string(n)});
    }
    data::ReportSetup s;
    s.CodeType = '1';
    s.StatementType = 'B';
    s.LineCount = kLines;
    s.DescCount = kLines;
    files = stmtgen::report_files(testkit::FixtureClient::kDataPath, "BAL1", "ABC");
    const auto folder = fx.host("CHART").parent_path();
    testkit::write_host_file(folder / "BAL1ST.ABC", data::encode_setup(s));
    testkit::write_host_file(folder / "BAL1LN.ABC", lines);
    testkit::write_host_file(folder / "BAL1DS.ABC", descs);
  }

  testkit::FixtureClient fx;
  stmtgen::SkipFileErrors trap;
  stmtgen::ReportFiles files;
};

void BM_PlainReportReadWrite(benchmark::State& state) {
  BigReport r;
  for (auto _ : state) {
    data::RollbackScope scope("PLAIN", {r.files.lines, r.files.descs, r.files.setup});
    for (const std::string* f : {&r.files.lines, &r.files.descs, &r.files.setup}) {
      std::string bytes;
      platform::read_file(*f, bytes);
      platform::replace_file(*f, bytes);
    }
    scope.commit();
  }
}
BENCHMARK(BM_PlainReportReadWrite)->Unit(benchmark::kMillisecond);

void BM_CompressReport(benchmark::State& state) {
  BigReport r;
  for (auto _ : state) benchmark::DoNotOptimize(stmtgen::rebuild_report_files(r.files));
}
BENCHMARK(BM_CompressReport)->Unit(benchmark::kMillisecond);

void BM_CopyReport(benchmark::State& state) {
  BigReport r;
  const stmtgen::ReportFiles to =
      stmtgen::report_files(testkit::FixtureClient::kDataPath, "BAL2", "ABC");
  for (auto _ : state) benchmark::DoNotOptimize(stmtgen::copy_report(r.files, to));
}
BENCHMARK(BM_CopyReport)->Unit(benchmark::kMillisecond);

void BM_ReincrementReport(benchmark::State& state) {
  BigReport r;
  for (auto _ : state)
    benchmark::DoNotOptimize(stmtgen::renumber_report_lines(r.files, kLines, kLines, 1, 1));
}
BENCHMARK(BM_ReincrementReport)->Unit(benchmark::kMillisecond);

}  // namespace
