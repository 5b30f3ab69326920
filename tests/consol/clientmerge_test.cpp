// The account merge of the consolidation by account number: the rows each
// client's accounts make or join, the descriptor a row keeps, the probes
// that find a first-client row, and the exclusion.
#include "consol/clientmerge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "consol/merge_fixture.h"
#include "testkit/tempdir.h"

using namespace kova;
using consol::ClientMerge;
using testing_consol::Account;
using testing_consol::Chart;
using testing_consol::merge;
using testing_consol::num;

namespace {

// Builds a whole row of 15 amounts from its first few; the rest stay zero. Index 0 is client 1's
// column, so columns({0, 5, 6}) means 5 from client 2 and 6 from client 3.
std::array<double, 15> columns(std::initializer_list<double> first) {
  std::array<double, 15> a{};
  std::size_t i = 0;
  for (const double v : first) a[i++] = v;
  return a;
}

class ClientMergeTest : public ::testing::Test {
 protected:
  // The charts are files on drive C:, so each test gets drives of its own.
  testkit::TempDrives drives;
};

TEST_F(ClientMergeTest, RowsAndDescriptorsByWhoBroughtTheAccountIn) {
  // An account only client 3 of 4 has: a TEMP.TMP row with client 3's
  // balance and descriptor.
  {
    // One inner list per client, in client order; an account is its number, title, type, review
    // code and balance, and what is left out is blank or zero.
    const auto m = merge({{{"1000", "Cash", "AC"}},
                          {{"1000", "Cash", "AC", "", 2}},
                          {{"1000", "Cash", "AC", "", 3}, {"5000", "Only three", "EN", "", 7}},
                          {{"1000", "Cash", "AC", "", 4}}});
    ASSERT_EQ(m.bal().size(), 1u);
    EXPECT_EQ(m.bal()[0].Amounts, columns({0, 2, 3, 4}));
    ASSERT_EQ(m.temp().size(), 1u);
    EXPECT_EQ(m.temp()[0].Number, num("5000"));
    // Client 3's 7 lands at index 2. The columns of the clients that lack the account stay zero.
    EXPECT_EQ(m.temp()[0].Amounts, columns({0, 0, 7, 0}));
    EXPECT_EQ(m.temp_descriptors()[0].Title, data::padded("Only three", 20));
    EXPECT_EQ(m.temp_descriptors()[0].Type, "EN");
  }
  // Clients 2 and 3 but not 1: one row, added by 2 and set by 3, client 2's
  // title; different titles of a client-1 account keep client 1's.
  {
    const auto m = merge({{{"1000", "Cash one", "AC"}},
                          {{"1000", "Cash two", "AC", "", 2}, {"2000", "Two's", "LC", "", 5}},
                          {{"2000", "Three's", "LN", "", 6}}});
    EXPECT_EQ(m.bal_descriptors()[0].Title, data::padded("Cash one", 20));
    ASSERT_EQ(m.temp().size(), 1u);
    // Client 2 adds the row with 5 at index 1; client 3 finds that row and sets 6 at index 2,
    // without adding a second row or changing the descriptor.
    EXPECT_EQ(m.temp()[0].Amounts, columns({0, 5, 6}));
    EXPECT_EQ(m.temp_descriptors()[0].Title, data::padded("Two's", 20));
    EXPECT_EQ(m.temp_descriptors()[0].Type, "LC");
  }
}

// The added rows are not sorted by number: 3000 stays ahead of 2000 and 2500. Client 3's 3000
// still finds the first row, so a lookup among them cannot count on ascending numbers.
TEST_F(ClientMergeTest, LaterAccountsAreAppendedInTheOrderTheyFirstAppear) {
  const auto m = merge({{{"1000", "A"}},
                        {{"3000", "C", "", "", 1}, {"2000", "B", "", "", 2}},
                        {{"2500", "X", "", "", 3}, {"3000", "C", "", "", 4}}});
  ASSERT_EQ(m.temp().size(), 3u);
  EXPECT_EQ(m.temp()[0].Number, num("3000"));
  EXPECT_EQ(m.temp()[1].Number, num("2000"));
  EXPECT_EQ(m.temp()[2].Number, num("2500"));
  EXPECT_EQ(m.temp()[0].Amounts, columns({0, 1, 4}));
}

// The true passed to merge switches the exclusion on. Client 1 loses 1000 by its type and 1100 by
// its review code, so client 2's accounts find no first-client row to join.
TEST_F(ClientMergeTest, AFirstClientWithNoIncludedAccountSendsEveryAccountToTemp) {
  const auto m = merge({{{"1000", "Memo", "MN"}, {"1100", "Review", "AC", "92"}},
                        {{"1000", "Memo", "EN", "", 3}, {"1200", "Plain", "AC", "", 4}}},
                       true);
  EXPECT_TRUE(m.bal().empty());
  ASSERT_EQ(m.temp().size(), 2u);
  // Memo in client 1, an expense in client 2: client 2's row and type.
  EXPECT_EQ(m.temp()[0].Number, num("1000"));
  EXPECT_EQ(m.temp_descriptors()[0].Type, "EN");
  EXPECT_EQ(m.temp()[0].Amounts, columns({0, 3}));
}

TEST_F(ClientMergeTest, ALaterBalanceJoinsTheRowTheProbesReach) {
  // Client 1 holds 1000 twice. Client 2's 1000 alone: the next-row guess
  // (row 2, after the start's "last matched" row 1) is a 1000.
  {
    const auto m = merge({{{"1000", "First"}, {"1000", "Second"}}, {{"1000", "", "", "", 9}}});
    ASSERT_EQ(m.bal().size(), 2u);
    EXPECT_EQ(m.bal()[0].Amounts[1], 0);
    // Row numbers count from 1 and the vectors from 0, so row 2 of the search is bal()[1]. The
    // balance goes to one row, not to both holders of the number.
    EXPECT_EQ(m.bal()[1].Amounts[1], 9);
  }
  // 2000 is found by the halving and the scan of rows 3 to 5; 1000 after
  // it lies beyond the guess, and the halving meets row 3 first.
  {
    const auto m = merge({{{"0500", ""}, {"0600", ""}, {"1000", ""}, {"1000", ""}, {"2000", ""}},
                          {{"2000", "", "", "", 5}, {"1000", "", "", "", 7}}});
    // 2000 is row 5, which makes the next guess row 6, past the end. For 1000 the halving then
    // starts in the middle of five rows, at row 3, so the 7 lands at index 2 and its twin at index
    // 3 gets nothing.
    EXPECT_EQ(m.bal()[4].Amounts[1], 5);
    EXPECT_EQ(m.bal()[2].Amounts[1], 7);
    EXPECT_EQ(m.bal()[3].Amounts[1], 0);
  }
}

// A balance is set, not added: 1 and then 2 for the same number leave 2, not 3. A blank number is
// treated like any other and, being unknown to client 1, gets a row in TEMP.
TEST_F(ClientMergeTest, ARepeatedNumberKeepsTheLastBalanceAndDeletedNumbersTakePart) {
  const auto m = merge({{{"1000", ""}, {"~DELETED", "Old"}},
                        {{"1000", "", "", "", 1}, {"1000", "", "", "", 2},
                         {"", "Blank", "", "", 3}, {"~DELETED", "", "", "", 4}}});
  EXPECT_EQ(m.bal()[0].Amounts[1], 2);
  EXPECT_EQ(m.bal()[1].Number, "~DELETED");
  EXPECT_EQ(m.bal()[1].Amounts[1], 4);
  ASSERT_EQ(m.temp().size(), 1u);
  EXPECT_EQ(m.temp()[0].Number, num(""));
}

TEST_F(ClientMergeTest, TheChosenBalanceIsTheOneMerged) {
  const auto m = merge({{{"1000", "", "", "", 3}}}, false, 2);
  // The account is given 3, which is what the default choice merges in the other tests; choice 2
  // reads 6, so the two cannot be mistaken for each other.
  EXPECT_EQ(m.bal()[0].Amounts[0], 6);
}

// ROWSEARCH returns a row number counted from 1, and 0 for a number that is not there. With 37
// rows, no power of two, the halving meets uneven parts.
TEST_F(ClientMergeTest, RowsearchFindsEveryRowAndNothingElse) {
  std::vector<Account> accounts;
  for (int i = 1; i <= 37; ++i) accounts.push_back({std::to_string(1000 + 10 * i), ""});
  const auto m = merge({accounts});
  for (int i = 1; i <= 37; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(m.ROWSEARCH(num(std::to_string(1000 + 10 * i))), i);
    // These numbers fall between two rows, as 1015 between 1010 and 1020; the last, 1375, lies
    // behind the final row.
    EXPECT_EQ(m.ROWSEARCH(num(std::to_string(1005 + 10 * i))), 0);
  }
  EXPECT_EQ(m.ROWSEARCH(num("0001")), 0);
  EXPECT_EQ(merge({{}}).ROWSEARCH(num("1000")), 0);
  EXPECT_EQ(merge({{{"1000", ""}}}).ROWSEARCH(num("1000")), 1);
}

TEST_F(ClientMergeTest, ExclusionCountsAndKeepsTheFirstFiftyRecordNumbers) {
  // The type MN excludes on its own; otherwise the review code decides, with 90 and 94 standing
  // just outside the excluded range of 91 to 93.
  const struct {
    const char* type;
    const char* review;
    bool out;
  } cases[] = {{"MN", "", true},  {"AC", "91", true}, {"EN", "92", true},
               {"IN", "93", true}, {"AC", "90", false}, {"AC", "94", false}};
  for (const auto& c : cases)
    EXPECT_EQ(consol::excluded_account(c.type, c.review), c.out) << c.type << " " << c.review;
  std::vector<Account> accounts;
  // Seven more than the list of record numbers can take: the count goes on to 57 while the list
  // stops at fifty.
  for (int i = 0; i < 57; ++i) accounts.push_back({std::to_string(1000 + i), "", "MN"});
  accounts.push_back({"2000", "Kept", "AC"});
  const Chart chart("C1", accounts);
  ClientMerge m;
  consol::ExcludedAccounts excluded;
  ASSERT_TRUE(m.first_client(chart.client(1, true), excluded, {}));
  EXPECT_EQ(excluded.count, 57);
  // Asserted, not just expected, because front() and back() below need a list that is not empty.
  ASSERT_EQ(excluded.records.size(), 50u);
  EXPECT_EQ(excluded.records.front(), 1);
  EXPECT_EQ(excluded.records.back(), 50);
  ASSERT_EQ(m.bal().size(), 1u);
  EXPECT_EQ(m.bal()[0].Number, num("2000"));
  // Without the exclusion nothing is left out.
  ASSERT_TRUE(m.first_client(chart.client(1, false), excluded, {}));
  EXPECT_EQ(excluded.count, 0);
  // 57 memo accounts and one other. The same merge object is used again, so 58 and not 59 shows
  // that a first-client pass starts by dropping the rows of the pass before.
  EXPECT_EQ(m.bal().size(), 58u);
}

TEST_F(ClientMergeTest, AStopEndsThePassAndProgressShowsEveryTenthRecord) {
  std::vector<Account> accounts;
  for (int i = 0; i < 25; ++i) accounts.push_back({std::to_string(1000 + i), "", "", "", i + 1.0});
  const Chart chart("C1", accounts);
  std::vector<std::int64_t> shown;
  int checks = 0;
  consol::PassHooks hooks;
  hooks.progress = [&](std::int64_t n, std::int64_t count) {
    EXPECT_EQ(count, 25);
    shown.push_back(n);
  };
  // The first pass checks once for each record, before taking it, so a stop at check 23 leaves 22
  // rows.
  hooks.stopped = [&] { return ++checks == 23; };
  ClientMerge m;
  consol::ExcludedAccounts excluded;
  EXPECT_FALSE(m.first_client(chart.client(), excluded, hooks));
  EXPECT_EQ(m.bal().size(), 22u);
  // Records 10 and 20 are reported; the stop comes before 30 could be, and the total of 25 gets no
  // report of its own.
  EXPECT_EQ(shown, (std::vector<std::int64_t>{10, 20}));
  // The later pass checks twice a record: before the read and after the search.
  checks = 0;
  // Record 1 uses checks 1 and 2, record 2 uses 3 and 4. The stop at 4 comes after record 2's row
  // is found but before its balance is stored, so that row keeps 0.
  hooks.stopped = [&] { return ++checks == 4; };
  EXPECT_FALSE(m.later_client(2, chart.client(), excluded, hooks));
  EXPECT_EQ(m.bal()[0].Amounts[1], 1);
  EXPECT_EQ(m.bal()[1].Amounts[1], 0);
  EXPECT_EQ(checks, 4);
}

TEST_F(ClientMergeTest, WorkFileRecordsHaveTheirLayouts) {
  consol::AmountRow row{num("1000"), columns({12345, -25})};
  const std::string bytes = consol::encode_amount_row(row);
  ASSERT_EQ(bytes.size(), static_cast<std::size_t>(consol::kAmountRowLength));
  EXPECT_EQ(bytes.substr(0, 8), "1000    ");
  EXPECT_EQ(data::get_amount(bytes, 8), 12345);
  EXPECT_EQ(data::get_amount(bytes, 16), -25);
  // After the 8-byte number come 15 amounts of 8 bytes each, so offset 8 + 14 x 8 = 120 is the
  // last column.
  EXPECT_EQ(data::get_amount(bytes, 120), 0);
  // The descriptor of the account that brought a row in, from its record.
  data::ChartRecord rec;
  rec.AccountNumber = "1000";
  rec.Title = "Cash";
  rec.AccountType = "AC";
  rec.LeadSheetCode = "A";
  rec.Subcode = "A1";
  rec.ReviewCode = "04";
  rec.OptionCode1 = "O1";
  rec.OptionCode2 = "O2";
  rec.TaxCode = "T";
  rec.WorkPaperRef = "W-1";
  platform::replace_file("C:\\CHART.C1", data::encode_chart(rec));
  platform::RecordFile file("C:\\CHART.C1", data::kChartRecordLength);
  const data::ChartReader reader(file);
  ClientMerge m;
  consol::ExcludedAccounts excluded;
  ASSERT_TRUE(m.first_client({reader, 1, 1, false}, excluded, {}));
  const std::string d = consol::encode_descriptor(m.bal_descriptors()[0]);
  // The fields stand without separators at fixed widths: title 20, type 2, lead sheet 2, subcode
  // 5, review 2, the two options and the tax code 5 each, reference 6, which makes 52.
  EXPECT_EQ(d, "Cash                ACA A1   04O1   O2   T    W-1   ");
  EXPECT_EQ(d.size(), static_cast<std::size_t>(consol::kDescriptorLength));
}

}  // namespace
