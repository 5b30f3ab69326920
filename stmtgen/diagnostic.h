// The diagnostic report that follows a printed or disk run: the run's
// parameters, the working-trial-balance amounts by account type that the
// statement should agree with, and the balance-sheet and income-statement
// accounts that the report left out or took in wrongly.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/reportfile.h"
#include "stmtgen/reportcalc.h"

namespace kova::stmtgen {

// The name of a code type ("1" to "5"), empty for another.
std::string code_type_name(char code_type);

// What the diagnostic report tells of its run.
struct DiagnosticRun {
  std::string client_name;
  std::string report_name;
  std::string extension;
  std::string client_extension;
  std::string date;  // MM/DD/YY
  std::string time;
  char designator = '0';
  std::array<std::string, 2> partial;
  std::string rounding_typed;  // "0" or empty when none
  bool zero_lines = false;
  bool posting_needed = false;
};

// The working-trial-balance totals, in cents, by account type.
namespace wtb {
constexpr int AC = 0, AN = 1, LC = 2, LN = 3, RN = 4, IN = 5, EN = 6, MN = 7, Types = 8;
}
struct TypeTotals {
  std::array<std::array<double, 4>, wtb::Types> sums{};
  std::vector<int> unknown;  // chart records of an unknown account type
};

// The type index of an account type, -1 for an unknown one.
int wtb_type(std::string_view account_type);

class DiagnosticReport {
 public:
  DiagnosticReport(const data::ReportSetup& setup, const ReportCalc& calc,
                   const ChartImage& chart, const KeyArray& keys, DiagnosticRun run)
      : setup_(setup), calc_(calc), chart_(chart), keys_(keys), run_(std::move(run)) {}

  // The whole report, "\n" line ends.
  std::string print_diagnostic_report();
  TypeTotals type_totals() const;
  // 1 when the warnings would list at least one account.
  int account_warnings_needed() const;

 private:
  void print_listing_header(std::string& out);
  void print_report_parameters(std::string& out) const;
  void print_column_description(int c, std::string& out) const;
  void print_wtb_amounts(const TypeTotals& totals, std::string& out) const;
  void print_wtb_row(const char* label, const TypeTotals& totals,
                     std::initializer_list<int> types, double sign, std::string& out) const;
  void print_rule(char rule, std::string& out) const;
  void print_unknown_types(const TypeTotals& totals, std::string& out) const;
  void print_account_warnings(std::string& out);
  void print_warning_titles(std::string& out) const;
  void print_warning_group(bool income, bool used, std::string& out);
  void print_account_warning(const LeadKey& entry, std::string& out) const;
  bool listed(const LeadKey& entry, bool income, bool used) const;
  std::vector<int> amount_columns() const;

  const data::ReportSetup& setup_;
  const ReportCalc& calc_;
  const ChartImage& chart_;
  const KeyArray& keys_;
  DiagnosticRun run_;
  int page_ = 0;
  int page_lines_ = 0;
};

}  // namespace kova::stmtgen
