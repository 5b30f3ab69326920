// Every change of the chart program, killed at each of its file changes in
// turn (whole, and with that write torn): at the next opening of the client
// the files are the old ones or the new ones. A Batch Add rolls forward
// instead: every account written so far is kept, sorted, none twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "chart/addaccount.h"
#include "chart/changeaccount.h"
#include "chart/extrals.h"
#include "chart/zerodelete.h"
#include "chart_session.h"
#include "data/header.h"
#include "data/journal.h"
#include "program_session.h"
#include "testkit/crashpoints.h"

using namespace kova;
using testkit::account_keys;
using testkit::ChartSession;
using testkit::FixtureClient;
using testkit::FolderImage;

namespace {

class CrashSafety : public ::testing::Test {
 protected:
  void SetUp() override {
    fx.add_account("1000", "Cash", "AC");
    fx.add_account("2000", "Payables", "LC");
    fx.add_account("3000", "Sales", "IN");
    fx.add_account("4000", "Expenses", "EX").Book = 1250;
    fx.header[data::headr::Lines] = 2;
    fx.write();
    testkit::write_host_file(fx.host("JRNAL"), data::encode_entry_line({"2000", 500}) +
                                                   data::encode_entry_line({"4000", -500}));
  }

  std::filesystem::path folder() const { return fx.host("CHART").parent_path(); }

  // What the next start of a program does with the client: the frame opens
  // it (its messages and a sort each take a key).
  void reopen() const {
    testkit::KeyScript keys("xxxxxxxx");
    lib::ChainBlock block = fx.block();
    lib::Frame frame(block);
    try {
      frame.startup();
    } catch (const platform::ScriptEnded&) {
    }
  }

  // Runs a screen of the chart program with the keys.
  std::function<void()> screen(std::string keys, std::function<void(ChartSession&)> run) {
    return [this, keys, run] {
      ChartSession s(fx);
      s.run(keys, [&] { run(s); });
    };
  }

  void expect_old_or_new(const std::function<void()>& op,
                         const std::function<bool(const FolderImage&)>& accept = {}) {
    const auto report = testkit::crash_every_point(
        folder(), op, [this] { reopen(); }, accept);
    EXPECT_GT(report.points, 3);
    EXPECT_EQ(report.damaged_at, 0)
        << (report.torn ? "torn at " : "at ") << report.damaged_at << ": " << report.difference;
  }

  FixtureClient fx;
};

auto add = [](ChartSession& s) { chart::add_accounts(*s.frame, s.files, false); };
auto batch = [](ChartSession& s) { chart::add_accounts(*s.frame, s.files, true); };
auto change = [](ChartSession& s) { chart::change_delete_accounts(*s.frame, s.files, false); };
auto renumber = [](ChartSession& s) { chart::change_delete_accounts(*s.frame, s.files, true); };

TEST_F(CrashSafety, AddInFrontAndAtTheEnd) {
  expect_old_or_new(screen(account_keys("0500", "Petty cash") + "Q", add));
  expect_old_or_new(screen(account_keys("9000", "Suspense") + "Q", add));
}

TEST_F(CrashSafety, DeleteRenumberAndRevise) {
  expect_old_or_new(screen("ND{ENTER}Q", change));
  expect_old_or_new(screen("NR2500{ENTER}Q", renumber));
  expect_old_or_new(
      screen("NNNR{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}99{ENTER}Q", change));
}

TEST_F(CrashSafety, DeleteAccountsWithZeroBalances) {
  std::string answer = "N";
  // Continue; a key after the note on reclaiming the space; a key after the sort.
  expect_old_or_new(screen("C{ENTER}{ENTER}", [&](ChartSession& s) {
    chart::delete_zero_accounts(*s.frame, s.files, answer);
  }));
}

// The chart as the header counts it: its numbers, in record order.
std::vector<std::string> counted_numbers(const FolderImage& image) {
  const data::HeaderCounters h = data::decode_header(image.at("HEADR.ABC"));
  const std::string& chart = image.at("CHART.ABC");
  std::vector<std::string> out;
  for (int n = 0; n < h[data::headr::Accounts]; ++n) {
    if ((n + 1) * data::kChartRecordLength > static_cast<int>(chart.size())) break;
    out.emplace_back(data::trimmed(chart.substr(n * data::kChartRecordLength, 8)));
  }
  return out;
}

TEST_F(CrashSafety, ABatchAddKeepsEveryAccountWrittenSoFarSorted) {
  const std::vector<std::string> typed = {"2500", "0500", "9000"};
  const FolderImage before = testkit::folder_image(folder());
  expect_old_or_new(
      screen(account_keys("2500", "B") + "N" + account_keys("0500", "A") + "N" +
                 account_keys("9000", "C") + "Q{ENTER}",
             batch),
      [&](const FolderImage& got) {
        std::vector<std::string> numbers = counted_numbers(got);
        if (!std::is_sorted(numbers.begin(), numbers.end())) return false;
        if (std::set<std::string>(numbers.begin(), numbers.end()).size() != numbers.size())
          return false;
        // The old accounts and the first k typed ones, for some k.
        for (std::size_t k = 0; k <= typed.size(); ++k) {
          std::vector<std::string> expected = {"1000", "2000", "3000", "4000"};
          expected.insert(expected.end(), typed.begin(), typed.begin() + k);
          std::sort(expected.begin(), expected.end());
          if (numbers == expected) return got.at("JRNAL.ABC") == before.at("JRNAL.ABC");
        }
        return false;
      });
}

// An option code inserted or deleted in EXTRALS's set-up: the code file and
// the counts on disk are the old ones or the new ones.
TEST_F(CrashSafety, OptionCodeInsertAndDelete) {
  fx.add_code(FixtureClient::kOption1, "A", "Alpha");
  fx.add_code(FixtureClient::kOption1, "C", "Gamma");
  fx.write();
  auto extrals = [this](std::string keys) {
    return [this, keys] {
      testkit::KeyScript script(keys);
      lib::ChainBlock block = fx.block();
      block.HandOver = "OP1";
      auto program = chart::make_extrals();
      testing_chart::run_program(*program, block);
    };
  };
  expect_old_or_new(extrals("1B{ENTER}Beta{ENTER}N"));
  expect_old_or_new(extrals("2D"));
}

}  // namespace
