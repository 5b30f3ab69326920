#include "chart/extrals.h"

#include <string>

#include "chart/codereport.h"
#include "chart/datafiles.h"
#include "lib/codesetup.h"
#include "lib/menuprogram.h"
#include "platform/printer.h"

namespace kova::chart {

namespace {

class Extrals : public lib::MenuProgram {
 protected:
  // EXTRALS keeps the chain block as REPORTS left it (the client name, the
  // dates and `HandOver`); a full disk is fatal; the printer choice retries
  // without waking the printer, and its Quit ends the program.
  lib::FrameOptions frame_options() const override {
    lib::FrameOptions options;
    options.trap.handled = {70, 71, 24, 25, 27, 68};
    options.trap.printer_wake = false;
    options.trap.printer_quit_text = "oops...in extrals.exe";
    options.startup_sets_block = false;
    options.press_any_key = "               Press any key ";
    return options;
  }

  void enter(const std::string& handover) override {
    handover_ = handover;
    platform::set_printer_width(254);
  }

  void menu() override {
    const lib::CodeSetupKind* kind = lib::find_code_setup_kind(handover_);
    if (!kind) {
      code_report(frame());
      return;
    }
    // Each insertion or deletion reaches the disk with the counts it
    // changes; the backup reminder counts only the write on leaving.
    const lib::CodeChange change = [this](const lib::CodeSetupKind& k, const char* operation,
                                          const std::function<void()>& step) {
      ChartChange scope(frame(), operation, {k.file_stem});
      step();
      scope.commit(false);
    };
    lib::code_setup(frame(), *kind, change);
  }

  // EXTRALS has no program switch: every way out is the chain to REPORTS,
  // made where the user leaves.
  void leave() override {}

 private:
  std::string handover_;
};

}  // namespace

std::unique_ptr<lib::Program> make_extrals() { return std::make_unique<Extrals>(); }

}  // namespace kova::chart
