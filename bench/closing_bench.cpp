// The year-end closing of a client of 20,000 accounts and 10,000 journal
// lines: the close-out posting and the roll-forward, beside a plain read of
// the same files and a write of them with the same rollback scopes and
// flushes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/chart.h"
#include "data/rollback.h"
#include "leadsheet/posting.h"
#include "platform/dos.h"
#include "testkit/crashpoints.h"
#include "testkit/fixture_client.h"
#include "yearend/rollforward.h"

namespace {

using namespace kova;

constexpr int kAccounts = 20000, kLines = 10000, kSheets = 80;
constexpr const char* kTypes[] = {"AC", "AN", "LC", "LN", "RN", "IN", "EN", "MN"};

// A letter for the tens and a digit for the units: 0 gives "A0", 37 gives "D7" and 79, the last
// sheet used here, "H9". Codes rise with s and stay within A to Z while s is below 260.
std::string sheet_code(int s) {
  return {static_cast<char>('A' + s / 10), static_cast<char>('0' + s % 10)};
}

// Accounts in blocks of lead sheets with balances and history, and
// entries of ten lines spread over the chart.
std::unique_ptr<testkit::FixtureClient> closing_client() {
  auto fx = std::make_unique<testkit::FixtureClient>();
  for (int s = 0; s < kSheets; ++s)
    fx->add_code(testkit::FixtureClient::kLeadSheets, sheet_code(s), "Lead sheet");
  for (int i = 0; i < kAccounts; ++i) {
    // The sheet index multiplies before it divides, since kSheets / kAccounts alone is 0 in
    // integers. Each sheet gets 250 consecutive accounts: 0 to 249 fall on "A0", 250 starts "A1",
    // and 19999 gives 79, "H9". The eight types cycle within every sheet.
    auto& a = fx->add_account(std::to_string(10000000 + 10 * i), "Account", kTypes[i % 8],
                              sheet_code(i * kSheets / kAccounts), "", i * 7.0);
    a.History = {1, 2, 3, 4, 5, 6};
  }
  for (int e = 0; e * 10 < kLines; ++e) {
    std::vector<data::EntryLine> entry;
    for (int k = 0; k < 10; ++k) {
      const int n = e * 10 + k;
      entry.push_back({std::to_string(10000000 + 10 * ((n * 37) % kAccounts)),
                       k % 2 ? -100.0 - n : 100.0 + n});
    }
    // The letter changes with every entry and the number rises after three: A 1, R 1, T 1, A 2, up
    // to A 334 for the last, so no letter and number pair repeats.
    fx->add_entry(data::entry_number("ART"[e % 3], e / 3 + 1), entry);
  }
  fx->write();
  return fx;
}

// Client and header are read from disk on every call, because the caller has just put the files
// back. The posting and then the roll-forward are given the same two objects and the same open
// chart. A step that fails aborts the program, so a partial closing never yields a time.
void close_year(testkit::FixtureClient& fx, platform::RecordFile& chart) {
  data::ClientRecord client = fx.read_client();
  data::HeaderCounters header = fx.read_header();
  leadsheet::PostingClient target{testkit::FixtureClient::kDataPath, fx.ext(), chart, client,
                                  header};
  leadsheet::PostingWarnings warned;
  leadsheet::PostingOptions options;
  options.round_totals = false;
  if (leadsheet::post_lead_sheets(target, warned, options).status !=
      leadsheet::PostingStatus::Posted)
    std::abort();
  yearend::RollForward roll{testkit::FixtureClient::kDataPath, fx.ext(), chart, client, header,
                            "123100", false, true};
  if (!yearend::roll_forward_year(roll)) std::abort();
}

void BM_Closing(benchmark::State& state) {
  auto fx = closing_client();
  const auto folder = fx->host("CHART").parent_path();
  // A closing changes the files, so each iteration must start from this image, taken before the
  // first one runs.
  const auto before = testkit::folder_image(folder);
  platform::RecordFile chart(fx->dos_name("CHART"), data::kChartRecordLength);
  for (auto _ : state) {
    state.PauseTiming();
    // The chart is closed while the folder is put back and opened again after, so that the handle
    // belongs to the restored file and not to the one the last closing left.
    chart.close();
    testkit::restore_folder(folder, before);
    chart.open(fx->dos_name("CHART"), data::kChartRecordLength);
    state.ResumeTiming();
    close_year(*fx, chart);
  }
}
BENCHMARK(BM_Closing)->Unit(benchmark::kMillisecond);

// CHART, TRANS, JRNAL, TRLNK and TYPLK read once and written back as they
// are, with CLIEN and HEADR, in the closing's three rollback scopes and with
// its kinds of writes (whole files replaced, records written in place).
void BM_ClosingFilesPlainReadAndWrite(benchmark::State& state) {
  auto fx = closing_client();
  {
    platform::RecordFile chart(fx->dos_name("CHART"), data::kChartRecordLength);
    data::ClientRecord client = fx->read_client();
    data::HeaderCounters header = fx->read_header();
    leadsheet::PostingClient target{testkit::FixtureClient::kDataPath, fx->ext(), chart, client,
                                    header};
    leadsheet::PostingWarnings warned;
    leadsheet::post_lead_sheets(target, warned, {});  // TYPLK and TRLNK as posted
  }
  auto name = [&](const char* stem) { return fx->dos_name(stem); };
  platform::RecordFile chart(name("CHART"), data::kChartRecordLength);
  // The order here fixes the indexes into bytes used below: 0 is CHART, 3 TRLNK, 7 HEADR. Moving a
  // stem without changing those indexes would write one file's content into another.
  const char* stems[] = {"CHART", "TRANS", "JRNAL", "TRLNK", "TYPLK", "LDSHT", "CLIEN", "HEADR"};
  for (auto _ : state) {
    std::string bytes[8];
    for (int i = 0; i < 8; ++i) platform::read_file(name(stems[i]), bytes[i]);
    {
      // Each scope is told its files before the first of them is written and commits after the
      // last write. The braces end this one before the next opens.
      data::RollbackScope flag("FLAG", {name("HEADR")});
      platform::RecordFile(name("HEADR"), 2).put_range(1, bytes[7]);
      flag.commit();
    }
    {
      // TRANS and JRNAL are listed although this block doesn't write them; what the scope does for
      // them is part of the time.
      data::RollbackScope scope("POSTED", {name("CHART"), name("TYPLK"), name("LDSHT"),
                                           name("TRLNK"), name("CLIEN"), name("HEADR"),
                                           name("TRANS"), name("JRNAL")});
      // A file replaced whole is closed first and opened again afterwards, so chart works on the
      // new content.
      chart.close();
      platform::replace_file(name("CHART"), bytes[0]);
      chart.open(name("CHART"), data::kChartRecordLength);
      platform::replace_file(name("TYPLK"), bytes[4]);
      platform::RecordFile(name("LDSHT"), 30).put_range(1, bytes[5]);
      platform::replace_file(name("TRLNK"), bytes[3]);
      platform::RecordFile(name("CLIEN"), 335).put(1, bytes[6]);
      platform::RecordFile(name("HEADR"), 2).put_range(1, bytes[7]);
      scope.commit();
    }
    data::RollbackScope scope("ROLLED", {name("CHART"), name("CLIEN"), name("HEADR"),
                                         name("TRANS"), name("JRNAL"), name("TRLNK"),
                                         name("HSTAJ")});
    chart.close();
    platform::replace_file(name("CHART"), bytes[0]);
    chart.open(name("CHART"), data::kChartRecordLength);
    platform::RecordFile(name("CLIEN"), 335).put(1, bytes[6]);
    platform::RecordFile(name("HEADR"), 2).put_range(1, bytes[7]);
    platform::replace_file(name("TRANS"), bytes[1]);
    platform::replace_file(name("JRNAL"), bytes[2]);
    platform::replace_file(name("TRLNK"), bytes[3]);
    // The one file not written back from bytes: it gets a constant content, and was not read
    // above.
    platform::replace_file(name("HSTAJ"), yearend::kEmptiedJournal);
    scope.commit();
  }
}
BENCHMARK(BM_ClosingFilesPlainReadAndWrite)->Unit(benchmark::kMillisecond);

}  // namespace
