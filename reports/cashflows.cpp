/*
 * Prints the cash flows worksheet in one pass, assets first, then liabilities and equity, with a
 * running line count deciding the page breaks. CFPRINT sets the footer and hands over to a
 * Worksheet, which walks the run's account sections, prints a line for each account and returns
 * the subtotals from which the larger totals are built. Net income is not read from an account: it
 * is the figure that brings the sections to zero, so it can be worked out only after they have
 * been printed.
 */
#include "reports/cashflows.h"

#include <string>

#include "lib/numbermask.h"

namespace kova::reports {

namespace {

using report_output::PageEnd;

constexpr const char* kMask = "#############,-";
const std::string kTotalRule = "==============  =============  ============= ";

// Last year's and this year's amounts and the change, in cents.
struct Amounts {
  double last = 0;
  double current = 0;
  double change = 0;
  Amounts& operator+=(const Amounts& a) {
    last += a.last;
    current += a.current;
    change += a.change;
    return *this;
  }
};

class Worksheet {
 public:
  explicit Worksheet(StatementRun& run) : run_(run), out_(run.out) {}

  void print() {
    run_.table.reset_marks();
    page_heading();
    part("ASSETS", "======");
    Amounts assets = section(kCurrentAssets, "TOTAL CURRENT ASSETS");
    assets += section(kNonCurrentAssets, "TOTAL NON-CURRENT ASSETS");
    total("TOTAL ASSETS", assets);
    out_.at(44, kTotalRule);
    out_.line();
    out_.line();
    count_ += 2;
    // The second part opens on a new page once 40 lines are used, so its heading is not left near
    // the foot of a page.
    if (count_ >= 40) {
      run_.headings.page_bottom(out_, count_, 60, PageEnd::FormFeed);
      page_heading();
    }
    part("LIABILITIES AND OWNERS' EQUITY", std::string(30, '='));
    Amounts liabilities = section(kCurrentLiabilities, "TOTAL CURRENT LIABILITIES");
    liabilities += section(kLongTermDebt, "TOTAL LONG TERM LIABILITIES");
    total("TOTAL LIABILITIES", liabilities);
    Amounts equity = lines(kOwnersEquity);
    // The count restarts at 0 for the closing block, so the page tests in line() and total()
    // cannot fire and net income stays with the final totals. The count set aside is added back
    // below.
    const int set_aside = count_;
    count_ = 0;
    // Assets and the credit sections carry opposite signs. Assets of 1000, liabilities of -600 and
    // equity of -300 leave 100, so net income is -100 and liabilities with equity come to -1000.
    const double last = -(assets.last + liabilities.last + equity.last);
    const double current = -(assets.current + liabilities.current + equity.current);
    equity += line("***", "NET INCOME LAST YEAR", "", {last, 0, -last});
    equity += line("***", "NET INCOME THIS YEAR", "", {0, current, current});
    total("TOTAL OWNERS' EQUITY", equity);
    liabilities += equity;
    total("TOTAL LIABILITIES AND OWNERS' EQUITY", liabilities);
    out_.at(44, kTotalRule);
    out_.line();
    out_.line();
    out_.at(5, "      CHANGE IN CASH           ");
    out_.line();
    out_.at(75, "============= ");
    out_.line();
    // Two income lines and two totals count 8, so with 50 set aside the count becomes 62 and 66
    // blank lines follow.
    count_ = set_aside + count_ + 4;
    // A count past the page's 60 lines fills 128 minus the count.
    if (count_ > 60)
      for (int n = 128 - count_; n > 0; --n) out_.line();
    run_.headings.page_bottom(out_, count_, 61, PageEnd::FormFeed);
  }

 private:
  void page_heading() {
    run_.headings.PAGEHEAD(out_, run_.amount_type());
    const data::ClientRecord& client = run_.frame.client();
    out_.at(49, "Final   ");
    out_.at(63, "Final    ");
    out_.at(91, "Operating      Investing      Financing");
    out_.line();
    out_.line("Ref       Description          W/P Ref        " +
              lib::slashed_date(client.HistoryYearEnd[0]) + std::string(7, ' ') +
              lib::slashed_date(client.FiscalYearEnd) +
              "        Changes      Activities     Activities     Activities");
    out_.line(std::string(130, '-'));
    count_ = 12;
  }

  void next_page() {
    run_.headings.page_bottom(out_, count_, 61, PageEnd::ThreeBlankLines);
    page_heading();
  }

  void part(const char* text, const std::string& underline) {
    out_.line(text);
    out_.line(underline);
    count_ += 3;
  }

  Amounts lines(int type) {
    Amounts subtotal;
    run_.section(type, [&](const StatementLine& l) {
      Amounts a{run_.prior(l), run_.current(l), 0};
      a.change = a.current - a.last;
      subtotal += line(l.prefix, l.caption, l.workpaper, a);
    });
    return subtotal;
  }

  Amounts section(int type, const char* caption) {
    const Amounts subtotal = lines(type);
    total(caption, subtotal);
    return subtotal;
  }

  Amounts line(std::string_view prefix, std::string_view caption,
                      std::string_view workpaper, const Amounts& a) {
    // Tested before printing as well as after, because part() and total() raise the count without
    // a page test afterwards.
    if (count_ >= 60) next_page();
    out_.at(1, prefix);
    out_.at(10, caption);
    out_.at(33, workpaper);
    out_.at(41, amount(a.last));
    out_.print(amount(a.current));
    out_.print(amount(a.change));
    out_.line();
    if (++count_ >= 60) next_page();
    return a;
  }

  void total(const char* caption, const Amounts& a) {
    if (count_ >= 59) next_page();
    out_.at(44, "--------------  -------------  -------------  ");
    out_.line();
    out_.at(1, caption);
    out_.at(41, lib::format_number(kMask, a.last / 100));
    out_.print(lib::format_number(kMask, a.current / 100));
    out_.print(lib::format_number(kMask, a.change / 100));
    out_.line();
    count_ += 3;
  }

  static std::string amount(double cents) {
    // A zero becomes blanks of the mask's width, which keeps the next amount in its column. Totals
    // do not come through here and print their zeros.
    return cents == 0 ? std::string(15, ' ') : lib::format_number(kMask, cents / 100);
  }

  StatementRun& run_;
  report_output::ReportOutput& out_;
  int count_ = 0;
};

}  // namespace

void CFPRINT(StatementRun& run) {
  run.headings.first_footer =
      "Preliminary Draft of Statement of Cash Flows Amounts.  Not Formatted for Final "
      "Presentation.";
  Worksheet(run).print();
}

}  // namespace kova::reports
