// The elimination entries report of 999 entries of 20 lines each over a
// consolidated chart of 2,000 accounts, to a fake printer that takes the
// bytes without keeping them and to the test printer that keeps them,
// beside a plain read of TRANS, JRNAL and CHART with every record decoded
// once.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "consol/mergeclt.h"
#include "data/chart.h"
#include "data/journal.h"
#include "lib/frame.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/keyscript.h"
#include "platform/printer.h"
#include "platform/process.h"
#include "reports/output/reportoutput.h"
#include "testkit/consolidated_client.h"
#include "testkit/fixture_client.h"
#include "testkit/tempdir.h"

namespace {

using kova::testkit::FixtureClient;

constexpr int kAccounts = 2000, kEntries = 999, kLinesPerEntry = 20;

// A printer that is always ready and takes every byte without keeping it:
// the report is timed, not the growth of a test printer's copy of 2.6 MB.
class CountingPrinter : public kova::platform::PrinterDevice {
 public:
  std::uint8_t status() override { return kova::platform::lpt::Ready; }
  bool send(std::string_view bytes) override {
    bytes_ += bytes.size();
    return true;
  }
  std::size_t bytes() const { return bytes_; }

 private:
  std::size_t bytes_ = 0;
};

std::string numbered(int n) {
  std::string s = std::to_string(n);
  return std::string(6 - s.size(), '0') + s;
}

struct ConsolidatedClient {
  ConsolidatedClient() : fx(".CON") {
    for (int a = 0; a < kAccounts; ++a) {
      auto& rec = fx.add_account(numbered(a), "Account " + std::to_string(a), "AC");
      rec.WorkPaperRef = "WP" + std::to_string(a % 100);
    }
    for (int e = 1; e <= kEntries; ++e) {
      std::vector<kova::data::EntryLine> lines;
      double sum = 0;
      for (int l = 1; l < kLinesPerEntry; ++l) {
        const double cents = 1000.0 * l + e;
        lines.push_back({numbered((e * 37 + l * 101) % kAccounts), cents});
        sum += cents;
      }
      lines.push_back({numbered(e % kAccounts), -sum});
      std::string number = std::to_string(e);
      fx.add_entry("A" + std::string(3 - number.size(), '0') + number, lines,
                   "ELIMINATION " + number);
    }
    fx.write();
    kova::testkit::write_host_file(fx.host("PRAMSA"), "x");
    block = kova::testkit::consolidated_block(fx, "BENCH GROUP");
  }

  // Menu choice 3, all entries, to the end of the print.
  void run_report() {
    kova::platform::HeadlessConsole console(kova::platform::parse_key_script("3N{ENTER}"));
    kova::platform::set_console(&console);
    kova::lib::ChainBlock b = block;
    auto program = kova::consol::make_mergeclt();
    try {
      program->run(b, {});
    } catch (const kova::platform::ScriptEnded&) {
    }
    kova::platform::set_console(nullptr);
  }

  FixtureClient fx;
  kova::lib::ChainBlock block;
};

void BM_EliminationEntriesReportToPrinter(benchmark::State& state) {
  ConsolidatedClient c;
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto counting = std::make_unique<CountingPrinter>();
    auto* printer = counting.get();
    kova::platform::set_printer(std::move(counting));
    c.run_report();
    bytes = printer->bytes();
  }
  kova::platform::set_printer(nullptr);
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EliminationEntriesReportToPrinter)->Unit(benchmark::kMillisecond);

// The same report to the test printer that keeps what it is sent.
void BM_EliminationEntriesReportToKeepingPrinter(benchmark::State& state) {
  ConsolidatedClient c;
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto fake = std::make_unique<kova::platform::FakePrinter>();
    auto* printer = fake.get();
    kova::platform::set_printer(std::move(fake));
    c.run_report();
    bytes = printer->output().size();
  }
  kova::platform::set_printer(nullptr);
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EliminationEntriesReportToKeepingPrinter)->Unit(benchmark::kMillisecond);

// TRANS, JRNAL and CHART read whole, each record decoded once.
void BM_PlainJournalAndChartRead(benchmark::State& state) {
  ConsolidatedClient c;
  for (auto _ : state) {
    std::string trans, jrnal, chart;
    kova::platform::read_file(c.fx.dos_name("TRANS"), trans);
    kova::platform::read_file(c.fx.dos_name("JRNAL"), jrnal);
    kova::platform::read_file(c.fx.dos_name("CHART"), chart);
    std::size_t seen = 0;
    for (std::size_t at = 0; at + kova::data::kEntryHeaderLength <= trans.size();
         at += kova::data::kEntryHeaderLength)
      seen += static_cast<std::size_t>(
          kova::data::decode_entry_header(std::string_view(trans).substr(at, 128)).Last);
    for (std::size_t at = 0; at + kova::data::kEntryLineLength <= jrnal.size();
         at += kova::data::kEntryLineLength)
      seen += kova::data::decode_entry_line(std::string_view(jrnal).substr(at, 20)).Amount > 0;
    kova::data::ChartRecord rec;
    for (std::size_t at = 0; at + kova::data::kChartRecordLength <= chart.size();
         at += kova::data::kChartRecordLength) {
      kova::data::decode_chart(std::string_view(chart).substr(at, kova::data::kChartRecordLength),
                               rec);
      seen += rec.Title.size();
    }
    benchmark::DoNotOptimize(seen);
  }
}
BENCHMARK(BM_PlainJournalAndChartRead)->Unit(benchmark::kMillisecond);

}  // namespace
