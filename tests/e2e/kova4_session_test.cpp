#include <gtest/gtest.h>

#include "data/chart.h"
#include "data/codefile.h"
#include "data/header.h"
#include "e2e/run_kova.h"
#include "testkit/tempdir.h"

using kova::e2e::run_kova;
using kova::testkit::read_host_file;
using kova::testkit::write_host_file;
namespace fs = std::filesystem;

namespace {

// The screens a run showed at its waits for a key, each 25 lines.
std::vector<std::string> screens_of(const std::string& text) {
  std::vector<std::string> out;
  std::size_t pos = 0;
  while ((pos = text.find("--- screen ", pos)) != std::string::npos) {
    pos = text.find('\n', pos) + 1;
    std::size_t end = text.find("--- screen ", pos);
    out.push_back(text.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
  }
  return out;
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The first screen from `from` on that shows `text`, or -1.
int find_screen(const std::vector<std::string>& screens, const std::string& text,
                std::size_t from = 0) {
  for (std::size_t i = from; i < screens.size(); ++i)
    if (contains(screens[i], text)) return static_cast<int>(i);
  return -1;
}

// Line 1 of a screen without its trailing blanks.
std::string title_line(const std::string& screen) {
  std::string line = screen.substr(0, screen.find('\n'));
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

class Kova4Session : public ::testing::Test {
 protected:
  std::string home() const { return (dir.path() / "home").string(); }
  fs::path data(const std::string& name) const { return dir.path() / "home/C/KOVA/DATA" / name; }
  fs::path programs(const std::string& name) const { return dir.path() / "home/C/KOVA" / name; }
  std::string file(const char* name) const { return (dir.path() / name).string(); }

  // Runs a headless session and keeps its screens.
  kova::e2e::Run session(const std::string& keys, std::vector<std::string> more = {},
                         const std::map<std::string, std::string>& env = {}) {
    fs::remove(file("screens.txt"));
    std::vector<std::string> args{"--home", home(), "--headless", "--keys", keys, "--screens",
                                  file("screens.txt"), "--dump-screen", file("screen.txt")};
    args.insert(args.end(), more.begin(), more.end());
    auto run = run_kova(args, env);
    screens = screens_of(read_host_file(file("screens.txt")));
    last = read_host_file(file("screen.txt"));
    return run;
  }

  // A shell script that leaves the file "ran" behind, for $SHELL.
  std::string fake_shell() const {
    std::string shell = file("shell.sh");
    write_host_file(shell, "#!/bin/sh\necho ran > " + file("ran") + "\n");
    fs::permissions(shell, fs::perms::owner_all);
    return shell;
  }

  // Creates the client .ABC on a fresh home and ends the session.
  void create_acme() {
    auto run = session("2ABCACME CORPORATION{ENTER}123199c0");
    ASSERT_EQ(run.status, 0) << run.err;
  }

  kova::testkit::TempDir dir;
  std::vector<std::string> screens;
  std::string last;
};

const char* kNewClient = "2ABCACME CORPORATION{ENTER}123199c";

}  // namespace

TEST_F(Kova4Session, ANewUserCreatesAClientVisitsProgramsAndEndsTheSession) {
  // New client .ABC, then Reports and back, the chart program and back, end.
  auto run = session(std::string(kNewClient) + "30" + "10" + "0");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const int first = find_screen(screens, "S E L E C T   C L I E N T");
  ASSERT_GE(first, 0);
  // No fiscal year end on line 2 before a client is chosen.
  EXPECT_TRUE(contains(screens[first], "\nKOVA/LDG         Ext: None" + std::string(54, ' ') + "\n"))
      << screens[first];
  const int created = find_screen(screens, "M A I N   M E N U");
  ASSERT_GE(created, 0);
  EXPECT_TRUE(contains(screens[created], "ACME CORPORATION"));
  EXPECT_TRUE(contains(screens[created], "Ext: ABC"));
  EXPECT_TRUE(contains(screens[created], "Dec  31, 1999"));
  const int reports = find_screen(screens, "R E P O R T S   M E N U", created);
  ASSERT_GT(reports, created);
  const int back = find_screen(screens, "M A I N   M E N U", reports);
  ASSERT_GT(back, reports);
  ASSERT_GT(find_screen(screens, "CLIENT CHART OF ACCOUNTS PROCESSING", back), back);
  // The closing texts.
  EXPECT_TRUE(contains(last, "KOVA/LDG Session ended"));
  EXPECT_TRUE(contains(last, "DON'T FORGET TO BACK UP YOUR DATA FILES"));
  EXPECT_TRUE(contains(last, "KOVA/LDG active for 0 hours 1 minutes"));
  // The client's files, in the data folder of the default configuration.
  for (const char* f : {"CHART", "CLIEN", "HEADR", "LDSHT", "LDSHTSUB", "OPTION1", "OPTION2",
                        "TAXCODE"})
    EXPECT_TRUE(fs::exists(data(std::string(f) + ".ABC"))) << f;
  EXPECT_EQ(read_host_file(data("CLIEN.ABC")).substr(0, 16), "ACME CORPORATION");
  EXPECT_EQ(read_host_file(data("CLIEN.ABC")).substr(154, 6), "123199");
  EXPECT_EQ(read_host_file(data("HEADR.ABC")), std::string(26, '\0'));
  EXPECT_TRUE(fs::exists(data("START.ABC")));
  // What the first start installed.
  EXPECT_TRUE(fs::exists(fs::path(home()) / "KOVA.CFG"));
  EXPECT_TRUE(contains(read_host_file(programs("ERROR.TXT")), "61,The disk is full"));
  for (const char* p : {"KOVA4.EXE", "ACCTMAIN.EXE", "REPORTS.EXE"})
    EXPECT_TRUE(fs::exists(programs(p))) << p;
}

TEST_F(Kova4Session, TheClientOptionOpensTheMainMenuAtOnce) {
  create_acme();
  auto run = session("0", {"--client", ".abc"});
  EXPECT_EQ(run.status, 0) << run.err;
  ASSERT_FALSE(screens.empty());
  EXPECT_TRUE(contains(screens[0], "M A I N   M E N U"));
  EXPECT_TRUE(contains(screens[0], "ACME CORPORATION"));
}

TEST_F(Kova4Session, AnUnknownClientIsToldAndTheChoiceOfClientsFollows) {
  create_acme();
  auto run = session("x1{ENTER}0", {"--client", ".XYZ"});
  EXPECT_EQ(run.status, 0) << run.err;
  ASSERT_GE(screens.size(), 3u);
  EXPECT_TRUE(contains(screens[0], "CLIENT .XYZ NOT FOUND"));
  EXPECT_TRUE(contains(screens[2], " .ABC  ACME CORPORATION"));
  EXPECT_TRUE(contains(screens[3], "ACME CORPORATION"));
}

TEST_F(Kova4Session, ProgramsNotYetInstalledAnswerWithTheMissingProgramText) {
  create_acme();
  auto run = session("4q5q74{ESC}00", {"--client", ".ABC"});
  EXPECT_EQ(run.status, 0) << run.err;
  // The historical maintenance program is there: a client without accounts
  // gets its message and goes back to the main menu.
  EXPECT_GE(find_screen(screens, "H I S T O R I C A L   F I L E   M A I N T E N A N C E"), 0);
  EXPECT_GE(find_screen(screens, "NO ACCOUNTS IN FILE             Press any key"), 0);
  // The new fiscal year program is there too: Quit on its caution box.
  EXPECT_GE(find_screen(screens, "You have indicated you want to start a new year."), 0);
  // The utilities program is there, and its consolidation: Esc leaves the
  // consolidated client's dialogue for the UTILITIES MENU.
  const int dialogue = find_screen(screens, "A client extension and name are needed.");
  ASSERT_GE(dialogue, 0);
  EXPECT_GE(find_screen(screens, "UTILITIES MENU", static_cast<std::size_t>(dialogue) + 1), 0);
}

TEST_F(Kova4Session, ARemovedProgramFileIsMissingUntilTheNextStartPutsItBack) {
  create_acme();
  fs::remove(programs("REPORTS.EXE"));
  // The program switch of the next session writes the marker back first.
  auto run = session("30", {"--client", ".ABC"});
  EXPECT_EQ(run.status, 3);
  EXPECT_GE(find_screen(screens, "R E P O R T S   M E N U"), 0);
}

TEST_F(Kova4Session, ClientChoiceIgnoresStrayFiles) {
  create_acme();
  write_host_file(data("CLIEN"), "no extension");
  write_host_file(data("CHART.XYZ"), "a chart without a client record");
  write_host_file(data("FOO.TXT"), "notes");
  write_host_file(data("CLIEN.TXT"), "");
  auto run = session("1{DOWN}{ENTER}0");
  EXPECT_EQ(run.status, 0) << run.err;
  const int list = find_screen(screens, " Clients ");
  ASSERT_GE(list, 0);
  EXPECT_TRUE(contains(screens[list], " .ABC  ACME CORPORATION"));
  EXPECT_FALSE(contains(screens[list], ".XYZ"));
  EXPECT_FALSE(contains(screens[list], ".TXT"));
  EXPECT_GE(find_screen(screens, "M A I N   M E N U", list), 0);
}

// A consolidated client of two letters stands in the list with its name in
// the column of the others, and opens on its own files.
TEST_F(Kova4Session, AClientOfTwoLettersIsListedInLineAndOpens) {
  create_acme();
  write_host_file(data("CLIEN.CO"), read_host_file(data("CLIEN.ABC")));
  write_host_file(data("CHART.CO"), read_host_file(data("CHART.ABC")));
  write_host_file(data("HEADR.CO"), read_host_file(data("HEADR.ABC")));
  auto run = session("1{DOWN}{ENTER}0");
  EXPECT_EQ(run.status, 0) << run.err;
  const int list = find_screen(screens, " Clients ");
  ASSERT_GE(list, 0);
  EXPECT_TRUE(contains(screens[list], " .ABC  ACME CORPORATION"));
  EXPECT_TRUE(contains(screens[list], " .CO   ACME CORPORATION"));
  const int menu = find_screen(screens, "M A I N   M E N U", list);
  ASSERT_GE(menu, 0);
  EXPECT_TRUE(contains(screens[menu], "Ext: CO "));
}

TEST_F(Kova4Session, ATypedExtensionCanNameNoFileOutsideTheDataFolder) {
  auto run = session("2../x..{ESC}0");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_GE(find_screen(screens, "THE EXTENSION IS THREE LETTERS OR DIGITS"), 0);
  EXPECT_TRUE(fs::is_empty(data("")));
  // Nothing was written beside the data folder but the suite's own files.
  for (const auto& e : fs::directory_iterator(dir.path() / "home/C/KOVA")) {
    const std::string n = e.path().filename().string();
    const auto x = e.path().extension();
    EXPECT_TRUE(n == "DATA" || n == "ERRFILE.DAT" || x == ".EXE" || x == ".SYS" || x == ".TXT")
        << n;
  }
  for (const auto& e : fs::directory_iterator(dir.path() / "home/C"))
    EXPECT_EQ(e.path().filename(), "KOVA");
}

TEST_F(Kova4Session, AnExistingExtensionAndABadDateAreRefused) {
  create_acme();
  auto run = session("2ABCxDEFBETA{ENTER}133199x123199q0");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_GE(find_screen(screens, "CLIENT .ABC ALREADY EXISTS"), 0);
  EXPECT_GE(find_screen(screens, "INVALID DATE"), 0);
  EXPECT_FALSE(fs::exists(data("CLIEN.DEF")));  // Quit creates nothing
}

TEST_F(Kova4Session, ADamagedConfigurationUsesTheDefaultsAndSaysWhich) {
  fs::create_directories(home());
  write_host_file(fs::path(home()) / "KOVA.CFG",
                  "colour.menu=99,3\nprogram.path=..\\..\\ETC\\\nno equals sign here\n"
                  "reminder.limit=-5\n\x01\x02garbage=\n");
  auto run = session("x0");
  EXPECT_EQ(run.status, 0) << run.err;
  ASSERT_FALSE(screens.empty());
  EXPECT_TRUE(contains(screens[0], "KOVA.CFG: DEFAULT USED FOR program.path and 2 more          Press any key"))
      << screens[0];
  EXPECT_TRUE(fs::exists(programs("ERROR.TXT")));
  EXPECT_TRUE(contains(last, "KOVA/LDG Session ended"));
}

TEST_F(Kova4Session, WithTheReminderOnTheSessionFilesAreMadeAndTheBatchFilesSwapped) {
  fs::create_directories(home());
  write_host_file(fs::path(home()) / "KOVA.CFG", "reminder.mode=on\nreminder.limit=0\n");
  auto run = session(std::string(kNewClient) + "0");
  EXPECT_EQ(run.status, 0) << run.err;
  // Counter 0 is even: TOVELX3.BAT took the place of TOVELX1.BAT.
  EXPECT_EQ(read_host_file(data("TOVEL.DSK")), std::string("KOV\0\0", 5));
  EXPECT_TRUE(fs::exists(data("TOVELX1.BAT")));
  EXPECT_TRUE(fs::exists(data("TOVELX2.BAT")));
  EXPECT_FALSE(fs::exists(data("TOVELX3.BAT")));
}

TEST_F(Kova4Session, TheDosShellChoiceRunsTheShellAndComesBackToTheMainMenu) {
  create_acme();
  auto run = session("90", {"--client", ".ABC"}, {{"SHELL", fake_shell()}});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(read_host_file(file("ran")), "ran\n");
  EXPECT_EQ(screens.size(), 2u);
  EXPECT_TRUE(contains(screens[1], "M A I N   M E N U"));
}

TEST_F(Kova4Session, AChosenClientShowsItsOwnNameEvenWhenItIsOneLetter) {
  create_acme();
  // Change to ACME, then create .DEF named "X": the title shows X, not ACME.
  auto run = session("1{ENTER}6DEFX{ENTER}063000c0");
  ASSERT_EQ(run.status, 0) << run.err;
  const int created = find_screen(screens, "Ext: DEF");
  ASSERT_GE(created, 0);
  EXPECT_EQ(title_line(screens[created]), "PELMO/LDG Software Series" + std::string(53, ' ') + "X");
}

// Enter typed after the extension field has moved on by itself finds the
// name empty: a beep, and the name typed next is taken whole.
TEST_F(Kova4Session, AnEmptyNameBeepsAndKeepsTheNameTypedNext) {
  auto run = session("2ABC{ENTER}Test Co{ENTER}123199c0");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string client = read_host_file(data("CLIEN.ABC"));
  ASSERT_GE(client.size(), 40u);
  EXPECT_EQ(client.substr(0, 8), "TEST CO ");
}

// The chart program's program switch hands choices 6, 8 and 9 back to the
// main menu program, which carries them out and shows the main menu again.
namespace {

constexpr const char* kChartMenu = "CLIENT CHART OF ACCOUNTS PROCESSING";
constexpr const char* kNewClientScreen =
    "C R E A T E   D A T A   F I L E S   F O R   A   N E W   C L I E N T";

// Into the chart program and out through its program switch with `choice`.
std::string through_chart_program(const std::string& choice) { return "10" + choice; }

}  // namespace

TEST_F(Kova4Session, ChoiceSixFromTheChartProgramCreatesAClientAndOpensIt) {
  create_acme();
  auto run = session(through_chart_program("6") + "DEFBETA CO{ENTER}063000c0", {"--client", ".ABC"});
  ASSERT_EQ(run.status, 0) << run.err;
  const int chart = find_screen(screens, kChartMenu);
  ASSERT_GE(chart, 0);
  const int switched = find_screen(screens, "M A I N   M E N U", static_cast<std::size_t>(chart));
  ASSERT_GT(switched, chart);
  EXPECT_TRUE(contains(screens[switched], "ACME CORPORATION"));
  const int create = find_screen(screens, kNewClientScreen, static_cast<std::size_t>(switched));
  ASSERT_EQ(create, switched + 1);
  const int menu = find_screen(screens, "M A I N   M E N U", static_cast<std::size_t>(create));
  ASSERT_GT(menu, create);
  EXPECT_EQ(title_line(screens[menu]), "PELMO/LDG Software Series" + std::string(47, ' ') + "BETA CO");
  EXPECT_TRUE(contains(screens[menu], "Ext: DEF"));
  EXPECT_TRUE(contains(screens[menu], "Jun  30, 2000"));
  EXPECT_EQ(read_host_file(data("CLIEN.DEF")).substr(0, 16), "BETA CO         ");
  EXPECT_EQ(read_host_file(data("CLIEN.DEF")).substr(154, 6), "063000");
  EXPECT_TRUE(fs::exists(data("CHART.DEF")));
}

TEST_F(Kova4Session, ChoiceEightFromTheChartProgramChangesTheClient) {
  create_acme();
  ASSERT_EQ(session("2DEFBETA CO{ENTER}063000c0").status, 0);
  // On .DEF; change clients and choose the first of the list.
  auto run = session(through_chart_program("8") + "1{ENTER}0", {"--client", ".DEF"});
  ASSERT_EQ(run.status, 0) << run.err;
  const int chart = find_screen(screens, kChartMenu);
  ASSERT_GE(chart, 0);
  EXPECT_TRUE(contains(screens[chart], "Ext: DEF"));
  const int clients = find_screen(screens, "S E L E C T   C L I E N T", static_cast<std::size_t>(chart));
  ASSERT_EQ(clients, chart + 2);  // after the main menu of the switch
  const int list = find_screen(screens, " Clients ", static_cast<std::size_t>(clients));
  ASSERT_EQ(list, clients + 1);
  EXPECT_TRUE(contains(screens[list], " .ABC  ACME CORPORATION"));
  EXPECT_TRUE(contains(screens[list], " .DEF  BETA CO"));
  const int menu = find_screen(screens, "M A I N   M E N U", static_cast<std::size_t>(list));
  ASSERT_EQ(menu, list + 1);
  EXPECT_EQ(title_line(screens[menu]),
            "PELMO/LDG Software Series" + std::string(38, ' ') + "ACME CORPORATION");
  EXPECT_TRUE(contains(screens[menu], "Ext: ABC"));
  EXPECT_TRUE(contains(screens[menu], "Dec  31, 1999"));
}

TEST_F(Kova4Session, ChoiceNineFromTheChartProgramRunsTheShellAndComesBack) {
  create_acme();
  auto run = session(through_chart_program("9") + "0", {"--client", ".ABC"}, {{"SHELL", fake_shell()}});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(read_host_file(file("ran")), "ran\n");
  // KOVA4's main menu, the chart menu, the switch's main menu, and the
  // main menu after the shell on the same client.
  ASSERT_EQ(screens.size(), 4u);
  EXPECT_TRUE(contains(screens[1], kChartMenu));
  EXPECT_TRUE(contains(screens[2], "M A I N   M E N U"));
  EXPECT_TRUE(contains(screens[3], "M A I N   M E N U"));
  EXPECT_TRUE(contains(screens[3], "ACME CORPORATION"));
  EXPECT_TRUE(contains(last, "KOVA/LDG Session ended"));
}

TEST_F(Kova4Session, ANewClientFromAnExistingOneGetsItsChartWithZeroBalances) {
  create_acme();
  // ACME's chart: two accounts with balances, and a lead sheet code.
  std::string chart;
  for (const char* number : {"1000", "4000"}) {
    kova::data::ChartRecord a;
    a.AccountNumber = number;
    a.Title = "Account " + std::string(number);
    a.AccountType = number[0] == '1' ? "AC" : "EN";
    a.LeadSheetCode = "A";
    a.Book = a.Adjusted = a.Report = a.Tax = 12345;
    chart += kova::data::encode_chart(a);
  }
  write_host_file(data("CHART.ABC"), chart);
  kova::data::HeaderCounters h;
  h[kova::data::headr::Accounts] = 2;
  h[kova::data::headr::LeadSheets] = 1;
  write_host_file(data("HEADR.ABC"), kova::data::encode_header(h));
  write_host_file(data("LDSHT.ABC"), kova::data::encode_code("A", "Cash"));
  // From the main menu on ACME, a new client .DEF from the existing one:
  // the set-up's screen, the pick list (ACME's chart first), the name,
  // Continue; then the main menu.
  auto run = session("6DEFBETA CO{ENTER}063000f" "x{ENTER}BETA CO{ENTER}{ENTER}" "0",
                     {"--client", ".ABC"});
  ASSERT_EQ(run.status, 0) << run.err;
  const int setup = find_screen(screens, "SETUP DATA FILES FROM AN EXISTING CLIENT");
  ASSERT_GE(setup, 0);
  const int list = find_screen(screens, "CHART.ABC", static_cast<std::size_t>(setup));
  ASSERT_EQ(list, setup + 1);
  const int menu = find_screen(screens, "M A I N   M E N U", static_cast<std::size_t>(list));
  ASSERT_GT(menu, list);
  EXPECT_EQ(title_line(screens[menu]), "PELMO/LDG Software Series" + std::string(47, ' ') + "BETA CO");
  EXPECT_TRUE(contains(screens[menu], "Ext: DEF"));
  EXPECT_TRUE(contains(screens[menu], "Dec  31, 1999"));
  const std::string copied = read_host_file(data("CHART.DEF"));
  ASSERT_EQ(copied.size(), chart.size());
  for (std::size_t at = 0; at < copied.size(); at += kova::data::kChartRecordLength) {
    kova::data::ChartRecord a;
    kova::data::decode_chart(copied.substr(at, kova::data::kChartRecordLength), a);
    EXPECT_EQ(a.AccountNumber.substr(0, 1), at ? "4" : "1");
    EXPECT_EQ(a.LeadSheetCode, "A ");
    EXPECT_EQ(a.Book + a.Adjusted + a.Report + a.Tax, 0);
  }
  EXPECT_EQ(read_host_file(data("LDSHT.DEF")), read_host_file(data("LDSHT.ABC")));
  EXPECT_EQ(read_host_file(data("CLIEN.DEF")).substr(0, 8), "BETA CO ");
}

// The client code (bytes 291-293 of the client record) is taken from the
// record whenever a client is chosen, so that the client screen, which
// writes the record as it leaves, keeps it.
TEST_F(Kova4Session, TheClientCodeSurvivesTheClientScreen) {
  create_acme();
  std::string clien = read_host_file(data("CLIEN.ABC"));
  clien.replace(290, 3, "XYZ");
  write_host_file(data("CLIEN.ABC").string(), clien);
  const std::string client_screen = "11{ESC}00";
  struct Case {
    const char* how;
    std::string keys;
    std::vector<std::string> args;
    const char* written;
    const char* code;
  } cases[] = {
      {"--client", client_screen, {"--client", ".ABC"}, "CLIEN.ABC", "XYZ"},
      {"the list", "11{ENTER}" + client_screen, {}, "CLIEN.ABC", "XYZ"},
      {"a new client", "6DEFBETA CO{ENTER}063000c" + client_screen, {"--client", ".ABC"},
       "CLIEN.DEF", "   "},
  };
  for (const auto& c : cases) {
    auto run = session(c.keys, c.args);
    ASSERT_EQ(run.status, 0) << c.how << ": " << run.err;
    ASSERT_GE(find_screen(screens, "Revise  Change_fiscal_dates  Quit"), 0) << c.how;
    EXPECT_EQ(read_host_file(data(c.written)).substr(290, 3), c.code) << c.how;
    EXPECT_EQ(read_host_file(data("CLIEN.ABC")).substr(290, 3), "XYZ") << c.how;
  }
}

TEST_F(Kova4Session, ADataDriveOnAMissingFolderIsNotReadyAndItsFolderIsNotMade) {
  const fs::path floppy = dir.path() / "floppy";
  write_host_file(fs::path(home()) / "KOVA.CFG",
                  "drive.A=" + floppy.string() + "\ndata.path=A:\\DATA\\\n");
  auto run = session("x0");
  EXPECT_EQ(run.status, 0) << run.err;
  ASSERT_FALSE(screens.empty());
  // Only the folder that cannot be made is named; the program folder on C:
  // was made.
  EXPECT_TRUE(contains(screens[0], "THE FOLDER A:\\DATA\\ CANNOT BE MADE          Press any key"))
      << screens[0];
  EXPECT_FALSE(fs::exists(floppy));
  EXPECT_TRUE(fs::exists(programs("ERROR.TXT")));
}

TEST_F(Kova4Session, DriveCOnAMissingFolderIsToldOnStandardErrorBeforeAnyScreen) {
  const fs::path missing = dir.path() / "disk";
  write_host_file(fs::path(home()) / "KOVA.CFG", "drive.C=" + missing.string() + "\n");
  auto run = session("x0");
  EXPECT_EQ(run.status, 4);
  EXPECT_EQ(run.err, "kova: drive C: is mapped in KOVA.CFG to the folder " + missing.string() +
                         ", which does not exist\n");
  EXPECT_TRUE(screens.empty());
  EXPECT_FALSE(fs::exists(missing));
}

TEST_F(Kova4Session, TheDefaultsUsedLineNamesWhatFitsAndCountsTheRest) {
  // Line 23 holds the message and "Press any key" whole.
  struct Case {
    const char* config;
    const char* shown;
  } cases[] = {
      {"keyin.fill=x\nkeyin.stay=x\n", "KOVA.CFG: DEFAULT USED FOR keyin.fill, keyin.stay"},
      {"keyin.fill=x\nkeyin.stay=x\ncolour.normal=x\ncolour.emphasis=x\n"
       "colour.title=x\nreminder.limit=x\n",
       "KOVA.CFG: DEFAULT USED FOR colour.normal and 5 more"},
  };
  for (const auto& c : cases) {
    write_host_file(fs::path(home()) / "KOVA.CFG", c.config);
    auto run = session("x0");
    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_FALSE(screens.empty());
    const std::string line23 = screens[0].substr(22 * 81, 80);
    const std::string shown = std::string(c.shown) + "          Press any key ";
    EXPECT_EQ(line23.substr(line23.find_first_not_of(' '), shown.size()), shown) << line23;
  }
}

TEST_F(Kova4Session, AShellThatCannotBeStartedIsTold) {
  create_acme();
  const std::string missing = file("no-shell");
  auto run = session("9x0", {"--client", ".ABC"}, {{"SHELL", missing}});
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(screens.size(), 3u);
  EXPECT_TRUE(contains(screens[1], "CANNOT START THE SHELL " + missing)) << screens[1];
  EXPECT_TRUE(contains(screens[2], "M A I N   M E N U"));
  EXPECT_EQ(run.out, "Type EXIT to return to the suite.\n");
}

TEST_F(Kova4Session, AFailingPrinterCommandIsAPrinterNotReadyAndWritesToTheLog) {
  create_acme();
  const auto config = fs::path(home()) / "KOVA.CFG";
  write_host_file(config, read_host_file(config) + "printer.command=echo no printer here >&2; exit 1\n");
  // The chart program's default grouping codes, listed on the printer; No
  // at the printer question.
  auto run = session("17LN", {"--client", ".ABC"});
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.err, "kova: key script ended\n");  // nothing of the command's
  EXPECT_EQ(run.out, "");
  const int asked = find_screen(screens, "Printer NOT ready.  Check printer or CONFIG.SYS file.");
  ASSERT_GE(asked, 0);
  EXPECT_EQ(find_screen(screens, "no printer here"), -1);
  const std::string log = read_host_file(fs::path(home()) / "PRINTER.LOG");
  EXPECT_NE(log.find("no printer here\n"), std::string::npos) << log;
  EXPECT_NE(log.find("kova: printer command ended with exit status 1"), std::string::npos) << log;
}
