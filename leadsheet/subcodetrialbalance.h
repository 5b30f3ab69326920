// LEADPRNT's Working Trial Balance Based on Subcode: the accounts of each
// lead sheet summed by subcode (those without a subcode by their lead sheet
// code), accounts without code and subcode one by one; balance sheet and
// then income statement accounts, each section with its totals.
#pragma once

#include "leadsheet/reportframe.h"
#include "lib/frame.h"

namespace kova::leadsheet {

// The options screen and the report; returns to the menu.
void subcode_trial_balance(lib::Frame& frame, const ReportHandles& files);

}  // namespace kova::leadsheet
