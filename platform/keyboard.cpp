/*
 * Holds the process-wide key source and flag byte; waiting for a key goes to the installed source.
 */
#include "platform/keyboard.h"

#include <stdexcept>

namespace kova::platform {

namespace {
std::uint8_t g_flags = 0;
}  // namespace

KeySource* g_key_source = nullptr;

KeySource& key_source() {
  if (!g_key_source) throw std::logic_error("no key source installed");
  return *g_key_source;
}

// Not owned: the source must outlive its installation.
void set_key_source(KeySource* s) { g_key_source = s; }

Key wait_key() { return key_source().wait_key(); }

std::uint8_t& keyboard_flags() { return g_flags; }

}  // namespace kova::platform
