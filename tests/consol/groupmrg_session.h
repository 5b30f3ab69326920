// Source clients for the grouping consolidation's tests, in a client folder
// of their own (C:\CLIENTS\), and GROUPMRG run on them headless as MERGECLT
// hands over.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chart/program_session.h"
#include "consol/groupmrg.h"
#include "data/chart.h"
#include "data/client.h"
#include "data/codefile.h"
#include "data/consolfiles.h"
#include "data/header.h"
#include "platform/printer.h"
#include "testkit/fixture_client.h"
#include "testkit/screen.h"
#include "testkit/tempdir.h"

namespace kova::testing_consol {

inline constexpr const char* kClients = "C:\\CLIENTS\\";
inline constexpr const char* kConsDrive = "C:\\KOVA\\CONS\\";

// A source client: its accounts, code files and chart header flags.
struct Source {
  explicit Source(std::string extension, std::string client_name = "CLIENT")
      : ext(std::move(extension)), name(std::move(client_name)) {}

  std::string ext;  // ".AAA"
  std::string name;
  std::vector<data::ChartRecord> accounts;
  std::vector<data::CodeDescriptionRecord> codes[5];  // FixtureClient's kinds
  std::int16_t posting = 0;
  std::optional<std::int16_t> count;  // the header's account count, when not the chart's
  bool headr = true;

  data::ChartRecord& add(std::string number, std::string type, double book = 0) {
    data::ChartRecord r;
    r.AccountNumber = std::move(number);
    r.Title = "ACCOUNT " + r.AccountNumber;
    r.AccountType = std::move(type);
    r.Book = book;
    accounts.push_back(r);
    return accounts.back();
  }
};

// A source client's file in a host folder: stem + extension, without the
// extension's trailing blanks and a lone dot.
inline std::filesystem::path source_path(const std::filesystem::path& folder,
                                         const std::string& stem, const std::string& ext) {
  std::string name = stem + ext;
  while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.pop_back();
  return folder / name;
}

// Writes a source client's CHART, CLIEN, HEADR (unless left out) and code
// files into a host folder.
inline void write_source(const std::filesystem::path& folder, const Source& s) {
  std::string chart;
  for (const data::ChartRecord& r : s.accounts) chart += data::encode_chart(r);
  testkit::write_host_file(source_path(folder, "CHART", s.ext), chart);
  data::ClientRecord rec;
  rec.Name = s.name;
  rec.FiscalYearEnd = "063099";
  rec.RunDate = "071599";
  testkit::write_host_file(source_path(folder, "CLIEN", s.ext), data::encode_client(rec, "   "));
  data::HeaderCounters h;
  h[data::headr::Accounts] = s.count.value_or(static_cast<std::int16_t>(s.accounts.size()));
  h[data::headr::PostingNeeded] = s.posting;
  const data::headr::Record counts[] = {data::headr::LeadSheets, data::headr::Subcodes,
                                        data::headr::Option1Codes, data::headr::Option2Codes,
                                        data::headr::TaxCodes};
  for (int k = 0; k < 5; ++k) {
    if (s.codes[k].empty()) continue;
    h[counts[k]] = static_cast<std::int16_t>(s.codes[k].size());
    std::string bytes;
    for (const auto& c : s.codes[k])
      bytes += k == 0 ? data::encode_lead_sheet({c.Code, c.Title, 0})
                      : data::encode_code(c.Code, c.Title);
    const auto kind = static_cast<testkit::FixtureClient::CodeFileKind>(k);
    testkit::write_host_file(
        source_path(folder, std::string(testkit::FixtureClient::stem(kind)), s.ext), bytes);
  }
  if (s.headr) testkit::write_host_file(source_path(folder, "HEADR", s.ext), data::encode_header(h));
}

class GroupmrgTest : public ::testing::Test {
 protected:
  // MERGECLT, and any other of `programs`, installed to chain back to.
  explicit GroupmrgTest(std::initializer_list<std::string> programs = {"MERGECLT"})
      : installed(fx, programs) {
    std::filesystem::create_directories(clients());
    std::filesystem::create_directories(cons());
    auto p = std::make_unique<platform::FakePrinter>();
    printer = p.get();
    platform::set_printer(std::move(p));
  }
  ~GroupmrgTest() override { platform::set_printer(nullptr); }

  std::filesystem::path clients() const { return fx.drives().host('C', "CLIENTS"); }
  std::filesystem::path cons() const { return fx.drives().host('C', "KOVA/CONS"); }
  std::filesystem::path source_file(const std::string& stem, const std::string& ext) const {
    return source_path(clients(), stem, ext);
  }

  void write(const Source& s) const { write_source(clients(), s); }
  // .AAA without accounts, .BBB whose posting is needed and .CCC, "GOOD CO".
  void refusing_clients() const {
    write(Source{".AAA"});
    Source posting{".BBB", "POSTING CO"};
    posting.add("1000", "AC", 100);
    posting.posting = 1;
    write(posting);
    Source good{".CCC", "GOOD CO"};
    good.add("1000", "AC", 200);
    write(good);
  }

  // GROUPMRG as MERGECLT chains to it, for `clients` clients under the key
  // and balance.
  testing_chart::Outcome run(const std::string& keys, int clients, int key = 1, int balance = 1) {
    script = std::make_unique<testkit::KeyScript>(keys);
    return run_with(clients, key, balance);
  }
  testing_chart::Outcome run_with(int clients, int key, int balance,
                                  const std::function<void(lib::ChainBlock&)>& setup = {}) {
    block = hand_over(clients, key, balance);
    if (setup) setup(block);
    program = std::make_unique<consol::Groupmrg>();
    return testing_chart::run_program(*program, block);
  }
  // The block MERGECLT hands over for `clients` clients under the key and
  // balance: the sources in C:\CLIENTS\, the consolidated client .CON.
  lib::ChainBlock hand_over(int clients, int key, int balance) const {
    lib::ChainBlock b = fx.block();
    b.DataPath = kClients;
    b.ConsDataPath = kConsDrive;
    b.ConsExt = ".CON";
    b.ConsName = "GROUP";
    b.ConsFlag = -1;
    b.ConsKey = static_cast<short>(key);
    b.ConsAmount = static_cast<short>(balance);
    b.ConsClients = static_cast<short>(clients);
    b.HandOver = lib::handover::Consolidation;
    return b;
  }
  int wait_showing(const std::string& text, int from = 0) const {
    for (std::size_t i = static_cast<std::size_t>(from); i < script->waits(); ++i)
      if (script->shows(i, text)) return static_cast<int>(i);
    return -1;
  }
  // The printer given up before the first client: back to MERGECLT
  // without a client's entry or a file made.
  void expect_back_before_any_client(const testing_chart::Outcome& out) const {
    EXPECT_EQ(out.chained_to, "MERGECLT");
    EXPECT_EQ(wait_showing("E N T E R   C L I E N T S"), -1);
    EXPECT_TRUE(std::filesystem::is_empty(cons()));
  }
  // The posting warning for .BBB of refusing_clients(), after which every
  // entry screen is still client 1's of 2.
  void expect_posting_warning() const {
    const int warning = wait_showing("YOU SHOULD NOT CONTINUE");
    ASSERT_GE(warning, 0);
    EXPECT_EQ(script->row(static_cast<std::size_t>(warning), 10),
              "               Be sure to do Lead Sheet Posting on company  .BBB");
    EXPECT_TRUE(script->shows(static_cast<std::size_t>(warning) + 1, "CLIENT 1 OF 2"));
  }

  // CONSOL.SEQ as the client loop wrote it: the file a stopped run leaves;
  // after a finished run, whose output stage merges and deletes the file,
  // the blocks that the run wrote into it.
  std::string seq() const {
    if (std::filesystem::exists(cons() / "CONSOL.SEQ") || !program)
      return testkit::read_host_file(cons() / "CONSOL.SEQ");
    std::string blocks;
    for (const auto& totals : program->state().client_totals)
      blocks += data::seq_block_text(totals);
    return blocks;
  }

  testkit::FixtureClient fx;
  testing_chart::Installed installed;
  platform::FakePrinter* printer = nullptr;
  lib::ChainBlock block;
  std::unique_ptr<testkit::KeyScript> script;
  std::unique_ptr<consol::Groupmrg> program;
};

// The keys that take the n-th chart of the pick list (from 1) at the
// client entry: the shown folder, the pick, Continue.
inline std::string pick(int n) {
  std::string keys = "{ENTER}";
  for (int i = 1; i < n; ++i) keys += "{DOWN}";
  return keys + "{ENTER}{ENTER}";
}

}  // namespace kova::testing_consol
