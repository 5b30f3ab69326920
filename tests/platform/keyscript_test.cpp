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

TEST(KeyScript, FaultsAreRefusedWithTheirPosition) {
  struct Case {
    const char* script;
    std::size_t position;
  } cases[] = {{"ab{NOPE}", 3}, {"{ENTER", 1}, {"x{F11}y", 2}, {"}{", 2}};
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
