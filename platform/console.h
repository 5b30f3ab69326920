// Consoles show the video memory and deliver keys: the terminal, or a
// headless console that reads a key script.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/keyboard.h"

namespace kova::platform {

class Console : public KeySource {
 public:
  // Hands the terminal back while a child process (the DOS shell) runs.
  virtual void suspend() {}
  virtual void resume() {}
};

// Headless: keys come from a parsed script. Each wait for a key appends the
// screen to the screens file when one is given; when the script has run out
// a wait ends the run (ScriptEnded) and keeps the screen as it stood then,
// before the unwinding programs take down their windows. Polls see no key:
// the script types only when a program waits for one.
class HeadlessConsole : public Console {
 public:
  explicit HeadlessConsole(std::vector<Key> script, std::string screens_file = {});
  ~HeadlessConsole() override;
  Key wait_key() override;
  Key poll_key() override { return {}; }
  std::size_t keys_left() const { return script_.size() - next_; }
  // The screen text at the wait that found the script run out; empty until then.
  const std::string& screen_at_end() const { return screen_at_end_; }

 private:
  std::vector<Key> script_;
  std::size_t next_ = 0;
  std::FILE* screens_ = nullptr;
  int screens_written_ = 0;
  std::string screen_at_end_;
};

// The terminal console (ncursesw); fails when there is no terminal.
std::unique_ptr<Console> make_terminal_console();

// The console in use, for suspend and resume around the shell.
void set_console(Console* console);
Console* console();

}  // namespace kova::platform
