// The printer check before a printed report, and the printing line that
// stands on the screen while the report prints.
#pragma once

#include "lib/frame.h"

namespace kova::report_output {

// PRINTERCHECK: PRNCODE with the chain block's printer code. True: the
// printer is set up, go on; false: it is not ready and the user gave up
// (the caller goes back where its program says).
bool PRINTERCHECK(lib::Frame& frame);

// " Press <Esc> to Quit Printing " at row 22, column 26 in the message colours.
void show_printing_line(const lib::Frame& frame);

}  // namespace kova::report_output
