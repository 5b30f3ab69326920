// Add and Batch Add: new accounts typed one after another on the account
// screen. Add keeps the chart in account order by inserting each record at
// its place; Batch Add appends them and sorts the chart once when the user
// leaves the screen, however it is left.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/chart.h"
#include "data/header.h"
#include "lib/frame.h"
#include "platform/dos.h"

namespace kova::chart {

struct AccountFiles;

// Runs the Add screen (or, with `batch`, Batch Add) until the user leaves;
// the caller shows the ADD/CHANGE menu again.
void add_accounts(lib::Frame& frame, AccountFiles& files, bool batch);

// The record number of an account among chart records 1..count (binary
// search on the account number, compared by character codes), or 0.
std::int64_t find_account_number(const platform::RecordFile& chart, std::string_view number,
                                 std::int64_t count);

// Writes the account at its place in account order among records
// 1..count, moving the records behind it up one place (read in one block,
// written back in one block, byte for byte), and sets the posting-needed
// flag. The caller raises the account count by one. Only the account's own
// write counts toward the backup reminder. Returns false when the error
// trap answered Skip.
bool insert_chart_record(platform::RecordFile& chart, data::HeaderCounters& header,
                         data::ChartRecord& account);

// SORTCH over the open chart after the title lines are shown again: the
// file is closed for the sort and opened again after it, and the header's
// account count becomes the sorted count.
void sort_chart(lib::Frame& frame, platform::RecordFile& chart);

// The field editor with the chain block's fill character, stay flag and
// normal colours; `exit_key` in is the extra exit key (0 for none). Returns
// the status (0 Enter, 27 Esc, the exit key's code).
int edit_field(const lib::ChainBlock& block, int row, int col, int width, std::string& text,
               const std::string& type, const std::string& letter_case, int blank_flag,
               int exit_key);

}  // namespace kova::chart
