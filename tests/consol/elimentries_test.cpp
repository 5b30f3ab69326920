// The elimination entries of a consolidated client: Add, Change, Delete and
// Delete All as they leave TRANS, JRNAL and HEADR, byte for byte.
#include <gtest/gtest.h>

#include "consol/elim_session.h"
#include "leadsheet/leadpost.h"
#include "data/header.h"
#include "data/rollback.h"
#include "testkit/crashpoints.h"
#include "testkit/filesize_limit.h"
#include "testkit/hexbytes.h"

using namespace kova;
using testing_consol::typed_lines;

namespace {

constexpr const char* kSubmenu = " ADD/CHANGE/DELETE ELIMINATION ENTRIES ";

class ElimEntries : public testing_consol::ElimSession {};

TEST_F(ElimEntries, AddWritesTheLinesTheHeaderAndTheCounters) {
  write();
  run("21INTERCO{ENTER}{ENTER}{ENTER}" + typed_lines({{"110", "100000"}, {"200", "?"}}) +
      "{ESC}{ENTER}{ESC}0");
  const std::string t = record("TRANS", 128, 1);
  EXPECT_EQ(t.substr(0, 4), "A001");
  EXPECT_EQ(t.substr(4, 120), data::padded("INTERCO", 120));
  EXPECT_EQ(testkit::to_hex(t.substr(124)), "01 00 02 00");
  EXPECT_EQ(record("JRNAL", 20, 1),
            "110     " + testkit::hex("00 00 00 00 00 50 43 91") + "    ");
  EXPECT_EQ(record("JRNAL", 20, 2),
            "200     " + testkit::hex("00 00 00 00 00 50 C3 91") + "    ");
  const data::HeaderCounters h = fx.read_header();
  EXPECT_EQ(h[data::headr::Entries], 1);
  EXPECT_EQ(h[data::headr::Lines], 2);
  EXPECT_EQ(h[data::headr::LastAdjusting], 1);
  EXPECT_EQ(h[data::headr::PostingNeeded], 1);
  // The first Add shows its number; the next one the number after it.
  const int first = wait_showing("A D D   E L I M I N A T I O N   E N T R I E S");
  ASSERT_GE(first, 0);
  EXPECT_EQ(script->row(static_cast<std::size_t>(first), 7).substr(44, 6), "AJE001");
  EXPECT_GE(wait_showing("TRANSACTION NUMBER  AJE002", first), 0);
  EXPECT_TRUE(script->shows(script->waits() - 1, "CONSOLIDATE MULTIPLE CLIENTS"));
}

TEST_F(ElimEntries, AnEntryOfZeroLinesTakesItsNumberAndNoLine) {
  write();
  run("21EMPTY{ENTER}{ENTER}{ENTER}" + typed_lines({{"110", "0"}}) + "{ESC}{ENTER}{ESC}0");
  const data::EntryHeader h = trans(1);
  EXPECT_EQ(h.EntryNumber, "A001");
  EXPECT_EQ(h.First, 0);
  EXPECT_EQ(h.Last, 0);
  EXPECT_FALSE(std::filesystem::exists(host("JRNAL")) &&
               std::filesystem::file_size(host("JRNAL")) > 0);
  EXPECT_EQ(fx.read_header()[data::headr::LastAdjusting], 1);
  EXPECT_EQ(fx.read_header()[data::headr::Lines], 0);
}

// Change A002 to three lines: its two records are blanked and the lines go
// to the end of JRNAL, the header on disk at once.
TEST_F(ElimEntries, ChangeMovesALongerEntryToTheEndAndWritesTheHeaderAtOnce) {
  three_entries();
  // Continue the remarks; the first line kept, the second made 15.00-, a
  // third line balancing it; Quit.
  run("22002{ENTER}{ENTER}{ENTER}{ENTER}-1500{ENTER}" + typed_lines({{"400", "?"}}) +
      "{ESC}{ENTER}");
  for (int r : {3, 4}) EXPECT_EQ(jrnal(r), (data::EntryLine{std::string(8, ' '), 0})) << r;
  const data::EntryHeader h = trans(2);
  EXPECT_EQ(h.EntryNumber, "A002");
  EXPECT_EQ(h.First, 7);
  EXPECT_EQ(h.Last, 9);
  EXPECT_EQ(jrnal(7), (data::EntryLine{"110     ", 2000}));
  EXPECT_EQ(jrnal(8), (data::EntryLine{"200     ", -1500}));
  EXPECT_EQ(jrnal(9), (data::EntryLine{"400     ", -500}));
  EXPECT_EQ(jrnal(5), (data::EntryLine{"110     ", 3000}));
  // The script ended in Change: the header was written with the entry.
  EXPECT_EQ(fx.read_header()[data::headr::Lines], 9);
  EXPECT_EQ(fx.read_header()[data::headr::PostingNeeded], 1);
}

TEST_F(ElimEntries, ChangeKeepsAShorterEntryInPlace) {
  fx.add_entry("A001", {{"110", 1000}, {"400", 500}, {"200", -1500}}, "THREE");
  fx.add_entry("A002", {{"110", 1}, {"200", -1}}, "NEXT");
  write();
  // The first line's amount made 1500, the second 0, the third kept.
  run("22001{ENTER}{ENTER}1500{ENTER}{ENTER}0{ENTER}{ENTER}{ENTER}{ESC}{ENTER}");
  const data::EntryHeader h = trans(1);
  EXPECT_EQ(h.First, 1);
  EXPECT_EQ(h.Last, 2);
  EXPECT_EQ(jrnal(1), (data::EntryLine{"110     ", 1500}));
  EXPECT_EQ(jrnal(2), (data::EntryLine{"200     ", -1500}));
  EXPECT_EQ(jrnal(3), (data::EntryLine{std::string(8, ' '), 0}));
  EXPECT_EQ(jrnal(4), (data::EntryLine{"110     ", 1}));
  EXPECT_EQ(fx.read_header()[data::headr::Lines], 5);
}

// Revise at Change's bar edits both remark lines; Esc in the first only ends
// that field.
TEST_F(ElimEntries, ChangeRevisesTheRemarks) {
  three_entries();
  run("22002R{ESC}NEW SECOND LINE{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ESC}{ENTER}");
  const data::EntryHeader h = trans(2);
  EXPECT_EQ(h.Remarks1, data::padded("SECOND", 60));
  EXPECT_EQ(h.Remarks2, data::padded("NEW SECOND LINE", 60));
  EXPECT_EQ(h.First, 3);
  EXPECT_EQ(h.Last, 4);
}

// MERGECLT seeks "A" and the characters as typed: "1" is not "001".
TEST_F(ElimEntries, ANumberTypedShortFindsNothing) {
  three_entries();
  struct Case {
    const char* choice;
    const char* message;
  };
  for (const Case& c : {Case{"2", " RECORD NOT FOUND"},
                        Case{"3", "RECORD NOT FOUND"}}) {
    SCOPED_TRACE(c.choice);
    run(std::string("2") + c.choice + "1{ENTER}x");
    const int told = wait_showing(c.message);
    ASSERT_GE(told, 0);
    // The number is asked again.
    EXPECT_TRUE(script->shows(static_cast<std::size_t>(told) + 1, "TRANSACTION NUMBER"));
  }
}

TEST_F(ElimEntries, DeleteEmptiesTheEntryAndKeepsItsNumber) {
  three_entries();
  run("23001Yx{ESC}1");
  EXPECT_GE(wait_showing("Recored Deleted"), 0);
  const data::EntryHeader h = trans(1);
  EXPECT_EQ(h.EntryNumber, "A001");
  EXPECT_EQ(h.Remarks1 + h.Remarks2, std::string(120, ' '));
  EXPECT_EQ(h.First, 0);
  EXPECT_EQ(h.Last, 0);
  for (int r : {1, 2}) EXPECT_EQ(jrnal(r), (data::EntryLine{std::string(8, ' '), 0}));
  EXPECT_EQ(jrnal(3), (data::EntryLine{"110     ", 2000}));
  EXPECT_EQ(fx.read_header()[data::headr::Entries], 3);
  // The next Add gets the number after the highest.
  const int add = wait_showing("A D D   E L I M I N A T I O N");
  ASSERT_GE(add, 0);
  EXPECT_EQ(script->row(static_cast<std::size_t>(add), 7).substr(44, 6), "AJE004");
}

TEST_F(ElimEntries, DeleteAllRemovesTheFilesAndStartsTheNumbersAgain) {
  three_entries();
  run("24C" "x1");
  EXPECT_FALSE(std::filesystem::exists(host("TRANS")));
  EXPECT_FALSE(std::filesystem::exists(host("JRNAL")));
  const int told = wait_showing("All elimination entries deleted for client .CON");
  ASSERT_GE(told, 0);
  EXPECT_EQ(script->row(static_cast<std::size_t>(told), 23).substr(29), "Press any key");
  const data::HeaderCounters h = fx.read_header();
  for (int r : {3, 4, 5, 6, 7}) EXPECT_EQ(h[r], 0) << r;
  EXPECT_EQ(h[data::headr::PostingNeeded], 1);
  const int add = wait_showing("A D D   E L I M I N A T I O N");
  ASSERT_GE(add, 0);
  EXPECT_EQ(script->row(static_cast<std::size_t>(add), 7).substr(44, 6), "AJE001");

  // Without the files: told, and the header stays.
  const data::HeaderCounters before = fx.read_header();
  run("24Cx");
  EXPECT_GE(wait_showing(" No elimination entries found for client .CON"), 0);
  EXPECT_EQ(fx.read_header(), before);
  // Quit at the caution changes nothing.
  run("24Q");
  EXPECT_TRUE(script->shows(script->waits() - 1, kSubmenu));
}

// After AJE999 Add refuses a new entry and says that only Delete All starts
// the numbers again.
TEST_F(ElimEntries, TheNumbersEndAt999) {
  fx.add_entry("A999", {{"110", 1}, {"200", -1}});
  write();
  run("21x");
  EXPECT_GE(wait_showing("AJE999 IS THE LAST NUMBER - ONLY DELETE ALL STARTS AGAIN AT 001"), 0);
  EXPECT_TRUE(script->shows(script->waits() - 1, kSubmenu));
  EXPECT_EQ(fx.read_header()[data::headr::Entries], 1);
}

// Each save is one rollback scope beside the consolidated client's files;
// the menu pass plays back a journal a crash left there.
TEST_F(ElimEntries, AKillWhileAnEntryIsAddedLeavesItWholeOrAbsent) {
  three_entries();
  const std::string keys = "21CRASH{ENTER}{ENTER}{ENTER}" +
                           typed_lines({{"110", "700"}, {"200", "?"}}) + "{ESC}{ENTER}";
  const auto report = testkit::crash_every_point(
      host("CHART").parent_path(), [&] { run(keys); }, [this] { run("x"); });
  EXPECT_GE(report.points, 3);
  EXPECT_EQ(report.damaged_at, 0) << (report.torn ? "torn " : "") << report.difference;
}

TEST_F(ElimEntries, AKillWhileAnEntryIsChangedLeavesItOldOrNew) {
  three_entries();
  const std::string keys = "22002{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}" +
                           typed_lines({{"400", "500"}, {"110", "?"}}) + "{ESC}{ENTER}";
  const auto report = testkit::crash_every_point(
      host("CHART").parent_path(), [&] { run(keys); }, [this] { run("x"); });
  EXPECT_GE(report.points, 3);
  EXPECT_EQ(report.damaged_at, 0) << (report.torn ? "torn " : "") << report.difference;
}

TEST_F(ElimEntries, AKillWhileAnEntryIsDeletedLeavesItOrItsEmptyRecord) {
  three_entries();
  const auto report = testkit::crash_every_point(
      host("CHART").parent_path(), [&] { run("23002Y"); }, [this] { run("x"); });
  EXPECT_GE(report.points, 3);
  EXPECT_EQ(report.damaged_at, 0) << (report.torn ? "torn " : "") << report.difference;
}

// On a consolidation drive apart from the data folder the entry's rollback
// journal lies beside the consolidated client's files, and a journal a kill
// left there is played back by the next menu pass.
TEST_F(ElimEntries, TheJournalOfAnEntryLiesOnTheConsolidationDrive) {
  three_entries();
  const std::filesystem::path data_folder = host("CHART").parent_path();
  const std::filesystem::path drive = fx.program_host("X").parent_path();
  for (const char* stem : {"CHART", "CLIEN", "HEADR", "TRANS", "JRNAL", "PRAMSA"})
    std::filesystem::rename(host(stem), drive / (std::string(stem) + fx.ext()));
  const auto on_program_drive = [this] {
    block.ConsDataPath = testkit::FixtureClient::kProgramPath;
  };
  const auto data_before = testkit::folder_image(data_folder);
  const std::string keys = "21CRASH{ENTER}{ENTER}{ENTER}" +
                           typed_lines({{"110", "700"}, {"200", "?"}}) + "{ESC}{ENTER}";
  const auto report = testkit::crash_every_point(
      drive, [&] { run(keys, 0, on_program_drive); }, [&] { run("x", 0, on_program_drive); });
  EXPECT_GE(report.points, 3);
  EXPECT_EQ(report.damaged_at, 0) << (report.torn ? "torn " : "") << report.difference;
  EXPECT_EQ(testkit::folder_image(data_folder), data_before);
  run(keys, 0, on_program_drive);
  EXPECT_EQ(data::decode_entry_header(
                testkit::read_host_file(drive / "TRANS.CON").substr(3 * 128, 128))
                .EntryNumber,
            "A004");
}

// A full disk while an entry is written is fatal, and the entry is absent.
TEST_F(ElimEntries, AFullDiskWhileAnEntryIsWrittenLeavesItAbsent) {
  three_entries();
  const auto before = testkit::folder_image(host("CHART").parent_path());
  testing_chart::Outcome out;
  {
    testkit::FileSizeLimit limit(100);
    out = run("21FULL{ENTER}{ENTER}{ENTER}" + typed_lines({{"110", "700"}, {"200", "?"}}) +
              "{ESC}{ENTER}xxxx");
  }
  EXPECT_TRUE(out.ended);
  bool reported = false;
  for (int row = 1; row <= 25; ++row)
    reported = reported || testkit::screen_row(row).find("ERROR   61") != std::string::npos;
  EXPECT_TRUE(reported);
  auto after = testkit::folder_image(host("CHART").parent_path());
  after.erase("START.CON");
  EXPECT_EQ(after, before);
}

// An entry added at choice 2 and posted by choice 4 through the lead sheet
// posting moves the adjusted balances of its accounts.
TEST_F(ElimEntries, AnEntryPostedByChoiceFourMovesTheAdjustedBalances) {
  fx.accounts[0].Book = 250000;
  fx.accounts[1].Book = -250000;
  write();
  testing_chart::Installed installed(fx, {"LEADPOST", "MERGECLT"});
  auto out = run("21INTERCO{ENTER}{ENTER}{ENTER}" + typed_lines({{"110", "100000"}, {"200", "?"}}) +
                 "{ESC}{ENTER}{ESC}04");
  ASSERT_EQ(out.chained_to, "LEADPOST");
  script = std::make_unique<testkit::KeyScript>("Cxxxxxxxxxx");
  auto leadpost = leadsheet::make_leadpost();
  out = testing_chart::run_program(*leadpost, block);
  ASSERT_EQ(out.chained_to, "MERGECLT");
  const std::vector<data::ChartRecord> chart = fx.read_chart(4);
  EXPECT_EQ(chart[0].Adjusted, 350000);
  EXPECT_EQ(chart[1].Adjusted, -350000);
  EXPECT_EQ(chart[3].Adjusted, 0);
  EXPECT_EQ(fx.read_header()[data::headr::PostingNeeded], 0);
}

}  // namespace
