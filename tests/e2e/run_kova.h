// Runs the kova executable as a user would, with its output and exit status.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace kova::e2e {

struct Run {
  int status = -1;  // exit status; 128 + the signal when one ended it
  std::string out, err;
};

// The exit status a waitpid status stands for; 128 + the signal when one
// ended the process.
int exit_status(int wait_status);

// Runs kova with `args`, standard input from /dev/null, the environment
// of the test with `env` set in it.
Run run_kova(const std::vector<std::string>& args,
             const std::map<std::string, std::string>& env = {});

}  // namespace kova::e2e
