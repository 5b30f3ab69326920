// Reorganize Data Files: the chart pass and its sort, the code counts, the
// packed journal, the chart header and the summary; a crash at any write.
#include <gtest/gtest.h>

#include "data/header.h"
#include "data/journal.h"
#include "data/rollback.h"
#include "testkit/crashpoints.h"
#include "testkit/filesize_limit.h"
#include "toolkits_session.h"

using namespace kova;
using testing_toolkits::ToolkitsTest;

namespace {

class Reorganize : public ToolkitsTest {
 protected:
  // Call this after fx.write(): it reads the counters back from disk, changes two of them and
  // writes them again. Posting is marked as not needed, so a 1 found after a run was set by the
  // run.
  void set_accounts(int n) {
    auto header = fx.read_header();
    header[data::headr::Accounts] = static_cast<std::int16_t>(n);
    header[data::headr::PostingNeeded] = 0;
    data::write_header_counters(fx.dos_name("HEADR"), header, false);
  }
};

// From the UTILITIES MENU to the caution box, Continue, and `keys` after.
std::string reorganize(const std::string& keys = "xxx") { return "11C" + keys; }

// Builds a header with a free choice of line range, in line numbers from 1 with both ends
// included. That allows ranges that overlap, run backwards (5 to 2) or pass the end of the
// journal. The number in Remarks1 shows later whether a header kept its own text.
data::EntryHeader entry(const std::string& number, int first, int last) {
  data::EntryHeader h;
  h.EntryNumber = number;
  h.Remarks1 = "REMARKS OF " + number;
  h.First = static_cast<std::int16_t>(first);
  h.Last = static_cast<std::int16_t>(last);
  return h;
}

std::vector<std::string> numbers(const std::vector<data::ChartRecord>& chart) {
  std::vector<std::string> out;
  for (const auto& r : chart) out.push_back(r.AccountNumber);
  return out;
}

// The file has as many records after a run as before: a dropped account stays in it as ~DELETED,
// and the header's count leaves it out.
TEST_F(Reorganize, TheChartPassMarksBlankAndMalformedAccountsAndSortsWhenItMust) {
  struct Case {
    const char* name;
    std::vector<std::string> accounts;
    std::vector<std::string> after;  // the records after the run
    int count;
    bool out_of_order, bad;
  };
  // The literal is split because a hex escape takes in the hex digits that follow it: in one
  // piece, B, A and D would be read as part of the character code. Together the two parts fill the
  // 8 columns of an account number.
  const std::string bad = std::string("\x01") + "BAD    ";
  // Order goes by character code, in which ~ comes after the digits. A ~DELETED between 1000 and
  // 3000 is therefore out of order, while one behind the last account is not. Two equal numbers
  // count as in order.
  const Case cases[] = {
      {"in order", {"1000", "2000"}, {"1000    ", "2000    "}, 2, false, false},
      {"equal numbers", {"1000", "1000"}, {"1000    ", "1000    "}, 2, false, false},
      // A blank record becomes deleted; the account after it would be out
      // of the search's reach: the chart is sorted.
      {"blank in the middle", {"1000", "", "3000"}, {"1000    ", "3000    ", "~DELETED"}, 2, true,
       false},
      {"malformed", {"1000", bad, "2000"}, {"1000    ", "2000    ", "~DELETED"}, 2, true, true},
      {"out of order", {"2000", "1000"}, {"1000    ", "2000    "}, 2, true, false},
      {"deleted at the end", {"1000", "~DELETED", ""}, {"1000    ", "~DELETED", "~DELETED"}, 1,
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fx.accounts.clear();
    for (const auto& n : c.accounts) fx.add_account(n, "ACCOUNT " + n);
    fx.write();
    written = true;
    // The header counts the first record only, so that the opening of the
    // client finds nothing to sort; the pass goes over every record.
    set_accounts(1);
    run(reorganize());
    EXPECT_EQ(numbers(fx.read_chart(static_cast<int>(c.after.size()))), c.after);
    EXPECT_EQ(shown("  Accounts Are Out of Order"), c.out_of_order);
    EXPECT_EQ(shown("  Bad Accounts Were Found"), c.bad);
    // Either finding leads to the sort. The malformed case reports both, because its new ~DELETED
    // mark stands before 2000.
    EXPECT_EQ(shown("Sort Complete...Press any key"), c.out_of_order || c.bad);
    const auto header = fx.read_header();
    EXPECT_EQ(header[data::headr::Accounts], c.count);
    EXPECT_EQ(header[data::headr::PostingNeeded], 1);
  }
}

TEST_F(Reorganize, TheJournalIsPackedInEntryOrderAndTheCountersFollowIt) {
  fx.add_account("1000", "CASH");
  for (int i = 1; i <= 6; ++i) fx.lines.push_back({"L" + std::to_string(i), i * 100.0});
  fx.entries = {entry("A001", 3, 4), entry("R001", 0, 0), entry("A003", 1, 1),
                entry("X001", 6, 6), entry("T002", 5, 2), entry("A002", 7, 9)};
  fx.write();
  written = true;
  // An old count that the run puts right.
  auto header = fx.read_header();
  header[data::headr::LastAdjusting] = 1;
  data::write_header_counters(fx.dos_name("HEADR"), header, false);
  run(reorganize("x"));
  const std::string trans = file("TRANS" + fx.ext());
  const std::string jrnal = file("JRNAL" + fx.ext());
  // The file keeps its six records. Packing fills the first four, and the last two still hold the
  // old L5 and L6; the Lines counter of 4 marks where the valid ones end.
  ASSERT_EQ(jrnal.size(), 6u * 20);
  const std::vector<std::string> packed = {"L3", "L4", "L1", "L6", "L5", "L6"};
  for (std::size_t i = 0; i < packed.size(); ++i) {
    const auto line = data::decode_entry_line(jrnal.substr(i * 20, 20));
    EXPECT_EQ(line.AccountNumber, data::padded(packed[i], 8)) << i;
    EXPECT_EQ(jrnal.substr(i * 20 + 16, 4), "    ");
  }
  const std::pair<int, int> ranges[] = {{1, 2}, {0, 0}, {3, 3}, {4, 4}, {0, 0}, {0, 0}};
  for (std::size_t e = 0; e < 6; ++e) {
    const auto h = data::decode_entry_header(trans.substr(e * 128, 128));
    EXPECT_EQ(h.First, ranges[e].first) << e;
    EXPECT_EQ(h.Last, ranges[e].second) << e;
    EXPECT_EQ(h.Remarks1, fx.entries[e].Remarks1 + std::string(60 - fx.entries[e].Remarks1.size(), ' '));
  }
  header = fx.read_header();
  EXPECT_EQ(header[data::headr::Entries], 5);  // X001 counts in no type
  // Lines counts what was packed, so the line of X001 is in it although the entry itself is not in
  // Entries.
  EXPECT_EQ(header[data::headr::Lines], 4);
  // The highest number of a type, never below its count.
  EXPECT_EQ(header[data::headr::LastAdjusting], 3);
  EXPECT_EQ(header[data::headr::LastReclass], 1);
  EXPECT_EQ(header[data::headr::LastTaxReclass], 2);
  const int summary = wait_showing("Your Files have been reorganized");
  ASSERT_GE(summary, 0);
  const auto s = static_cast<std::size_t>(summary);
  EXPECT_EQ(script->row(s, 17), std::string(15, ' ') + "Number of Debits & Credits................... 4");
  EXPECT_EQ(script->row(s, 18), std::string(15, ' ') + "Last AJE number used......................... 3");
  EXPECT_EQ(script->row(s, 24), std::string(26, ' ') + "     Press any key");
}

TEST_F(Reorganize, OneJournalLineIsCountedAsOne) {
  fx.add_account("1000", "CASH");
  // A single line gives the range 1-1, which has to count as 1 and must not be taken for an empty
  // range.
  fx.add_entry("A001", {{"1000", 500}});
  fx.write();
  written = true;
  run(reorganize("x"));
  const int summary = wait_showing("Your Files have been reorganized");
  ASSERT_GE(summary, 0);
  EXPECT_EQ(script->row(static_cast<std::size_t>(summary), 17),
            std::string(15, ' ') + "Number of Debits & Credits................... 1");
  EXPECT_EQ(fx.read_header()[data::headr::Lines], 1);
}

TEST_F(Reorganize, TheCodeFilesAreCountedToTheirEndMark) {
  fx.add_account("1000", "CASH");
  fx.add_code(testkit::FixtureClient::kLeadSheets, "A", "CASH");
  fx.add_code(testkit::FixtureClient::kLeadSheets, "B", "RECEIVABLES");
  fx.add_code(testkit::FixtureClient::kTaxCodes, "T1", "ONE");
  fx.write();
  written = true;
  // OPTION1: two codes, a blank end record and one after it; OPTION2 cut
  // inside its second record.
  testkit::write_host_file(fx.host("OPTION1"), data::encode_code("O1", "X") +
                                                   data::encode_code("O2", "Y") +
                                                   data::encode_code("", "") +
                                                   data::encode_code("O9", "Z"));
  testkit::write_host_file(fx.host("OPTION2"),
                           data::encode_code("P1", "X") + data::encode_code("P2", "Y").substr(0, 3));
  run(reorganize("x"));
  const auto header = fx.read_header();
  EXPECT_EQ(header[data::headr::LeadSheets], 2);
  EXPECT_EQ(header[data::headr::TaxCodes], 1);
  // In OPTION1 the count stops at the blank record, so O9 behind it is left out. OPTION2 has no
  // end record: its whole record and the 3 bytes of the next one give 2.
  EXPECT_EQ(header[data::headr::Option1Codes], 2);
  EXPECT_EQ(header[data::headr::Option2Codes], 2);
  EXPECT_EQ(header[data::headr::Subcodes], 0);
}

TEST_F(Reorganize, AJournalTooLongIsRefusedBeforeAnyWrite) {
  fx.add_account("1000", "CASH");
  // The chart pass would turn this blank account into a ~DELETED record. The image compared at the
  // end thus shows that the journal is measured before the chart is written.
  fx.add_account("", "BLANK");
  fx.write();
  written = true;
  set_accounts(1);
  std::string jrnal;
  for (int i = 0; i < 32767; ++i) jrnal += data::encode_entry_line({"1000", 1});
  testkit::write_host_file(fx.host("JRNAL"), jrnal);
  testkit::write_host_file(fx.host("TRANS"), data::encode_entry_header(entry("A001", 1, 32767)) +
                                                 data::encode_entry_header(entry("A002", 1, 1)));
  const auto before = testkit::folder_image(fx.host("CHART").parent_path());
  run(reorganize("x"));
  EXPECT_TRUE(shown("JOURNAL OVER 32,767 LINES: NOTHING WAS CHANGED"));
  // EXPECT_TRUE on the comparison keeps a mismatch from printing two images with 655,340 bytes of
  // journal in them.
  EXPECT_TRUE(testkit::folder_image(fx.host("CHART").parent_path()) == before);
}

TEST_F(Reorganize, QuitInTheCautionBoxChangesNothing) {
  // The blank account gives Continue something to change, so an unchanged folder is the effect of
  // Q.
  fx.add_account("", "BLANK");
  fx.write();
  written = true;
  const auto before = testkit::folder_image(fx.host("CHART").parent_path());
  run("11Q");
  EXPECT_TRUE(shown("   -  Fix corrupted data files"));
  EXPECT_EQ(testkit::folder_image(fx.host("CHART").parent_path()), before);
}

TEST_F(Reorganize, AKillAtAnyWriteLeavesTheOldFilesOrTheNew) {
  fx.add_account("1000", "CASH");
  fx.add_account("", "BLANK");
  fx.add_account("3000", "SALES");
  fx.lines = {{"1000", 100}, {"3000", -100}, {"1000", 7}, {"3000", -7}};
  fx.entries = {entry("A001", 3, 4), entry("A002", 1, 2)};
  fx.write();
  written = true;
  set_accounts(1);
  const auto folder = fx.host("CHART").parent_path();
  const auto report = testkit::crash_every_point(
      folder, [this] { run(reorganize()); },
      [this] { data::recover_client_files(fx.kDataPath, fx.ext()); });
  // The lower bound keeps the test from passing when hardly a write was seen.
  EXPECT_GE(report.points, 4);
  EXPECT_EQ(report.damaged_at, 0) << (report.torn ? "torn " : "") << report.difference;
}

TEST_F(Reorganize, ADiskFullGoesToTheUtilitiesMenuWithTheFilesAsTheyWere) {
  fx.add_account("1000", "CASH");
  fx.add_account("", "BLANK");
  fx.add_account("3000", "SALES");
  // 100 lines of 20 bytes make a JRNAL of 2000 bytes, above the 1500 allowed below, while the two
  // headers in TRANS take 256. The entries name the halves in reverse order, so packing has to
  // rewrite the journal.
  for (int i = 0; i < 100; ++i) fx.lines.push_back({i % 2 ? "1000" : "3000", i % 2 ? 1.0 : -1.0});
  fx.entries = {entry("A001", 51, 100), entry("A002", 1, 50)};
  fx.write();
  written = true;
  set_accounts(1);
  const auto folder = fx.host("CHART").parent_path();
  const auto before = testkit::folder_image(folder);
  {
    // The chart and TRANS fit, the packed JRNAL does not.
    testkit::FileSizeLimit limit(1500);
    run(reorganize("xxx"));
  }
  const int full = wait_showing("DISK FULL");
  ASSERT_GE(full, 0);
  EXPECT_TRUE(script->shows(static_cast<std::size_t>(full), "ALL DATA MAY NOT BE WRITTEN TO DISK"));
  EXPECT_TRUE(script->shows(static_cast<std::size_t>(full) + 1, "1. Data File Utilities Menu"));
  // The test runs no recovery before this comparison: the program itself has to put the files
  // back.
  EXPECT_EQ(testkit::folder_image(folder), before);
}

}  // namespace
