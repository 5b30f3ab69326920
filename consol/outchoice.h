// OUTCHOICE: the options screen of the consolidated statements: where the
// report goes (the printer, a ".PRN" text file on the consolidation data
// drive, or a copy of the consolidation's spreadsheet data CONSDATA in its
// place), whether amounts carry pennies, and an optional range of codes.
#pragma once

#include <optional>
#include <string>

#include "reports/output/reportoutput.h"

namespace kova::lib {
class Frame;
}

namespace kova::consol {

// The answers of the screen, at their defaults.
struct OutputAnswers {
  char output = 'P';    // 'P' printer, 'T' text file, 'L' spreadsheet copy
  bool pennies = true;
  bool partial = false;
  std::string from, to;  // with partial: 5 characters each; "zzzzz" is the end of the file
};

struct OutputChoice {
  OutputAnswers answers;
  report_output::ReportOutput out;
};

// Shows the screen under the frame's title and returns the answers with
// the open output; nothing when no report follows (Esc, the printer not
// ready, or the spreadsheet copy made or refused in its place).
std::optional<OutputChoice> OUTCHOICE(lib::Frame& frame);

// The spreadsheet copy: CONSDATA of the consolidated client becomes
// <consolidation data drive><name>.PRN byte for byte, with CONSDATA's date
// and time. A missing CONSDATA is told and leaves the old file as it was;
// so does a copy that cannot be written. True when copied.
bool copy_consdata(lib::Frame& frame, const std::string& name);

}  // namespace kova::consol
