/*
 * Answers DOS errors from a list for as long as the object lives.
 */
#include "testkit/errortrap.h"

namespace kova::testkit {

RecordingTrap::RecordingTrap(std::vector<platform::TrapAnswer> answers)
    : answers_(std::move(answers)) {
  platform::set_error_trap([this](int code) {
    std::size_t call = codes_.size();
    codes_.push_back(code);
    if (on_error) on_error(code);
    // With two answers, calls 0, 1 and 2 get the first, second and second.
    return answers_.at(call < answers_.size() ? call : answers_.size() - 1);
  });
}

RecordingTrap::~RecordingTrap() {
  platform::set_error_trap({});
  platform::take_injected_error();
}

}  // namespace kova::testkit
