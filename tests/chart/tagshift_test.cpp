// TAGSHIFT's start, its chains back, the copy menu, and the copies of
// grouping codes and of account balances, run in-process on a small chart.
#include <gtest/gtest.h>

#include "data/chart.h"
#include "data/fields.h"
#include "data/header.h"
#include "platform/doserror.h"
#include "platform/keyscript.h"
#include "tagshift_session.h"
#include "testkit/filesize_limit.h"
#include "testkit/fixture_client.h"

using namespace kova;
using testing_chart::Installed;
using testing_chart::run_tagshift;
using testing_chart::shown;
using testkit::FixtureClient;
using testkit::read_host_file;

namespace {

constexpr const char* kCopyMenu = " COPY BALANCES OR GROUPING CODES ";

// A chart of five accounts, each of another type, and one deleted record. The types let the
// balance tests tell the accounts inside a class from those outside it, and the balances differ so
// that a copy from the wrong field shows.
class Tagshift : public ::testing::Test {
 protected:
  Tagshift() {
    add("10000001", "Cash", "AC", "Cash remark", 1000, 400);
    add("20000002", "Payables", "LC", "Payables remark", -2000, -900);
    add("30000003", "Sales", "IN", "Sales remark", -5000, -4500);
    add("40000004", "Expenses", "EN", "Expense remark", 3000, 2500);
    add("50000005", "Memo", "MN", "Memo remark", 700, 600);
    // The deleted record counts as a record of the chart, so count() is 6 and the copies are
    // checked on it too.
    fx.add_account(std::string(data::kDeletedAccount), "Gone");
  }

  void add(const std::string& number, const std::string& title, const std::string& type,
           const std::string& remarks, double book, double tax) {
    auto& a = fx.add_account(number, title, type, "LS", "04", book);
    a.Tax = tax;
    // One more than the book balance, so that the two can be told apart: Cash has 1000 and 1001.
    a.Adjusted = book + 1;
    a.Remarks = remarks;
    // Filled in, so that a copy of blanks over it makes a visible change.
    a.OptionCode2 = "OPT2";
    a.WorkPaperRef = "WP";
  }

  // TAGSHIFT entered from TOOLKITS's copy choice, with the keys.
  testing_chart::Outcome run(const std::string& keys, const std::string& handover = "") {
    // Writes the fixture afresh, so each run starts from the same chart and header whatever the
    // run before it did. A test that needs its own bytes in a file, or two runs on the same files,
    // must call run_tagshift itself.
    fx.write();
    // Read back from the file, so that before and after have both gone through the same decoding.
    before = fx.read_chart(count());
    block = fx.block();
    script.emplace(keys);
    return run_tagshift(block, handover);
  }

  int count() const { return static_cast<int>(fx.accounts.size()); }
  std::vector<data::ChartRecord> after() const { return fx.read_chart(count()); }
  int posting_flag() const { return fx.read_header()[data::headr::PostingNeeded]; }

  FixtureClient fx;
  lib::ChainBlock block;
  // Made anew by each run and kept afterwards, so a test can look at the screens once the program
  // has ended.
  std::optional<testkit::KeyScript> script;
  std::vector<data::ChartRecord> before;
};

TEST_F(Tagshift, WithoutTheStartMarkerItEndsAtOnce) {
  fx.write();
  block = fx.block();
  block.StartMarker.clear();
  testkit::KeyScript keys("");
  // The program must end before it asks for a key, hence no waits at all.
  EXPECT_TRUE(run_tagshift(block, "").ended);
  EXPECT_EQ(keys.waits(), 0u);
}

TEST_F(Tagshift, TheStartKeepsHandOverAndDatesAndTakesNameAndCodeFromTheRecord) {
  fx.client.Name = "Q";  // a one-character name, which the common start leaves
  const std::string clien = [&] {
    fx.write();
    std::string bytes = read_host_file(fx.host("CLIEN"));
    // Changes three bytes in place, which keeps the length of the record. They are expected as
    // ClientCode3 after the start.
    bytes.replace(290, 3, "XYZ");
    return bytes;
  }();
  testkit::write_host_file(fx.host("CLIEN"), clien);
  block = fx.block();
  // A month and a year made up for the test: if the start took the dates from the client's files,
  // they would not survive.
  block.FyeMonth = "Zzz ";
  block.FyeYear = 1234;
  block.HandOver = "OTHER";
  testkit::KeyScript keys("");
  auto program = chart::make_tagshift();
  EXPECT_TRUE(testing_chart::run_program(*program, block).script_ended);
  EXPECT_TRUE(keys.shows(0, kCopyMenu));
  EXPECT_EQ(block.HandOver, "OTHER");
  EXPECT_EQ(block.ClientName, "Q");
  EXPECT_EQ(block.ClientCode3, "XYZ");
  EXPECT_EQ(block.FyeMonth, "Zzz ");
  EXPECT_EQ(block.FyeYear, 1234);
}

TEST_F(Tagshift, TheCopyMenuLeavesForTheUtilitiesProgram) {
  // The chain looks for the program file, so it has to be there; the next test shows what happens
  // without it.
  Installed installed(fx, {"TOOLKITS"});
  for (const char* key : {"0", "{ESC}"}) {
    const auto out = run(key, "OTHER");
    EXPECT_EQ(out.chained_to, "TOOLKITS") << key;
    // Leaving from the menu empties the hand-over, although the program was entered with OTHER.
    EXPECT_EQ(block.HandOver, "") << key;
    EXPECT_NE(testkit::screen_row(12).find("LOADING ... UTILITIES PROGRAM"), std::string::npos);
  }
}

TEST_F(Tagshift, WithoutTheUtilitiesProgramQuitShowsTheCopyMenuAgain) {
  const auto out = run("0q");
  EXPECT_TRUE(out.script_ended);
  // Wait 0 is the menu that takes 0, wait 1 the message that takes q, and wait 2 the menu again,
  // where the keys run out.
  ASSERT_EQ(script->waits(), 3u);
  EXPECT_TRUE(script->shows(1, "Program file 'TOOLKITS.EXE' not found."));
  EXPECT_TRUE(script->shows(2, kCopyMenu));
}

TEST_F(Tagshift, AChainBackGivenUpShowsTheCopyMenu) {
  // The conversion left at once, and the set-up left by Esc.
  for (const char* handover : {"TAXCONV", "EXIST"}) {
    // The set-up needs more keys to leave: x for its first screen, Esc at the pick list, x for the
    // message and Esc at the extension. The q then answers Quit in both cases.
    const auto out = run(std::string(handover) == "EXIST" ? "x{ESC}x{ESC}q" : "{ESC}q", handover);
    EXPECT_TRUE(out.script_ended) << handover;
    const std::size_t last = script->waits() - 1;
    EXPECT_TRUE(script->shows(last - 1, "Continue  Quit")) << handover;
    EXPECT_TRUE(script->shows(last, kCopyMenu)) << handover;
    // A chain that was given up leaves the hand-over as it was on entry.
    EXPECT_EQ(block.HandOver, handover);
  }
}

TEST_F(Tagshift, GroupingCodeCopies) {
  struct Case {
    // Source, target and Continue; the 2 of the copy menu is put in front. A single digit needs
    // Enter, while a second digit completes the number: 103 is source 10 and target 3, and 117 is
    // source 11 and target 7.
    const char* keys;
    // Lambdas without captures turn into plain function pointers, so a case can hold its own way
    // of reading the field and of working out what is expected. Account 10000001 gives the
    // reference 100000, and Cash remark gives the lead sheet code Ca.
    std::string (*field)(const data::ChartRecord&);
    std::string (*expected)(const data::ChartRecord&);
  } cases[] = {
      // Account number into the work paper reference: its first 6 characters.
      {"1{ENTER}9{ENTER}{ENTER}", [](const data::ChartRecord& r) { return r.WorkPaperRef; },
       [](const data::ChartRecord& r) { return r.AccountNumber.substr(0, 6); }},
      // Remarks into the lead sheet code: their first 2 characters.
      {"103{ENTER}{ENTER}", [](const data::ChartRecord& r) { return r.LeadSheetCode; },
       [](const data::ChartRecord& r) { return r.Remarks.substr(0, 2); }},
      // Blanks empty option code 2.
      {"117{ENTER}{ENTER}", [](const data::ChartRecord& r) { return r.OptionCode2; },
       [](const data::ChartRecord&) { return std::string(5, ' '); }},
  };
  for (const auto& c : cases) {
    const auto out = run(std::string("2") + c.keys);
    EXPECT_TRUE(out.script_ended) << c.keys;
    const auto got = after();
    // Asserted, because the loop uses the same index for both charts.
    ASSERT_EQ(got.size(), before.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(c.field(got[i]), c.expected(before[i])) << c.keys << " record " << i + 1;
      // The fields the cases aim at are put back to their old values, so that this comparison
      // covers the rest of the record.
      data::ChartRecord rest = got[i];
      rest.WorkPaperRef = before[i].WorkPaperRef;
      rest.LeadSheetCode = before[i].LeadSheetCode;
      rest.OptionCode2 = before[i].OptionCode2;
      EXPECT_EQ(rest, before[i]) << c.keys << " record " << i + 1;
    }
    EXPECT_EQ(posting_flag(), 1) << c.keys;
    EXPECT_TRUE(script->shows(script->waits() - 1, kCopyMenu)) << c.keys;
    EXPECT_FALSE(shown(*script, "C  A  U  T  I  O  N")) << c.keys;
  }
}

TEST_F(Tagshift, ACopyChangesOnlyTheTargetFieldOfEachRecord) {
  fx.write();
  std::string chart = read_host_file(fx.host("CHART"));
  // A copy that decoded a record and wrote it out again from its fields would lose these bytes.
  chart.replace(226, 4, "KEEP");  // bytes no field holds
  testkit::write_host_file(fx.host("CHART"), chart);
  block = fx.block();
  // The balance copy first: the grouping copy raises the posting-needed flag.
  for (const char* keys : {"131{ENTER}11{ENTER}", "21{ENTER}9{ENTER}{ENTER}"}) {
    testkit::KeyScript typed(keys);
    // Called directly, since run() would write the fixture again and wipe out both the marked
    // bytes and the first copy.
    run_tagshift(block, "");
  }
  const std::string after = read_host_file(fx.host("CHART"));
  ASSERT_EQ(after.size(), chart.size());
  EXPECT_EQ(after.substr(226, 4), "KEEP");
  EXPECT_EQ(after.substr(44, 6), "100000");                // the work paper reference
  EXPECT_EQ(after.substr(194, 8), after.substr(50, 8));   // report history = book
  std::string expected = chart;
  // Builds the whole expected file from the old bytes. In the second record, for example, the
  // reference is at 240 + 44 = 284 and takes the six bytes from 240.
  for (std::size_t at = 0; at < chart.size(); at += 240) {
    expected.replace(at + 44, 6, chart.substr(at, 6));
    expected.replace(at + 194, 8, chart.substr(at + 50, 8));
  }
  EXPECT_EQ(after, expected);
}

TEST_F(Tagshift, GroupingTargetsThatAreRefused) {
  struct Case {
    // Only numbers that exist get as far as a message. 11 is a source but no target, and 12 is
    // neither, so both are refused with a beep as soon as the second digit is typed.
    const char* keys;
    const char* message;  // nullptr: a beep
  } cases[] = {
      {"1{ENTER}1{ENTER}", "CANNOT COPY TO ACCOUNT NUMBER"},
      {"3{ENTER}2{ENTER}", "CANNOT COPY TO ACCOUNT TYPE"},
      {"3{ENTER}5{ENTER}", "CANNOT COPY TO ANALYTICAL REVIEW CODE"},
      {"6{ENTER}6{ENTER}", "CANNOT COPY TO SAME CODE"},
      {"3{ENTER}11", nullptr},
      {"12", nullptr},
  };
  for (const auto& c : cases) {
    run(std::string("2") + c.keys);
    const std::size_t last = script->waits() - 1;
    if (c.message) {
      EXPECT_NE(script->row(last, 23).find(c.message), std::string::npos) << c.keys;
    } else {
      EXPECT_EQ(platform::video().beeps(), 1) << c.keys;
      // After the beep the same question is still on the screen.
      EXPECT_TRUE(script->shows(last, "Copy from:")) << c.keys;
    }
    EXPECT_EQ(after(), before) << c.keys;
    EXPECT_EQ(posting_flag(), 0) << c.keys;
  }
}

TEST_F(Tagshift, ReviseAsksAgainAndEscLeavesWithNothingWritten) {
  // R goes back from the bar to the questions, where 6 is given as a new answer before Esc leaves.
  run("21{ENTER}9{ENTER}R6{ENTER}{ESC}");
  EXPECT_TRUE(script->shows(script->waits() - 1, kCopyMenu));
  EXPECT_EQ(after(), before);
  EXPECT_EQ(posting_flag(), 0);
}

TEST_F(Tagshift, TheBackupReminderDoesNotWaitForAKey) {
  fx.write();
  block = fx.block();
  block.ReminderMode = -1;
  // Low enough for this one copy to raise the reminder, as ReminderRaised shows below.
  block.WriteLimit = 3;
  testkit::KeyScript keys("21{ENTER}9{ENTER}{ENTER}");
  run_tagshift(block, "");
  EXPECT_EQ(block.ReminderRaised, -1);
  // A wait for each of the six keys, and the menu again: none for the
  // reminder.
  EXPECT_EQ(keys.waits(), 7u);
  EXPECT_TRUE(keys.shows(6, kCopyMenu));
}

TEST_F(Tagshift, AWriteProtectedDiskIsToldOnLine25AndTheWriteRetriedAfterAKey) {
  fx.write();
  before = fx.read_chart(count());
  block = fx.block();
  const std::string to_continue = "21{ENTER}9{ENTER}";
  testkit::KeyScript keys(to_continue + "{ENTER}x");
  // The five keys before the bar use waits 0 to 4, so the error is set at wait 5 and meets the
  // write that follows Enter. The message is then wait 6 and the menu wait 7, eight waits in all.
  const std::size_t bar = platform::parse_key_script(to_continue).size();
  keys.on_wait = [&](std::size_t wait) {
    if (wait == bar) platform::inject_dos_error(platform::doserr::WriteProtected);
  };
  run_tagshift(block, "");
  ASSERT_EQ(keys.waits(), bar + 3);
  EXPECT_EQ(keys.row(bar + 1, 25),
            "  REMOVE WRITE-PROTECT TAB FROM DATA DISKETTE    Press any key");
  EXPECT_TRUE(keys.shows(bar + 2, kCopyMenu));
  // The retry must finish the copy and not just return to the menu.
  EXPECT_EQ(after()[0].WorkPaperRef, "100000");
  EXPECT_EQ(posting_flag(), 1);
}

TEST_F(Tagshift, AFullDiskLeavesTheChartAndHeaderAsTheyWereAndShowsTheCopyMenu) {
  for (const char* keys : {"21{ENTER}9{ENTER}{ENTER}x", "131{ENTER}11{ENTER}x"}) {
    // Written before the limit is set: the chart of 6 records takes 1440 bytes, and the limit is
    // 480.
    fx.write();
    const std::string chart = read_host_file(fx.host("CHART"));
    const std::string header = read_host_file(fx.host("HEADR"));
    block = fx.block();
    testkit::KeyScript typed(keys);
    {
      // Ends with the block, so only the program's run is held to it.
      testkit::FileSizeLimit limit(2 * data::kChartRecordLength);
      run_tagshift(block, "");
    }
    EXPECT_TRUE(shown(typed, "DISK FULL")) << keys;
    EXPECT_TRUE(typed.shows(typed.waits() - 1, kCopyMenu)) << keys;
    EXPECT_EQ(read_host_file(fx.host("CHART")), chart) << keys;
    EXPECT_EQ(read_host_file(fx.host("HEADR")), header) << keys;
  }
}

TEST_F(Tagshift, BalanceCopies) {
  using R = data::ChartRecord;
  struct Case {
    // Class 1 takes IN and EN, class 2 takes AC and LC, and class 3 takes all. Source 13 stands
    // for zero. So 2132 is class 2, source 13 and target 2, which clears the adjusted balances of
    // Cash and Payables; Memo, of type MN, is in neither of the first two classes.
    const char* keys;  // the class, the source, the target and Continue
    double (*field)(const R&);
    double (*expected)(const R&);  // of the account before, when in the class
    const char* types;             // the types in the class; nullptr: all
    // The posting-needed flag afterwards: raised by copies into the book and adjusted balances,
    // but not by those into the histories.
    int flag;
  } cases[] = {
      {"14{ENTER}1{ENTER}{ENTER}", [](const R& r) { return r.Book; },
       [](const R& r) { return r.Tax; }, "IN EN", 1},
      {"31{ENTER}11{ENTER}", [](const R& r) { return r.ReportHistory; },
       [](const R& r) { return r.Book; }, nullptr, 0},
      {"2132{ENTER}{ENTER}", [](const R& r) { return r.Adjusted; },
       [](const R&) { return 0.0; }, "AC LC", 1},
      {"32{ENTER}5{ENTER}{ENTER}", [](const R& r) { return r.History[0]; },
       [](const R& r) { return r.Adjusted; }, nullptr, 0},
  };
  for (const auto& c : cases) {
    run(std::string("1") + c.keys);
    const auto got = after();
    ASSERT_EQ(got.size(), before.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      const std::string type(data::trimmed(before[i].AccountType));
      // An empty type has to be ruled out first, because find() of an empty string succeeds at
      // position 0 and would put the record in every class.
      const bool in = !c.types || (!type.empty() && std::string(c.types).find(type) != std::string::npos);
      if (in) {
        EXPECT_EQ(c.field(got[i]), c.expected(before[i])) << c.keys << " record " << i + 1;
      } else {
        // Outside the class the whole record must be unchanged, not just the target field.
        EXPECT_EQ(got[i], before[i]) << c.keys << " record " << i + 1;
      }
    }
    EXPECT_EQ(posting_flag(), c.flag) << c.keys;
    // Back at the balances for another copy within the class.
    EXPECT_TRUE(script->shows(script->waits() - 1, "From the above list")) << c.keys;
  }
}

TEST_F(Tagshift, BalanceCopiesThatAreRefused) {
  struct Case {
    // After the class 3, 1313 is source 13 and target 13: zero can be copied from but not to.
    const char* keys;
    const char* message;  // nullptr: a beep
  } cases[] = {
      {"31313", nullptr},  // 13 is no target
      {"314", nullptr},    // no balance 14
      {"32{ENTER}2{ENTER}", "BALANCES CANNOT BE TRANSFERED TO THEMSELVES"},
  };
  for (const auto& c : cases) {
    run(std::string("1") + c.keys);
    const std::size_t last = script->waits() - 1;
    if (c.message) {
      EXPECT_NE(script->row(last, 23).find(c.message), std::string::npos) << c.keys;
    } else {
      EXPECT_EQ(platform::video().beeps(), 1) << c.keys;
      EXPECT_TRUE(script->shows(last, "From the above list")) << c.keys;
    }
    EXPECT_EQ(after(), before) << c.keys;
  }
}

TEST_F(Tagshift, TheCautionComesBeforeTheBalanceCopyOnlyWhenPostingIsNeeded) {
  // Set in the fixture's header, which each run below writes out again, so the flag is up for the
  // first three runs.
  fx.header[data::headr::PostingNeeded] = 1;
  run("1{ESC}");
  ASSERT_GE(script->waits(), 3u);
  EXPECT_TRUE(script->shows(1, "C  A  U  T  I  O  N"));
  EXPECT_TRUE(script->shows(1, "YOU HAVE MADE CHANGES IN YOUR CHART OF ACCOUNTS"));
  EXPECT_TRUE(script->shows(2, kCopyMenu));
  // C goes on from the caution to the balance copy, where Esc went back to the menu.
  run("1C");
  EXPECT_TRUE(script->shows(2, "COPY ACCOUNT BALANCES"));
  // The flag is still up, yet the grouping codes come at once, without the caution.
  run("2");
  EXPECT_TRUE(script->shows(1, "C O P Y   G R O U P I N G   C O D E S"));
  fx.header[data::headr::PostingNeeded] = 0;
  run("1");
  EXPECT_TRUE(script->shows(1, "COPY ACCOUNT BALANCES"));
}

}  // namespace
