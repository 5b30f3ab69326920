/*
 * Types journal entries into LEADPOST and checks the three files they touch: TRANS with one record
 * per entry, JRNAL with the entry lines, and HEADR with the counters. An entry points to its lines
 * by First and Last, record numbers in JRNAL that count from 1, or 0 and 0 when it has none. The
 * fixture supplies the accounts; a test adds any entries it needs, calls fx.write(), runs a script
 * made of the small key-building helpers, and reads the files back. The counters must agree with
 * the records, so many tests check both.
 */
#include "leadsheet/journaleditor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>

#include "chart/program_session.h"
#include "lead_session.h"
#include "data/entries.h"
#include "data/fields.h"
#include "data/header.h"
#include "data/journal.h"
#include "data/mbf.h"
#include "leadsheet/leadpost.h"
#include "testkit/crashpoints.h"
#include "testkit/filesize_limit.h"
#include "testkit/screen.h"

using namespace kova;

namespace {

class JournalEditor : public ::testing::Test {
 protected:
  // Cash and Payables offset each other. The memo account is there because adjusting entries
  // refuse it while reclassifying entries take it.
  JournalEditor() {
    fx.add_account("1000", "Cash", "AC", "A", "04", 10000);
    fx.add_account("2000", "Payables", "LC", "B", "24", -10000);
    fx.add_account("9000", "Memo", "MN", "", "", 0);
  }
  // LEADPOST until the key script ends.
  void run(const std::string& script) {
    // The script must exist before LEADPOST starts, and it stays afterwards so that its screens
    // can be searched.
    keys.emplace(script);
    lib::ChainBlock block = fx.block();
    EXPECT_TRUE(testing_leadsheet::run_leadpost(block).script_ended);
  }
  // Reads the entries back from disk, deleted ones included, so element n - 1 of the result is
  // record n.
  std::vector<data::EntryHeader> trans() const {
    std::vector<data::EntryHeader> out;
    platform::RecordFile f(fx.dos_name("TRANS"), data::kEntryHeaderLength);
    for (std::int64_t n = 1; n <= f.record_count(); ++n) out.push_back(data::decode_entry_header(f.stored(n)));
    return out;
  }
  // Vacated lines are returned too, which keeps positions here in step with First and Last.
  std::vector<data::EntryLine> jrnal() const {
    std::vector<data::EntryLine> out;
    platform::RecordFile f(fx.dos_name("JRNAL"), data::kEntryLineLength);
    for (std::int64_t n = 1; n <= f.record_count(); ++n) out.push_back(data::decode_entry_line(f.stored(n)));
    return out;
  }
  int wait_showing(std::string_view text) const {
    return testing_leadsheet::wait_showing(*keys, text);
  }
  void dump(std::size_t from) const {
    for (std::size_t w = from; w < keys->waits(); ++w) {
      std::printf("--- %zu\n", w);
      for (int r = 1; r <= 25; ++r) std::printf("%s\n", keys->row(w, r).c_str());
    }
  }

  testkit::FixtureClient fx;
  std::optional<testkit::KeyScript> keys;
};

// An entry added from its type on: remarks, the lines typed, Esc at the
// next account, Quit.
std::string add(char type, const std::string& lines, const std::string& remarks = "") {
  // The keys begin at the entry type, so the add screen must already be open. Quit returns to that
  // same question, which lets several calls be strung together.
  return std::string(1, type) + remarks + "{ENTER}{ENTER}C" + lines + "{ESC}Q";
}
// The amount is typed in cents without a decimal point. A "?" stands for whatever balances the
// entry: after 150000 it becomes -150000.
std::string line(const std::string& account, const std::string& amount) {
  return account + "{ENTER}" + amount + "{ENTER}";
}
// A line given up by its entry keeps its record, with a blank account number and an amount of 0.
const std::string kVacated(8, ' ');
std::pair<int, int> range(const data::EntryHeader& h) { return {h.First, h.Last}; }
std::pair<int, int> range_of(int first, int last) { return {first, last}; }

TEST_F(JournalEditor, EntriesAreNumberedPerTypeWithTheirAmountsInCentsAndTheCountersOnDisk) {
  fx.write();
  // Each type counts on its own, so the second A entry is A002 although an R entry was saved
  // between them. Line numbers run on across types: 1 and 2, then 3 and 4.
  run("21" + add('A', line("1000", "150000") + line("2000", "?"), "Rent") +
      add('R', line("9000", "-25") + line("1000", "?")) + add('A', "") + "{ESC}0");
  const auto t = trans();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].EntryNumber, "A001");
  EXPECT_EQ(t[0].Remarks1, data::padded("Rent", 60));
  EXPECT_EQ(range(t[0]), range_of(1, 2));
  EXPECT_EQ(t[1].EntryNumber, "R001");  // a memo account is taken on an R entry
  EXPECT_EQ(range(t[1]), range_of(3, 4));
  // Esc at the first line with a total of 0: an entry without lines.
  EXPECT_EQ(t[2].EntryNumber, "A002");
  EXPECT_EQ(range(t[2]), range_of(0, 0));
  platform::RecordFile j(fx.dos_name("JRNAL"), data::kEntryLineLength);
  // The stored bytes are compared here, not decoded values, which ties down the record layout as
  // well as the amounts.
  EXPECT_EQ(j.get(1), "1000    " + data::mbf_bytes(150000) + "    ");
  EXPECT_EQ(j.get(2), "2000    " + data::mbf_bytes(-150000) + "    ");
  EXPECT_EQ(j.get(3), "9000    " + data::mbf_bytes(-25) + "    ");
  EXPECT_EQ(j.get(4), "1000    " + data::mbf_bytes(25) + "    ");
  const auto h = fx.read_header();
  // The entry without lines still counts as an entry and uses up a number, but adds nothing to the
  // line count.
  EXPECT_EQ(h[data::headr::Entries], 3);
  EXPECT_EQ(h[data::headr::Lines], 4);
  EXPECT_EQ(h[data::headr::LastAdjusting], 2);
  EXPECT_EQ(h[data::headr::LastReclass], 1);
  EXPECT_EQ(h[data::headr::PostingNeeded], 1);
}

TEST_F(JournalEditor, EachSaveWritesTheHeaderAtOnce) {
  fx.write();
  std::vector<int> counts;
  // The script stops after the second save without leaving the add screen, so counters written
  // only on leaving would not be seen.
  const std::string script = "21" + add('A', line("1000", "5") + line("2000", "-5")) +
                             add('T', line("1000", "7") + line("2000", "?"));
  keys.emplace(script);
  // Samples the line count on disk at each wait. A 2 must turn up between the two saves, and the
  // last sample must be 4.
  keys->on_wait = [&](std::size_t) { counts.push_back(fx.read_header()[data::headr::Lines]); };
  lib::ChainBlock block = fx.block();
  testing_leadsheet::run_leadpost(block);
  // Both entries are on disk with their counters before the submenu is left.
  EXPECT_NE(std::find(counts.begin(), counts.end(), 2), counts.end());
  EXPECT_EQ(counts.back(), 4);
  EXPECT_EQ(fx.read_header()[data::headr::LastTaxReclass], 1);
}

TEST_F(JournalEditor, RefusedAccountsAndAnUnbalancedQuitSaveNothing) {
  fx.write();
  // Not found and memo on an A entry; 1.00 left out of balance: Esc is
  // ignored, "<" revises, Esc there, Quit only beeps.
  run("21A{ENTER}{ENTER}C5555{ENTER}x9000{ENTER}x" + line("1000", "100") + "{ESC}<{ENTER}{ESC}Q");
  EXPECT_GE(wait_showing("ACCOUNT NOT FOUND"), 0);
  EXPECT_GE(wait_showing("MEMO ACCOUNT"), 0);
  EXPECT_GE(wait_showing("OUT OF BALANCE      <  To Revise"), 0);
  // The last wait still shows the choice, so the refused Quit has not left the entry.
  EXPECT_TRUE(keys->shows(keys->waits() - 1, "Revise  Quit"));
  EXPECT_TRUE(trans().empty());
  EXPECT_EQ(fx.read_header()[data::headr::Entries], 0);
}

TEST_F(JournalEditor, AnAddPastTheCountersIsRefusedWithAMessage) {
  const std::pair<int, const char*> cases[] = {
      {data::headr::LastAdjusting, "AJE NUMBERS END AT 999"},
      {data::headr::Entries, "MORE THAN 32767 ENTRIES OR LINES - NOT SAVED"},
  };
  for (const auto& [record, message] : cases) {
    SCOPED_TRACE(message);
    fx.write();
    auto h = fx.read_header();
    // The counters are put at their limits directly, without making that many records: 999 is the
    // last three-digit entry number and 32767 the largest signed 16-bit count.
    h[record] = record == data::headr::Entries ? 32767 : 999;
    data::write_header_counters(fx.dos_name("HEADR"), h);
    run("21" + add('A', line("1000", "5") + line("2000", "?")) + "x");
    EXPECT_GE(wait_showing(message), 0);
    // The whole header is compared, so a refused entry may not move even one of the other
    // counters.
    EXPECT_EQ(fx.read_header(), h);
    EXPECT_FALSE(std::filesystem::exists(fx.host("JRNAL")) &&
                 std::filesystem::file_size(fx.host("JRNAL")) > 0);
  }
}

// JRNAL of 4,080 bytes; the new entry's lines cross a 4,096-byte limit.
TEST_F(JournalEditor, AFullDiskIsFatalAndLeavesTheJournalAsItWas) {
  std::vector<data::EntryLine> lines;
  // 102 pairs make 204 lines of 20 bytes, which is 4,080. Two more lines need 40 bytes and would
  // end at 4,120, past the limit, so the write fails partway.
  for (int i = 0; i < 102; ++i) {
    lines.push_back({"1000", 1.0 + i});
    lines.push_back({"2000", -1.0 - i});
  }
  fx.add_entry("A001", lines);
  fx.write();
  const auto folder = fx.host("CHART").parent_path();
  const auto before = testkit::folder_image(folder);
  keys.emplace("21" + add('A', line("1000", "5") + line("2000", "?")));
  lib::ChainBlock block = fx.block();
  testing_chart::Outcome outcome;
  {
    // The limit applies only inside this block; it must be gone before the test does its own file
    // work.
    testkit::FileSizeLimit full(4096);
    outcome = testing_leadsheet::run_leadpost(block);
  }
  EXPECT_TRUE(outcome.ended);
  EXPECT_NE(testkit::screen_row_trimmed(23).find("ERROR   61"), std::string::npos);
  auto after = testkit::folder_image(folder);
  // START is removed from the second image alone, so the run may create it but it must not have
  // been there before.
  after.erase("START" + fx.ext());
  EXPECT_EQ(after, before);
}

// +100.00 and -100.00, line 1 revised to "?" (0), Esc on line 2: the lines
// add up to -100.00, so Quit must not save.
TEST_F(JournalEditor, QuitAfterEscInRevisionTestsTheLinesThemselves) {
  fx.write();
  run("21A{ENTER}{ENTER}C" + line("1000", "10000") + line("2000", "-10000") +
      "{ESC}R{ENTER}?{ENTER}{ESC}Q");
  const std::size_t last = keys->waits() - 1;
  EXPECT_TRUE(keys->shows(last, "Revise  Quit"));
  EXPECT_EQ(testkit::cells(keys->screen(last), 2, 65, 15), "        100.00-");
  EXPECT_TRUE(trans().empty());
  // Revised again into balance, the entry is saved.
  run("21A{ENTER}{ENTER}C" + line("1000", "10000") + line("2000", "-10000") +
      "{ESC}R{ENTER}?{ENTER}{ESC}QR{ENTER}10000{ENTER}{ENTER}{ENTER}{ESC}Q{ESC}0");
  // The entry is saved once, with two lines, so the refused Quit left nothing behind.
  ASSERT_EQ(trans().size(), 1u);
  EXPECT_EQ(jrnal().size(), 2u);
}

TEST_F(JournalEditor, The88thLineWarnsAndThe90thBalancesWithoutAsking) {
  fx.write();
  std::string lines;
  for (int i = 0; i < 44; ++i) lines += line("1000", "100") + line("2000", "-100");
  lines += "x" + line("1000", "500") + "2000{ENTER}";
  run("21A{ENTER}{ENTER}C" + lines + "Q{ESC}0");
  const int warned = wait_showing("WARNING : Only 2 more lines will be allowed on this Journal Entry.");
  ASSERT_GE(warned, 0);
  EXPECT_EQ(keys->row(warned, 22), "Automatic balancing will be done on the last line.");
  EXPECT_EQ(keys->row(warned, 23), "     Press any key");
  const auto j = jrnal();
  ASSERT_EQ(j.size(), 90u);
  EXPECT_EQ(j[88], (data::EntryLine{"1000    ", 500}));
  EXPECT_EQ(j[89], (data::EntryLine{"2000    ", -500}));
  EXPECT_EQ(trans().at(0).Last, 90);
}

TEST_F(JournalEditor, AChangeThatFitsStaysAndOneThatGrowsMovesToTheEnd) {
  fx.add_entry("A001", {{"1000", 250}, {"2000", -250}}, "first");
  fx.add_entry("A002", {{"1000", 100}, {"2000", -100}}, "second");
  fx.write();
  // "1" finds A001; its amounts are typed over.
  run("22A1{ENTER}C{ENTER}300{ENTER}{ENTER}?{ENTER}{ESC}Q" +
      std::string("A2{ENTER}C{ENTER}{ENTER}{ENTER}{ENTER}") + line("1000", "50") +
      line("2000", "?") + "{ESC}Q{ESC}0");
  const auto t = trans();
  ASSERT_EQ(t.size(), 2u);
  // A001 still has two lines and keeps records 1 and 2. A002 grows from two lines to four, which
  // no longer fit in records 3 and 4, so it moves to 5 to 8 and its old records are vacated.
  EXPECT_EQ(range(t[0]), range_of(1, 2));
  EXPECT_EQ(t[0].Remarks1, data::padded("first", 60));
  EXPECT_EQ(range(t[1]), range_of(5, 8));
  const auto j = jrnal();
  ASSERT_EQ(j.size(), 8u);
  EXPECT_EQ(j[0], (data::EntryLine{"1000    ", 300}));
  EXPECT_EQ(j[1], (data::EntryLine{"2000    ", -300}));
  EXPECT_EQ(j[2], (data::EntryLine{kVacated, 0}));
  EXPECT_EQ(j[3], (data::EntryLine{kVacated, 0}));
  EXPECT_EQ(j[6], (data::EntryLine{"1000    ", 50}));
  // The counter covers the records in the file, vacated ones included: 2 + 2 + 4 = 8.
  EXPECT_EQ(fx.read_header()[data::headr::Lines], 8);
  EXPECT_EQ(fx.read_header()[data::headr::LastAdjusting], 2);
}

TEST_F(JournalEditor, ADeletedEntryKeepsItsNumberAndItsRecordsAreVacated) {
  fx.add_entry("A001", {{"1000", 250}, {"2000", -250}}, "first");
  fx.add_entry("A002", {{"1000", 100}, {"2000", -100}}, "second");
  // Cleared so that the 1 expected at the end can only come from the deletion.
  fx.header[data::headr::PostingNeeded] = 0;
  fx.write();
  // Three attempts: a number that does not exist, A002 answered with "N", and A002 answered with
  // "Y". Only the last may change the files.
  run("23A3{ENTER}x{ESC}3A2{ENTER}N{ESC}3A2{ENTER}Yx{ESC}0");
  EXPECT_GE(wait_showing("RECORD NOT FOUND"), 0);
  EXPECT_GE(wait_showing("Record Deleted"), 0);
  const auto t = trans();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[1], (data::EntryHeader{"A002", std::string(60, ' '), std::string(60, ' '), 0, 0}));
  const auto j = jrnal();
  EXPECT_EQ(j[2], (data::EntryLine{kVacated, 0}));
  EXPECT_EQ(j[0], (data::EntryLine{"1000    ", 250}));
  const auto h = fx.read_header();
  // Nothing is taken out of either file, so the counts stay at 2 and 4, and the last number stays
  // 2 so that A002 is not given out again.
  EXPECT_EQ(h[data::headr::Entries], 2);
  EXPECT_EQ(h[data::headr::Lines], 4);
  EXPECT_EQ(h[data::headr::LastAdjusting], 2);
  EXPECT_EQ(h[data::headr::PostingNeeded], 1);
}

TEST_F(JournalEditor, DeleteAllThenAddInOneVisit) {
  fx.add_entry("A001", {{"1000", 250}, {"2000", -250}});
  fx.add_entry("R001", {{"1000", 100}, {"2000", -100}});
  fx.write();
  // The add follows in the same visit, so it must start from the emptied files and reset counters:
  // numbering begins again at A001 and the new lines are the only ones in JRNAL.
  run("24Cx1" + add('A', line("1000", "5") + line("2000", "?")) + "{ESC}0");
  EXPECT_GE(wait_showing("All journal entries deleted for client .ABC"), 0);
  const auto t = trans();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].EntryNumber, "A001");
  EXPECT_EQ(jrnal().size(), 2u);
  const auto h = fx.read_header();
  EXPECT_EQ(h[data::headr::Entries], 1);
  EXPECT_EQ(h[data::headr::Lines], 2);
  EXPECT_EQ(h[data::headr::LastReclass], 0);
}

TEST_F(JournalEditor, DeleteAllWithoutJournalFilesSaysSoAndChangesNothing) {
  fx.write();
  const auto before = fx.read_header();
  run("24Cx");
  EXPECT_GE(wait_showing(" No journal entries found for client .ABC"), 0);
  EXPECT_EQ(fx.read_header(), before);
  // Looking for entries to delete must not create the file.
  EXPECT_FALSE(std::filesystem::exists(fx.host("TRANS")));
}

// One change of type, run against entries A001, A002 and T001. The keys follow the "25" that opens
// the change screen.
struct TypeCase {
  const char* name;
  std::string keys;
  int last_t;  // HEADR record 7 before
  std::vector<std::string> numbers;  // TRANS afterwards
  std::array<int, 3> last;           // records 5-7 afterwards
  const char* shown;                 // a text one screen showed, or ""
};

TEST_F(JournalEditor, EntryTypesChange) {
  // Changing A002 alone with the T counter at 1 makes it T002, and the A counter stays at 2,
  // leaving a gap. Changing all turns A001 and A002 into T002 and T003 and sets the A counter to
  // 0. From 998 the same change would need 999 and 1000, so it is refused as a whole and not even
  // the first entry moves.
  const TypeCase cases[] = {
      {"single leaves a gap", "SA2{ENTER}TC", 1, {"A001", "T002", "T001"}, {2, 0, 2}, ""},
      {"all are numbered after the new type's entries", "AATC", 1, {"T002", "T003", "T001"},
       {0, 0, 3}, ""},
      {"the same type is refused", "SA1{ENTER}A{ESC}{ESC}", 1, {"A001", "A002", "T001"},
       {2, 0, 1}, "CANNOT CHANGE TO SAME TYPE"},
      {"an entry not found", "SA9{ENTER}RCx", 1, {"A001", "A002", "T001"}, {2, 0, 1},
       "AJE009 NOT FOUND"},
      {"a single 1000th number is refused", "SA1{ENTER}TCx", 999, {"A001", "A002", "T001"},
       {2, 0, 999}, "TJE NUMBERS END AT 999 - NOTHING CHANGED"},
      {"the 1000th number is refused", "AATCx", 998, {"A001", "A002", "T001"}, {2, 0, 998},
       "TJE NUMBERS END AT 999 - NOTHING CHANGED"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own client, so the changes of one do not reach the next; only the
    // accounts come from the fixture.
    testkit::FixtureClient f;
    f.accounts = fx.accounts;
    f.add_entry("A001", {{"1000", 1}, {"2000", -1}}, "one");
    f.add_entry("A002", {{"1000", 2}, {"2000", -2}}, "two");
    f.add_entry("T001", {{"1000", 3}, {"2000", -3}});
    f.write();
    auto h = f.read_header();
    // Set after the files are written, so the counter can stand at 999 while only one T entry
    // exists.
    h[data::headr::LastTaxReclass] = static_cast<std::int16_t>(c.last_t);
    data::write_header_counters(f.dos_name("HEADR"), h);
    keys.emplace("25" + c.keys);
    lib::ChainBlock block = f.block();
    testing_leadsheet::run_leadpost(block);
    platform::RecordFile t(f.dos_name("TRANS"), data::kEntryHeaderLength);
    std::vector<std::string> numbers;
    for (std::int64_t n = 1; n <= t.record_count(); ++n) numbers.push_back(t.get(n).substr(0, 4));
    EXPECT_EQ(numbers, c.numbers);
    const auto after = f.read_header();
    // Records 5, 6 and 7 hold the last number used for A, R and T entries, in that order.
    EXPECT_EQ((std::array<int, 3>{after[5], after[6], after[7]}), c.last);
    if (*c.shown) {
      EXPECT_GE(wait_showing(c.shown), 0);
    }
  }
}

TEST_F(JournalEditor, TheSingleChangeShowsTheRemarksAndTheNewNumber) {
  fx.add_entry("A001", {{"1000", 1}, {"2000", -1}}, "the remarks");
  fx.write();
  // The script stops before the confirming "C", so the last wait shows the question with the
  // proposed number. That number is 001 because no R entry exists yet.
  run("25SA1{ENTER}R");
  const std::size_t last = keys->waits() - 1;
  EXPECT_EQ(testkit::cells(keys->screen(last), 15, 27, 20), "Change AJE1   to RJE");
  EXPECT_EQ(testkit::cells(keys->screen(last), 15, 47, 3), "001");
  EXPECT_EQ(testkit::cells(keys->screen(last), 17, 10, 11), "the remarks");
}

}  // namespace
