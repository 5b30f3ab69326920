// The history editor's title search on a chart of 20,000 accounts, for a
// text that no title begins with, beside the time of plainly reading the
// same chart once.
#include <benchmark/benchmark.h>

#include <string>

#include "data/chart.h"
#include "lib/frame.h"
#include "platform/dos.h"
#include "platform/process.h"
#include "testkit/fixture_client.h"
#include "testkit/screen.h"
#include "yearend/historyeditor.h"
#include "yearend/historystate.h"

namespace {

using namespace kova;

constexpr int kAccounts = 20000;

struct SearchClient {
  SearchClient() {
    fx.client.HistoryYearEnd[0] = "123198";
    for (int i = 0; i < kAccounts; ++i) {
      data::ChartRecord& a =
          fx.add_account(std::to_string(10000000 + i), "Account " + std::to_string(i), "AC");
      a.History[0] = i;
    }
    fx.write();
    block = fx.block();
  }
  testkit::FixtureClient fx;
  lib::ChainBlock block;
};

void BM_PlainChartRead(benchmark::State& state) {
  SearchClient c;
  for (auto _ : state) {
    platform::RecordFile chart(c.fx.dos_name("CHART"), data::kChartRecordLength);
    std::string bytes = chart.read_all();
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_PlainChartRead)->Unit(benchmark::kMillisecond);

// An account opened, then Title_search for "ZZZ": the whole chart is
// searched and "No Match Found" shown.
void BM_TitleSearchWithoutMatch(benchmark::State& state) {
  SearchClient c;
  testkit::KeyScript start("");
  lib::Frame frame(c.block);
  frame.startup();
  yearend::HistoryRun run;
  run.kind_title = "ADJUSTED BALANCES";
  run.dated_years = 1;
  platform::RecordFile chart(c.fx.dos_name("CHART"), data::kChartRecordLength);
  for (auto _ : state) {
    // The eight digits leave the number field; Enter keeps the date and
    // the value.
    testkit::KeyScript keys("10019999{ENTER}{ENTER}TZZZ{ENTER}x");
    yearend::HistoryEditor editor(frame, run, chart);
    try {
      editor.edit_history_values();
    } catch (const platform::ScriptEnded&) {
    }
    benchmark::DoNotOptimize(editor.change().record);
    if (!keys.shows(keys.waits() - 2, "No Match Found: 'ZZZ'")) state.SkipWithError("no search");
  }
}
BENCHMARK(BM_TitleSearchWithoutMatch)->Unit(benchmark::kMillisecond);

}  // namespace
