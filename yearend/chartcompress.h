// Sort and Compress Chart of Accounts: the copy pass that leaves out deleted,
// blank and malformed accounts, the sort, and in a RAM drive the request file
// TOVELG that defers both to the next start of the program.
#pragma once

#include <string>

#include "yearend/toolkitsrun.h"

namespace kova::yearend {

// Where the client's data are worked on, from the chain block.
enum class ChartEnvironment { FixedDisk, RamDrive, Other };
ChartEnvironment chart_environment(const lib::ChainBlock& block);

// The caution boxes of the two menu items; true for Continue.
bool sort_caution(const lib::ChainBlock& block);
bool compress_caution(const lib::ChainBlock& block);

// The request step: in a RAM drive it writes TOVELG and leaves through the
// program switch (ReturnToMenu to the switch), unless the hand-over string is
// "GARBAGE"; elsewhere it runs the pass at once.
void collect_chart(ToolkitsRun& run);
// The run step: the copy pass (fixed disk, RAM drive), then the sort unless
// the run compresses.
void sort_compress_run(ToolkitsRun& run);

// TOVELG in the data path: the request in double quotes, CR LF.
std::string request_file_name(const lib::ChainBlock& block);
void write_request(const lib::ChainBlock& block, const std::string& request);

}  // namespace kova::yearend
