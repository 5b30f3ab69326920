// LEADPOST's lead sheet posting: the counts box, the caution, the progress
// of both passes, the limit warnings on the message line, and the balance
// message or the out-of-balance box around the posting routine.
#pragma once

#include "leadsheet/posting.h"
#include "lib/frame.h"

namespace kova::leadsheet {

// Shows the posting screens and posts the frame's client (Quit at the
// caution changes nothing). The chart file is the program's open chart,
// reopened on the new chart.
void lead_sheet_posting(lib::Frame& frame, platform::RecordFile& chart, PostingWarnings& warned);

}  // namespace kova::leadsheet
