// The backup reminder: counts the client-file record writes of a session
// while the reminder mode is on, and asks the user to go back to the main
// menu for a backup once the count passes the limit.
#pragma once

#include <functional>
#include <string>

#include "lib/chainblock.h"

namespace kova::lib {

inline constexpr const char* kBackupReminderText = "RETURN TO MAIN MENU TO BACKUP YOUR DATA FILES";

// One counted write. With `ReminderMode` -1 `WriteCount` rises; past
// `WriteLimit` the reminder is raised, the count starts again from 0 and
// `show` is called with the reminder text (the frame's message line).
void backup_reminder(ChainBlock& block, const std::function<void(const std::string&)>& show);

}  // namespace kova::lib
