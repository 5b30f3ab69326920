/*
 * Checks the way from settings text to a session's chain block. Config::parse reads the text,
 * settings_from turns it into Settings and collects in `bad` what it cannot take, and fill_block
 * puts the result into a block.
 */
#include <gtest/gtest.h>

#include "suite/settings.h"

using namespace kova::suite;

TEST(Settings, TheDefaultFileReadsBackAsTheDefaults) {
  std::vector<std::string> bad;
  const Settings s = settings_from(Config::parse(default_config_text()), bad);
  EXPECT_TRUE(bad.empty());
  // A Settings made without any text is the reference, so the default text and the built-in
  // program path cannot drift apart.
  const Settings d;
  EXPECT_EQ(s.ProgramPath, d.ProgramPath);
  EXPECT_EQ(s.DataPath, "C:\\KOVA\\DATA\\");
  EXPECT_EQ(s.Menu.fg, 15);
  EXPECT_EQ(s.Menu.bg, 3);
  EXPECT_EQ(s.WriteLimit, 500);
  EXPECT_FALSE(s.Reminder);
  EXPECT_EQ(Config::parse(default_config_text()).get("drive.C"), "C");
}

TEST(Settings, ValuesThatCannotBeTakenKeepTheirDefaults) {
  // Several lines sit on either side of a bound: disk.layout takes 3 and refuses 4, and a folder
  // path needs its closing backslash while a bare "B:" does not.
  struct Case {
    const char* line;
    bool taken;
  } cases[] = {
      {"program.path=d:\\progs\\", true},    {"program.path=B:", true},
      {"program.path=C:\\KOVA", false},      {"program.path=..\\..\\", false},
      {"data.path=C:\\TOO LONG NAME\\", false}, {"data.path=/etc/", false},
      {"colour.menu=1,2", true},             {"colour.menu=16,2", false},
      {"colour.menu=1", false},              {"colour.list=a,b", false},
      {"keyin.fill=219", true},              {"keyin.fill=7", false},
      {"keyin.stay=2", false},               {"reminder.mode=on", true},
      {"reminder.mode=yes", false},          {"reminder.limit=0", true},
      {"reminder.limit=-1", false},          {"reminder.limit=40000", false},
      {"disk.layout=3", true},               {"disk.layout=4", false},
      {"disk.hard=0", true},                 {"printer.code=\\27E", true},
  };
  for (const Case& c : cases) {
    // A fresh list for each case, or one refusal would count against all the later ones.
    std::vector<std::string> bad;
    settings_from(Config::parse(c.line), bad);
    EXPECT_EQ(bad.empty(), c.taken) << c.line;
  }
}

TEST(Settings, TheBlockOfANewSessionComesFromTheSettings) {
  std::vector<std::string> bad;
  const Settings s = settings_from(
      Config::parse("data.path=b:\nreminder.mode=on\nreminder.limit=7\ncolour.normal=14,0\n"), bad);
  kova::lib::ChainBlock b;
  // Values as if left by earlier work, so that the empty and zero results below show them being
  // reset.
  b.HandOver = "8";
  b.WriteCount = 3;
  fill_block(s, b);
  EXPECT_EQ(b.StartMarker, "PASSED");
  EXPECT_EQ(b.HandOver, "");
  EXPECT_EQ(b.DataPath, "B:");
  EXPECT_EQ(b.ProgramPath, "C:\\KOVA\\");
  // "on" is stored as -1, not 1.
  EXPECT_EQ(b.ReminderMode, -1);
  EXPECT_EQ(b.WriteLimit, 7);
  EXPECT_EQ(b.WriteCount, 0);
  EXPECT_EQ(b.ReminderRaised, 0);
  EXPECT_EQ(b.NormalFg, 14);
  EXPECT_EQ(b.NormalBg, 0);
  EXPECT_EQ(b.ClientExt, ".   ");
}
