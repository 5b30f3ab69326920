// ROLLOVER headless: the caution, the close-out posting and its balance
// screen, the closing dialog, the roll-forward, the next year's closing
// through the program switch, a full disk midway and a kill at every write.
#include "yearend/rollover.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "chart/program_session.h"
#include "data/fields.h"
#include "data/rollback.h"
#include "leadsheet/posting.h"
#include "platform/doserror.h"
#include "testkit/crashpoints.h"
#include "testkit/filesize_limit.h"
#include "testkit/fixture_client.h"
#include "testkit/screen.h"
#include "yearend/rollforward.h"

using namespace kova;
using testing_chart::Outcome;

namespace {

const std::string kCautionText = "You have indicated you want to start a new year.";
const std::string kInBalance = "          YOUR ACCOUNTS ARE IN BALANCE";
const std::string kOutOfBalance = "YOU ARE OUT OF BALANCE";
// Continue on the caution, on the balance screen and in the dialog.
const std::string kClose = "C{ENTER}{ENTER}";

// Little-endian 2-byte integers.
std::string int16s(std::initializer_list<int> values) {
  // The low byte goes first: 258 gives 02 01. Whole files are compared with the result, so a wrong
  // length shows up as well as a wrong value.
  std::string out;
  for (int v : values) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>((v >> 8) & 0xff);
  }
  return out;
}

// A small client on disk, one run of the program per script, and readers for what it left. run()
// replaces script, so shown() and wait_showing() look at the latest run, while the files carry
// over from one run to the next unless a test writes or restores them.
class Rollover : public ::testing::Test {
 protected:
  // Cash and payables on lead sheet A with an adjusting entry between
  // them, a memo account, and an account with no balance of any year.
  Rollover() {
    auto& cash = fx.add_account("1000", "CASH", "AC", "A", "", 10000);
    // Six history years, newest first. Six different values make a shift by one year visible, and
    // the 60 at the end is what drops out.
    cash.History = {500, 400, 300, 200, 100, 60};
    // Not equal to History[0] or to the new balance, so a closing that left this field alone would
    // be noticed.
    cash.ReportHistory = 7;
    cash.Remarks = "COUNTED";
    cash.WorkPaperRef = "A-1";
    fx.add_account("2000", "PAYABLES", "LC", "A", "", -10000).WorkPaperRef = "B-1";
    fx.add_account("9000", "MEMO", "MN", "", "", 0);
    fx.add_account("9500", "IDLE", "AC", "", "", 0).WorkPaperRef = "C-1";
    fx.add_code(testkit::FixtureClient::kLeadSheets, "A", "CURRENT");
    fx.add_entry("A001", {{"1000", 2500}, {"2000", -2500}});
    fx.client.HistoryYearEnd = {"123198", "123197", "", "", "", ""};
    // These totals do not agree with the accounts: the posting has to replace them by sums over
    // the chart, such as 500 for the first year.
    fx.client.HistoryTotal = {0, 1, 2, 3, 4, 5};
    fx.header[data::headr::PostingNeeded] = 1;
  }

  // Plays the keys against a new program object and returns how it ended. setup changes the chain
  // block after the fixture has filled it and before the program sees it.
  Outcome run(const std::string& keys, const std::function<void(lib::ChainBlock&)>& setup = {}) {
    // The fixture goes to disk once. A test that writes or restores files itself sets written, or
    // this would overwrite them; a later change to fx needs another fx.write() to reach the disk.
    if (!written) {
      fx.write();
      written = true;
    }
    script = std::make_unique<testkit::KeyScript>(keys);
    script->on_wait = on_wait;
    block = fx.block();
    if (setup) setup(block);
    auto program = yearend::make_rollover();
    return testing_chart::run_program(*program, block);
  }
  bool shown(const std::string& text) const { return wait_showing(text) >= 0; }
  // Gives the first screen with the text, counted from 0, or -1. Screen 0 is a valid hit, which is
  // why callers test for >= 0.
  int wait_showing(const std::string& text) const {
    for (std::size_t i = 0; i < script->waits(); ++i)
      if (script->shows(i, text)) return static_cast<int>(i);
    return -1;
  }
  std::filesystem::path folder() const { return fx.host("CHART").parent_path(); }
  std::string file(std::string_view stem) const { return testkit::read_host_file(fx.host(stem)); }
  std::vector<data::ChartRecord> chart() const { return fx.read_chart(4); }
  // n counts from 1. The bytes are not decoded, so a change shows even where the fields would read
  // the same.
  std::string chart_record_bytes(int n) const {
    return file("CHART").substr(static_cast<std::size_t>(n - 1) * data::kChartRecordLength,
                                data::kChartRecordLength);
  }

  testkit::FixtureClient fx;
  lib::ChainBlock block;
  std::unique_ptr<testkit::KeyScript> script;
  std::function<void(std::size_t)> on_wait;
  bool written = false;
};

// Both ways out are taken on the caution, before the posting. One image serves both runs, since
// the first must leave the files as they were.
TEST_F(Rollover, QuitOnTheCautionChangesNoByte) {
  fx.write();
  written = true;
  const auto before = testkit::folder_image(folder());
  for (const char* quit : {"Q", "{ESC}"}) {
    const auto out = run(quit);
    EXPECT_TRUE(out.script_ended);
    EXPECT_TRUE(script->shows(0, "B E G I N   A   N E W   F I S C A L   Y E A R"));
    EXPECT_TRUE(script->shows(0, kCautionText));
    EXPECT_TRUE(script->shows(1, "M A I N   M E N U"));
    EXPECT_EQ(testkit::folder_image(folder()), before);
  }
}

TEST_F(Rollover, ClosingRollsEveryAccountIntoHistoryUnderEachPairOfAnswers) {
  // {LEFT}{ENTER} moves from Continue to Revise, which takes a date and two answers: the first
  // clears the work paper references, the second the remarks. {ENTER} alone accepts the defaults,
  // which keep the references and clear the remarks.
  struct Case {
    const char* dialog;  // the keys of the closing dialog
    bool references_cleared, remarks_cleared;
  } cases[] = {{"{ENTER}", false, true},
               {"{LEFT}{ENTER}123100NN{ENTER}", false, false},
               {"{LEFT}{ENTER}123100YY{ENTER}", true, true},
               {"{LEFT}{ENTER}123100YN{ENTER}", true, false}};
  fx.write();
  const auto before = testkit::folder_image(folder());
  const std::string idle = chart_record_bytes(4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    // Without this the second case would close the following year instead of the same one.
    testkit::restore_folder(folder(), before);
    written = true;
    const auto out = run(std::string("C{ENTER}") + c.dialog);
    EXPECT_TRUE(out.script_ended);
    EXPECT_TRUE(shown("C L O S E   O U T   P O S T I N G"));
    EXPECT_TRUE(shown(kInBalance));
    EXPECT_TRUE(shown("C L O S I N G    P R O C E D U R E"));
    EXPECT_TRUE(shown("New Fiscal Year is:    12/31/00"));
    EXPECT_TRUE(script->shows(script->waits() - 1, "M A I N   M E N U"));
    const auto a = chart();
    // Cash: adjusted 125.00 moved into year 1, the oldest year dropped.
    EXPECT_EQ(a[0].History, (std::array<double, 6>{12500, 500, 400, 300, 200, 100}));
    // Without R or T entries both other balances equal the adjusted one, 10000 + 2500 = 12500,
    // which replaces the 7 of the fixture.
    EXPECT_EQ(a[0].ReportHistory, 12500);
    EXPECT_EQ(a[0].TaxHistory, 12500);
    for (const auto& r : a) EXPECT_EQ(r.Book + r.Adjusted + r.Report + r.Tax, 0) << r.AccountNumber;
    EXPECT_EQ(a[0].Adjusted, 0);
    EXPECT_EQ(a[1].History[0], -12500);
    // The journal link heads stay as the posting left them.
    EXPECT_EQ(a[0].JournalLink, 1);
    EXPECT_EQ(a[1].JournalLink, 2);
    EXPECT_EQ(a[0].WorkPaperRef, c.references_cleared ? "      " : "A-1   ");
    EXPECT_EQ(data::trimmed(a[0].Remarks), c.remarks_cleared ? "" : "COUNTED");
    // The account with nothing in any year is not written at all.
    EXPECT_EQ(chart_record_bytes(4), idle);
    const auto client = fx.read_client();
    EXPECT_EQ(client.FiscalYearEnd, "123100");
    // The year just closed goes to the front, and the earlier year ends move down one place.
    EXPECT_EQ(client.HistoryYearEnd[0], "123199");
    EXPECT_EQ(client.HistoryYearEnd[1], "123198");
    EXPECT_EQ(client.HistoryYearEnd[2], "123197");
    // The history totals as the posting sums them, moved down one year.
    EXPECT_EQ(client.HistoryTotal, (std::array<double, 6>{0, 500, 400, 300, 200, 100}));
    EXPECT_EQ(client.BookTotal + client.AdjustedTotal + client.ReportTotal + client.TaxTotal, 0);
    EXPECT_EQ(client.RunDate, fx.client.RunDate);
    const auto h = fx.read_header();
    using namespace data::headr;
    for (Record r : {Entries, Lines, LastAdjusting, LastReclass, LastTaxReclass})
      EXPECT_EQ(h[r], 0) << r;
    // The close-out posting cleared this flag and the roll-forward raises it again. The two counts
    // below stay, because the accounts and lead sheets do.
    EXPECT_EQ(h[PostingNeeded], 1);
    EXPECT_EQ(h[Accounts], 4);
    EXPECT_EQ(h[LeadSheets], 1);
    // The four files are not deleted but cut down to one line, which the next posting has to be
    // able to read.
    for (const char* stem : {"TRANS", "JRNAL", "TRLNK", "HSTAJ"})
      EXPECT_EQ(file(stem), "JUNK\r\n") << stem;
    EXPECT_FALSE(std::filesystem::exists(fx.host("ROLLBACK")));
  }
}

TEST_F(Rollover, TheBalanceScreenAsksEachTotalToBeZero) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::vector<data::EntryLine>>> entries;
    std::vector<std::string> lines;  // shown in the out-of-balance box; none: in balance
  } cases[] = {
      {"in balance", {{"A001", {{"1000", 2500}, {"2000", -2500}}}}, {}},
      {"a memo adjustment",
       {{"A001", {{"9000", 10000}}}},
       {"                     YOU ARE OUT OF BALANCE",
        "    BALANCE TYPE                     OUT OF BALANCE AMOUNT",
        "    Book                                              0.00",
        "    Adjusted                                        100.00",
        "    Reclassification                                100.00",
        "    Tax Reclassification                            100.00",
        " This condition may be due to adjustments made to MEMO accounts"}},
      {"offsetting report and tax",
       {{"R001", {{"1000", 100}, {"7777", -100}}}, {"T001", {{"2000", -100}, {"7777", 100}}}},
       {"    Reclassification                                  1.00",
        "    Tax Reclassification                             -1.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Entries hold ranges into the lines, so the two are cleared together.
    fx.entries.clear();
    fx.lines.clear();
    for (const auto& [number, lines] : c.entries) fx.add_entry(number, lines);
    fx.write();
    written = true;
    run("C");
    const int box = wait_showing(c.lines.empty() ? kInBalance : kOutOfBalance);
    ASSERT_GE(box, 0);
    for (const std::string& line : c.lines)
      EXPECT_TRUE(script->shows(static_cast<std::size_t>(box), line)) << line;
    EXPECT_EQ(script->shows(static_cast<std::size_t>(box), kInBalance), c.lines.empty());
  }
}

// Continue on the caution already posts; Q in the box leaves that posting on disk and skips the
// roll-forward. The 10000 on the memo account has no opposite side, which opens the box. TYPLK,
// compared below, holds pairs of an account record and the number of the next pair: pair 1 is
// account 1 and points to pair 9, which is account 4 and ends the chain.
TEST_F(Rollover, QuitOnTheOutOfBalanceBoxKeepsThePostingWithTheFlagCleared) {
  fx.entries.clear();
  fx.lines.clear();
  fx.add_entry("A001", {{"9000", 10000}});
  fx.write();
  written = true;
  const auto out = run("CQ");
  EXPECT_TRUE(out.script_ended);
  EXPECT_TRUE(shown(kOutOfBalance));
  EXPECT_FALSE(shown("C L O S I N G    P R O C E D U R E"));
  const auto a = chart();
  EXPECT_EQ(a[2].Adjusted, 10000);
  EXPECT_EQ(a[2].JournalLink, 1);
  EXPECT_EQ(a[0].History[0], 500);  // not rolled
  EXPECT_EQ(fx.read_header()[data::headr::PostingNeeded], 0);
  const auto client = fx.read_client();
  EXPECT_EQ(client.AdjustedTotal, 10000);
  EXPECT_EQ(client.FiscalYearEnd, "123199");
  EXPECT_EQ(client.ReportTotal, 10000);
  EXPECT_EQ(client.TaxTotal, 10000);
  EXPECT_EQ(client.BookTotal, 0);
  // One link: entry 1, line 1, no next.
  EXPECT_EQ(file("TRLNK"), int16s({1, 1, 0}));
  // The type chains: AC from record 1 on to record 9, LC and MN one each.
  EXPECT_EQ(file("TYPLK"), int16s({1, 9, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 4, 0}));
  // Accounts, lead sheets, entries, lines, last A, R and T, the flag, ...
  EXPECT_EQ(file("HEADR"), int16s({4, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
  // The entry is still there: cutting TRANS down to one line belongs to the roll-forward.
  EXPECT_NE(file("TRANS"), "JUNK\r\n");
}

// Year 00 counts as a leap year, so 022900 passes as 022996 does, and 022997 fails. The last case
// has keys that are refused while typing: 2, x and 4 cannot start a month and leave the field
// empty, so 113095 remains. 133195 starts with an accepted 1 and fails as a whole date.
TEST_F(Rollover, TypedDatesAreCheckedAndEnteredAgainUntilOneIsADate) {
  struct Case {
    const char* typed;  // date keys of the first Revise, then a valid one follows
    bool valid;
    const char* stored;
  } cases[] = {
      {"022996", true, "022996"},   {"022900", true, "022900"},  {"022997", false, ""},
      {"023096", false, ""},        {"043195", false, ""},       {"063095", true, "063095"},
      {"133195", false, ""},        {"123125", true, "123125"},  {"12{BKSP}{BKSP}113002", true, "113002"},
      {"1231{BKSP}025", true, "123025"}, {"2x4113095", true, "113095"},
  };
  fx.write();
  const auto before = testkit::folder_image(folder());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    testkit::restore_folder(folder(), before);
    written = true;
    // A refused date needs more keys: a second date, 010105, with its two answers. The stored year
    // end then shows which date was taken.
    const std::string again = c.valid ? "" : "x010105NN";
    run(std::string("C{ENTER}{LEFT}{ENTER}") + c.typed + "NN" + again + "{ENTER}");
    EXPECT_EQ(shown("INVALID DATE"), !c.valid);
    EXPECT_EQ(fx.read_client().FiscalYearEnd, c.valid ? c.stored : "010105");
  }
}

// Month and day are kept and the year goes up by one, with 99 going to 00. A blank year counts as
// 0 and gives 01 behind four blanks; an empty text gives the same six characters.
TEST_F(Rollover, TheProposalIsTheNextYearAcrossTheCenturyAndForABlankYearEnd) {
  const std::pair<const char*, const char*> cases[] = {
      {"123199", "123100"}, {"063090", "063091"}, {"093008", "093009"}, {"      ", "    01"},
      {"", "    01"}};
  for (const auto& [year_end, proposal] : cases)
    EXPECT_EQ(yearend::proposed_year_end(year_end), proposal) << year_end;
  fx.client.FiscalYearEnd = "      ";
  fx.write();
  written = true;
  run("C{ENTER}");
  EXPECT_TRUE(shown("New Fiscal Year is:      /  /01"));
}

TEST_F(Rollover, TheClosingDialogRemindsOfABackupOnceTheReminderIsRaised) {
  // The files are written for the first pass alone. The second can post again on top of them,
  // because both scripts stop at the dialog and the year is not closed.
  for (const short raised : {0, 1}) {
    run("C{ENTER}", [&](lib::ChainBlock& b) { b.ReminderRaised = raised; });
    const int dialog = wait_showing("Revise  Continue");
    ASSERT_GE(dialog, 0);
    EXPECT_EQ(script->row(static_cast<std::size_t>(dialog), 25).find(
                  "RETURN TO MAIN MENU TO BACKUP YOUR DATA FILES") != std::string::npos,
              raised == 1);
  }
}

// The first closing ends on the main menu, where 5 starts this program again in the same run. The
// second posting reads the one-line files left by the first. The year end goes from 123199 to
// 123100 and then to 123101.
TEST_F(Rollover, ChoiceFiveClosesTheNextYear) {
  const auto out = run(kClose + "5" + kClose);
  EXPECT_TRUE(out.script_ended);
  const auto client = fx.read_client();
  EXPECT_EQ(client.FiscalYearEnd, "123101");
  EXPECT_EQ(client.HistoryYearEnd[0], "123100");
  EXPECT_EQ(client.HistoryYearEnd[1], "123199");
  const auto a = chart();
  // The second year had no balance of its own: cash's history moved again.
  EXPECT_EQ(a[0].History, (std::array<double, 6>{0, 12500, 500, 400, 300, 200}));
  for (const char* stem : {"TRANS", "JRNAL", "TRLNK", "HSTAJ"})
    EXPECT_EQ(file(stem), "JUNK\r\n") << stem;
}

TEST_F(Rollover, OnlyTheJournalLineWarningIsGivenForALeadSheet) {
  fx.entries.clear();
  fx.lines.clear();
  // 151 debits and 151 credits of 0.01 balance and make 302 lines, two over the limit of 300. Both
  // accounts are on lead sheet A, so the lines add up there; they also form one entry, for which
  // no warning of its own may appear.
  std::vector<data::EntryLine> lines(151, {"1000", 1});
  std::vector<data::EntryLine> offsets(151, {"2000", -1});
  lines.insert(lines.end(), offsets.begin(), offsets.end());
  fx.add_entry("A001", lines);
  run("C");
  const int box = wait_showing(kInBalance);
  ASSERT_GE(box, 0);
  EXPECT_TRUE(script->shows(static_cast<std::size_t>(box), "JOURNAL ENTRIES FOR LEAD SHEET A"));
  EXPECT_TRUE(script->shows(static_cast<std::size_t>(box), "EXCEED 300"));
  EXPECT_FALSE(shown("JOURNAL ENTRIES FOR AJE001"));
  EXPECT_FALSE(shown("DEBITS AND CREDITS"));
}

// The posting and the roll-forward are separate steps, so a kill may leave three states: neither
// done, the posting done, or both. A mixture of two must not survive the recovery.
TEST_F(Rollover, AKillAtAnyWriteLeavesTheFilesBeforeAStepOrAfterIt) {
  fx.write();
  written = true;
  const auto before = testkit::folder_image(folder());
  // Between the two steps: the files of the close-out posting alone.
  run("C{RIGHT}{ENTER}");
  const auto posted = testkit::folder_image(folder());
  testkit::restore_folder(folder(), before);
  run(kClose);
  const auto after = testkit::folder_image(folder());
  testkit::restore_folder(folder(), before);
  const auto report = testkit::crash_every_point(
      folder(), [this] { run(kClose); },
      [this] { data::recover_client_files(fx.kDataPath, fx.ext()); },
      [&](const testkit::FolderImage& image) {
        return image == before || image == posted || image == after;
      });
  EXPECT_GE(report.points, 10);
  EXPECT_EQ(report.damaged_at, 0) << (report.torn ? "torn " : "") << report.difference;
}

TEST_F(Rollover, ADiskFullInTheRollForwardIsFatalAndLeavesThePostedFilesWhole) {
  fx.write();
  written = true;
  const auto before = testkit::folder_image(folder());
  run("C{RIGHT}{ENTER}");
  const auto posted = testkit::folder_image(folder());
  testkit::restore_folder(folder(), before);
  // The disk fills once the dialog is answered: the rolled chart cannot be
  // written whole.
  std::optional<testkit::FileSizeLimit> limit;
  // The posting must still succeed, so the limit starts when the dialog is on screen. Testing
  // limit first keeps it from being set again at a later wait that shows the dialog.
  on_wait = [&](std::size_t i) {
    if (!limit && script->shows(i, "Revise  Continue")) limit.emplace(300);
  };
  const auto out = run(kClose + "x");
  // Lifted here so that the recovery below does not run under the same limit.
  limit.reset();
  EXPECT_TRUE(out.ended);
  EXPECT_NE(testkit::screen_row_trimmed(23).find("ERROR   61"), std::string::npos)
      << testkit::screen_row_trimmed(23);
  data::recover_client_files(fx.kDataPath, fx.ext());
  // The program switch's start marker aside, the files are the posted ones.
  auto got = testkit::folder_image(folder());
  got.erase("START.ABC");
  EXPECT_EQ(got, posted);
}

TEST_F(Rollover, AnOpenDriveIsToldOnRow23AndTheRollForwardRetried) {
  // The error is raised at the dialog, after the posting, so the roll-forward is the step that
  // meets it. The x at the end of the keys answers the message; the new year end and the cut TRANS
  // then prove that the retry finished.
  on_wait = [&](std::size_t i) {
    if (script->shows(i, "Revise  Continue")) platform::inject_dos_error(71);
  };
  const auto out = run(kClose + "x");
  EXPECT_TRUE(out.script_ended);
  const int told = wait_showing("INSERT DISKETTE OR CLOSE DRIVE DOOR");
  ASSERT_GE(told, 0);
  EXPECT_EQ(script->row(static_cast<std::size_t>(told), 23).substr(0, 37),
            "  INSERT DISKETTE OR CLOSE DRIVE DOOR");
  EXPECT_EQ(fx.read_client().FiscalYearEnd, "123100");
  EXPECT_EQ(file("TRANS"), "JUNK\r\n");
}

// Runs the posting twice from the same files, once through the screens and once by a direct call,
// and wants equal bytes. A change that reaches one of the two ways and not the other fails here.
TEST_F(Rollover, TheCloseOutPostingWritesWhatTheLeadSheetPostingWrites) {
  fx.write();
  written = true;
  const auto before = testkit::folder_image(folder());
  run("C{RIGHT}{ENTER}");
  auto closed = testkit::folder_image(folder());
  closed.erase("START.ABC");
  testkit::restore_folder(folder(), before);
  {
    // chart_file lives in this inner block, so its life ends before the folder is read for the
    // comparison.
    platform::RecordFile chart_file(fx.dos_name("CHART"), data::kChartRecordLength);
    data::ClientRecord client = fx.read_client();
    data::HeaderCounters header = fx.read_header();
    leadsheet::PostingClient target{testkit::FixtureClient::kDataPath, fx.ext(), chart_file,
                                    client, header};
    leadsheet::PostingWarnings warned;
    ASSERT_EQ(leadsheet::post_lead_sheets(target, warned, {}).status,
              leadsheet::PostingStatus::Posted);
  }
  EXPECT_EQ(testkit::folder_image(folder()), closed);
}

TEST_F(Rollover, ShortOrDamagedFilesReadAsBlanksAndZeros) {
  fx.entries.clear();
  fx.lines.clear();
  // An entry whose range lies outside JRNAL, and a line of no account.
  fx.add_entry("A001", {{"1000", 2500}, {"2000", -2500}});
  fx.add_entry("A002", {{"4444", 100}});
  // The range now runs to 900 with three lines in JRNAL, so reading has to stop at the end of the
  // file. Account 4444 of A002 is in no chart record.
  fx.entries[0].Last = 900;
  fx.write();
  written = true;
  const std::string chart_bytes = file("CHART");
  // Three whole records and 40 bytes of the fourth remain. The opening counts 3 and says so in a
  // message, which is the reason for the x before the usual keys.
  testkit::write_host_file(fx.host("CHART"), chart_bytes.substr(0, 3 * data::kChartRecordLength + 40));
  testkit::write_host_file(fx.host("CLIEN"), testkit::read_host_file(fx.host("CLIEN")).substr(0, 100));
  // The opening of the client counts the whole records of the cut chart.
  const auto out = run("x" + kClose);
  EXPECT_TRUE(out.script_ended);
  EXPECT_TRUE(shown("CHART HEADER CORRECTED: 3 ACCOUNTS"));
  // CLIEN was cut to 100 bytes, and the year end reads as blanks. The proposal is thus the one for
  // a blank year, and the blank value moves into the history as the year just closed.
  EXPECT_TRUE(shown("New Fiscal Year is:      /  /01"));
  const auto client = fx.read_client();
  EXPECT_EQ(client.FiscalYearEnd, "    01");
  EXPECT_EQ(client.HistoryYearEnd[0], "      ");
  // Cash still gets 10000 + 2500, so the damaged range neither loses its good lines nor counts
  // them twice.
  EXPECT_EQ(chart()[0].History[0], 12500);
}

}  // namespace
