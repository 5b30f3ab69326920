/*
 * Runs the dispatcher with scripted programs and checks how it passes control from one to the
 * next. A test fills g_steps, and each program entry adds a record to g_seen and then performs the
 * step of the same index. Steps leave by throwing a chain, start, end or script-ended request,
 * which the dispatcher turns into the next program or an exit status. Both lists are global
 * because the registry makes its programs from a name alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "platform/console.h"
#include "platform/keyscript.h"
#include "platform/process.h"
#include "platform/video.h"
#include "suite/dispatcher.h"
#include "testkit/tempdir.h"

using namespace kova;
using namespace kova::suite;

namespace {

// What the test programs do, one step per entry, and what they saw.
struct Entry {
  std::string program;
  std::vector<std::string> words;
  std::string handover;
  int previous_entries;  // of this object: 0 when every entry starts fresh
};
std::vector<std::function<void(lib::ChainBlock&)>> g_steps;
std::vector<Entry> g_seen;

class StepProgram : public lib::Program {
 public:
  explicit StepProgram(std::string name) : name_(std::move(name)) {}
  void run(lib::ChainBlock& block, const std::vector<std::string>& words) override {
    // The entry is recorded before its step, since most steps leave by an exception. The record
    // holds the hand-over as the program found it.
    g_seen.push_back({name_, words, block.HandOver, entries_++});
    // The first entry takes step 0, the second step 1. An entry beyond the planned steps makes
    // at() throw, so a run that goes on too long fails instead of looping.
    auto step = g_steps.at(g_seen.size() - 1);
    step(block);
  }

 private:
  std::string name_;
  // Counts the runs of this one object, so a reused program would record 1 on its second entry.
  int entries_ = 0;
};

const Registry& test_registry() {
  static const Registry registry({
      {"FIRST", [] { return std::unique_ptr<lib::Program>(new StepProgram("FIRST")); }},
      {"SECOND", [] { return std::unique_ptr<lib::Program>(new StepProgram("SECOND")); }},
  });
  return registry;
}

class DispatcherTest : public ::testing::Test {
 protected:
  // The lists outlive each test, and a leftover record would shift the step index.
  void SetUp() override {
    g_steps.clear();
    g_seen.clear();
  }
  int run(const std::string& program, std::vector<std::string> words = {}) {
    return dispatcher.run(program, std::move(words));
  }
  // Must stand before the dispatcher, whose construction uses it.
  std::ostringstream errors;
  Dispatcher dispatcher{test_registry(), errors};
};

}  // namespace

TEST_F(DispatcherTest, AChainKeepsTheBlockAndDropsTheWordsAndAnEndGivesItsCode) {
  // FIRST chains to SECOND, SECOND chains back to FIRST, and the third entry ends with 7. The
  // hand-over is set once, in the first step, and has to survive both chains.
  g_steps = {
      [](lib::ChainBlock& b) {
        b.HandOver = "8";
        throw platform::ChainRequest{"SECOND"};
      },
      [](lib::ChainBlock&) { throw platform::ChainRequest{"FIRST"}; },
      [](lib::ChainBlock&) { throw platform::EndRequest{7}; },
  };
  EXPECT_EQ(run("FIRST", {"w1", "w2"}), 7);
  ASSERT_EQ(g_seen.size(), 3u);
  EXPECT_EQ(g_seen[0].words, (std::vector<std::string>{"w1", "w2"}));
  EXPECT_EQ(g_seen[1].program, "SECOND");
  EXPECT_TRUE(g_seen[1].words.empty());
  EXPECT_EQ(g_seen[1].handover, "8");
  EXPECT_EQ(g_seen[2].program, "FIRST");
  EXPECT_EQ(g_seen[2].previous_entries, 0);  // a fresh object, not the first one again
  EXPECT_EQ(dispatcher.block().HandOver, "8");
  EXPECT_EQ(errors.str(), "");
}

TEST_F(DispatcherTest, AStartGivesTheNextProgramItsWordsAndReturningEndsWithZero) {
  // Unlike a chain, a start request carries command words for the next program.
  g_steps = {
      [](lib::ChainBlock&) { throw platform::StartRequest{"SECOND", {"REP1", ".ABC", "L"}}; },
      [](lib::ChainBlock&) {},
  };
  EXPECT_EQ(run("FIRST"), 0);
  ASSERT_EQ(g_seen.size(), 2u);
  EXPECT_EQ(g_seen[1].program, "SECOND");
  EXPECT_EQ(g_seen[1].words, (std::vector<std::string>{"REP1", ".ABC", "L"}));
}

TEST_F(DispatcherTest, TheEndOfTheKeyScriptStopsTheRunWithItsOwnStatus) {
  g_steps = {[](lib::ChainBlock&) { throw platform::ChainRequest{"SECOND"}; },
             [](lib::ChainBlock&) { throw platform::ScriptEnded{}; }};
  EXPECT_EQ(run("FIRST"), kExitScriptEnded);
  EXPECT_EQ(errors.str(), "kova: key script ended\n");
}

TEST_F(DispatcherTest, AnUnknownProgramIsNamedAndRefused) {
  EXPECT_EQ(run("NOSUCH"), kExitUsage);
  EXPECT_EQ(errors.str(), "kova: unknown program NOSUCH\n");
  // Empties the collected text, or the second comparison would also see the first message.
  errors.str("");
  g_steps = {[](lib::ChainBlock&) { throw platform::ChainRequest{"MISSING"}; }};
  // A chain to an unknown name gives the same status and message as an unknown first program.
  EXPECT_EQ(run("FIRST"), kExitUsage);
  EXPECT_EQ(errors.str(), "kova: unknown program MISSING\n");
}

TEST_F(DispatcherTest, OtherErrorsLeaveTheDispatcher) {
  g_steps = {[](lib::ChainBlock&) { throw std::runtime_error("broken"); }};
  // An exception that is no process request is passed on to the caller, not turned into an exit
  // status.
  EXPECT_THROW(run("FIRST"), std::runtime_error);
}

// Two programs run headless: FIRST shows its words and chains to SECOND on
// the first key; SECOND shows the key it got and waits again until the
// script runs out. Every wait adds a screen after its counting line.
TEST_F(DispatcherTest, AHeadlessChainOfTwoProgramsWritesAScreenAtEachWait) {
  auto show = [](const std::string& text) {
    platform::video().clear_screen(0x07);
    platform::video().put(1, 1, text, 0x07);
  };
  g_steps = {
      [&](lib::ChainBlock&) {
        // The last record is the entry now running, so this is the first word given to FIRST.
        show("FIRST " + g_seen.back().words.at(0));
        if (platform::wait_key() == platform::keys::Enter) throw platform::ChainRequest{"SECOND"};
      },
      [&](lib::ChainBlock&) {
        show("SECOND");
        // The third wait finds the script used up and throws, which is the only way out of this
        // loop.
        for (;;) show("SECOND got " + std::to_string(platform::key_code(platform::wait_key())));
      },
  };
  kova::testkit::TempDir dir;
  const std::string screens = (dir.path() / "screens.txt").string();
  platform::HeadlessConsole console(platform::parse_key_script("{ENTER}{F1}"), screens);
  platform::set_console(&console);
  int status = run("FIRST", {"one"});
  // The console is a local object, so the global pointer is cleared before the checks, where a
  // failed ASSERT would return early.
  platform::set_console(nullptr);
  EXPECT_EQ(status, kExitScriptEnded);
  ASSERT_EQ(g_seen.size(), 2u);
  EXPECT_TRUE(g_seen[1].words.empty());
  std::string text = kova::testkit::read_host_file(screens);
  std::string blank_rows;
  // Rows 2 to 25 are 24 blank lines of 80 spaces beneath the one row that has text.
  for (int r = 2; r <= 25; ++r) blank_rows += std::string(80, ' ') + "\n";
  auto screen = [&](int n, const std::string& row1) {
    return "--- screen " + std::to_string(n) + " ---\n" + row1 + std::string(80 - row1.size(), ' ') +
           "\n" + blank_rows;
  };
  // Two keys make three screens: the wait that runs out of keys still writes the screen it stood
  // on.
  EXPECT_EQ(text, screen(1, "FIRST one") + screen(2, "SECOND") + screen(3, "SECOND got 59"));
  // The screen kept in memory has no counting line; "--- screen 3 ---" and its line end are 17
  // characters.
  EXPECT_EQ(console.screen_at_end(), screen(3, "SECOND got 59").substr(17));
}
