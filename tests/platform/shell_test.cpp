#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/console.h"
#include "platform/process.h"
#include "testkit/tempdir.h"

using namespace kova::platform;
namespace fs = std::filesystem;

namespace {

// Records what the shell did with the terminal.
class RecordingConsole : public Console {
 public:
  Key wait_key() override { return {}; }
  Key poll_key() override { return {}; }
  void suspend() override { log += "suspend "; }
  void resume() override { log += "resume "; }
  std::string log;
};

class Shell : public ::testing::Test {
 protected:
  void SetUp() override { set_console(&console); }
  void TearDown() override {
    set_console(nullptr);
    unsetenv("SHELL");
  }
  // Makes a shell script and names it in $SHELL.
  void shell(const std::string& body) {
    fs::path p = dir.path() / "shell.sh";
    kova::testkit::write_host_file(p, "#!/bin/sh\n" + body + "\n");
    fs::permissions(p, fs::perms::owner_all);
    setenv("SHELL", p.c_str(), 1);
  }
  RecordingConsole console;
  kova::testkit::TempDir dir;
};

}  // namespace

TEST_F(Shell, TheTerminalIsHandedOverForTheShellAndItsStatusComesBack) {
  fs::path words = dir.path() / "words";
  shell("echo \"$#\" > " + words.string() + "; exit 9");
  EXPECT_EQ(run_shell(), 9);
  EXPECT_EQ(console.log, "suspend resume ");
  EXPECT_EQ(kova::testkit::read_host_file(words), "0\n");  // the shell is started without words
}

TEST_F(Shell, ACtrlCInTheShellIsTheShellsAlone) {
  shell("kill -INT $PPID; kill -QUIT $PPID; exit 0");
  EXPECT_EQ(run_shell(), 0);  // this process is still here
  struct sigaction now {};
  sigaction(SIGINT, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);  // and handles Ctrl+C as before again
}

TEST_F(Shell, AShellEndedByASignalOrMissingGivesItsStatus) {
  shell("kill -TERM $$");
  EXPECT_EQ(run_shell(), 128 + SIGTERM);
  setenv("SHELL", (dir.path() / "missing").c_str(), 1);
  EXPECT_EQ(run_shell(), kShellNotStarted);
  EXPECT_EQ(console.log, "suspend resume suspend resume ");
  // A shell that is no program cannot be started either.
  kova::testkit::write_host_file(dir.path() / "text", "not a program\n");
  setenv("SHELL", (dir.path() / "text").c_str(), 1);
  EXPECT_EQ(run_shell(), kShellNotStarted);
}

TEST_F(Shell, ALineBeforeTheShellSaysHowToComeBack) {
  // The shell's own output follows the line on the same terminal.
  shell("echo shell");
  const fs::path out = dir.path() / "out";
  std::fflush(stdout);
  const int saved = dup(STDOUT_FILENO);
  const int file = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(file, STDOUT_FILENO);
  ::close(file);
  const int status = run_shell();
  dup2(saved, STDOUT_FILENO);
  ::close(saved);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(kova::testkit::read_host_file(out), "Type EXIT to return to the suite.\nshell\n");
}
