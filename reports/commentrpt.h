// Report 2 of the analytical procedures analysis, "Variances With Review
// Comments": the ratios whose variance lies beyond the threshold of
// PERCENT.SYS, each with its blocks of review comments from ARCOMS.SYS.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reports/arsums.h"
#include "reports/tevreport.h"

namespace kova::reports {

// The threshold a PERCENT.SYS text gives: the leading number of its first
// item (up to the first comma or line end); 0, or a text without a number,
// gives 10.
float threshold_of(std::string_view percent_sys);
// READPCT: the threshold from `ProgramPath` + "PERCENT.SYS". A file that
// cannot be read goes to the error trap.
float READPCT(const std::string& program_path);

// ARCOMS.SYS, read when its first block is needed and kept for the report.
class ArComments {
 public:
  explicit ArComments(std::string dos_name) : name_(std::move(dos_name)) {}
  // The comment lines of every block keyed `key`, in file order. A block
  // ends at its "END" line or at the end of the file.
  std::vector<std::string> block(std::string_view key);

 private:
  const std::vector<std::string>& lines();

  std::string name_;
  bool read_ = false;
  std::vector<std::string> lines_;
};

// COMMENTRPT: the report on the set-up's output (the screen, the printer or
// a text file) from the values report 1 kept.
void COMMENTRPT(const TevSetup& setup, const KeptValues& kept);

}  // namespace kova::reports
