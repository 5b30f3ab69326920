// GROUPMRG: the exception options, the client loop with its entry, posting
// warning and accumulation, the CONSOL.SEQ blocks, and the way back to
// MERGECLT whether the run finished or was stopped.
#include <gtest/gtest.h>

#include "consol/groupaccum.h"
#include "groupmrg_session.h"
#include "platform/doserror.h"
#include "testkit/crashpoints.h"
#include "testkit/filesize_limit.h"
#include "testkit/polling_keys.h"

using namespace kova;
using testing_consol::GroupmrgTest;
using testing_consol::pick;
using testing_consol::Source;

namespace {

constexpr const char* kOptions = "P R I N T   E X C E P T I O N   R E P O R T";

class Groupmrg : public GroupmrgTest {
 protected:
  // Three clients under the option code 1 key: "A B" in all of them, "C"
  // first met in the third, whose OPTION1 describes it.
  void three_clients() {
    Source a{".AAA", "ALPHA CO"};
    a.add("1000", "AC", 12340).OptionCode1 = "A B";
    a.add("2000", "LC", 5).OptionCode1 = "A B";
    a.codes[2] = {{"A B", "Cash \"and\" banks"}};
    Source b{".BBB", "BETA CO"};
    b.add("1000", "AC", 100).OptionCode1 = "A B";
    Source c{".CCC", "GAMMA CO"};
    c.add("1000", "AC", 50).OptionCode1 = "A B";
    c.add("5000", "EN", -25).OptionCode1 = "C";
    c.codes[2] = {{"A B", "Other text"}, {"C", "Costs, misc."}};
    for (const Source* s : {&a, &b, &c}) write(*s);
  }
};

TEST_F(Groupmrg, ThreeClientsLeaveTheirBlocksInConsolSeqAndChainBack) {
  three_clients();
  const testkit::FolderImage sources = testkit::folder_image(clients());
  // x: the key after the consolidated chart's sort.
  const auto out = run("{ENTER}" + pick(1) + pick(2) + pick(3) + "x", 3, 5, 1);
  EXPECT_EQ(out.chained_to, "MERGECLT");
  EXPECT_EQ(block.HandOver, "BACK");
  EXPECT_EQ(seq(),
            "\"A B\",123.45\r\n\"QQQQ\",0\r\n"
            "\"A B\",1\r\n\"QQQQ\",0\r\n"
            "\"A B\",.5\r\n\"C\",-.25\r\n\"QQQQ\",0\r\n");
  const consol::GroupingRun& run = program->state();
  ASSERT_EQ(run.table.size(), 2);
  EXPECT_EQ(run.table.at(1).description, "Cash \"and\" banks");
  EXPECT_EQ(run.table.at(2).code, "C");
  EXPECT_EQ(run.table.at(2).description, "Costs, misc.");  // from the third client's file
  EXPECT_EQ(run.table.at(2).side, 'D');
  EXPECT_EQ(run.client_names, (std::vector<std::string>{"ALPHA CO", "BETA CO", "GAMMA CO"}));
  ASSERT_EQ(run.client_totals.size(), 3u);
  EXPECT_EQ(run.client_totals[0], (std::vector<data::CodeTotal>{{"A B", 123.45}}));
  EXPECT_EQ(run.table.balance_codes, 1);
  EXPECT_EQ(run.table.income_codes, 1);
  // The output stage merged CONSOL.SEQ and deleted it and wrote the kept
  // files; nothing is written in a source folder.
  EXPECT_FALSE(std::filesystem::exists(cons() / "CONSOL.SEQ"));
  EXPECT_TRUE(std::filesystem::exists(cons() / "PRAMSB.CON"));
  EXPECT_TRUE(std::filesystem::exists(cons() / "PRAMSA.CON"));
  EXPECT_EQ(testkit::folder_image(clients()), sources);
}

TEST_F(Groupmrg, ExceptionOptionsNoExclusionMeansNoReportAndEscChainsBackMakingNoFile) {
  three_clients();
  // Revise: N for the exclusion sets the report's answer to N unasked; the
  // blank-code listing's N; Continue.
  // The bar comes back on Revise, so C continues.
  printer->set_status(platform::lpt::NotBusy);  // no report: the printer is not asked for
  auto out = run("RNNC", 3);
  EXPECT_TRUE(out.script_ended);
  EXPECT_FALSE(program->options().exclude);
  EXPECT_FALSE(program->options().excluded_report);
  EXPECT_FALSE(program->options().blank_listing);
  ASSERT_EQ(script->waits(), 5u);  // the bar, two answers, the bar, the client entry
  EXPECT_EQ(script->row(3, 14).substr(19), "Do you want the report? (Y/N) N");
  EXPECT_EQ(script->row(3, 19).substr(19), "Do you want the report? (Y/N) N");
  EXPECT_TRUE(script->shows(4, "E N T E R   C L I E N T S"));

  EXPECT_TRUE(std::filesystem::exists(cons() / "CONSOL.SEQ"));  // made before the first client
  std::filesystem::remove(cons() / "CONSOL.SEQ");
  out = run("{ESC}", 3);
  EXPECT_EQ(out.chained_to, "MERGECLT");
  EXPECT_TRUE(script->shows(0, kOptions));
  EXPECT_TRUE(std::filesystem::is_empty(cons()));
}

TEST_F(Groupmrg, GivingUpOnThePrinterChainsBackBeforeAnyClient) {
  three_clients();
  printer->set_status(platform::lpt::NotBusy);
  expect_back_before_any_client(run("{ENTER}N", 3));
}

TEST_F(Groupmrg, NoAccountsAndQuitAtThePostingWarningAskForTheSameClientAgain) {
  refusing_clients();
  const auto out = run("{ENTER}" + pick(1) + "x" + pick(2) + "Q" + pick(2) + "C" + pick(3), 2);
  EXPECT_EQ(out.chained_to, "MERGECLT");
  EXPECT_GE(wait_showing("NO ACCOUNTS ON FILE"), 0);
  // Every entry screen after the refusals is still client 1's.
  expect_posting_warning();
  EXPECT_EQ(program->state().client_names, (std::vector<std::string>{"POSTING CO", "GOOD CO"}));
}

TEST_F(Groupmrg, ClientEntryInputs) {
  // The folder holds CHART (a client without an extension) and CHART.PRN.
  Source prn{".PRN", "PRN CO"};
  prn.add("1000", "AC", 100);
  write(prn);
  Source none{".   ", "NO EXTENSION CO"};
  none.add("1000", "AC", 300);
  write(none);
  struct Case {
    const char* path_in;  // the data path CLIENTPICK starts from
    const char* keys;
    bool taken;
    const char* path;     // the data path it leaves
    const char* ext;      // the extension taken
    const char* shown;    // a text shown on the way
  };
  const std::string reserved =
      "The extensions EXE, COM, BAT, BAC, SYS, PRN, WKS, and WK1 are not permitted.";
  const Case cases[] = {
      {"", "B:{ENTER}x{ESC}Q", false, "B:\\", "", "No client files found"},
      {"", "DATA{ENTER}x{ESC}Q", false, "\\", "", "You must specifiy the drive letter, ':', and '\\'"},
      {"", "C:NOPE{ENTER}x{ESC}Q", false, "C:NOPE\\", "", "No client files found"},  // ":" alone will do
      {testing_consol::kClients, "{ENTER}{ESC}xAB{ENTER}{ENTER}", true, "C:\\CLIENTS\\", ".AB ",
       "Please select a new extension"},
      {testing_consol::kClients, "{ENTER}{ESC}x ABx{ESC}x{ESC}Q", false, "C:\\CLIENTS\\", "",
       "Space not permitted -- Need three letters or three spaces"},
      {testing_consol::kClients, "{ENTER}{ESC}xA Bx{ESC}x{ESC}Q", false, "C:\\CLIENTS\\", "",
       "Space not permitted -- Need three letters or three spaces"},
      {testing_consol::kClients, "{ENTER}{ESC}xPRN{ESC}x{ESC}Q", false, "C:\\CLIENTS\\", "",
       reserved.c_str()},
      {testing_consol::kClients, "{ENTER}{DOWN}{ENTER}{ENTER}", true, "C:\\CLIENTS\\", ".PRN", "PRN"},
      {testing_consol::kClients, "{ENTER}{ENTER}{ENTER}", true, "C:\\CLIENTS\\", ".   ",
       "No Client Extension"},
      {testing_consol::kClients, "{ENTER}{ESC}x   {ENTER}", true, "C:\\CLIENTS\\", ".   ",
       "No Client Extension"},
      {testing_consol::kClients, "{ENTER}{ESC}xA/B{ESC}x{ESC}Q", false, "C:\\CLIENTS\\", "",
       "Only letters, digits and ( ) { } @ # $ % & ! are permitted in an extension."},
      {testing_consol::kClients, "{ENTER}{ENTER}R{ENTER}{DOWN}{ENTER}{ENTER}", true,
       "C:\\CLIENTS\\", ".PRN", "CLIENT 2 OF 3"},
      {testing_consol::kClients, "{ESC}C{ENTER}{ENTER}{ENTER}", true, "C:\\CLIENTS\\", ".   ",
       " YOU ARE ABOUT TO STOP THE CONSOLIDATION PROCESS"},
      {testing_consol::kClients, "{ESC}Q", false, "C:\\CLIENTS\\", "", "<Esc> to Quit"},
  };
  for (const Case& c : cases) {
    testkit::KeyScript keys(c.keys);
    lib::ChainBlock b = fx.block();
    b.DataPath = c.path_in;
    b.ClientExt = ".XYZ";
    lib::Frame frame(b);
    consol::WordBarMemory bars;
    int continued = 0;
    bool taken = false;
    try {
      taken = consol::CLIENTPICK(frame, 2, 3, bars, [&] { ++continued; });
    } catch (const platform::ScriptEnded&) {
      ADD_FAILURE() << "keys ran out: " << c.keys;
    }
    EXPECT_EQ(taken, c.taken) << c.keys;
    EXPECT_EQ(continued, c.taken ? 1 : 0) << c.keys;
    EXPECT_EQ(keys.keys_left(), 0u) << c.keys;
    EXPECT_EQ(b.DataPath, c.path) << c.keys;
    if (c.taken) {
      EXPECT_EQ(b.ClientExt, c.ext) << c.keys;
    }
    bool shown = false;
    for (std::size_t i = 0; i < keys.waits(); ++i) shown = shown || keys.shows(i, c.shown);
    EXPECT_TRUE(shown) << c.keys << " shows " << c.shown;

  }
}

TEST_F(Groupmrg, AClientWithoutAnExtensionIsReadFromFilesWithoutOne) {
  Source none(".   ", "PLAIN CO");
  none.add("1000", "AC", 700);
  write(none);
  ASSERT_TRUE(std::filesystem::exists(clients() / "CHART"));
  const auto out = run("{ENTER}" + pick(1), 1);
  EXPECT_EQ(out.chained_to, "MERGECLT");
  EXPECT_EQ(seq(), "\"BLANK\",7\r\n\"QQQQ\",0\r\n");
  EXPECT_EQ(program->state().client_names, std::vector<std::string>{"PLAIN CO"});
  EXPECT_GE(wait_showing("No Client Extension"), 0);
}

TEST_F(Groupmrg, DiskettePromptsTellEachClientsNumberAndWaitForAChart) {
  Source a(".AAA", "FIRST CO");
  a.add("1000", "AC", 100);
  Source b(".BBB", "SECOND CO");
  b.add("1000", "AC", 200);
  // The consolidation data diskette, then the first client's diskette: the
  // drive is empty at the first key, so the prompt is told again.
  script = std::make_unique<testkit::KeyScript>("{ENTER}" "x" "x" "x" "x" + pick(1) + "x" +
                                                pick(2));
  script->on_wait = [&](std::size_t wait) {
    if (wait == 4) write(a);
    if (wait == 9) {
      std::filesystem::remove_all(clients());
      std::filesystem::create_directories(clients());
      write(b);
    }
  };
  const auto out = run_with(2, 1, 1, [](lib::ChainBlock& diskettes) {
    diskettes.ConsFlag = 0;
    diskettes.DataDiskFlag = 0;
  });
  EXPECT_EQ(out.chained_to, "MERGECLT");
  const int cons = wait_showing("Insert consolidation data diskette in drive C:\\KOVA\\CONS\\");
  ASSERT_GE(cons, 0);
  EXPECT_EQ(script->row(static_cast<std::size_t>(cons), 8).find("Insert"), 16u);
  const int first = wait_showing("Insert KOVA/LDG data diskette (1 of 2) in drive C:\\CLIENTS\\");
  ASSERT_GE(first, 0);
  EXPECT_GE(wait_showing("No KOVA/LDG data found on drive C:\\CLIENTS\\", first), 0);
  EXPECT_GE(wait_showing("Insert KOVA/LDG data diskette (2 of 2) in drive C:\\CLIENTS\\", first), 0);
  EXPECT_EQ(program->state().client_names, (std::vector<std::string>{"FIRST CO", "SECOND CO"}));
  EXPECT_EQ(seq(), "\"BLANK\",1\r\n\"QQQQ\",0\r\n\"BLANK\",2\r\n\"QQQQ\",0\r\n");
}

}  // namespace
