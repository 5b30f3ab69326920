// The history value editor: one account and one history year at a time, a
// new value typed in, and when the user leaves the account the change is
// audited, written into the chart record and the client's history totals
// follow it. Leaving the editor runs the history balance check.
#pragma once

#include <cstdint>
#include <string>

#include "yearend/historystate.h"

namespace kova::lib {
class Frame;
}  // namespace kova::lib

namespace kova::platform {
class RecordFile;
}  // namespace kova::platform

namespace kova::yearend {

// The MM/DD/YY field of a history year at (row, column), its eight cells
// pre-filled with `shown`: a blank keeps a cell, Enter ends the field
// keeping the rest, backspace moves back over the slashes, a digit is
// taken where a date may have it (1: "0" or "1"; 4: "0" to "3"), any other
// key beeps. Returns the six digits MMDDYY.
std::string edit_history_date(int row, int column, const std::string& shown, std::uint8_t attr);

class HistoryEditor {
 public:
  HistoryEditor(lib::Frame& frame, HistoryRun& run, platform::RecordFile& chart);
  // The editor loop; returns after the balance check.
  void edit_history_values();

  // Audits the pending change and saves it (one rollback scope with the
  // chart record, the trail block and the client's history totals).
  void record_history_changes();
  // The history totals moved by the change, the chart record written, the
  // client record's history totals written with it.
  void save_history_changes();
  // The title search with Continue_find.
  void search_history_title();

  const PendingChange& change() const { return change_; }

 private:
  enum class Leave { Moved, Find, Quit };

  std::int64_t accounts() const;
  void draw_labels();
  bool enter_account();
  void load(std::int64_t record);
  void show_account(bool number_too);
  void choose_year();
  void read_new_value();
  void apply_new_value();
  Leave option_bar();
  bool change_year();
  void wait_message(const std::string& text);

  lib::Frame& frame_;
  HistoryRun& run_;
  platform::RecordFile& chart_;
  PendingChange change_;
  std::string number_;      // the account number field
  std::string value_text_;  // the new-value field
  int choice_ = 2;          // the option bar's last choice (Next)
};

}  // namespace kova::yearend
