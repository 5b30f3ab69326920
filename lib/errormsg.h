// ERRORMSG: the text of a run-time error number from ERROR.TXT in the
// program folder. Each line of ERROR.TXT is an error number, a comma and
// the text (in double quotes when it holds a comma).
#pragma once

#include <string>
#include <string_view>

#include "lib/chainblock.h"

namespace kova::lib {

inline constexpr const char* kUnprintableError = "Unprintable error";

// The session's NET marker file: DataPath + "NET" + ClientExt.
std::string net_file_name(const ChainBlock& block);
// Deletes the NET file when it exists.
void delete_net_file(const ChainBlock& block);

// Deletes the NET file, then sets `text` to the text of `error` from
// `path` + "ERROR.TXT"; "Unprintable error" when no line has that number.
// Without an ERROR.TXT `text` is left as it was.
void ERRORMSG(const ChainBlock& block, const std::string& path, int error, std::string& text);

}  // namespace kova::lib
