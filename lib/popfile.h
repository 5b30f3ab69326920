// A viewing window over one of the client's code description files.
#pragma once

#include <string>

#include "lib/chainblock.h"

namespace kova::lib {

// Pages through records 1 to `record_count` of the code file of `kind`,
// in `DataPath` with `ClientExt`: "LEAD" lead sheet codes (LDSHT), "SUB"
// subcodes (LDSHTSUB), "OP1" and "OP2" option codes (OPTION1, OPTION2),
// "TAX" tax codes (TAXCODE). `status` becomes 1 when `file_to_test` does
// not exist or the kind is none of these (nothing is shown), and is left as
// it was otherwise. An empty file shows "No Codes Found".
void POPFILE(const std::string& file_to_test, const std::string& title, const std::string& kind,
             int fg, int bg, int record_count, int& status, const ChainBlock& block);

}  // namespace kova::lib
