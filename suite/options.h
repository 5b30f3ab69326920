// The command line of kova:
//   kova [--home DIR] [--client .EXT]
//        [--headless (--keys TEXT | --keys-file FILE) [--screens FILE] [--dump-screen FILE]]
//        [PROGRAM [WORDS...]]
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/keyboard.h"

namespace kova::suite {

struct Options {
  std::optional<std::string> home;  // --home
  std::string client;               // --client, a dot and up to three characters
  bool headless = false;
  std::vector<platform::Key> script;  // the parsed --keys or --keys-file
  std::string screens_file;           // --screens
  std::string dump_screen_file;       // --dump-screen
  std::string program = "KOVA4";      // upper-cased as DOS names are
  std::vector<std::string> words;
};

enum class Action { Run, Help, Version, Refuse };

struct ParsedCommandLine {
  Action action = Action::Run;
  Options options;
  std::string error;  // why the command line was refused
};

// Parses the arguments after the program name. A key script is read and
// parsed here, so that a faulty one is refused before anything runs.
ParsedCommandLine parse_command_line(const std::vector<std::string>& args);

// The text of --help.
std::string usage_text();

}  // namespace kova::suite
