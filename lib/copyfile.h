// Copying a file on disk, keeping its date and time.
#pragma once

#include <string>

namespace kova::lib {

// Copies `source` to `destination` in blocks of 4096 bytes and gives the
// copy the source's date and time. Names end at a zero byte and are cut to
// 79 characters. `result`: 0 copied; -1 a name is empty, the destination
// cannot be created, or a read or write failed; the DOS error number when
// the source cannot be opened. No failure calls the error trap.
void COPYFILE(const std::string& source, const std::string& destination, int& result);

}  // namespace kova::lib
