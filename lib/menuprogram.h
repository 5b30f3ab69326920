// A menu program: the frame's start-up, then its menu loop, leaving through
// the program switch. A program states only where it differs: its menu, what
// it does with the hand-over string, and how it leaves.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lib/frame.h"
#include "lib/program.h"

namespace kova::lib {

class MenuProgram : public Program {
 public:
  // Start-up, enter(), then repeatedly menu() and leave(). A ReturnToMenu
  // from anywhere in a task shows the menu again (or goes to leave()).
  void run(ChainBlock& block, const std::vector<std::string>& words) final;

 protected:
  // Where this program's frame differs from the common one.
  virtual FrameOptions frame_options() const { return {}; }
  // The program switch's own choice and titles of choices 8 and 9.
  virtual SwitchOptions switch_options() const { return {}; }
  // Acts on the hand-over string read at start-up (already cleared in the
  // block). Throwing ReturnToMenu{true} goes to the program switch at once.
  virtual void enter(const std::string& handover) { (void)handover; }
  // Shows the program's menu and runs its choices; returns when the user
  // leaves the menu (0, Esc or its return item).
  virtual void menu() = 0;
  // Leaves the program: by default the program switch. A program that goes
  // back to the program that started it chains there instead. Returning
  // shows the menu again.
  virtual void leave() { frame().PROGSWITCH(switch_options()); }

  Frame& frame() { return *frame_; }
  ChainBlock& block() { return frame_->block(); }
  const std::vector<std::string>& words() const { return words_; }

 private:
  std::optional<Frame> frame_;
  std::vector<std::string> words_;
};

}  // namespace kova::lib
