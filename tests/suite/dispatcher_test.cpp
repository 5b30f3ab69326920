#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "platform/process.h"
#include "suite/dispatcher.h"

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
    g_seen.push_back({name_, words, block.HandOver, entries_++});
    auto step = g_steps.at(g_seen.size() - 1);
    step(block);
  }

 private:
  std::string name_;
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
  void SetUp() override {
    g_steps.clear();
    g_seen.clear();
  }
  int run(const std::string& program, std::vector<std::string> words = {}) {
    return dispatcher.run(program, std::move(words));
  }
  std::ostringstream errors;
  Dispatcher dispatcher{test_registry(), errors};
};

}  // namespace

TEST_F(DispatcherTest, AChainKeepsTheBlockAndDropsTheWordsAndAnEndGivesItsCode) {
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
  errors.str("");
  g_steps = {[](lib::ChainBlock&) { throw platform::ChainRequest{"MISSING"}; }};
  EXPECT_EQ(run("FIRST"), kExitUsage);
  EXPECT_EQ(errors.str(), "kova: unknown program MISSING\n");
}

TEST_F(DispatcherTest, OtherErrorsLeaveTheDispatcher) {
  g_steps = {[](lib::ChainBlock&) { throw std::runtime_error("broken"); }};
  EXPECT_THROW(run("FIRST"), std::runtime_error);
}
