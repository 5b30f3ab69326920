// What LEADPOST's screens share: a typed number read as BASIC's VAL reads
// it, an entry number typed in short, the account field with its chart pick
// list, and the client's journal files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/entries.h"
#include "lib/frame.h"
#include "platform/dos.h"

namespace kova::leadsheet {

// The number at the start of a text: blanks skipped, an optional sign,
// digits with an optional decimal point; 0 when there is none.
double typed_value(std::string_view text);

// The entry number of a type letter and the digits typed for it, with
// leading zeros up to three digits ("A" and "1" give "A001").
std::string typed_entry_number(char type, std::string_view digits);

// The chart of accounts pick list over the program's chart with the given
// balance column.
void chart_pick_list(lib::Frame& frame, const platform::RecordFile& chart,
                     const std::string& balance_code);

// Asks an account number (8 characters, as typed) at (row, col); F1 shows
// the chart pick list with the balance column and asks again. Returns 0
// for Enter and 27 for Esc.
int account_field(lib::Frame& frame, const platform::RecordFile& chart, int row, int col,
                  std::string& number, const std::string& balance_code);

// The client's journal files named by the chain block.
data::JournalFiles journal_files(const lib::ChainBlock& block);

// The book balance as a field offers it: the cents without a leading blank.
std::string cents_text(double cents);

}  // namespace kova::leadsheet
