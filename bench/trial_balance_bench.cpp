// The Working Trial Balance to the fake printer, balance "2", in account
// lines and in lead sheet totals, on a posted client of 5,000 accounts on
// 80 lead sheets with 2,000 journal lines, and on 30,000 accounts; beside a
// baseline that reads the same files once and sends one line of five
// mask-formatted amounts per account to the same printer.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/chart.h"
#include "data/journal.h"
#include "leadsheet/reportframe.h"
#include "leadsheet/trialbalance.h"
#include "lib/frame.h"
#include "lib/numbermask.h"
#include "platform/dos.h"
#include "platform/printer.h"
#include "reports/output/reportoutput.h"
#include "testkit/posted_client.h"
#include "testkit/screen.h"

namespace {

using namespace kova;

constexpr const char* kTypes[] = {"AC", "AN", "LC", "LN", "RN", "IN", "EN", "MN"};

std::string sheet_code(int s) {
  return {static_cast<char>('A' + s / 10), static_cast<char>('0' + s % 10)};
}

// `accounts` accounts in blocks on 80 lead sheets, types in turn, and
// `lines` journal lines in entries of ten of the three types, posted.
std::unique_ptr<testkit::FixtureClient> posted_client(int accounts, int lines) {
  auto fx = std::make_unique<testkit::FixtureClient>();
  constexpr int kSheets = 80;
  const int per_sheet = (accounts + kSheets - 1) / kSheets;
  for (int s = 0; s < kSheets; ++s)
    fx->add_code(testkit::FixtureClient::kLeadSheets, sheet_code(s), "Lead sheet " + sheet_code(s));
  for (int i = 0; i < accounts; ++i) {
    auto& a = fx->add_account(std::to_string(10000000 + 10 * i), "Account", kTypes[i % 8],
                              sheet_code(i / per_sheet), "", i * 7.0);
    a.ReportHistory = i * 5.0;
  }
  for (int e = 0; e * 10 < lines; ++e) {
    std::vector<data::EntryLine> entry;
    for (int k = 0; k < 10; ++k) {
      const int n = e * 10 + k;
      entry.push_back({std::to_string(10000000 + 10 * ((n * 37) % accounts)),
                       k % 2 ? -100.0 - n : 100.0 + n});
    }
    fx->add_entry(data::entry_number("ART"[e % 3], e / 3 + 1), entry);
  }
  testkit::write_posted(*fx);
  return fx;
}

void fresh_printer() { platform::set_printer(std::make_unique<platform::FakePrinter>()); }
// What the last run printed.
double printed_bytes() {
  return static_cast<double>(dynamic_cast<platform::FakePrinter&>(platform::printer()).output().size());
}

// The report through its options screen: `keys` answer it.
void trial_balance(testkit::FixtureClient& fx, const std::string& keys) {
  lib::ChainBlock block = fx.block();
  lib::frame_dates(fx.client.FiscalYearEnd, fx.client.RunDate, block);
  testkit::KeyScript script(keys);
  lib::Frame frame(block);
  frame.startup();
  leadsheet::ReportHandles files;
  files.open(block);
  fresh_printer();
  leadsheet::trial_balance(frame, files);
}

void BM_TrialBalanceAccountLines(benchmark::State& state) {
  auto fx = posted_client(static_cast<int>(state.range(0)), 2000);
  for (auto _ : state) trial_balance(*fx, "RP2AN{ENTER}");
  state.counters["bytes"] = printed_bytes();
}
BENCHMARK(BM_TrialBalanceAccountLines)->Arg(5000)->Arg(30000)->Unit(benchmark::kMillisecond);

void BM_TrialBalanceLeadSheetTotals(benchmark::State& state) {
  auto fx = posted_client(static_cast<int>(state.range(0)), 2000);
  for (auto _ : state) trial_balance(*fx, "{ENTER}");
  state.counters["bytes"] = printed_bytes();
}
BENCHMARK(BM_TrialBalanceLeadSheetTotals)->Arg(5000)->Arg(30000)->Unit(benchmark::kMillisecond);

// The files read once, one printed line of five amounts per account.
void BM_TrialBalanceBaseline(benchmark::State& state) {
  auto fx = posted_client(static_cast<int>(state.range(0)), 2000);
  for (auto _ : state) {
    std::string bytes[5];
    const char* stems[] = {"CHART", "LDSHT", "TRANS", "JRNAL", "TRLNK"};
    for (int i = 0; i < 5; ++i) platform::read_file(fx->dos_name(stems[i]), bytes[i]);
    fresh_printer();
    auto out = report_output::ReportOutput::printer();
    data::ChartRecord rec;
    for (std::size_t r = 0; r * data::kChartRecordLength < bytes[0].size(); ++r) {
      data::decode_chart(std::string_view(bytes[0]).substr(r * data::kChartRecordLength,
                                                           data::kChartRecordLength),
                         rec);
      std::string line;
      for (double amount : {rec.Book, rec.Adjusted, rec.Report, rec.Tax, rec.ReportHistory})
        line += lib::format_number(lib::kAmountMask, amount / 100);
      out.line(line);
    }
    out.close();
  }
  state.counters["bytes"] = printed_bytes();
}
BENCHMARK(BM_TrialBalanceBaseline)->Arg(5000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace
