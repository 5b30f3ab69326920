// The consolidated balance sheet of 45 clients (seven page sets) over 500
// grouping codes with 1,000 elimination lines, run headless from MERGECLT's
// menu to a text file, beside a plain read of ALL_BAL, JRNAL and the
// consolidated chart and a plain write of the report's bytes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "consol/consolidation_fixture.h"
#include "data/chart.h"
#include "data/journal.h"
#include "platform/dos.h"

namespace {

using namespace kova;

constexpr int kClients = 45;
constexpr int kCodes = 500;
constexpr int kEntries = 500;  // two lines each

std::string code(int i) { return std::to_string(10000 + i); }

testing_consol::Consolidation& consolidation() {
  static testing_consol::Consolidation* c = [] {
    auto* made = new testing_consol::Consolidation;
    made->clients(kClients, 0);
    for (int i = 0; i < kCodes; ++i) {
      testing_consol::FixtureLine line{code(i), "AC", "Code " + code(i), {}};
      for (int k = 1; k <= kClients; ++k) line.amounts.push_back(k * 1234.56 + i);
      made->balance.push_back(line);
      made->fx.add_account(code(i), "Account " + code(i), "AC");
    }
    for (int e = 0; e < kEntries; ++e)
      made->fx.add_entry(data::entry_number('A', e % 999 + 1),
                         {{code(e % kCodes), 12345.0 + e}, {code((e * 7) % kCodes), -12345.0 - e}});
    made->write();
    return made;
  }();
  return *c;
}

// One report; gives its size in bytes.
std::size_t run_report() {
  testing_consol::Consolidation& c = consolidation();
  std::filesystem::remove(c.host("REPORT.PRN"));
  c.run(testing_consol::to_text_file());
  return std::filesystem::file_size(c.host("REPORT.PRN"));
}

void BM_ConsolidatedBalanceSheetToTextFile(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) bytes = run_report();
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ConsolidatedBalanceSheetToTextFile)->Unit(benchmark::kMillisecond);

// The plain work: the three files read once, the report's bytes written once.
void BM_ConsolidatedBalanceSheetPlainReadWrite(benchmark::State& state) {
  const std::size_t bytes = run_report();
  testing_consol::Consolidation& c = consolidation();
  const std::string output(bytes, 'x');
  for (auto _ : state) {
    std::string all_bal;
    platform::read_file(c.dos("ALL_BAL"), all_bal);
    const platform::RecordFile chart(c.dos("CHART"), data::kChartRecordLength);
    const platform::RecordFile jrnal(c.dos("JRNAL"), data::kEntryLineLength);
    std::string read = all_bal + chart.read_all() + jrnal.read_all();
    benchmark::DoNotOptimize(read.data());
    // As the report's file is written: opened for output, the bytes in one write.
    platform::TextFile out(testkit::FixtureClient::kDataPath + std::string("PLAIN.PRN"),
                           platform::TextFile::Mode::Output);
    out.write(output);
    out.close();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ConsolidatedBalanceSheetPlainReadWrite)->Unit(benchmark::kMillisecond);

}  // namespace

