// Code descriptions and statement types: the title of a grouping code of
// the report's code type, the binary search of a code in its description
// file, the order in which the screens' range check compares two codes,
// and the names of the statement types.
//
//   code type  codes                         file (code of 1 or 2 characters; longer)
//   "1"        lead sheet code and subcode   LDSHT; LDSHTSUB
//   "2"        lead sheet code only          LDSHT
//   "3" "4"    option code 1, 2              OPTION1, OPTION2
//   "5"        tax code                      TAXCODE
#pragma once

#include <string>
#include <string_view>

#include "data/reportfile.h"
#include "stmtgen/datafile.h"

namespace kova::stmtgen {

// Code kinds: 1 subcode, 2 lead sheet code, 3 option code 1, 4 option
// code 2, 5 tax code.
namespace code_kind {
constexpr int Subcode = 1, LeadSheet = 2, Option1 = 3, Option2 = 4, TaxCode = 5;
}  // namespace code_kind

// Puts 19 blanks into `out`, then the code's 20-character title when the
// code is found. A 4-character subcode gets a trailing blank, in place.
// Returns 0 found, 1 not found, 99 for a code type outside "1" to "5".
int code_description(DataFiles& files, std::string& code, std::string& out, char code_type);

// Binary search of a code among records 1 to count of a code file; the
// code is blank-padded in place first (kinds 3 to 5 to 5 characters, a
// 1-character code of kinds 1 and 2 to 2). 0 found (the layer's found
// record is its record), 1 not found or a failed read.
int search_code(DataFiles& files, std::string& code, int count, int type, int kind);

// The range check of the screens: above 0 when the start lies above the
// end, 0 or -1 otherwise.
int compare_codes(std::string_view start, std::string_view end, char code_type);

// "Balance Sheet   ", "Income Statement", "Management      " or
// "Tax             " for the setup's statement type; empty for another.
std::string statement_type_name(const data::ReportSetup& setup);

}  // namespace kova::stmtgen
