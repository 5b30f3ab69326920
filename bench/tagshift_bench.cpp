// TAGSHIFT's whole-chart changes on a chart of 20,000 accounts, each run as
// the user runs it and timed from the key that starts the change (one
// journaled step) to the screen after it, beside a plain read and write of
// the chart with the same number of flushes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "chart/tagshift.h"
#include "data/chart.h"
#include "data/codefile.h"
#include "data/header.h"
#include "lib/kchain.h"
#include "platform/dos.h"
#include "platform/hostfile.h"
#include "platform/keyscript.h"
#include "platform/process.h"
#include "testkit/fixture_client.h"
#include "testkit/screen.h"

using namespace kova;

namespace {

constexpr int kAccounts = 20000;

// Flushes (fsync and fdatasync calls) each change makes, counted with
// strace on one run: the journal, the files it changed and their folder.
constexpr int kBalanceCopyFlushes = 6;
constexpr int kGroupingCopyFlushes = 8;  // the header is written first, on its own
constexpr int kConversionFlushes = 16;
constexpr int kSetUpFlushes = 12;

void fill_chart(testkit::FixtureClient& fx) {
  fx.accounts.clear();
  for (int n = 0; n < kAccounts; ++n) {
    const char* type = n % 3 == 0 ? "IN" : n % 3 == 1 ? "AC" : "MN";
    auto& a = fx.add_account(std::to_string(100000 + n), "Account", type, "A", "04", n);
    a.Tax = 2.0 * n;
    a.TaxCode = n % 2 ? "C101" : "C201";
    a.Remarks = "Remarks of the account";
  }
  fx.client.TaxService = "TLSCORP ";
  fx.add_code(testkit::FixtureClient::kLeadSheets, "A", "Cash");
  fx.write();
}

// TAGSHIFT started with the hand-over and the keys, until it chains away
// or the keys run out. Only the change is timed: from the key that starts
// it (the first of `from_continue`) to the end of the run.
void run_tagshift(benchmark::State& state, const testkit::FixtureClient& fx, const std::string& ext,
                  const std::string& handover, const std::string& to_continue,
                  const std::string& from_continue) {
  state.PauseTiming();
  testkit::KeyScript typed(to_continue + from_continue);
  const std::size_t start = platform::parse_key_script(to_continue).size();
  bool timed = false;
  typed.on_wait = [&](std::size_t wait) {
    if (wait != start) return;
    state.ResumeTiming();
    timed = true;
  };
  lib::ChainBlock block = fx.block();
  block.ClientExt = ext;
  block.HandOver = handover;
  auto program = chart::make_tagshift();
  try {
    program->run(block, {});
  } catch (const platform::ChainRequest&) {
  } catch (const platform::ScriptEnded&) {
  }
  if (timed) return;
  state.ResumeTiming();
  state.SkipWithError("the change was not reached");
}

// The chart read whole and written back in one call (in place, or as a new
// file renamed over it), then `flushes` flushes: the chart and its folder.
void read_and_write_chart(benchmark::State& state, bool whole_file, int flushes) {
  testkit::FixtureClient fx;
  fill_chart(fx);
  const std::string name = fx.dos_name("CHART");
  const auto folder = fx.host("CHART").parent_path();
  for (auto _ : state) {
    {
      platform::RecordFile chart(name, data::kChartRecordLength);
      const std::string bytes = chart.read_all();
      if (whole_file) {
        chart.close();
        platform::replace_file(name, bytes);
      } else {
        chart.put_range(1, bytes);
      }
    }
    const int fd = ::open(fx.host("CHART").c_str(), O_RDONLY);
    platform::hostfile::sync_fd(fd);
    ::close(fd);
    for (int i = 1; i < flushes; ++i) platform::hostfile::sync_folder(folder);
  }
}

BENCHMARK_CAPTURE(read_and_write_chart, flushed_as_the_balance_copy, false, kBalanceCopyFlushes)
    ->Unit(benchmark::kMillisecond);

void BM_BalanceCopy(benchmark::State& state) {
  testkit::FixtureClient fx;
  fill_chart(fx);
  // All amounts, book into report history (the posting-needed flag stays
  // 0: no caution), Continue; the balances of the class again.
  for (auto _ : state) run_tagshift(state, fx, fx.ext(), "", "131{ENTER}11", "{ENTER}");
}
BENCHMARK(BM_BalanceCopy)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(read_and_write_chart, flushed_as_the_grouping_copy, false, kGroupingCopyFlushes)
    ->Unit(benchmark::kMillisecond);

void BM_GroupingCopy(benchmark::State& state) {
  testkit::FixtureClient fx;
  fill_chart(fx);
  // Remarks into the work paper reference, Continue; the copy menu again.
  for (auto _ : state) run_tagshift(state, fx, fx.ext(), "", "2109{ENTER}", "{ENTER}");
}
BENCHMARK(BM_GroupingCopy)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(read_and_write_chart, flushed_as_the_conversion, true, kConversionFlushes)
    ->Unit(benchmark::kMillisecond);

// TLS - Corporate to TLS - Partnership and back, the descriptions copied.
void BM_TaxCodeConversion(benchmark::State& state) {
  testkit::FixtureClient fx;
  fill_chart(fx);
  for (const auto& f : std::vector<std::pair<const char*, const char*>>{
           {"TAXCONV.SYS", "101,C101,S101,P101,1010,K101,Cash\r\n"
                           "201,C201,S201,P201,2010,K201,Payables\r\n"},
           {"TLSPART.SYS", ""},
           {"TLSCORP.SYS", ""}})
    fx.write_program_file(f.first, f.second);
  lib::set_program_catalogue({});
  bool to_partnership = true;
  for (auto _ : state) {
    run_tagshift(state, fx, fx.ext(), "TAXCONV", to_partnership ? "4{ENTER}" : "2{ENTER}",
                 "{ENTER}x");
    to_partnership = !to_partnership;
  }
  // Each run converts: the service is the one the last run went to.
  if (data::read_client_record(fx.dos_name("CLIEN")).TaxService !=
      (to_partnership ? "TLSCORP " : "TLSPART "))
    state.SkipWithError("the conversion did not take place");
}
BENCHMARK(BM_TaxCodeConversion)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(read_and_write_chart, flushed_as_the_set_up, false, kSetUpFlushes)
    ->Unit(benchmark::kMillisecond);

// A new client .DEF (its empty files) set up from the chart of .ABC.
void BM_SetUpFromExisting(benchmark::State& state) {
  testkit::FixtureClient fx;
  fill_chart(fx);
  for (auto _ : state) {
    state.PauseTiming();
    for (const char* stem : {"CHART", "LDSHT", "LDSHTSUB", "OPTION1", "OPTION2", "TAXCODE"})
      testkit::write_host_file(fx.drives().host('C', std::string("KOVA/DATA/") + stem + ".DEF"), "");
    testkit::write_host_file(fx.drives().host('C', "KOVA/DATA/HEADR.DEF"),
                             data::encode_header({}));
    testkit::write_host_file(fx.drives().host('C', "KOVA/DATA/CLIEN.DEF"),
                             data::encode_client({}, "   "));
    state.ResumeTiming();
    run_tagshift(state, fx, ".DEF", "EXIST", "x{ENTER}BETA{ENTER}", "{ENTER}x");
  }
  if (testkit::read_host_file(fx.drives().host('C', "KOVA/DATA/CHART.DEF")).size() !=
      std::size_t(kAccounts) * data::kChartRecordLength)
    state.SkipWithError("the set-up did not copy the chart");
}
BENCHMARK(BM_SetUpFromExisting)->Unit(benchmark::kMillisecond);

}  // namespace
