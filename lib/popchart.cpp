/*
 * Pages through the chart of accounts with one formatted line for each record. POPCHART picks a
 * row of kBalances by its code, which gives both the column heading and the function that reads
 * the amount, then passes view_records a function that reads and formats record n on request. That
 * function refers to the record file and the balance held by POPCHART, so it must not be kept
 * after the call.
 */
#include "lib/popchart.h"

#include <cmath>

#include "data/chart.h"
#include "data/fields.h"
#include "lib/numbermask.h"
#include "lib/viewer.h"
#include "platform/dos.h"

namespace kova::lib {

namespace {

struct Balance {
  const char* code;
  const char* heading;
  double (*of)(const data::ChartRecord&);
};

const Balance kBalances[] = {
    {"BK", "      Book", [](const data::ChartRecord& r) { return r.Book; }},
    {"AC", "  Adjusted", [](const data::ChartRecord& r) { return r.Adjusted; }},
    {"A1", "Adj Hist 1", [](const data::ChartRecord& r) { return r.History[0]; }},
    {"A2", "Adj Hist 2", [](const data::ChartRecord& r) { return r.History[1]; }},
    {"A3", "Adj Hist 3", [](const data::ChartRecord& r) { return r.History[2]; }},
    {"A4", "Adj Hist 4", [](const data::ChartRecord& r) { return r.History[3]; }},
    {"A5", "Adj Hist 5", [](const data::ChartRecord& r) { return r.History[4]; }},
    {"A6", "Adj Hist 6", [](const data::ChartRecord& r) { return r.History[5]; }},
    {"RC", "    Report", [](const data::ChartRecord& r) { return r.Report; }},
    {"R1", "  Rpt Hist", [](const data::ChartRecord& r) { return r.ReportHistory; }},
    {"TC", "       Tax", [](const data::ChartRecord& r) { return r.Tax; }},
    {"T1", "  Tax Hist", [](const data::ChartRecord& r) { return r.TaxHistory; }},
};

const Balance& balance_of(const std::string& code) {
  for (const Balance& b : kBalances)
    if (code == b.code) return b;
  // An unknown code gets the adjusted balance, so "AC" must stay second in kBalances.
  return kBalances[1];
}

// The columns and blanks before the amount take 55 characters and the amount 12, together 67. The
// heading line in POPCHART is 57 plus a ten-character heading, so both end in the same column; a
// change of width must be made in both.
std::string account_line(const data::ChartRecord& r, const Balance& balance) {
  using data::padded;
  return padded(r.AccountNumber, 8) + " " + padded(r.Title, 12) + " " + padded(r.AccountType, 2) +
         " " + padded(r.LeadSheetCode, 2) + " " + padded(r.Subcode, 5) + " " +
         padded(r.ReviewCode, 2) + " " + padded(r.OptionCode1, 5) + " " +
         padded(r.OptionCode2, 5) + " " + padded(r.TaxCode, 5) + " " + chart_amount(balance.of(r));
}

}  // namespace

std::string chart_amount(double cents) {
  // An amount within a cent of zero counts as zero.
  std::string text = format_number("#########.##", std::fabs(cents) < 1 ? 0.0 : cents / 100.0);
  // No digit before the point of an amount below one unit: "         .05".
  const std::size_t units = text.size() - 4;
  // 5 cents arrives as "        0.05" with units at 8: the 0 is removed and a blank in front keeps
  // the width of 12. In 10.50 the character before the 0 is a 1, so the 0 stays.
  if (text[units] == '0' && (units == 0 || text[units - 1] == ' ' || text[units - 1] == '-')) {
    text.erase(units, 1);
    text.insert(0, 1, ' ');
  }
  return text;
}

void POPCHART(const std::string& chart_file, const std::string& title,
              const std::string& balance_code, int fg, int bg, int account_count, int& status,
              const ChainBlock& block) {
  if (!platform::file_exists(chart_file)) {
    // Success does not reset the status, so a caller must clear it beforehand to tell the two
    // apart.
    status = 1;
    return;
  }
  const Balance& balance = balance_of(balance_code);
  const ViewerLayout layout{
      6,
      74,
      std::string("Acct     Title        Ty LS Sub   AR OP1   OP2   Tax     ") + balance.heading,
      "                        No Accounts Found...Press any key                       ",
      58,
      69};
  platform::RecordFile chart;
  // An empty chart is not opened, but the viewer is still called with a count of 0.
  if (account_count > 0) chart.open(chart_file, data::kChartRecordLength);
  view_records(layout, title, fg, bg, account_count, block, [&](int n) {
    data::ChartRecord rec;
    data::READCHART(chart, n, rec);
    return account_line(rec, balance);
  });
}

}  // namespace kova::lib
