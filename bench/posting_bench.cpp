// Lead sheet posting on a client of 5,000 accounts on 80 lead sheets with
// 2,000 journal lines (500 of them on one account), beside a plain read and
// write of the same files with the same rollback scopes and flushes; and
// posting on 30,000 accounts with 20,000 lines.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/chart.h"
#include "data/rollback.h"
#include "leadsheet/posting.h"
#include "platform/dos.h"
#include "testkit/fixture_client.h"

namespace {

using namespace kova;

constexpr const char* kTypes[] = {"AC", "AN", "LC", "LN", "RN", "IN", "EN", "MN"};

// A client of `accounts` accounts in blocks of `sheets` lead sheets, and
// `lines` journal lines in entries of ten, every fourth line up to 500 on
// the first account.
std::unique_ptr<testkit::FixtureClient> client_of(int accounts, int sheets, int lines) {
  auto fx = std::make_unique<testkit::FixtureClient>();
  const int per_sheet = (accounts + sheets - 1) / sheets;
  for (int s = 0; s < sheets; ++s) {
    const std::string code{static_cast<char>('A' + s / 10), static_cast<char>('0' + s % 10)};
    fx->add_code(testkit::FixtureClient::kLeadSheets, code, "Lead sheet " + code);
  }
  for (int i = 0; i < accounts; ++i) {
    const int s = i / per_sheet;
    const std::string code{static_cast<char>('A' + s / 10), static_cast<char>('0' + s % 10)};
    fx->add_account(std::to_string(10000000 + 10 * i), "Account", kTypes[i % 8], code, "", i * 7.0);
  }
  int on_first = 0;
  for (int e = 0; e * 10 < lines; ++e) {
    std::vector<data::EntryLine> entry;
    for (int k = 0; k < 10; ++k) {
      const int n = e * 10 + k;
      const bool first = n % 4 == 0 && on_first < 500;
      on_first += first ? 1 : 0;
      const int account = first ? 0 : (n * 37) % accounts;
      entry.push_back({std::to_string(10000000 + 10 * account), k % 2 ? -100.0 - n : 100.0 + n});
    }
    const char type = "ART"[e % 3];
    fx->add_entry(data::entry_number(type, e / 3 + 1), entry);
  }
  fx->write();
  return fx;
}

void post(testkit::FixtureClient& fx, platform::RecordFile& chart) {
  data::ClientRecord client = fx.read_client();
  data::HeaderCounters header = fx.read_header();
  leadsheet::PostingClient target{testkit::FixtureClient::kDataPath, fx.ext(), chart, client,
                                  header};
  leadsheet::PostingWarnings warned;
  const auto result = leadsheet::post_lead_sheets(target, warned, {});
  if (result.status != leadsheet::PostingStatus::Posted) std::abort();
}

void BM_Posting(benchmark::State& state) {
  auto fx = client_of(static_cast<int>(state.range(0)), 80, static_cast<int>(state.range(1)));
  platform::RecordFile chart(fx->dos_name("CHART"), data::kChartRecordLength);
  for (auto _ : state) post(*fx, chart);
}
BENCHMARK(BM_Posting)->Args({5000, 2000})->Args({30000, 20000})->Unit(benchmark::kMillisecond);

// The files a posting reads, read once; the files it writes, written back
// as they are, in the same two rollback scopes and with the same kinds of
// writes (a whole file replaced or records written in place).
void BM_PostingFilesPlainReadAndWrite(benchmark::State& state) {
  auto fx = client_of(5000, 80, 2000);
  platform::RecordFile chart(fx->dos_name("CHART"), data::kChartRecordLength);
  post(*fx, chart);  // TYPLK and TRLNK as a posting leaves them
  auto name = [&](const char* stem) { return fx->dos_name(stem); };
  for (auto _ : state) {
    std::string bytes[8];
    const char* stems[] = {"CHART", "LDSHT", "TRANS", "JRNAL", "TYPLK", "TRLNK", "CLIEN", "HEADR"};
    for (int i = 0; i < 8; ++i) platform::read_file(name(stems[i]), bytes[i]);
    {
      data::RollbackScope flag("FLAG", {name("HEADR")});
      platform::RecordFile(name("HEADR"), 2).put_range(1, bytes[7]);
      flag.commit();
    }
    data::RollbackScope scope(
        "PLAIN", {name("CHART"), name("TYPLK"), name("LDSHT"), name("TRLNK"), name("CLIEN"),
                  name("HEADR"), name("TRANS"), name("JRNAL")});
    chart.close();
    platform::replace_file(name("CHART"), bytes[0]);
    chart.open(name("CHART"), data::kChartRecordLength);
    platform::replace_file(name("TYPLK"), bytes[4]);
    platform::RecordFile(name("LDSHT"), 30).put_range(1, bytes[1]);
    platform::replace_file(name("TRLNK"), bytes[5]);
    platform::RecordFile(name("CLIEN"), 335).put(1, bytes[6]);
    platform::RecordFile(name("HEADR"), 2).put_range(1, bytes[7]);
    scope.commit();
  }
}
BENCHMARK(BM_PostingFilesPlainReadAndWrite)->Unit(benchmark::kMillisecond);

// The chart alone read and replaced once, with the flush of its new file.
void BM_PostingChartPlainReadAndWrite(benchmark::State& state) {
  auto fx = client_of(5000, 80, 2000);
  for (auto _ : state) {
    std::string bytes;
    platform::read_file(fx->dos_name("CHART"), bytes);
    platform::replace_file(fx->dos_name("CHART"), bytes);
  }
}
BENCHMARK(BM_PostingChartPlainReadAndWrite)->Unit(benchmark::kMillisecond);

}  // namespace
