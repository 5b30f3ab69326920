/*
 * Starts the frame, calls enter() once, then repeats menu() and leave() until an exception other
 * than ReturnToMenu ends the loop.
 */
#include "lib/menuprogram.h"

namespace kova::lib {

void MenuProgram::run(ChainBlock& block, const std::vector<std::string>& words) {
  words_ = words;
  frame_.emplace(block, frame_options());
  const std::string handover = frame_->startup();
  bool entered = false;
  bool to_switch = false;
  for (;;) {
    try {
      if (!entered) {
        // Set before the call, so a ReturnToMenu thrown by enter() does not run it again.
        entered = true;
        enter(handover);
      }
      if (!to_switch) menu();
      to_switch = false;
      leave();
    } catch (const ReturnToMenu& r) {
      to_switch = r.to_program_switch;
    }
  }
}

}  // namespace kova::lib
