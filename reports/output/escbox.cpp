/*
 * Chooses the form of the interruption box for each report program and opens it when the poll
 * between report lines finds Esc. The options are settled once at construction, and every
 * interruption of the report uses them again.
 */
#include "reports/output/escbox.h"

#include <utility>

#include "lib/vidprint.h"
#include "platform/keyboard.h"

namespace kova::report_output {

lib::PrintingBoxOptions escbox_options(EscBoxVariant variant, bool printer_run) {
  using Blanking = lib::PrintingBoxOptions::Blanking;
  lib::PrintingBoxOptions options;
  options.printing_line = printer_run;
  options.blanking = Blanking::Rows22And23;
  // Each case sets only what departs from the defaults above. Toolkits drops the printing line
  // even on a printer run.
  switch (variant) {
    case EscBoxVariant::QuitFirst: options.preselect = 2; break;
    case EscBoxVariant::Keymetrx:
      options.text = "Procedure Interrupted  ";
      options.emphasis = true;
      options.preselect = 1;
      break;
    case EscBoxVariant::Sharemix:
      options.emphasis = true;
      options.blanking = Blanking::Box;
      options.restore_cursor = true;
      break;
    case EscBoxVariant::Toolkits:
      options.printing_line = false;
      options.preselect = 1;
      break;
  }
  return options;
}

EscBox::EscBox(lib::Frame& frame, ReportOutput& out, EscBoxVariant variant,
               std::function<void()> on_quit, int* last_choice)
    : frame_(frame),
      out_(out),
      options_(escbox_options(variant, out.is_printer())),
      esc_line_again_(variant == EscBoxVariant::Toolkits && out.device() != Device::Screen) {
  options_.on_quit = std::move(on_quit);
  options_.last_choice = last_choice;
}

// esc_line_again_ keeps its false here, so a program with its own form gets no Esc line after
// Continue.
EscBox::EscBox(lib::Frame& frame, ReportOutput& out, lib::PrintingBoxOptions options)
    : frame_(frame), out_(out), options_(std::move(options)) {}

void EscBox::interrupted() {
  // Flushed first, because Quit may leave the report from inside the box and never come back here.
  out_.flush();
  frame_.procedure_interrupted_printing(options_);
  if (esc_line_again_) lib::VIDPRINT("Press <Esc> to Quit", 18, 31, frame_.normal_attr());
}

}  // namespace kova::report_output
