/*
 * Keeps one callback in a function-local static, created on first use, and runs it for each
 * counted write.
 */
#include "data/write_hook.h"

#include <utility>

namespace kova::data {

namespace {
std::function<void()>& hook() {
  static std::function<void()> h;
  return h;
}
}  // namespace

void set_write_hook(std::function<void()> h) { hook() = std::move(h); }

void counted_write() {
  if (hook()) hook()();
}

}  // namespace kova::data
