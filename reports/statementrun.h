// What the balance sheet and the cash-flow worksheet share while one of
// them runs: the options, the walk, the headings and the output.
#pragma once

#include <functional>

#include "data/chart.h"
#include "lib/frame.h"
#include "reports/output/escbox.h"
#include "reports/output/pagehead.h"
#include "reports/output/reportoutput.h"
#include "reports/statementwalk.h"

namespace kova::reports {

// The chain types of the balance sheet's sections.
enum StatementSection { kCurrentAssets = 1, kNonCurrentAssets, kCurrentLiabilities,
                        kLongTermDebt, kOwnersEquity };

struct StatementOptions {
  enum Device { Printer = 0, Screen = 1, Disk = 2 };
  int device = Printer;
  int balance = 2;      // 1 adjusted, 2 report, 3 tax
  bool by_lead = true;  // lead sheet totals, else account numbers
  bool prior = true;    // balance sheets only
  bool percent = true;
};

// The balance kinds (data::stored_balance) of this year and last year for
// a balance type: adjusted and adjusted history year 1, report and report
// history, tax and tax history.
inline int current_kind(int balance) { return balance + 1; }
inline int prior_kind(int balance) { return balance == 1 ? 5 : balance == 2 ? 11 : 12; }

struct StatementRun {
  lib::Frame& frame;
  StatementOptions options;
  StatementWalk& walk;
  LeadSheetTable& table;
  report_output::PageHeadings& headings;
  report_output::ReportOutput& out;
  report_output::EscBox& escbox;

  report_output::AmountType amount_type() const {
    return static_cast<report_output::AmountType>(options.balance);
  }
  // A line's sums this year and last year, in cents.
  double current(const StatementLine& l) const { return walk.sum(l, current_kind(options.balance)); }
  double prior(const StatementLine& l) const { return walk.sum(l, prior_kind(options.balance)); }
  // The lines of one section, with the Esc test before each.
  void section(int type, const std::function<void(const StatementLine&)>& line) {
    walk.prepare(current_kind(options.balance));
    walk.section(type, options.by_lead, [this] { escbox.ESCBOX(); }, line);
  }
};

}  // namespace kova::reports
