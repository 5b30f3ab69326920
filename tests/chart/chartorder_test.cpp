// The chart-order operations behind Add, Change/Delete and Renumber:
// inserting an account at its place, removing one, moving one to a new
// number, renaming it in the journal lines, and the binary search.
#include <gtest/gtest.h>

#include <vector>

#include "chart/addaccount.h"
#include "chart/changeaccount.h"
#include "data/fields.h"
#include "data/journal.h"
#include "data/write_hook.h"
#include "testkit/errortrap.h"
#include "testkit/filesize_limit.h"
#include "testkit/tempdir.h"

using namespace kova;
using data::ChartRecord;

namespace {

constexpr const char* kChart = "C:\\CHART.ABC";

// Each test gets its own temporary drives, chart file, header and write count, so no test sees
// another's records.
class ChartOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The hook keeps a pointer to this fixture, so TearDown must put an empty hook in its place
    // before the fixture is destroyed. Otherwise a later write would call into a dead object.
    data::set_write_hook([this] { ++writes; });
  }
  void TearDown() override { data::set_write_hook({}); }

  // Writes a chart of accounts with these numbers (each titled "T" + number)
  // and sets the count.
  void make_chart(const std::vector<std::string>& numbers) {
    // A second call in one test writes over records 1 to n of the same file. It does not shorten
    // the file, so a test that needs an empty or shorter chart must remove the file first.
    chart.open(kChart, data::kChartRecordLength);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      ChartRecord r = account(numbers[i]);
      data::WRITECHART(chart, static_cast<std::int64_t>(i + 1), r);
    }
    header[data::headr::Accounts] = static_cast<std::int16_t>(numbers.size());
    // The count starts again here, so a test sees only the writes of the operation it calls, not
    // those that built the chart.
    writes = 0;
  }

  static ChartRecord account(const std::string& number) {
    ChartRecord r;
    r.AccountNumber = number;
    r.Title = "T" + number;
    return r;
  }

  // Reads by record number and ignores the count in the header. A test can therefore see the
  // record one past the count after an insertion, or the marked record after a deletion.
  std::vector<std::string> numbers_on_disk(int records) {
    std::vector<std::string> out;
    for (int n = 1; n <= records; ++n) {
      ChartRecord r;
      data::READCHART(chart, n, r);
      out.emplace_back(data::trimmed(r.AccountNumber));
    }
    return out;
  }

  // Members are destroyed in reverse order, so the chart file goes before the drives it lies on.
  // Keep `drives` first.
  testkit::TempDrives drives;
  platform::RecordFile chart;
  data::HeaderCounters header;
  int writes = 0;
};

TEST_F(ChartOrder, InsertWritesTheAccountAtItsPlace) {
  struct Case {
    std::vector<std::string> chart;
    std::string added;
    std::vector<std::string> expected;
  };
  // Numbers sort as text, not by value: "10" goes before "1000", and "1500" goes after "150". The
  // cases cover a place in the middle, the front, the end and an empty chart.
  const Case cases[] = {
      {{"1000", "2000", "3000"}, "1500", {"1000", "1500", "2000", "3000"}},
      {{"1000", "2000", "3000"}, "0999", {"0999", "1000", "2000", "3000"}},
      {{"1000", "2000", "3000"}, "4000", {"1000", "2000", "3000", "4000"}},
      {{"1000", "2000", "3000"}, "10", {"10", "1000", "2000", "3000"}},
      {{"15", "150"}, "1500", {"15", "150", "1500"}},
      {{}, "1000", {"1000"}},
  };
  for (const Case& c : cases) {
    make_chart(c.chart);
    // The header is shared by all the cases. Without this reset, the 1 checked below could be left
    // from the case before.
    header[data::headr::PostingNeeded] = 0;
    ChartRecord a = account(c.added);
    ASSERT_TRUE(chart::insert_chart_record(chart, header, a));
    const int count = static_cast<int>(c.expected.size());
    EXPECT_EQ(numbers_on_disk(count), c.expected) << c.added;
    EXPECT_EQ(header[data::headr::Accounts], count - 1) << "the caller raises the count";
    EXPECT_EQ(header[data::headr::PostingNeeded], 1);
    EXPECT_EQ(writes, 1) << "moved records count no write";
    // The file is closed and removed so that the next case starts with no records. The empty chart
    // writes none itself and would otherwise find those of the case before.
    chart.close();
    std::filesystem::remove(drives.host('C', "CHART.ABC"));
  }
}

// A disk that is full when the chart must grow stops the insertion before
// any account inside the count changes.
TEST_F(ChartOrder, AFullDiskLeavesTheCountedAccountsAsTheyWere) {
  make_chart({"1000", "2000", "3000"});
  const std::string before = chart.get_range(1, 3);
  testkit::RecordingTrap trap;  // answers Skip
  // Three records fit exactly, so the fourth place, which the insertion needs for moving "3000"
  // up, cannot be written. The trap's Skip lets the call return false instead of ending the run.
  testkit::FileSizeLimit limit(3 * data::kChartRecordLength);
  ChartRecord a = account("1500");
  EXPECT_FALSE(chart::insert_chart_record(chart, header, a));
  limit.lift();
  EXPECT_EQ(trap.codes(), (std::vector<int>{platform::doserr::DiskFull}));
  EXPECT_EQ(chart.get_range(1, 3), before);
  EXPECT_EQ(writes, 0);
}

TEST_F(ChartOrder, MovedRecordsKeepEveryByte) {
  make_chart({"1000", "2000"});
  std::string before = chart.get(2);
  before[230] = '\x7f';  // a byte no field holds
  chart.put(2, before);
  ChartRecord a = account("1500");
  ASSERT_TRUE(chart::insert_chart_record(chart, header, a));
  // "1500" takes place 2, so the old second record must stand in place 3 byte for byte. A move
  // that decoded and encoded the fields again would lose the byte set above.
  EXPECT_EQ(chart.get(3), before);
}

TEST_F(ChartOrder, FindAccountNumber) {
  make_chart({"1000", "1100", "1200", "1300", "2000", "3000", "4000", "5000"});
  EXPECT_EQ(chart::find_account_number(chart, "1000", 8), 1);
  EXPECT_EQ(chart::find_account_number(chart, "3000", 8), 6);
  EXPECT_EQ(chart::find_account_number(chart, "5000", 8), 8);
  // "2500" would lie between records 5 and 6. Records are numbered from 1, so 0 is free to mean
  // not found.
  EXPECT_EQ(chart::find_account_number(chart, "2500", 8), 0);
  // The count passed in bounds the search, not the length of the file: "1000" is on disk, yet a
  // count of 0 finds nothing.
  EXPECT_EQ(chart::find_account_number(chart, "1000", 0), 0);
}

TEST_F(ChartOrder, DeleteMovesTheTailDownAndMarksTheOldLastPlace) {
  struct Case {
    std::int64_t current;
    std::vector<std::string> expected;
    std::int64_t current_after;
  };
  // The place is both input and output. Deleting record 2 moves "3000" into it, so 2 stays and now
  // names the following account. Deleting record 3 leaves nothing behind it, so the place steps
  // back to 2, the new last account.
  const Case cases[] = {
      {2, {"1000", "3000", "~DELETED"}, 2},
      {1, {"2000", "3000", "~DELETED"}, 1},
      {3, {"1000", "2000", "~DELETED"}, 2},
  };
  for (const Case& c : cases) {
    make_chart({"1000", "2000", "3000"});
    std::int64_t current = c.current;
    ChartRecord a;
    data::READCHART(chart, current, a);
    ASSERT_TRUE(chart::delete_chart_record(chart, header, current, a));
    EXPECT_EQ(numbers_on_disk(3), c.expected) << c.current;
    EXPECT_EQ(current, c.current_after);
    EXPECT_EQ(header[data::headr::PostingNeeded], 1);
  }
}

TEST_F(ChartOrder, RenumberMovesTheAccountAndKeepsItsFields) {
  make_chart({"1000", "2000", "3000"});
  ChartRecord a;
  data::READCHART(chart, 1, a);
  a.Book = 12345;
  a.Remarks = "kept";
  a.WorkPaperRef = "WP1";
  a.LeadSheetCode = "A";
  data::WRITECHART(chart, 1, a);
  std::int64_t current = 1;
  // With "1000" taken out, "2000" and "3000" stand in places 1 and 2, and "2500" goes between
  // them, at place 2. The count ends at 3 as it began, unlike a plain insertion, where the caller
  // must raise it.
  ASSERT_TRUE(chart::renumber_account(chart, header, current, a, "2500"));
  EXPECT_EQ(numbers_on_disk(3), (std::vector<std::string>{"2000", "2500", "3000"}));
  EXPECT_EQ(header[data::headr::Accounts], 3);
  ChartRecord moved;
  data::READCHART(chart, 2, moved);
  EXPECT_EQ(moved.Book, 12345);
  EXPECT_EQ(data::trimmed(moved.Remarks), "kept");
  EXPECT_EQ(data::trimmed(moved.WorkPaperRef), "WP1");
  // The title still says "T1000": only the number changes, and the other fields travel with the
  // record.
  EXPECT_EQ(data::trimmed(moved.Title), "T1000");
  EXPECT_EQ(data::trimmed(moved.LeadSheetCode), "A");
}

TEST_F(ChartOrder, RenumberJournalRenamesOnlyTheLinesOfTheAccount) {
  lib::ChainBlock block;
  block.DataPath = "C:\\";
  block.ClientExt = ".ABC";
  platform::RecordFile journal("C:\\JRNAL.ABC", data::kEntryLineLength);
  const std::vector<data::EntryLine> lines = {
      {"1000", 500}, {"10000", -500}, {"2000", 100}, {"1000", -100}, {"", 0}, {"1000", 7}};
  for (std::size_t i = 0; i < lines.size(); ++i)
    data::write_entry_line(journal, static_cast<std::int64_t>(i + 1), lines[i]);
  header[data::headr::Lines] = 5;  // the sixth line lies beyond the count
  writes = 0;
  chart::renumber_journal(block, header, "1000", "2500");
  std::vector<std::string> accounts;
  std::vector<double> amounts;
  for (int r = 1; r <= 6; ++r) {
    data::EntryLine l = data::read_entry_line(journal, r);
    accounts.emplace_back(data::trimmed(l.AccountNumber));
    amounts.push_back(l.Amount);
  }
  EXPECT_EQ(accounts, (std::vector<std::string>{"2500", "10000", "2000", "2500", "", "1000"}));
  EXPECT_EQ(amounts, (std::vector<double>{500, -500, 100, -100, 0, 7}));
  EXPECT_EQ(writes, 2);
}

TEST(ZeroBalances, EveryOneOfTheTwelveCounts) {
  data::ChartRecord a;
  EXPECT_TRUE(chart::has_zero_balances(a));
  // Six single balances are tried here through pointers to members, and the six History entries
  // below, which makes the twelve. The -1 shows that a credit counts as a balance just as a debit
  // does.
  std::vector<double data::ChartRecord::*> fields = {
      &data::ChartRecord::Book, &data::ChartRecord::Adjusted,      &data::ChartRecord::Report,
      &data::ChartRecord::Tax,  &data::ChartRecord::ReportHistory, &data::ChartRecord::TaxHistory};
  for (auto f : fields) {
    data::ChartRecord b;
    b.*f = -1;
    EXPECT_FALSE(chart::has_zero_balances(b));
  }
  for (std::size_t k = 0; k < 6; ++k) {
    data::ChartRecord b;
    b.History[k] = 1;
    EXPECT_FALSE(chart::has_zero_balances(b));
  }
}

}  // namespace
