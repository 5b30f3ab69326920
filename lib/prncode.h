// The printer set-up before a report: PRINTERREADY asks LPT1 for its status,
// PRNCODE waits until the printer is ready (unless the OVERRIDE setting
// ends in "Y") and sends the chain block's printer code string.
#pragma once

#include <string>
#include <string_view>

#include "lib/chainblock.h"

namespace kova::lib {

// `result` 1 when the printer is selected and not busy, with neither an I/O
// error nor out of paper; 0 otherwise.
void PRINTERREADY(int& result);

// Whether one of the first 15 environment entries is "OVERRIDE=..." ending
// in "Y" or "y": the readiness check is then skipped.
bool printer_check_overridden();

// `result` 0: the printer is set up, go on; 1: the user gave up at the
// "Printer NOT ready" question.
void PRNCODE(const ChainBlock& block, const std::string& code, int& result);

}  // namespace kova::lib
