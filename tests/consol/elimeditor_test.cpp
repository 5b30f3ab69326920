// The elimination entry line editor: balancing, refused accounts, the line
// limit, screens of 15 lines, and entries out of balance refused at every
// "Revise  Quit" bar.
#include <gtest/gtest.h>

#include "consol/elim_session.h"
#include "data/header.h"

using namespace kova;
using testing_consol::typed_lines;

namespace {

constexpr const char* kBar = "Revise  Quit";

class ElimEditor : public testing_consol::ElimSession {
 protected:
  // Add from the submenu with remarks "R"; the lines' keys follow.
  static std::string add(const std::string& lines) {
    return "21R{ENTER}{ENTER}{ENTER}" + lines;
  }
};

TEST_F(ElimEditor, AQuestionMarkBalancesTheEntry) {
  write();
  run(add(typed_lines({{"110", "123456"}, {"200", "?"}})));
  const std::size_t last = script->waits() - 1;
  EXPECT_EQ(script->row(last, 6).substr(4, 8), "110     ");
  EXPECT_EQ(script->row(last, 6).substr(20, 15), "      2,500.00 ");
  EXPECT_EQ(script->row(last, 6).substr(39, 13), "Due from sub ");
  EXPECT_EQ(script->row(last, 6).substr(64), "      1,234.56");
  EXPECT_EQ(script->row(last, 7).substr(64, 15), "      1,234.56-");
  EXPECT_EQ(script->row(last, 2).substr(64), "          0.00");
  EXPECT_NE(script->row(last, 23).find("<Esc> to exit"), std::string::npos);
}

TEST_F(ElimEditor, TypedAmountsCountAsFarAsTheyAreANumber) {
  write();
  struct Case {
    const char* typed;
    double cents;
  };
  for (const Case& c : {Case{"12X", 12}, Case{"12.5", 12.5}, Case{"-300", -300}}) {
    SCOPED_TRACE(c.typed);
    std::filesystem::remove(host("TRANS"));
    std::filesystem::remove(host("JRNAL"));
    fx.write();
    run(add(typed_lines({{"110", c.typed}, {"200", "?"}}) + "{ESC}{ENTER}"));
    EXPECT_EQ(jrnal(1).Amount, c.cents);
    EXPECT_EQ(jrnal(2).Amount, -c.cents);
  }
}

// Memo and unknown accounts are refused in the add editor and in Change's
// walk; the line is asked again.
TEST_F(ElimEditor, MemoAndUnknownAccountsAreRefused) {
  fx.add_entry("A001", {{"110", 100}, {"200", -100}});
  write();
  struct Case {
    std::string keys;
    const char* message;
  };
  const Case cases[] = {{add("300{ENTER}x"), "MEMO ACCOUNT"},
                        {add("999{ENTER}x"), "ACCOUNT NOT FOUND"},
                        {"22001{ENTER}300{ENTER}x", "MEMO ACCOUNT"},
                        {"22001{ENTER}999{ENTER}x", "ACCOUNT NOT FOUND"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    run(c.keys);
    const std::size_t last = script->waits() - 1;
    ASSERT_GE(last, 1u);
    EXPECT_NE(script->row(last - 1, 23).find(c.message), std::string::npos);
    // Asked again on the same row, nothing taken.
    EXPECT_NE(script->row(last, 23).find("<F1> Help"), std::string::npos);
  }
  EXPECT_EQ(trans(1).Last, 2);
}

TEST_F(ElimEditor, EscOnALineOutOfBalanceStaysInTheEditor) {
  write();
  run(add(typed_lines({{"110", "500"}}) + "{ESC}" + typed_lines({{"200", "?"}}) +
          "{ESC}{ENTER}"));
  const int refused = wait_showing("OUT OF BALANCE      <  To Revise");
  ASSERT_GE(refused, 0);
  EXPECT_GE(wait_showing("OUT OF BALANCE      <  To Revise", refused + 1), 0);
  EXPECT_EQ(trans(1).Last, 2);
  EXPECT_EQ(jrnal(2).Amount, -500);
}

// After the 88th line the warning; the 90th line balances the entry by
// itself and the add editor ends at Add's bar.
TEST_F(ElimEditor, TheNinetiethLineBalancesTheEntry) {
  write();
  std::string keys;
  for (int i = 1; i <= 88; ++i) keys += typed_lines({{"110", "1"}});
  keys += "x" + typed_lines({{"110", "1"}}) + "200{ENTER}";
  run(add(keys));
  const int warned = wait_showing("WARNING : Only 2 more lines will be allowed on this Elimination Entry.");
  ASSERT_GE(warned, 0);
  EXPECT_EQ(script->row(static_cast<std::size_t>(warned), 22).substr(18),
            "Automatic balancing will be done on the last line.");
  EXPECT_EQ(wait_showing("WARNING : Only 2", warned + 1), -1);
  const std::size_t last = script->waits() - 1;
  EXPECT_TRUE(script->shows(last, kBar));
  run(add(keys + "{ENTER}"));
  EXPECT_EQ(trans(1).Last, 90);
  EXPECT_EQ(jrnal(90), (data::EntryLine{"200     ", -89}));
}

// Sixteen lines: rows 6 to 20 hold lines 1 to 15; after line 15 the screen
// is cleared and line 16 stands alone on row 6.
TEST_F(ElimEditor, TheReviseEditorWalksScreensOfFifteenLines) {
  std::vector<data::EntryLine> lines;
  for (int i = 1; i <= 15; ++i) lines.push_back({"110", static_cast<double>(i)});
  lines.push_back({"200", -120});
  fx.add_entry("A001", lines);
  write();
  std::string keys = "22001{ENTER}";
  for (int i = 1; i <= 15; ++i) keys += "{ENTER}{ENTER}";
  run(keys);
  const std::size_t at_16 = script->waits() - 1;
  EXPECT_EQ(script->row(at_16, 6).substr(4, 3), "200");
  EXPECT_EQ(script->row(at_16, 7), "");
  // Line 15's account field: all fifteen shown, the first fourteen edited.
  const std::size_t at_15 = at_16 - 2;
  EXPECT_EQ(script->row(at_15, 20).substr(64), "          0.15");
  EXPECT_EQ(script->row(at_15, 6).substr(64), "          0.01");
}

// Quit or Esc with the entry out of balance beeps and shows the bar again,
// at Add's bar reached through "<" and at Change's.
TEST_F(ElimEditor, AnEntryOutOfBalanceIsRefusedAtEveryBar) {
  fx.add_entry("A001", {{"110", 100}, {"200", -100}});
  write();
  const std::string before = testkit::read_host_file(host("JRNAL"));
  struct Case {
    const char* name;
    std::string keys;
  };
  const Case cases[] = {
      {"add, < then Esc in the walk", add(typed_lines({{"110", "500"}}) + "<{ENTER}{ESC}")},
      {"change, Esc after a new amount", "22001{ENTER}{ENTER}999{ENTER}{ESC}"},
      {"change, a line added", "22001{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}" +
                                   typed_lines({{"400", "5"}}) + "<{ENTER}{ESC}"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    run(c.keys + "{ENTER}{ESC}Q");
    const std::size_t last = script->waits() - 1;
    ASSERT_GE(last, 3u);
    for (std::size_t w : {last, last - 1, last - 2}) EXPECT_TRUE(script->shows(w, kBar)) << w;
    EXPECT_GE(script->screen(last).beeps() - script->screen(last - 3).beeps(), 3);
    EXPECT_EQ(testkit::read_host_file(host("JRNAL")), before);
    EXPECT_EQ(fx.read_header()[data::headr::Entries], 1);
  }
  // Balanced again, the change is written.
  run("22001{ENTER}{ENTER}999{ENTER}{ESC}{ENTER}R{ENTER}{ENTER}{ENTER}-999{ENTER}{ESC}{ENTER}");
  EXPECT_EQ(jrnal(1).Amount, 999);
  EXPECT_EQ(jrnal(2).Amount, -999);
}

// An entry written from the revise editor's bar after a hand-over with "<"
// does not hand the next Change's walk back to the add editor: Change ends
// at its own bar.
TEST_F(ElimEditor, TheHandBackEndsWithItsEntry) {
  write();
  run(add(typed_lines({{"110", "500"}, {"200", "?"}}) + "<{ENTER}{ESC}{ENTER}") +
      "{ESC}2001{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ESC}");
  EXPECT_EQ(trans(1).Last, 2);
  EXPECT_TRUE(script->shows(script->waits() - 1, kBar));
  EXPECT_TRUE(script->shows(script->waits() - 1, "C H A N G E") ||
              script->shows(script->waits() - 1, "AJE001"));
}

// F1 at an account shows the chart with its adjusted column; the line is
// asked again afterwards.
TEST_F(ElimEditor, FOneShowsTheChartOfAccounts) {
  write();
  run(add("{F1}"));
  const std::size_t last = script->waits() - 1;
  EXPECT_TRUE(script->shows(last, " CHART OF ACCOUNTS "));
  EXPECT_TRUE(script->shows(last, "Due from sub"));
  EXPECT_TRUE(script->shows(last, "Adjusted"));
  EXPECT_TRUE(script->shows(last, "2500.00"));
  run(add("{F1}{ESC}"));
  EXPECT_NE(script->row(script->waits() - 1, 23).find("<F1> Help"), std::string::npos);
  EXPECT_FALSE(script->shows(script->waits() - 1, " CHART OF ACCOUNTS "));
}

// A Change whose walk handed over to the add editor with "<" and was then
// left at the revise editor's bar is dropped: nothing is written.
TEST_F(ElimEditor, AChangeLeftAfterAHandOverIsDropped) {
  fx.add_entry("A001", {{"110", 100}, {"200", -100}});
  write();
  const std::string before = testkit::read_host_file(host("JRNAL"));
  run("22001{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}<{ENTER}{ENTER}{ENTER}{ESC}{ENTER}x");
  EXPECT_EQ(testkit::read_host_file(host("JRNAL")), before);
  EXPECT_EQ(fx.read_header()[data::headr::PostingNeeded], 0);
  // Change asks for the next number.
  EXPECT_TRUE(script->shows(script->waits() - 1, "C H A N G E   E L I M I N A T I O N"));
}

}  // namespace
