// The consolidation by account number of 15 clients of 2,000 accounts, each
// later client bringing 500 accounts new to the consolidation (about 9,000
// rows in all): the merge of every chart and the finishing of the run (the
// consolidated chart sorted, its client files, CONSDATA, the statement and
// parameter files, in one committed rollback scope), beside a plain read of
// the 15 charts and a plain write of the files the run leaves, committed
// over the same files with the same flushes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "consol/clientmerge.h"
#include "consol/itemizfiles.h"
#include "data/chart.h"
#include "data/consolfiles.h"
#include "data/header.h"
#include "data/rollback.h"
#include "lib/frame.h"
#include "platform/dos.h"
#include "testkit/fixture_client.h"
#include "testkit/screen.h"

namespace {

using namespace kova;

constexpr int kClients = 15;
constexpr int kAccounts = 2000;
constexpr int kNewPerClient = 500;
constexpr const char* kTypes[] = {"AC", "AN", "LC", "LN", "RN", "IN", "EN", "MN"};
const std::string kData = testkit::FixtureClient::kDataPath;

std::string ext_of(int client) { return ".C" + std::to_string(10 + client); }

// Client 1 holds accounts 0 to 1,999; client k the first 1,500 of them and
// 500 of its own, numbered between them, all in account order.
struct Consolidation {
  Consolidation() {
    for (int k = 1; k <= kClients; ++k) {
      std::vector<long> numbers;
      for (int i = 0; i < kAccounts - (k == 1 ? 0 : kNewPerClient); ++i)
        numbers.push_back(10000000L + 100L * i);
      if (k > 1)
        for (int i = 0; i < kNewPerClient; ++i) numbers.push_back(10000000L + 100L * i + k);
      std::sort(numbers.begin(), numbers.end());
      std::string chart;
      for (std::size_t i = 0; i < numbers.size(); ++i) {
        data::ChartRecord rec;
        rec.AccountNumber = std::to_string(numbers[i]);
        rec.Title = "Account " + std::to_string(i);
        rec.AccountType = kTypes[i % 8];
        rec.Book = static_cast<double>(i * 7 + k);
        chart += data::encode_chart(rec);
      }
      platform::replace_file(kData + "CHART" + ext_of(k), chart);
      data::HeaderCounters h{};
      h[data::headr::Accounts] = static_cast<std::int16_t>(numbers.size());
      data::write_header_counters(kData + "HEADR" + ext_of(k), h, false);
    }
    block = fx.block();
    block.ConsDataPath = kData;
    block.ConsExt = ".CON";
    block.ConsName = "GROUP OF COMPANIES";
  }

  // The merge of every client and the finishing of the run.
  void run() {
    consol::ItemizRun r;
    r.balance_name = " Book";
    r.first_fiscal_year_end = "123102";
    for (int k = 1; k <= kClients; ++k) {
      const std::string name = kData + "HEADR" + ext_of(k);
      std::string header;
      platform::read_file(name, header);
      platform::RecordFile chart(kData + "CHART" + ext_of(k), data::kChartRecordLength);
      const data::ChartReader reader(chart);
      const consol::ClientChart c{reader, data::decode_header(header)[data::headr::Accounts], 1,
                                  true};
      consol::ExcludedAccounts excluded;
      if (k == 1)
        r.merge.first_client(c, excluded, {});
      else
        r.merge.later_client(k, c, excluded, {});
      r.names.push_back("Client " + std::to_string(k));
    }
    testkit::KeyScript keys("x");  // the chart sort's "Press any key"
    lib::Frame frame(block);
    consol::finish_consolidation(frame, r);
  }

  testkit::FixtureClient fx{".ABC"};
  lib::ChainBlock block;
};

void BM_ItemizRun(benchmark::State& state) {
  Consolidation c;
  for (auto _ : state) c.run();
}
BENCHMARK(BM_ItemizRun)->Unit(benchmark::kMillisecond);

void BM_ItemizPlainReadWrite(benchmark::State& state) {
  Consolidation c;
  c.run();
  std::vector<std::string> files;
  for (const char* stem : {"CHART", "CLIEN", "HEADR", "TRANS", "JRNAL", "CONSDATA", "ALL_BAL",
                           "ALL_INC", "PRAMSB", "PRAMSA"})
    if (platform::file_exists(data::consol_file_name(kData, stem, ".CON")))
      files.push_back(data::consol_file_name(kData, stem, ".CON"));
  std::vector<std::string> left;
  for (const std::string& f : files) {
    std::string bytes;
    platform::read_file(f, bytes);
    left.push_back(bytes);
  }
  for (auto _ : state) {
    for (int k = 1; k <= kClients; ++k) {
      std::string chart;
      platform::read_file(kData + "CHART" + ext_of(k), chart);
      benchmark::DoNotOptimize(chart.data());
    }
    data::RollbackScope scope("PLAIN", files);
    for (std::size_t i = 0; i < files.size(); ++i) platform::replace_file(files[i], left[i]);
    scope.commit();
  }
}
BENCHMARK(BM_ItemizPlainReadWrite)->Unit(benchmark::kMillisecond);

}  // namespace
