/*
 * Checks how configuration text becomes a map of drive folders, and how the home folder is chosen
 * and set up. Parsed keys feed the drive map, and setting up a home reads its KOVA.CFG, makes the
 * default folders and maps the drives for the whole process. Tests that map drives therefore clear
 * the map at their end.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/dos.h"
#include "suite/config.h"
#include "suite/home.h"
#include "testkit/tempdir.h"

using namespace kova::suite;
namespace fs = std::filesystem;

TEST(Config, KeyValueLinesAndWhatIsIgnored) {
  // Blanks and the carriage return around a value are cut off, lines without a key or an equals
  // sign are dropped, and the later of two equal keys wins. The last line needs no line end.
  Config c = Config::parse(
      "drive.A = /mnt/floppy \r\n"
      "no equals sign\n"
      "=no key\n"
      "# drive.B=/commented\n"
      "printer=lpr -P office=1\n"
      "drive.C=/first\n"
      "drive.C=/second");
  EXPECT_EQ(c.get("drive.A"), "/mnt/floppy");
  EXPECT_EQ(c.get("printer"), "lpr -P office=1");  // only the first "=" splits
  EXPECT_EQ(c.get("drive.C"), "/second");
  EXPECT_EQ(c.get("drive.B"), std::nullopt);
  EXPECT_EQ(c.get("# drive.B"), "/commented");  // a key nothing asks for
  // A configuration file that is not there reads as an empty one, not as an error.
  EXPECT_EQ(Config::read("/nonexistent/KOVA.CFG").get("drive.A"), std::nullopt);
}

TEST(Home, DrivesAreTheHomesFoldersUnlessTheConfigurationNamesOthers) {
  fs::path home = "/h";
  // B has an absolute path and is taken as it stands, C is relative and joined to the home, and
  // the empty A falls back to the home's own folder. D is no drive of this map, so three remain.
  auto folders = drive_folders(home, Config::parse("drive.B=/mnt/b\ndrive.C=clients\ndrive.A=\n"
                                                   "drive.D=/not/a/drive\n"));
  EXPECT_EQ(folders.size(), 3u);
  EXPECT_EQ(folders['A'], home / "A");
  EXPECT_EQ(folders['B'], fs::path("/mnt/b"));
  EXPECT_EQ(folders['C'], home / "clients");
}

TEST(Home, TheHomeComesFromTheOptionTheEnvironmentOrTheUsersFolder) {
  ::setenv("KOVA_HOME", "/from/env", 1);
  // The environment variable is set as well, which shows that the option goes first.
  EXPECT_EQ(home_folder(std::string("/opt/k")), fs::path("/opt/k"));
  EXPECT_EQ(home_folder(std::nullopt), fs::path("/from/env"));
  EXPECT_TRUE(home_folder(std::string("rel")).is_absolute());
  ::unsetenv("KOVA_HOME");
  ::setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(home_folder(std::nullopt), fs::path("/home/someone/.local/share/kova"));
}

TEST(Home, SettingUpCreatesTheHomeAndDefaultDrivesAndMapsThem) {
  kova::testkit::TempDir dir;
  fs::path home = dir.path() / "new" / "home";
  kova::testkit::write_host_file(home / "KOVA.CFG", "drive.B=" + (dir.path() / "elsewhere").string());
  set_up_home(home);
  EXPECT_TRUE(fs::is_directory(home / "A"));
  EXPECT_TRUE(fs::is_directory(home / "C"));
  EXPECT_FALSE(fs::exists(home / "B"));
  EXPECT_FALSE(fs::exists(dir.path() / "elsewhere"));  // a named folder is not made
  EXPECT_EQ(kova::platform::drive_folder('A'), home / "A");
  // The drive is mapped although its folder is missing; only drive C: is refused for that, as the
  // next test shows.
  EXPECT_EQ(kova::platform::drive_folder('B'), dir.path() / "elsewhere");
  EXPECT_EQ(kova::platform::current_drive(), 'C');
  // The map would otherwise still point into the temporary folder after it is deleted.
  kova::platform::clear_drive_folders();
}

TEST(Home, DriveCOnAMissingFolderIsAnErrorNamingTheDriveAndTheFolder) {
  kova::testkit::TempDir dir;
  const fs::path missing = dir.path() / "gone";
  kova::testkit::write_host_file(dir.path() / "home" / "KOVA.CFG", "drive.C=" + missing.string());
  try {
    set_up_home(dir.path() / "home");
    // Reached only when nothing was thrown. It records the failure without leaving the test, so
    // the map is still cleared below.
    ADD_FAILURE() << "no error";
  } catch (const StartDriveMissing& e) {
    EXPECT_EQ(std::string(e.what()),
              "drive C: is mapped in KOVA.CFG to the folder " + missing.string() +
                  ", which does not exist");
  }
  EXPECT_FALSE(fs::exists(missing));
  kova::platform::clear_drive_folders();
}

TEST(Home, AHomeThatCannotBeMadeIsAnError) {
  kova::testkit::TempDir dir;
  // A plain file stands where a parent folder is needed, so the home cannot be created whatever
  // rights the user has.
  kova::testkit::write_host_file(dir.path() / "file", "x");
  EXPECT_THROW(set_up_home(dir.path() / "file" / "home"), std::runtime_error);
}
