// Runs a chart program headless on a fixture client until a request unwinds
// it, and tells which: a chain (with its program), the end of the program,
// or the key script running out.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "lib/chainblock.h"
#include "lib/kchain.h"
#include "lib/program.h"
#include "platform/process.h"
#include "testkit/fixture_client.h"

namespace kova::testing_chart {

struct Outcome {
  std::string chained_to;  // the program of a chain, or empty
  bool ended = false;      // the program ended (EndRequest)
  bool script_ended = false;
};

inline Outcome run_program(lib::Program& program, lib::ChainBlock& block) {
  Outcome out;
  try {
    program.run(block, {});
  } catch (const platform::ChainRequest& c) {
    out.chained_to = c.program;
  } catch (const platform::EndRequest&) {
    out.ended = true;
  } catch (const platform::ScriptEnded&) {
    out.script_ended = true;
  }
  return out;
}

// Makes the programs installed for KCHAIN: registered and with their
// NAME.EXE in the fixture's program folder. The catalogue is cleared at
// the end.
class Installed {
 public:
  Installed(const testkit::FixtureClient& fx, std::initializer_list<std::string> names)
      : names_(names) {
    for (const auto& n : names_) fx.write_program_file(n + ".EXE", "KOVA program " + n + "\r\n");
    lib::set_program_catalogue([this](const std::string& name) {
      for (const auto& n : names_)
        if (n == name) return true;
      return false;
    });
  }
  ~Installed() { lib::set_program_catalogue({}); }

 private:
  std::vector<std::string> names_;
};

}  // namespace kova::testing_chart
