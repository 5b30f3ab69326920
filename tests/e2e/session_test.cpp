/*
 * Runs kova with various command lines and checks its exit status, its two output streams and the
 * files it leaves. The fixture gives each test a temporary directory and builds paths in it. It
 * only names the home directory and doesn't create it, so whether that path exists afterwards
 * tells how far kova got.
 */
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
  // The empty element at index 0 makes row n sit at index n. Only text ended by a newline counts
  // as a row: "a\nb" gives {"", "a"}.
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

TEST_F(Session, WithoutAProgramTheMainMenuProgramStarts) {
  // The home comes from the environment here instead of --home; the directory C checked below
  // shows that kova used it.
  auto run = run_kova({"--headless", "--keys", "0", "--dump-screen", file("screen.txt")},
                      {{"KOVA_HOME", home()}});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(contains(read_host_file(file("screen.txt")), "KOVA/LDG Session ended"));
  EXPECT_TRUE(fs::is_directory(fs::path(home()) / "C"));
}

// The screens file holds each screen after its counting line; the dump is
// the screen as it stood when the script ran out, the menu still open.
TEST_F(Session, WhenTheScriptRunsOutTheRunStopsWithItsOwnStatusAndTheLastScreenIsWritten) {
  auto run = run_kova({"--home", home(), "--headless", "--keys", "", "--screens",
                       file("screens.txt"), "--dump-screen", file("screen.txt")});
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.err, "kova: key script ended\n");
  std::string screens = read_host_file(file("screens.txt"));
  // One placeholder from rows(), the counting line and 25 screen rows. ASSERT stops the test here,
  // so the index below stays in range.
  ASSERT_EQ(rows(screens).size(), 1u + 26);
  EXPECT_EQ(rows(screens)[1], "--- screen 1 ---");
  std::string last = read_host_file(file("screen.txt"));
  // The dump has no counting line, so index 10 is screen row 10; at() throws if the dump is
  // shorter.
  EXPECT_TRUE(contains(rows(last).at(10), "S E L E C T   C L I E N T")) << last;
  EXPECT_EQ(last, screens.substr(screens.find('\n') + 1));
}

TEST_F(Session, HelpAndVersionAnswerOnStandardOutput) {
  auto help = run_kova({"--help"});
  EXPECT_EQ(help.status, 0);
  // rfind with position 0 can match only at the start, so this is a prefix test.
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
  // The position in the second message counts from 1: in "ok{F11}" the brace is the third
  // character.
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
  // The name is typed in lower case and reported in upper case.
  auto run = run_kova({"--home", home(), "--headless", "--keys", "", "nosuch"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "kova: unknown program NOSUCH\n");
}

TEST_F(Session, WithoutATerminalOnlyAHeadlessRunStarts) {
  // run_kova connects standard input to /dev/null and both outputs to files, so none of the three
  // streams is a terminal.
  auto run = run_kova({"--home", home()});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(contains(run.err, "kova: no terminal")) << run.err;
  EXPECT_TRUE(contains(run.err, "--headless")) << run.err;
}
