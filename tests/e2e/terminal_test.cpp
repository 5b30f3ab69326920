// The suite at a real terminal: kova runs on a pseudo-terminal with the
// curses console, as a user starts it.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <curses.h>

#include "e2e/pty_session.h"
#include "testkit/tempdir.h"

#include <term.h>  // last: its capability macros would clash with ordinary names

using kova::e2e::PtySession;
using namespace std::chrono_literals;

namespace {

// The tests wait for this heading before typing anything, so it stands for the first screen being
// up; the small-window tests also search for it to show that the menu is being held back.
const char* kClientMenu = "S E L E C T";

// A terminfo capability of the terminal the suite is run on.
std::string capability(const char* name) {
  // The description is loaded once, on the first call. The terminal type is named here, so the
  // answers don't depend on TERM where the tests run, and passing &err makes setupterm return a
  // failure instead of ending the test program.
  static bool loaded = [] {
    int err = 0;
    return setupterm("xterm-256color", -1, &err) == OK;
  }();
  if (!loaded) return {};
  const char* s = tigetstr(name);
  // tigetstr answers null for an absent capability and -1 for a name that is not a string
  // capability. Both become an empty string, which a caller has to rule out: an empty rmcup would
  // be "found" at the end of any output.
  return s == nullptr || s == reinterpret_cast<const char*>(-1) ? std::string{} : s;
}

// GoogleTest builds a new fixture for each test, so each one has its own home directory and no
// clients left by another.
class Terminal : public ::testing::Test {
 protected:
  std::string home() const { return dir.path().string(); }
  kova::testkit::TempDir dir;
};

TEST_F(Terminal, TheFirstScreenIsTheClientMenuInBoxCharacters) {
  PtySession kova(home(), 25, 80);
  ASSERT_TRUE(kova.wait_for(kClientMenu)) << kova.output();
  EXPECT_NE(kova.output().find("═"), std::string::npos);
  EXPECT_NE(kova.output().find("╒"), std::string::npos);
}

TEST_F(Terminal, CtrlCIsAKeyAndTheSessionStillEndsNormally) {
  PtySession kova(home(), 25, 80);
  ASSERT_TRUE(kova.wait_for(kClientMenu)) << kova.output();
  // The byte goes through the pseudo-terminal's line discipline. With ISIG still on, it would
  // become a SIGINT there and never arrive as a key.
  kova.type("\x03");
  ASSERT_TRUE(kova.still_running_after(300ms)) << "Ctrl+C ended the suite";
  // The closing text is looked for only from this point on, so nothing shown earlier can satisfy
  // the check.
  const std::size_t before_end = kova.output().size();
  kova.type("0");  // End Session
  EXPECT_EQ(kova.wait_exit(), 0);
  EXPECT_NE(kova.output().find("KOVA/LDG Session ended", before_end), std::string::npos);
}

// However the suite ends, the terminal has its modes back and shows the
// screen it showed before.
struct Ending {
  const char* name;
  int signal;  // 0: End Session from the menu
  int status;
};
// GoogleTest finds this by argument type and names the ending in its messages, where it would
// otherwise dump the struct's bytes.
void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }

class TerminalGivenBack : public Terminal, public ::testing::WithParamInterface<Ending> {};

TEST_P(TerminalGivenBack, ModesAndScreenAreRestored) {
  const Ending& e = GetParam();
  PtySession kova(home(), 25, 80);
  const termios before = kova.modes_at_start();
  // The two checks on the starting modes give the later comparison its meaning: a terminal that
  // was raw from the outset would look restored even if nothing had been put back.
  ASSERT_TRUE(before.c_lflag & ICANON);
  ASSERT_TRUE(before.c_lflag & ECHO);
  ASSERT_TRUE(kova.wait_for(kClientMenu)) << kova.output();
  const termios during = kova.modes_now();
  EXPECT_FALSE(during.c_lflag & (ICANON | ECHO | ISIG)) << "the suite runs in raw mode";

  if (e.signal != 0)
    kill(kova.pid(), e.signal);
  else
    kova.type("0");
  // The exit has to be awaited before the modes are read again, since until then the suite may
  // still be restoring them.
  ASSERT_EQ(kova.wait_exit(), e.status);

  const termios after = kova.modes_now();
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  EXPECT_EQ(after.c_cflag, before.c_cflag);

  const std::string rmcup = capability("rmcup"), smcup = capability("smcup");
  ASSERT_FALSE(rmcup.empty());
  const std::string& out = kova.output();
  // The last rmcup marks the final return to the normal screen. What follows it in the output is
  // what the user still sees, so the closing message must lie after it and no smcup may.
  const std::size_t left = out.rfind(rmcup);
  ASSERT_NE(left, std::string::npos) << "the alternate screen was never left";
  EXPECT_EQ(out.find(smcup, left), std::string::npos) << "the alternate screen was entered again";
  if (e.signal != 0) {
    EXPECT_NE(out.find("kova: session ended by signal " + std::to_string(e.signal), left),
              std::string::npos);
  } else {
    // The closing texts stay in view below the screen given back.
    EXPECT_NE(out.find("KOVA/LDG Session ended", left), std::string::npos);
  }
}

// The menu ending must stay first, because SignalDuringBatchAdd starts at the second element. A
// signal ending exits with 128 plus the signal number, for example 128 + 15 = 143 for SIGTERM.
const Ending kEndings[] = {{"EndSession", 0, 0},
                           {"Sigterm", SIGTERM, 128 + SIGTERM},
                           {"Sighup", SIGHUP, 128 + SIGHUP}};

INSTANTIATE_TEST_SUITE_P(, TerminalGivenBack, ::testing::ValuesIn(kEndings),
                         [](const auto& param) { return std::string(param.param.name); });

// Closing the terminal or stopping the suite in the middle of a Batch Add:
// the accounts typed so far are kept, sorted and counted.
class SignalDuringBatchAdd : public Terminal, public ::testing::WithParamInterface<Ending> {};

TEST_P(SignalDuringBatchAdd, LeavesASortedChartAndTheTerminalRestored) {
  const Ending& e = GetParam();
  PtySession kova(home(), 25, 80);
  const termios before = kova.modes_at_start();
  ASSERT_TRUE(kova.wait_for(kClientMenu)) << kova.output();
  // A new client .ABC, the chart program, its ADD/CHANGE menu, Batch Add.
  kova.type("2ABCAcme Ltd\r123126C" "1" "2" "2");
  // The accounts are typed out of order, so the sorted chart checked below can't come about just
  // by appending.
  for (const char* number : {"3000", "1000", "2000"})
    kova.type(std::string(number) + "\rTitle\r\rAC\r\r\r\r\rN");
  // Each account is counted in the header as it is written.
  const auto data = dir.path() / "C" / "KOVA" / "DATA";
  // The file is read anew on each call. Its first byte is the low byte of the account count,
  // enough for a count of 3.
  auto counted = [&] { return kova::testkit::read_host_file(data / "HEADR.ABC").substr(0, 1); };
  // Polls for at most 100 rounds of 50 ms, about five seconds. The call serves only as the pause;
  // the assertion after the loop decides.
  for (int i = 0; i < 100 && counted() != "\x03"; ++i) kova.still_running_after(50ms);
  ASSERT_EQ(counted(), "\x03") << kova.output();
  kill(kova.pid(), e.signal);
  ASSERT_EQ(kova.wait_exit(), e.status);
  EXPECT_EQ(kova.modes_now().c_lflag, before.c_lflag);

  const std::string chart = kova::testkit::read_host_file(data / "CHART.ABC");
  const std::string header = kova::testkit::read_host_file(data / "HEADR.ABC");
  // Chart records are 240 bytes long, so the three account numbers start at 0, 240 and 480.
  ASSERT_GE(chart.size(), 3u * 240);
  EXPECT_EQ(chart.substr(0, 4) + chart.substr(240, 4) + chart.substr(480, 4), "100020003000");
  ASSERT_GE(header.size(), 2u);
  // The length is given because the second byte is zero, where a plain literal would be cut off.
  EXPECT_EQ(header.substr(0, 2), std::string("\x03\x00", 2));
}

// Starts past EndSession, whose signal 0 would make kill() send nothing and leave the suite
// running.
INSTANTIATE_TEST_SUITE_P(, SignalDuringBatchAdd, ::testing::ValuesIn(kEndings + 1, std::end(kEndings)),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Terminal, ANewClientIsSetUpFromAnExistingOne) {
  PtySession kova(home(), 25, 80);
  ASSERT_TRUE(kova.wait_for(kClientMenu)) << kova.output();
  kova.type("2ABCAcme Ltd\r123199C");
  ASSERT_TRUE(kova.wait_for("M A I N   M E N U")) << kova.output();
  // Acme's chart: one account with a balance.
  const auto data = dir.path() / "C" / "KOVA" / "DATA";
  std::string account = kova::testkit::read_host_file(data / "CHART.ABC");
  ASSERT_EQ(account, "");
  account = "1000    Cash" + std::string(240 - 12, ' ');
  // The balance only has to be nonzero, so that the zeros expected in the copy prove it was
  // cleared and not merely absent.
  account.replace(50, 8, std::string("\0\0\0\0\0\0\x20\x8e", 8));  // a book balance
  account[238] = 10;
  account[239] = 13;
  kova::testkit::write_host_file(data / "CHART.ABC", account);
  // The count in the header must agree with the one record just written to the chart.
  kova::testkit::write_host_file(data / "HEADR.ABC", std::string("\x01", 1) + std::string(25, '\0'));
  // The offset is moved forward before each step, since the main menu has already been shown once
  // and a search from the start would match that old screen.
  std::size_t from = kova.output().size();
  kova.type("6DEFBeta Co\r063000F");
  ASSERT_TRUE(kova.wait_for("SETUP DATA FILES FROM AN EXISTING CLIENT", from)) << kova.output();
  from = kova.output().size();
  kova.type("x");
  ASSERT_TRUE(kova.wait_for("CHART.ABC", from)) << kova.output().substr(from);
  from = kova.output().size();
  kova.type("\rBeta Co\r\r");
  ASSERT_TRUE(kova.wait_for("M A I N   M E N U", from)) << kova.output().substr(from);
  kova.type("0");
  EXPECT_EQ(kova.wait_exit(), 0);
  const std::string copied = kova::testkit::read_host_file(data / "CHART.DEF");
  ASSERT_EQ(copied.size(), 240u);
  EXPECT_EQ(copied.substr(0, 12), "1000    Cash");
  // The new client takes over the account's number and title but starts without its balance.
  EXPECT_EQ(copied.substr(50, 8), std::string(8, '\0'));
  EXPECT_EQ(kova::testkit::read_host_file(data / "CLIEN.DEF").substr(0, 8), "BETA CO ");
}

TEST_F(Terminal, ASmallWindowAsksToBeMadeLargerUntilItIs) {
  // The session takes rows before columns, while the message names columns first.
  PtySession kova(home(), 20, 70);
  ASSERT_TRUE(kova.wait_for("Please make it at least 80 x 25")) << kova.output();
  EXPECT_NE(kova.output().find("This window is 70 x 20."), std::string::npos);
  EXPECT_EQ(kova.output().find(kClientMenu), std::string::npos);
  const std::size_t before_resize = kova.output().size();
  kova.resize(25, 80);
  EXPECT_TRUE(kova.wait_for(kClientMenu, before_resize)) << kova.output().substr(before_resize);
}

TEST_F(Terminal, KeysTypedWhileTheWindowIsTooSmallAreThrownAway) {
  PtySession kova(home(), 20, 70);
  ASSERT_TRUE(kova.wait_for("Please make it at least 80 x 25")) << kova.output();
  kova.type("0");  // End Session, had it been kept for later
  ASSERT_TRUE(kova.still_running_after(300ms));
  const std::size_t before_resize = kova.output().size();
  kova.resize(25, 80);
  ASSERT_TRUE(kova.wait_for(kClientMenu, before_resize)) << kova.output().substr(before_resize);
  // Had the earlier "0" been queued, it would end the suite as soon as the menu read it; the pause
  // gives that time to happen.
  EXPECT_TRUE(kova.still_running_after(300ms)) << "a key typed while too small was run";
  kova.type("0");
  EXPECT_EQ(kova.wait_exit(), 0);
}

}  // namespace
