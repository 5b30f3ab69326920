/*
 * Forks a child that becomes kova with its three streams redirected, waits for it, then returns
 * its decoded status and both outputs. Output goes to files rather than pipes, so the parent can
 * wait first and read afterwards; a full pipe nobody reads would block kova.
 */
#include "e2e/run_kova.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "testkit/tempdir.h"

namespace kova::e2e {

int exit_status(int wait_status) {
  // An exit code of 3 stays 3, while death by SIGKILL (9) gives 137.
  return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
}

Run run_kova(const std::vector<std::string>& args,
             const std::map<std::string, std::string>& env) {
  testkit::TempDir dir;
  std::string out_file = (dir.path() / "out").string(), err_file = (dir.path() / "err").string();
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    int in = open("/dev/null", O_RDONLY);
    int out = open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    std::vector<char*> argv{const_cast<char*>(KOVA_EXE)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(KOVA_EXE, argv.data());
    // Reached only when execv fails; _exit keeps the child from running on as a second copy of the
    // test.
    _exit(126);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  Run run;
  run.status = exit_status(status);
  run.out = testkit::read_host_file(out_file);
  run.err = testkit::read_host_file(err_file);
  return run;
}

}  // namespace kova::e2e
