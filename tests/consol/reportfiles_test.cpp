// The output of the consolidation by account number: CONSDATA, the
// consolidated chart's accounts, and the statement and parameter files.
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

// The second name is longer than the 10 characters of a CONSDATA heading and the third is shorter,
// so both cutting and padding are covered.
const std::vector<std::string> kNames = {"Alpha Company", "Beta Company Limited", "Gamma"};

// The helpers share state: consdata runs the merge and keeps its result and rows, and report_files
// builds on those rows. A test must call consdata first, or the statement files are made from no
// rows.
class ReportFilesTest : public ::testing::Test {
 protected:
  // CONSDATA of the clients' merge, which stays for the other files.
  std::vector<std::string> consdata(const std::vector<std::vector<Account>>& clients,
                                    std::vector<std::string> names = kNames) {
    merged = merge(clients);
    rows = consol::consolidated_rows(merged);
    // Fits the names to the number of clients, dropping extra ones or adding empty ones. The
    // parameter is a copy, so kNames stays as it is.
    names.resize(clients.size());
    return consol::consdata_lines(rows, names, " Book");
  }
  consol::ReportFiles report_files(const std::vector<std::string>& names,
                                   const std::string& fye = "123199") const {
    return consol::REPORTFILES(rows, names, fye, " Book");
  }
  testkit::TempDrives drives;
  consol::ClientMerge merged;
  std::vector<consol::ConsolidatedRow> rows;
};

// Every zero brings its own comma, so the result can stand directly before the next value.
std::string zeros(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "0,";
  return s;
}

// Balances are held in cents and written in units without padding zeros: 12345 becomes 123.45, 50
// becomes .5 and -25 becomes -.25. The three add up to 12370.
TEST_F(ReportFilesTest, ThreeClientsOfOneAccount) {
  const auto lines = consdata({{{"1000", "Cash", "AC", "04", 12345}},
                               {{"1000", "Cash", "AC", "", 50}},
                               {{"1000", "Cash", "AC", "", -25}}});
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], " ");
  EXPECT_EQ(lines[1], "\" Consolidation by Account Number and  Book Balance\"");
  EXPECT_EQ(lines[2], " ");
  EXPECT_EQ(lines[3],
            "\" Acct Number\",\"Title\",\"Type\",\"LSC\",\"LSSUB\",\"ARC\",\"Alpha Comp\","
            "\"Beta Compa\",\"Gamma     \" ");
  EXPECT_EQ(lines[4], " ");
  EXPECT_EQ(lines[5], "\"1000\",\"Cash\",\"AC\",\"\",\"\",\"04\", 123.45 , .5 ,-.25 ");
  // The row's total in cents, as the consolidated chart's four balances.
  EXPECT_EQ(consol::row_total(rows[0], 3), 12370);
  const auto accounts = consol::conschart_accounts(rows, 3);
  ASSERT_EQ(accounts.size(), 1u);
  EXPECT_EQ(accounts[0].AccountNumber, "1000    ");
  EXPECT_EQ(accounts[0].ReviewCode, "04");
  for (const double b : {accounts[0].Book, accounts[0].Adjusted, accounts[0].Report,
                         accounts[0].Tax})
    EXPECT_EQ(b, 12370);
  EXPECT_EQ(accounts[0].History, (std::array<double, 6>{}));

  // Clients 15 down to 1 after 30 fixed zeros.
  const auto files = report_files(kNames, "063002");
  ASSERT_EQ(files.all_bal.size(), 1u);
  // With three clients the places 15 down to 4 are empty, which adds 12 zeros to the fixed 30 and
  // gives 42. Clients 3, 2 and 1 follow, so the first client's balance is last.
  EXPECT_EQ(files.all_bal[0], "\"1000    \",\"AC\",\"Cash                \"," + zeros(42) +
                                  "-.25,.5,123.45");
  EXPECT_TRUE(files.all_inc.empty());
  EXPECT_EQ(files.pramsb, (std::vector<std::string>{"\"Alpha Company\"",
                                                    "\"Beta Company Limited\"", "\"Gamma\""}));
  ASSERT_EQ(files.pramsa.size(), 9u);
  EXPECT_EQ(files.pramsa[0], "3");
  EXPECT_EQ(files.pramsa[1], "\"06/30/02\"");
  // These two entries count the lines of the balance and the income file, here 1 and 0.
  EXPECT_EQ(files.pramsa[5], "1");
  EXPECT_EQ(files.pramsa[6], "0");
  EXPECT_EQ(files.pramsa[7], "\"Account Number\"");
  EXPECT_EQ(files.pramsa[8], "\" Book Balance\"");
}

TEST_F(ReportFilesTest, StatementFilesGroupByTypeInAccountOrder) {
  // Client 2 brings 1500 and 0500 in after client 1's rows; an "XX" type
  // and a blank one stand in CONSDATA and the chart but in neither
  // statement file.
  const auto lines = consdata({{{"1000", "Cash", "AC"},
                                {"2000", "Loan", "LN"},
                                {"3000", "Odd", "XX"},
                                {"3500", "Blank", ""},
                                {"4000", "Sales", "IN"},
                                {"5000", "Rent", "EN"},
                                {"6000", "Memo", "MN"}},
                               {{"1500", "Bank", "AC", "", 7}, {"0500", "Petty", "AC", "", 9}}});
  // CONSDATA keeps the order of the merge: client 1's seven accounts, then the two that only
  // client 2 has, in the order it brought them. Sorting is left to the statement files.
  ASSERT_EQ(lines.size(), 5u + 9u);
  EXPECT_EQ(lines[5 + 2].substr(0, 6), "\"3000\"");
  EXPECT_EQ(lines[5 + 7].substr(0, 6), "\"1500\"");
  EXPECT_EQ(lines[5 + 8].substr(0, 6), "\"0500\"");
  const auto accounts = consol::conschart_accounts(rows, 2);
  ASSERT_EQ(accounts.size(), 9u);
  EXPECT_EQ(accounts[2].AccountType, "XX");
  EXPECT_EQ(accounts[8].Book, 9);
  const auto files = report_files({"A", "B"});
  std::vector<std::string> bal, inc;
  // Skips the opening quote and takes the four digits of the account number.
  for (const auto& l : files.all_bal) bal.push_back(l.substr(1, 4));
  for (const auto& l : files.all_inc) inc.push_back(l.substr(1, 4));
  // The balance file takes the AC and LN rows, with 0500 and 1500 from client 2 sorted in among
  // client 1's. With the three income rows that makes 7 of the 9 accounts.
  EXPECT_EQ(bal, (std::vector<std::string>{"0500", "1000", "1500", "2000"}));
  EXPECT_EQ(inc, (std::vector<std::string>{"4000", "5000", "6000"}));
  EXPECT_EQ(files.pramsa[5], "4");
  EXPECT_EQ(files.pramsa[6], "3");
}

// Two rows with the same number are both kept, in the order they came in, while 0900 moves ahead
// of them.
TEST_F(ReportFilesTest, EqualNumbersAreAllowedInTheSort) {
  consdata({{{"1000", "First", "AC", "", 1}, {"0900", "Before", "AC"}, {"1000", "Second", "AC", "", 2}}}, {"A"});
  const auto files = report_files({"A"});
  ASSERT_EQ(files.all_bal.size(), 3u);
  EXPECT_NE(files.all_bal[1].find("First"), std::string::npos);
  EXPECT_NE(files.all_bal[2].find("Second"), std::string::npos);
}

// The quote is replaced when the rows are built from the merge, since it would end a quoted field
// too early in the text files.
TEST_F(ReportFilesTest, ADoubleQuoteInATitleIsAnApostropheInEveryOutput) {
  const auto lines = consdata({{{"1\"00", "The \"big\" one", "AC", "", 100}}}, {"A"});
  EXPECT_EQ(lines[5].substr(0, 26), "\"1'00\",\"The 'big' one\",\"AC");
  const auto files = report_files({"A"});
  EXPECT_EQ(files.all_bal[0].substr(0, 38), "\"1'00    \",\"AC\",\"The 'big' one       \"");
  const auto accounts = consol::conschart_accounts(rows, 1);
  EXPECT_EQ(accounts[0].AccountNumber, "1'00    ");
  // The chart pads a title to 18 characters, while the statement file above pads the same title to
  // 20.
  EXPECT_EQ(accounts[0].Title, "The 'big' one     ");
  // The merge's own rows keep the quote.
  EXPECT_EQ(merged.bal()[0].Number, "1\"00    ");
}

}  // namespace
