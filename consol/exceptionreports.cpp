/*
 * Prints two reports per client, account by account, through one shared heading routine and one
 * shared line routine. Both reports work on the same title, page number, line count and total, so
 * they cannot be interleaved: a client's blank-code listing has to be closed with its total before
 * the excluded accounts report overwrites that state. The next client's listing then needs
 * start_client first to set it up again.
 */
#include "consol/exceptionreports.h"

#include <algorithm>

#include "consol/groupaccum.h"
#include "data/chart.h"
#include "data/consolfiles.h"
#include "lib/colours.h"
#include "lib/frame.h"
#include "lib/numbermask.h"
#include "platform/clock.h"

namespace kova::consol {

namespace {

constexpr int kPageLines = 40;
constexpr int kListedExcluded = 50;

// Cuts the fraction off, so 15.0 gives "15", where std::to_string on the float itself would give
// "15.000000".
std::string whole(float value) { return std::to_string(static_cast<long>(value)); }

}  // namespace

// The block is held by reference and must outlive this object; the two names become its own
// strings.
ExceptionReports::ExceptionReports(const lib::ChainBlock& block, std::string key_name,
                                   std::string balance_name, bool blank_listing,
                                   bool excluded_report)
    : block_(block),
      key_name_(std::move(key_name)),
      balance_name_(std::move(balance_name)),
      blank_listing_(blank_listing),
      excluded_report_(excluded_report),
      out_(report_output::ReportOutput::printer()) {}

void ExceptionReports::start_client() {
  title_ = kBlankCodesTitle;
  total_ = 0;
  // Any count from 40 up makes the next account line open a page; 44 is also beyond what printed
  // lines can leave, which is how the total recognises an empty listing.
  lines_ = 44;
  page_ = 0;
}

// The text centred on the 80 columns of the page from the current column.
void ExceptionReports::centred(std::string_view text) {
  out_.tab(lib::centred_column(80, text.size()));
  out_.print(text);
}

void ExceptionReports::print_exception_heading() {
  // The first page needs no form feed, since each report ends with its own and sets the page
  // number back to 0.
  if (page_ > 0) out_.form_feed();
  ++page_;
  out_.line();
  out_.line();
  out_.at(34, "CONSOLIDATE");
  out_.line();
  const std::string& name = block_.ClientName;
  const auto first = name.find_first_not_of(' ');
  // An all-blank name yields npos, on which substr would throw, so it is replaced by an empty
  // text.
  centred(first == std::string::npos ? std::string_view() : std::string_view(name).substr(first));
  out_.line();
  out_.print("RUN DATE:  " + lib::slashed_date(platform::today_mmddyy()));
  centred(block_.FyeMonth + " " + whole(block_.FyeDay) + ", " + whole(block_.FyeYear));
  out_.at(73, "PAGE " + data::integer_form(page_));
  out_.line();
  out_.line();
  centred(title_);
  out_.line();
  out_.line();
  out_.line("Consolidation based on:   " + key_name_ + " and " + balance_name_);
  out_.line();
  out_.line("Account  Account       Lead Sheet   Acct Anl Op    Op     Tax");
  out_.line("Number   Title         Code Subcode Type Rvw 1     2      Code         Balance");
  out_.line(std::string(80, '-'));
}

void ExceptionReports::print_blank_code_line(std::string_view record, double balance) {
  if (++lines_ > kPageLines) {
    print_exception_heading();
    lines_ = 1;
  }
  const std::string r = data::completed(record, data::empty_chart_record());
  const auto field = [&](data::TextField f) { return data::text_at(r, f); };
  using namespace data::chartpos;
  out_.print(field(kNumber) + " " + field(kTitle).substr(0, 13) + " " + field(kLeadSheet) + "   " +
             field(kSubcode) + "   " + field(kType) + "   " + field(kReview) + "  " +
             field(kOption1) + " " + field(kOption2) + "  " + field(kTaxCode) + " ");
  if (balance == 0) {
    out_.line();
    return;
  }
  out_.line(lib::format_number(lib::kAmountMask, balance));
  total_ += balance;
}

void ExceptionReports::print_blank_code_total() {
  if (!blank_listing_) return;
  // Printed lines leave the count between 1 and 40, so the 44 from start_client means that no
  // account was listed.
  if (lines_ < 1 || lines_ > kPageLines + 1) {
    print_exception_heading();
    lines_ = 1;
    out_.at(3, "None");
    out_.line();
    out_.line();
  }
  out_.at(55, "TOTAL     " + lib::format_number(lib::kAmountMask, total_));
  out_.line();
  page_ = 0;
  out_.form_feed();
}

void ExceptionReports::print_excluded_accounts(std::string_view chart,
                                               const std::vector<std::int64_t>& kept_records,
                                               int excluded_count, int balance_kind) {
  if (!excluded_report_) return;
  title_ = kExcludedTitle;
  page_ = 0;
  total_ = 0;
  lines_ = 44;
  if (excluded_count == 0) {
    print_exception_heading();
    out_.at(3, "None");
    out_.line();
  }
  // With 63 excluded and 50 kept, 50 are listed over two pages and the closing line reports 13
  // more; the vector's size also bounds the loop.
  const int listed = std::min({excluded_count, kListedExcluded,
                               static_cast<int>(kept_records.size())});
  for (int i = 0; i < listed; ++i) {
    // Record numbers count from 1, so record 3 starts two record lengths in; a start past the
    // chart's end gives an empty record instead of a throwing substr.
    const auto at = static_cast<std::size_t>(kept_records[static_cast<std::size_t>(i)] - 1) *
                    data::kChartRecordLength;
    const std::string_view record =
        at < chart.size() ? chart.substr(at, data::kChartRecordLength) : std::string_view();
    print_blank_code_line(record, account_balance(record, balance_kind));
  }
  if (excluded_count > kListedExcluded)
    out_.line("AN ADDITIONAL " + data::integer_form(excluded_count - kListedExcluded) +
              " ACCOUNTS HAVE BEEN EXCLUDED");
  out_.form_feed();
  page_ = 0;
}

}  // namespace kova::consol
