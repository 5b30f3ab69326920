// The output stage of the grouping consolidation: the intermediate files
// as they are written, the kept ones after a whole stage, the consolidated
// chart's totals, and a full disk or a kill at any write leaving the
// previous consolidation whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "consol/groupoutput.h"
#include "data/chart.h"
#include "data/consolfiles.h"
#include "data/header.h"
#include "data/rollback.h"
#include "lib/frame.h"
#include "platform/dos.h"
#include "platform/doserror.h"
#include "testkit/crashpoints.h"
#include "testkit/errortrap.h"
#include "testkit/filesize_limit.h"
#include "testkit/fixture_client.h"
#include "testkit/screen.h"
#include "testkit/tempdir.h"

using namespace kova;
using testkit::FixtureClient;

namespace {

// Each zero brings its own trailing comma, so the result is a prefix and the caller appends the
// last fields. zeros(9) + "123.45,.5,0" makes a line of 12 amounts, zeros(42) with three more
// makes 45.
std::string zeros(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += "0,";
  return out;
}

// The type decides which files a code reaches. It may be left empty, which stands for a code
// without an account type.
struct Code {
  std::string code, type, description;
};

// A run whose table holds the codes, and whose client c has the totals
// totals[c] of those codes (in the order given) in its block.
consol::GroupingRun make_run(int key, const std::vector<Code>& codes,
                             const std::vector<std::vector<double>>& totals) {
  // A client's totals may be shorter than the code list, and its block then lacks the later codes,
  // as for a client read before those codes were met. They must not be longer, since codes[i] is
  // indexed without a check.
  consol::GroupingRun run;
  run.key = key;
  run.balance = 1;
  for (const Code& c : codes)
    run.table.add_code(c.code, c.type, c.description);
  for (const std::vector<double>& client : totals) {
    std::vector<data::CodeTotal> block;
    for (std::size_t i = 0; i < client.size(); ++i) block.push_back({codes[i].code, client[i]});
    run.client_totals.push_back(block);
    // The number comes from the size before the push, so the first client is "CLIENT 1". Names and
    // blocks are pushed together and share an index.
    run.client_names.push_back("CLIENT " + std::to_string(run.client_names.size() + 1));
  }
  run.last_fiscal_year_end = "123102";
  return run;
}

// Three clients, key option code 1, book balance: client 1 has "A B" with
// 123.45 and "SALES" with -10, client 2 "A B" with .50, client 3 neither.
consol::GroupingRun three_clients() {
  // The awkward characters are deliberate: the blank in "A B", the double quotes in a description
  // and a client name, and the comma in "Sales, all" each test how a quoted field is written. The
  // types AC and IN send one code to the balance files and the other to the income files.
  consol::GroupingRun r = make_run(
      5, {{"A B", "AC", "Alpha \"Beta\""}, {"SALES", "IN", "Sales, all"}},
      {{123.45, -10}, {0.5, 0}, {0, 0}});
  r.client_names = {"FIRST CLIENT LTD", "SECOND", "THIRD \"3\""};
  return r;
}

TEST(GroupingFiles, ThreeClientsByOptionCode) {
  const consol::GroupingFiles f = consol::make_grouping_files(three_clients());
  // The records of CONSOL.RAN, one per client.
  ASSERT_EQ(f.ran.size(), 3u * data::kRanRecordLength);
  // Records have a fixed length and lie in client order, so client 2 starts at kRanRecordLength.
  // Total 1 in each is that of "A B", the first code in the table.
  EXPECT_EQ(data::ran_total(std::string_view(f.ran).substr(0, data::kRanRecordLength), 1), 123.45);
  EXPECT_EQ(data::ran_total(std::string_view(f.ran).substr(data::kRanRecordLength), 1), 0.5);

  // The fiscal year end "123102" appears once with slashes and then again as its three parts.
  const std::vector<std::string> pramsa = {"3",  "\"12/31/02\"", "\"12\"", "\"31\"",
                                           "\"02\"", "1", "1", "\"Option Code 1\"",
                                           "\"Book Balance\""};
  EXPECT_EQ(f.pramsa, pramsa);
  // Text fields are enclosed in double quotes, so a double quote inside one becomes an apostrophe.
  // In codes a blank also becomes an underscore, while a comma within the quotes stays.
  EXPECT_EQ(f.pramsb,
            (std::vector<std::string>{"\"FIRST CLIENT LTD\"", "\"SECOND\"", "\"THIRD '3'\""}));
  EXPECT_EQ(f.pramsc, std::vector<std::string>{"\"A_B\",\"AC\",\"Alpha 'Beta'\""});
  EXPECT_EQ(f.pramsd, std::vector<std::string>{"\"SALES\",\"IN\",\"Sales, all\""});

  // A code's 45 amounts are spread over four lines. The first carries code, type and 9 amounts,
  // the second 12, and the fourth ends with columns 43 to 45, which hold clients 1, 2 and 3 in
  // that order.
  EXPECT_EQ(f.balance_columns[0], std::vector<std::string>{"\"A_B\",\"AC\",0,0,0,0,0,0,0,0,0"});
  EXPECT_EQ(f.balance_columns[1], std::vector<std::string>{"0,0,0,0,0,0,0,0,0,0,0,0"});
  EXPECT_EQ(f.balance_columns[3], std::vector<std::string>{zeros(9) + "123.45,.5,0"});
  EXPECT_EQ(f.income_columns[3], std::vector<std::string>{zeros(9) + "-10,0,0"});

  // The statement files hold all 45 amounts on one line, with the clients in reverse order: client
  // 3's 0, client 2's .5, then client 1's 123.45. The code is padded to five characters here,
  // unlike in PRAMSC.
  EXPECT_EQ(f.all_bal, std::vector<std::string>{"\"A_B  \",\"AC\",\"Alpha 'Beta'\"," + zeros(42) +
                                                "0,.5,123.45"});
  EXPECT_EQ(f.all_inc,
            std::vector<std::string>{"\"SALES\",\"IN\",\"Sales, all\"," + zeros(42) + "0,0,-10"});

  // The column headings cut a client's name to ten characters, so "FIRST CLIENT LTD" becomes
  // "FIRST CLIE". The code rows start at index 3, after the title, an empty field and the
  // headings.
  const std::vector<std::string> consdata = {
      "\" Grouping Code Consolidation based on  Option 1 and Book Balance\"",
      "\"\"",
      "\" Option 1\",\" Acct Type\",\" Desc\",\"FIRST CLIE\",\"SECOND\",\"THIRD '3'\"",
      "\"A_B\",\"AC\",\"Alpha 'Beta'\",123.45,.5,0",
      "\"SALES\",\"IN\",\"Sales, all\",-10,0,0"};
  EXPECT_EQ(f.consdata, consdata);

  ASSERT_EQ(f.accounts.size(), 2u);
  EXPECT_EQ(f.accounts[0].AccountNumber, "A_B     ");
  EXPECT_EQ(f.accounts[0].OptionCode1, "A_B  ");
  // The chart holds the sum over the clients in cents: 123.45 + .50 + 0 = 123.95, stored as 12395.
  // The Tax check below shows that the sum is not confined to the Book field, although the run is
  // on book balance.
  EXPECT_EQ(f.accounts[0].Book, 12395);
  EXPECT_EQ(f.accounts[1].AccountNumber, "SALES   ");
  EXPECT_EQ(f.accounts[1].Tax, -1000);
}

// Joins the four lines of the first code into one row of column values. at(0) throws if a line is
// missing, so an empty file fails the test instead of reading past the end.
std::vector<double> column_values(const std::array<std::vector<std::string>, 4>& lines) {
  std::array<std::string, 4> row;
  for (std::size_t i = 0; i < 4; ++i) row[i] = lines[i].at(0);
  const data::ColumnRow r = data::read_column_lines(row);
  return std::vector<double>(r.columns.begin(), r.columns.end());
}

// Client c has the total c, so each value tells which client it came from. The sizes are one
// client, a partly filled row and a row with no free column.
TEST(GroupingFiles, ClientsFillTheLastColumnsClientOneLeftmost) {
  for (const int n : {1, 20, 45}) {
    SCOPED_TRACE(n);
    std::vector<std::vector<double>> totals;
    for (int c = 1; c <= n; ++c) totals.push_back({static_cast<double>(c)});
    const consol::GroupingFiles f =
        consol::make_grouping_files(make_run(1, {{"X", "AN", "X"}}, totals));
    const std::vector<double> columns = column_values(f.balance_columns);
    // With 20 clients, columns 1 to 25 are 0, column 26 is client 1's and column 45 is client
    // 20's.
    for (int j = 1; j <= 45; ++j)
      EXPECT_EQ(columns[static_cast<std::size_t>(j - 1)], j <= 45 - n ? 0 : j - (45 - n)) << j;
    // ALL_BAL: client n first, client 1 last.
    const data::StatementLine s = data::read_statement_line(f.all_bal.at(0));
    EXPECT_EQ(s.amounts[44], 1);
    // With 20 clients, index 25 holds 20 and index 44 holds 1. With one client both checks fall on
    // index 44.
    EXPECT_EQ(s.amounts[static_cast<std::size_t>(45 - n)], n);
    // CONSDATA: clients 1 to 15 at most, each under its own name.
    const std::size_t m = std::min(n, 15);
    const auto heading = platform::split_fields(f.consdata[2]);
    ASSERT_EQ(heading.size(), 3 + m);
    // "CLIENT 15" has nine characters, so the cut of names to ten does not touch it.
    EXPECT_EQ(heading.back(), "CLIENT " + std::to_string(m).substr(0, 3));
    const auto row = platform::split_fields(f.consdata[3]);
    ASSERT_EQ(row.size(), 3 + m);
    // Code, type and description take fields 0 to 2, so client 1 is in field 3.
    for (std::size_t c = 1; c <= m; ++c) EXPECT_EQ(row[2 + c], std::to_string(c));
  }
}

TEST(GroupingFiles, OtherTypesStayOutOfTheStatementFilesAndABlankTypeIsAn) {
  const consol::GroupingFiles f = consol::make_grouping_files(
      make_run(1,
               {{"BLANK", "AC", ""},   {"E1", "RC", "Retained, closing"}, {"L1", "LC", "Loans"},
                {"M1", "MN", "Memo"}, {"N1", "", "No type"},             {"X1", "XX", "Other"}},
               {{1, 2, 3, 4, 5, 6}}));
  // The four are BLANK, E1, L1 and N1. RC belongs here although the statement file ALL_BAL leaves
  // it out, and N1's empty type is written as two blanks.
  EXPECT_EQ(f.pramsc.size(), 4u);
  EXPECT_EQ(f.pramsc[1], "\"E1\",\"RC\",\"Retained, closing\"");
  EXPECT_EQ(f.pramsc[3], "\"N1\",\"  \",\"No type\"");
  // Unlike the statement files, CONSDATA has a row for every code, whatever its type.
  ASSERT_EQ(f.consdata.size(), 3u + 6);
  EXPECT_EQ(f.consdata[4], "\"E1\",\"RC\",\"Retained, closing\",2");
  ASSERT_EQ(f.all_bal.size(), 3u);
  // AN first (the blank types, in code order), then LC; RC in neither file.
  EXPECT_EQ(f.all_bal[0].substr(0, 17), "\"BLANK\",\"AN\",\"\",0");
  EXPECT_EQ(f.all_bal[1].substr(0, 22), "\"N1   \",\"AN\",\"No type\"");
  EXPECT_EQ(f.all_bal[2].substr(0, 20), "\"L1   \",\"LC\",\"Loans\"");
  ASSERT_EQ(f.all_inc.size(), 1u);
  EXPECT_EQ(f.all_inc[0].substr(0, 19), "\"M1   \",\"MN\",\"Memo\"");
  // The chart has every code; "BLANK" is an AN account.
  ASSERT_EQ(f.accounts.size(), 6u);
  // "BLANK" was given the type AC above, yet it comes out as AN, and its lead sheet code is two
  // blanks instead of the word.
  EXPECT_EQ(f.accounts[0].AccountType, "AN");
  EXPECT_EQ(f.accounts[0].LeadSheetCode, "  ");
}

TEST(GroupingFiles, ACodeMissingFromAnEarlierClientsBlockIsZeroForIt) {
  // Client 1 was processed before "B" was known: its block lists "A" only.
  consol::GroupingRun run = make_run(1, {{"A", "AC", ""}, {"B", "AC", ""}}, {{1}, {2, 3}});
  const std::vector<std::vector<double>> totals = {{1, 0}, {2, 3}};
  // Every merged row has one entry per code of the table, in table order, so rows of different
  // clients line up by position even where a block was short.
  EXPECT_EQ(consol::merge_client_totals(run), totals);
}

TEST(GroupingFiles, ADoubleQuoteInACodeIsAnApostropheInEveryFileAndTheChart) {
  const consol::GroupingFiles f =
      consol::make_grouping_files(make_run(5, {{"Q\"1", "AC", "Quoted"}}, {{2.5}}));
  EXPECT_EQ(f.pramsc.at(0), "\"Q'1\",\"AC\",\"Quoted\"");
  EXPECT_EQ(f.balance_columns[0].at(0).substr(0, 12), "\"Q'1\",\"AC\",0");
  EXPECT_EQ(f.consdata.at(3), "\"Q'1\",\"AC\",\"Quoted\",2.5");
  EXPECT_EQ(f.all_bal.at(0).substr(0, 12), "\"Q'1  \",\"AC\"");
  EXPECT_EQ(f.accounts.at(0).AccountNumber, "Q'1     ");
  EXPECT_EQ(f.accounts.at(0).OptionCode1, "Q'1  ");
}

TEST(GroupingFiles, TheConsolidatedTotalIsWholeCents) {
  // 0.07 x 100 is 7.000000000000001 in floating point.
  const consol::GroupingFiles f = consol::make_grouping_files(
      make_run(1, {{"A", "AC", ""}, {"B", "AC", ""}}, {{0.07, 0.1}, {0, 0.2}, {-0.01, 0}}));
  // The sums are compared exactly: .07 + 0 - .01 must give 6, and .1 + .2, which is
  // 0.30000000000000004 in floating point, must give 30.
  EXPECT_EQ(f.accounts[0].Book, 6);
  EXPECT_EQ(f.accounts[1].Book, 30);
  EXPECT_EQ(f.accounts[1].Report, 30);
}

class GroupOutputStage : public ::testing::Test {
 protected:
  // Sets up a finished earlier consolidation to be replaced: a .CON client of 60 accounts and the
  // kept files, each with recognizable old text. CONSOL99 stands for an intermediate file left
  // behind that the new run does not write itself but must still remove.
  GroupOutputStage() : fx(".CON") {
    for (int i = 1; i <= 60; ++i)
      fx.add_account("OLD" + std::to_string(100 + i), "Old", "AC", "A", "04", 100.0 * i);
    fx.write();
    for (const char* stem : {"PRAMSA", "PRAMSB", "CONSDATA", "ALL_BAL", "ALL_INC"})
      testkit::write_host_file(fx.host(stem), std::string("old ") + stem + "\r\n");
    // Only its presence matters to these tests: it has one client's total, while the amounts
    // checked below come from the run passed to the stage.
    testkit::write_host_file(folder() / "CONSOL.SEQ", "\"A B\",123.45\r\n\"QQQQ\",0\r\n");
    testkit::write_host_file(fx.host("CONSOL99"), "stale");
  }

  // The consolidated client is the fixture's own client, same folder and extension, so the stage
  // overwrites the old accounts. ConsKey 5 matches the key of three_clients().
  lib::ChainBlock cons_block() const {
    lib::ChainBlock b = fx.block();
    b.ConsDataPath = FixtureClient::kDataPath;
    b.ConsExt = ".CON";
    b.ConsName = "GROUP OF COMPANIES";
    b.ConsKey = 5;
    b.ConsAmount = 1;
    b.ConsClients = 3;
    return b;
  }

  // Runs the stage with the key script installed by the caller.
  bool run(const consol::GroupingRun& r) {
    lib::ChainBlock block = cons_block();
    lib::Frame frame(block);
    return consol::write_grouping_files(frame, r);
  }

  std::filesystem::path folder() const { return fx.host("CHART").parent_path(); }
  std::string file(const std::string& name) const {
    return testkit::read_host_file(folder() / name);
  }

  FixtureClient fx;
};

TEST_F(GroupOutputStage, LeavesTheKeptFilesAndTheConsolidatedClientOnly) {
  testkit::KeyScript keys("x");
  // At the chart sort's key the intermediate files stand as written.
  std::string pramsc, consol14, consol21;
  bool ran_gone = false, seq_gone = false;
  // The hook runs while the stage waits for its key, the one moment when the intermediate files
  // can be read, since they are deleted before the stage returns. CONSOL.RAN and CONSOL.SEQ are
  // already gone by then.
  keys.on_wait = [&](std::size_t) {
    pramsc = file("PRAMSC.CON");
    consol14 = file("CONSOL14.CON");
    consol21 = file("CONSOL21.CON");
    ran_gone = !std::filesystem::exists(folder() / "CONSOL.RAN");
    seq_gone = !std::filesystem::exists(folder() / "CONSOL.SEQ");
  };
  ASSERT_TRUE(run(three_clients()));
  EXPECT_EQ(pramsc, "\"A_B\",\"AC\",\"Alpha 'Beta'\"\r\n");
  // CONSOL14 is the fourth balance line and CONSOL21 the first income line.
  EXPECT_EQ(consol14, zeros(9) + "123.45,.5,0\r\n");
  EXPECT_EQ(consol21, "\"SALES\",\"IN\",0,0,0,0,0,0,0,0,0\r\n");
  EXPECT_TRUE(ran_gone);
  EXPECT_TRUE(seq_gone);

  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder()))
    if (e.path().extension() == ".CON") names.insert(e.path().filename().string());
  for (const char* gone : {"PRAMSC.CON", "PRAMSD.CON", "CONSOL11.CON", "CONSOL24.CON",
                           "CONSOL99.CON", "ROLLBACK.CON", "TR$$$.CON"})
    EXPECT_EQ(names.count(gone), 0u) << gone;
  for (const char* kept : {"PRAMSA.CON", "PRAMSB.CON", "CONSDATA.CON", "ALL_BAL.CON",
                           "ALL_INC.CON", "CHART.CON", "CLIEN.CON", "HEADR.CON"})
    EXPECT_EQ(names.count(kept), 1u) << kept;
  EXPECT_EQ(file("PRAMSA.CON"),
            "3\r\n\"12/31/02\"\r\n\"12\"\r\n\"31\"\r\n\"02\"\r\n1\r\n1\r\n\"Option Code "
            "1\"\r\n\"Book Balance\"\r\n");
  EXPECT_EQ(file("ALL_BAL.CON"),
            "\"A_B  \",\"AC\",\"Alpha 'Beta'\"," + zeros(42) + "0,.5,123.45\r\n");
  EXPECT_EQ(file("CONSDATA.CON").substr(0, 68),
            "\" Grouping Code Consolidation based on  Option 1 and Book Balance\"\r\n");

  // The consolidated client: two accounts, sorted, the old ones deleted.
  const std::string chart = file("CHART.CON");
  // The chart keeps its 60 records of 240 bytes. The two new accounts take the first two, and the
  // third, at byte 480, is already marked deleted, so the account count comes from the header and
  // not from the file's size.
  ASSERT_EQ(chart.size(), 60u * 240);
  EXPECT_EQ(chart.substr(0, 8), "A_B     ");
  EXPECT_EQ(chart.substr(240, 8), "SALES   ");
  EXPECT_EQ(chart.substr(480, 8), "~DELETED");
  EXPECT_EQ(fx.read_header()[data::headr::Accounts], 2);
  EXPECT_EQ(fx.read_client().FiscalYearEnd, "123102");
  EXPECT_EQ(fx.read_client().Name, "GROUP OF COMPANIES");
}

TEST_F(GroupOutputStage, TwoCodesMadeOneByTheRewriteAreListedAsDuplicates) {
  // "A B" is rewritten to "A_B", which the second code already is. The stage still succeeds, and
  // the clash shows on the chart sort's screen.
  consol::GroupingRun r = make_run(5, {{"A B", "AC", ""}, {"A_B", "AN", "Other"}}, {{1, 2}});
  testkit::KeyScript keys("x");
  ASSERT_TRUE(run(r));
  ASSERT_EQ(keys.waits(), 1u);
  EXPECT_EQ(testkit::cells(keys.screen(0), 8, 62, 11), "Duplicates:");
  EXPECT_EQ(testkit::cells(keys.screen(0), 9, 65, 8), "A_B     ");
}

TEST_F(GroupOutputStage, AFullDiskLeavesThePreviousConsolidationWhole) {
  // The image also covers CONSOL.SEQ and the stale CONSOL99, so a failed stage must put back even
  // what it would delete. Each pass therefore starts from the same folder.
  const auto before = testkit::folder_image(folder());
  // Full at CONSOL.RAN; at the chart (larger than CONSOL.RAN); at ALL_BAL,
  // after the chart was written and sorted.
  for (const rlim_t limit : {100, 13000, 0}) {
    SCOPED_TRACE(limit);
    testkit::KeyScript keys("x");
    // A limit of 0 means no size limit. Error 61, disk full, is injected at the sort's key
    // instead, because the chart's 14400 bytes must already have been written, which no limit
    // small enough to stop a later, shorter file would allow.
    if (limit == 0) keys.on_wait = [](std::size_t) { platform::inject_dos_error(61); };
    testkit::RecordingTrap trap;
    bool ok = true;
    {
      testkit::FileSizeLimit full(limit == 0 ? RLIM_INFINITY : limit);
      ok = run(three_clients());
    }
    EXPECT_FALSE(ok);
    ASSERT_FALSE(trap.codes().empty());
    EXPECT_EQ(trap.codes().front(), 61);
    // Only the injected case gets as far as the sort and waits for its key; both size limits stop
    // the stage earlier.
    EXPECT_EQ(keys.waits(), limit == 0 ? 1u : 0u);
    EXPECT_EQ(testkit::folder_image(folder()), before);
  }
}

TEST_F(GroupOutputStage, AKillAtAnyWriteLeavesTheOldFilesOrTheNew) {
  // The stage is run anew for the crash points, so the key script is created inside the callback,
  // with its one key unused each time. The second callback is the recovery, after which the folder
  // must match the old state or the new one.
  const auto report = testkit::crash_every_point(
      folder(),
      [this] {
        testkit::KeyScript keys("x");
        run(three_clients());
      },
      [] { data::recover_client_files(FixtureClient::kDataPath, ".CON"); });
  // Guards against a pass that proves nothing because hardly any write was interrupted.
  EXPECT_GT(report.points, 20);
  EXPECT_EQ(report.damaged_at, 0) << (report.torn ? "torn " : "") << report.difference;
}

}  // namespace
