// Sort and Compress Chart of Accounts in each environment: the copy pass,
// the sort, the request file TOVELG and the deferred run; a crash at any
// write.
#include <gtest/gtest.h>

#include "data/header.h"
#include "data/rollback.h"
#include "testkit/crashpoints.h"
#include "toolkits_session.h"

using namespace kova;
using testing_toolkits::ToolkitsTest;

namespace {

const std::string kBad = std::string("9\x7F") + "99    ";

// 25 records: 3 deleted, 2 blank, 1 malformed and 19 accounts out of order.
std::vector<std::string> scrambled() {
  std::vector<std::string> n;
  for (int i = 0; i < 19; ++i) n.push_back(std::to_string(9000 - i * 100));
  n.insert(n.begin() + 3, "~DELETED");
  n.insert(n.begin() + 7, "");
  n.insert(n.begin() + 10, "~DELETED");
  n.insert(n.begin() + 12, kBad);
  n.insert(n.begin() + 15, "");
  n.push_back("~DELETED");
  return n;
}

std::vector<std::string> kept(bool sorted) {
  std::vector<std::string> n;
  for (const auto& a : scrambled())
    if (a != "~DELETED" && !a.empty() && a != kBad) n.push_back(data::padded(a, 8));
  if (sorted) std::sort(n.begin(), n.end());
  return n;
}

class SortCompress : public ToolkitsTest {
 protected:
  SortCompress() {
    for (int i = 0; i < 25; ++i) fx.add_account(std::to_string(1000 + i), "IN ORDER");
  }

  // The chart bytes of the scrambled records, each with its own title and
  // bytes 239-240 as 10 and 13.
  std::string chart_bytes(const std::vector<std::string>& numbers = scrambled()) const {
    std::string bytes;
    for (const auto& n : numbers) {
      data::ChartRecord r;
      r.AccountNumber = n;
      r.Title = "TITLE " + n;
      r.Book = 12345;
      bytes += data::encode_chart(r);
    }
    return bytes;
  }

  // Runs with the scrambled chart written once the menu waits (the opening
  // of the client would sort it otherwise).
  testing_toolkits::Outcome run_on_scrambled(const std::string& keys, const std::string& handover = "",
                                             const std::function<void(lib::ChainBlock&)>& setup = {}) {
    return run(keys, handover, [this, setup](lib::ChainBlock& b) {
      if (setup) setup(b);
      script->on_wait = [this](std::size_t i) {
        if (i == 0 && !scrambled_written) {
          testkit::write_host_file(fx.host("CHART"), chart_bytes());
          set_header(25);
        }
        scrambled_written = true;
      };
    });
  }

  std::vector<std::string> chart_numbers() const {
    const std::string bytes = testkit::read_host_file(fx.host("CHART"));
    std::vector<std::string> n;
    for (std::size_t at = 0; at + 240 <= bytes.size(); at += 240) n.push_back(bytes.substr(at, 8));
    return n;
  }

  void set_header(int accounts) const {
    auto header = fx.read_header();
    header[data::headr::Accounts] = static_cast<std::int16_t>(accounts);
    header[data::headr::PostingNeeded] = 0;
    data::write_header_counters(fx.dos_name("HEADR"), header, false);
  }

  bool scrambled_written = false;
};

// The same records in an order the opening of a client takes for sorted.
std::vector<std::string> ordered() {
  std::vector<std::string> n = {"\x01" "BAD", "", ""};
  for (const auto& a : kept(true)) n.push_back(a);
  for (int i = 0; i < 3; ++i) n.push_back("~DELETED");
  return n;
}

void ram_drive(lib::ChainBlock& b) {
  b.ReminderMode = -1;
  b.HardDriveFlag = 0;
  b.DataDiskFlag = 0;
  b.WriteLimit = 1000;
}

void diskettes(lib::ChainBlock& b) {
  b.ReminderMode = 0;
  b.HardDriveFlag = 1;
  b.DataDiskFlag = 0;
}

TEST_F(SortCompress, CompressOnAFixedDiskDropsTheRecordsAndKeepsTheOrder) {
  run_on_scrambled("13Cx");
  EXPECT_EQ(chart_numbers(), kept(false));
  const std::string bytes = testkit::read_host_file(fx.host("CHART"));
  EXPECT_EQ(bytes.substr(238, 2), "  ");
  EXPECT_EQ(bytes.substr(240 + 8, 18), data::padded("TITLE 8900", 18));
  const auto header = fx.read_header();
  EXPECT_EQ(header[data::headr::Accounts], 19);
  // Records after a dropped one moved: the chains must be posted again.
  EXPECT_EQ(header[data::headr::PostingNeeded], 1);
  const int total = wait_showing("Total accounts:  19");
  ASSERT_GE(total, 0);
  EXPECT_EQ(script->row(static_cast<std::size_t>(total), 14).substr(30), "Total accounts:  19");
  EXPECT_EQ(file("TOVELG"), "\"SKIP\"\r\n");
  EXPECT_FALSE(shown("Sort Complete"));
}

TEST_F(SortCompress, ACompressWithNothingToDropCopiesEveryRecordAndLeavesTheFlag) {
  run("13Cx");
  ASSERT_EQ(chart_numbers().size(), 25u);
  EXPECT_EQ(chart_numbers()[24], "1024    ");
  EXPECT_EQ(fx.read_header()[data::headr::PostingNeeded], 0);
  EXPECT_EQ(fx.read_header()[data::headr::Accounts], 25);
}

TEST_F(SortCompress, SortInEachEnvironment) {
  struct Case {
    const char* name;
    void (*setup)(lib::ChainBlock&);
    std::size_t records;
    int count;
  };
  const Case cases[] = {
      // The copy pass first: only the accounts are left, sorted.
      {"fixed disk", [](lib::ChainBlock&) {}, 19, 19},
      // In place: the deleted records go to the end and leave the count;
      // the blank and malformed ones sort first and stay.
      {"diskettes", diskettes, 25, 22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scrambled_written = false;
    run_on_scrambled("12Cx", "", c.setup);
    EXPECT_TRUE(shown("Sort Complete...Press any key"));
    const auto numbers = chart_numbers();
    ASSERT_EQ(numbers.size(), c.records);
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
    EXPECT_EQ(fx.read_header()[data::headr::Accounts], c.count);
    EXPECT_EQ(fx.read_header()[data::headr::PostingNeeded], 1);
  }
}

TEST_F(SortCompress, SortRightAfterACompressSorts) {
  run_on_scrambled("13Cx2Cx");
  EXPECT_EQ(chart_numbers(), kept(true));
}

TEST_F(SortCompress, InARamDriveTheRequestEndsTheProgramAndTheNextStartRunsIt) {
  struct Case {
    const char* keys;
    const char* request;
    const char* handover;
  };
  const Case cases[] = {{"12C", "COLLECT", "GARBAGE"}, {"13C", "COMPRESS", "COMPRESS"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    scrambled_written = false;
    const auto out = run_on_scrambled(c.keys, "", ram_drive);
    EXPECT_TRUE(out.ended);
    EXPECT_EQ(file("TOVELG"), "\"" + std::string(c.request) + "\"\r\n");
    EXPECT_EQ(chart_numbers().size(), 25u);  // nothing done yet
    // The suite's main menu program starts TOOLKITS again: no caution box.
    testkit::write_host_file(fx.host("CHART"), chart_bytes(ordered()));
    set_header(25);
    run("x", c.handover, ram_drive);
    EXPECT_FALSE(shown("C  A  U  T  I  O  N"));
    EXPECT_EQ(file("TOVELG"), "\"SKIP\"\r\n");
    EXPECT_EQ(chart_numbers(), kept(true));
    EXPECT_EQ(shown("Sort Complete"), std::string(c.request) == "COLLECT");
    EXPECT_EQ(shown("Total accounts:  19"), std::string(c.request) == "COMPRESS");
    EXPECT_EQ(block.HandOver, "");
    EXPECT_TRUE(shown("DATA FILE UTILITIES MENU"));
  }
}

TEST_F(SortCompress, GarbageOutsideTheRamDriveSortsAndStaysInTheBlock) {
  fx.write();
  written = true;
  testkit::write_host_file(fx.host("CHART"), chart_bytes(ordered()));
  const auto out = run("x", "GARBAGE");
  EXPECT_TRUE(out.script_ended);
  EXPECT_TRUE(shown("Sort Complete...Press any key"));
  EXPECT_EQ(chart_numbers(), kept(true));
  EXPECT_EQ(block.HandOver, "GARBAGE");
}

TEST_F(SortCompress, WithoutAChartTheCopyPassReplacesNothing) {
  fx.write();
  written = true;
  const auto header = testkit::read_host_file(fx.host("HEADR"));
  run("13Cx", "", [this](lib::ChainBlock&) {
    script->on_wait = [this](std::size_t i) {
      if (i == 0) std::filesystem::remove(fx.host("CHART"));
    };
  });
  EXPECT_TRUE(shown("CHART OF ACCOUNTS NOT FOUND"));
  EXPECT_FALSE(std::filesystem::exists(fx.host("CHART")));
  EXPECT_EQ(testkit::read_host_file(fx.host("HEADR")), header);
  EXPECT_EQ(file("TOVELG"), "(missing)");
}

TEST_F(SortCompress, AKillAtAnyWriteLeavesTheOldFilesOrTheNew) {
  fx.write();
  written = true;
  testkit::write_host_file(fx.host("CHART"), chart_bytes());
  auto header = fx.read_header();
  header[data::headr::Accounts] = 1;  // the opening finds nothing to sort
  data::write_header_counters(fx.dos_name("HEADR"), header, false);
  const auto folder = fx.host("CHART").parent_path();
  for (const char* keys : {"13Cx", "12Cx"}) {
    SCOPED_TRACE(keys);
    const auto report = testkit::crash_every_point(
        folder, [this, keys] { run(keys); },
        [this] { data::recover_client_files(fx.kDataPath, fx.ext()); });
    EXPECT_GE(report.points, 3);
    EXPECT_EQ(report.damaged_at, 0) << (report.torn ? "torn " : "") << report.difference;
  }
}

}  // namespace
