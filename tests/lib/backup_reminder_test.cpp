/*
 * Counts, through real writes of the data layer, after which writes of a session the backup
 * reminder stops for a key. The tests set the mode and limit in the chain block, start a frame on
 * that block, write records, and compare the number of key waits before and after a write. The
 * count is kept in the block too, so the tests read it back at the end.
 */
#include <gtest/gtest.h>

#include "data/client.h"
#include "data/header.h"
#include "frame_fixture.h"
#include "lib/backup_reminder.h"
#include "lib/frame.h"
#include "testkit/screen.h"

using kova::lib::Frame;
using kova::testkit::KeyScript;

namespace {

class BackupReminder : public kova::testing_frame::FrameTest {
 protected:
  // Writes the client record `n` times through the data layer and returns
  // after which writes the reminder showed (1-based).
  std::vector<int> write_times(int n, KeyScript& keys) {
    // This frame ends with the call, but the count stays in block, so a test can go on with a
    // second frame.
    Frame frame(block);
    frame.startup();
    std::vector<int> shown;
    for (int i = 1; i <= n; ++i) {
      // Waits are numbered from 0, so the number of waits before the write is also the index of
      // the one the write may add.
      const std::size_t before = keys.waits();
      EXPECT_TRUE(kova::data::write_client_record("C:\\KOVA\\DATA\\CLIEN.ABC", frame.client(), "   "));
      if (keys.waits() > before) {
        shown.push_back(i);
        EXPECT_EQ(keys.row(before, 25),
                  "  RETURN TO MAIN MENU TO BACKUP YOUR DATA FILES     Press any key");
      }
    }
    return shown;
  }
};

}  // namespace

TEST_F(BackupReminder, ShowsAfterLimitPlusOneWritesAndCountsAgainFromZero) {
  write_client("ACME");
  KeyScript keys("xx");
  block.ReminderMode = -1;
  block.WriteLimit = 2;
  // With limit 2 the third write goes past the limit and the count starts again from 0: writes 3
  // and 6 show, and write 7 leaves a count of 1.
  EXPECT_EQ(write_times(7, keys), (std::vector<int>{3, 6}));
  EXPECT_EQ(block.ReminderRaised, -1);
  EXPECT_EQ(block.WriteCount, 1);
}

TEST_F(BackupReminder, ALimitOfZeroShowsAfterEveryWrite) {
  write_client("ACME");
  KeyScript keys("xxx");
  block.ReminderMode = -1;
  block.WriteLimit = 0;
  EXPECT_EQ(write_times(3, keys), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(block.WriteCount, 0);
}

TEST_F(BackupReminder, ModeOffCountsNothing) {
  write_client("ACME");
  KeyScript keys("");
  block.ReminderMode = 0;
  block.WriteLimit = 0;
  block.WriteCount = 5;
  // Mode 0 wins over a limit of 0, which would otherwise show after every write.
  EXPECT_EQ(write_times(4, keys), std::vector<int>{});
  EXPECT_EQ(block.WriteCount, 5);
  EXPECT_EQ(block.ReminderRaised, 0);
}

TEST_F(BackupReminder, TheCountGoesOnAcrossProgramsOfTheSession) {
  write_client("ACME");
  KeyScript keys("x");
  block.ReminderMode = -1;
  block.WriteLimit = 3;
  // With limit 3 it takes a fourth write to show; these two and the first header write below stay
  // silent.
  EXPECT_EQ(write_times(2, keys), std::vector<int>{});
  // The next program of the session: the header's one write is the third.
  Frame frame(block);
  frame.startup();
  EXPECT_TRUE(kova::data::write_header_counters("C:\\KOVA\\DATA\\HEADR.ABC", frame.header()));
  EXPECT_EQ(keys.waits(), 0u);
  EXPECT_TRUE(kova::data::write_header_counters("C:\\KOVA\\DATA\\HEADR.ABC", frame.header()));
  EXPECT_EQ(keys.waits(), 1u);
}
