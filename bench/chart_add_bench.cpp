// Adding accounts to a chart of 20,000: one account inserted in order (one
// pass over the file's tail), and a Batch Add of 1,000 accounts typed on the
// screen and sorted on leaving, beside a plain read and write of the chart.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "chart/accountscreen.h"
#include "chart/addaccount.h"
#include "data/chart.h"
#include "data/rollback.h"
#include "lib/frame.h"
#include "platform/dos.h"
#include "platform/hostfile.h"
#include "platform/process.h"
#include "testkit/fixture_client.h"
#include "testkit/screen.h"

using namespace kova;

namespace {

constexpr int kChartAccounts = 20000;
constexpr int kBatchAccounts = 1000;

// A client whose chart holds accounts 100000, 100002, ... (even numbers),
// so that odd numbers fall between them.
void fill_chart(testkit::FixtureClient& fx) {
  fx.accounts.clear();
  for (int n = 0; n < kChartAccounts; ++n)
    fx.add_account(std::to_string(100000 + 2 * n), "Account", "AC");
  fx.write();
}

// Whether the chart on disk holds its accounts in ascending number order.
bool chart_in_order(testkit::FixtureClient& fx) {
  platform::RecordFile chart(fx.dos_name("CHART"), data::kChartRecordLength);
  const std::string bytes = chart.read_all();
  for (std::size_t at = data::kChartRecordLength; at + data::kChartRecordLength <= bytes.size();
       at += data::kChartRecordLength)
    if (bytes.compare(at - data::kChartRecordLength, 8, bytes, at, 8) > 0) return false;
  return true;
}

void BM_ReadAndWriteChart(benchmark::State& state) {
  testkit::FixtureClient fx;
  fill_chart(fx);
  const std::string name = fx.dos_name("CHART");
  for (auto _ : state) {
    platform::RecordFile chart(name, data::kChartRecordLength);
    const std::string bytes = chart.read_all();
    chart.close();
    platform::replace_file(name, bytes);
  }
}
BENCHMARK(BM_ReadAndWriteChart)->Unit(benchmark::kMillisecond);

// Each account goes in front of every stored one: the whole chart moves.
// Journaled, as Add makes it: the account and the count as one change,
// journaled first and committed.
void insert_at_the_front(benchmark::State& state, bool journaled) {
  testkit::FixtureClient fx;
  fill_chart(fx);
  platform::RecordFile chart(fx.dos_name("CHART"), data::kChartRecordLength);
  data::HeaderCounters header = fx.header;
  // "099999", "099998", ... each sort before every account stored so far.
  int next = 99999;
  for (auto _ : state) {
    std::optional<data::RollbackScope> scope;
    if (journaled)
      scope.emplace("ADD", std::vector<std::string>{fx.dos_name("CHART"), fx.dos_name("HEADR")});
    data::ChartRecord account;
    account.AccountNumber = "0" + std::to_string(next--);
    chart::insert_chart_record(chart, header, account);
    ++header[data::headr::Accounts];
    if (!journaled) continue;
    data::write_header_counters(fx.dos_name("HEADR"), header);
    if (!scope->commit()) state.SkipWithError("the insertion did not commit");
  }
}

void BM_InsertAtTheFront(benchmark::State& state) { insert_at_the_front(state, false); }
void BM_InsertAtTheFrontJournaled(benchmark::State& state) { insert_at_the_front(state, true); }
BENCHMARK(BM_InsertAtTheFront)->Unit(benchmark::kMillisecond);

// A plain read and write of the chart with the flushes the journaled
// insertion makes: the chart, the header and a journal file flushed, and
// their folder three times.
void BM_ReadAndWriteChartFlushed(benchmark::State& state) {
  testkit::FixtureClient fx;
  fill_chart(fx);
  const auto folder = fx.host("CHART").parent_path();
  platform::RecordFile chart(fx.dos_name("CHART"), data::kChartRecordLength);
  platform::RecordFile header(fx.dos_name("HEADR"), 2);
  for (auto _ : state) {
    const std::string bytes = chart.read_all();
    chart.put_range(1, bytes);
    header.put(1, header.get(1));
    platform::RecordFile journal(fx.dos_name("ROLLBACK"), 1);
    journal.put(1, "J");
    for (int i = 0; i < 3; ++i) platform::hostfile::sync_folder(folder);
    for (const char* stem : {"CHART", "HEADR", "ROLLBACK"}) {
      const int fd = ::open(fx.host(stem).c_str(), O_RDONLY);
      platform::hostfile::sync_fd(fd);
      ::close(fd);
    }
    journal.close();
    platform::delete_file(fx.dos_name("ROLLBACK"));
  }
}
BENCHMARK(BM_ReadAndWriteChartFlushed)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_InsertAtTheFrontJournaled)->Unit(benchmark::kMillisecond);

// A Batch Add of 1,000 accounts between the stored ones, typed on the
// account screen, then the sort on leaving.
void BM_BatchAddAndSort(benchmark::State& state) {
  testkit::FixtureClient fx;
  std::string keys;
  for (int n = 0; n < kBatchAccounts; ++n)
    keys += std::to_string(100001 + 2 * n * (kChartAccounts / kBatchAccounts)) +
            "{ENTER}New{ENTER}{ENTER}AC{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}N";
  keys += "{ESC}{ENTER}";
  for (auto _ : state) {
    state.PauseTiming();
    fill_chart(fx);
    lib::ChainBlock block = fx.block();
    testkit::KeyScript typed(keys);
    lib::Frame frame(block);
    frame.startup();
    chart::AccountFiles files;
    files.open(block);
    state.ResumeTiming();
    chart::add_accounts(frame, files, true);
    if (frame.header()[data::headr::Accounts] != kChartAccounts + kBatchAccounts)
      state.SkipWithError("the batch did not add every account");
    state.PauseTiming();
    if (!chart_in_order(fx)) state.SkipWithError("the chart is not in account order");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BatchAddAndSort)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
