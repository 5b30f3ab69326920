// The excluded accounts of the consolidation by account number: the
// question whether to leave memo accounts and the review codes 91 to 93
// out (and whether to print them), and the report of one client's accounts
// that were left out.
#pragma once

#include <string>

#include "consol/clientmerge.h"
#include "data/chart.h"
#include "reports/output/reportoutput.h"

namespace kova::lib {
class Frame;
}

namespace kova::consol {

// The two choices of EXCLQUESTION.
struct ExclusionChoice {
  bool exclude = true;
  bool report = true;
};

// EXCLQUESTION: the PRINT EXCEPTION REPORT screen and its word bar. False:
// the user left it with Esc. `last_word` is the word bar's last choice in
// the run (1 Revise, 2 Continue; 0 before any).
bool EXCLQUESTION(lib::Frame& frame, ExclusionChoice& choice, int& last_word);

// What the report's page heading shows of the run and the client.
struct ExclusionHeading {
  std::string client_name;
  std::string fiscal_year_end;  // MMDDYY of the client
  std::string run_date;         // MMDDYY, today
  std::string balance_name;     // " Book" and the like
};

// EXCLREPORT: one client's report, from its open chart, ended with a form
// feed: the first 50 excluded accounts with their chosen balance (1-12),
// "AN ADDITIONAL " and the number of the others, or "None".
void EXCLREPORT(report_output::ReportOutput& out, const ExclusionHeading& heading,
                const data::ChartReader& chart, int balance, const ExcludedAccounts& excluded);

}  // namespace kova::consol
