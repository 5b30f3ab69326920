/*
 * Asks whether to leave out memo accounts and prints the list of those left out for one client.
 * EXCLQUESTION fills the caller's choice and remembers the last word taken on the bar. EXCLREPORT
 * gets the accounts already picked and makes a Report for the one call, so page numbers start at 1
 * each time. Report counts its own lines and starts a page when an account would not fit, which is
 * why EXCLREPORT asks for a heading itself when there is no account to print.
 */
#include "consol/exclreport.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "data/consolfiles.h"
#include "data/fields.h"
#include "lib/colours.h"
#include "lib/frame.h"
#include "lib/getone.h"
#include "lib/numbermask.h"
#include "lib/pointopt.h"
#include "lib/vidprint.h"

namespace kova::consol {

namespace {

constexpr const char* kTitle = "EXCLUDED ACCOUNTS REPORT";
constexpr int kPageLines = 40;

std::string answer_of(bool yes) { return yes ? "Y" : "N"; }

// One key of "YN" at the answer's place; true for "Y".
bool ask_yes_no(const lib::ChainBlock& b, int row, bool current) {
  std::string answer = answer_of(current);
  int exit_key = 0, status = 0;
  lib::GETONE(row, 50, "YN", answer, b.KeyinFill, b.EmphasisFg, b.EmphasisBg, exit_key, status);
  return answer == "Y";
}

// The text without its leading blanks, centred on the 80-column page.
void centred_at(report_output::ReportOutput& out, std::string_view text) {
  // For an all-blank text find_first_not_of returns npos; the minimum turns that into the text's
  // length, so that no more than the whole text is removed.
  const std::size_t lead = std::min(text.find_first_not_of(' '), text.size());
  text.remove_prefix(lead);
  out.at(lib::centred_column(80, text.size()), text);
}

void centred_line(report_output::ReportOutput& out, std::string_view text) {
  centred_at(out, text);
  out.line();
}

// "Jun  30,  2002" of 063002: the two-digit year above 50 is 19yy.
std::string heading_date(const std::string& mmddyy) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Padded so that the cuts at 2 and 4 have characters to take even from an empty date; the month
  // then reads as 0 and its name stays empty.
  const std::string date = data::padded(mmddyy, 6);
  const int month = std::atoi(date.substr(0, 2).c_str());
  const std::string name = month >= 1 && month <= 12 ? kMonths[month - 1] : "";
  const std::string yy = date.substr(4, 2);
  const std::string century = std::atoi(yy.c_str()) > 50 ? "19" : "20";
  return name + "  " + date.substr(2, 2) + ",  " + century + yy;
}

class Report {
 public:
  Report(report_output::ReportOutput& out, const ExclusionHeading& heading)
      : out_(out), heading_(heading) {}

  void page_heading() {
    // The first page gets no form feed, since EXCLREPORT ends each report with one.
    if (page_ > 0) out_.form_feed();
    ++page_;
    out_.line();
    out_.line();
    out_.at(32, "CONSOLIDATE");
    out_.line();
    centred_line(out_, heading_.client_name);
    out_.print("RUN DATE:  " + lib::slashed_date(heading_.run_date));
    centred_at(out_, heading_date(heading_.fiscal_year_end));
    out_.at(73, "PAGE " + data::number_print_form(page_));
    out_.line();
    out_.line();
    centred_line(out_, kTitle);
    out_.line();
    out_.line("Consolidation based on:  Account number and " + heading_.balance_name +
              " Balance");
    out_.line();
    out_.line("Account  Account       Lead Sheet   Acct Anl Op    Op     Tax");
    out_.line("Number   Title         Code Subcode Type Rvw 1     2      Code         Balance");
    out_.line(std::string(80, '-'));
  }

  // The line of a stored chart record and its balance in cents.
  void account_line(std::string_view stored, double cents) {
    // Counted before printing: the first account takes lines_ from 44 to 45, which starts page 1
    // and sets it to 1. Account 40 brings it to 40 and still fits; account 41 starts page 2.
    if (++lines_ > kPageLines) {
      page_heading();
      lines_ = 1;
    }
    // The last field ends at byte 220, and substr throws when an offset lies past the end, so a
    // short record is completed first.
    const std::string rec = data::completed(stored, data::empty_chart_record());
    const auto field = [&rec](std::size_t offset, std::size_t width) {
      return rec.substr(offset, width);
    };
    std::string line = field(0, 8) + " " + field(8, 13) + " " + field(30, 2) + "   " +
                       field(210, 5) + "   " + field(28, 2) + "   " + field(32, 2) + "  " +
                       field(34, 5) + " " + field(39, 5) + "  " + field(215, 5) + " ";
    if (cents != 0) line += lib::format_cents(cents);
    out_.line(line);
  }

 private:
  report_output::ReportOutput& out_;
  const ExclusionHeading& heading_;
  int page_ = 0;
  int lines_ = 44;  // the first line starts a page
};

}  // namespace

bool EXCLQUESTION(lib::Frame& frame, ExclusionChoice& choice, int& last_word) {
  const lib::ChainBlock& b = frame.block();
  const auto attr = frame.normal_attr();
  const auto high = frame.emphasis_attr();
  choice = {};
  frame.SHOWTITLE("");
  lib::VIDPRINT("P R I N T   E X C E P T I O N   R E P O R T", 4, 18, attr);
  lib::VIDPRINT("You may exclude the MN type accounts and accounts", 8, 15, attr);
  lib::VIDPRINT("with analytical review codes of 91, 92, and 93.", 9, 15, attr);
  lib::VIDPRINT("Do you want to exclude? (Y/N) ", 11, 20, attr);
  lib::VIDPRINT(answer_of(choice.exclude), 11, 50, high);
  lib::VIDPRINT("A report listing these accounts may be obtained.", 16, 15, attr);
  lib::VIDPRINT("Do you want the report? (Y/N) ", 18, 20, attr);
  lib::VIDPRINT(answer_of(choice.report), 18, 50, high);
  for (;;) {
    // Before any choice in the run the bar stands on Continue, later on the word last taken. Esc
    // leaves last_word as it was.
    int word = last_word == 0 ? 2 : last_word;
    lib::POINTOPT("Revise  Continue", 23, b.MenuFg, b.MenuBg, 2, word);
    if (word == 0) return false;
    last_word = word;
    if (word == 2) return true;
    choice.exclude = ask_yes_no(b, 11, choice.exclude);
    if (!choice.exclude) {
      // Without an exclusion there is nothing to list, so the second question is skipped and its
      // answer forced to N. It stays N as the default when a later Revise turns the exclusion on
      // again.
      choice.report = false;
      lib::VIDPRINT("N", 18, 50, high);
    } else {
      choice.report = ask_yes_no(b, 18, choice.report);
    }
  }
}

void EXCLREPORT(report_output::ReportOutput& out, const ExclusionHeading& heading,
                const data::ChartReader& chart, int balance, const ExcludedAccounts& excluded) {
  Report report(out, heading);
  if (excluded.count == 0) {
    report.page_heading();
    out.at(3, "None");
    out.line();
  }
  for (std::size_t k = 0; k < excluded.records.size(); ++k) {
    const std::string_view stored = chart.stored(excluded.records[k]);
    report.account_line(stored, data::stored_balance(stored, balance));
  }
  // The count covers all excluded accounts, the records just those kept: with 53 excluded and 50
  // kept the line names 3.
  if (excluded.count > ExcludedAccounts::kKept)
    out.line("AN ADDITIONAL " + data::number_print_form(excluded.count - ExcludedAccounts::kKept) +
             " ACCOUNTS HAVE BEEN EXCLUDED");
  out.form_feed();
}

}  // namespace kova::consol
