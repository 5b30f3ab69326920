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

// TRANS put back as it was before each run, outside the timing.
struct Journal {
  std::unique_ptr<testkit::FixtureClient> fx = journal_of_1998();
  data::JournalFiles files = data::journal_files(testkit::FixtureClient::kDataPath, fx->ext());
  data::HeaderCounters header = fx->read_header();
  std::string trans;
  Journal() { platform::read_file(files.trans, trans); }
  void restore(benchmark::State& state) const {
    state.PauseTiming();
    platform::replace_file(files.trans, trans);
    state.ResumeTiming();
  }
};

void BM_ChangeAllEntryTypes(benchmark::State& state) {
  const Journal j;
  for (auto _ : state) {
    j.restore(state);
    data::HeaderCounters counters = j.header;
    if (data::change_all_entry_types(j.files, counters, 'A', 'T') != data::EntryStatus::Done)
      std::abort();
  }
}
BENCHMARK(BM_ChangeAllEntryTypes)->Unit(benchmark::kMillisecond);

void BM_TransPlainReadAndWrite(benchmark::State& state) {
  const Journal j;
  const data::JournalFiles& files = j.files;
  for (auto _ : state) {
    j.restore(state);
    data::RollbackScope scope("PLAIN", {files.trans, files.jrnal, files.headr});
    platform::RecordFile file(files.trans, data::kEntryHeaderLength);
    platform::RecordFile(files.jrnal, data::kEntryLineLength);
    const std::string bytes = file.get_range(1, 1998);
    file.put_range(1, bytes);
    file.close();
    data::write_header_counters(files.headr, j.header);
    scope.commit();
  }
}
BENCHMARK(BM_TransPlainReadAndWrite)->Unit(benchmark::kMillisecond);

}  // namespace
