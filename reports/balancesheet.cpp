/*
 * One walk over the sections makes both the printed and the screen balance sheet. balance_sheet
 * decides the order and does the arithmetic, and hands each heading, line and total to a Layout,
 * which only places it and breaks pages. BSCHECK has to come first: it fills the percentage bases
 * and may switch off the percentage or prior-year columns that the layouts read from the options.
 * Amounts are in cents with debits positive, while the bases are in whole units.
 */
#include "reports/balancesheet.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "lib/numbermask.h"
#include "lib/vidprint.h"
#include "platform/keyboard.h"
#include "platform/video.h"
#include "reports/output/screenpause.h"

namespace kova::reports {

namespace {

using report_output::PageEnd;

constexpr const char* kTitle = "B A L A N C E   S H E E T S";

// This year's and last year's amounts of a line or a total, in cents.
struct Amounts {
  double current = 0;
  double prior = 0;
  Amounts& operator+=(const Amounts& a) {
    current += a.current;
    prior += a.prior;
    return *this;
  }
};

// A total of the report: its caption on paper (none: not printed) and on
// the screen (none: not shown), whether a double rule follows, whether it
// closes a section (an empty line follows on paper), and the rows it takes
// on the screen beyond its two.
struct Total {
  const char* printed;
  const char* shown;
  bool rule;
  bool section;
  int extra_rows;
};

struct Section {
  int type;
  const char* heading;
  Total total;
};

// Sections appear in this order within their side. balance_sheet picks the side by comparing the
// type with kNonCurrentAssets, so the asset types must have the lowest numbers.
constexpr Section kSections[] = {
    {kCurrentAssets, "CURRENT ASSETS", {"TOTAL CURRENT ASSETS", "CURRENT ASSETS", false, true, 0}},
    {kNonCurrentAssets, "NON-CURRENT ASSETS",
     {"TOTAL NON-CURRENT ASSETS", "NON-CURRENT ASSETS", false, true, 0}},
    {kCurrentLiabilities, "CURRENT LIABILITIES",
     {"TOTAL CURRENT LIABILITIES", "CURRENT LIABILITIES", false, true, 0}},
    {kLongTermDebt, "LONG-TERM DEBT",
     {"TOTAL LONG TERM DEBT", "NON-CURRENT LIABILITIES", false, true, 0}},
    {kOwnersEquity, "OWNERS' EQUITY", {"TOTAL OWNERS' EQUITY", "OWNERS' EQUITY", false, true, 0}},
};
constexpr Total kTotalAssets{"TOTAL ASSETS", "TOTAL ASSETS", true, false, 1};
// The null caption keeps this total off the paper; PrintedSheet::total returns before it counts
// any lines.
constexpr Total kNetLiabilities{nullptr, "NET LIABILITIES", false, false, 1};
constexpr Total kLiabilitiesAndEquity{"TOTAL LIABILITIES AND OWNERS' EQUITY", "LIABILITIES & OE",
                                      true, false, 0};

// Which sign is shown in parentheses: a credit on the asset side (1), a
// debit on the liability side (2).
bool in_parentheses(double value, int side) { return side == 1 ? value < 0 : value > 0; }

// The two masks of a column by the sign rule: plain and in parentheses.
struct SignMasks {
  lib::NumberMask plain, bracketed;
  const lib::NumberMask& of(double value, int side) const {
    return in_parentheses(value, side) ? bracketed : plain;
  }
};
const SignMasks kLineAmounts{lib::NumberMask("#############,"), lib::NumberMask("(############,)")};
const SignMasks kTotalAmounts{lib::NumberMask("############,"), lib::NumberMask("(###########,)")};
const SignMasks kScreenAmounts{lib::NumberMask(" ############,"),
                               lib::NumberMask("(############,)")};
const SignMasks kPercents{lib::NumberMask("   ###.##"), lib::NumberMask(" (###.##)")};

// An amount in cents through its column's masks.
std::string masked(double cents, int side, const SignMasks& masks) {
  // The mask is picked from the signed amount and then given its absolute value, since the
  // parentheses stand for the sign. -12345 becomes 123.45, in parentheses on side 1 and plain on
  // side 2.
  return masks.of(cents, side).format(std::fabs(cents) / 100);
}

// The percentage of a base in units: blank without a base.
std::string percent(double cents, double base, int side) {
  // Nine blanks are as wide as both percentage masks, so whatever is printed next keeps its
  // column.
  if (base == 0) return std::string(9, ' ');
  // The base is in units, so the cents are divided by 100 first: 25000 cents of a base of 1000 is
  // 25 percent.
  const float value = static_cast<float>(cents / 100 * 100 / base);
  return kPercents.of(value, side).format(std::fabs(value));
}

// What a layout does with the parts of the balance sheet.
class Layout {
 public:
  virtual ~Layout() = default;
  // Calls come in a fixed order for each side: side_start, then headings, lines and totals, then
  // side_end. Both layouts keep the side for their sign rule.
  virtual void side_start(int side) = 0;
  virtual void heading(const char* text) = 0;
  // A null shown_caption makes the screen use the ordinary caption, cut to fit.
  virtual void line(std::string_view prefix, std::string_view caption, const char* shown_caption,
                    const Amounts& a) = 0;
  virtual void total(const Total& t, const Amounts& a) = 0;
  virtual void side_end() = 0;
};

// The lines and totals of the whole balance sheet, in order.
void balance_sheet(StatementRun& run, Layout& layout) {
  // BSSCREEN may walk the same run several times, so each walk starts by resetting the marks.
  run.table.reset_marks();
  Amounts total_assets, running;
  for (int side = 1; side <= 2; ++side) {
    layout.side_start(side);
    // The running total starts again for each side, while total_assets is kept because side 2
    // needs it for the net income.
    running = {};
    for (const Section& s : kSections) {
      if ((s.type <= kNonCurrentAssets) != (side == 1)) continue;
      layout.heading(s.heading);
      Amounts subtotal;
      run.section(s.type, [&](const StatementLine& l) {
        const Amounts a{run.current(l), run.prior(l)};
        layout.line(l.prefix, l.caption, nullptr, a);
        subtotal += a;
      });
      if (s.type == kOwnersEquity) {
        // Net income is not read from accounts but is the amount that balances the sheet. With
        // assets 1000, liabilities -600 and equity lines -300 it is -(1000 - 600 - 300) = -100, a
        // credit and so a profit, and side 2 ends at -1000. The equity subtotal is added
        // separately because running does not hold it yet.
        const Amounts income{-(total_assets.current + running.current + subtotal.current),
                             -(total_assets.prior + running.prior + subtotal.prior)};
        layout.line("*** ", "NET INCOME (LOSS)", "NET INC.(LOSS)", income);
        subtotal += income;
      }
      layout.total(s.total, subtotal);
      running += subtotal;
      if (s.type == kNonCurrentAssets) {
        layout.total(kTotalAssets, running);
        total_assets = running;
      }
      // At this point running holds the two liability sections and no equity.
      if (s.type == kLongTermDebt) layout.total(kNetLiabilities, running);
    }
    if (side == 2) layout.total(kLiabilitiesAndEquity, running);
    layout.side_end();
  }
}

// count_ is the number of lines used on the current page. Each method that ends a line must add to
// it, because the page breaks and the page bottom depend on it.
class PrintedSheet : public Layout {
 public:
  PrintedSheet(StatementRun& run, const PercentBases& bases) : run_(run), bases_(bases) {}

  void side_start(int side) override {
    side_ = side;
    page_heading();
    run_.out.at(kMargin + 30, side == 1 ? "ASSETS" : "LIABILITIES AND OWNERS' EQUITY");
    run_.out.line();
    run_.out.line();
    count_ += 2;
  }

  void heading(const char* text) override {
    run_.out.at(kMargin + 9, text);
    run_.out.line();
    ++count_;
  }

  void line(std::string_view prefix, std::string_view caption, const char*,
            const Amounts& a) override {
    // Headings and totals also raise the count without breaking the page afterwards, so it is
    // tested before the line as well as after it.
    if (count_ >= 59) next_page();
    auto& out = run_.out;
    out.at(kMargin + 9, prefix);
    out.at(kMargin + 21, caption);
    out.at(kMargin + 46, amount(a.current));
    if (run_.options.percent) out.print(percent(a.current, bases_.current, side_));
    if (run_.options.prior) {
      out.at(kMargin + 74, amount(a.prior));
      if (run_.options.percent) out.print(percent(a.prior, bases_.prior, side_));
    }
    out.line();
    if (++count_ >= 59) next_page();
  }

  void total(const Total& t, const Amounts& a) override {
    if (!t.printed) return;
    // A total takes at most three lines: the rule, the amounts, and either a double rule or an
    // empty line. Starting at 55 it ends at 58, still below the limit of 59, so the parts of a
    // total stay together.
    if (count_ > 55) next_page();
    const bool pct = run_.options.percent;
    columns("--------------", pct ? "----------" : "");
    auto& out = run_.out;
    out.at(kMargin + 9, t.printed);
    // Totals start one column to the right of the lines' amounts, as their masks are one position
    // shorter; the digits then line up. The prior-year column is 28 further right in both cases.
    out.at(kMargin + 47, total_amount(a.current));
    if (pct) out.print(percent(a.current, bases_.current, side_));
    if (run_.options.prior) {
      out.at(kMargin + 75, total_amount(a.prior));
      if (pct) out.print(percent(a.prior, bases_.prior, side_));
    }
    out.line();
    count_ += 2;
    if (t.rule) {
      columns("==============", pct ? "==========" : "");
      ++count_;
    }
    if (t.section) {
      out.line();
      ++count_;
    }
  }

  // A form feed ends each side, so the liabilities start on a new page; breaks within a side use
  // blank lines instead.
  void side_end() override { run_.headings.page_bottom(run_.out, count_, 60, PageEnd::FormFeed); }

 private:
  static constexpr int kMargin = 15;

  std::string amount(double cents) const {
    // A zero line amount is left blank at full width, whereas a total of zero still goes through
    // its mask.
    if (cents == 0) return std::string(14, ' ');
    return masked(cents, side_, kLineAmounts);
  }
  std::string total_amount(double cents) const {
    return masked(cents, side_, kTotalAmounts);
  }

  // A rule under the amount columns and, with percentages, under theirs.
  void columns(const std::string& rule, const std::string& percent_rule) {
    run_.out.at(kMargin + 47, rule + percent_rule);
    if (run_.options.prior) run_.out.at(kMargin + 75, rule + percent_rule);
    run_.out.line();
  }

  void page_heading() {
    auto& out = run_.out;
    run_.headings.PAGEHEAD(out, run_.amount_type());
    const data::ClientRecord& client = run_.frame.client();
    out.at(kMargin + 52, lib::slashed_date(client.FiscalYearEnd));
    // Both texts are 20 characters wide, which keeps the prior-year date in its place with or
    // without percentages.
    out.print(run_.options.percent ? "    PERCENT         " : std::string(20, ' '));
    if (run_.options.prior) {
      out.print(lib::slashed_date(client.HistoryYearEnd[0]));
      if (run_.options.percent) out.print("    PERCENT");
    }
    out.line();
    out.at(kMargin, std::string(99, '-'));
    out.line();
    out.line();
    // The count is set, not added up: it covers the lines of PAGEHEAD and the three ended here. A
    // change to the heading's length has to be matched in this number.
    count_ = 10;
  }

  void next_page() {
    // The old page is finished first, because page_heading overwrites the count that page_bottom
    // needs.
    run_.headings.page_bottom(run_.out, count_, 60, PageEnd::ThreeBlankLines);
    page_heading();
  }

  StatementRun& run_;
  const PercentBases& bases_;
  int side_ = 1;
  int count_ = 0;
};

// count_ is the number of rows used below the heading, with the first at row 8. It carries on from
// the assets into the liabilities, since both sides share the screen.
class ScreenSheet : public Layout {
 public:
  ScreenSheet(StatementRun& run, const PercentBases& bases) : run_(run), bases_(bases) {}

  void side_start(int side) override {
    side_ = side;
    if (side == 1) screen_heading();
  }
  void heading(const char*) override {}

  void line(std::string_view prefix, std::string_view caption, const char* shown_caption,
            const Amounts& a) override {
    const int row = 8 + count_;
    show(std::string(prefix), row, 1);
    // Fifteen characters from column 10 end at column 24, clear of the amounts at 27. The net
    // income caption has 17, which is why it comes with a shorter one.
    show(shown_caption ? std::string(shown_caption) : std::string(caption.substr(0, 15)), row, 10);
    amounts(row, a);
    // The thirteenth line lands on row 20; after the pause the heading is drawn again and the
    // count is back at 0.
    if (++count_ >= 13) pause();
  }

  // A line leaves at most 12 rows in use without pausing, so a total can put its rule on row 20,
  // its amounts on 21 and a double rule on 22.
  void total(const Total& t, const Amounts& a) override {
    if (!t.shown) return;
    const int row = 8 + count_;
    columns(row, "---------------", "----------");
    show(t.shown, row + 1, 1);
    amounts(row + 1, a);
    count_ += 2;
    if (t.rule) columns(8 + count_, "===============", "==========");
    // For total assets the extra row is the one the double rule has just taken; for net
    // liabilities it is left empty.
    count_ += t.extra_rows;
    if (count_ >= 12) pause();
  }

  void side_end() override {}

 private:
  void show(const std::string& text, int row, int column) const {
    lib::VIDPRINT(text, row, column, run_.frame.normal_attr());
  }

  std::string amount(double cents) const {
    return masked(cents, side_, kScreenAmounts);
  }

  void amounts(int row, const Amounts& a) const {
    const bool pct = run_.options.percent;
    show(amount(a.current) + (pct ? percent(a.current, bases_.current, side_) : ""), row, 27);
    if (run_.options.prior)
      show(amount(a.prior) + (pct ? percent(a.prior, bases_.prior, side_) : ""), row, 54);
  }

  void columns(int row, const std::string& rule, const std::string& percent_rule) const {
    const std::string text = rule + (run_.options.percent ? percent_rule : "");
    show(text, row, 27);
    if (run_.options.prior) show(text, row, 54);
  }

  void screen_heading() {
    run_.frame.SHOWTITLE(kTitle);
    static const std::array<const char*, 3> kTypes = {"ADJUSTED AMOUNTS", " REPORT AMOUNTS ",
                                                      "  TAX AMOUNTS   "};
    const data::ClientRecord& client = run_.frame.client();
    const bool pct = run_.options.percent;
    std::string text = lib::slashed_date(client.FiscalYearEnd) +
                       (pct ? "  PERCENT          " : std::string(19, ' '));
    if (run_.options.prior)
      text += lib::slashed_date(client.HistoryYearEnd[0]) + (pct ? "  PERCENT   " : "");
    show(kTypes[static_cast<std::size_t>(run_.options.balance - 1)], 6, 1);
    show(text, 6, 33);
    show(std::string(80, '-'), 7, 1);
    count_ = 0;
  }

  void pause() {
    // The exception leaves the section callback and the whole walk at once. Nothing here catches
    // it, so it leaves BSSCREEN too.
    if (!report_output::screen_pause(run_.frame.block())) throw lib::ReturnToMenu{true};
    screen_heading();
  }

  StatementRun& run_;
  const PercentBases& bases_;
  int side_ = 1;
  int count_ = 0;
};

}  // namespace

// Returns false, after a message, when the asset accounts have no balance of any type in either
// year. Otherwise it fills the bases and may turn off options, so the options must be read again
// after the call.
bool BSCHECK(lib::Frame& frame, StatementWalk& walk, StatementOptions& options,
             PercentBases& bases) {
  frame.SHOWTITLE(kTitle);
  lib::VIDPRINT("PLEASE WAIT", 12, 34, frame.normal_attr());
  // All three balance types are summed although only one is chosen, because the refusal depends on
  // all of them.
  std::array<double, 3> current{}, prior{};
  for (int type : {kCurrentAssets, kNonCurrentAssets})
    walk.section(type, false, [] {}, [&](const StatementLine& l) {
      for (int b = 1; b <= 3; ++b) {
        current[static_cast<std::size_t>(b - 1)] += walk.sum(l, current_kind(b)) / 100;
        prior[static_cast<std::size_t>(b - 1)] += walk.sum(l, prior_kind(b)) / 100;
      }
    });
  const auto zero = [](const std::array<double, 3>& sums) {
    return sums[0] == 0 && sums[1] == 0 && sums[2] == 0;
  };
  if (zero(current) && zero(prior)) {
    const std::uint8_t attr = frame.normal_attr();
    lib::VIDPRINT("There is a zero balance in account types AC and AN.", 12, 17, attr);
    lib::VIDPRINT("A Balance Sheet can not be printed.", 13, 24, attr);
    platform::video().beep();
    lib::VIDPRINT("     Press any key", 23, 28, attr);
    while (platform::key_code(platform::wait_key()) != lib::Frame::kReturn) {
    }
    return false;
  }
  // Percentages are dropped only when all three current sums are zero. If just the chosen one is
  // zero the option stays on, and percent() returns blanks for that column.
  if (zero(current)) options.percent = false;
  frame.SHOWTITLE(kTitle);
  const auto chosen = static_cast<std::size_t>(options.balance - 1);
  bases = {current[chosen], prior[chosen]};
  // A prior base of less than one unit, such as 0.75, has a floor of 0 and removes the prior-year
  // column.
  if (std::floor(bases.prior) == 0) options.prior = false;
  return true;
}

void BSPRINT(StatementRun& run, const PercentBases& bases) {
  // The footer is set before the walk because page_bottom is already called during it.
  run.headings.first_footer =
      "Preliminary Draft of Balance Sheet Amounts.  Not Formatted for Final Presentation.";
  PrintedSheet sheet(run, bases);
  balance_sheet(run, sheet);
}

void BSSCREEN(StatementRun& run, const PercentBases& bases) {
  // Each round builds a new ScreenSheet and draws from the first line again, for as long as the
  // closing pause returns true. A false there ends normally, unlike one in the middle of the
  // sheet, which throws.
  do {
    ScreenSheet sheet(run, bases);
    balance_sheet(run, sheet);
  } while (report_output::screen_pause(run.frame.block()));
}

}  // namespace kova::reports
