// The tax code conversion: every account's tax code converted from the
// client's tax service to another through TAXCONV.SYS, the client's tax
// code descriptions copied from the new service's master (or emptied), and
// the new service recorded.
#pragma once

#include "lib/frame.h"

namespace kova::chart {

// The choice screen and, on Continue, the conversion. Returns whether it
// ran or the user left early. A full disk leaves every file as it was and
// unwinds to the menu (ReturnToMenu).
void convert_tax_codes(lib::Frame& frame);

}  // namespace kova::chart
