// Compress and Reorganize Files: the caution screen, the live lines and
// their descriptions kept with true counts, and the task as one change of
// the three files.
#include "platform/doserror.h"
#include "stmtgen/gendf_fixture.h"
#include "stmtgen/reportutil.h"
#include "testkit/filesize_limit.h"

using namespace kova;
using namespace kova::stmtgen;
using kova::testkit::KeyScript;

namespace {

class Compress : public test::GendfTest {
 protected:
  void SetUp() override {
    GendfTest::SetUp();
    write_report("BAL1", '1', "Balance");
  }
  ReportFiles names() const {
    return report_files(testkit::FixtureClient::kDataPath, "BAL1", "ABC");
  }
  std::pair<int, int> counts() const { return {setup().LineCount, setup().DescCount}; }
  // Lines 1 to count, each with description A, every `deleted`-th one
  // freed.
  void lines_with_deletions(int count, int deleted) {
    std::vector<data::ReportLine> lines;
    std::vector<data::ReportDescription> descs;
    for (int n = 1; n <= count; ++n) {
      lines.push_back(report_line(n, n % deleted ? 'B' : '~', "line", 1));
      descs.push_back({static_cast<std::int16_t>(n), 'A', "desc"});
    }
    write_lines("BAL1", lines, descs);
  }
  testkit::FolderImage image() const {
    return testkit::folder_image(data_host("CHART.ABC").parent_path());
  }
};

}  // namespace

TEST_F(Compress, TheCautionScreenAndContinueRebuildTheFiles) {
  write_lines("BAL1",
              {report_line(10, 'B', "Cash", 1), report_line(20, '~', "gone", 1),
               report_line(30, 'T', "Total")},
              {{10, 'A', "a"}, {20, 'A', "b"}});
  KeyScript keys("55c00");
  EXPECT_EQ(run(keys, {"BAL1", "ABC", "1"}), Ended::Replay);
  EXPECT_TRUE(showed(keys, "C O M P R E S S   A N D   R E O R G A N I Z E   F I L E S"));
  EXPECT_TRUE(showed(keys, "MAKE SURE YOU HAVE A CURRENT BACKUP BEFORE PROCEEDING."));
  EXPECT_TRUE(showed(keys, "-  reclaim disk space occupied by deleted lines."));
  EXPECT_EQ(line_slots(), "10B1 30T0");
  EXPECT_EQ(desc_slots(), "10A:a");
  EXPECT_EQ(counts(), std::make_pair(2, 1));
  EXPECT_EQ(file("BAL1LN.ABC").size(), 192u + 153u);
}

TEST_F(Compress, QuitOrEscAtTheCautionChangesNothing) {
  write_lines("BAL1", {report_line(10, '~', "gone")}, {});
  const testkit::FolderImage before = image();
  for (const char* k : {"55q00", "55{ESC}00"}) {
    KeyScript keys(k);
    EXPECT_EQ(run(keys, {"BAL1", "ABC", "1"}), Ended::Replay) << k;
    EXPECT_TRUE(image() == before) << k;
  }
}

TEST_F(Compress, KeepsLiveLinesAndTheDescriptionsTheyCount) {
  SkipFileErrors trap;
  struct Case {
    const char* what;
    std::vector<data::ReportLine> lines;
    std::vector<data::ReportDescription> descs;
    int line_count, desc_count;
    const char* kept_lines;
    const char* kept_descs;
  } cases[] = {
      {"three lines, none deleted",
       {report_line(10, 'B', "a"), report_line(20, 'D', "b"), report_line(30, 'T', "c")},
       {},
       -1,
       -1,
       "10B0 20D0 30T0",
       ""},
      {"a count of 2 with only A",
       {report_line(10, 'B', "a", 2)},
       {{10, 'A', "x"}},
       -1,
       -1,
       "10B1",
       "10A:x"},
      {"a description of no line dropped",
       {report_line(10, 'B', "a", 1)},
       {{10, 'A', "x"}, {15, 'A', "orphan"}},
       -1,
       -1,
       "10B1",
       "10A:x"},
      {"damaged slots dropped with their descriptions",
       {report_line(10, 'X', "a", 1), report_line(20, '\0', "b"), report_line(30, 'D', "c", 2)},
       {{10, 'A', "x"}, {30, 'A', "y"}, {30, 'B', "z"}},
       -1,
       -1,
       "30D2",
       "30A:y 30B:z"},
      {"stale slots past the counts dropped",
       {report_line(10, 'B', "a", 1), report_line(20, 'B', "a"), report_line(10, 'B', "stale", 1)},
       {{10, 'A', "x"}, {10, 'A', "stale"}},
       2,
       1,
       "10B1 20B0",
       "10A:x"},
      {"a line counting no descriptions keeps none",
       {report_line(10, 'B', "a")},
       {{10, 'A', "x"}},
       -1,
       -1,
       "10B0",
       ""},
  };
  for (const Case& c : cases) {
    write_lines("BAL1", c.lines, c.descs, c.line_count, c.desc_count);
    const CompressOutcome out = rebuild_report_files(names());
    EXPECT_EQ(out.status, 0) << c.what;
    EXPECT_EQ(line_slots(), c.kept_lines) << c.what;
    EXPECT_EQ(desc_slots(), c.kept_descs) << c.what;
    // The setup's counts are the records of the new files.
    EXPECT_EQ(counts(), std::make_pair(out.lines, out.descs)) << c.what;
    EXPECT_EQ(static_cast<std::size_t>(out.descs) * 64, file("BAL1DS.ABC").size()) << c.what;
    EXPECT_FALSE(exists("ZKRTMPLN.ABC")) << c.what;
  }
}

TEST_F(Compress, AFailedReadOrAFullDiskLeavesTheFilesAsTheyWere) {
  SkipFileErrors trap;
  lines_with_deletions(30, 4);
  const testkit::FolderImage before = image();
  platform::inject_dos_error(platform::doserr::DeviceIO);
  EXPECT_EQ(rebuild_report_files(names()).status, 13);
  EXPECT_TRUE(image() == before);
  testkit::FileSizeLimit full(100);
  const CompressOutcome out = rebuild_report_files(names());
  full.lift();
  EXPECT_EQ(out.status, -1);
  EXPECT_STREQ(out.fault, "COMPRESS ERROR:  writing LINE file");
  EXPECT_TRUE(image() == before);
}

TEST_F(Compress, AKillAtAnyWriteLeavesTheOldFilesOrTheNew) {
  SkipFileErrors trap;
  lines_with_deletions(10, 3);
  expect_crash_safe([&] { rebuild_report_files(names()); });
}
