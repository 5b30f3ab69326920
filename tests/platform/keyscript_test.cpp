#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/keyscript.h"
#include "platform/process.h"

using namespace kova::platform;

TEST(KeyScript, PlainNamedAndBraceKeys) {
  auto keys = parse_key_script("a{ENTER}{{{F1}{CTRL-PGDN}{DEL}");
  ASSERT_EQ(keys.size(), 6u);
  EXPECT_EQ(keys[0], "a");
  EXPECT_EQ(keys[1], "\r");
  EXPECT_EQ(keys[2], "{");
  EXPECT_EQ(keys[3], extended(59));
  EXPECT_EQ(keys[4], extended(118));
  EXPECT_EQ(key_code(keys[5]), 83);
}

// A script is UTF-8 text: a character beyond ASCII types its code page 437
// character, as the same character typed at the terminal does.
TEST(KeyScript, CharactersBeyondAsciiTypeTheirCodePageCharacter) {
  auto keys = parse_key_script("Caf\u00e9 \u00bd\u2591{ENTER}");
  ASSERT_EQ(keys.size(), 8u);
  EXPECT_EQ(keys[3], Key(1, '\x82'));  // é
  EXPECT_EQ(keys[5], Key(1, '\xab'));  // ½
  EXPECT_EQ(keys[6], Key(1, '\xb0'));  // the light shade, the fill character 176
  EXPECT_EQ(keys[7], keys::Enter);
}

TEST(KeyScript, FaultsAreRefusedWithTheirPosition) {
  struct Case {
    const char* script;
    std::size_t position;
  } cases[] = {{"ab{NOPE}", 3}, {"{ENTER", 1}, {"x{F11}y", 2}, {"}{", 2},
                 {"ab\u20ac", 3},   // the euro sign has no code page 437 character
                 {"a\xe9" "b", 2}};  // not UTF-8
  for (const auto& c : cases) {
    try {
      parse_key_script(c.script);
      ADD_FAILURE() << c.script << " was accepted";
    } catch (const KeyScriptError& e) {
      EXPECT_EQ(e.position(), c.position) << c.script;
    }
  }
}

TEST(KeyScript, HeadlessConsoleEndsWhenTheScriptRunsOut) {
  HeadlessConsole console(parse_key_script("x"));
  EXPECT_EQ(console.poll_key(), "");
  EXPECT_EQ(console.wait_key(), "x");
  EXPECT_THROW(console.wait_key(), ScriptEnded);
}
