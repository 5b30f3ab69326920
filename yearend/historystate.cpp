/*
 * Picks the present or new figure of a pending change by balance kind and tells whether the two
 * differ.
 */
#include "yearend/historystate.h"

#include "data/fields.h"

namespace kova::yearend {

double PendingChange::present_value(HistoryKind kind) const {
  switch (kind) {
    case HistoryKind::Report:
      return present_report;
    case HistoryKind::Tax:
      return present_tax;
    default:
      // Years count from 1, so year 3 reads present[2]; year must stay within 1 to 6.
      return present[static_cast<std::size_t>(year - 1)];
  }
}

double& PendingChange::fresh_value(HistoryKind kind) {
  switch (kind) {
    case HistoryKind::Report:
      return fresh_report;
    case HistoryKind::Tax:
      return fresh_tax;
    default:
      return fresh[static_cast<std::size_t>(year - 1)];
  }
}

bool PendingChange::changed(HistoryKind kind) const {
  if (kind == HistoryKind::Report) return fresh_report != present_report;
  if (kind == HistoryKind::Tax) return fresh_tax != present_tax;
  // Chosen year 2 with year 4 shown compares years 2, 3 and 4.
  for (int k = chosen_year; k <= year; ++k)
    if (year_changed(k)) return true;
  return false;
}

void PendingChange::take_record_values() {
  // Both sides start equal, so changed() is false until a fresh value is altered.
  present = fresh = rec.History;
  present_report = fresh_report = rec.ReportHistory;
  present_tax = fresh_tax = rec.TaxHistory;
}

std::string history_date(const std::string& mmddyy) {
  // The padding keeps substr(4, 2) in range for a short date; 123194 gives 12/31/94.
  const std::string d = data::padded(mmddyy, 6);
  return d.substr(0, 2) + "/" + d.substr(2, 2) + "/" + d.substr(4, 2);
}

}  // namespace kova::yearend
