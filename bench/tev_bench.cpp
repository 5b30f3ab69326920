// The analytical procedures computation (ARSUMS and the six ratios) on a
// chart of 20,000 accounts, beside a plain read of the same chart into
// memory.
#include <benchmark/benchmark.h>

#include <string>

#include "data/chart.h"
#include "platform/dos.h"
#include "reports/arsums.h"
#include "testkit/tempdir.h"

namespace {

using namespace kova;

constexpr int kAccounts = 20000;
constexpr const char* kChart = "CHART.ABC";

// Accounts spread over the review codes of the table and a few others.
std::string tev_chart() {
  // The 16 entries match the i % 16 below, so with 20,000 accounts each code falls on 1,250 of
  // them, the blank code included.
  static const char* codes[] = {"02", "04", "06", "10", "22", "24", "32", "36",
                                "42", "60", "66", "70", "76", "91", "  ", "51"};
  std::string image;
  image.reserve(static_cast<std::size_t>(kAccounts) * data::kChartRecordLength);
  for (int i = 0; i < kAccounts; ++i) {
    data::ChartRecord c;
    c.AccountNumber = std::to_string(10000000 + i);
    c.Title = "Account " + std::to_string(i);
    c.AccountType = "AC";
    c.ReviewCode = codes[i % 16];
    // Cycles through seven balances of both signs: i = 0 gives -3 * 12345 = -37035, i = 3 gives
    // zero and i = 6 gives 37035.
    c.Adjusted = (i % 7 - 3) * 12345.0;
    for (int k = 0; k < 6; ++k) c.History[static_cast<std::size_t>(k)] = (i % 5 + k) * 1000.0;
    image += data::encode_chart(c);
  }
  return image;
}

void BM_TevPlainChartRead(benchmark::State& state) {
  testkit::TempDrives drives;
  platform::replace_file(kChart, tev_chart());
  // The chart is built and written before the loop, so the timing covers opening and reading the
  // file but not encoding it.
  for (auto _ : state) {
    const platform::RecordFile chart(kChart, data::kChartRecordLength);
    std::string bytes = chart.read_all();
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_TevPlainChartRead)->Unit(benchmark::kMillisecond);

void BM_TevSumsAndRatios(benchmark::State& state) {
  testkit::TempDrives drives;
  platform::replace_file(kChart, tev_chart());
  for (auto _ : state) {
    // Opened again in each pass, as in the plain read, so that both timings carry the same cost of
    // opening.
    const platform::RecordFile chart(kChart, data::kChartRecordLength);
    const reports::ReviewYearSums sums =
        reports::ARSUMS(chart, kAccounts, reports::BalanceType::Adjusted);
    const int prior_years = reports::prior_year_count(sums);
    // Ratios are numbered from 1. Handing each variance to DoNotOptimize keeps the compiler from
    // dropping the computation as unused.
    for (int r = 1; r <= reports::kRatios; ++r)
      benchmark::DoNotOptimize(reports::ratio_row(r, sums, prior_years).variance);
  }
}
BENCHMARK(BM_TevSumsAndRatios)->Unit(benchmark::kMillisecond);

}  // namespace
