#include "platform/keyboard.h"

#include <stdexcept>

namespace kova::platform {

namespace {
KeySource* g_source = nullptr;
std::uint8_t g_flags = 0;

KeySource& source() {
  if (!g_source) throw std::logic_error("no key source installed");
  return *g_source;
}
}  // namespace

void set_key_source(KeySource* s) { g_source = s; }

Key wait_key() { return source().wait_key(); }
Key inkey() { return source().poll_key(); }

std::uint8_t& keyboard_flags() { return g_flags; }

}  // namespace kova::platform
