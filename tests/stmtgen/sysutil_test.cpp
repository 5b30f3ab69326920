/*
 * Exercises the statement generator's helpers for files, drives, date, keys and cursor through
 * their return codes and the state they leave behind. The file tests write host files beneath a
 * temporary C: and then name them by DOS paths. The keyboard, clock and cursor tests work on
 * process-wide platform objects, so each installs its own console, time or screen before it calls
 * a helper.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <deque>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/video.h"
#include "platform/windowkit.h"
#include "stmtgen/filetrap.h"
#include "stmtgen/sysutil.h"
#include "testkit/tempdir.h"

using namespace kova;
using namespace kova::stmtgen;

namespace {

class SysutilTest : public ::testing::Test {
 protected:
  void write(const std::string& rel, const std::string& bytes) {
    testkit::write_host_file(drives.host('C', rel), bytes);
  }
  testkit::TempDrives drives;
  SkipFileErrors trap;
};

// A keyboard whose keys are all waiting at once.
class WaitingKeys : public platform::Console {
 public:
  // The console in use is saved before this one replaces it, and the destructor puts it back. Two
  // of these must therefore be destroyed in the reverse order of their making.
  explicit WaitingKeys(std::deque<platform::Key> keys) : keys_(std::move(keys)) {
    previous_ = platform::console();
    platform::set_console(this);
  }
  ~WaitingKeys() override { platform::set_console(previous_); }
  // Waiting never blocks here: once the queue is empty both calls give a default key, which stands
  // for no key at all.
  platform::Key wait_key() override { return poll_key(); }
  platform::Key poll_key() override {
    if (keys_.empty()) return {};
    platform::Key k = keys_.front();
    keys_.pop_front();
    return k;
  }
  std::size_t left() const { return keys_.size(); }

 private:
  std::deque<platform::Key> keys_;
  platform::Console* previous_;
};

// The clock at a local date and time.
void set_local_time(int year, int month, int day, int hour, int minute) {
  // A tm counts years from 1900 and months from 0, so March 2001 is stored as 101 and 2.
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  // A negative value lets mktime work out daylight saving for that date, so the hour read back in
  // local time is the hour given.
  tm.tm_isdst = -1;
  const auto t = std::chrono::system_clock::from_time_t(std::mktime(&tm));
  // The lambda holds one fixed time, so the clock stands still until it is set again.
  platform::set_clock([t] { return t; });
}

}  // namespace

TEST_F(SysutilTest, DirectorySearchGoesThroughTheMatchesAndSays18AtTheEnd) {
  write("KOVA/BAL1ST.ABC", "12345");
  write("KOVA/BAL2ST.ABC", "");
  write("KOVA/BAL1LN.ABC", "");
  SearchRecord search;
  EXPECT_EQ(find_first("C:\\KOVA\\NONE*.ABC", 0, search), dos::NoMoreFiles);
  // The question mark stands for one character and "ST" must follow it, so BAL1LN.ABC is passed
  // over and two matches remain.
  ASSERT_EQ(find_first("C:\\KOVA\\BAL?ST.ABC", 0, search), 0);
  EXPECT_EQ(search.name, "BAL1ST.ABC");
  EXPECT_EQ(find_next(search), 0);
  EXPECT_EQ(search.name, "BAL2ST.ABC");
  EXPECT_EQ(find_next(search), dos::NoMoreFiles);
  EXPECT_EQ(find_first("Q:\\*.*", 0, search), dos::InvalidDrive);

  EXPECT_EQ(file_exists("C:\\KOVA\\BAL1ST.ABC"), 1);
  EXPECT_EQ(file_exists("C:\\KOVA\\BAL3ST.ABC"), 0);
  // The impossible size shows that the 5 below was really written by the call.
  std::int64_t size = -1;
  EXPECT_EQ(file_size("C:\\KOVA\\BAL1ST.ABC", size), 0);
  EXPECT_EQ(size, 5);
  // A missing file gives the code of a search without a match, not FileNotFound.
  EXPECT_EQ(file_size("C:\\KOVA\\BAL3ST.ABC", size), dos::NoMoreFiles);
}

TEST_F(SysutilTest, DeleteAndRenameGiveTheDosCodes) {
  write("KOVA/OLD.ABC", "x");
  write("KOVA/TAKEN.ABC", "y");
  // A rename does not replace an existing file; OLD.ABC stays where it was, which the next rename
  // relies on.
  EXPECT_EQ(rename_file("C:\\KOVA\\OLD.ABC", "C:\\KOVA\\TAKEN.ABC"), dos::AccessDenied);
  EXPECT_EQ(rename_file("C:\\KOVA\\OLD.ABC", "C:\\KOVA\\NEW.ABC"), 0);
  EXPECT_TRUE(std::filesystem::exists(drives.host('C', "KOVA/NEW.ABC")));
  EXPECT_EQ(rename_file("C:\\KOVA\\OLD.ABC", "C:\\KOVA\\NEW2.ABC"), dos::FileNotFound);
  // The cases run in order on one folder: the first removes NEW.ABC, so the same name in the
  // second is not found.
  struct Case {
    const char* name;
    int result;
  } cases[] = {{"C:\\KOVA\\NEW.ABC", 0},
               {"C:\\KOVA\\NEW.ABC", dos::FileNotFound},
               {"C:\\NOFOLDER\\NEW.ABC", dos::PathNotFound},
               {"Q:\\KOVA\\NEW.ABC", dos::InvalidDrive}};
  for (const Case& c : cases) EXPECT_EQ(delete_file(c.name), c.result) << c.name;
  EXPECT_FALSE(std::filesystem::exists(drives.host('C', "KOVA/NEW.ABC")));
}

TEST_F(SysutilTest, DrivesByNumber) {
  int drive = -1;
  EXPECT_EQ(select_drive(1), 0);
  EXPECT_EQ(current_drive(drive), 0);
  EXPECT_EQ(drive, 1);
  select_drive(2);
  current_drive(drive);
  EXPECT_EQ(drive, 2);
}

TEST(DateAndTime, FormThreeAndFormSeven) {
  set_local_time(2001, 3, 5, 9, 7);
  std::string date = "old", time = "old";
  EXPECT_EQ(date_text(date, 3), 0);
  EXPECT_EQ(date, "03/05/01");
  EXPECT_EQ(time_text(time, 7), 0);
  EXPECT_EQ(time, "09:07");
  set_local_time(1988, 1, 31, 14, 5);
  date_text(date, 3);
  time_text(time, 7);
  EXPECT_EQ(date, "01/31/88");
  EXPECT_EQ(time, "14:05");
  // A form that is not supported gives a negative result and leaves the caller's text as it was.
  EXPECT_LT(date_text(date, 4), 0);
  EXPECT_LT(time_text(time, 1), 0);
  EXPECT_EQ(date, "01/31/88");
  EXPECT_EQ(time, "14:05");
  // Drops the fixed clock, which would otherwise stay at 1988 for later tests.
  platform::set_clock({});
}

TEST(WaitForKey, TakesTheWaitingKeysAndTellsEsc) {
  platform::window_kit().init_wfd();
  {
    WaitingKeys keys({"a", platform::extended(platform::scan::F1), "b"});
    EXPECT_EQ(wait_for_key(), 0);
    EXPECT_EQ(keys.left(), 0u);
  }
  WaitingKeys keys({"a", platform::keys::Esc, "b"});
  EXPECT_EQ(wait_for_key(), 1);
  // Esc ends the taking of keys: "a" and Esc are gone, while "b" stays for the next reader.
  EXPECT_EQ(keys.left(), 1u);
  EXPECT_EQ(platform::window_kit().ki(), 'b');
  EXPECT_EQ(wait_for_key(), 0);
}

TEST(Cursor, HeldInsideTheScreenAndShapedByScanLines) {
  platform::video() = platform::Video{};
  EXPECT_EQ(screen_rows(), 25);
  // The helper counts rows and columns from 0 and the screen from 1, so 3 and 79 become 4 and 80.
  // Values outside are pulled to the nearest edge: row 30 to 25, column -4 to 1.
  set_cursor(30, -4);
  EXPECT_EQ(platform::video().cursor_row(), 25);
  EXPECT_EQ(platform::video().cursor_col(), 1);
  set_cursor(3, 79);
  EXPECT_EQ(platform::video().cursor_row(), 4);
  EXPECT_EQ(platform::video().cursor_col(), 80);
  EXPECT_EQ(cursor_shape(false, 4, 7), 0);
  EXPECT_EQ(platform::video().cursor_start(), 4);
  EXPECT_TRUE(platform::video().cursor_on());
  EXPECT_EQ(cursor_shape(true, 6, 7), 0);
  EXPECT_FALSE(platform::video().cursor_on());
  // A scan line out of range is refused before anything changes, so the start line is still the 6
  // of the last accepted call.
  EXPECT_EQ(cursor_shape(false, 14, 7), -1);
  EXPECT_EQ(cursor_shape(false, 6, -1), -1);
  EXPECT_EQ(platform::video().cursor_start(), 6);
}
