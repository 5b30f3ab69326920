/*
 * Writes the six ratios in one of three layouts chosen by the set-up, then waits for a key.
 * RATIORPT picks the path: the spreadsheet goes through SHEETHEAD and RATIOCALC as rows of cells,
 * while the screen and the printed report share ratio_lines and differ in heading and in the first
 * year shown. Each path computes a ratio's row from the sums, writes it and hands it to the
 * caller's kept values in the same loop. Column widths are not computed but agreed between
 * headings, labels and number masks, so these have to change together.
 */
#include "reports/ratiorpt.h"

#include <charconv>
#include <vector>

#include "data/fields.h"
#include "lib/numbermask.h"
#include "lib/vidprint.h"
#include "platform/clock.h"
#include "platform/dos.h"
#include "platform/keyboard.h"
#include "platform/video.h"

namespace kova::reports {

namespace {

// Each label is 31 characters, as wide as the heading's "Analytical Ratio" column, so the year
// columns start at the same place on every line. The spreadsheet path trims the padding.
const std::string kLabels[kRatios] = {
    " 1. Current Ratio              ", " 2. Days Sales in Receivables  ",
    " 3. Days Cost of Sales in Inv  ", " 4. Gross Profit Percentage    ",
    " 5. Days Payable Outstanding   ", " 6. Altman Z-score             ",
};
constexpr int kGrossProfit = 4;

constexpr const char* kNotes[] = {
    "If you have only one prior year's information, the Estimated Current Year Ratio is the same "
    "as the prior year.",
    "If you have two prior year's information, the Estimated Current Year Ratio is the average of "
    "the two prior years.",
    "These comparisons may not give a reliable indication of the presence or absence of "
    "misstatements.",
    " ",
    "If you have three or more prior year's information, the Estimated Current Year Ratio is "
    "calculated using the",
    "least squares method.  See your user manual for more information on how this method works.",
};

// The ratio line's label, a detail line's amount of a year, by ratio.
struct Detail {
  int ratio;
  const char* label;
  // The amount is in cents; detail_line divides it by 100.
  double (*amount)(const ReviewYearSums&, int year);
};
// A ratio without an entry here prints no detail line. These labels are 30 characters, one less
// than the ratio labels: with the 11-place amount mask the first sign falls in column 41, as on
// the ratio line (31 + 3 + 7).
const Detail kDetails[] = {
    {2, "    Accounts Receivable       ",
     [](const ReviewYearSums& s, int y) { return s.of(2, y); }},
    {3, "    Inventory                 ",
     [](const ReviewYearSums& s, int y) { return s.of(6, y); }},
    {4, "    Gross Profit              ",
     [](const ReviewYearSums& s, int y) {
       // Both sums are negated: -150000 for codes 60 and 62 together and 90000 for code 66 give
       // 150000 - 90000 = 60000 cents, printed as 600.
       return -s.sum({60, 62}, y) - s.of(66, y);
     }},
};

// The screen starts at last year; SCREENHEAD prints exactly one history date to match, so a change
// here needs one there.
int first_year(const TevSetup& setup) { return setup.on_screen() ? kLastYear : 1; }

// History years count backwards from 1, the most recent, so the headings run from 6 down to 1 to
// put the oldest on the left.
const std::string& history_year_end(const TevSetup& setup, int history_year) {
  return setup.client.HistoryYearEnd[static_cast<std::size_t>(history_year - 1)];
}

// A year takes 11 places: 3 blanks, a 7-place mask and a percent sign or blank. Estimate and
// variance take 22 in both forms, 11 + 11 for the percentage and 10 + 12 for the others, so the
// variance column stays aligned.
void ratio_line(const TevSetup& setup, int ratio, const RatioRow& row) {
  auto& out = setup.out;
  const bool percent = ratio == kGrossProfit;
  out.print(kLabels[ratio - 1]);
  for (int y = first_year(setup); y <= kYears; ++y)
    out.print("   " + lib::format_number("###.##-", row.values[static_cast<std::size_t>(y - 1)]) +
              (percent ? "%" : " "));
  out.print("  " + lib::format_number(percent ? "####.##-%" : "####.##-", row.estimate));
  out.print((percent ? "  " : "   ") + lib::format_number("####.##-%", row.variance));
  out.line(" ");
}

void detail_line(const TevSetup& setup, const Detail& detail, const ReviewYearSums& sums) {
  auto& out = setup.out;
  out.print(detail.label);
  for (int y = first_year(setup); y <= kYears; ++y)
    out.print(lib::format_number("##########-", detail.amount(sums, y) / 100));
  out.line();
}

void SCREENHEAD(const TevSetup& setup) {
  lib::Frame& frame = setup.frame;
  frame.SHOWTITLE("Analytical Ratios and Variances");
  lib::VIDPRINT(setup.balance_text, 4, 64, frame.normal_attr());
  auto& v = platform::video();
  v.set_colour(frame.block().NormalFg, frame.block().NormalBg);
  v.locate(5, 1);
  // Printed twice in the heading, because the actual and the estimated figures both belong to the
  // current year.
  const std::string fye = date_cell(setup.client.FiscalYearEnd, false);
  setup.out.line("                                             Actual     Estimate");
  setup.out.line("                                             Cur Year   Cur Year  Variance");
  setup.out.line("Analytical Ratio               " + date_cell(history_year_end(setup, 1), true) +
                 fye + fye + "  (Act-Est)");
  setup.out.line();
}

void RATIOHEAD(const TevSetup& setup) {
  auto& out = setup.out;
  heading_top(setup, "ANALYTICAL RATIOS AND VARIANCES");
  out.line(" ");
  out.line(std::string(100, ' ') + "Actual     Estimate");
  out.line(std::string(100, ' ') + "Cur Year   Cur Year  Variance");
  std::string years = "Analytical Ratio               ";
  for (int h = 6; h >= 1; --h) years += date_cell(history_year_end(setup, h), true);
  const std::string fye = date_cell(setup.client.FiscalYearEnd, false);
  out.line(years + fye + fye + "  (Act-Est)");
  // The rule spans the whole line: 31 for the label, 7 x 11 for the years and 22 for estimate and
  // variance make 130.
  out.line(std::string(130, '='));
  out.line(" ");
}

// A spreadsheet row: texts in double quotes, numbers as they read back.
struct Cell {
  std::string text;
  bool number = false;
};
Cell text_cell(std::string text) { return {platform::quoted(text), false}; }
Cell number_cell(double value) { return {sheet_number(value), true}; }

void sheet_row(const TevSetup& setup, const std::vector<Cell>& cells) {
  std::string row;
  // An empty row marks the first cell, which gets no comma. This works because a first cell's text
  // is never empty: even a blank one holds its quotes.
  for (const Cell& c : cells) row += (row.empty() ? "" : ",") + c.text;
  setup.out.line(row);
}

std::string sheet_date(const std::string& mmddyy) { return lib::slashed_date(mmddyy); }

void SHEETHEAD(const TevSetup& setup) {
  sheet_row(setup, {text_cell(data::padded(setup.client.Name, 40))});
  sheet_row(setup, {text_cell("ANALYTICAL RATIOS AND VARIANCES")});
  sheet_row(setup,
            {text_cell(platform::date_text()), text_cell(platform::time_text().substr(0, 5))});
  sheet_row(setup, {text_cell(setup.balance_text)});
  // Seven blank cells stand over the label and the six history years, so "Actual" lands in the
  // eighth column, above the current year.
  std::vector<Cell> empty(7, text_cell(""));
  std::vector<Cell> row = empty;
  row.push_back(text_cell("Actual"));
  row.push_back(text_cell("Estimate"));
  sheet_row(setup, row);
  row = empty;
  for (const char* t : {"Cur Year", "Cur Year", "Variance"}) row.push_back(text_cell(t));
  sheet_row(setup, row);
  row = {text_cell("Analytical Ratio")};
  for (int h = 6; h >= 1; --h) row.push_back(text_cell(sheet_date(history_year_end(setup, h))));
  row.push_back(text_cell(sheet_date(setup.client.FiscalYearEnd)));
  row.push_back(text_cell(sheet_date(setup.client.FiscalYearEnd)));
  row.push_back(text_cell("(Act-Est)"));
  sheet_row(setup, row);
}

void RATIOCALC(const TevSetup& setup, const ReviewYearSums& sums, int prior_years,
               KeptValues& kept) {
  for (int r = 1; r <= kRatios; ++r) {
    // Unlike ratio_lines, this path passes true to ratio_row and calls to_percent once, after all
    // six rows are kept.
    const RatioRow row = ratio_row(r, sums, prior_years, true);
    std::vector<Cell> cells = {text_cell(std::string(data::trimmed(kLabels[r - 1])))};
    for (double v : row.values) cells.push_back(number_cell(v));
    cells.push_back(number_cell(row.estimate));
    cells.push_back(number_cell(row.variance));
    sheet_row(setup, cells);
    kept.keep(r, row);
  }
  kept.to_percent();
}

void ratio_lines(const TevSetup& setup, const ReviewYearSums& sums, int prior_years,
                 KeptValues& kept) {
  for (int r = 1; r <= kRatios; ++r) {
    const RatioRow row = ratio_row(r, sums, prior_years);
    ratio_line(setup, r, row);
    for (const Detail& d : kDetails)
      if (d.ratio == r) detail_line(setup, d, sums);
    if (r < kRatios) setup.out.line(" ");
    kept.keep(r, row);
  }
}

void report_completed(const TevSetup& setup) {
  lib::VIDPRINT("   Report Completed      ", 12, 30, setup.frame.normal_attr());
}

}  // namespace

std::string sheet_number(double value) {
  const float f = static_cast<float>(value);
  // Also catches negative zero and values too small for a float, which would otherwise be written
  // as "-0" or "0" by chance of sign.
  if (f == 0) return "0";
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, f);
  // to_chars writes no terminating null, so the end comes from result.ptr. A third gives
  // "0.33333334", the float's shortest form, not the double's longer one.
  return std::string(text, result.ptr);
}

void RATIORPT(const TevSetup& setup, const ReviewYearSums& sums, int prior_years,
              KeptValues& kept) {
  auto& out = setup.out;
  if (setup.device == kSheet) {
    printing_screen(setup);
    SHEETHEAD(setup);
    RATIOCALC(setup, sums, prior_years, kept);
    report_completed(setup);
  } else if (setup.on_screen()) {
    SCREENHEAD(setup);
    ratio_lines(setup, sums, prior_years, kept);
  } else {
    printing_screen(setup);
    RATIOHEAD(setup);
    ratio_lines(setup, sums, prior_years, kept);
    for (int i = 0; i < 5; ++i) out.line(" ");
    for (const char* note : kNotes) out.line(note);
    out.form_feed();
    report_completed(setup);
  }
  // Flushed before the wait, so the report's output is not held back until a key is pressed.
  out.flush();
  lib::VIDPRINT("Press any key", 23, 30, setup.frame.normal_attr());
  platform::wait_key();
}

}  // namespace kova::reports
