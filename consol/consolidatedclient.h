// The consolidated client that a finished consolidation leaves on the
// consolidation data drive: a new chart of one account per consolidated
// row, its client record and chart header (lead sheet posting needed), an
// empty journal, and the chart sorted.
//
// The new chart is built in memory: the new accounts first, then the
// records of the old chart beyond them marked "~DELETED", and it replaces
// CHART as a whole. The chart, CLIEN, HEADR and the emptied TRANS and JRNAL
// are written, and the chart sorted, in one rollback scope, so that a full
// disk or a crash leaves the consolidated client as it was or as the run
// leaves it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/chart.h"
#include "data/client.h"

namespace kova::lib {
class Frame;
}

namespace kova::consol {

// What the consolidated client is made of.
struct ConsolidatedClient {
  std::vector<data::ChartRecord> accounts;  // the new chart records, in record order
  data::ClientRecord client;                // its client record
};

// An account of the consolidated chart: the texts of `texts` (number,
// title, type, grouping codes, work paper reference) and the total in cents
// as its book, adjusted, report and tax balances; history balances, chain
// heads and remarks empty.
data::ChartRecord consolidated_account(const data::ChartRecord& texts, double total_cents);

// The account of one grouping code under the consolidation key (1 lead
// sheet code, 2 subcode, 3 account type, 4 analytical review code, 5 and 6
// option codes 1 and 2, 7 tax code): the code as its number and in the
// key's field, the description as its title, the code's type (the code
// itself under key 3), review code "00" (the code under key 4). "BLANK" is
// an AN account with the key's field blank and review code "00".
data::ChartRecord grouping_code_account(std::string_view code, std::string_view type,
                                        std::string_view description, double total_cents,
                                        int key);

// The six history year-ends of a fiscal year end MMDDYY: the same month and
// day with the two-digit year lowered by 1 to 6 (00 lowered by 1 gives 99).
std::array<std::string, 6> history_year_ends(std::string_view fiscal_year_end);

// The client record of a grouping-code consolidation: the name, the fiscal
// year end, the run date and its history year-ends; every other field
// blank or 0.
data::ClientRecord grouping_client_record(std::string_view name, std::string_view fiscal_year_end,
                                          std::string_view run_date);

// The new chart file: the accounts from record 1, then the records of the
// old chart beyond them with their account numbers made "~DELETED".
std::string consolidated_chart_image(std::string_view old_chart,
                                     const std::vector<data::ChartRecord>& accounts);

// Makes the block's consolidated client (consolidation data drive,
// `ConsExt`, `ConsName`) the current one, draws the title lines with
// "Creating Consolidated Chart of Accounts" at `message_row` column 21 and
// "Please Wait" two rows below at column 34, writes the client's files as
// above (the chart writes, the client record and the header counted toward
// the backup reminder, the "~DELETED" marks not), draws the title lines
// again and sorts the chart (SORTCH, with its own display and key), and
// puts the data path back. TRANS and JRNAL are emptied only when the
// consolidated client had a chart. Returns false, with the client's files
// as they were, when a write failed and the error trap answered Skip.
bool create_consolidated_chart(lib::Frame& frame, const ConsolidatedClient& consolidated,
                               int message_row);

}  // namespace kova::consol
