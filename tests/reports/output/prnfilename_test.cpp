/*
 * Drives the screen that asks for a report's file name with scripted keys, then looks at the
 * returned name, the screens shown and the folder on the host. keys.screen(n) and keys.row(n, ...)
 * give the screen as it stood when key n, counted from 0, was awaited, while screen_at() and
 * screen_row_trimmed() read the screen as it is now. PRNFILENAME just settles the name; an
 * existing file is replaced when ReportOutput::file() opens it.
 */
#include "reports/output/prnfilename.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "output_fixture.h"
#include "platform/video.h"
#include "reports/output/reportoutput.h"
#include "testkit/screen.h"

namespace {

namespace fs = std::filesystem;
using kova::report_output::FileNameVariant;
using kova::report_output::PRNFILENAME;
using kova::report_output::ReportOutput;
using kova::report_output::shown_data_path;
using kova::testing_output::OutputClient;
using kova::testkit::cells;
using kova::testkit::KeyScript;
using kova::testkit::screen_at;

// Eight cells, the length of a DOS name, as the empty entry field shows them.
const std::string kFill(8, static_cast<char>(176));

// The extension is compared exactly, so a lower-case ".prn" would not be listed.
std::vector<std::string> prn_files(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().extension() == ".PRN") names.push_back(e.path().filename());
  return names;
}

struct FileNameScreen : ::testing::Test {
  FileNameScreen() : block(client.session()) {}
  fs::path data_folder() const { return client.fx.drives().host('C', "KOVA/DATA"); }

  // Has to stay above block: members are initialised in the order of their declaration, and block
  // is made from client.session().
  OutputClient client;
  kova::lib::ChainBlock block;
};

TEST_F(FileNameScreen, AnExistingNameIsReplacedOnlyAfterYes) {
  kova::testkit::write_host_file(data_folder() / "OLD.PRN", "the old report");
  // Three rounds: refused with N, refused with Esc, accepted with Y. The lower-case entry of the
  // first round finds OLD.PRN as well.
  KeyScript keys("old{ENTER}N" "OLD{ENTER}{ESC}" "OLD{ENTER}Y");
  kova::lib::Frame frame(block);
  frame.title = "B A L A N C E   S H E E T S";
  EXPECT_EQ(PRNFILENAME(frame, FileNameVariant::Stmtposn), "OLD");
  // The question after the first name; "N" and Esc clear it and ask again.
  const std::size_t asked = 4;  // three letters and Enter
  // The N at the end is on the screen before the first answer key is read.
  EXPECT_EQ(keys.row(asked, 23),
            "              File Already Exists.  Overwrite existing file? (Y/N) N");
  EXPECT_EQ(kova::testkit::attr_of(keys.screen(asked), 23, 1, 80), frame.message_attr());
  EXPECT_EQ(keys.row(asked + 1, 23), "");
  // The name field is empty again. It begins at column 43, since the path starts at 30 and has 13
  // characters.
  EXPECT_EQ(cells(keys.screen(asked + 1), 16, 43, 8), kFill);
  EXPECT_EQ(kova::testkit::read_host_file(data_folder() / "OLD.PRN"), "the old report");
  // STMTPOSN: "Please Wait" and the file's name; then the caller replaces it.
  EXPECT_EQ(kova::testkit::screen_row_trimmed(4), std::string(25, ' ') + "B A L A N C E   S H E E T S");
  EXPECT_EQ(screen_at(12, 34, 11), "Please Wait");
  EXPECT_EQ(kova::testkit::screen_row_trimmed(16), std::string(29, ' ') + "C:\\KOVA\\DATA\\OLD.PRN");
  ReportOutput out = ReportOutput::file(kova::report_output::prn_file_name(block, "OLD"));
  out.line("NEW");
  out.close();
  EXPECT_EQ(kova::testkit::read_host_file(data_folder() / "OLD.PRN"), "NEW\r\n");
}

TEST_F(FileNameScreen, EscCreatesNothing) {
  KeyScript keys("AB{ESC}");
  kova::lib::Frame frame(block);
  // The two letters typed before Esc are dropped, and the result is nullopt, not an empty name.
  EXPECT_EQ(PRNFILENAME(frame, FileNameVariant::Keymetrx), std::nullopt);
  EXPECT_TRUE(prn_files(data_folder()).empty());
  // KEYMETRX's screen.
  const auto& s = keys.screen(0);
  EXPECT_EQ(kova::testkit::row_trimmed(s, 4), std::string(23, ' ') + "S E L E C T   F I L E   N A M E");
  EXPECT_EQ(cells(s, 9, 13, 58), "Only the following characters are allowed in the filename:");
  EXPECT_EQ(cells(s, 18, 34, 13), "<Esc> to Quit");
}

TEST_F(FileNameScreen, NamesThatAreNoDosNameBeepAndAreAskedAgain) {
  // Five names with a dot, a star, an angle bracket or a separator, then an empty entry, then one
  // that is accepted.
  KeyScript keys("../X{ENTER}" "A.B{ENTER}" "*{ENTER}" "A<B{ENTER}" "SUB\\X{ENTER}" "{ENTER}" "GOOD{ENTER}");
  kova::lib::Frame frame(block);
  EXPECT_EQ(PRNFILENAME(frame, FileNameVariant::SelectFileName), "GOOD");
  EXPECT_EQ(kova::platform::video().beeps(), 5);  // the empty entry is asked again without one
  EXPECT_TRUE(prn_files(data_folder()).empty());
  // TEV's and EXTRALS' screen: "Select File Name" under the report's title
  // lines; the screen lists the characters as it always did.
  const auto& s = keys.screen(0);
  EXPECT_EQ(cells(s, 5, 32, 16), "Select File Name");
  EXPECT_EQ(cells(s, 8, 13, 57), "Enter the filename under which you wish to save the data.");
  EXPECT_EQ(cells(s, 9, 13, 59), "Only the following characters are allowed in the filename :");
  EXPECT_EQ(cells(s, 11, 13, 55), "A through Z,  0 through 9,  or  < > ( ) { } @ # $ % & !");
  EXPECT_EQ(cells(s, 15, 35, 10), "Filename: ");
  EXPECT_EQ(cells(s, 18, 34, 13), "<Esc> to exit");
  EXPECT_EQ(cells(s, 21, 18, 50), "NOTE: The filename will be given a .PRN extension.");
  EXPECT_EQ(cells(s, 16, 30, 13), "C:\\KOVA\\DATA\\");
  EXPECT_EQ(cells(s, 16, 43, 8), kFill);
}

// A data folder of `levels` folders ABCDEFGH below C:\KOVA\DATA\, made on the host.
std::string deep_data_path(const OutputClient& client, int levels) {
  // These 13 characters grow by 9 per level, the backslash included: 3 levels give 40 and 7 give
  // 76.
  std::string dos = "C:\\KOVA\\DATA\\";
  fs::path host = client.fx.drives().host('C', "KOVA/DATA");
  for (int i = 0; i < levels; ++i) {
    dos += "ABCDEFGH\\";
    host /= "ABCDEFGH";
  }
  // Makes the missing parents too; the folder has to exist before a report can be opened in it.
  fs::create_directories(host);
  return dos;
}

TEST_F(FileNameScreen, AFortyCharacterPathLeavesTheNameAtColumn56) {
  block.DataPath = deep_data_path(client, 3);
  ASSERT_EQ(block.DataPath.size(), 40u);
  KeyScript keys("REPORT{ENTER}");
  kova::lib::Frame frame(block);
  EXPECT_EQ(PRNFILENAME(frame, FileNameVariant::SelectFileName), "REPORT");
  // 40 characters of path from column 16 and 8 of field, so the name begins at 16 + 40 = 56.
  EXPECT_EQ(cells(keys.screen(0), 16, 16, 48), block.DataPath + kFill);
  // After Enter the two unused cells hold blanks in place of the fill.
  EXPECT_EQ(screen_at(16, 56, 8), "REPORT  ");
}

TEST_F(FileNameScreen, APathTooLongForItsRowIsShownFromColumnOneByItsEnd) {
  block.DataPath = deep_data_path(client, 7);
  ASSERT_EQ(block.DataPath.size(), 76u);
  KeyScript keys("LONG{ENTER}");
  kova::lib::Frame frame(block);
  EXPECT_EQ(PRNFILENAME(frame, FileNameVariant::Stmtposn), "LONG");
  // Path and field together take 79 columns, which leaves 71 for the path: the first 5 of its 76
  // characters are dropped.
  EXPECT_EQ(cells(keys.screen(0), 16, 1, 79), block.DataPath.substr(5) + kFill);
  // The shortening is for display; the report still goes to the folder of the full DataPath.
  ReportOutput out = ReportOutput::file(kova::report_output::prn_file_name(block, "LONG"));
  out.line("DEEP");
  out.close();
  fs::path host = data_folder();
  for (int i = 0; i < 7; ++i) host /= "ABCDEFGH";
  EXPECT_EQ(kova::testkit::read_host_file(host / "LONG.PRN"), "DEEP\r\n");
}

// The columns fit (72 - length) / 2 with a half taken up, which centres the path and its
// 8-character field in 80 columns: 13 gives 29.5, so 30, and 69 gives 1.5, so 2. From 72
// characters on, the column stays 1 and 71 characters are shown.
TEST(FileNamePath, TheColumnOfThePath) {
  struct Case {
    std::size_t length;
    int column;
    std::size_t shown;
  } cases[] = {{13, 30, 13}, {40, 16, 40}, {69, 2, 69}, {70, 1, 70}, {71, 1, 71}, {72, 1, 71}, {90, 1, 71}};
  for (const Case& c : cases) {
    const auto shown = shown_data_path(std::string(c.length, 'p'));
    EXPECT_EQ(shown.column, c.column) << c.length;
    EXPECT_EQ(shown.text.size(), c.shown) << c.length;
  }
}

}  // namespace
