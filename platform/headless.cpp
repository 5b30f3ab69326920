/*
 * Plays a fixed list of keys as the console, logging the screen at each wait if a screens file was
 * named, and throws ScriptEnded when the keys run out.
 */
#include <cstdio>
#include <stdexcept>

#include "platform/console.h"
#include "platform/process.h"
#include "platform/video.h"

namespace kova::platform {

namespace {
Console* g_console = nullptr;
}

// A null c also removes the key source, so key_source() then throws.
void set_console(Console* c) {
  g_console = c;
  set_key_source(c);
}
Console* console() { return g_console; }

HeadlessConsole::HeadlessConsole(std::vector<Key> script, std::string screens_file)
    : script_(std::move(script)) {
  if (!screens_file.empty()) {
    screens_ = std::fopen(screens_file.c_str(), "a");
    if (!screens_) throw std::runtime_error("cannot open screens file " + screens_file);
  }
}

HeadlessConsole::~HeadlessConsole() {
  if (screens_) std::fclose(screens_);
}

Key HeadlessConsole::wait_key() {
  bool ended = next_ >= script_.size();
  // With two keys, the third wait still logs its screen before throwing.
  std::string text = screens_ || ended ? video().screen_text() : std::string();
  if (screens_) {
    std::fprintf(screens_, "--- screen %d ---\n", ++screens_written_);
    std::fwrite(text.data(), 1, text.size(), screens_);
    std::fflush(screens_);  // a run that crashes still leaves every screen it showed
  }
  if (ended) {
    screen_at_end_ = std::move(text);
    throw ScriptEnded{};
  }
  return script_[next_++];
}

}  // namespace kova::platform
