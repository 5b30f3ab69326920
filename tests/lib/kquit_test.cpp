/*
 * Checks what happens when a session ends: the elapsed time and its text, the start and net files,
 * the swap of the batch files, the session counter in TOVEL.DSK and the closing screen. The tests
 * prepare host files, a fixed clock and a key script, call the library with the fixture's block,
 * and read files and screen back. Clock and program catalogue are replaced by setters that outlast
 * a test, so the fixture's destructor resets both.
 */
#include <gtest/gtest.h>

#include "frame_fixture.h"
#include "lib/kchain.h"
#include "lib/kquit.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/process.h"
#include "platform/video.h"
#include "testkit/screen.h"

using kova::lib::ElapsedTime;
using kova::testkit::read_host_file;
using kova::testkit::KeyScript;
using kova::testkit::write_host_file;
namespace lib = kova::lib;
namespace platform = kova::platform;

namespace {

// The clock at a time of day, in seconds since midnight.
void clock_at(double seconds) {
  // The seconds are captured by value because the clock is read after clock_at has returned. Each
  // reading gives the same instant, so time stands still during a test.
  platform::set_clock([seconds] {
    std::tm t{};
    t.tm_year = 125;
    t.tm_mon = 0;
    t.tm_mday = 15;
    // With -1 mktime works out by itself whether summer time applies, so the result is local
    // midnight.
    t.tm_isdst = -1;
    auto midnight = std::chrono::system_clock::from_time_t(std::mktime(&t));
    // Multiplying before the cast keeps fractions of a second: 1.5 becomes 1500 milliseconds.
    return midnight + std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
  });
}

class Kquit : public kova::testing_frame::FrameTest {
 protected:
  // Runs after a failed assertion too, so a fixed time or a catalogue cannot leak into the next
  // test.
  ~Kquit() override {
    platform::set_clock({});
    lib::set_program_catalogue({});
  }
  // Writes five bytes: the three letters, then the counter with its low byte first. Counter 4
  // gives 04 00 and counter 256 gives 00 01.
  void write_session_file(int counter) {
    write_host_file(data_file("TOVEL.DSK"),
                    std::string("KOV") + static_cast<char>(counter & 0xff) +
                        static_cast<char>(counter >> 8));
  }
};

}  // namespace

TEST(SessionElapsed, HoursAndMinutesByTheClosingRule) {
  // An hour is split off only above 3600 seconds. A rest of 1 to 60 seconds counts as one minute,
  // a longer rest by its whole minutes: 7800 seconds leave 600 after two hours, so 2 and 10, while
  // 125 seconds give 0 and 2. A current time before the start gives zero for both.
  struct Case {
    double start, now;
    ElapsedTime shown;
  } cases[] = {
      {36000, 36030, {0, 1}},             // 30 seconds
      {36000, 36000 + 3600, {0, 60}},     // exactly an hour is not above 3600
      {36000, 36000 + 3601, {1, 1}},      // one second past: the rest is 1 s
      {36000, 36000 + 3600 + 61, {1, 1}},
      {36000, 36000 + 2 * 3600 + 600, {2, 10}},
      {36000, 36060, {0, 1}},             // 60 seconds is not above 60
      {36000, 36061, {0, 1}},
      {36000, 36125, {0, 2}},
      {23 * 3600 + 50 * 60, 5 * 60, {0, 0}},  // past midnight
      {36000, 36000, {0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(lib::session_elapsed(c.start, c.now), c.shown) << c.start << " " << c.now;
  EXPECT_EQ(lib::active_for_text({0, 1}), "KOVA/LDG active for 0 hours 1 minutes");
  // Sixty minutes are printed as they come and not carried into the hours.
  EXPECT_EQ(lib::active_for_text({12, 60}), "KOVA/LDG active for 12 hours 60 minutes");
}

TEST_F(Kquit, RewritesTheStartFileDeletesTheNetFileAndShowsTheTime) {
  KeyScript keys("");
  write_host_file(data_file("NET.ABC"), "");
  write_host_file(data_file("START.ABC"), "an older start\r\nsecond line\r\n");
  block.SessionStart = 45000;
  // Three hours are split off and the remaining 125 seconds make 2 minutes.
  clock_at(45000 + 3 * 3600 + 125);
  lib::KQUIT(block);
  EXPECT_FALSE(std::filesystem::exists(data_file("NET.ABC")));
  // The file is replaced as a whole: the second line of the older content must be gone.
  EXPECT_EQ(read_host_file(data_file("START.ABC")), " 45000 \r\n");
  EXPECT_EQ(kova::testkit::screen_at(16, 22, 37), "KOVA/LDG active for 3 hours 2 minutes");
  EXPECT_EQ(keys.waits(), 0u);
}

TEST_F(Kquit, OnDiskettesItWaitsForTheFirstProgramDiskette) {
  KeyScript keys("x{ESC}x");
  lib::set_program_catalogue([](const std::string& name) { return name == "KOVA4"; });
  // The program file appears while KQUIT is waiting, which lets the wait end. Until then a key,
  // including a single Esc, just leads to another wait.
  keys.on_wait = [&](std::size_t wait) {
    if (wait == 2) write_host_file(program_file("KOVA4.EXE"), "");
  };
  block.DiskLayout = 3;
  block.ProgramPath = "C:\\KOVA\\";
  clock_at(100);
  lib::KQUIT(block);
  ASSERT_EQ(keys.waits(), 3u);
  EXPECT_EQ(keys.row(0, 12), std::string(20, ' ') + "Insert program diskette #1 in drive C");
  EXPECT_EQ(keys.row(0, 23), std::string(29, ' ') + "Press any key");
  EXPECT_TRUE(std::filesystem::exists(data_file("START.ABC")));
}

TEST_F(Kquit, ASecondEscOnTheDisketteWaitEndsTheProgramAtOnce) {
  // The two Esc need not follow each other directly; the x between them does not reset the count.
  KeyScript keys("{ESC}x{ESC}");
  lib::set_program_catalogue([](const std::string&) { return true; });
  block.DiskLayout = 5;
  EXPECT_THROW(lib::KQUIT(block), platform::EndRequest);
  EXPECT_EQ(keys.waits(), 3u);
  // The start file is written after the diskette wait, so ending the program there leaves none
  // behind.
  EXPECT_FALSE(std::filesystem::exists(data_file("START.ABC")));
  EXPECT_NE(platform::video().screen_text().find("---> Terminated by user <---"),
            std::string::npos);
}

TEST_F(Kquit, TheBatchFilesSwapByTheParityOfTheSessionCounter) {
  struct Case {
    int counter;
    const char* replaced;
    const char* kept;
  } cases[] = {{4, "TOVELX1.BAT", "TOVELX2.BAT"}, {5, "TOVELX2.BAT", "TOVELX1.BAT"}};
  for (const Case& c : cases) {
    // The files are written again for each case, because the swap before it used up TOVELX3.BAT.
    write_session_file(c.counter);
    write_host_file(data_file("TOVELX1.BAT"), "one");
    write_host_file(data_file("TOVELX2.BAT"), "two");
    write_host_file(data_file("TOVELX3.BAT"), "three");
    lib::swap_batch_files(block);
    EXPECT_EQ(read_host_file(data_file(c.replaced)), "three") << c.counter;
    EXPECT_NE(read_host_file(data_file(c.kept)), "three") << c.counter;
    EXPECT_FALSE(std::filesystem::exists(data_file("TOVELX3.BAT")));
  }
}

TEST_F(Kquit, WithoutTheThirdBatchFileNothingIsDeleted) {
  // An even counter selects TOVELX1.BAT for replacement, so this is the file that would be lost if
  // it were deleted before the third one was looked for.
  write_session_file(4);
  write_host_file(data_file("TOVELX1.BAT"), "one");
  lib::swap_batch_files(block);
  EXPECT_EQ(read_host_file(data_file("TOVELX1.BAT")), "one");
}

TEST_F(Kquit, TheSessionCounterRisesByOneAndKeepsTheField) {
  write_session_file(0x00ff);
  lib::add_session(block);
  EXPECT_EQ(lib::session_counter(block), 256);
  // The length 5 is needed because the string would otherwise end at the zero byte. Adding one to
  // FF carries into the high byte.
  EXPECT_EQ(read_host_file(data_file("TOVEL.DSK")), std::string("KOV\x00\x01", 5));
}

TEST_F(Kquit, AShortOrMissingSessionFileCountsFromZero) {
  EXPECT_EQ(lib::session_counter(block), 0);
  // Reading the counter must not create the file.
  EXPECT_FALSE(std::filesystem::exists(data_file("TOVEL.DSK")));
  write_host_file(data_file("TOVEL.DSK"), "KO");
  EXPECT_EQ(lib::session_counter(block), 0);
  lib::add_session(block);
  EXPECT_EQ(lib::session_counter(block), 1);
}

TEST_F(Kquit, TheEndOfASessionShowsTheClosingTextsAndClearsTheKeyboardFlags) {
  KeyScript keys("");
  write_session_file(6);
  write_host_file(data_file("TOVELX3.BAT"), "three");
  block.ReminderMode = -1;
  block.SessionStart = 1000;
  clock_at(1030);
  platform::keyboard_flags() = 0x60;
  // Caught by hand instead of with EXPECT_THROW, so that the exit code can be checked.
  try {
    lib::end_session(block, "M A I N", nullptr);
    ADD_FAILURE() << "the session went on";
  } catch (const platform::EndRequest& e) {
    EXPECT_EQ(e.code, 0);
  }
  EXPECT_EQ(platform::keyboard_flags(), 0);
  EXPECT_EQ(kova::testkit::screen_at(11, 33, 22), "KOVA/LDG Session ended");
  EXPECT_EQ(kova::testkit::screen_at(14, 22, 39), "DON'T FORGET TO BACK UP YOUR DATA FILES");
  EXPECT_EQ(kova::testkit::screen_at(16, 22, 37), "KOVA/LDG active for 0 hours 1 minutes");
  EXPECT_EQ(kova::testkit::screen_row_trimmed(23), "");
  EXPECT_EQ(platform::video().cursor_row(), 18);
  // Counter 6 is even, so the content goes to TOVELX1.BAT, although no such file existed before.
  EXPECT_EQ(read_host_file(data_file("TOVELX1.BAT")), "three");
}
