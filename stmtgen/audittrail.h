// The audit trail listing: for every calculated line of the last run with
// an audit file, the line's number and description and the number, title
// and grouping code of every chart record summed into it.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "stmtgen/reportcalc.h"

namespace kova::stmtgen {

struct AuditHeading {
  std::string client_name;
  std::string report_name;
  std::string extension;
  std::string description;
  std::string client_extension;
  std::string date;
  std::string time;
  char code_type = '1';
};

class AuditTrail {
 public:
  // `descriptions` are the report lines' descriptions by line number.
  AuditTrail(const ChartImage& chart, std::map<int, std::string> descriptions,
             AuditHeading heading)
      : chart_(chart), descriptions_(std::move(descriptions)), heading_(std::move(heading)) {}

  // The first page header; starts the listing afresh.
  std::string start();
  // One line of the audit file (without its line end), as printed.
  std::string print_audit_line(std::string_view line);

 private:
  int print_audit_page_header(std::string& out);
  void print_audit_item(std::string_view word, int kind, int count, std::string& out);
  std::string grouping_code(int record) const;

  const ChartImage& chart_;
  std::map<int, std::string> descriptions_;
  AuditHeading heading_;
  int page_ = 0;
  int page_lines_ = 0;
  int limit_ = 53;
};

}  // namespace kova::stmtgen
