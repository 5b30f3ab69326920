/*
 * Checks the one-line messages on the bottom screen row: their text, their position and what the
 * calls return. Each test sets up a KeyScript first, calls message_box or show_message, and then
 * reads the row from the screen the script kept at its first wait. show_message finds its texts by
 * number in ERRFILE.DAT in the program directory, here on a temporary drive, so a test that needs
 * the file writes it before the call.
 */
#include <gtest/gtest.h>

#include "platform/windowkit.h"
#include "stmtgen/filetrap.h"
#include "stmtgen/messages.h"
#include "stmtgen/windows.h"
#include "testkit/screen.h"
#include "testkit/tempdir.h"

using namespace kova;
using namespace kova::stmtgen;
using kova::testkit::KeyScript;

namespace {

class MessagesTest : public ::testing::Test {
 protected:
  void SetUp() override { messages.program_directory = "C:\\KOVA\\"; }
  void write_errfile(const std::string& text) {
    testkit::write_host_file(drives.host('C', "KOVA/ERRFILE.DAT"), text);
  }
  // Row 24 (from 0) as the message showed it.
  static std::string message_row(const KeyScript& keys) { return keys.row(0, 25); }

  testkit::TempDrives drives;
  SkipFileErrors trap;
  Windows windows = define_windows();
  // Built from windows.message, so it must stay declared after `windows`.
  Messages messages{windows.message};
};

}  // namespace

TEST_F(MessagesTest, MessageBoxWaitsForAKeyAndGivesTheLineBack) {
  for (const char* key : {"x", "{ENTER}", "{F1}"}) {
    KeyScript keys(key);
    testkit::fill_pattern();
    platform::video().locate(5, 7);
    EXPECT_EQ(messages.message_box("Setup Report not created"), 0) << key;
    EXPECT_EQ(message_row(keys), "Setup Report not created     Press any key to continue");
    EXPECT_EQ(keys.screen(0).cursor_col(), 80);
    EXPECT_EQ(keys.screen(0).cursor_row(), 25);
    EXPECT_TRUE(testkit::shows_pattern());
  }
  KeyScript esc("{ESC}");
  EXPECT_EQ(messages.message_box("ADD_LINE ERROR:  writing LINE file"), -1);
}

TEST_F(MessagesTest, NumberedMessageIsCentredInFiftyColumns) {
  // The wanted text has 13 characters: (50 - 13) / 2 gives 18 blanks before it, the half column
  // being dropped.
  write_errfile("one\r\ntwo\r\nThirteen char\r\nfour\r\n");
  KeyScript keys("x");
  EXPECT_EQ(messages.show_message(3), 0);
  EXPECT_EQ(message_row(keys),
            std::string(18, ' ') + "Thirteen char" + "     Press any key to continue");
}

TEST_F(MessagesTest, ShortFileGivesItsLastLineAndLongLinesAreNotCentred) {
  // The file has only two lines, so number 7 falls back to the second. Its 60 characters exceed
  // the 50 columns and start at the left edge.
  write_errfile("one\r\n" + std::string(60, 'L') + "\n");
  KeyScript keys("x");
  messages.show_message(7);
  EXPECT_EQ(message_row(keys).substr(0, 61), std::string(60, 'L') + " ");
}

TEST_F(MessagesTest, MissingMessageFileSaysSo) {
  KeyScript keys("x");
  messages.show_message(14);
  EXPECT_EQ(message_row(keys),
            std::string(15, ' ') + "ERROR FILE NOT FOUND" + "     Press any key to continue");
}

TEST_F(MessagesTest, ShippedFileHasATextForEveryNumberInUse) {
  write_errfile(errfile_text());
  for (int n : {5, 6, 7, 9, 10, 11, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24}) {
    KeyScript keys("x");
    messages.show_message(n);
    const std::string row = message_row(keys);
    const std::size_t text = row.find_first_not_of(' ');
    const std::size_t end = row.find("     Press any key");
    ASSERT_NE(text, end) << n;
    EXPECT_LE(end, 50u) << n << ": " << row;
  }
  KeyScript keys("x");
  messages.show_message(8);  // a number not in use: an empty line
  // An empty text is centred too, which leaves 50 / 2 = 25 blanks.
  EXPECT_EQ(message_row(keys), std::string(25, ' ') + "     Press any key to continue");
}
