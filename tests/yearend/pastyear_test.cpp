// PASTYEAR's start, its menu, the questions of an editing run, the reprint
// and destroy of the audit trail, and its error trap.
#include <gtest/gtest.h>

#include "data/client.h"
#include "history_session.h"
#include "platform/doserror.h"

using namespace kova;
using testing_history::adjusted_to_disk;
using testing_history::HistoryTest;
using testing_history::typed;

namespace {

using Pastyear = HistoryTest;

const std::string kMainMenu = "M A I N   M E N U";
// The letter-spaced heading of the entry messages does not contain this text, so finding it proves
// that the menu itself was reached.
const std::string kMenuTitle = " HISTORICAL FILE MAINTENANCE ";

// One audited change of account 1000, year 1, from 100.00 to 2.50.
const std::string kOneBlock =
    "1000    \r\nCASH IN BANK        \r\n123198\r\n 10000 \r\n 250 \r\n/\r\n";

// The two cases share one fixture and neither change is undone: by the second case the year ends
// are blank and the accounts are gone. The account message is expected there, so that check wins
// over the one for a closing.
TEST_F(Pastyear, AClientWithoutAccountsOrNeverClosedCannotEnterTheMenu) {
  struct Case {
    const char* name;
    bool no_accounts;
    const char* message;
  };
  const Case cases[] = {
      {"never closed", false, "No Historical Adjustment is possible until the"},
      {"no accounts", true, "NO ACCOUNTS IN FILE             Press any key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Never closed first, then without accounts too.
    fx.client.HistoryYearEnd.fill("      ");
    if (c.no_accounts) fx.accounts.clear();
    fx.write();
    written = true;
    const auto out = run("x");
    EXPECT_TRUE(out.script_ended);
    ASSERT_GE(script->waits(), 2u);
    EXPECT_TRUE(script->shows(0, c.message));
    EXPECT_TRUE(script->shows(0, "H I S T O R I C A L   F I L E   M A I N T E N A N C E"));
    if (!c.no_accounts) {
      EXPECT_EQ(script->row(0, 13).substr(17),
                "Closing Procedure has been executed at least once.");
      EXPECT_EQ(script->row(0, 23).substr(27), "     Press any key");
    }
    EXPECT_TRUE(script->shows(1, kMainMenu));
    EXPECT_FALSE(shown(kMenuTitle));
  }
}

// The keys of a case answer the questions before the one under test and press Esc there. In
// 1YPY{ESC} the 1 picks the menu line, Y answers the cascade, P the destination and Y the reprint,
// which leaves Esc for the destroy question.
TEST_F(Pastyear, EscInAnyQuestionGoesToTheProgramSwitch) {
  fx.write();
  written = true;
  // The trail needs a block in it: with an empty one the program gives a message and does not ask
  // whether to destroy.
  testkit::write_host_file(fx.host("HSTAJ"), kOneBlock);
  struct Case {
    const char* question;
    const char* keys;
    const char* asked;
  };
  const Case cases[] = {
      {"cascade", "1{ESC}", "and Tax history balances? (Y/N) "},
      {"destination", "1Y{ESC}", "Audit Trail to PRINTER or DISK? (P/D) "},
      {"reprint", "1YP{ESC}", "Do you want to print any previous adjustments? (Y/N) "},
      {"destroy", "1YPY{ESC}", "DESTROY THE AUDIT TRAIL FILE? (Y/N) "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    run(c.keys);
    const std::size_t last = script->waits() - 1;
    EXPECT_TRUE(script->shows(last - 1, c.asked));
    EXPECT_TRUE(script->shows(last, kMainMenu));
    EXPECT_EQ(trail(), kOneBlock);  // nothing destroyed
  }
}

TEST_F(Pastyear, OwnChoiceOnTheSwitchShowsTheMenuAgainAndFiveChainsToTheClosing) {
  testing_chart::Installed installed(fx, {"ROLLOVER"});
  const auto out = run("{ESC}4{ESC}5");
  EXPECT_EQ(out.chained_to, "ROLLOVER");
  const int first = wait_showing(kMenuTitle);
  ASSERT_GE(first, 0);
  // The search starts two screens after the first menu, since the screen between them is the
  // switch reached by Esc. Starting at the first menu would find that one again.
  EXPECT_GE(wait_showing(kMenuTitle, static_cast<std::size_t>(first) + 2), 0);
}

TEST_F(Pastyear, TheCascadeCarriesANewFirstYearToReportAndTaxHistoryOnlyOnY) {
  for (const char* answer : {"Y", "N"}) {
    SCOPED_TRACE(answer);
    // Writing the files again puts the first year back to 10000, so the N run does not start from
    // what the Y run saved.
    fx.write();
    written = true;
    run(adjusted_to_disk(answer) + "1000{ENTER}{ENTER}" + typed("250") + "N");
    const data::ChartRecord rec = chart_record(1);
    EXPECT_EQ(rec.History[0], 250);
    // Amounts are in hundredths: 250 is 2.50. With N the two other histories stay at the 10000 of
    // the fixture while History[0] changes.
    const double expected = std::string(answer) == "Y" ? 250 : 10000;
    EXPECT_EQ(rec.ReportHistory, expected);
    EXPECT_EQ(rec.TaxHistory, expected);
  }
}

TEST_F(Pastyear, TheReprintSkipsTheClosingsJunkLineAndLeavesTheChartAlone) {
  fx.write();
  written = true;
  testkit::write_host_file(fx.host("HSTAJ"), "JUNK\r\n" + kOneBlock);
  const auto before = fx.read_chart(3);
  run("1YPYN");
  EXPECT_NE(fake->output().find("1000        CASH IN BANK"), std::string::npos) << fake->output();
  EXPECT_EQ(fake->output().find("JUNK"), std::string::npos);
  // A reprint reads the trail and posts nothing, although its block says 10000 to 250.
  EXPECT_EQ(fx.read_chart(3), before);
  EXPECT_TRUE(shown("DESTROY THE AUDIT TRAIL FILE? (Y/N) "));
  EXPECT_EQ(trail(), "JUNK\r\n" + kOneBlock);  // kept on N
}

TEST_F(Pastyear, AnEmptyOrMissingTrailIsReportedAndOneAnsweredYIsDestroyed) {
  struct Case {
    const char* name;
    const char* file;  // nullptr: no file
    const char* keys;
    bool empty;
  };
  const Case cases[] = {
      {"missing", nullptr, "1YPY", true},
      {"empty", "", "1YPY", true},
      {"only the closing's line", "JUNK\r\n", "1YPY", true},
      {"destroyed", kOneBlock.c_str(), "1YPYY", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fx.write();
    written = true;
    std::filesystem::remove(fx.host("HSTAJ"));
    // An empty string is not nullptr: it makes a file of no bytes, which is a different case from
    // no file.
    if (c.file) testkit::write_host_file(fx.host("HSTAJ"), c.file);
    run(std::string(c.keys) + "{ENTER}");
    EXPECT_EQ(shown("AUDIT TRAIL FILE IS EMPTY      Press any key"), c.empty);
    EXPECT_EQ(shown("DESTROY THE AUDIT TRAIL FILE?"), !c.empty);
    if (c.empty) {
      // Line 25 holds the message from column 1; the editor follows.
      const int at = wait_showing("AUDIT TRAIL FILE IS EMPTY");
      EXPECT_EQ(script->row(static_cast<std::size_t>(at), 25),
                "AUDIT TRAIL FILE IS EMPTY      Press any key");
      // This holds for the missing case as well, so the run has to create the file.
      EXPECT_TRUE(std::filesystem::exists(fx.host("HSTAJ")));
      EXPECT_TRUE(shown("Account Number:"));
    } else {
      EXPECT_FALSE(std::filesystem::exists(fx.host("HSTAJ")));
    }
  }
}

TEST_F(Pastyear, ReportAndTaxKindsAlwaysPrintAndANotReadyPrinterReturnsToTheMenu) {
  on_wait = [this](std::size_t i) {
    if (i == 0) fake->set_status(platform::lpt::OutOfPaper);
  };
  // No destination key is given: after 2 and a single N the run goes to the printer without a P or
  // D.
  run("2N");
  const int asked = wait_showing("Printer NOT ready");
  ASSERT_GE(asked, 0);
  EXPECT_EQ(script->row(static_cast<std::size_t>(asked), 4),
            std::string(32, ' ') + "REPORT BALANCES");
  EXPECT_GE(wait_showing(kMenuTitle, static_cast<std::size_t>(asked)), 0);
  EXPECT_FALSE(shown("Account Number:"));
}

TEST_F(Pastyear, PrinterQuitRestartsTheMaintenanceWithTheSavedChangeInTheClientRecord) {
  // Account 1000 is printed and saved; the printer runs out of paper at
  // the next account's audit, and Quit leaves it unwritten.
  const std::string keys = "1YPN1000{ENTER}{ENTER}" + typed("250") + "N" + typed("-500") + "N";
  on_wait = [this, keys](std::size_t i) {
    // Two keys left are the N that leaves the second change and the final Q. The paper runs out at
    // that wait, after account 1000 has been printed and saved, so the failure falls on the second
    // account.
    if (script->keys_left() == 2 && i > 0) fake->set_status(platform::lpt::OutOfPaper);
  };
  run(keys + "Q");
  const int paper = wait_showing("YOUR PRINTER IS OUT OF PAPER - PLEASE RELOAD");
  ASSERT_GE(paper, 0);
  // Continue is highlighted first.
  const auto& screen = script->screen(static_cast<std::size_t>(paper));
  const std::string bar = testkit::row_trimmed(screen, 23);
  // find counts from 0 and the screen columns from 1, hence the + 1. The lengths 8 and 4 below are
  // those of the two words.
  const int continue_at = static_cast<int>(bar.find("Continue")) + 1;
  const int quit_at = static_cast<int>(bar.find("Quit")) + 1;
  EXPECT_NE(testkit::attr_of(screen, 23, continue_at, 8), testkit::attr_of(screen, 23, quit_at, 4));
  EXPECT_EQ(testkit::attr_of(screen, 23, quit_at, 4),
            platform::attribute(block.MenuFg, block.MenuBg));
  EXPECT_GE(wait_showing(kMenuTitle, static_cast<std::size_t>(paper)), 0);
  EXPECT_EQ(chart_record(1).History[0], 250);
  EXPECT_EQ(chart_record(2).History[0], -10000);
  // The total takes in the saved 250 and the untouched -10000 of the second account, which gives
  // -9750; the abandoned -500 has no part in it.
  EXPECT_EQ(fx.read_client().HistoryTotal[0], 250 - 10000);
}

TEST_F(Pastyear, ContinueOnTheOutOfPaperScreenPrintsAndSavesTheChange) {
  const std::string keys = "1YPN1000{ENTER}{ENTER}" + typed("250") + "N";
  // With two keys left the N is still to come and the paper runs out. With one left the reload
  // screen waits for C, and the printer has to be ready before C is taken, or Continue would meet
  // the same error.
  on_wait = [this](std::size_t) {
    if (script->keys_left() == 2) fake->set_status(platform::lpt::OutOfPaper);
    if (script->keys_left() == 1) fake->set_status(platform::lpt::Ready);
  };
  run(keys + "C");
  EXPECT_TRUE(shown("YOUR PRINTER IS OUT OF PAPER - PLEASE RELOAD"));
  EXPECT_NE(fake->output().find("1000        CASH IN BANK"), std::string::npos);
  EXPECT_EQ(chart_record(1).History[0], 250);
}

TEST_F(Pastyear, EscDuringAReprintThenEditingOnThePrinterPrintsAndWritesTheChanges) {
  // The reprint question comes up again in the second round of keys. The flag keeps Esc from being
  // armed a second time, which would break into the editing as well.
  bool shown_reprint = false;
  fx.write();
  written = true;
  testkit::write_host_file(fx.host("HSTAJ"), kOneBlock + kOneBlock);
  // Esc waits once the reprint is asked for.
  on_wait = [this, &shown_reprint](std::size_t i) {
    if (script->shows(i, "print any previous adjustments") && !shown_reprint) {
      shown_reprint = true;
      script->esc_after = static_cast<long>(i);
    }
  };
  run("1YPY"
      "1YPN1000{ENTER}{ENTER}" +
      typed("7") + "N");
  EXPECT_FALSE(shown("DESTROY THE AUDIT TRAIL FILE?"));
  EXPECT_EQ(chart_record(1).History[0], 7);
  EXPECT_EQ(fake->output().find("1000        CASH IN BANK"),
            fake->output().rfind("1000        CASH IN BANK"));  // the new change alone
  // A change audited on the printer adds no block to the trail file on disk.
  EXPECT_EQ(trail(), kOneBlock + kOneBlock);
}

TEST_F(Pastyear, EscWhilePrintingShowsTheMenuAgainWithTheSavedChangeInTheClientRecord) {
  const std::string keys = "1YPN1000{ENTER}{ENTER}" + typed("250") + "N" + typed("-500");
  // Esc waits from the moment the second change is left.
  on_wait = [this](std::size_t i) {
    // The one key left is the final N. Esc is thus pending when the second change goes to the
    // printer, which drops that change and keeps the first.
    if (script->keys_left() == 1) script->esc_after = static_cast<long>(i);
  };
  run(keys + "N");
  EXPECT_EQ(chart_record(1).History[0], 250);
  EXPECT_EQ(chart_record(2).History[0], -10000);
  EXPECT_EQ(fx.read_client().HistoryTotal[0], 250 - 10000);
  const int last = static_cast<int>(script->waits()) - 1;
  EXPECT_TRUE(script->shows(static_cast<std::size_t>(last), kMenuTitle));
}

TEST_F(Pastyear, AWriteProtectedDiskIsToldOnLine25AndRetried) {
  int shown_at = -1;
  on_wait = [&](std::size_t i) {
    // shown_at limits the error to one injection, so the retry meets a disk that takes the write.
    // The two keys left are the N that saves and the x that answers the message.
    if (script->keys_left() == 2 && shown_at < 0) {
      shown_at = static_cast<int>(i);
      platform::inject_dos_error(platform::doserr::WriteProtected);
    }
  };
  run(adjusted_to_disk() + "1000{ENTER}{ENTER}" + typed("250") + "N" + "x");
  const int told = wait_showing("REMOVE WRITE-PROTECT TAB FROM DATA DISKETTE");
  ASSERT_GE(told, 0);
  EXPECT_EQ(script->row(static_cast<std::size_t>(told), 25),
            "REMOVE WRITE-PROTECT TAB FROM DATA DISKETTE      Press any key");
  EXPECT_EQ(chart_record(1).History[0], 250);
  // Exactly one block: the retry must not append the change a second time.
  EXPECT_EQ(trail(), kOneBlock);
}

}  // namespace
