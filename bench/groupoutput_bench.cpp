// The output stage of the grouping consolidation at its limits, 45 clients
// and 500 grouping codes, over a consolidated client whose old chart held
// 600 accounts: the merge, the consolidation files, the consolidated chart
// with its sort and the statement files; beside it the same files written
// once each with the platform's replace in one committed rollback scope.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "consol/consolidatedclient.h"
#include "consol/groupoutput.h"
#include "data/client.h"
#include "data/consolfiles.h"
#include "data/header.h"
#include "data/rollback.h"
#include "lib/frame.h"
#include "platform/dos.h"
#include "testkit/fixture_client.h"
#include "testkit/screen.h"

namespace {

using namespace kova;

constexpr int kClients = 45;
constexpr int kCodes = 500;
constexpr int kOldAccounts = 600;

// The fixture's own extension is .CON, the same as ConsExt, and both use the same data path, so
// the 600 accounts it writes are the old chart of the consolidated client.
struct StageSetUp {
  StageSetUp() : fx(".CON") {
    for (int i = 0; i < kOldAccounts; ++i)
      fx.add_account(std::to_string(10000000 + i), "Old account", "AC", "A", "04", i * 3.0);
    fx.write();
    block = fx.block();
    block.ConsDataPath = testkit::FixtureClient::kDataPath;
    block.ConsExt = ".CON";
    block.ConsName = "GROUP OF COMPANIES";
    run.key = 5;
    run.balance = 1;
    // Codes C1000 to C1499, half of them AC and half IN by turns.
    for (int k = 0; k < kCodes; ++k)
      run.table.add_code("C" + std::to_string(1000 + k), k % 2 == 0 ? "AC" : "IN",
                         "Code number " + std::to_string(k));
    for (int c = 1; c <= kClients; ++c) {
      // One total per code, in table order; at() counts from 1. The amount tells client and code
      // apart, since k stays below 1,000: client 2 with code 3 gives 2003 / 100 = 20.03. Totals
      // and names are pushed together, so the same index in both lists means the same client.
      std::vector<data::CodeTotal> block_totals;
      for (int k = 1; k <= run.table.size(); ++k)
        block_totals.push_back({run.table.at(k).code, (c * 1000 + k) / 100.0});
      run.client_totals.push_back(block_totals);
      run.client_names.push_back("CLIENT NUMBER " + std::to_string(c));
    }
    run.last_fiscal_year_end = "123126";
  }
  std::string name(const std::string& stem) const {
    return data::consol_file_name(block.ConsDataPath, stem, block.ConsExt);
  }

  testkit::FixtureClient fx;
  lib::ChainBlock block;
  consol::GroupingRun run;
};

// The set-up stands outside the timed loop, so the 600 old accounts are written once and not
// before each pass.
void BM_GroupOutputStage(benchmark::State& state) {
  StageSetUp s;
  for (auto _ : state) {
    testkit::KeyScript keys("x");  // the key after the chart sort
    lib::Frame frame(s.block);
    consol::write_grouping_files(frame, s.run);
  }
}
BENCHMARK(BM_GroupOutputStage)->Unit(benchmark::kMillisecond);

// The stage's files, made beforehand, each written once whole.
void BM_PlainStageFiles(benchmark::State& state) {
  StageSetUp s;
  const consol::GroupingFiles f = consol::make_grouping_files(s.run);
  std::string old_chart;
  // The old chart has to be read here, because the timed loop replaces CHART. Building the images
  // beforehand leaves only file work to be timed.
  platform::read_file(s.fx.dos_name("CHART"), old_chart);
  const std::string chart = consol::consolidated_chart_image(old_chart, f.accounts);
  const std::string client = data::encode_client(
      consol::grouping_client_record(s.block.ConsName, "123126", "123126"), "   ");
  // The pairs hold pointers to the lines inside f and copy nothing, so f must outlive this list.
  std::vector<std::pair<std::string, const std::vector<std::string>*>> texts = {
      {"PRAMSC", &f.pramsc},     {"PRAMSD", &f.pramsd},   {"CONSDATA", &f.consdata},
      {"ALL_BAL", &f.all_bal},   {"ALL_INC", &f.all_inc}, {"PRAMSB", &f.pramsb},
      {"PRAMSA", &f.pramsa}};
  // i from 0 to 3 gives CONSOL11 to CONSOL14 for the balance columns and CONSOL21 to CONSOL24 for
  // the income columns, which brings the list to 15 texts.
  for (std::size_t i = 0; i < 4; ++i) {
    texts.emplace_back("CONSOL1" + std::to_string(i + 1), &f.balance_columns[i]);
    texts.emplace_back("CONSOL2" + std::to_string(i + 1), &f.income_columns[i]);
  }
  // This name is the path and kConsolRan alone; it does not go through name() and takes no
  // ConsExt.
  const std::string ran = s.block.ConsDataPath + std::string(data::kConsolRan);
  // The scope is given the files that the loop replaces: these four and the 15 texts, 19 in all. A
  // file added to the loop belongs in this list too.
  std::vector<std::string> files = {s.name("CHART"), s.name("CLIEN"), s.name("HEADR"), ran};
  for (const auto& t : texts) files.push_back(s.name(t.first));
  for (auto _ : state) {
    // Opened before the first replacement and committed after the last, so all 19 files fall
    // within one scope.
    data::RollbackScope scope("PLAIN", files);
    platform::replace_file(ran, f.ran);
    for (const auto& t : texts) data::write_consol_lines(s.name(t.first), *t.second);
    platform::replace_file(s.name("CHART"), chart);
    platform::replace_file(s.name("CLIEN"), client);
    platform::replace_file(s.name("HEADR"), data::encode_header(data::HeaderCounters{}));
    scope.commit();
  }
}
BENCHMARK(BM_PlainStageFiles)->Unit(benchmark::kMillisecond);

}  // namespace
