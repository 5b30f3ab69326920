/*
 * Checks that file changes made inside a RollbackScope end up wholly kept or wholly undone,
 * whether the scope commits, is left early, is unwound by an error or dies with its process. The
 * scope names its files before they are changed; the first change to one of them brings the
 * journal ROLLBACK.ABC into being. A live scope undoes its own changes, while after a kill
 * recover_client_files does it from the journal. Most tests judge the result by comparing images
 * of the whole folder.
 */
#include "data/rollback.h"

#include <gtest/gtest.h>

#include "platform/dos.h"
#include "platform/doserror.h"
#include "testkit/crashpoints.h"
#include "testkit/tempdir.h"

namespace kova::data {
namespace {

using platform::RecordFile;
using testkit::folder_image;
using testkit::FolderImage;

// The folder as the code under test names it; folder() gives the same place as a host path.
constexpr const char* kData = "C:\\DATA\\";

class RollbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder());
    write("CHART.ABC", std::string(10 * 8, 'a'));
    write("HEADR.ABC", "0123456789");
  }
  std::filesystem::path folder() const { return drives_.host('C', "DATA"); }
  void write(const std::string& name, const std::string& bytes) const {
    testkit::write_host_file(folder() / name, bytes);
  }
  std::string name(const std::string& stem) const { return std::string(kData) + stem; }
  static void reopen() { recover_client_files(kData, ".ABC"); }

  // An operation of every kind of change: records written in place and past
  // the end, a file cut short, one replaced whole, one created.
  void every_kind_of_change() const {
    // TRANS.ABC is named although it does not exist yet: a file the operation creates must be
    // covered too, so that undoing can remove it.
    RollbackScope scope(
        "TEST", {name("CHART.ABC"), name("HEADR.ABC"), name("TRANS.ABC"), name("LDSHT.ABC")});
    RecordFile chart(name("CHART.ABC"), 8);
    chart.put(3, "33333333");
    // Records 12 and 13 lie past the ten present and leave 11 as a gap, so the file ends at 13 * 8
    // = 104 bytes.
    chart.put_range(12, std::string(16, 'z'));
    chart.put(2, "22222222");
    RecordFile header(name("HEADR.ABC"), 2);
    header.truncate(2);
    platform::replace_file(name("LDSHT.ABC"), "new lead sheets");
    RecordFile trans(name("TRANS.ABC"), 4);
    trans.put(1, "ABCD");
    scope.commit();
  }

  testkit::TempDrives drives_;
};

TEST_F(RollbackTest, AScopeLeftWithoutItsCommitPutsEveryFileBack) {
  write("LDSHT.ABC", "old lead sheets");
  const FolderImage before = folder_image(folder());
  {
    RollbackScope scope(
        "TEST", {name("CHART.ABC"), name("HEADR.ABC"), name("LDSHT.ABC"), name("TRANS.ABC")});
    RecordFile chart(name("CHART.ABC"), 8);
    chart.put(1, "11111111");
    chart.put_range(20, "past the end");
    RecordFile(name("HEADR.ABC"), 2).truncate(1);
    platform::replace_file(name("LDSHT.ABC"), "replaced");
    RecordFile(name("TRANS.ABC"), 4).put(1, "new!");
    EXPECT_TRUE(std::filesystem::exists(folder() / "ROLLBACK.ABC"));
  }
  // The closing brace has run the scope's destructor. Equal images mean more than old contents:
  // TRANS.ABC is gone, and neither the journal nor a kept copy remains.
  EXPECT_EQ(folder_image(folder()), before);
}

TEST_F(RollbackTest, ACommitKeepsTheChangesAndLeavesNoJournal) {
  every_kind_of_change();
  const FolderImage after = folder_image(folder());
  EXPECT_EQ(after.count("ROLLBACK.ABC"), 0u);
  EXPECT_EQ(after.at("CHART.ABC").substr(8, 16), "2222222233333333");
  EXPECT_EQ(after.at("CHART.ABC").size(), 13u * 8);
  EXPECT_EQ(after.at("HEADR.ABC"), "0123");
  EXPECT_EQ(after.at("LDSHT.ABC"), "new lead sheets");
  EXPECT_EQ(after.at("TRANS.ABC"), "ABCD");
  EXPECT_EQ(after.size(), 4u);  // no kept copy stays behind
}

TEST_F(RollbackTest, AnErrorThatUnwindsTheOperationRollsItBack) {
  const FolderImage before = folder_image(folder());
  // The first write succeeds and the second throws; unwinding destroys the scope, which must put
  // record 1 back on the way out.
  EXPECT_THROW(
      {
        RollbackScope scope("TEST", {name("CHART.ABC")});
        RecordFile(name("CHART.ABC"), 8).put(1, "11111111");
        platform::inject_dos_error(platform::doserr::DiskFull);
        RecordFile(name("CHART.ABC"), 8).put(2, "22222222");  // no trap: throws
      },
      platform::DosError);
  EXPECT_EQ(folder_image(folder()), before);
}

TEST_F(RollbackTest, AJoinedScopeCommitsWithTheOuterOne) {
  const FolderImage before = folder_image(folder());
  {
    RollbackScope outer("OUTER", {name("CHART.ABC")});
    {
      // The inner scope joins the open one and adds HEADR.ABC to the files covered. Its commit
      // returns true but settles nothing: when the outer scope ends uncommitted, the inner change
      // is undone as well.
      RollbackScope inner("INNER", {name("HEADR.ABC")});
      RecordFile(name("HEADR.ABC"), 2).put(1, "XX");
      EXPECT_TRUE(inner.commit());
    }
    RecordFile(name("CHART.ABC"), 8).put(1, "11111111");
    EXPECT_TRUE(std::filesystem::exists(folder() / "ROLLBACK.ABC"));
  }
  EXPECT_EQ(folder_image(folder()), before);  // the outer one was not committed
}

TEST_F(RollbackTest, FilesOutsideTheScopeAreWrittenWithoutJournal) {
  RollbackScope scope("TEST", {name("CHART.ABC")});
  // A write to a file the scope does not name goes straight through, and opening the scope has not
  // created a journal by itself.
  RecordFile(name("HEADR.ABC"), 2).put(1, "XX");
  EXPECT_FALSE(std::filesystem::exists(folder() / "ROLLBACK.ABC"));
  EXPECT_TRUE(scope.commit());
  EXPECT_EQ(testkit::read_host_file(folder() / "HEADR.ABC"), "XX23456789");
}

TEST_F(RollbackTest, AKillAtAnyChangeLeavesTheOldFilesOrTheNew) {
  write("LDSHT.ABC", "old lead sheets");
  const auto report = testkit::crash_every_point(
      folder(), [this] { every_kind_of_change(); }, reopen);
  // Guards against an empty pass: a run that met hardly any kill points would report no damage
  // either.
  EXPECT_GT(report.points, 8);
  EXPECT_EQ(report.damaged_at, 0) << (report.torn ? "torn " : "") << report.difference;
}

TEST_F(RollbackTest, AJournalCutShortIsDiscardedAndOneSpoiltLaterPlaysBackItsWholeEntries) {
  const std::string old_chart = testkit::read_host_file(folder() / "CHART.ABC");
  // Two changes, each journaled first, and the journal as the crash left it.
  testkit::run_in_child(
      [this] {
        // The child ends by _exit, which runs no destructors, so the scope neither commits nor
        // rolls back and its journal stays on disk.
        RollbackScope scope("TEST", {name("CHART.ABC")});
        RecordFile(name("CHART.ABC"), 8).put(1, "11111111");
        RecordFile(name("CHART.ABC"), 8).put(5, "55555555");
        ::_exit(9);
      },
      0, false);
  const std::string journal = testkit::read_host_file(folder() / "ROLLBACK.ABC");
  const std::string changed = testkit::read_host_file(folder() / "CHART.ABC");
  ASSERT_FALSE(journal.empty());
  std::string first_undone = changed;
  first_undone.replace(0, 8, old_chart.substr(0, 8));

  struct Case {
    std::size_t cut;  // bytes of the journal kept
    Recovery expected;
    std::string chart;
  };
  // Cuts at 5 and 20 bytes leave no whole entry, so nothing is undone. Without its last 3 bytes
  // the second entry is spoilt and only record 1 goes back; the full journal restores both.
  const Case cases[] = {{5, Recovery::Discarded, changed},
                        {20, Recovery::Discarded, changed},
                        {journal.size() - 3, Recovery::RolledBack, first_undone},
                        {journal.size(), Recovery::RolledBack, old_chart}};
  for (const Case& c : cases) {
    // Recovery alters the chart and removes the journal, so both are laid down afresh for each
    // case.
    write("CHART.ABC", changed);
    write("ROLLBACK.ABC", journal.substr(0, c.cut));
    EXPECT_EQ(recover_client_files(kData, ".ABC"), c.expected) << c.cut;
    EXPECT_FALSE(std::filesystem::exists(folder() / "ROLLBACK.ABC"));
    EXPECT_EQ(testkit::read_host_file(folder() / "CHART.ABC"), c.chart) << c.cut;
  }
}

TEST_F(RollbackTest, AJournalNamesOnlyFilesOfItsOwnFolder) {
  testkit::run_in_child(
      [this] {
        RollbackScope scope("TEST", {name("CHART.ABC")});
        RecordFile(name("CHART.ABC"), 8).put(1, "11111111");
        ::_exit(9);
      },
      0, false);
  std::string journal = testkit::read_host_file(folder() / "ROLLBACK.ABC");
  const auto at = journal.find("CHART.ABC");
  ASSERT_NE(at, std::string::npos);
  // Eight characters and a NUL replace the nine of CHART.ABC, so the journal's later bytes keep
  // their offsets.
  journal.replace(at, 9, "..\\X.ABC\0", 9);
  write("ROLLBACK.ABC", journal);
  EXPECT_EQ(recover_client_files(kData, ".ABC"), Recovery::Discarded);
  EXPECT_FALSE(std::filesystem::exists(drives_.host('C', "X.ABC")));
}

TEST_F(RollbackTest, OpeningWithNoJournalRemovesOnlyFilesKeptForAJournalThatIsGone) {
  write("RB000001.ABC", "left by a commit cut short");
  write("RB000001.XYZ", "another client's");
  FolderImage expected = folder_image(folder());
  expected.erase("RB000001.ABC");
  // The result speaks of playback only: the leftover copy is still deleted, while the one with
  // another extension stays.
  EXPECT_EQ(recover_client_files(kData, ".ABC"), Recovery::Nothing);
  EXPECT_EQ(folder_image(folder()), expected);
}

TEST_F(RollbackTest, FilesKeptForACommitCutShortGoWithTheNextCommit) {
  write("RB000001.ABC", "left by a commit cut short");
  RollbackScope scope("TEST", {name("CHART.ABC")});
  platform::replace_file(name("CHART.ABC"), "replaced");
  EXPECT_TRUE(scope.commit());
  // The number 1 was already taken when the chart was replaced, so the next number is checked as
  // well as the old leftover.
  EXPECT_EQ(folder_image(folder()).count("RB000001.ABC"), 0u);
  EXPECT_EQ(folder_image(folder()).count("RB000002.ABC"), 0u);
}

}  // namespace
}  // namespace kova::data
