// The Working Trial Balance to the fake printer, balance "2", in account
// lines and in lead sheet totals, on a posted client of 5,000 accounts on
// 80 lead sheets with 2,000 journal lines, and on 30,000 accounts; beside a
// baseline that reads the same files once and sends one line of five
// mask-formatted amounts per account to the same printer.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "leadprnt_baseline.h"
#include "leadsheet/trialbalance.h"
#include "testkit/posted_client.h"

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
  bench::add_entries(*fx, accounts, lines);
  testkit::write_posted(*fx);
  return fx;
}

void trial_balance(testkit::FixtureClient& fx, const std::string& keys) {
  bench::run_report(fx, keys, leadsheet::trial_balance);
}

void BM_TrialBalanceAccountLines(benchmark::State& state) {
  auto fx = posted_client(static_cast<int>(state.range(0)), 2000);
  for (auto _ : state) trial_balance(*fx, "RP2AN{ENTER}");
  state.counters["bytes"] = bench::printed_bytes();
}
BENCHMARK(BM_TrialBalanceAccountLines)->Arg(5000)->Arg(30000)->Unit(benchmark::kMillisecond);

void BM_TrialBalanceLeadSheetTotals(benchmark::State& state) {
  auto fx = posted_client(static_cast<int>(state.range(0)), 2000);
  for (auto _ : state) trial_balance(*fx, "{ENTER}");
  state.counters["bytes"] = bench::printed_bytes();
}
BENCHMARK(BM_TrialBalanceLeadSheetTotals)->Arg(5000)->Arg(30000)->Unit(benchmark::kMillisecond);

// The files read once, one printed line of five amounts per account.
void BM_TrialBalanceBaseline(benchmark::State& state) {
  auto fx = posted_client(static_cast<int>(state.range(0)), 2000);
  for (auto _ : state) bench::baseline(*fx);
  state.counters["bytes"] = bench::printed_bytes();
}
BENCHMARK(BM_TrialBalanceBaseline)->Arg(5000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace
