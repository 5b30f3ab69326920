// Work paper reference and remarks: one account at a time, whose work
// paper reference and remarks the user sets. Nothing else of the account
// changes and the posting-needed flag stays as it is.
#pragma once

#include <string>
#include <string_view>

#include "lib/frame.h"
#include "platform/dos.h"

namespace kova::leadsheet {

// The upper-case name of an account type as this screen shows it (25
// characters), or 25 blanks for another code.
std::string work_paper_type_name(std::string_view type);

// Runs the screen until Quit or Esc. `chart` is the program's open chart.
void work_paper_references(lib::Frame& frame, platform::RecordFile& chart);

}  // namespace kova::leadsheet
