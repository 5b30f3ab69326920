// The backup reminder's count of client-file writes: the program frame sets
// a hook that is called after each counted record write (a chart record
// through WRITECHART, the client record, the whole chart header, a code
// description record through CODEWRITE).
#pragma once

#include <functional>

namespace kova::data {

// Installs the hook (an empty one removes it).
void set_write_hook(std::function<void()> hook);
// Calls the hook, if any: one counted write.
void counted_write();

}  // namespace kova::data
