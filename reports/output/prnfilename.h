// PRNFILENAME: the file name screen of a ".PRN" report file. The name is
// one to eight of the characters the screen lists; an existing file is
// replaced only when the user says so.
#pragma once

#include <optional>
#include <string>

#include "lib/frame.h"

namespace kova::report_output {

// The forms of the screen.
enum class FileNameVariant {
  Stmtposn,        // under the report's own title; "Please Wait" and the file name after it
  Keymetrx,        // titled "S E L E C T   F I L E   N A M E", "<Esc> to Quit"
  SelectFileName,  // TEV and EXTRALS: "Select File Name" at row 5 under the report's title
  Toolkits,        // KEYMETRX's screen; Esc at the overwrite question gives up the name entry
  Mergeclt,        // "Select File Name" under the report's title; rows 14 and 20 blanked
};

// Whether a typed name is one DOS can hold in the data folder: A-Z, 0-9 and
// ( ) { } @ # $ % & ! only.
bool valid_prn_name(const std::string& name);

// The column of the data path on row 16: (80 - length - 8) / 2, rounded,
// and the part of the path shown there. A path too long for it is shown
// from column 1 by its last characters, so that the name's eight
// positions still fit on the row.
struct ShownPath {
  int column;
  std::string text;
};
ShownPath shown_data_path(const std::string& data_path);

// The name (1-8 characters, upper case), or nothing for Esc, with nothing
// created. A name with any other character beeps and is asked again. The
// file lies in the block's data path, or in `folder` (the consolidation
// data drive), which row 16 then shows.
std::optional<std::string> PRNFILENAME(lib::Frame& frame, FileNameVariant variant);
std::optional<std::string> PRNFILENAME(lib::Frame& frame, FileNameVariant variant,
                                       const std::string& folder);

}  // namespace kova::report_output
