// A key script whose polls see a key: the n-th poll for a waiting key (from
// 1) finds the given key, every other poll none. Waits for a key type the
// script as KeyScript does. Tests of the Esc checks between report lines
// use it; the headless console's polls stay empty.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/keyboard.h"
#include "testkit/screen.h"

namespace kova::testkit {

class PollingKeyScript : public KeyScript {
 public:
  PollingKeyScript(std::string_view script, std::size_t nth_poll,
                   platform::Key key = platform::keys::Esc);
  platform::Key poll_key() override;
  std::size_t polls() const { return polls_; }

 private:
  std::size_t nth_poll_;
  platform::Key key_;
  std::size_t polls_ = 0;
};

}  // namespace kova::testkit
