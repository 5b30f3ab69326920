// The consolidated balance sheet and statement of income: for each line of
// the consolidation's statement file, each client's amount in its own
// column, in page sets of seven clients, then Total, Elimination (the
// consolidated client's journal lines posted to the line's code) and
// Consolidated, with column totals at the end of each page set.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "consol/outchoice.h"
#include "data/consolfiles.h"
#include "reports/output/reportoutput.h"

namespace kova::lib {
class Frame;
}

namespace kova::consol {

enum class StatementKind { Balance, Income };

// A line of the statement file as printed: its description is the
// consolidated chart account's title when the code names one.
using StatementLine = data::StatementLine;

// All the report prints, read once from the consolidation's files.
struct StatementSource {
  std::string client_name;     // the consolidated client's
  std::string extension;       // its three letters
  std::string based_on;        // the consolidation key's name
  std::string balance_name;    // the consolidated balance's name
  std::string statement_date;  // "Dec  31, 1990"
  std::string run_date;        // MM/DD/YY
  std::string run_time;        // HH:MM
  std::vector<std::string> names;  // the clients' column heads, 12 characters each
  std::vector<StatementLine> lines;
  // The consolidated client's journal amounts summed by account number (8
  // characters), in currency units.
  std::unordered_map<std::string, double> eliminations;
};

// A client's column head: a name of 12 or more characters cut to 12, a
// shorter one right-aligned in 12 without its trailing blanks.
std::string column_name(const std::string& name);

// Writes the whole report. `poll` runs before each line (the Esc check).
void print_statement(report_output::ReportOutput& out, StatementKind kind,
                     const StatementSource& source, const OutputAnswers& answers,
                     const std::function<void()>& poll);

// MERGECLT's choices 6 and 7 under the frame's title: the output choice,
// then the report from the consolidation data drive.
void consolidated_statement(lib::Frame& frame, StatementKind kind);

}  // namespace kova::consol
