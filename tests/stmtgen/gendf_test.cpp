// GENDF's start-up, its words, the top lines, the menus and the way out.
#include "stmtgen/gendf_fixture.h"

using namespace kova;
using namespace kova::stmtgen;
using kova::testkit::KeyScript;

namespace {

class GendfRun : public test::GendfTest {};

constexpr const char* kSelectTitle = "F I N A N C I A L   S T A T E M E N T   G E N E R A T O R";
constexpr const char* kMenuTitle = "FINANCIAL STATEMENT GENERATOR MENU";

// The screen row (from 1) of fsg_menu's item k (from 0).
int menu_row(int k) { return 8 + k; }

// Whether item k of fsg_menu is the highlighted one at that wait.
bool highlighted(const KeyScript& keys, std::size_t wait, int k) {
  return testkit::attr_of(keys.screen(wait), menu_row(k), 18, 43) !=
         testkit::attr_of(keys.screen(wait), menu_row(k == 0 ? 1 : 0), 18, 43);
}

}  // namespace

TEST(GendfWords, TakenAsAReportOnlyWhenEveryGivenWordIsSound) {
  struct Case {
    std::vector<std::string> words;
    bool taken;
  } cases[] = {
      {{"BAL1", "~~~", "2", "1", "C:\\RPT\\"}, true},
      {{"BAL1", "ABC"}, true},
      {{"bal1", "abc", "5"}, true},
      {{"BAL1", "ABC", "1", "0"}, true},
      {{"BAL1"}, false},
      {{"BAL1", "ABC", "1", "0", "C:\\", "X"}, false},
      {{"BAL/1", "ABC"}, false},
      {{"BALANCE", "ABC"}, false},
      {{"BAL1", "EXE"}, false},
      {{"BAL1", "AB.C"}, false},
      {{"BAL1", "ABC", "6"}, false},
      {{"BAL1", "ABC", "12"}, false},
      {{"BAL1", "ABC", "1", "2"}, false},
      {{"BAL1", "ABC", "1", "1", "C:\\KOVA\\..\\..\\"}, false},
      {{"BAL1", "ABC", "1", "1", "C:\\R*\\"}, false},
      {{"BAL1", "ABC", "1", "1", "C:\\TOOLONGNAME\\"}, false},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const auto& w : c.words) shown += w + " ";
    EXPECT_EQ(report_words_accepted(c.words), c.taken) << shown;
  }
}

TEST_F(GendfRun, StartedByTheReportRunComesBackToTheReportOnPrint) {
  std::filesystem::create_directories(fx.drives().host('C', "RPT"));
  testkit::write_host_file(fx.drives().host('C', "RPT/BAL1ST"), "");
  KeyScript keys("1");
  EXPECT_EQ(run(keys, {"BAL1", "~~~", "2", "1", "C:\\RPT\\"}), Ended::ScriptRanOut);
  ASSERT_EQ(keys.waits(), 2u);
  EXPECT_TRUE(keys.shows(0, kMenuTitle));
  EXPECT_TRUE(highlighted(keys, 0, 2));  // "3. Print FSG Report"
  // The setup screen names the report of the words, its blank extension and
  // its code type (read from the file in C:\RPT\, which has none: zero).
  EXPECT_EQ(keys.row(1, 6), "             Report:  BAL1  .");
}

TEST_F(GendfRun, WordsOfAReportWithoutFilesOpenNothing) {
  KeyScript keys("0");
  EXPECT_EQ(run(keys, {"NEW1", "ABC", "3", "0", testkit::FixtureClient::kDataPath}), Ended::Replay);
  EXPECT_FALSE(exists("NEW1ST.ABC"));
  EXPECT_FALSE(exists("NEW1LN.ABC"));
}

TEST_F(GendfRun, TwoOrThreeWordsReadOnlyTheWordsGiven) {
  {
    // No code type: the report has no setup to edit.
    KeyScript keys("2x0");
    EXPECT_EQ(run(keys, {"NEW1", "ABC"}), Ended::Replay);
    EXPECT_TRUE(said(keys, "Setup Report not created"));
  }
  {
    // Code type 3, the data directory: the editor opens on the new report.
    KeyScript keys("2");
    EXPECT_EQ(run(keys, {"NEW1", "ABC", "3"}), Ended::ScriptRanOut);
    EXPECT_TRUE(showed(keys, "E D I T   R E P O R T   L I N E S"));
    EXPECT_TRUE(showed(keys, "Code Type: Option Code 1"));
  }
}

TEST_F(GendfRun, RefusedWordsStartWithSelectReport) {
  for (std::vector<std::string> words : std::vector<std::vector<std::string>>{
           {"BAL/1", "ABC"}, {"BAL1", "ABC", "9"}, {"BAL1", "ABC", "1", "1", "C:\\..\\"}}) {
    KeyScript keys("");
    EXPECT_EQ(run(keys, words), Ended::ScriptRanOut);
    ASSERT_EQ(keys.waits(), 1u);
    EXPECT_TRUE(keys.shows(0, kSelectTitle));
  }
}

TEST_F(GendfRun, LeavingWithoutTheStartFlagAsksForTheProgramDiskette) {
  write_config(0);
  {
    KeyScript keys(std::string(test::kNewBal1) + "0cxq");
    EXPECT_EQ(run(keys), Ended::Returned);
    const std::size_t prompt = keys.waits() - 3;
    EXPECT_EQ(keys.row(prompt, 13),
              std::string(18, ' ') + "PLEASE INSERT DISKETTE #1 INTO DRIVE C:\\KOVA\\");
    EXPECT_TRUE(keys.row(keys.waits() - 2, 25).find("REPLAY.EXE is not on this diskette") !=
                std::string::npos);
  }
  {
    // Continue once REPLAY.EXE is in the current directory loads the menu.
    KeyScript keys("0c");
    keys.on_wait = [&](std::size_t i) {
      if (i == 1) testkit::write_host_file(fx.drives().host('C', "REPLAY.EXE"), "");
    };
    EXPECT_EQ(run(keys, {"BAL1", "ABC"}), Ended::Replay);
  }
  {
    // With REPLAY.EXE there, no prompt at all.
    KeyScript keys("0");
    EXPECT_EQ(run(keys, {"BAL1", "ABC"}), Ended::Replay);
    EXPECT_EQ(keys.waits(), 1u);
  }
}

TEST_F(GendfRun, AReplayWithoutItsProgramFileEndsGendf) {
  std::filesystem::remove(fx.program_host("REPLAY.EXE"));
  KeyScript keys("0");
  EXPECT_EQ(run(keys, {"BAL1", "ABC"}), Ended::Returned);
}

TEST_F(GendfRun, TheTopLinesNameTheClientAndItsExtension) {
  const std::string rule(80, static_cast<char>(205));
  {
    KeyScript keys("");
    run(keys);
    EXPECT_EQ(testkit::cells(keys.screen(0), 1, 1, 80),
              "PELMO/LDG Software Series" + std::string(40, ' ') + "FIXTURE CLIENT ");
    EXPECT_EQ(testkit::cells(keys.screen(0), 2, 1, 80),
              "KOVA/LDG         Ext: ABC " + std::string(41, ' ') + "Dec 31, 1999 ");
    EXPECT_EQ(testkit::cells(keys.screen(0), 3, 1, 80), rule);
  }
  {
    write_config(1, ".   ");
    KeyScript keys("");
    run(keys);
    EXPECT_EQ(testkit::cells(keys.screen(0), 2, 1, 26), "KOVA/LDG         Ext: None");
  }
}

TEST_F(GendfRun, AMissingCommonSysLeavesEmptyNamesAndGoesOn) {
  std::filesystem::remove(fx.drives().host('C', "COMMON.SYS"));
  KeyScript keys("");
  EXPECT_EQ(run(keys), Ended::ScriptRanOut);
  EXPECT_EQ(keys.row(0, 1), "PELMO/LDG Software Series");
  EXPECT_EQ(keys.row(0, 2), "KOVA/LDG         Ext: None");
  EXPECT_TRUE(keys.shows(0, kSelectTitle));
}

TEST_F(GendfRun, MenusRememberTheirPositions) {
  write_report("BAL1", '1', "Balance");
  // The list menu and back, the utilities menu: its item 3, back, again.
  KeyScript keys("40" "53{ESC}q0" "5");
  run(keys, {"BAL1", "ABC", "1"});
  // After "4." and its "0." the menu opens on item 4.
  std::size_t back = 0;
  for (std::size_t i = 1; i < keys.waits(); ++i)
    if (keys.shows(i, kMenuTitle)) {
      back = i;
      break;
    }
  ASSERT_GT(back, 0u);
  EXPECT_TRUE(highlighted(keys, back, 3));
  // The utilities menu opened again after its "0." starts on its item 1.
  const std::size_t last = keys.waits() - 1;
  EXPECT_TRUE(keys.shows(last, "FINANCIAL STATEMENT GENERATOR UTILITIES"));
  EXPECT_NE(testkit::attr_of(keys.screen(last), 8, 17, 47),
            testkit::attr_of(keys.screen(last), 9, 17, 47));
  EXPECT_TRUE(showed(keys, "D E L E T E   R E P O R T   F I L E"));
}

TEST_F(GendfRun, TasksThatNeedASetupAnswerSetupReportNotCreated) {
  KeyScript keys(std::string(test::kNewBal1) + "2x3x4x0");
  EXPECT_EQ(run(keys), Ended::Replay);
  int answers = 0;
  for (std::size_t i = 0; i < keys.waits(); ++i)
    if (keys.row(i, 25).find("Setup Report not created") != std::string::npos) ++answers;
  EXPECT_EQ(answers, 3);
  EXPECT_TRUE(keys.shows(keys.waits() - 1, kMenuTitle));
}

TEST_F(GendfRun, ACodeTypeNamesItselfOnTheStatusLine) {
  const char* const names[] = {"LS / Sub Code", "LS Code Only", "Option Code 1", "Option Code 2",
                               "Tax Code"};
  for (char type = '1'; type <= '5'; ++type) {
    write_report("BAL1", type, "Balance");
    KeyScript keys("2");
    run(keys, {"BAL1", "ABC", std::string(1, type)});
    EXPECT_EQ(keys.row(keys.waits() - 1, 6).substr(53),
              std::string("Code Type: ") + names[type - '1'])
        << type;
  }
}

TEST_F(GendfRun, EscOnAnOptionBarIsQuit) {
  write_config(0);
  // Esc on the diskette prompt's Continue/Quit bar ends GENDF.
  KeyScript prompt("0{ESC}");
  EXPECT_EQ(run(prompt, {"BAL1", "ABC"}), Ended::Returned);
  // Esc on Select Report's Revise/Continue/Quit bar at start leaves GENDF
  // without a menu.
  write_config(1);
  KeyScript select("{ENTER}BAL1{ENTER}{ENTER}Sheet{ENTER}{ESC}");
  EXPECT_EQ(run(select), Ended::Replay);
  for (std::size_t i = 0; i < select.waits(); ++i) EXPECT_FALSE(select.shows(i, kMenuTitle));
}
