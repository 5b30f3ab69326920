// The output of the consolidation by account number: CONSDATA and the
// intermediate lines of the output stage, the consolidated chart's accounts
// and client record, and the statement and parameter files.
#include "consol/reportfiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "consol/merge_fixture.h"
#include "data/fields.h"
#include "testkit/tempdir.h"

using namespace kova;
using testing_consol::Account;
using testing_consol::merge;

namespace {

const std::vector<std::string> kNames = {"Alpha Company", "Beta Company Limited", "Gamma"};

class ReportFilesTest : public ::testing::Test {
 protected:
  consol::OutputStage stage(const std::vector<std::vector<Account>>& clients,
                            std::vector<std::string> names = kNames) {
    rows = consol::consolidated_rows(merge(clients));
    names.resize(clients.size());
    return consol::output_stage(rows, names, " Book");
  }
  testkit::TempDrives drives;
  std::vector<consol::ConsolidatedRow> rows;
};

std::string zeros(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "0,";
  return s;
}

TEST_F(ReportFilesTest, ThreeClientsOfOneAccount) {
  const auto out = stage({{{"1000", "Cash", "AC", "04", 12345}},
                          {{"1000", "Cash", "AC", "", 50}},
                          {{"1000", "Cash", "AC", "", -25}}});
  ASSERT_EQ(out.consdata.size(), 6u);
  EXPECT_EQ(out.consdata[0], " ");
  EXPECT_EQ(out.consdata[1], "\" Consolidation by Account Number and  Book Balance\"");
  EXPECT_EQ(out.consdata[2], " ");
  EXPECT_EQ(out.consdata[3],
            "\" Acct Number\",\"Title\",\"Type\",\"LSC\",\"LSSUB\",\"ARC\",\"Alpha Comp\","
            "\"Beta Compa\",\"Gamma     \" ");
  EXPECT_EQ(out.consdata[4], " ");
  EXPECT_EQ(out.consdata[5], "\"1000\",\"Cash\",\"AC\",\"\",\"\",\"04\", 123.45 , .5 ,-.25 ");
  EXPECT_EQ(out.acctemp2, std::vector<std::string>{" 12370 "});
  EXPECT_EQ(out.acctemp1[0],
            "\"1000    \",\"Cash                \",\"AC\",\"  \",\"     \",\"04\",\"     \","
            "\"     \",\"     \",\"      \"");

  // StatementRow: client 15 first, client 1 last.
  ASSERT_EQ(out.acctemp3.size(), 150u);
  EXPECT_EQ(out.acctemp3.substr(0, 30), "1000    ACCash                ");
  EXPECT_EQ(data::get_amount(out.acctemp3, 30), 0);
  EXPECT_EQ(data::get_amount(out.acctemp3, 126), -25);
  EXPECT_EQ(data::get_amount(out.acctemp3, 134), 50);
  EXPECT_EQ(data::get_amount(out.acctemp3, 142), 12345);

  const auto files = consol::REPORTFILES(out.acctemp3, kNames, "063002", " Book");
  ASSERT_EQ(files.all_bal.size(), 1u);
  EXPECT_EQ(files.all_bal[0], "\"1000    \",\"AC\",\"Cash                \"," + zeros(42) +
                                  "-.25,.5,123.45");
  EXPECT_TRUE(files.all_inc.empty());
  EXPECT_EQ(files.pramsb, (std::vector<std::string>{"\"Alpha Company\"",
                                                    "\"Beta Company Limited\"", "\"Gamma\""}));
  ASSERT_EQ(files.pramsa.size(), 9u);
  EXPECT_EQ(files.pramsa[0], "3");
  EXPECT_EQ(files.pramsa[1], "\"06/30/02\"");
  EXPECT_EQ(files.pramsa[5], "1");
  EXPECT_EQ(files.pramsa[6], "0");
  EXPECT_EQ(files.pramsa[7], "\"Account Number\"");
  EXPECT_EQ(files.pramsa[8], "\" Book Balance\"");
}

TEST_F(ReportFilesTest, StatementFilesGroupByTypeInAccountOrder) {
  // Client 2 brings 1500 and 0500 in after client 1's rows; an "XX" type
  // and a blank one stand in CONSDATA but in neither statement file.
  const auto out = stage({{{"1000", "Cash", "AC"},
                           {"2000", "Loan", "LN"},
                           {"3000", "Odd", "XX"},
                           {"3500", "Blank", ""},
                           {"4000", "Sales", "IN"},
                           {"5000", "Rent", "EN"},
                           {"6000", "Memo", "MN"}},
                          {{"1500", "Bank", "AC", "", 7}, {"0500", "Petty", "AC", "", 9}}});
  ASSERT_EQ(out.consdata.size(), 5u + 9u);
  EXPECT_EQ(out.consdata[5 + 7].substr(0, 6), "\"1500\"");
  EXPECT_EQ(out.consdata[5 + 8].substr(0, 6), "\"0500\"");
  const auto files = consol::REPORTFILES(out.acctemp3, {"A", "B"}, "123195", " Book");
  std::vector<std::string> bal, inc;
  for (const auto& l : files.all_bal) bal.push_back(l.substr(1, 4));
  for (const auto& l : files.all_inc) inc.push_back(l.substr(1, 4));
  EXPECT_EQ(bal, (std::vector<std::string>{"0500", "1000", "1500", "2000"}));
  EXPECT_EQ(inc, (std::vector<std::string>{"4000", "5000", "6000"}));
  EXPECT_EQ(files.pramsa[5], "4");
  EXPECT_EQ(files.pramsa[6], "3");
}

TEST_F(ReportFilesTest, EqualNumbersAreAllowedInTheSort) {
  const auto out = stage({{{"1000", "First", "AC", "", 1}, {"1000", "Second", "AC", "", 2}}},
                         {"A"});
  const auto files = consol::REPORTFILES(out.acctemp3, {"A"}, "123199", " Book");
  ASSERT_EQ(files.all_bal.size(), 2u);
  EXPECT_NE(files.all_bal[0], files.all_bal[1]);
}

TEST_F(ReportFilesTest, ADoubleQuoteInATitleIsAnApostropheInEveryOutput) {
  const auto out = stage({{{"1\"00", "The \"big\" one", "AC", "", 100}}}, {"A"});
  EXPECT_EQ(out.consdata[5].substr(0, 26), "\"1'00\",\"The 'big' one\",\"AC");
  EXPECT_NE(out.acctemp1[0].find("\"1'00    \",\"The 'big' one       \""), std::string::npos);
  EXPECT_EQ(out.acctemp3.substr(0, 30), "1'00    ACThe 'big' one       ");
  const auto files = consol::REPORTFILES(out.acctemp3, {"A"}, "123199", " Book");
  EXPECT_EQ(files.all_bal[0].substr(0, 38), "\"1'00    \",\"AC\",\"The 'big' one       \"");
}

}  // namespace
