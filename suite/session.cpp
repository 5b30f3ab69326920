#include "suite/session.h"

#include <fstream>
#include <iostream>
#include <memory>

#include "platform/console.h"
#include "platform/video.h"
#include "suite/dispatcher.h"
#include "lib/kchain.h"
#include "suite/home.h"
#include "suite/kova4.h"
#include "suite/settings.h"
#include "suite/registry.h"

namespace kova::suite {

namespace {

// Writes the screen as it stands to a file when the session ends.
class ScreenDump {
 public:
  explicit ScreenDump(std::string file) : file_(std::move(file)) {}
  ~ScreenDump() {
    if (file_.empty()) return;
    std::ofstream out(file_, std::ios::binary | std::ios::trunc);
    out << platform::video().screen_text();
    out.close();
    if (!out) std::cerr << "kova: cannot write the screen to " << file_ << "\n";
  }
  ScreenDump(const ScreenDump&) = delete;
  ScreenDump& operator=(const ScreenDump&) = delete;

 private:
  std::string file_;
};

// The console of the session, installed for as long as the object lives.
class SessionConsole {
 public:
  explicit SessionConsole(const Options& o)
      : console_(o.headless ? std::make_unique<platform::HeadlessConsole>(o.script, o.screens_file)
                            : platform::make_terminal_console()) {
    platform::set_console(console_.get());
  }
  ~SessionConsole() { platform::set_console(nullptr); }
  SessionConsole(const SessionConsole&) = delete;
  SessionConsole& operator=(const SessionConsole&) = delete;

 private:
  std::unique_ptr<platform::Console> console_;
};

}  // namespace

int run_session(const Options& options) {
  ScreenDump dump(options.dump_screen_file);
  const auto home = home_folder(options.home);
  set_up_home(home);
  set_up_printer(home, Config::read(home / "KOVA.CFG"));
  set_start_client(options.client);
  lib::set_program_catalogue([](const std::string& name) { return suite_registry().has(name); });
  SessionConsole console(options);
  Dispatcher dispatcher(suite_registry(), std::cerr);
  return dispatcher.run(options.program, options.words);
}

}  // namespace kova::suite
