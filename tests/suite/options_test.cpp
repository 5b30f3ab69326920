/*
 * Checks how the command line becomes an action with its options, or a refusal with a reason.
 * Options are read up to the program name, and whatever follows belongs to that program. Key
 * scripts, given directly or in a file, are turned into keys during parsing, so a faulty script is
 * refused before anything runs.
 */
#include <gtest/gtest.h>

#include "suite/options.h"
#include "testkit/tempdir.h"

using namespace kova::suite;
using kova::platform::extended;
using kova::platform::Key;

namespace {

ParsedCommandLine parse(std::vector<std::string> args) { return parse_command_line(args); }

}  // namespace

TEST(Options, RunLinesGiveTheProgramItsWordsAndTheSettings) {
  ParsedCommandLine p = parse({});
  EXPECT_EQ(p.action, Action::Run);
  EXPECT_EQ(p.options.program, "KOVA4");
  EXPECT_TRUE(p.options.words.empty());
  EXPECT_FALSE(p.options.headless);

  // Values are given both as a separate word and after an equals sign. The second --home stands
  // behind the program name, so it becomes a word and the home stays "/h".
  p = parse({"--home", "/h", "--client=.abc", "--headless", "--keys", "x{ENTER}", "--screens",
             "s.txt", "--dump-screen=d.txt", "genrn", "--home", "B:", "-x"});
  ASSERT_EQ(p.action, Action::Run) << p.error;
  EXPECT_EQ(p.options.home, "/h");
  // The extension and the program name are put in capitals; the file names keep their case.
  EXPECT_EQ(p.options.client, ".ABC");
  EXPECT_TRUE(p.options.headless);
  EXPECT_EQ(p.options.script, (std::vector<Key>{"x", "\r"}));
  EXPECT_EQ(p.options.screens_file, "s.txt");
  EXPECT_EQ(p.options.dump_screen_file, "d.txt");
  EXPECT_EQ(p.options.program, "GENRN");
  // Everything after the program is its command line, options or not.
  EXPECT_EQ(p.options.words, (std::vector<std::string>{"--home", "B:", "-x"}));

  // An empty script still counts as given, so --headless is satisfied. The double dash ends the
  // options, which lets a program name begin with dashes.
  p = parse({"--headless", "--keys", "", "--", "--odd"});
  ASSERT_EQ(p.action, Action::Run) << p.error;
  EXPECT_TRUE(p.options.script.empty());
  EXPECT_EQ(p.options.program, "--ODD");
}

TEST(Options, HelpAndVersionAnswerWhereverTheyStandBeforeTheProgram) {
  EXPECT_EQ(parse({"--help"}).action, Action::Help);
  EXPECT_EQ(parse({"--home", "/h", "--version"}).action, Action::Version);
  // Reading stops at --version, so the unknown option behind it is never reported.
  EXPECT_EQ(parse({"--version", "--bogus"}).action, Action::Version);
  EXPECT_EQ(parse({"REPORTS", "--help"}).action, Action::Run);  // a word of REPORTS
  EXPECT_NE(usage_text().find("--keys-file"), std::string::npos);
}

TEST(Options, BadCommandLinesAreRefusedWithTheReason) {
  struct Case {
    std::vector<std::string> args;
    // Only a part of the message, looked up with find. Script positions count from 1 and name the
    // opening brace: in "{ENTER}{F1" the first group fills 1 to 7, so the unclosed one is at 8.
    std::string reason;
  } cases[] = {
      {{"--bogus"}, "unrecognized option '--bogus'"},
      {{"-h"}, "invalid option -- 'h'"},
      {{"--home"}, "option '--home' requires an argument"},
      {{"--home="}, "option '--home' requires an argument"},
      {{"--help=yes"}, "option '--help' doesn't allow an argument"},
      {{"--client", "ABC"}, "--client wants a dot"},
      {{"--client", ".ABCD"}, "--client wants a dot"},
      {{"--client", ".A/B"}, "--client wants a dot"},
      {{"--keys", "x"}, "need --headless"},
      {{"--dump-screen", "d"}, "need --headless"},
      {{"--headless"}, "--headless needs --keys"},
      {{"--headless", "--keys", "x", "--keys-file", "f"}, "not both"},
      {{"--headless", "--keys-file", "/nonexistent/keys"}, "cannot read key file '/nonexistent/keys'"},
      // A faulty script is refused with the position of the fault.
      {{"--headless", "--keys", "ab{NOPE}"}, "bad key script: unknown key {NOPE} at position 3"},
      {{"--headless", "--keys", "{ENTER}{F1"}, "at position 8"},
      {{"--headless", "--keys", "x{"}, "unclosed brace at position 2"},
  };
  for (const Case& c : cases) {
    ParsedCommandLine p = parse(c.args);
    EXPECT_EQ(p.action, Action::Refuse) << c.args[0];
    EXPECT_NE(p.error.find(c.reason), std::string::npos) << p.error;
  }
}

TEST(Options, AKeyFileIsReadWithoutItsClosingLineEnd) {
  kova::testkit::TempDir dir;
  // Just one line end is removed, and only at the close of the file: "a\nb\n" keeps its inner line
  // feed as a key. An empty file is a valid script without keys.
  struct Case {
    std::string text;
    std::vector<Key> keys;
  } cases[] = {
      {"a{F1}\n", {"a", extended(59)}},
      {"a\r\n", {"a"}},
      {"a\nb\n", {"a", "\n", "b"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    auto file = dir.path() / "keys.txt";
    kova::testkit::write_host_file(file, c.text);
    ParsedCommandLine p = parse({"--headless", "--keys-file", file.string()});
    ASSERT_EQ(p.action, Action::Run) << p.error;
    EXPECT_EQ(p.options.script, c.keys) << c.text;
  }
  // "xy" takes positions 1 and 2 and "{ESC}" 3 to 7, so the unknown key begins at 8. The message
  // names the key file as well.
  kova::testkit::write_host_file(dir.path() / "bad.txt", "xy{ESC}{WHAT}\n");
  ParsedCommandLine p = parse({"--headless", "--keys-file", (dir.path() / "bad.txt").string()});
  EXPECT_EQ(p.action, Action::Refuse);
  EXPECT_NE(p.error.find("bad.txt': unknown key {WHAT} at position 8"), std::string::npos) << p.error;
}
