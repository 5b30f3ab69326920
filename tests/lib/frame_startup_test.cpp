/*
 * Drives a Frame through its start-up and its screen calls, with scripted keys and a client on a
 * temporary home. The start-up tests follow the order of its steps: start marker, client record,
 * dates and title, then chart header, with the results left in the ChainBlock that the frame works
 * on. The screen tests need no client; they set row and col on the frame, call one method and look
 * both at the screen recorded while it waited for a key and at the screen left afterwards. Fatal
 * ends and returns to the menu arrive as exceptions.
 */
#include <gtest/gtest.h>

#include "data/client.h"
#include "data/header.h"
#include "frame_fixture.h"
#include "lib/frame.h"
#include "platform/doserror.h"
#include "platform/printer.h"
#include "platform/process.h"
#include "platform/video.h"
#include "testkit/screen.h"

using kova::lib::Frame;
using kova::testkit::screen_at;
using kova::testkit::screen_row_trimmed;
using kova::testkit::KeyScript;
namespace platform = kova::platform;

namespace {

class FrameStartup : public kova::testing_frame::FrameTest {};

}  // namespace

// The marker must be exactly PASSED: lower case or a trailing blank is refused like an empty one.
// The client file exists, so the untouched ClientName shows that the marker is checked before the
// client is used.
TEST_F(FrameStartup, WithoutPassedTheProgramEndsBeforeItDrawsOrTrapsAnything) {
  KeyScript keys("");
  write_client("ACME CORPORATION");
  platform::video().put(10, 1, "what was there", 7);
  for (const char* marker : {"", "passed", "PASSED "}) {
    block.StartMarker = marker;
    block.HandOver = "8";
    Frame frame(block);
    EXPECT_THROW(frame.startup(), platform::EndRequest) << marker;
    EXPECT_EQ(screen_row_trimmed(10), "what was there");
    EXPECT_EQ(block.HandOver, "8");
    EXPECT_EQ(block.ClientName, "");
    // A plain DosError coming back means that no trap was installed; with one in place a fatal
    // error arrives as EndRequest.
    EXPECT_THROW(platform::raise_dos_error(70, "write"), platform::DosError);
  }
  EXPECT_EQ(keys.waits(), 0u);
}

// startup returns the task and empties HandOver, so a second program started from the same block
// does not run RENUMBER again.
TEST_F(FrameStartup, ReadsTheClientSetsTheDatesAndHandsOverTheTaskOnce) {
  KeyScript keys("");
  write_client("ACME CORPORATION   ", "063024", "011525");
  block.HandOver = "RENUMBER";
  platform::set_printer_width(80);
  Frame frame(block);
  EXPECT_EQ(frame.startup(), "RENUMBER");
  EXPECT_EQ(block.HandOver, "");
  EXPECT_EQ(block.ClientName, "ACME CORPORATION");
  EXPECT_EQ(block.FyeMonth, "Jun ");
  EXPECT_EQ(block.FyeDay, 30);
  EXPECT_EQ(block.FyeYear, 2024);
  EXPECT_EQ(block.RunYear, 2025);
  EXPECT_EQ(frame.client().Name, "ACME CORPORATION");
  EXPECT_FALSE(platform::video().cursor_on());
  EXPECT_EQ(platform::printer_width(), 254);
}

// Client data goes only to frame.client() here; the block and the printer width of 80 stay as the
// caller set them.
TEST_F(FrameStartup, AFrameThatKeepsTheBlockReadsTheClientOnly) {
  KeyScript keys("");
  write_client("ACME CORPORATION", "063024", "011525");
  block.HandOver = "OP1";
  block.ClientName = "AS THE MENU LEFT IT";
  block.FyeMonth = "Dec ";
  platform::set_printer_width(80);
  kova::lib::FrameOptions options;
  options.startup_sets_block = false;
  Frame frame(block, options);
  EXPECT_EQ(frame.startup(), "OP1");
  EXPECT_EQ(block.HandOver, "OP1");
  EXPECT_EQ(block.ClientName, "AS THE MENU LEFT IT");
  EXPECT_EQ(block.FyeMonth, "Dec ");
  EXPECT_EQ(frame.client().Name, "ACME CORPORATION");
  EXPECT_EQ(platform::printer_width(), 80);
}

TEST_F(FrameStartup, AChartHeaderThatCannotBeReadEndsTheSessionUnderTheClientsTitle) {
  KeyScript keys("");
  write_client("ACME CORPORATION");
  // A folder of that name makes the read fail with error 75 instead of passing for a missing
  // header. Name, dates and title lines are already set by then, so the error appears under the
  // right client.
  std::filesystem::create_directories(data_file("HEADR.ABC"));  // not a file
  Frame frame(block);
  EXPECT_THROW(frame.startup(), platform::EndRequest);
  EXPECT_EQ(block.ClientName, "ACME CORPORATION");
  EXPECT_EQ(block.FyeMonth, "Dec ");
  EXPECT_TRUE(screen_row_trimmed(1).ends_with("ACME CORPORATION"));
  // The month name brings its own trailing blank and the day a leading one, hence two blanks
  // between them.
  EXPECT_TRUE(screen_row_trimmed(2).ends_with("Dec  31, 1999"));
  EXPECT_TRUE(screen_row_trimmed(23).ends_with("ERROR   75  error line  0"));
}

// A name needs at least two characters to replace the one in the block; the start-up itself still
// succeeds.
TEST_F(FrameStartup, ABlankOrOneLetterNameLeavesTheNameOnTheTitleLine) {
  KeyScript keys("");
  for (const std::string& name : {std::string(40, ' '), std::string("X")}) {
    write_client(name);
    block.ClientName = "EARLIER CLIENT";
    Frame frame(block);
    frame.startup();
    EXPECT_EQ(block.ClientName, "EARLIER CLIENT") << "[" << name << "]";
  }
}

TEST_F(FrameStartup, TheTrapIsRemovedWithTheFrame) {
  KeyScript keys("");
  write_client("ACME");
  {
    // The inner block ends the frame's life before the error is raised, so its destructor must
    // have taken the trap away.
    Frame frame(block);
    frame.startup();
  }
  EXPECT_THROW(platform::raise_dos_error(70, "write"), platform::DosError);
}

TEST(FrameScreen, PressAnyKeyCentresOnLine23AndBlanksItAfterTheKey) {
  KeyScript keys("x");
  kova::lib::ChainBlock block;
  Frame frame(block);
  frame.PRESSANYKEY("SAVED");
  // "SAVED          Press any key " is 29 characters: 25.5 blanks each side,
  // rounded to the even 26.
  EXPECT_EQ(keys.row(0, 23), std::string(26, ' ') + "SAVED          Press any key");
  EXPECT_EQ(screen_row_trimmed(23), "");
  // Column 27 held the S of SAVED, so this cell shows that blanking also puts the normal colours
  // back.
  EXPECT_EQ(platform::video().at(23, 27).attr, platform::attribute(block.NormalFg, block.NormalBg));
  EXPECT_EQ(platform::video().beeps(), 1);
}

TEST(FrameScreen, PressAnyKeyShowsOnlyTheFirst80Characters) {
  KeyScript keys("x");
  kova::lib::ChainBlock block;
  Frame frame(block);
  // With the 24 characters of the key prompt this makes 104, more than the row holds: no blanks go
  // in front, the prompt is cut off entirely, and the call still waits for its key.
  const std::string long_text(80, 'M');
  frame.PRESSANYKEY(long_text);
  EXPECT_EQ(keys.row(0, 23), long_text);
}

TEST(FrameScreen, CentredAndHighlightedMessagesOnTheFramesRow) {
  KeyScript keys("");
  kova::lib::ChainBlock block;
  Frame frame(block);
  // The two calls centre on different widths, 79 and 80, and take only the row from the frame. The
  // column, 7, is where the cursor is put back.
  frame.row = 5;
  frame.col = 7;
  frame.CENTREMSG("ABC");  // (79 - 3) / 2 = 38
  EXPECT_EQ(screen_at(5, 38, 3), "ABC");
  frame.row = 6;
  frame.highlighted_message("ABCD");  // (80 - 4) / 2 = 38
  EXPECT_EQ(screen_at(6, 38, 4), "ABCD");
  EXPECT_EQ(platform::video().at(6, 38).attr,
            platform::attribute(block.MessageFg, block.MessageBg));
  EXPECT_EQ(platform::video().cursor_row(), 6);
  EXPECT_EQ(platform::video().cursor_col(), 7);
}

// The line is saved before the message and rewritten after the key, and the cursor returns to the
// frame's row and col, so a message can interrupt a field being typed.
TEST(FrameScreen, TheMessageLineKeepsWhatLine25Held) {
  KeyScript keys("x");
  kova::lib::ChainBlock block;
  Frame frame(block);
  platform::video().put(25, 1, "F1 Help  Esc Quit", 7);
  frame.row = 9;
  frame.col = 12;
  frame.message_line("INSERT DISKETTE OR CLOSE DRIVE DOOR");
  EXPECT_EQ(keys.row(0, 25), "  INSERT DISKETTE OR CLOSE DRIVE DOOR     Press any key");
  EXPECT_EQ(screen_row_trimmed(25), "F1 Help  Esc Quit");
  EXPECT_EQ(platform::video().at(25, 1).attr, platform::attribute(block.NormalFg, block.NormalBg));
  EXPECT_EQ(platform::video().cursor_row(), 9);
  EXPECT_EQ(platform::video().cursor_col(), 12);
  EXPECT_EQ(platform::video().beeps(), 1);
}

TEST(FrameScreen, TheDateFieldRefusesImpossibleFirstDigitsAndBacksOverTheSlash) {
  // Accepted keys: 1 and 9 fill cells 1 and 2, 3 and 3 cells 4 and 5, 9 cell 7. After the two
  // backspaces 8 replaces the second 3 in cell 5, and 9 and 9 fill cells 7 and 8, giving 19/38/99.
  // The three refused keys account for the three beeps.
  KeyScript keys("219433x9{BKSP}{BKSP}899");
  kova::lib::ChainBlock block;
  Frame frame(block);
  frame.row = 10;
  frame.col = 30;
  const auto entry = frame.date_field();
  // 2 (first month digit), 4 (first day digit) and x are refused; the
  // backspace in cell 8 goes back to cell 7, the one in cell 7 over the
  // slash to cell 5.
  EXPECT_EQ(keys.row(0, 10).substr(29), "\xb0\xb0/\xb0\xb0/\xb0\xb0");
  EXPECT_EQ(entry.digits, "193899");
  EXPECT_EQ(entry.text, "19/38/99");
  EXPECT_EQ(screen_at(10, 30, 8), "19/38/99");
  EXPECT_EQ(platform::video().beeps(), 3);
  EXPECT_FALSE(platform::video().cursor_on());
  // The field limits only the first digit of month and day, so a caller must still run date_check
  // on the result.
  EXPECT_FALSE(kova::lib::date_check(entry.digits));
}

// Enter takes Continue, the choice marked at first, and Esc counts as Quit.
TEST(FrameScreen, ProcedureInterruptedContinueOrQuit) {
  struct Case {
    const char* keys;
    bool go_on;
  } cases[] = {{"c", true}, {"{ENTER}", true}, {"q", false}, {"{ESC}", false}};
  for (const Case& c : cases) {
    KeyScript keys(c.keys);
    kova::lib::ChainBlock block;
    Frame frame(block);
    EXPECT_EQ(frame.procedure_interrupted(), c.go_on) << c.keys;
    EXPECT_EQ(keys.row(0, 22), std::string(29, ' ') + "Procedure Interrupted");
    EXPECT_TRUE(keys.shows(0, "Continue  Quit"));
    EXPECT_EQ(screen_row_trimmed(22), "");
  }
}

TEST(FrameScreen, WhilePrintingQuitGoesToTheProgramSwitch) {
  kova::lib::ChainBlock block;
  {
    // The scope ends this key script before the next one is set up. Quit must leave by
    // ReturnToMenu, so a normal return is reported as a failure.
    KeyScript keys("q");
    Frame frame(block);
    try {
      frame.procedure_interrupted_printing();
      ADD_FAILURE() << "Quit came back";
    } catch (const kova::lib::ReturnToMenu& r) {
      EXPECT_TRUE(r.to_program_switch);
    }
  }
  KeyScript keys("c");
  Frame frame(block);
  frame.procedure_interrupted_printing();
  // After Continue the reminder of the Esc key is drawn again on the row that the question had
  // used.
  EXPECT_EQ(screen_row_trimmed(22), std::string(25, ' ') + " Press <Esc> to Quit Printing");
}

// An extension of a dot and blanks means no client just as an empty one does.
TEST(FrameScreen, TheTitleLinesShowNoFiscalYearEndBeforeAClientIsChosen) {
  KeyScript keys("");
  for (const char* ext : {".   ", ""}) {
    kova::lib::ChainBlock block;
    block.ClientExt = ext;
    Frame frame(block);
    frame.SHOWTITLE("K O V A");
    EXPECT_EQ(screen_row_trimmed(2), "KOVA/LDG         Ext: None") << "'" << ext << "'";
    EXPECT_EQ(platform::video().at(2, 79).attr, platform::attribute(block.TitleFg, block.TitleBg));
  }
  kova::lib::ChainBlock block;
  block.ClientExt = ".ABC";
  kova::lib::frame_dates("123199", "011500", block);
  Frame frame(block);
  frame.SHOWTITLE("K O V A");
  // The 13 characters start in column 67 and so end in column 79.
  EXPECT_EQ(screen_at(2, 67, 13), "Dec  31, 1999");
}

// This start-up returns an empty task although HandOver holds KEEP, and reads no client although
// the file is there. The cursor is switched on first to show that it is left alone; of the usual
// settings only the printer width of 254 is made.
TEST_F(FrameStartup, AProgramThatOpensNoClientReadsTheHeaderAloneAndKeepsTheBlock) {
  KeyScript keys("");
  write_client("ACME CORPORATION");
  kova::data::HeaderCounters header;
  header[kova::data::headr::Accounts] = 12;
  ASSERT_TRUE(kova::data::write_header_counters("C:\\KOVA\\DATA\\HEADR.ABC", header));
  kova::lib::FrameOptions options;
  options.header_only_startup = true;
  block.HandOver = "KEEP";
  block.ClientName = "AS HANDED OVER";
  platform::set_printer_width(80);
  platform::video().show_cursor(true);
  Frame frame(block, options);
  EXPECT_EQ(frame.startup(), "");
  EXPECT_EQ(frame.header()[kova::data::headr::Accounts], 12);
  EXPECT_EQ(frame.client().Name, "");
  EXPECT_EQ(block.HandOver, "KEEP");
  EXPECT_EQ(block.ClientName, "AS HANDED OVER");
  EXPECT_EQ(block.FyeMonth, "");
  EXPECT_TRUE(platform::video().cursor_on());
  EXPECT_EQ(platform::printer_width(), 254);
  // The trap is in place before the start marker is looked at.
  block.StartMarker = "";
  Frame ended(block, options);
  EXPECT_THROW(ended.startup(), platform::EndRequest);
  EXPECT_THROW(platform::raise_dos_error(53, "open"), platform::EndRequest);  // the fatal end
}

TEST(FrameScreen, ThePressAnyKeyTextAndTheEndOfLineAreOptions) {
  kova::lib::ChainBlock block;
  kova::lib::FrameOptions options;
  options.press_any_key = "           Press any key";
  options.clreol_to_79 = true;
  Frame frame(block, options);
  KeyScript keys("x");
  frame.PRESSANYKEY("DONE");
  EXPECT_NE(keys.row(0, 23).find("DONE           Press any key"), std::string::npos);
  auto& v = platform::video();
  v.put(5, 1, std::string(80, 'X'), 7);
  v.locate(5, 70);
  frame.CLREOL();
  // Clearing runs from the cursor in column 70 through 79, ten blanks; the X in column 69 and the
  // one in column 80 must survive.
  EXPECT_EQ(screen_at(5, 69, 12), "X          X");
}
