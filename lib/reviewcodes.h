// The two fixed vocabularies that classify every account: the eight account
// types and the 37 analytical review codes, with their names, the rule by
// which a typed review code is accepted, and the help screens that list them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "lib/chainblock.h"

namespace kova::lib {

struct AccountTypeEntry {
  std::string_view code;
  std::string_view name;
};

struct ReviewCodeEntry {
  std::string_view code;
  std::string_view name;
  std::string_view group;  // the account type under which the help lists it
};

inline constexpr int kAccountTypeCount = 8;
inline constexpr int kReviewCodeCount = 37;
inline constexpr int kReviewNameWidth = 22;
inline constexpr int kTypeNameWidth = 35;
// Screens show this much of an account type's name.
inline constexpr int kTypeNameShown = 25;

// In table order, which is also the record order of DEFAULT.SYS.
const std::array<ReviewCodeEntry, kReviewCodeCount>& review_codes();

bool is_account_type(std::string_view type);
// The 35-character name of a type; 35 blanks for any other code.
std::string account_type_name(std::string_view type);
// The 22-character name of a review code; 22 blanks for any other code.
std::string arc_name(std::string_view code);
// Position of a review code in the table (1..37), or 0.
int review_code_index(std::string_view code);
// Whether accounts with this review code skip the lead sheet code and
// subcode: the statistics codes above 90.
bool is_statistics_code(std::string_view code);

// The acceptance rule for a typed review code. On acceptance a one-digit
// code comes back padded to two digits ("2" becomes "02") and the result is
// true; a refused code is left as typed.
bool validate_review_code(std::string& code);

// The help list of review codes: clears the screen in the pick list colours,
// shows the list and waits for one key. The caller redraws its screen.
void arc_help_screen(const lib::ChainBlock& block);

// The account type help line at row 23 in the pick list colours; `wrong`
// beeps first, when the line answers a wrong entry.
void account_type_help_line(const lib::ChainBlock& block, bool wrong);

}  // namespace kova::lib
