/*
 * Counts writes in mode -1: with a limit of 3, the fourth raises the reminder and restarts the
 * count.
 */
#include "lib/backup_reminder.h"

namespace kova::lib {

void backup_reminder(ChainBlock& block, const std::function<void(const std::string&)>& show) {
  if (block.ReminderMode != -1) return;
  ++block.WriteCount;
  if (block.WriteCount <= block.WriteLimit) return;
  block.ReminderRaised = -1;
  block.WriteCount = 0;
  show(kBackupReminderText);
}

}  // namespace kova::lib
