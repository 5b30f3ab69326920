// The exception reports of the consolidation by grouping code, printed on
// LPT1 per client while its accounts are added up: the listing of the
// accounts whose grouping code is blank, with their total, and the report
// of the accounts that the exclusion option left out. Both share one page
// heading and one account line; each report ends with a form feed. A
// printer fault goes through the error trap of the running program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lib/chainblock.h"
#include "reports/output/reportoutput.h"

namespace kova::consol {

inline constexpr const char* kBlankCodesTitle = "LISTING OF ACCOUNTS WITH BLANK CODES";
inline constexpr const char* kExcludedTitle = "EXCLUDED ACCOUNTS REPORT";

class ExceptionReports {
 public:
  // The heading takes the client name and the fiscal year end from the
  // block as they stand when a page begins.
  ExceptionReports(const lib::ChainBlock& block, std::string key_name, std::string balance_name,
                   bool blank_listing, bool excluded_report);

  bool blank_listing_wanted() const { return blank_listing_; }
  bool excluded_report_wanted() const { return excluded_report_; }

  // A client starts: the blank-code listing's title, its total 0, the line
  // count that makes the first account line begin a page.
  void start_client();
  // The account line of a stored chart record with its chosen balance in
  // dollars (an empty balance column for 0), the balance added to the
  // total; a page holds 40 account lines.
  void print_blank_code_line(std::string_view record, double balance);
  // The end of a client's blank-code listing: "None" when no account was
  // listed, the TOTAL line, a form feed. Nothing when it is not wanted.
  void print_blank_code_total();
  // The client's excluded accounts report: the first 50 of the kept record
  // numbers of the chart's bytes with their chosen balance (1-12), then the
  // number of the others; "None" when there are none; a form feed. Nothing
  // when it is not wanted.
  void print_excluded_accounts(std::string_view chart,
                               const std::vector<std::int64_t>& kept_records, int excluded_count,
                               int balance_kind);

 private:
  void print_exception_heading();
  void centred(std::string_view text);

  const lib::ChainBlock& block_;
  std::string key_name_;
  std::string balance_name_;
  bool blank_listing_;
  bool excluded_report_;
  report_output::ReportOutput out_;
  std::string title_ = kBlankCodesTitle;
  int page_ = 0;
  int lines_ = 44;
  double total_ = 0;
};

}  // namespace kova::consol
