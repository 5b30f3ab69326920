/*
 * PRNCODE's zero is the one result read as ready; callers draw the printing line by a separate
 * call.
 */
#include "reports/output/printercheck.h"

#include "lib/vidprint.h"

namespace kova::report_output {

bool PRINTERCHECK(lib::Frame& frame) { return frame.PRNCODE(frame.block().PrinterCode) == 0; }

void show_printing_line(const lib::Frame& frame) {
  lib::VIDPRINT(" Press <Esc> to Quit Printing ", 22, 26, frame.message_attr());
}

}  // namespace kova::report_output
