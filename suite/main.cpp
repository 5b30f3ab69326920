/*
 * Turns the command line into an exit status: help, version and refusals are answered here, and a
 * run gets its status from run_session or from the exception that ended it.
 */
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "suite/dispatcher.h"
#include "suite/home.h"
#include "suite/options.h"
#include "suite/session.h"

int main(int argc, char** argv) {
  using namespace kova::suite;
  ParsedCommandLine command_line = parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
  switch (command_line.action) {
    case Action::Help:
      std::cout << usage_text();
      return 0;
    case Action::Version:
      std::cout << "kova " KOVA_VERSION "\n";
      return 0;
    case Action::Refuse:
      std::cerr << "kova: " << command_line.error << "\n"
                << "Try 'kova --help' for more information.\n";
      return kExitUsage;
    case Action::Run:
      break;
  }
  try {
    return run_session(command_line.options);
  } catch (const StartDriveMissing& e) {
    // This handler must stay ahead of the next one, which also matches StartDriveMissing and would
    // return 1.
    std::cerr << "kova: " << e.what() << "\n";
    return kExitNoStartDrive;
  } catch (const std::exception& e) {
    std::cerr << "kova: " << e.what() << "\n";
    return 1;
  }
}
