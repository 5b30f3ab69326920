// LEADPRNT's Working Trial Balance: the client's chart in account lines or
// lead sheet totals, balance sheet accounts and then income statement
// accounts, each section with its totals, on the printer or on the screen.
#pragma once

#include "leadsheet/reportframe.h"
#include "lib/frame.h"

namespace kova::leadsheet {

// The options screen and the report; returns to the menu. A Quit at the
// Esc box or the printer unwinds to the menu (ReturnToMenu).
void trial_balance(lib::Frame& frame, const ReportHandles& files);

}  // namespace kova::leadsheet
