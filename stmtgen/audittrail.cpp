/*
 * Turns lines of the audit file into printable text, page headers included. The caller takes the
 * first header from start(), then passes the audit lines in order to print_audit_line, which
 * splits them into words for print_audit_item. Page number, line count and page limit carry over
 * between calls, so a page may break within one audit line. Nothing is sent to the printer here;
 * each call returns its text.
 */
#include "stmtgen/audittrail.h"

#include <charconv>
#include <cstdio>

#include "stmtgen/reportout.h"

namespace kova::stmtgen {

namespace {

std::string text(std::string_view view) { return std::string(view); }

// The word as a number; false for a word that is not one.
bool number_of(std::string_view word, int& value) {
  // The whole word must be used up: "12" passes, while "12a" and a number too large for an int are
  // refused.
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  return error == std::errc() && end == word.data() + word.size();
}

}  // namespace

std::string AuditTrail::start() {
  page_ = 0;
  page_lines_ = 0;
  // Page 1 counts only its body lines, from 0 against 53. Later pages start at the header's
  // returned 4 and run against 60.
  limit_ = 53;
  std::string out;
  print_audit_page_header(out);
  return out;
}

int AuditTrail::print_audit_page_header(std::string& out) {
  if (page_ > 0) out += '\f';
  ++page_;
  int lines = 4;
  if (page_ == 1) {
    // A 29-character name gets (129 - 29) / 2 = 50 blanks. A name over 129 gets none, as a
    // negative pad would become a huge size.
    const int pad = (129 - static_cast<int>(heading_.client_name.size())) / 2;
    out += std::string(static_cast<std::size_t>(pad > 0 ? pad : 0), ' ') + heading_.client_name + "\n";
    append_format(out, "%50cFINANCIAL STATEMENT GENERATOR%41cPage: %2d\n", ' ', ' ', page_);
    append_format(out, "Date: %s%39cAudit Trail File Listing\n", heading_.date.c_str(), ' ');
    append_format(out, "Time: %s\n", heading_.time.c_str());
    append_format(out, "Report Name: %-6s.%3s%62c\n", heading_.report_name.c_str(),
        heading_.extension.c_str(), ' ');
    append_format(out, "Report Description: %-s\n", heading_.description.c_str());
    append_format(out, "Client Extension: %s\n\n", heading_.client_extension.c_str());
    append_format(out, "Line    Line%43cAccount     Account                  Grouping\n", ' ');
    lines = 8;
  } else {
    append_format(out, "Line    Line%43cAccount     Account                  Grouping%16cPage: %2d\n", ' ',
        ' ', page_);
  }
  append_format(out, "Number  Description%36cNumber      Title                    Code\n", ' ');
  out += std::string(131, '=') + "\n";
  return lines;
}

std::string AuditTrail::grouping_code(int n) const {
  // A subcode of five blanks means none is assigned, so the lead sheet code is printed instead.
  if (heading_.code_type == '1' && chart_.subcode(n) == "     ") return text(chart_.lead(n));
  return text(chart_.code(n, heading_.code_type));
}

void AuditTrail::print_audit_item(std::string_view word, int kind, int count, std::string& out) {
  if (page_lines_ > limit_) {
    page_lines_ = print_audit_page_header(out);
    limit_ = 60;
  }
  int value = 0;
  // A word that is no number, or a record outside the chart, prints nothing.
  if (!number_of(word, value)) return;
  if (kind == 1) {
    const auto found = descriptions_.find(value);
    if (found == descriptions_.end()) return;
    // Number, gap and description fill 4 + 4 + 45 = 53 columns without a line end. The first
    // record adds three blanks and starts at column 56, where the %56c below puts the later ones.
    append_format(out, "\n%-4d    %-45s", value, found->second.c_str());
    page_lines_ += 2;
    return;
  }
  if (value < 1 || value > chart_.count()) return;
  const std::string number = text(chart_.number(value)), title = text(chart_.title(value));
  if (count == 0)
    append_format(out, "   %8s   %s", number.c_str(), title.c_str());
  else
    append_format(out, "%56c%8s   %s", ' ', number.c_str(), title.c_str());
  append_format(out, "     %s\n", grouping_code(value).c_str());
  ++page_lines_;
}

std::string AuditTrail::print_audit_line(std::string_view line) {
  std::string out;
  int kind = 1, count = 0;
  std::size_t at = 0;
  // In "12 5 7" the 12 is the report line, and 5 and 7 are chart records with counts 0 and 1.
  // Repeated blanks give empty words, which are skipped.
  while (at <= line.size()) {
    std::size_t end = line.find(' ', at);
    if (end == std::string_view::npos) end = line.size();
    if (end > at) {
      print_audit_item(line.substr(at, end - at), kind, count, out);
      if (kind == 2) ++count;
      kind = 2;
    }
    at = end + 1;
  }
  if (count == 0) out += "\n";
  return out;
}

}  // namespace kova::stmtgen
