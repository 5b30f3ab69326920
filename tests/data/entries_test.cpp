/*
 * Runs the journal entry operations against client files and compares TRANS, JRNAL, the counters
 * in memory and the header on disk with literal expectations. The fixture writes a three-entry
 * journal, and two helpers turn the files into short strings that can be compared. A table of
 * cases drives the adds, changes, deletes and type changes, with the files rewritten before each
 * one. Further tests cover deleting everything, reading within the counts, and a kill part way
 * through an operation.
 */
#include "data/entries.h"

#include <gtest/gtest.h>

#include <functional>

#include "data/fields.h"
#include "data/rollback.h"
#include "data/write_hook.h"
#include "testkit/crashpoints.h"
#include "testkit/fixture_client.h"

using namespace kova;
using namespace kova::data;

namespace {

// A journal of three entries: A001 on JRNAL 1-2, A002 without lines, R001
// on JRNAL 3-5.
class Entries : public ::testing::Test {
 protected:
  // The counters are read back after the files are written, so they match the disk. Counters 3 to
  // 7 start as 3 entries, 5 lines and last numbers 2, 1 and 0 for the types A, R and T.
  Entries() {
    fx.add_entry("A001", {{"1000", 500}, {"2000", -500}}, "first");
    fx.add_entry("A002", {});
    fx.add_entry("R001", {{"1000", 100}, {"2000", -60}, {"3000", -40}});
    fx.write();
    counters = fx.read_header();
    files = journal_files(testkit::FixtureClient::kDataPath, fx.ext());
  }

  // JRNAL as "account:amount" per record, "-" for a vacated one.
  std::vector<std::string> jrnal() const {
    const std::string bytes = testkit::read_host_file(fx.host("JRNAL"));
    std::vector<std::string> out;
    // Only whole records are listed; a part record at the end of the file is passed over.
    for (std::size_t i = 0; i + kEntryLineLength <= bytes.size(); i += kEntryLineLength) {
      const EntryLine l = decode_entry_line(std::string_view(bytes).substr(i, kEntryLineLength));
      const std::string_view number = trimmed(l.AccountNumber);
      // A "-" needs both a blank number and a zero amount. A zero line that was written with its
      // account would show as "2000:0" and fail the comparison.
      out.push_back(number.empty() && l.Amount == 0
                        ? "-"
                        : std::string(number) + ":" + std::to_string(static_cast<long>(l.Amount)));
    }
    return out;
  }
  // TRANS as "number first-last remarks" per record.
  std::vector<std::string> trans() const {
    const std::string bytes = testkit::read_host_file(fx.host("TRANS"));
    std::vector<std::string> out;
    for (std::size_t i = 0; i + kEntryHeaderLength <= bytes.size(); i += kEntryHeaderLength) {
      const EntryHeader h =
          decode_entry_header(std::string_view(bytes).substr(i, kEntryHeaderLength));
      // Empty remarks still leave the blank after the range, hence the trailing space in "A002 0-0
      // ".
      out.push_back(h.EntryNumber + " " + std::to_string(h.First) + "-" + std::to_string(h.Last) +
                    " " + std::string(trimmed(h.Remarks1)));
    }
    return out;
  }

  testkit::FixtureClient fx;
  HeaderCounters counters;
  JournalFiles files;
};

// One row of the table: an operation, the status it must return and the state it must leave
// behind. A refused operation lists the starting files and 0 writes.
struct Case {
  const char* name;
  // The counters come by reference, so a row can set one to its limit before it calls the
  // operation.
  std::function<EntryStatus(const JournalFiles&, HeaderCounters&)> op;
  EntryStatus status;
  std::vector<std::string> jrnal;
  std::vector<std::string> trans;
  // Counters 3 to 7 afterwards.
  std::array<int, 5> counts;
  // Each line record written or vacated counts one, each TRANS record one, and the header one.
  // Changing entry 3 to two lines gives 2 lines + 1 vacated + 1 TRANS + 1 header = 5; retyping
  // both A entries gives 2 TRANS + 1 header = 3.
  int writes;  // counted toward the backup reminder
};

const std::vector<std::string> kJrnal = {"1000:500", "2000:-500", "1000:100", "2000:-60",
                                         "3000:-40"};
const std::vector<std::string> kTrans = {"A001 1-2 first", "A002 0-0 ", "R001 3-5 "};

TEST_F(Entries, OperationsWriteTheirRecordsAndCountersOrRefuseChangingNothing) {
  const EntryRemarks remarks{"new", ""};
  const Case cases[] = {
      {"add: non-zero lines appended, zero line not written",
       [&](auto& f, auto& c) {
         // The zero line takes no record number, so the other two get 6 and 7 and the line count
         // goes from 5 to 7.
         return add_entry(f, c, 'A', remarks, {{"1000", 7}, {"2000", 0}, {"3000", -7}});
       },
       EntryStatus::Done,
       {"1000:500", "2000:-500", "1000:100", "2000:-60", "3000:-40", "1000:7", "3000:-7"},
       {"A001 1-2 first", "A002 0-0 ", "R001 3-5 ", "A003 6-7 new"},
       {4, 7, 3, 1, 0},
       4},
      {"add: no non-zero line gives first = last = 0",
       [&](auto& f, auto& c) {
         return add_entry(f, c, 'T', remarks, {{"1000", 0}});
       },
       EntryStatus::Done,
       kJrnal,
       {"A001 1-2 first", "A002 0-0 ", "R001 3-5 ", "T001 0-0 new"},
       {4, 5, 2, 1, 1},
       2},
      {"add: the 1000th number is refused",
       [&](auto& f, auto& c) {
         // Only the counter in memory is set; the header on disk still holds 2. An entry number
         // has three digits, so nothing can follow 999.
         c[headr::LastAdjusting] = 999;
         return add_entry(f, c, 'A', remarks, {{"1000", 7}, {"3000", -7}});
       },
       EntryStatus::NumberPastLimit,
       kJrnal,
       kTrans,
       {3, 5, 999, 1, 0},
       0},
      {"add: an entry count past 32,767 is refused",
       [&](auto& f, auto& c) {
         c[headr::Entries] = 32767;
         return add_entry(f, c, 'A', remarks, {});
       },
       EntryStatus::CountPastLimit,
       kJrnal,
       kTrans,
       {32767, 5, 2, 1, 0},
       0},
      {"add: a line count past 32,767 is refused",
       [&](auto& f, auto& c) {
         // 32,766 + 2 lines would make 32,768, one past the largest count. The refusal must come
         // before the first line is written, or part of the entry would be left in JRNAL.
         c[headr::Lines] = 32766;
         return add_entry(f, c, 'A', remarks, {{"1000", 7}, {"3000", -7}});
       },
       EntryStatus::CountPastLimit,
       kJrnal,
       kTrans,
       {3, 32766, 2, 1, 0},
       0},
      {"change: fewer lines stay in place, the rest vacated",
       [&](auto& f, auto& c) {
         // Entry 3 owns records 3 to 5. Its two non-zero lines fill 3 and 4 in the order given and
         // record 5 is vacated. The line count stays 5 because vacated records still count.
         return change_entry_lines(f, c, 3, remarks, {{"3000", 9}, {"1000", 0}, {"2000", -9}});
       },
       EntryStatus::Done,
       {"1000:500", "2000:-500", "3000:9", "2000:-9", "-"},
       {"A001 1-2 first", "A002 0-0 ", "R001 3-4 new"},
       {3, 5, 2, 1, 0},
       5},
      {"change: more lines move to the end, the old range vacated",
       [&](auto& f, auto& c) {
         // Three lines do not fit in records 1 to 2, so they all go to 6 to 8 and the line count
         // becomes 8. R001 keeps its records, so its range stays right.
         return change_entry_lines(f, c, 1, remarks, {{"1000", 1}, {"2000", 1}, {"3000", -2}});
       },
       EntryStatus::Done,
       {"-", "-", "1000:100", "2000:-60", "3000:-40", "1000:1", "2000:1", "3000:-2"},
       {"A001 6-8 new", "A002 0-0 ", "R001 3-5 "},
       {3, 8, 2, 1, 0},
       7},
      {"change: an entry without lines vacates nothing",
       [&](auto& f, auto& c) {
         // An entry at 0-0 owns no record, so its line is appended as record 6. A lone amount of 4
         // is accepted: the operation does not demand that the lines balance.
         return change_entry_lines(f, c, 2, remarks, {{"3000", 4}});
       },
       EntryStatus::Done,
       {"1000:500", "2000:-500", "1000:100", "2000:-60", "3000:-40", "3000:4"},
       {"A001 1-2 first", "A002 6-6 new", "R001 3-5 "},
       {3, 6, 2, 1, 0},
       3},
      {"change: no non-zero line vacates the whole range",
       [&](auto& f, auto& c) {
         // With nothing to write, the range goes back to 0-0 while the line count stays 5.
         return change_entry_lines(f, c, 1, remarks, {{"1000", 0}});
       },
       EntryStatus::Done,
       {"-", "-", "1000:100", "2000:-60", "3000:-40"},
       {"A001 0-0 new", "A002 0-0 ", "R001 3-5 "},
       {3, 5, 2, 1, 0},
       4},
      {"change: a record past the count is not found",
       [&](auto& f, auto& c) {
         return change_entry_lines(f, c, 4, remarks, {{"1000", 1}});
       },
       EntryStatus::NotFound,
       kJrnal,
       kTrans,
       {3, 5, 2, 1, 0},
       0},
      {"delete: lines vacated, remarks blank, number kept",
       [&](auto& f, auto& c) { return delete_entry(f, c, 1); },
       EntryStatus::Done,
       {"-", "-", "1000:100", "2000:-60", "3000:-40"},
       {"A001 0-0 ", "A002 0-0 ", "R001 3-5 "},
       {3, 5, 2, 1, 0},
       4},
      {"change type: the new type's next number, the old count kept",
       [&](auto& f, auto& c) { return change_entry_type(f, c, 1, 'R'); },
       EntryStatus::Done,
       kJrnal,
       {"R002 1-2 first", "A002 0-0 ", "R001 3-5 "},
       {3, 5, 2, 2, 0},
       2},
      {"change type: the 1000th number is refused",
       [&](auto& f, auto& c) {
         // The journal holds no T entry; the counter alone decides the next number.
         c[headr::LastTaxReclass] = 999;
         return change_entry_type(f, c, 1, 'T');
       },
       EntryStatus::NumberPastLimit,
       kJrnal,
       kTrans,
       {3, 5, 2, 1, 999},
       0},
      {"change all types: numbered after the existing ones, the old count 0",
       [&](auto& f, auto& c) { return change_all_entry_types(f, c, 'A', 'R'); },
       EntryStatus::Done,
       kJrnal,
       {"R002 1-2 first", "R003 0-0 ", "R001 3-5 "},
       {3, 5, 0, 3, 0},
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows must not see each other's changes, so the files are rewritten and the counters read
    // afresh.
    fx.write();
    HeaderCounters held = fx.read_header();
    int writes = 0;
    // The hook goes in after the fixture has written its files, so only the operation's own writes
    // are counted.
    set_write_hook([&] { ++writes; });
    const EntryStatus status = c.op(files, held);
    // The hook refers to writes, which ends with this pass of the loop, so it is taken out here.
    set_write_hook({});
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(jrnal(), c.jrnal);
    EXPECT_EQ(trans(), c.trans);
    const HeaderCounters on_disk = fx.read_header();
    for (int r = headr::Entries; r <= headr::LastTaxReclass; ++r)
      EXPECT_EQ(held[r], c.counts[static_cast<std::size_t>(r - headr::Entries)]) << "record " << r;
    const bool done = c.status == EntryStatus::Done;
    // After a refusal the header on disk must equal the fixture's own, even where the row changed
    // a counter in memory. After success, disk and memory must agree.
    EXPECT_EQ(on_disk, done ? held : fx.header) << "the header on disk";
    EXPECT_EQ(held[headr::PostingNeeded], done ? 1 : 0);
    EXPECT_EQ(writes, c.writes);
  }
}

TEST_F(Entries, DeletingAllRemovesBothFilesAndZeroesTheCountsOnce) {
  EXPECT_EQ(delete_all_entries(files, counters), EntryStatus::Done);
  EXPECT_FALSE(std::filesystem::exists(fx.host("TRANS")));
  EXPECT_FALSE(std::filesystem::exists(fx.host("JRNAL")));
  for (int r = headr::Entries; r <= headr::LastTaxReclass; ++r) EXPECT_EQ(counters[r], 0);
  EXPECT_EQ(counters[headr::PostingNeeded], 1);
  EXPECT_EQ(fx.read_header(), counters);

  // Clearing the flag first shows whether the second call sets it again. With no entries left, the
  // call must change no counter.
  counters[headr::PostingNeeded] = 0;
  const HeaderCounters before = counters;
  EXPECT_EQ(delete_all_entries(files, counters), EntryStatus::NotFound);
  EXPECT_EQ(counters, before);
}

TEST_F(Entries, FindingAndReadingAnEntryStayWithinTheCounts) {
  // The result is a record number counted from 1, with 0 for an entry that is not there.
  EXPECT_EQ(find_entry(files, counters, "R001"), 3);
  EXPECT_EQ(find_entry(files, counters, "A003"), 0);
  const auto lines = read_entry_lines(files, counters, read_entry(files, 3));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2], (EntryLine{"3000    ", -40}));
  // A damaged header names records outside 1..the line count.
  EXPECT_EQ(read_entry_lines(files, counters, {"A009", "", "", -3, 2}).size(), 2u);
  // The range is cut to the 5 counted lines: -3 to 2 gives records 1 and 2, and 4 to 40 gives
  // records 4 and 5.
  EXPECT_EQ(read_entry_lines(files, counters, {"A009", "", "", 4, 40}).size(), 2u);
}

TEST_F(Entries, AKillAtAnyChangeLeavesTheOldJournalOrTheNew) {
  const std::filesystem::path folder = fx.host("CHART").parent_path();
  auto reopen = [&] { recover_client_files(testkit::FixtureClient::kDataPath, fx.ext()); };
  const std::function<void()> ops[] = {
      [&] {
        // The operation updates the counters it is given. Working on a copy keeps the fixture's
        // own counters in step with the files as first written.
        HeaderCounters c = counters;
        add_entry(files, c, 'A', {"x", "y"}, {{"1000", 3}, {"3000", -3}});
      },
      [&] {
        HeaderCounters c = counters;
        // Three lines for an entry of two take the longer path, which appends to JRNAL and also
        // vacates the old range.
        change_entry_lines(files, c, 1, {}, {{"1000", 1}, {"2000", 1}, {"3000", -2}});
      },
      [&] {
        HeaderCounters c = counters;
        delete_all_entries(files, c);
      },
  };
  for (const auto& op : ops) {
    const auto report = testkit::crash_every_point(folder, op, reopen);
    // Without points inside the operation, a report of no damage would prove nothing.
    EXPECT_GT(report.points, 2);
    EXPECT_EQ(report.damaged_at, 0) << (report.torn ? "torn " : "") << report.difference;
  }
}

}  // namespace
