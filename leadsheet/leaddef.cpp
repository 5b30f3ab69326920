#include "leadsheet/leaddef.h"

#include <functional>
#include <string>

#include "chart/datafiles.h"
#include "lib/codesetup.h"
#include "lib/menuprogram.h"
#include "lib/vidprint.h"
#include "platform/keyboard.h"

namespace kova::leadsheet {

namespace {

class Leaddef : public lib::MenuProgram {
 protected:
  // The frame's start-up clears the hand-over string: every chain back
  // goes with "".
  void enter(const std::string& handover) override { handover_ = handover; }

  void menu() override {
    if (handover_ == lib::handover::MemoReport || handover_ == lib::handover::Printer) {
      outside_report();
      return;
    }
    const lib::CodeSetupKind* kind =
        lib::find_code_setup_kind(handover_ == lib::handover::Sub ? "SUB" : "LEAD");
    // Each insertion or deletion reaches the disk with the counts and the
    // posting-needed flag it changes.
    const lib::CodeChange change = [this](const lib::CodeSetupKind& k, const char* operation,
                                          const std::function<void()>& step) {
      chart::ChartChange scope(frame(), operation, {k.file_stem});
      step();
      scope.commit();
    };
    lib::code_setup(frame(), *kind, change);
  }

  // LEADDEF has no program switch: every way out is a chain back.
  void leave() override {}

 private:
  void outside_report() {
    const bool memo = handover_ == lib::handover::MemoReport;
    frame().SHOWTITLE(memo ? "M E M O   R E P O R T"
                           : "R U N N I N G   P R O F I T   A N D   L O S S");
    lib::VIDPRINT(std::string("The ") + (memo ? "memo report" : "running profit and loss report") +
                      " is not part of this suite.",
                  12, 16, frame().normal_attr());
    platform::wait_key();
    frame().KCHAIN("LEAD SHEET REPORTS PROGRAM", "LEADPRNT");
  }

  std::string handover_;
};

}  // namespace

std::unique_ptr<lib::Program> make_leaddef() { return std::make_unique<Leaddef>(); }

}  // namespace kova::leadsheet
