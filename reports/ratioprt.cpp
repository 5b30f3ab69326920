/*
 * Lays out one table of ratios in three forms: pages through ReportOutput, screens of eight ratios
 * through VIDPRINT, and quoted, comma-separated lines. Ratio and year numbers count from 1
 * throughout, with year 1 the current fiscal year, and are turned into indexes where a table is
 * read. Paper and screen skip excluded ratios and share year_columns and cell; the spreadsheet
 * lists every ratio under its own number, with all its years.
 */
#include "reports/ratioprt.h"

#include <array>
#include <string>

#include "data/fields.h"
#include "data/rephd.h"
#include "lib/numbermask.h"
#include "lib/vidprint.h"
#include "platform/dos.h"
#include "reports/output/pagehead.h"
#include "reports/output/screenpause.h"

namespace kova::reports {

namespace {

using report_output::PageEnd;

constexpr const char* kTitle = "A N A L Y T I C A L   P R O C E D U R E S   R A T I O S";

// Ratio n has its name at index n - 1, so the order must agree with the table of values and with
// the number lists in percent_ratio and prior_year_ratio. A list cut short would still compile and
// leave null pointers at its end.
const std::array<const char*, kRatios> kLongNames = {
    ". Current Ratio",
    ". Acid Test Ratio ",
    ". Inventory to Working Capital ",
    ". Accounts Receivable to Working Capital",
    ". Long-Term Liabilities to Working Capital",
    ". Accounts Receivable Turnover ",
    ". Days Sales in Receivables ",
    ". Inventory Turnover ",
    ". Days Cost of Sales in Inventory ",
    ". Operating Cycle Days ",
    ". Depr. Expense to Prty & Eqpt ",
    ". Accum. Depr. to Prty & Eqpt",
    ". Repairs & Maint/Prty & Eqpt",
    ". Debt Ratio ",
    ". Debt to Equity Ratio ",
    ". Net Profit Margin ",
    ". Asset Turnover ",
    ". Sales to Working Capital",
    ". Gross Profit Percent",
    ". Return on Assets ",
    ". Financial Leverage Index ",
    ". Return on Investment ",
    ". Retention Ratio ",
    ". Potential Growth Rate",
    ". Price Earnings Ratio",
    ". Dividend Yield ",
    ". Fixed Assets to Owner's Equity ",
    ". Book Value Per Share ",
    ". Interest to Net Income Before Interest",
    ". Times Interest Earned ",
};

bool listed(int ratio, std::initializer_list<int> ratios) {
  for (int r : ratios)
    if (r == ratio) return true;
  return false;
}

// The table is indexed by year first: year 2 of ratio 5 is ratios[1][4]. Both numbers must be at
// least 1, as 0 would wrap to a huge index.
double value_of(const RatioReport& r, int year, int ratio) {
  return r.ratios[static_cast<std::size_t>(year - 1)][static_cast<std::size_t>(ratio - 1)];
}

bool included(const RatioReport& r, int ratio) {
  return !r.excluded[static_cast<std::size_t>(ratio - 1)];
}

// A ratio's cell: blanks for zero, else the value and "%" or a blank.
std::string cell(double value, int ratio, const char* mask, std::size_t width) {
  // The width must be the mask's length plus one for the sign, so that a blank cell keeps later
  // years in their columns: the 11-character paper mask goes with 12, the 9-character screen mask
  // with 10.
  if (value == 0) return std::string(width, ' ');
  return lib::format_number(mask, value) + (percent_ratio(ratio) ? "%" : " ");
}

// The line number in two characters, right-aligned.
std::string number(int n) { return (n < 10 ? " " : "") + std::to_string(n); }

bool blank_date(const std::string& mmddyy) { return data::trimmed(mmddyy).empty(); }

// A date and its four blanks take 12 columns, the same step as the cells of ratios_printed, so the
// years stand over their values.
void page_heading(RatioReport& r, report_output::PageHeadings& headings, int& count) {
  auto& out = r.out;
  headings.PAGEHEAD(out, static_cast<report_output::AmountType>(r.balance));
  const data::ClientRecord& client = r.frame.client();
  out.at(51, lib::slashed_date(client.FiscalYearEnd) + "    ");
  for (std::size_t k = 0; k < 6; ++k) {
    const std::string& date = client.HistoryYearEnd[k];
    if (blank_date(date))
      out.print(std::string(11, ' '));
    else
      out.print(lib::slashed_date(date) + (k < 5 ? "    " : ""));
  }
  out.line();
  out.line(std::string(131, '-'));
  out.line();
  // Set rather than added to, so the caller's line count starts afresh on each page.
  count = 11;
}

}  // namespace

// The result decides both the "%" in cell and the division by 100 in the spreadsheet, so the two
// forms agree on which ratios are percentages.
bool percent_ratio(int ratio) {
  return listed(ratio, {11, 12, 13, 16, 19, 20, 22, 23, 24, 26, 29});
}

bool prior_year_ratio(int ratio) {
  return listed(ratio, {3, 4, 6, 8, 11, 12, 13, 17, 18, 20, 22, 24});
}

// Balances 2 and 3 show at most two years. A ratio that needs the year before gets one column
// there, since its second would call for a third year: with balance 2, ratio 8 gives 1 and ratio 7
// gives 2.
int year_columns(int ratio, int balance, bool paper) {
  if (balance == 1) return paper ? 7 : 3;
  return prior_year_ratio(ratio) ? 1 : 2;
}

void ratios_printed(RatioReport& r) {
  report_output::PageHeadings headings(report_output::HeadingVariant::Keymetrx, r.frame.block(),
                                       r.frame.client());
  headings.READHEAD(data::heading_first_record(data::kRatios));
  headings.HEADDEFAULTS("ANALYTICAL PROCEDURES RATIOS ");
  int count = 0;
  page_heading(r, headings, count);
  int printed = 0;
  for (int ratio = 1; ratio <= kRatios; ++ratio) {
    if (!included(r, ratio)) continue;
    r.escbox.ESCBOX();
    // Counting from 11 in steps of two, the count reaches 61 after 25 ratios, and the 26th opens a
    // new page. Testing before a ratio is printed keeps an empty page from following the last one.
    if (count > 60) {
      headings.page_bottom(r.out, count, 62, PageEnd::BlankLineFormFeed);
      page_heading(r, headings, count);
    }
    r.out.print(number(++printed) + kLongNames[static_cast<std::size_t>(ratio - 1)]);
    // The longest name ends at column 44, before this tab; text running past column 48 would push
    // the values to a new line.
    r.out.tab(48);
    for (int year = 1; year <= year_columns(ratio, r.balance, true); ++year)
      r.out.print(cell(value_of(r, year, ratio), ratio, "######,.##-", 12));
    r.out.line();
    r.out.line();
    count += 2;
  }
  headings.page_bottom(r.out, count, 62, PageEnd::BlankLineFormFeed);
}

void ratios_screen(RatioReport& r) {
  const std::uint8_t attr = r.frame.normal_attr();
  const data::ClientRecord& client = r.frame.client();
  const auto heading = [&] {
    r.frame.SHOWTITLE(kTitle);
    static const std::array<const char*, 3> kTypes = {"ADJUSTED AMOUNTS", " REPORT AMOUNTS",
                                                      "  TAX AMOUNTS"};
    // The balance must be 1 to 3, as it picks the text directly.
    lib::VIDPRINT(kTypes[static_cast<std::size_t>(r.balance - 1)], 5, 33, attr);
    const auto date = [](const std::string& mmddyy) {
      // A date of zeros counts as missing here, as a blank one does, and its eight blanks hold the
      // place of the dates after it.
      return data::trimmed(mmddyy).find_first_not_of("0 ") == std::string::npos
                 ? std::string(8, ' ')
                 : lib::slashed_date(mmddyy);
    };
    std::string dates = date(client.FiscalYearEnd) + "  " + date(client.HistoryYearEnd[0]) + "  ";
    if (r.balance == 1) dates += date(client.HistoryYearEnd[1]);
    lib::VIDPRINT(dates, 6, 51, attr);
  };
  // Continue after the last ratio starts again from the first, with the numbering back at 1.
  do {
    heading();
    int count = 0, shown = 0;
    for (int ratio = 1; ratio <= kRatios; ++ratio) {
      if (!included(r, ratio)) continue;
      r.escbox.ESCBOX();
      std::string text = number(++shown) + " " +
                         data::padded(kLongNames[static_cast<std::size_t>(ratio - 1)], 41);
      // Brings the text to exactly 46 characters, so the first value starts at column 47 whatever
      // the name's length.
      text.resize(46, ' ');
      for (int year = 1; year <= year_columns(ratio, r.balance, false); ++year)
        text += cell(value_of(r, year, ratio), ratio, "####,.##-", 10);
      lib::VIDPRINT(text, 7 + count, 1, attr);
      count += 2;
      // Eight ratios fill rows 7 to 21 on every second row; a ninth would land on row 23, where
      // the word bar stands.
      if (count >= 16) {
        if (!report_output::screen_pause(r.frame.block())) return;
        heading();
        count = 0;
      }
    }
  } while (report_output::screen_pause(r.frame.block()));
}

void ratios_spreadsheet(RatioReport& r) {
  auto& out = r.out;
  const data::ClientRecord& client = r.frame.client();
  out.line(platform::quoted(data::trimmed(r.frame.block().ClientName)));
  out.line(" ");
  out.line(platform::quoted("Analytical Procedures Ratio"));
  out.print(platform::quoted(" "));
  // History dates run from index 5 down to 0, then the fiscal year end, matching years 7 to 1 in
  // the value loop below.
  for (int k = 5; k >= 0; --k)
    out.print("," + platform::quoted(blank_date(client.HistoryYearEnd[static_cast<std::size_t>(k)])
                                         ? ""
                                         : lib::slashed_date(client.HistoryYearEnd[static_cast<std::size_t>(k)])));
  out.line("," + platform::quoted(lib::slashed_date(client.FiscalYearEnd)));
  out.line(" ");
  for (int ratio = 1; ratio <= kRatios; ++ratio) {
    r.escbox.ESCBOX();
    out.print(platform::quoted(number(ratio) + kLongNames[static_cast<std::size_t>(ratio - 1)]));
    for (int year = kRatioYears; year >= 1; --year) {
      // For balances 2 and 3 the years from the third on are written as zero, not left out, so
      // each line keeps the same number of fields.
      double value = r.balance != 1 && year >= 3 ? 0 : value_of(r, year, ratio);
      // Percentages go out as fractions: 45.2 becomes 0.452.
      if (percent_ratio(ratio)) value /= 100;
      out.print("," + lib::format_number("######.######", value));
    }
    out.line(" ");
  }
}

}  // namespace kova::reports
