// The chart sort and the whole-chart read on a chart of 50,000 accounts in
// random order, beside the time of plainly reading and writing the same
// file once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "data/chart.h"
#include "data/sortch.h"
#include "platform/dos.h"
#include "testkit/screen.h"
#include "testkit/tempdir.h"

namespace {

using namespace kova::data;

constexpr int kAccounts = 50000;
constexpr const char* kChart = "CHART.ABC";

// Account numbers run from 10000000 to 11849963, distinct and all of eight digits, so their order
// as text is their order as numbers. The fixed seed gives the same shuffle each time the program
// runs, which keeps timings comparable.
std::string random_chart() {
  std::vector<int> numbers(kAccounts);
  for (int i = 0; i < kAccounts; ++i) numbers[i] = 10000000 + 37 * i;
  std::shuffle(numbers.begin(), numbers.end(), std::mt19937(1106));
  std::string image;
  image.reserve(static_cast<std::size_t>(kAccounts) * kChartRecordLength);
  for (int n : numbers) {
    ChartRecord c;
    c.AccountNumber = std::to_string(n);
    c.Title = "Account " + std::to_string(n);
    c.AccountType = "AC";
    c.Book = n * 3.0;
    c.Adjusted = -n * 1.0;
    image += encode_chart(c);
  }
  return image;
}

// Built on the first call and shared after that. Each caller first asks for it before its loop or
// while timing is paused, so shuffling and encoding 50,000 records stays out of the measured
// times.
const std::string& chart_image() {
  static const std::string image = random_chart();
  return image;
}

void BM_PlainReadAndWrite(benchmark::State& state) {
  kova::testkit::TempDrives drives;
  kova::platform::replace_file(kChart, chart_image());
  for (auto _ : state) {
    std::string bytes;
    kova::platform::read_file(kChart, bytes);
    kova::platform::replace_file(kChart, bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_PlainReadAndWrite)->Unit(benchmark::kMillisecond);

// Opening the file is timed along with the read, as it is in BM_ReadChartEveryRecord, so the two
// differ by the record-by-record work.
void BM_PlainRead(benchmark::State& state) {
  kova::testkit::TempDrives drives;
  kova::platform::replace_file(kChart, chart_image());
  for (auto _ : state) {
    kova::platform::RecordFile chart(kChart, kChartRecordLength);
    std::string bytes = chart.read_all();
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

void BM_SortChart(benchmark::State& state) {
  kova::testkit::TempDrives drives;
  for (auto _ : state) {
    // The sort leaves the file in order, so the shuffled image goes back before every iteration.
    // Without this, the second iteration would time the sorting of a sorted chart.
    state.PauseTiming();
    kova::platform::replace_file(kChart, chart_image());
    kova::testkit::KeyScript keys(" ");
    int count = kAccounts;
    state.ResumeTiming();
    SORTCH(kChart, count);
  }
}
BENCHMARK(BM_SortChart)->Unit(benchmark::kMillisecond);

void BM_ReadChartEveryRecord(benchmark::State& state) {
  kova::testkit::TempDrives drives;
  kova::platform::replace_file(kChart, chart_image());
  for (auto _ : state) {
    kova::platform::RecordFile chart(kChart, kChartRecordLength);
    // A new reader for each pass, so nothing it holds carries over from the pass before. Record
    // numbers start at 1.
    ChartReader reader(chart);
    ChartRecord rec;
    double total = 0;
    for (int n = 1; n <= kAccounts; ++n) {
      reader.READCHART(n, rec);
      total += rec.Book;
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_ReadChartEveryRecord)->Unit(benchmark::kMillisecond);

}  // namespace
