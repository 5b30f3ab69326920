// GROUPMRG's client loop over 15 clients of 2,000 accounts each, grouped
// by option code 1 into 300 codes described in each client's OPTION1: the
// accumulation of the 15 clients with its progress and CONSOL.SEQ blocks,
// the whole headless run with every client taken from the pick list (with
// the exception reports, the output stage and the consolidated client), and
// a plain read of the same 15 charts.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "consol/groupmrg_session.h"
#include "data/chart.h"
#include "lib/kchain.h"
#include "platform/dos.h"
#include "platform/process.h"

namespace {

using namespace kova;

constexpr int kClients = 15;
constexpr int kAccounts = 2000;
constexpr int kCodes = 300;

// Pads the client number to two digits, so client 1 is ".C01" and client 15 ".C15"; from 100 up
// the extension would outgrow three characters.
std::string ext_of(int c) { return ".C" + std::string(c < 10 ? "0" : "") + std::to_string(c); }

struct Home {
  testkit::FixtureClient fx;
  std::filesystem::path clients() const { return fx.drives().host('C', "CLIENTS"); }
};

// The 15 clients, written once for all the runs.
Home& home() {
  // Built on the first call and shared by the calls after it; it is not deleted, so the fixture
  // and its drives stay in place until the process ends.
  static Home* h = [] {
    auto* made = new Home;
    std::filesystem::create_directories(made->clients());
    std::filesystem::create_directories(made->fx.drives().host('C', "KOVA/CONS"));
    made->fx.write_program_file("MERGECLT.EXE", "KOVA program MERGECLT\r\n");
    for (int c = 1; c <= kClients; ++c) {
      testing_consol::Source s(ext_of(c), "CLIENT " + std::to_string(c));
      for (int k = 0; k < kCodes; ++k)
        s.codes[testkit::FixtureClient::kOption1].push_back(
            {std::to_string(10000 + k), "Code " + std::to_string(k)});
      for (int i = 0; i < kAccounts; ++i) {
        auto& a = s.add(std::to_string(10000000 + i), i % 7 == 0 ? "IN" : "AC", (i % 97) * 101.0);
        // 7 and 300 share no factor, so 300 accounts in a row reach all 300 codes, and 2,000
        // accounts give each code six or seven. Adding c shifts the codes from client to client:
        // account 43 of client 1 gets (301 + 1) % 300 = 2, code 10002, and account 43 of client 2
        // gets code 10003.
        a.OptionCode1 = std::to_string(10000 + (i * 7 + c) % kCodes);
      }
      testing_consol::write_source(made->clients(), s);
    }
    return made;
  }();
  return *h;
}

// One Enter, then the clients picked in order from 1 to 15; the count has to agree with
// ConsClients in BM_GroupingClientLoop.
std::string loop_keys() {
  std::string keys = "{ENTER}";
  for (int c = 1; c <= kClients; ++c) keys += testing_consol::pick(c);
  return keys + "x";  // the key after the consolidated chart's sort
}

void BM_GroupingAccumulation(benchmark::State& state) {
  Home& h = home();
  testkit::KeyScript script("");
  lib::ChainBlock block = h.fx.block();
  block.DataPath = testing_consol::kClients;
  lib::Frame frame(block);
  int codes = 0;
  for (auto _ : state) {
    // A new run, bar memory and output file for each pass, so no pass adds to the table of the one
    // before.
    consol::GroupingRun run;
    run.key = 5;
    consol::WordBarMemory bars;
    platform::TextFile seq(std::string(testing_consol::kConsDrive) + "CONSOL.SEQ",
                           platform::TextFile::Mode::Output);
    for (int c = 1; c <= kClients; ++c) {
      // Set before SourceClient is made, because the block is what tells it which client to open.
      block.ClientExt = ext_of(c);
      consol::SourceClient client(block);
      if (!consol::accumulate_client(frame, run, client, client.header(), bars, seq)) std::abort();
    }
    codes = run.table.size();
  }
  state.counters["codes"] = codes;
}
BENCHMARK(BM_GroupingAccumulation)->Unit(benchmark::kMillisecond);

void BM_GroupingClientLoop(benchmark::State& state) {
  Home& h = home();
  platform::set_printer(std::make_unique<platform::FakePrinter>());
  lib::set_program_catalogue([](const std::string& name) { return name == "MERGECLT"; });
  const std::string keys = loop_keys();
  int codes = 0;
  for (auto _ : state) {
    testkit::KeyScript script(keys);
    lib::ChainBlock block = h.fx.block();
    block.DataPath = testing_consol::kClients;
    block.ConsDataPath = testing_consol::kConsDrive;
    block.ConsExt = ".CON";
    block.ConsFlag = -1;
    block.ConsKey = 5;
    block.ConsAmount = 1;
    block.ConsClients = kClients;
    consol::Groupmrg program;
    const auto out = testing_chart::run_program(program, block);
    // A chain to MERGECLT shows that the keys took the run through to its end; any other end
    // aborts, so a broken run reports no time.
    if (out.chained_to != "MERGECLT") std::abort();
    codes = program.state().table.size();
  }
  state.counters["codes"] = codes;
  // The catalogue and the printer outlive this function, so both are cleared for the benchmarks
  // that follow.
  lib::set_program_catalogue({});
  platform::set_printer(nullptr);
}
BENCHMARK(BM_GroupingClientLoop)->Unit(benchmark::kMillisecond);

void BM_GroupingPlainRead(benchmark::State& state) {
  // Called only for its files: writing the 15 clients, if no earlier benchmark has done so, falls
  // before the timed loop.
  home();
  for (auto _ : state) {
    double sum = 0;
    for (int c = 1; c <= kClients; ++c) {
      platform::RecordFile file(std::string(testing_consol::kClients) + "CHART" + ext_of(c),
                                data::kChartRecordLength);
      const data::ChartReader chart(file);
      data::ChartRecord rec;
      for (std::int64_t n = 1; n <= chart.records(); ++n) {
        chart.READCHART(n, rec);
        sum += rec.Book;
      }
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_GroupingPlainRead)->Unit(benchmark::kMillisecond);

}  // namespace
