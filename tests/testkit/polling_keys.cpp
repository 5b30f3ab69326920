#include "testkit/polling_keys.h"

#include <utility>

namespace kova::testkit {

PollingKeyScript::PollingKeyScript(std::string_view script, std::size_t nth_poll,
                                   platform::Key key)
    : KeyScript(script), nth_poll_(nth_poll), key_(std::move(key)) {}

platform::Key PollingKeyScript::poll_key() {
  return ++polls_ == nth_poll_ ? key_ : platform::Key{};
}

}  // namespace kova::testkit
