/*
 * Installs the program folder on a temporary C: and reads the results back through the code that
 * uses them: the error texts, the report threshold and the comment blocks. Other tests cover the
 * making of DOS folders and the rule for new client extensions. Each installing test has its own
 * drives, so it starts with an empty folder, except where a file is put there first.
 */
#include <gtest/gtest.h>

#include "lib/errormsg.h"
#include "platform/dos.h"
#include "reports/commentrpt.h"
#include "stmtgen/messages.h"
#include "suite/clients.h"
#include "suite/install.h"
#include "testkit/tempdir.h"

using namespace kova::suite;
using kova::testkit::read_host_file;
using kova::testkit::write_host_file;

TEST(Install, ErrorTextsReadBackThroughErrormsgAndMarkersForEveryProgram) {
  kova::testkit::TempDrives drives;
  ASSERT_TRUE(install_program_folder("C:\\KOVA\\", suite_registry()));
  kova::lib::ChainBlock block;
  block.DataPath = "C:\\KOVA\\DATA\\";
  for (int e :
       {24, 25, 27, 52, 53, 54, 55, 57, 58, 61, 62, 63, 64, 67, 68, 70, 71, 74, 75, 76}) {
    std::string text;
    kova::lib::ERRORMSG(block, "C:\\KOVA\\", e, text);
    EXPECT_FALSE(text.empty()) << e;
    // The fallback text marks a number that has no entry, so a text missing from the installed
    // file fails here. The limit below is the room from column 35 to column 80, both included: 46
    // characters.
    EXPECT_NE(text, kova::lib::kUnprintableError) << e;
    // The fatal report shows the text on line 24 from column 35.
    EXPECT_LE(text.size(), 46u) << e << ": " << text;
  }
  for (const std::string& name : suite_registry().names())
    EXPECT_TRUE(std::filesystem::exists(drives.host('C', "KOVA/" + name + ".EXE"))) << name;
  EXPECT_EQ(read_host_file(drives.host('C', "KOVA/ERRFILE.DAT")), kova::stmtgen::errfile_text());
}

TEST(Install, AFileThatIsThereIsLeftAsItIs) {
  kova::testkit::TempDrives drives;
  // Written before the installation, which must succeed and still keep the user's wording.
  write_host_file(drives.host('C', "KOVA/ERROR.TXT"), "53,our own text\r\n");
  ASSERT_TRUE(install_program_folder("C:\\KOVA\\", suite_registry()));
  EXPECT_EQ(read_host_file(drives.host('C', "KOVA/ERROR.TXT")), "53,our own text\r\n");
}

TEST(Install, AFolderOnADriveThatIsNotMappedCannotBeMade) {
  kova::testkit::TempDrives drives;
  // An unmapped drive and a name with a space are both refused. The lower-case path works, makes
  // both levels and appears in capitals on the host.
  EXPECT_FALSE(make_dos_folder("Q:\\KOVA\\"));
  EXPECT_FALSE(make_dos_folder("C:\\BAD NAME\\"));
  EXPECT_TRUE(make_dos_folder("c:\\kova\\data\\"));
  EXPECT_TRUE(std::filesystem::is_directory(drives.host('C', "KOVA/DATA")));
}

TEST(Install, AFolderOnADriveWhoseFolderIsMissingIsNotMade) {
  // The drive is not ready: neither its folder nor the one asked for appears.
  kova::testkit::TempDrives drives;
  const auto floppy = drives.home() / "floppy";
  // The drive is mapped here, but its folder does not exist yet.
  kova::platform::set_drive_folder('A', floppy);
  EXPECT_FALSE(make_dos_folder("A:\\DATA\\"));
  EXPECT_FALSE(std::filesystem::exists(floppy));
  // Once the drive's folder is there, the same call succeeds.
  std::filesystem::create_directory(floppy);
  EXPECT_TRUE(make_dos_folder("A:\\DATA\\"));
  EXPECT_TRUE(std::filesystem::is_directory(floppy / "DATA"));
}

TEST(NewClientExtension, LettersAndDigitsOnly) {
  // An extension needs exactly three letters or digits. EXE and WK1 have that shape and are
  // refused all the same.
  struct Case {
    const char* ext;
    bool ok;
  } cases[] = {{"ABC", true}, {"A1B", true}, {"123", true}, {"AB", false}, {"ABCD", false},
               {"..\\", false}, {"A/B", false}, {"A B", false}, {"EXE", false}, {"WK1", false},
               {"A*C", false}};
  for (const Case& c : cases) EXPECT_EQ(valid_new_extension(c.ext), c.ok) << c.ext;
}

TEST(Install, TevsThresholdAndACommentBlockForEveryKey) {
  kova::testkit::TempDrives drives;
  ASSERT_TRUE(install_program_folder("C:\\KOVA\\", suite_registry()));
  EXPECT_EQ(kova::reports::READPCT("C:\\KOVA\\"), 10);
  const std::string arcoms = read_host_file(drives.host('C', "KOVA/ARCOMS.SYS"));
  std::size_t start = 0, end;
  int lines = 0;
  // Walks the file by its CR LF pairs; the length checked leaves the pair out.
  while ((end = arcoms.find("\r\n", start)) != std::string::npos) {
    EXPECT_LT(end - start, 80u) << arcoms.substr(start, end - start);
    start = end + 2;
    ++lines;
  }
  // The position reaches the end only if the last line is closed by CR LF too; a loose tail would
  // be left uncounted.
  EXPECT_EQ(start, arcoms.size());
  kova::reports::ArComments comments("C:\\KOVA\\ARCOMS.SYS");
  int steps = 0;
  for (const char* key : {"01-", "01+", "02-", "02+", "03-", "03+", "04-", "04+", "05-", "05+",
                          "06-", "06+"}) {
    // A block comes back without its key line and end line, so only its two or three text lines
    // are counted.
    const auto block = comments.block(key);
    EXPECT_GE(block.size(), 2u) << key;
    EXPECT_LE(block.size(), 3u) << key;
    steps += static_cast<int>(block.size());
  }
  // Twelve blocks with two extra lines each add 24. With two text lines in every block the file
  // would have 48 lines, and any line outside a block breaks the sum.
  EXPECT_EQ(lines, steps + 2 * 12);  // each block's key and end lines besides
}
