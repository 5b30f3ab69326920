// A history value saved is one change of the client's files: the chart
// record with its cascade, the audit trail block and the client's history
// totals. A crash at any write, or a fatal error, leaves them all as they
// were before or all as the save leaves them.
#include <gtest/gtest.h>

#include "data/rollback.h"
#include "history_session.h"
#include "testkit/crashpoints.h"
#include "testkit/filesize_limit.h"

using namespace kova;
using testing_history::adjusted_to_disk;
using testing_history::HistoryTest;
using testing_history::typed;

namespace {

using HistorySave = HistoryTest;

const std::string kEarlierBlocks = [] {
  std::string t = "JUNK\r\n";
  for (int i = 0; i < 40; ++i)
    t += "2000    \r\nACCOUNTS PAYABLE    \r\n123198\r\n-10000 \r\n-" + std::to_string(i) +
         " \r\n/\r\n";
  return t;
}();

const std::string kOneSave = adjusted_to_disk() + "1000{ENTER}{ENTER}" + typed("250") + "N";

TEST_F(HistorySave, AKillAtAnyWriteLeavesTheOldFilesOrTheNew) {
  fx.write();
  written = true;
  testkit::write_host_file(fx.host("HSTAJ"), kEarlierBlocks);
  const auto folder = fx.host("CHART").parent_path();
  const auto report = testkit::crash_every_point(
      folder, [this] { run(kOneSave); },
      [this] { data::recover_client_files(fx.kDataPath, fx.ext()); });
  EXPECT_GE(report.points, 3);
  EXPECT_EQ(report.damaged_at, 0) << (report.torn ? "torn " : "") << report.difference;
  // The new files are the saved change.
  run(kOneSave);
  EXPECT_EQ(chart_record(1).History[0], 250);
  EXPECT_EQ(fx.read_client().HistoryTotal[0], 250 - 10000);
  EXPECT_EQ(trail(), kEarlierBlocks +
                         "1000    \r\nCASH IN BANK        \r\n123198\r\n 10000 \r\n 250 \r\n/\r\n");
}

TEST_F(HistorySave, ADiskFullWhileAppendingTheTrailIsFatalAndWritesNoChange) {
  fx.write();
  written = true;
  testkit::write_host_file(fx.host("HSTAJ"), kEarlierBlocks);
  const auto chart_before = testkit::read_host_file(fx.host("CHART"));
  const auto client_before = testkit::read_host_file(fx.host("CLIEN"));
  testing_history::Outcome out;
  {
    testkit::FileSizeLimit limit(kEarlierBlocks.size() + 20);
    out = run(kOneSave + "x");
  }
  EXPECT_TRUE(out.ended);
  // The fatal report stands on the screen as the session ends.
  // It names the routine that appended the trail.
  EXPECT_NE(testkit::screen_row_trimmed(23).find("ERROR   61  error line  3100"), std::string::npos)
      << testkit::screen_row_trimmed(23);
  EXPECT_EQ(testkit::read_host_file(fx.host("CHART")), chart_before);
  EXPECT_EQ(testkit::read_host_file(fx.host("CLIEN")), client_before);
  EXPECT_EQ(trail(), kEarlierBlocks);
}

TEST_F(HistorySave, AShortClientRecordReadsAsBlanksAndZerosAndACutChartLosesItsLastRecord) {
  fx.client.HistoryTotal[0] = 12345;  // lost with the end of the record
  fx.write();
  written = true;
  // The client record ends inside history year-end 2; the chart inside
  // its last record, which the opening of the client no longer counts.
  const std::string client = testkit::read_host_file(fx.host("CLIEN"));
  testkit::write_host_file(fx.host("CLIEN"), client.substr(0, 175));
  const std::string chart = testkit::read_host_file(fx.host("CHART"));
  testkit::write_host_file(fx.host("CHART"), chart.substr(0, 2 * 240 + 50));
  run("x" + adjusted_to_disk() +
      "9000{ENTER}x"
      "2000{ENTER}{ENTER}" +
      typed("5") + "Q");
  EXPECT_TRUE(shown("ACCOUNT NOT FOUND"));
  const int shown_at = wait_showing("Date:  12/31/98");
  ASSERT_GE(shown_at, 0);
  EXPECT_EQ(script->row(static_cast<std::size_t>(shown_at), 11).substr(37), "ACCOUNTS PAYABLE");
  EXPECT_EQ(chart_record(2).History[0], 5);
  const auto after = fx.read_client();
  EXPECT_EQ(after.HistoryYearEnd[1], "123   ");
  EXPECT_EQ(after.HistoryTotal[0], 5 + 10000);
}

}  // namespace
