// The Lead Sheet Report (all lead sheets, with subcodes) and the subcode
// trial balance to the fake printer, balance "2", on a posted client of
// 5,000 accounts with 2,000 journal lines whose first lead sheet holds
// 2,000 accounts in 200 subcodes taken in turn; beside the baseline that
// reads the same files once and prints five amounts per account.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "leadprnt_baseline.h"
#include "leadsheet/leadsheetreport.h"
#include "leadsheet/subcodetrialbalance.h"
#include "testkit/posted_client.h"

namespace {

using namespace kova;

constexpr int kAccounts = 5000, kLines = 2000, kBigSheet = 2000, kSubcodes = 200;
constexpr const char* kTypes[] = {"AC", "AN", "LC", "LN", "RN", "IN", "EN", "MN"};

std::string subcode(int s) { return "S" + std::to_string(1000 + s); }
// Lead sheet "AA" the big one, then 30 of 100 accounts each.
std::string sheet_code(int i) {
  if (i < kBigSheet) return "AA";
  const int s = (i - kBigSheet) / 100;
  return {static_cast<char>('B' + s / 10), static_cast<char>('0' + s % 10)};
}

std::unique_ptr<testkit::FixtureClient> posted_client() {
  auto fx = std::make_unique<testkit::FixtureClient>();
  for (int i = 0; i < kAccounts; i += i < kBigSheet ? kBigSheet : 100)
    fx->add_code(testkit::FixtureClient::kLeadSheets, sheet_code(i), "Lead sheet " + sheet_code(i));
  for (int s = 0; s < kSubcodes; ++s)
    fx->add_code(testkit::FixtureClient::kSubcodes, subcode(s), "Subcode " + subcode(s));
  for (int i = 0; i < kAccounts; ++i) {
    auto& a = fx->add_account(std::to_string(10000000 + 10 * i), "Account", kTypes[i % 8],
                              sheet_code(i), "", i * 7.0);
    a.ReportHistory = i * 5.0;
    if (i < kBigSheet) a.Subcode = subcode(i % kSubcodes);
  }
  bench::add_entries(*fx, kAccounts, kLines);
  testkit::write_posted(*fx);
  return fx;
}

void BM_LeadSheetReportAllSubcodes(benchmark::State& state) {
  auto fx = posted_client();
  for (auto _ : state) bench::run_report(*fx, "{ENTER}{ENTER}", leadsheet::lead_sheet_report);
  state.counters["bytes"] = bench::printed_bytes();
}
BENCHMARK(BM_LeadSheetReportAllSubcodes)->Unit(benchmark::kMillisecond);

void BM_SubcodeTrialBalance(benchmark::State& state) {
  auto fx = posted_client();
  for (auto _ : state) bench::run_report(*fx, "{ENTER}", leadsheet::subcode_trial_balance);
  state.counters["bytes"] = bench::printed_bytes();
}
BENCHMARK(BM_SubcodeTrialBalance)->Unit(benchmark::kMillisecond);

void BM_LeadSheetReportBaseline(benchmark::State& state) {
  auto fx = posted_client();
  for (auto _ : state) bench::baseline(*fx);
  state.counters["bytes"] = bench::printed_bytes();
}
BENCHMARK(BM_LeadSheetReportBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
