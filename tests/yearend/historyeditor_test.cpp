// The history value editor: the change of one account written with its
// audit block and the client's history totals, its messages and fields.
#include "yearend/historyeditor.h"

#include <gtest/gtest.h>

#include "history_session.h"
#include "lib/numbermask.h"

using namespace kova;
using testing_history::adjusted_to_disk;
using testing_history::HistoryTest;
using testing_history::typed;

namespace {

using HistoryEditor = HistoryTest;

// The keys stop at the date field. An Enter there keeps the first year; six digits choose another
// one.
const std::string kOpen = adjusted_to_disk() + "1000{ENTER}";

// The change is written when N leaves the account. The total moves from 0 to 250 - 10000 = -9750,
// as account 2000 still holds its -10000, and the second year stays as it was.
TEST_F(HistoryEditor, OneChangeAppendsItsBlockAndMovesTheChartRecordAndTheHistoryTotal) {
  const auto out = run(kOpen + "{ENTER}" + typed("250") + "N");
  EXPECT_TRUE(out.script_ended);
  EXPECT_EQ(trail(), "1000    \r\nCASH IN BANK        \r\n123198\r\n 10000 \r\n 250 \r\n/\r\n");
  const data::ChartRecord rec = chart_record(1);
  EXPECT_EQ(rec.History[0], 250);
  EXPECT_EQ(rec.History[1], 2000);
  EXPECT_EQ(fx.read_client().HistoryTotal[0], 250 - 10000);
  EXPECT_EQ(fx.read_client().HistoryTotal[1], 0);
  // Next shows account 2000 at once, its number filled in.
  const std::size_t last = script->waits() - 1;
  EXPECT_EQ(script->row(last, 9).substr(37, 8), "2000    ");
  EXPECT_EQ(script->row(last, 13).substr(37), lib::format_cents(-10000));
}

// The setup puts the count back to 0 for both runs. The first ends after N with the chart record
// counted alone; in the second Q also runs the balance check, whose own write of the client record
// makes 2.
TEST_F(HistoryEditor, TheClientRecordWrittenWithASaveIsNotCountedButTheChecksIs) {
  const auto reminder_on = [](lib::ChainBlock& b) {
    b.ReminderMode = -1;
    b.WriteLimit = 100;
    b.WriteCount = 0;
  };
  run(kOpen + "{ENTER}" + typed("250") + "N", reminder_on);
  EXPECT_EQ(fx.read_client().HistoryTotal[0], 250 - 10000);
  EXPECT_EQ(block.WriteCount, 1);  // the chart record
  run(kOpen + "{ENTER}" + typed("300") + "Q", reminder_on);
  EXPECT_EQ(block.WriteCount, 2);  // the chart record and the check's client record
}

TEST_F(HistoryEditor, TheFieldShowsThePresentCentsAndATypedPointGivesFractionalCents) {
  run(kOpen + "{ENTER}" + typed("2.50") + "N");
  // The value field's wait: the account is shown, the bar not yet.
  const int field = wait_showing("Date:  12/31/98") + 1;
  // wait_showing gives -1 when nothing matches, which the added 1 turns into 0, so a real find is
  // at least 1.
  ASSERT_GE(field, 1);
  EXPECT_EQ(script->row(static_cast<std::size_t>(field), 16).substr(37, 5), "10000");
  EXPECT_EQ(chart_record(1).History[0], 2.5);
  EXPECT_NE(trail().find("\r\n 2.5 \r\n/"), std::string::npos) << trail();
}

TEST_F(HistoryEditor, AMemoAccountTakesNewValuesButMovesNoTotal) {
  run(adjusted_to_disk() + "9000{ENTER}{ENTER}" + typed("0") + "Q");
  EXPECT_EQ(chart_record(3).History[0], 0);
  EXPECT_EQ(fx.read_client().HistoryTotal[0], 0);
  EXPECT_TRUE(shown("HISTORICAL DATA IS IN BALANCE"));
}

// C moves on to the next year of the same account and keeps the change pending. N then writes both
// years under one account heading with a single closing slash.
TEST_F(HistoryEditor, TwoYearsOfOneAccountGoInOneBlockWhenTheAccountIsLeft) {
  run(kOpen + "{ENTER}" + typed("300") + "C" + typed("400") + "N");
  EXPECT_EQ(trail(),
            "1000    \r\nCASH IN BANK        \r\n123198\r\n 10000 \r\n 300 \r\n"
            "123197\r\n 2000 \r\n 400 \r\n/\r\n");
  const data::ChartRecord rec = chart_record(1);
  EXPECT_EQ(rec.History[0], 300);
  EXPECT_EQ(rec.History[1], 400);
  const auto client = fx.read_client();
  EXPECT_EQ(client.HistoryTotal[0], 300 - 10000);
  EXPECT_EQ(client.HistoryTotal[1], 400 - 2000);
}

// The Enter answers the refusal and does not belong to the date. The sixth digit of 123197 ends
// the date field by itself, so the value follows directly.
TEST_F(HistoryEditor, ADateOfTheSecondYearOpensItAndAnotherDateIsRefused) {
  run(kOpen + "010199{ENTER}123197" + typed("-1") + "N");
  EXPECT_TRUE(shown("INVALID DATE             Press any key"));
  EXPECT_EQ(chart_record(1).History[0], 10000);
  EXPECT_EQ(chart_record(1).History[1], -1);
  EXPECT_NE(trail().find("123197\r\n 2000 \r\n-1 \r\n/"), std::string::npos) << trail();
}

// The x after N and after the last C answers the message. The second year is the last balance
// because the years after it have no date.
TEST_F(HistoryEditor, TheLastAccountAndTheLastBalanceAreTold) {
  run(adjusted_to_disk() + "9000{ENTER}{ENTER}" + typed("5") + "Nx" + "C{ENTER}" + "Cx");
  EXPECT_TRUE(shown("LAST ACCOUNT             Press any key"));
  EXPECT_TRUE(shown("LAST BALANCE             Press any key"));
  // Next on the last account keeps the change pending: nothing written yet.
  EXPECT_EQ(chart_record(3).History[0], 700);
  // An empty text and not "(missing)": the trail file is already there, but no block has been
  // added.
  EXPECT_EQ(trail(), "");
}

// The report kind asks for no cascade, destination or date, so the account number follows the 2
// and the value follows the account.
TEST_F(HistoryEditor, AnUnknownAccountIsNotFoundAndReportKindsHaveOneYear) {
  run("1YDxyz{ENTER}");
  EXPECT_TRUE(shown("ACCOUNT NOT FOUND             Press any key"));
  run("2"
      "1000{ENTER}" +
      typed("1") + "C");
  EXPECT_TRUE(shown("Only one Report and Tax History years             Press any key"));
  EXPECT_EQ(chart_record(1).ReportHistory, 10000);  // still pending
}

// The first entry leaves the value empty. R opens it again, and of "1O0" the letter is dropped,
// which leaves 10.
TEST_F(HistoryEditor, ReviseReadsTheNumericFieldSoALetterOIsRefused) {
  run(kOpen + "{ENTER}" + typed("") + "R1O0{ENTER}N");
  EXPECT_EQ(chart_record(1).History[0], 10);
}

// Typing replaces the characters under it, so the deletes remove just the rest of the old text:
// 250 over "10000" leaves two, and 7 over "-10000" leaves five.
TEST_F(HistoryEditor, PageKeysEndTheFieldsLikeEnter) {
  run(adjusted_to_disk() + "1000{PGDN}{ENTER}250{DEL}{DEL}{PGDN}N");
  EXPECT_EQ(chart_record(1).History[0], 250);
  run(adjusted_to_disk() + "2000{DOWN}{ENTER}7{DEL}{DEL}{DEL}{DEL}{DEL}{UP}N");
  EXPECT_EQ(chart_record(2).History[0], 7);
}

// The search starts at the last account and goes round to the first, and "cash" matches in either
// case. When nothing matches, the account shown before stays on the screen.
TEST_F(HistoryEditor, TheTitleSearchFindsByTheTitlesBeginningFromTheLastAccount) {
  run(adjusted_to_disk() + "9000{ENTER}{ENTER}{ENTER}Tcash{ENTER}Q");
  const int found = wait_showing("Continue_find  Quit");
  ASSERT_GE(found, 0);
  EXPECT_EQ(script->row(static_cast<std::size_t>(found), 9).substr(37, 4), "1000");
  EXPECT_EQ(script->row(static_cast<std::size_t>(found), 11).substr(37), "CASH IN BANK");
  run(adjusted_to_disk() + "1000{ENTER}{ENTER}{ENTER}TZZZ{ENTER}x");
  EXPECT_TRUE(shown("No Match Found: 'ZZZ'             Press any key"));
  const int none = wait_showing("No Match Found");
  EXPECT_EQ(script->row(static_cast<std::size_t>(none), 11).substr(37), "CASH IN BANK");
}

TEST_F(HistoryEditor, TheHelpKeyListsTheChartWithTheYearsColumn) {
  run("1YD{F1}");
  const std::size_t last = script->waits() - 1;
  EXPECT_TRUE(script->shows(last, " CHART OF ACCOUNTS "));
  EXPECT_TRUE(script->shows(last, "Adj Hist 1"));
}

// Previous writes the change even with no account before this one, whereas Next on the last
// account leaves it pending.
TEST_F(HistoryEditor, PreviousOnTheFirstAccountSavesAndShowsItAgain) {
  run(kOpen + "{ENTER}" + typed("1") + "P");
  EXPECT_EQ(chart_record(1).History[0], 1);
  const std::size_t last = script->waits() - 1;
  EXPECT_EQ(script->row(last, 13).substr(37), std::string(data::trimmed(lib::format_cents(1))));
}

}  // namespace

namespace {

// Each key is checked for its own cell: a 5 cannot begin a month nor a 4 a day, so they beep and
// the cell waits. The date as a whole is not checked, so 19 passes as a month. In "  0  7" the
// blanks keep 1, 2, 1 and 9, which gives 120197. A backspace goes back one cell without clearing
// it, and in the first cell it does nothing.
TEST(HistoryDate, CellsArePreFilledAndABlankKeepsOne) {
  struct Case {
    const char* keys;
    const char* digits;
    int beeps;
  };
  const Case cases[] = {
      {"{ENTER}", "123198", 0},          {"  0  7", "120197", 0},
      {"5x{ENTER}", "123198", 2},        {"1{BKSP}0{ENTER}", "023198", 0},
      {"12{BKSP}9{ENTER}", "193198", 0}, {"{BKSP}{ENTER}", "123198", 0},
      {"0141{ENTER}", "011198", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    testkit::KeyScript keys(c.keys);
    EXPECT_EQ(yearend::edit_history_date(9, 64, "12/31/98", 7), c.digits);
    EXPECT_EQ(platform::video().beeps(), c.beeps);
    EXPECT_FALSE(platform::video().cursor_on());
  }
}

}  // namespace
