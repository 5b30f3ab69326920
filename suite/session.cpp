#include "suite/session.h"

#include <fstream>
#include <iostream>
#include <memory>

#include <sstream>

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

// Writes the screen to a file when the session ends: as it stands, or as
// it stood when the key script ran out.
class ScreenDump {
 public:
  explicit ScreenDump(std::string file) : file_(std::move(file)) {}
  ~ScreenDump() {
    if (file_.empty()) return;
    std::ofstream out(file_, std::ios::binary | std::ios::trunc);
    out << (screen_.empty() ? platform::video().screen_text() : screen_);
    out.close();
    if (!out) std::cerr << "kova: cannot write the screen to " << file_ << "\n";
  }
  ScreenDump(const ScreenDump&) = delete;
  ScreenDump& operator=(const ScreenDump&) = delete;
  void keep(std::string screen) { screen_ = std::move(screen); }

 private:
  std::string file_;
  std::string screen_;
};

// The console of the session, installed for as long as the object lives.
// A headless console hands the screen at the end of its script to the dump.
class SessionConsole {
 public:
  SessionConsole(const Options& o, ScreenDump& dump) : dump_(dump) {
    if (o.headless) {
      auto headless = std::make_unique<platform::HeadlessConsole>(o.script, o.screens_file);
      headless_ = headless.get();
      console_ = std::move(headless);
    } else {
      console_ = platform::make_terminal_console();
    }
    platform::set_console(console_.get());
  }
  ~SessionConsole() {
    platform::set_console(nullptr);
    if (headless_ && !headless_->screen_at_end().empty()) dump_.keep(headless_->screen_at_end());
  }
  SessionConsole(const SessionConsole&) = delete;
  SessionConsole& operator=(const SessionConsole&) = delete;

 private:
  ScreenDump& dump_;
  std::unique_ptr<platform::Console> console_;
  platform::HeadlessConsole* headless_ = nullptr;
};

}  // namespace

int run_session(const Options& options) {
  ScreenDump dump(options.dump_screen_file);
  const auto home = home_folder(options.home);
  set_up_printer(home, set_up_home(home));
  set_start_client(options.client);
  lib::set_program_catalogue([](const std::string& name) { return suite_registry().has(name); });
  // What the dispatcher has to say goes out once the terminal is given back,
  // so that it stays in view below the screen.
  std::ostringstream said;
  int status = 0;
  {
    SessionConsole console(options, dump);
    Dispatcher dispatcher(suite_registry(), said);
    status = dispatcher.run(options.program, options.words);
  }
  std::cerr << said.str();
  return status;
}

}  // namespace kova::suite
