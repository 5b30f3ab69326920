// An error trap for tests: it records every DOS error number it is called
// with and gives the answers it was made with, one per call, the last one
// again once they run out. It is removed at the end, with any injected error
// that no call took.
#pragma once

#include <functional>
#include <vector>

#include "platform/doserror.h"

namespace kova::testkit {

class RecordingTrap {
 public:
  explicit RecordingTrap(std::vector<platform::TrapAnswer> answers = {platform::TrapAnswer::Skip});
  ~RecordingTrap();
  RecordingTrap(const RecordingTrap&) = delete;
  RecordingTrap& operator=(const RecordingTrap&) = delete;

  const std::vector<int>& codes() const { return codes_; }
  // Called with each error number before the answer is given (to mend the
  // fault before a Retry, say).
  std::function<void(int)> on_error;

 private:
  std::vector<platform::TrapAnswer> answers_;
  std::vector<int> codes_;
};

}  // namespace kova::testkit
