/*
 * Exercises the Esc check that a report makes between its lines. PollingKeyScript delivers a key
 * at a chosen poll; if it is Esc, the box opens and waits for Continue or Quit, answered from the
 * script's other keys. Quit calls the way back given to EscBox, which here throws or merely
 * counts, and the tests then compare the PRN file and the screen with what should be left of a
 * six-line report.
 */
#include "reports/output/escbox.h"

#include <gtest/gtest.h>

#include "output_fixture.h"
#include "platform/printer.h"
#include "platform/video.h"
#include "testkit/polling_keys.h"

namespace {

using kova::report_output::EscBox;
using kova::report_output::EscBoxVariant;
using kova::report_output::ReportOutput;
using kova::testing_output::OutputClient;
using kova::testing_output::prn_lines;
using kova::testkit::attr_of;
using kova::testkit::cells;
using kova::testkit::PollingKeyScript;
using kova::testkit::screen_row_trimmed;

// Thrown by the way back in place of a real chain, so that a test can tell that Quit left the
// report.
struct Quit {};

// Six report lines with the Esc check before each, then a form feed.
void report(EscBox& esc, ReportOutput& out) {
  // The check comes before the line is written. Esc at poll 4 therefore finds exactly three lines
  // in the file.
  for (int i = 1; i <= 6; ++i) {
    esc.ESCBOX();
    out.line("LINE " + std::to_string(i));
  }
  out.form_feed();
}

const std::string kThreeLines = "LINE 1\r\nLINE 2\r\nLINE 3\r\n";
// Built from kThreeLines, so it has to be defined after it. The form feed has no line end behind
// it.
const std::string kWholeReport = kThreeLines + "LINE 4\r\nLINE 5\r\nLINE 6\r\n\f";
// The bar "  Continue  Quit  " centred on row 23.
constexpr int kContinueColumn = 33, kQuitColumn = 43;

// The word highlighted at first is the one Enter takes: Quit for QuitFirst, Continue for Keymetrx.
// A letter chooses directly, and Esc inside the Keymetrx box quits.
TEST(EscBox, EachVariantWithEscAfterTheThirdLine) {
  struct Case {
    const char* what;
    EscBoxVariant variant;
    const char* keys;
    bool quits;
    std::string text;        // row 22 from column 30
    bool emphasis;           // the text in the emphasis colours
    int highlighted_column;  // the word first highlighted on row 23
  } cases[] = {
      {"Quit first, Enter", EscBoxVariant::QuitFirst, "{ENTER}", true, "Procedure Interrupted", false,
       kQuitColumn},
      {"Quit first, Continue", EscBoxVariant::QuitFirst, "c", false, "Procedure Interrupted", false,
       kQuitColumn},
      {"KEYMETRX, Enter", EscBoxVariant::Keymetrx, "{ENTER}", false, "Procedure Interrupted  ", true,
       kContinueColumn},
      {"KEYMETRX, Quit", EscBoxVariant::Keymetrx, "q", true, "Procedure Interrupted  ", true,
       kContinueColumn},
      {"KEYMETRX, Esc", EscBoxVariant::Keymetrx, "{ESC}", true, "Procedure Interrupted  ", true,
       kContinueColumn},
  };
  for (const Case& c : cases) {
    OutputClient client;
    kova::lib::ChainBlock block = client.session();
    PollingKeyScript keys(c.keys, 4);
    kova::lib::Frame frame(block);
    ReportOutput out = ReportOutput::file("C:\\KOVA\\DATA\\ESC.PRN");
    EscBox esc(frame, out, c.variant, [] { throw Quit{}; });
    bool quit = false;
    try {
      report(esc, out);
      out.close();
    } catch (const Quit&) {
      quit = true;
    }
    EXPECT_EQ(quit, c.quits) << c.what;
    // Quit stops the report at the fourth poll. Continue lets it reach all six, and the box does
    // not open again.
    EXPECT_EQ(keys.polls(), quit ? 4u : 6u) << c.what;
    ASSERT_EQ(keys.waits(), 1u) << c.what;
    // The screen as it was at the wait, kept by the script, since a Continue has removed the box
    // by now.
    const auto& box = keys.screen(0);
    // Ten blank cells on either side of the text, from column 20, show that the box clears its
    // surroundings.
    EXPECT_EQ(cells(box, 22, 20, 10 + c.text.size() + 10), std::string(10, ' ') + c.text + std::string(10, ' '))
        << c.what;
    const int text_attr = c.emphasis ? frame.emphasis_attr() : 7;
    EXPECT_EQ(attr_of(box, 22, 30, static_cast<int>(c.text.size())), text_attr) << c.what;
    EXPECT_EQ(cells(box, 23, kContinueColumn, 14), "Continue  Quit") << c.what;
    EXPECT_EQ(box.at(23, c.highlighted_column).attr, 0x70) << c.what;
    // What was written before the box is in the file; a Quit ends it there,
    // without a form feed.
    EXPECT_EQ(client.prn("ESC"), quit ? kThreeLines : kWholeReport) << c.what;
    if (!quit) {
      EXPECT_EQ(screen_row_trimmed(22), "") << c.what;  // not a printer run
    }
  }
}

TEST(EscBox, ContinueOnAPrinterRunShowsThePrintingLineAgain) {
  OutputClient client;
  kova::lib::ChainBlock block = client.session();
  // The fake must be in place before a printer output is opened and written to.
  kova::testing_output::fake_printer();
  PollingKeyScript keys("c", 2);
  kova::lib::Frame frame(block);
  ReportOutput out = ReportOutput::printer();
  EscBox esc(frame, out, EscBoxVariant::QuitFirst, [] { throw Quit{}; });
  report(esc, out);
  EXPECT_EQ(screen_row_trimmed(22), std::string(25, ' ') + " Press <Esc> to Quit Printing");
  // The line is 30 columns wide. Its text is 29 characters, and the final blank, trimmed in the
  // check above, has the message colours too.
  EXPECT_EQ(attr_of(kova::platform::video(), 22, 26, 30), frame.message_attr());
  EXPECT_EQ(screen_row_trimmed(23), "");
}

TEST(EscBox, SharemixKeepsItsLastChoiceBlanksTheBoxAndPutsTheCursorBack) {
  for (const char* key : {"c", "q"}) {
    const bool quits = key[0] == 'q';
    OutputClient client;
    kova::lib::ChainBlock block = client.session();
    PollingKeyScript keys(key, 4);
    auto& v = kova::platform::video();
    // Marks outside the box on both sides. After Continue they must still be there, with the 65
    // columns between them blank.
    v.put(22, 1, "LEFT", 7);
    v.put(22, 70, "RIGHT", 7);
    v.locate(9, 12);
    kova::lib::Frame frame(block);
    ReportOutput out = ReportOutput::file("C:\\KOVA\\DATA\\MIX.PRN");
    // 1 stands for Continue and 2 for Quit. EscBox gets the address, so the variable must outlive
    // it; starting at 2 makes Quit the highlighted word.
    int last_choice = 2;
    EscBox esc(frame, out, EscBoxVariant::Sharemix, [] { throw Quit{}; }, &last_choice);
    try {
      report(esc, out);
      out.close();
    } catch (const Quit&) {
      EXPECT_TRUE(quits);
    }
    EXPECT_EQ(keys.screen(0).at(23, kQuitColumn).attr, 0x70) << key;  // the last choice first
    EXPECT_EQ(attr_of(keys.screen(0), 22, 30, 21), frame.emphasis_attr()) << key;
    // Choosing c changes the stored value to 1, and q leaves it at 2, ready for the next box.
    EXPECT_EQ(last_choice, quits ? 2 : 1) << key;
    EXPECT_EQ(client.prn("MIX"), quits ? kThreeLines : kWholeReport) << key;
    // After a Quit the screen is not restored, so the remaining checks apply to Continue alone.
    if (quits) continue;
    EXPECT_EQ(screen_row_trimmed(22), "LEFT" + std::string(65, ' ') + "RIGHT");
    EXPECT_EQ(v.cursor_row(), 9);
    EXPECT_EQ(v.cursor_col(), 12);
  }
}

TEST(EscBox, OtherKeysAreDroppedAndAQuitThatComesBackGoesOn) {
  OutputClient client;
  kova::lib::ChainBlock block = client.session();
  {
    // The third argument replaces Esc with an x at poll 2. No box opens, hence no wait and a
    // complete report.
    PollingKeyScript keys("", 2, "x");
    kova::lib::Frame frame(block);
    ReportOutput out = ReportOutput::file("C:\\KOVA\\DATA\\KEYS.PRN");
    EscBox esc(frame, out, EscBoxVariant::QuitFirst);
    report(esc, out);
    out.close();
    EXPECT_EQ(keys.waits(), 0u);
    EXPECT_EQ(client.prn("KEYS"), kWholeReport);
  }
  // The chain back did not take place: the report goes on.
  PollingKeyScript keys("q", 4);
  kova::lib::Frame frame(block);
  ReportOutput out = ReportOutput::file("C:\\KOVA\\DATA\\BACK.PRN");
  int quits = 0;
  // This way back returns instead of throwing, so ESCBOX returns as well and the line it preceded
  // is still printed.
  EscBox esc(frame, out, EscBoxVariant::QuitFirst, [&] { ++quits; });
  report(esc, out);
  out.close();
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(client.prn("BACK"), kWholeReport);
}

TEST(EscBox, WithoutAWayBackQuitUnwindsToTheProgramSwitch) {
  OutputClient client;
  kova::lib::ChainBlock block = client.session();
  PollingKeyScript keys("q", 1);
  kova::lib::Frame frame(block);
  ReportOutput out = ReportOutput::file("C:\\KOVA\\DATA\\SWITCH.PRN");
  // With no way back passed in, Quit throws ReturnToMenu itself, and the flag in it tells the
  // catcher to go to the program switch.
  EscBox esc(frame, out, EscBoxVariant::Keymetrx);
  try {
    report(esc, out);
    ADD_FAILURE() << "Quit came back";
  } catch (const kova::lib::ReturnToMenu& r) {
    EXPECT_TRUE(r.to_program_switch);
  }
}

}  // namespace
