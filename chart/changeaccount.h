// Change/Delete and Renumber: the chart browsed record by record on the
// account screen. Change/Delete revises an account's title, codes and book
// balance, finds an account by number or by the beginning of its title, and
// deletes accounts whose balances are all zero. Renumber gives the shown
// account a new number: its record moves to the new number's place and the
// journal lines that name the old number take the new one.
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

// Runs the browse until the user quits (renumber mode with `renumber`);
// the caller shows the ADD/CHANGE menu again.
void change_delete_accounts(lib::Frame& frame, AccountFiles& files, bool renumber);

// Whether each of the account's twelve balances (book, adjusted, report,
// tax, adjusted history 1-6, report history, tax history) lies strictly
// between -0.01 and 0.01.
bool has_zero_balances(const data::ChartRecord& account);

// Removes record `current` from chart records 1..count: the records behind
// it move down one place (one block each way) and the account, numbered
// "~DELETED", is written at the old last place. Sets the posting-needed
// flag; when the current record was the last one, `current` falls by one.
// The caller lowers the account count by one.
bool delete_chart_record(platform::RecordFile& chart, data::HeaderCounters& header,
                         std::int64_t& current, data::ChartRecord& account);

// Renames the account in the journal lines (JRNAL): every line among
// records 1..the header's line count whose account is `old_number` gets
// `new_number`, the rest of the line unchanged.
void renumber_journal(const lib::ChainBlock& block, const data::HeaderCounters& header,
                      std::string_view old_number, std::string_view new_number);

// Moves the account at record `current` to the place of `new_number`:
// deleted under its old number, inserted under the new one; every other
// field is kept. The account count is the same afterwards.
bool renumber_account(platform::RecordFile& chart, data::HeaderCounters& header,
                      std::int64_t& current, data::ChartRecord& account,
                      std::string_view new_number);

}  // namespace kova::chart
