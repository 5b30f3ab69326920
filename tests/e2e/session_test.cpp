#include <gtest/gtest.h>

#include <regex>

#include "e2e/run_kova.h"
#include "testkit/tempdir.h"

using kova::e2e::run_kova;
using kova::testkit::read_host_file;
namespace fs = std::filesystem;

namespace {

// The rows of a screen text, from 1.
std::vector<std::string> rows(const std::string& screen) {
  std::vector<std::string> out{""};
  std::size_t start = 0;
  for (std::size_t end; (end = screen.find('\n', start)) != std::string::npos; start = end + 1)
    out.push_back(screen.substr(start, end - start));
  return out;
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class Session : public ::testing::Test {
 protected:
  std::string home() const { return (dir.path() / "home").string(); }
  std::string file(const char* name) const { return (dir.path() / name).string(); }
  kova::testkit::TempDir dir;
};

}  // namespace

TEST_F(Session, KeysChainBetweenProgramsWithACommandLineAndEnd) {
  auto run = run_kova({"--home", home(), "--headless", "--keys", "{ENTER}x{F1}{ESC}",
                       "--dump-screen", file("screen.txt"), "--screens", file("screens.txt"),
                       "HELLO", "one", "two"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // The last screen is WORLD's, chained to from HELLO without words.
  auto last = rows(read_host_file(file("screen.txt")));
  ASSERT_EQ(last.size(), 26u);
  EXPECT_TRUE(contains(last[7], "W O R L D"));
  EXPECT_TRUE(contains(last[9], "Command line: (none)"));
  EXPECT_TRUE(contains(last[11], "Last key: 0+59"));
  EXPECT_TRUE(contains(last[5], "╔══")) << last[5];
  // One screen for each of the four waits, each after its counting line.
  std::string screens = read_host_file(file("screens.txt"));
  auto lines = rows(screens);
  EXPECT_EQ(lines.size(), 1u + 4 * 26);
  EXPECT_EQ(lines[1], "--- screen 1 ---");
  EXPECT_TRUE(contains(lines[1 + 7], "H E L L O"));
  EXPECT_TRUE(contains(lines[1 + 9], "Command line: one two"));
  EXPECT_EQ(lines[1 + 3 * 26], "--- screen 4 ---");
  EXPECT_TRUE(contains(lines[1 + 2 * 26 + 11], "Last key: 120"));  // after x, before F1
  // The home and its drive folders were made.
  for (const char* d : {"A", "B", "C"}) EXPECT_TRUE(fs::is_directory(fs::path(home()) / d)) << d;
}

TEST_F(Session, WithoutAProgramTheMainMenuProgramStarts) {
  auto run = run_kova({"--headless", "--keys", "0", "--dump-screen", file("screen.txt")},
                      {{"KOVA_HOME", home()}});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(contains(read_host_file(file("screen.txt")), "KOVA/LDG Session ended"));
  EXPECT_TRUE(fs::is_directory(fs::path(home()) / "C"));
}

TEST_F(Session, WhenTheScriptRunsOutTheRunStopsWithItsOwnStatusAndTheScreenIsWritten) {
  auto run = run_kova({"--home", home(), "--headless", "--keys", "a", "--dump-screen",
                       file("screen.txt"), "HELLO"});
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.err, "kova: key script ended\n");
  EXPECT_TRUE(contains(read_host_file(file("screen.txt")), "Last key: 97"));
}

TEST_F(Session, HelpAndVersionAnswerOnStandardOutput) {
  auto help = run_kova({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: kova [OPTION]... [PROGRAM [WORD]...]\n", 0), 0u) << help.out;
  EXPECT_EQ(help.err, "");
  auto version = run_kova({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(std::regex_match(version.out, std::regex("kova [0-9]+\\.[0-9]+\\.[0-9]+\n")))
      << version.out;
}

TEST_F(Session, BadCommandLinesAreRefusedBeforeAnythingRuns) {
  struct Case {
    std::vector<std::string> args;
    std::string first_line;
  } cases[] = {
      {{"--frobnicate"}, "kova: unrecognized option '--frobnicate'"},
      {{"--headless", "--keys", "ok{F11}"}, "kova: bad key script: unknown key {F11} at position 3"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"--home", home()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto run = run_kova(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, c.first_line + "\nTry 'kova --help' for more information.\n");
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(fs::exists(home()));
  }
}

TEST_F(Session, AnUnknownProgramIsRefused) {
  auto run = run_kova({"--home", home(), "--headless", "--keys", "", "nosuch"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "kova: unknown program NOSUCH\n");
}

TEST_F(Session, WithoutATerminalOnlyAHeadlessRunStarts) {
  auto run = run_kova({"--home", home()});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(contains(run.err, "kova: no terminal")) << run.err;
  EXPECT_TRUE(contains(run.err, "--headless")) << run.err;
}

TEST_F(Session, TheDosShellRunsTheUsersShellWithoutWordsAndComesBack) {
  std::string shell = file("shell.sh");
  kova::testkit::write_host_file(shell, "#!/bin/sh\necho \"$#\" > " + file("ran") + "\nexit 5\n");
  fs::permissions(shell, fs::perms::owner_all);
  auto run = run_kova({"--home", home(), "--headless", "--keys", "s{ESC}", "--dump-screen",
                       file("screen.txt"), "HELLO"},
                      {{"SHELL", shell}});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(read_host_file(file("ran")), "0\n");
  EXPECT_TRUE(contains(read_host_file(file("screen.txt")), "Last key: shell ended with 5"));
}
