// What the historical maintenance program PASTYEAR keeps while it runs: the
// balance kind being corrected with its editing answers, the state of the
// printed audit report, and the pending change of the account shown.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/chart.h"

namespace kova::lib {
class Frame;
}  // namespace kova::lib

namespace kova::yearend {

// The history balance the menu chose: the six adjusted history years, or
// the one year of report or tax history.
enum class HistoryKind { Adjusted = 1, Report = 2, Tax = 3 };

constexpr int kHistoryYears = 6;
constexpr int kPageLines = 64;  // lines of a printed audit page
constexpr int kNoPage = 66;     // line count before the first page head of a run

struct HistoryRun {
  HistoryKind kind = HistoryKind::Adjusted;
  std::string kind_title;         // "ADJUSTED BALANCES", " REPORT BALANCES ", "  TAX BALANCES   "
  std::string cascade = "Y";      // a new adjusted year 1 also becomes report and tax history
  std::string destination = "D";  // audit trail: "P" printer, "D" the file HSTAJ
  int dated_years = 0;            // the highest year whose year-end is not blank
  // The printed report.
  int page = 0;
  int line_count = kNoPage;
  bool reprinting = false;   // the trail file is being printed: nothing is saved
  bool trail_empty = false;  // the reprint found the trail file empty

  bool adjusted() const { return kind == HistoryKind::Adjusted; }
};

// The changes of one account, pending from the first new value until the
// user leaves the account; also one block of the trail file as it is
// printed again.
struct PendingChange {
  std::int64_t record = 0;
  data::ChartRecord rec;  // the record as read
  int year = 1;           // the history year shown (1-6)
  int chosen_year = 1;    // the year at which this account's editing began
  std::array<std::string, kHistoryYears> year_end;  // MMDDYY of each year
  std::array<double, kHistoryYears> present{}, fresh{};
  double present_report = 0, fresh_report = 0;
  double present_tax = 0, fresh_tax = 0;
  int entry_state = 0;  // 1 shown, 2 a new value entered

  // The value of the kind for the year shown, present or new.
  double present_value(HistoryKind kind) const;
  double& fresh_value(HistoryKind kind);
  // Whether a value to be audited differs from its present value: the
  // adjusted years from the chosen year to the year shown, or the kind's
  // one value.
  bool changed(HistoryKind kind) const;
  bool year_changed(int k) const { return fresh[k - 1] != present[k - 1]; }
  // Present and new values from the record as read.
  void take_record_values();
};

// A date MMDDYY as MM/DD/YY (blanks keep their places).
std::string history_date(const std::string& mmddyy);

}  // namespace kova::yearend
