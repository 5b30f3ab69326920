/*
 * Builds the contents of two text files in memory from constants compiled into the program. The
 * comment blocks stand in a table, arcoms_text flattens that table into one string of lines, and
 * tev_program_files pairs each content with its file name. Nothing is written to disk here: the
 * caller gets names and bytes by value. The table is constant, so each call gives the same bytes.
 */
#include "reports/tevfiles.h"

namespace kova::reports {

namespace {

// Each block: its key line, the review steps, and the end line.
struct CommentBlock {
  // Opens with a two-digit number and a sign. In blocks 01 to 05 minus means below the estimate
  // and plus above it; the two 06 blocks use the signs for a low score and for a fallen one.
  const char* key_line;
  // The blocks differ in length, two steps or three. The pointers refer to string literals, which
  // last as long as the program.
  std::vector<const char*> steps;
};

// The vectors are filled at program start, so the static initialisation of another source file
// must not depend on this table.
const CommentBlock kBlocks[] = {
    {"01- Current ratio below the estimate",
     {"Compare current liabilities with last year and look for new short-term debt.",
      "Test the classification of debt due within one year and of long-term assets.",
      "Review cash and receivables for overstated allowances or unrecorded receipts."}},
    {"01+ Current ratio above the estimate",
     {"Search for unrecorded liabilities: payments and invoices after the year end.",
      "Confirm significant cash balances and test the cut-off of receivables.",
      "Check that debt due within one year is not shown as long-term."}},
    {"02- Days sales in receivables below the estimate",
     {"Test the cut-off of sales and credit notes around the year end.",
      "Review write-offs and the allowance for doubtful accounts for overstatement."}},
    {"02+ Days sales in receivables above the estimate",
     {"Confirm large customer balances and review the aged trial balance.",
      "Assess the allowance for doubtful accounts against collections after year end.",
      "Look for sales recorded early, before the goods were shipped."}},
    {"03- Days cost of sales in inventory below the estimate",
     {"Compare the inventory count with the records and test the count cut-off.",
      "Check that purchases received before the year end are included in inventory."}},
    {"03+ Days cost of sales in inventory above the estimate",
     {"Look for slow-moving or obsolete items and test the need for a write-down.",
      "Test the pricing of inventory at the lower of cost and net realisable value.",
      "Review shipments around the year end for cost of sales not yet recorded."}},
    {"04- Gross profit percentage below the estimate",
     {"Compare selling prices and purchase costs with the prior year.",
      "Test the cut-off of sales and the completeness of recorded revenue.",
      "Look for inventory losses or write-downs charged to cost of sales."}},
    {"04+ Gross profit percentage above the estimate",
     {"Test sales for fictitious or early revenue; review credit notes issued later.",
      "Check that all purchases and freight costs are recorded in cost of sales.",
      "Review the inventory count for overstated closing inventory."}},
    {"05- Days payable outstanding below the estimate",
     {"Search for unrecorded liabilities: invoices received after the year end.",
      "Compare payment terms with suppliers and the prior year."}},
    {"05+ Days payable outstanding above the estimate",
     {"Confirm large supplier balances and review overdue amounts.",
      "Assess the client's ability to pay its suppliers as they fall due.",
      "Check for purchases recorded twice or in the wrong period."}},
    {"06- Altman Z-score low",
     {"Evaluate whether there is substantial doubt about the going concern.",
      "Review cash flow forecasts, debt covenants and financing arrangements.",
      "Consider the disclosures required and discuss the plans of management."}},
    {"06+ Altman Z-score fell",
     {"Identify the components of the score that caused the decline.",
      "Discuss with management the trend in working capital and earnings.",
      "Consider whether further procedures on going concern are needed."}},
};

// Flattens the table in its own order. A block of three steps becomes five lines: the key line,
// the steps and END.
std::string arcoms_text() {
  std::string text;
  for (const CommentBlock& b : kBlocks) {
    text += std::string(b.key_line) + "\r\n";
    for (const char* step : b.steps) text += std::string(step) + "\r\n";
    // No step count is written, so this line alone closes a block and no step may read just END.
    text += "END\r\n";
  }
  return text;
}

}  // namespace

// The 10 is the same percentage that TevSetup has as its default threshold.
std::vector<TevFile> tev_program_files() {
  return {{"PERCENT.SYS", "10\r\n"}, {"ARCOMS.SYS", arcoms_text()}};
}

}  // namespace kova::reports
