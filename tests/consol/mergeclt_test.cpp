// MERGECLT's first entry, its consolidated client, the menu's checks and
// hand-overs, and the way back to the utilities.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "chart/program_session.h"
#include "consol/mergeclt.h"
#include "leadsheet/leadpost.h"
#include "data/client.h"
#include "data/fields.h"
#include "data/header.h"
#include "data/rollback.h"
#include "platform/doserror.h"
#include "testkit/crashpoints.h"
#include "testkit/filesize_limit.h"
#include "testkit/fixture_client.h"
#include "testkit/screen.h"
#include "testkit/tempdir.h"

using namespace kova;
using testing_chart::Installed;
using testing_chart::Outcome;

namespace {

// The menu and the first-entry dialogue are told apart by one text each. A wait that shows kMenu
// without kDialogue proves that the dialogue was skipped.
const std::string kMenu = "CONSOLIDATE MULTIPLE CLIENTS";
const std::string kDialogue = "A client extension and name are needed.";

// Runs MERGECLT with scripted keys against one fixture client and keeps the script and the block,
// so a test can afterwards ask what each wait showed and what was handed over.
class Mergeclt : public ::testing::Test {
 protected:
  Mergeclt() {
    fx.add_account("1000", "Cash", "AC");
    fx.write();
  }

  // Each call starts with a new script, block and program, but the files stay. A second run in the
  // same test therefore sees what the first one wrote. setup comes last and can override any
  // field, HandOver included.
  Outcome run(const std::string& keys, const std::string& handover = "",
              const std::function<void(lib::ChainBlock&)>& setup = {}) {
    script = std::make_unique<testkit::KeyScript>(keys);
    block = fx.block();
    block.HandOver = handover;
    if (setup) setup(block);
    auto program = consol::make_mergeclt();
    return testing_chart::run_program(*program, block);
  }
  // Gives the first wait whose screen holds the text, or -1. Callers check for -1 before they cast
  // to size_t, where it would turn into a huge index.
  int wait_showing(const std::string& text) const {
    for (std::size_t i = 0; i < script->waits(); ++i)
      if (script->shows(i, text)) return static_cast<int>(i);
    return -1;
  }
  // An empty name gives the data folder itself. This function does not hide the namespace data,
  // because the lookup of a name before :: passes over functions.
  std::filesystem::path data(const std::string& name) const {
    return fx.host("CHART").parent_path() / name;
  }
  // A consolidated client CON beside the fixture client.
  void existing_con(bool with_chart) {
    data::ClientRecord rec;
    rec.Name = "GROUP OF COMPANIES";
    rec.FiscalYearEnd = "123101";
    rec.RunDate = "011502";
    rec.BookTotal = 1234.5;
    data::write_client_record(testkit::FixtureClient::kDataPath + std::string("CLIEN.CON"), rec,
                              "   ");
    // One record of blanks. The overwrite warning needs a chart to exist, while the menu tests do
    // without one.
    if (with_chart) testkit::write_host_file(data("CHART.CON"), std::string(240, ' '));
  }
  // The block of a session that has CON as its consolidated client.
  static void on_con(lib::ChainBlock& b) {
    // The consolidation shares the folder of the selected client here, and only the extension
    // keeps the two apart. Tests that need separate folders change ConsDataPath after this call.
    b.ConsDataPath = b.DataPath;
    b.ConsFlag = -1;
    b.ConsExt = ".CON";
    b.ConsName = "GROUP OF COMPANIES";
    // The selected client's extension and path are kept here while CON is in use, and leaving the
    // menu restores them.
    b.ConsSavedExt = b.ClientExt;
    b.ConsSavedPath = b.DataPath;
  }

  testkit::FixtureClient fx;
  lib::ChainBlock block;
  std::unique_ptr<testkit::KeyScript> script;
};

TEST_F(Mergeclt, ANewExtensionWritesItsClientRecordAndOpensTheMenu) {
  // The third letter fills the extension and goes on to the name.
  const auto out = run("CONGroup of companies{ENTER}{ENTER}");
  // No key is left for the menu, so the run ends with the script and not by a chain to another
  // program.
  EXPECT_TRUE(out.script_ended);
  ASSERT_TRUE(std::filesystem::exists(data("CLIEN.CON")));
  const data::ClientRecord rec =
      data::read_client_record(testkit::FixtureClient::kDataPath + std::string("CLIEN.CON"));
  EXPECT_EQ(rec.Name, "Group of companies");
  EXPECT_EQ(rec.FiscalYearEnd.size(), 6u);
  EXPECT_TRUE(script->shows(script->waits() - 1, kMenu));
  // The comparison runs from index 61 to the end of the row, so it also fails if anything follows
  // the name.
  EXPECT_EQ(script->row(script->waits() - 1, 1).substr(61), "Group of companies");
  EXPECT_EQ(block.ConsExt, ".CON");
  EXPECT_EQ(block.ConsSavedExt, fx.ext());
  EXPECT_EQ(block.HandOver, "BACK");
  EXPECT_EQ(block.ConsFlag, -1);
  EXPECT_EQ(block.ConsDataPath, block.DataPath);
}

TEST_F(Mergeclt, TheBackupReminderSpeaksInTheMessageBox) {
  // Limit and count start equal, so the reminder appears within this one run. The two x keys
  // answer the box and then the menu.
  run("CONGroup{ENTER}{ENTER}xx", "", [](lib::ChainBlock& b) {
    b.ReminderMode = -1;
    b.WriteLimit = 0;
    b.WriteCount = 0;
  });
  const int box = wait_showing("RETURN TO MAIN MENU TO BACKUP YOUR DATA FILES");
  ASSERT_GE(box, 0);
  EXPECT_EQ(script->row(static_cast<std::size_t>(box), 23),
            " RETURN TO MAIN MENU TO BACKUP YOUR DATA FILES    Press any key");
  // One key closes the box, and the very next wait must be the menu.
  EXPECT_TRUE(script->shows(static_cast<std::size_t>(box) + 1, kMenu));
}

TEST_F(Mergeclt, AKillWhileTheConsolidatedClientIsSetUpLeavesNoneOrAWholeOne) {
  Installed installed(fx, {"TOOLKITS"});
  // After each kill the recovery runs first. The folder must then hold either no client CON or a
  // complete one, never a part of its record.
  const auto report = testkit::crash_every_point(
      data(""), [this] { run("CONGroup{ENTER}{ENTER}"); },
      [] { data::recover_client_files(testkit::FixtureClient::kDataPath, ".CON"); });
  EXPECT_GE(report.points, 1);
  EXPECT_EQ(report.damaged_at, 0) << (report.torn ? "torn " : "") << report.difference;
}

TEST_F(Mergeclt, AFullDiskWhileTheClientRecordIsWrittenIsFatalAndWritesNothingElse) {
  const auto before = testkit::folder_image(data(""));
  Outcome out;
  {
    // No file can grow beyond 100 bytes inside this block, so writing the client record fails. The
    // limit ends with the block, before the checks below read the folder.
    testkit::FileSizeLimit limit(100);
    out = run("CONGroup{ENTER}{ENTER}xxxx");
  }
  EXPECT_TRUE(out.ended);
  bool reported = false;
  // The whole screen is searched, because only the message matters here and not its row.
  for (int row = 1; row <= 25; ++row)
    reported = reported || testkit::screen_row(row).find("ERROR   61") != std::string::npos;
  EXPECT_TRUE(reported);
  // The created record is taken away again; only the end of the session's
  // batch file of the selected client is new.
  auto after = testkit::folder_image(data(""));
  // erase returns 1 only if START.CON was there. It also takes the file out of the image, so the
  // comparison that follows covers all the other files.
  EXPECT_EQ(after.erase("START.CON"), 1u);
  EXPECT_EQ(after, before);
}

TEST_F(Mergeclt, AnExistingExtensionPresetsItsNameWarnsAndKeepsItsRecord) {
  existing_con(true);
  const std::string before = testkit::read_host_file(data("CLIEN.CON"));
  // The name field already holds the name from the record, so the first Enter accepts it without
  // typing.
  const auto out = run("CON{ENTER}{ENTER}");
  EXPECT_TRUE(out.script_ended);
  const int bar = wait_showing("Client files (CON) exist.  If a new consolidation is done");
  ASSERT_GE(bar, 0);
  EXPECT_TRUE(script->shows(bar, "using this extension, the present data will be overwritten."));
  EXPECT_TRUE(script->shows(bar, "GROUP OF COMPANIES"));
  // The file is compared byte by byte, because a record written again with the same name could
  // still differ in its dates or totals.
  EXPECT_EQ(testkit::read_host_file(data("CLIEN.CON")), before);
  EXPECT_EQ(block.ConsName, "GROUP OF COMPANIES");
}

TEST_F(Mergeclt, RefusedExtensionsAreAskedAgain) {
  const std::string reserved =
      "The extensions EXE, COM, BAT, BAC, SYS, PRN, WKS, and WK1 are not permitted.";
  const std::string signs = "Only letters, digits and ( ) { } @ # $ % & ! are permitted";
  struct Case {
    const char* typed;
    std::string message;
  };
  // Two kinds of refusal: a reserved extension, and a sign outside the permitted set such as a
  // dot, a backslash or a wildcard.
  const Case cases[] = {{"SYS", reserved}, {"PRN", reserved}, {"A.B", signs},
                        {"A\\", signs},    {"*", signs},       {"..", signs}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Files outlive a run, so a record left by the case before would change what the dialogue
    // presets and warns about.
    std::filesystem::remove(data("CLIEN.CON"));
    run(std::string(c.typed) + "{ENTER}X{ENTER}{ESC}");
    const int shown = wait_showing(c.message);
    ASSERT_GE(shown, 0);
    // The message and the question must stand on the same screen, which shows that the extension
    // is asked again.
    EXPECT_TRUE(script->shows(static_cast<std::size_t>(shown), "Client extension:"));
  }
  // A blank extension asks it again without a name.
  Installed installed(fx, {"TOOLKITS"});
  run("{ENTER}{ESC}");
  // The name's label is there from the first wait. The two waits counted next are one for Enter
  // and one for Esc, so a stop at the name field would make three.
  EXPECT_EQ(wait_showing("Client name: "), 0);
  EXPECT_EQ(script->waits(), 2u);
}

TEST_F(Mergeclt, TheDisketteConfigurationIsRefusedUnlessADriveMatches) {
  struct Case {
    const char* program;
    const char* data;
    bool refused;
  };
  Installed installed(fx, {"TOOLKITS"});
  // The accepted cases have the program on A: or the data on B:. The second case uses the same two
  // letters the other way round and is refused.
  const Case cases[] = {{"C:\\KOVA\\", "C:\\KOVA\\DATA\\", true},
                        {"B:\\", "A:\\", true},
                        {"A:\\", "C:\\KOVA\\DATA\\", false},
                        {"C:\\KOVA\\", "B:\\", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.data);
    const auto out = run("x", "", [&](lib::ChainBlock& b) {
      b.HardDriveFlag = 0;
      b.DataDiskFlag = 0;
      b.ProgramPath = c.program;
      b.DataPath = c.data;
    });
    ASSERT_GE(script->waits(), 1u);
    EXPECT_TRUE(script->shows(0, "formatted diskette for your consolidated data, or a"));
    // Comparing with c.refused checks both directions: the text must appear in a refused case and
    // must be absent in an accepted one.
    EXPECT_EQ(script->shows(0, "You must change your configuration."), c.refused);
    if (c.refused) {
      // TOOLKITS is installed in C:\KOVA\ only; from B: KCHAIN tells it is missing.
      if (c.program[0] == 'C') {
        EXPECT_EQ(out.chained_to, "TOOLKITS");
      } else {
        ASSERT_EQ(script->waits(), 2u);
        EXPECT_TRUE(script->shows(1, "Program file 'TOOLKITS.EXE' not found."));
      }
    } else {
      // The accepted cases end with the same drives, A: for the clients and B: for the
      // consolidation, even where the data path was a folder on C:.
      EXPECT_EQ(block.DataPath, "A:");
      EXPECT_EQ(block.ConsDataPath, "B:");
      EXPECT_EQ(block.ConsFlag, 0);
    }
  }
}

TEST_F(Mergeclt, BackSkipsTheDialogueAndCreatesNoFile) {
  // Counts the entries of the folder. A directory iterator can be walked only once, so the count
  // after the run needs a new one.
  const auto before = std::distance(std::filesystem::directory_iterator(data("")),
                                    std::filesystem::directory_iterator());
  const auto out = run("x", "BACK", [](lib::ChainBlock& b) {
    on_con(b);
    b.ConsDataPath = "C:\\KOVA\\";  // the consolidation on the program drive
  });
  EXPECT_TRUE(out.script_ended);
  EXPECT_TRUE(script->shows(0, kMenu));
  EXPECT_FALSE(script->shows(0, kDialogue));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data("")),
                          std::filesystem::directory_iterator()),
            before);
}

TEST_F(Mergeclt, ChoicesTwoToSevenWaitForAConsolidation) {
  existing_con(false);
  for (const char* choice : {"2", "3", "4", "5", "6", "7"}) {
    SCOPED_TRACE(choice);
    const auto out = run(std::string(choice) + "x", "BACK", on_con);
    EXPECT_TRUE(out.script_ended);
    // Three waits: the menu, the message and the menu again. A choice that opened a screen of its
    // own would add to them.
    ASSERT_EQ(script->waits(), 3u);
    EXPECT_TRUE(script->shows(1, "You must first Consolidate Data Files"));
    EXPECT_TRUE(script->shows(2, kMenu));
  }
}

TEST_F(Mergeclt, TheStatementsCautionWhenTheChartChangedSincePosting) {
  existing_con(false);
  // The file's presence opens choices 2 to 7, and its content does not matter to this test.
  testkit::write_host_file(data("PRAMSA.CON"), "x");
  data::HeaderCounters h{};
  // The flag alone brings the caution. The q then declines the statement, and the menu comes back
  // at the next wait.
  h[data::headr::PostingNeeded] = 1;
  data::write_header_counters(testkit::FixtureClient::kDataPath + std::string("HEADR.CON"), h,
                              false);
  run("6qx", "BACK", on_con);
  const int caution = wait_showing(" YOU HAVE MADE CHANGES IN YOUR CHART OF ACCOUNTS ");
  ASSERT_GE(caution, 0);
  EXPECT_TRUE(script->shows(caution, "C O N S O L I D A T E D   B A L A N C E   S H E E T"));
  EXPECT_TRUE(script->shows(caution + 1, kMenu));
}

// A consolidated client record and header cut short: the menu opens on
// what they hold; a header that ends before the posting flag asks nothing.
TEST_F(Mergeclt, AShortConsolidatedClientAndHeaderReadAsBlanksAndZeros) {
  testkit::write_host_file(data("PRAMSA.CON"), "x");
  testkit::write_host_file(data("CLIEN.CON"), data::padded("GROUP OF COMPANIES", 40) + "12 MAIN");
  // The length is given because the text holds zero bytes. Without it the string would end after
  // the first byte.
  testkit::write_host_file(data("HEADR.CON"), std::string("\x05\0\0\0\0\0\0\0\0\0\0\0\0\0", 14));
  // The statement's output choice opens at once; Esc there gives it up.
  const auto out = run("6{ESC}x", "BACK", on_con);
  EXPECT_TRUE(out.script_ended);
  ASSERT_GE(script->waits(), 3u);
  EXPECT_TRUE(script->shows(1, "Do you want the report listed on the Printer, Text, or LOTUS?"));
  EXPECT_TRUE(script->shows(2, kMenu));
  EXPECT_EQ(script->row(2, 1).substr(61), "GROUP OF COMPANIES");
  EXPECT_EQ(wait_showing(" YOU HAVE MADE CHANGES IN YOUR CHART OF ACCOUNTS "), -1);
  EXPECT_EQ(block.ClientName, "GROUP OF COMPANIES");
}

TEST_F(Mergeclt, LeadSheetPostingChainsOnTheConsolidationDrive) {
  // The kept file lies in the program folder, where ConsDataPath points, and not beside the
  // fixture client. The choice must look for it there.
  testkit::write_host_file(fx.program_host("PRAMSA.CON"), "x");
  Installed installed(fx, {"LEADPOST"});
  const auto out = run("4", "BACK", [](lib::ChainBlock& b) {
    on_con(b);
    b.ConsDataPath = "C:\\KOVA\\";
  });
  EXPECT_EQ(out.chained_to, "LEADPOST");
  EXPECT_EQ(block.HandOver, "POST-FROM-CONSOL");
  // LEADPOST works on the block's current client, so path and extension must name the consolidated
  // client before the chain.
  EXPECT_EQ(block.DataPath, "C:\\KOVA\\");
  EXPECT_EQ(block.ClientExt, ".CON");
}

// The fixture client stands for the consolidated client here: LEADPOST
// posts it unattended and comes back to the menu with "BACK".
TEST_F(Mergeclt, LeadSheetPostingGoesThroughLeadpostAndBack) {
  testkit::write_host_file(data("PRAMSA" + fx.ext()), "x");
  Installed installed(fx, {"LEADPOST", "MERGECLT"});
  const auto as_consolidated = [this](lib::ChainBlock& b) {
    on_con(b);
    b.ConsExt = fx.ext();
    b.ConsName = "FIXTURE CLIENT";
  };
  auto out = run("4", "BACK", as_consolidated);
  ASSERT_EQ(out.chained_to, "LEADPOST");
  // The later programs get a new script but the same block, since the hand-over between them is
  // what is tested. run() would start from a fresh block and lose it.
  script = std::make_unique<testkit::KeyScript>("Cxxxxxxxxxx");
  auto leadpost = leadsheet::make_leadpost();
  out = testing_chart::run_program(*leadpost, block);
  ASSERT_EQ(out.chained_to, "MERGECLT");
  EXPECT_EQ(block.HandOver, "BACK");
  // The cleared flag shows that LEADPOST really posted and did not merely chain back.
  EXPECT_EQ(fx.read_header()[data::headr::PostingNeeded], 0);
  script = std::make_unique<testkit::KeyScript>("x");
  auto mergeclt = consol::make_mergeclt();
  out = testing_chart::run_program(*mergeclt, block);
  EXPECT_TRUE(out.script_ended);
  EXPECT_TRUE(script->shows(0, kMenu));
  EXPECT_FALSE(script->shows(0, kDialogue));
}

// With diskettes each choice asks for the consolidation diskette; Esc there
// cancels only the posting.
TEST_F(Mergeclt, TheDisketteConfigurationAsksForTheConsolidationDiskette) {
  // on_con comes first and the flags are set after it, so the block describes CON as on a hard
  // drive until MERGECLT sets the drives itself.
  const auto diskettes = [](lib::ChainBlock& b) {
    on_con(b);
    b.HardDriveFlag = 0;
    b.DataDiskFlag = 0;
  };
  Installed installed(fx, {"LEADPOST"});
  run("4{ESC}x", "BACK", diskettes);
  ASSERT_GE(script->waits(), 3u);
  EXPECT_TRUE(script->shows(1, "Insert consolidation data diskette in drive B:"));
  EXPECT_TRUE(script->shows(2, kMenu));
  EXPECT_EQ(block.DataPath, "A:");
  EXPECT_EQ(block.ConsDataPath, "B:");
  // Esc at the diskette request does not cancel choice 2. It goes on to look for the kept files
  // and finds none, whereas choice 4 returned to the menu at once.
  run("2{ESC}x", "BACK", diskettes);
  ASSERT_GE(script->waits(), 3u);
  EXPECT_TRUE(script->shows(1, "Insert consolidation data diskette in drive B:"));
  EXPECT_TRUE(script->shows(2, "You must first Consolidate Data Files"));
}

TEST_F(Mergeclt, AMissingProgramComesBackToTheMenu) {
  existing_con(false);
  testkit::write_host_file(data("PRAMSA.CON"), "x");
  Installed installed(fx, {});
  run("4qx", "BACK", on_con);
  const int missing = wait_showing("Program file 'LEADPOST.EXE' not found.");
  ASSERT_GE(missing, 0);
  EXPECT_TRUE(script->shows(static_cast<std::size_t>(missing) + 1, kMenu));
  EXPECT_EQ(block.DataPath, testkit::FixtureClient::kDataPath);
  // The posting hand-over is replaced by BACK again, so the menu reopens without the first-entry
  // dialogue.
  EXPECT_EQ(block.HandOver, "BACK");
}

TEST_F(Mergeclt, LeavingRestoresTheOwnClientAndGoesToTheUtilities) {
  existing_con(false);
  Installed installed(fx, {"TOOLKITS"});
  // Key 0 and Esc must leave in the same way, with the selected client's extension, path and name
  // back in the block.
  for (const char* keys : {"0", "{ESC}"}) {
    SCOPED_TRACE(keys);
    const auto out = run(keys, "BACK", on_con);
    EXPECT_EQ(out.chained_to, "TOOLKITS");
    EXPECT_EQ(block.HandOver, "CONSOLIDATION");
    EXPECT_EQ(block.ClientExt, fx.ext());
    EXPECT_EQ(block.DataPath, testkit::FixtureClient::kDataPath);
    EXPECT_EQ(block.ClientName, "FIXTURE CLIENT");
  }
  // Esc in the dialogue leaves too.
  const auto out = run("{ESC}");
  EXPECT_EQ(out.chained_to, "TOOLKITS");
  EXPECT_EQ(block.ClientName, "FIXTURE CLIENT");
}

// A disk error while the menu reads the consolidated client: told in the
// row-23 box; write protection and an open drive are retried, a missing
// file goes on at Consolidate Data Files, anything else ends the session.
TEST_F(Mergeclt, DiskErrorsAreToldInTheMessageBox) {
  existing_con(false);
  struct Case {
    int error;
    const char* message;
    // A reference member: kMenu is bound directly, and the literal in the last case becomes a
    // temporary string that lives as long as the array.
    const std::string& then;
  };
  const Case cases[] = {
      {70, " REMOVE WRITE-PROTECT TAB FROM DATA DISKETTE    Press any key", kMenu},
      {71, " INSERT DISKETTE OR CLOSE DRIVE DOOR    Press any key", kMenu},
      {53, " NO KOVA/LDG DATA ON DRIVE C:\\KOVA\\DATA\\    Press any key",
       "Enter the number of clients/diskettes to be consolidated"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    // The old script is destroyed before the next one is made. Plain assignment would build the
    // new one first.
    script = nullptr;
    block = fx.block();
    on_con(block);
    block.HandOver = "BACK";
    script = std::make_unique<testkit::KeyScript>("2xxx");
    // The error is set while the message of wait 1 stands, so the next disk access, made on the
    // way back to the menu, fails. The box is then wait 2 and its outcome wait 3. The hook must be
    // in place before the program starts, which run() does not allow.
    script->on_wait = [&](std::size_t wait) {
      if (wait == 1) platform::inject_dos_error(c.error);  // at "You must first ..."
    };
    auto program = consol::make_mergeclt();
    testing_chart::run_program(*program, block);
    ASSERT_GE(script->waits(), 4u);
    EXPECT_EQ(script->row(2, 23), c.message);
    EXPECT_TRUE(script->shows(3, c.then));
  }
  // Any other error is fatal.
  script = std::make_unique<testkit::KeyScript>("2xxxxx");
  // The same moment with error 61, which has no box to retry from. The extra keys answer the
  // closing screens.
  script->on_wait = [](std::size_t wait) {
    if (wait == 1) platform::inject_dos_error(61);
  };
  block = fx.block();
  on_con(block);
  block.HandOver = "BACK";
  auto program = consol::make_mergeclt();
  const auto out = testing_chart::run_program(*program, block);
  EXPECT_TRUE(out.ended);
  bool reported = false;
  for (int row = 1; row <= 25; ++row)
    reported = reported || testkit::screen_row(row).find("ERROR   61") != std::string::npos;
  EXPECT_TRUE(reported);
}

// Consolidate Data Files from the menu of CON: the number of clients, the
// key and the amount, then the chain.
class ConsolidateDataFiles : public Mergeclt {
 protected:
  ConsolidateDataFiles() { existing_con(false); }
  // The leading 1 is the menu choice, and the rest goes to the number of clients and the two
  // columns.
  Outcome consolidate(const std::string& keys) { return run("1" + keys, "BACK", on_con); }
};

const std::string kNumberTitle = "C O N S O L I D A T E   D A T A   F I L E S";
const std::string kSelection = "Only one item can be selected";

// The key column walked to key k with "+", the rows above it blank.
std::string key_rows(int k) { return std::string(static_cast<std::size_t>(k - 1), ' ') + "+"; }

TEST_F(ConsolidateDataFiles, TheNumberOfClientsKeepsToItsLimits) {
  struct Case {
    const char* typed;
    const char* message;
  };
  // Two characters fill the field, so 46 and -3 are judged without Enter, while a shorter entry
  // needs it.
  const Case cases[] = {{"46", "MAXIMUM 45 COMPANIES"},
                        {"1{ENTER}", "Must specify  2 - 45 Companies"},
                        {"{ENTER}", "Must specify  2 - 45 Companies"},
                        {"0{ENTER}", "Must specify  2 - 45 Companies"},
                        {"-3", "Must specify  2 - 45 Companies"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    run(std::string("1") + c.typed + "xx", "BACK", on_con);
    const int shown = wait_showing(c.message);
    ASSERT_GE(shown, 0);
    EXPECT_TRUE(script->shows(static_cast<std::size_t>(shown) + 1,
                              "Enter the number of clients/diskettes to be consolidated"));
  }
  Installed installed(fx, {"GROUPMRG"});
  // 45 fills the field and the Enter after it answers the bar below. Each key_rows(1) is a lone
  // plus on the first row.
  consolidate("45{ENTER}" + key_rows(1) + key_rows(1) + "{ENTER}");
  EXPECT_EQ(block.ConsClients, 45);
}

TEST_F(ConsolidateDataFiles, TheKeyChoosesTheProgramAndItsLimit) {
  Installed installed(fx, {"GROUPMRG", "ITEMIZ"});
  struct Case {
    const char* number;
    int key;
    int amount;
    const char* program;
  };
  // 16 clients pass with key 7, and 15 is the most that key 8 takes. Key 8 is the account number
  // and leads to ITEMIZ, the other keys to GROUPMRG.
  const Case cases[] = {{"16", 7, 1, "GROUPMRG"}, {"15", 8, 2, "ITEMIZ"},
                        {"03", 3, 12, "GROUPMRG"}, {"2{ENTER}", 1, 5, "GROUPMRG"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const auto out = consolidate(std::string(c.number) + "{ENTER}" + key_rows(c.key) +
                                 key_rows(c.amount) + "{ENTER}");
    EXPECT_EQ(out.chained_to, c.program);
    EXPECT_EQ(block.ConsKey, c.key);
    EXPECT_EQ(block.ConsAmount, c.amount);
    // atoi stops at the first character that is no digit, so "2{ENTER}" gives 2 and "03" gives 3.
    EXPECT_EQ(block.ConsClients, std::atoi(c.number));
    EXPECT_EQ(block.HandOver, "CONSOLIDATION");
    const std::string loading = c.key == 8 ? "LOADING ... ACCOUNT PROCESSING PROGRAM"
                                           : "LOADING ... PROCESSING PROGRAM";
    EXPECT_NE(testkit::screen_row(12).find(loading), std::string::npos);
  }
  // 16 clients with the account number: told, and the number asked again.
  const auto out = consolidate("16{ENTER}" + key_rows(8) + key_rows(1) + "{ENTER}xx");
  EXPECT_EQ(out.chained_to, "");
  const int told = wait_showing("Max of 15 clients with Account Number Consolidation");
  ASSERT_GE(told, 0);
  EXPECT_TRUE(script->shows(static_cast<std::size_t>(told) + 1, kNumberTitle));
  // The number is asked on a fresh screen: its title is there, but the key and amount columns are
  // gone.
  EXPECT_FALSE(script->shows(static_cast<std::size_t>(told) + 1, kSelection));
}

TEST_F(ConsolidateDataFiles, AColumnPassedBlankIsWalkedAgainUnlessAKeyWasChosen) {
  Installed installed(fx, {"GROUPMRG"});
  // Eight blanks on the first walk: the column is walked again.
  auto out = consolidate("05{ENTER}" + std::string(8, ' ') + key_rows(2) + key_rows(1) + "{ENTER}");
  EXPECT_EQ(out.chained_to, "GROUPMRG");
  // Eight blanks pass all eight keys without a choice. On the second walk one blank and a plus
  // choose key 2.
  EXPECT_EQ(block.ConsKey, 2);
  // Revise, then blanks all down both columns: key 3 and amount 4 stay.
  out = consolidate("05{ENTER}" + key_rows(3) + key_rows(4) + "R" + std::string(8, ' ') +
                    std::string(12, ' ') + "{ENTER}");
  EXPECT_EQ(out.chained_to, "GROUPMRG");
  EXPECT_EQ(block.ConsKey, 3);
  EXPECT_EQ(block.ConsAmount, 4);
}

TEST_F(ConsolidateDataFiles, EscapeAsksTheNumberAgainOrGoesBackToTheMenu) {
  // Esc at the selection's bar: the number again; Esc there: the menu.
  run("105{ENTER}" + key_rows(1) + key_rows(1) + "{ESC}{ESC}", "BACK", on_con);
  // The script ends at the menu, so the waits are counted back from the last one: menu, number,
  // selection.
  const auto last = script->waits() - 1;
  EXPECT_TRUE(script->shows(last - 2, kSelection));
  EXPECT_TRUE(script->shows(last - 1, kNumberTitle));
  EXPECT_FALSE(script->shows(last - 1, kSelection));
  EXPECT_TRUE(script->shows(last, kMenu));
  // Esc at the number's own bar goes back to the menu too.
  run("105{ESC}x", "BACK", on_con);
  EXPECT_TRUE(script->shows(script->waits() - 1, kMenu));
}

TEST_F(ConsolidateDataFiles, AMissingProcessingProgramBringsTheMenuBack) {
  Installed installed(fx, {});
  // The q answers the message about the missing program, and the x is left for the menu that
  // follows.
  consolidate("05{ENTER}" + key_rows(1) + key_rows(1) + "{ENTER}qx");
  const int missing = wait_showing("Program file 'GROUPMRG.EXE' not found.");
  ASSERT_GE(missing, 0);
  EXPECT_TRUE(script->shows(static_cast<std::size_t>(missing) + 1, kMenu));
}

}  // namespace
