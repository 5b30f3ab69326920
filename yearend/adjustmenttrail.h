// The audit trail of history corrections: each change the history value
// editor writes is first appended to the client's file HSTAJ or printed as
// the HISTORICAL VALUE ADJUSTMENT report; the file can be printed again in
// the same form.
//
// HSTAJ is a text file of blocks, one per audited visit of an account: the
// account number (8 characters), its title (20), then for each changed year
// its year-end MMDDYY, the present value and the new value (cents, as
// " 100 " or "-250 "), and a line "/". A file the closing re-created starts
// with a line "JUNK".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lib/chainblock.h"
#include "yearend/historystate.h"

namespace kova::lib {
class Frame;
}  // namespace kova::lib

namespace kova::yearend {

// Esc pressed while the audit is printed: the printing stops and the
// maintenance menu shows again; the change being printed is not written.
struct PrintingStopped {};

// HSTAJ + the client's extension in the data path.
std::string trail_file_name(const lib::ChainBlock& block);

// A number as the trail and the value field hold it: the shortest decimal
// digits, no zero before the point of a value below 1 ("2.5", "-250", ".4").
std::string number_text(double value);
// The value of a field's text: its leading number, 0 when there is none.
double text_value(std::string_view text);

// Appends the block of the pending changes to HSTAJ. Returns false, writing
// nothing, when no value to audit changed.
bool write_adjustment_trail(const lib::ChainBlock& block, const PendingChange& change,
                            HistoryKind kind);

// The blocks of a trail file's lines, as far as they can be read: a leading
// "JUNK" line is passed over, and the first block that is cut short, has no
// "/" after six years or holds a value that is no number ends the reading.
std::vector<PendingChange> read_trail_blocks(const std::vector<std::string>& lines);

// The printed report.
class AuditReport {
 public:
  AuditReport(lib::Frame& frame, HistoryRun& run) : frame_(frame), run_(run) {}
  // Prints the pending changes of the account (every year of a reprinted
  // block), starting a page first when they would not fit. Returns whether
  // a change was printed (the caller then saves it).
  bool print_adjustment_audit(const PendingChange& change);
  // A form feed unless no page was started yet, and the page head.
  void print_audit_page_head();
  // Prints every block of HSTAJ; an empty file is reported and flagged.
  void reprint_adjustment_trail();

 private:
  void line(const std::string& text);
  void centred(const std::string& text, int shift = 0);
  void stop_on_esc();

  lib::Frame& frame_;
  HistoryRun& run_;
};

}  // namespace kova::yearend
