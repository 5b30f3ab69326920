// ESCBOX: between report lines a waiting key is read without stopping; Esc
// opens the frame's printing "Procedure Interrupted" box in the program's
// form, other keys are dropped.
#pragma once

#include <functional>

#include "lib/frame.h"
#include "platform/keyboard.h"
#include "reports/output/reportoutput.h"

namespace kova::report_output {

// The forms of the box.
enum class EscBoxVariant {
  QuitFirst,  // Quit preselected (STMTPOSN, EXTRALS, LEADPRNT)
  Keymetrx,   // "Procedure Interrupted  " in the emphasis colours, Continue preselected
  Sharemix,   // the program's last word-bar choice preselected; Continue blanks the box alone
              // and puts the cursor back
  Toolkits,   // Continue preselected; Continue shows "Press <Esc> to Quit" at row 18, column 31
              // again, except on the screen
};

// The frame's box options for a variant. Continue clears rows 22 and 23 (the
// box alone in SHAREMIX) and, on printer runs, shows the printing line again.
lib::PrintingBoxOptions escbox_options(EscBoxVariant variant, bool printer_run);

class EscBox {
 public:
  // Quit or Esc calls `on_quit` (the program's way back, such as its chain
  // to REPORTS); without one it unwinds to the program switch. Should
  // `on_quit` return, the report goes on. SHAREMIX gives its last word-bar
  // choice, which the box shows first and then sets.
  EscBox(lib::Frame& frame, ReportOutput& out, EscBoxVariant variant,
         std::function<void()> on_quit = {}, int* last_choice = nullptr);

  // A program's own form of the box.
  EscBox(lib::Frame& frame, ReportOutput& out, lib::PrintingBoxOptions options);

  // The poll between two report lines. What the report wrote so far is
  // written out before the box opens.
  void ESCBOX() {
    if (platform::inkey() == platform::keys::Esc) interrupted();
  }

 private:
  void interrupted();

  lib::Frame& frame_;
  ReportOutput& out_;
  lib::PrintingBoxOptions options_;
  bool esc_line_again_ = false;  // TOOLKITS: "Press <Esc> to Quit" after Continue
};

}  // namespace kova::report_output
