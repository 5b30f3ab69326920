// Changing all 999 adjusting entries into tax reclassification entries in a
// TRANS of 1,998 entries (999 A, 999 R, no T), beside a plain read and
// write of TRANS in the same rollback scope with the same flushes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/entries.h"
#include "data/rollback.h"
#include "platform/dos.h"
#include "testkit/fixture_client.h"

namespace {

using namespace kova;

std::unique_ptr<testkit::FixtureClient> journal_of_1998() {
  auto fx = std::make_unique<testkit::FixtureClient>();
  fx->add_account("1000", "Cash", "AC");
  for (int n = 1; n <= 999; ++n) {
    fx->add_entry(data::entry_number('A', n), {}, "adjusting");
    fx->add_entry(data::entry_number('R', n), {}, "report");
  }
  fx->write();
  return fx;
}

void BM_ChangeAllEntryTypes(benchmark::State& state) {
  auto fx = journal_of_1998();
  const data::JournalFiles files = data::journal_files(testkit::FixtureClient::kDataPath, fx->ext());
  std::string trans;
  platform::read_file(files.trans, trans);
  const data::HeaderCounters header = fx->read_header();
  for (auto _ : state) {
    state.PauseTiming();
    platform::replace_file(files.trans, trans);
    data::HeaderCounters counters = header;
    state.ResumeTiming();
    if (data::change_all_entry_types(files, counters, 'A', 'T') != data::EntryStatus::Done)
      std::abort();
  }
}
BENCHMARK(BM_ChangeAllEntryTypes)->Unit(benchmark::kMillisecond);

void BM_TransPlainReadAndWrite(benchmark::State& state) {
  auto fx = journal_of_1998();
  const data::JournalFiles files = data::journal_files(testkit::FixtureClient::kDataPath, fx->ext());
  std::string trans;
  platform::read_file(files.trans, trans);
  const data::HeaderCounters header = fx->read_header();
  for (auto _ : state) {
    state.PauseTiming();
    platform::replace_file(files.trans, trans);
    state.ResumeTiming();
    data::RollbackScope scope("PLAIN", {files.trans, files.jrnal, files.headr});
    platform::RecordFile file(files.trans, data::kEntryHeaderLength);
    platform::RecordFile(files.jrnal, data::kEntryLineLength);
    const std::string bytes = file.get_range(1, 1998);
    file.put_range(1, bytes);
    file.close();
    data::write_header_counters(files.headr, header);
    scope.commit();
  }
}
BENCHMARK(BM_TransPlainReadAndWrite)->Unit(benchmark::kMillisecond);

}  // namespace
