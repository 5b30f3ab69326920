/*
 * Holds the fixed tables of account types and review codes, looks names and positions up in them,
 * and judges typed codes. The lookups search the tables from the start and give blanks or 0 when
 * nothing matches. The acceptance rule and the help screens do not read the tables: they carry the
 * same codes in their own tests and texts. A change to a code therefore has to be made in each of
 * these places.
 */
#include "lib/reviewcodes.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "data/fields.h"
#include "platform/keyboard.h"
#include "platform/video.h"

namespace kova::lib {

namespace {

// The codes are matched exactly, so "ac" is not an account type.
constexpr std::array<AccountTypeEntry, kAccountTypeCount> kTypes{{
    {"AC", "Assets - Current"},
    {"AN", "Assets - Non-Current"},
    {"LC", "Liabilities - Current"},
    {"LN", "Liabilities - Non-Current"},
    {"RN", "Owners' Equity"},
    {"IN", "Income"},
    {"EN", "Expense"},
    {"MN", "Memo - Non-Applicable"},
}};

// The order matters, because a code's position is handed out by review_code_index. The numbers do
// not run in order to the end: "00" stands last, at position 37.
constexpr std::array<ReviewCodeEntry, kReviewCodeCount> kCodes{{
    {"02", "Accounts Receivable", "AC"},    {"04", "Quick Assets (Cash)", "AC"},
    {"06", "Inventories", "AC"},            {"08", "Non-Quick Assets", "AC"},
    {"10", "Investments Non-Curr", "AN"},   {"12", "Notes & Cont Rec", "AN"},
    {"14", "Land", "AN"},                   {"16", "Cost Deprec Assets", "AN"},
    {"18", "Accumulated Depr", "AN"},       {"20", "Non-Dep Prpty/Eqpt", "AN"},
    {"22", "Other Assets", "AN"},           {"24", "Accounts Payable", "LC"},
    {"26", "Notes Pay-Short Term", "LC"},   {"28", "Curr Portion LTD", "LC"},
    {"30", "Accrued Expenses", "LC"},       {"32", "Other Curr Liabilities", "LC"},
    {"34", "LTD:Non-Curr Portion", "LN"},   {"36", "Other Liabilities", "LN"},
    {"38", "Capital Stock", "RN"},          {"40", "Addl Paid in Capital", "RN"},
    {"42", "Retained Earnings", "RN"},      {"44", "Other Equity Accts", "RN"},
    {"60", "Credit Sales", "IN"},           {"62", "Sales Other", "IN"},
    {"64", "Misc Income", "IN"},            {"66", "Cost of Sales", "EN"},
    {"68", "Operating/G&A", "EN"},          {"70", "Depreciation", "EN"},
    {"72", "Repairs and Maint", "EN"},      {"74", "Interest Income", "IN"},
    {"76", "Interest Expense", "EN"},       {"78", "Income Taxes", "EN"},
    {"80", "Other Expenses", "EN"},         {"91", "Dividends", "MN"},
    {"92", "Market Price/Share", "MN"},     {"93", "No. Shares Outstanding", "MN"},
    {"00", "Not Applicable", "MN"},
}};

std::string rule(int n) { return std::string(static_cast<std::size_t>(n), '\xCD'); }

// One text of the help list: row, column and text.
struct HelpText {
  int row;
  int col;
  std::string text;
};

// The help list keeps its own spellings where they differ from the names.
std::vector<HelpText> help_texts() {
  // The texts stand in three columns, at 1, 27 and 55, each entry carrying its own row. The last
  // row used is 22, which leaves row 24 free for the prompt. Codes follow their group and not
  // their number, so "74" is under Income, away from "72" and "76".
  return {
      {1, 1, "Current Assets (AC)"}, {1, 27, "Current Liabilities (LC)"},
      {1, 55, "Owners' Equity (RN)"},
      {2, 1, rule(18)}, {2, 27, rule(23)}, {2, 55, rule(18)},
      {3, 1, "02 Accounts Receivable "}, {3, 27, "24 Accounts Payable"},
      {3, 55, "38 Capital Stock"},
      {4, 1, "04 Quick Assets (Cash)"}, {4, 27, "26 Notes Pay-Short Term"},
      {4, 55, "40 Addl Paid in Capital"},
      {5, 1, "06 Inventories"}, {5, 27, "28 Current Portion LTD"},
      {5, 55, "42 Retained Earnings"},
      {6, 1, "08 Non-Quick Assets"}, {6, 27, "30 Accrued Expenses"},
      {6, 55, "44 Other Equity Accts"},
      {7, 27, "32 Other Curr Liabilities"},
      {9, 1, "Non-Current Assets (AN)"}, {9, 27, "Non-Current Liabilities (LN)"},
      {9, 55, "Income (IN)"},
      {10, 1, rule(22)}, {10, 27, rule(27)}, {10, 55, rule(10)},
      {11, 1, "10 Investments Non-Curr"}, {11, 27, "34 Ltd:Non-Curr Portion"},
      {11, 55, "60 Credit Sales"},
      {12, 1, "12 Notes & Cont Rec"}, {12, 27, "36 Other Liabilities"},
      {12, 55, "62 Sales Other"},
      {13, 1, "14 Land"}, {13, 55, "64 Misc Income"},
      {14, 1, "16 Cost Deprec Assets"}, {14, 27, "Expenses (EN)"},
      {14, 55, "74 Interest Income"},
      {15, 1, "18 Accumulated Depr"}, {15, 27, rule(12)},
      {16, 1, "20 Non-Dep Prpty/Eqpt"}, {16, 27, "66 Cost of Sales"},
      {16, 55, "Memo (MN)"},
      {17, 1, "22 Other Assets"}, {17, 27, "68 Operating/G&A"}, {17, 55, rule(8)},
      {18, 27, "70 Depreciation"}, {18, 55, "91 Dividends"},
      {19, 27, "72 Repairs & Maintenance"}, {19, 55, "92 Market Price/Share"},
      {20, 27, "76 Interest Expense"}, {20, 55, "93 No Shares Outstanding"},
      {21, 27, "78 Income Taxes"}, {21, 55, "00 Not Applicable"},
      {22, 27, "80 Other Expenses"},
  };
}

}  // namespace

const std::array<ReviewCodeEntry, kReviewCodeCount>& review_codes() { return kCodes; }

bool is_account_type(std::string_view type) {
  return std::any_of(kTypes.begin(), kTypes.end(),
                     [&](const AccountTypeEntry& t) { return t.code == type; });
}

std::string account_type_name(std::string_view type) {
  for (const auto& t : kTypes)
    if (t.code == type) return data::padded(t.name, kTypeNameWidth);
  return std::string(kTypeNameWidth, ' ');
}

int review_code_index(std::string_view code) {
  // Positions start at 1 so that 0 can mean "not found": "02" gives 1 and "24" gives 12.
  for (std::size_t i = 0; i < kCodes.size(); ++i)
    if (kCodes[i].code == code) return static_cast<int>(i) + 1;
  return 0;
}

std::string arc_name(std::string_view code) {
  // Index 0 must be caught before 1 is taken off to reach the array element.
  int i = review_code_index(code);
  return i ? data::padded(kCodes[static_cast<std::size_t>(i - 1)].name, kReviewNameWidth)
           : std::string(kReviewNameWidth, ' ');
}

bool is_statistics_code(std::string_view code) {
  // The length and digit tests must come before std::stoi, which throws on text without a number.
  // "91" is a statistics code; "90" and "00" are not.
  return code.size() == 2 && std::isdigit(static_cast<unsigned char>(code[0])) &&
         std::isdigit(static_cast<unsigned char>(code[1])) && std::stoi(std::string(code)) > 90;
}

bool validate_review_code(std::string& code) {
  // "00" has to be accepted here, since its value of 0 would fail the range test below. Only this
  // exact text passes; a single "0" is refused.
  if (code == "00") return true;
  std::string digits = code;
  // Blanks are dropped wherever they stand, so " 6" is judged as "6". The work is done on a copy,
  // which leaves the caller's text alone until the code is accepted.
  digits.erase(std::remove(digits.begin(), digits.end(), ' '), digits.end());
  // The field takes digits, "-" and "."; only whole codes of digits can be
  // among the table's codes.
  if (digits.empty() || digits.size() > 2 ||
      !std::all_of(digits.begin(), digits.end(),
                   [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return false;
  // One or two digits are left at this point, so the conversion can neither fail nor overflow.
  int value = std::stoi(digits);
  // The zero goes in front whether or not one was typed, and the last two characters are kept: "2"
  // becomes "02", and "04" becomes "004" and then "04" again.
  if (value < 10) {
    digits = "0" + digits;
    digits = digits.substr(digits.size() - 2);
  }
  // Together these tests let through the even values 2 to 44 and 60 to 80, and 91, 92 and 93. With
  // "00" that makes 37 codes, the same ones as in the table. For example, 45 fails as odd, 46
  // falls in the gap before 60, and 82 in the gap before 90.
  if (value < 2 || value == 90 || value > 93) return false;
  if (value % 2 == 1 && value < 90) return false;
  if (value > 44 && value < 60) return false;
  if (value > 80 && value < 90) return false;
  // This is the only write to the caller's string, so a refused code stays as typed.
  code = digits;
  return true;
}

void arc_help_screen(const lib::ChainBlock& block) {
  auto& v = platform::video();
  const auto list = platform::attribute(block.ListFg, block.ListBg);
  v.clear_screen(list);
  for (const auto& t : help_texts()) v.put(t.row, t.col, t.text, list);
  v.put(24, 13, "Press <Shift PrtSc> to print this list...Press any key", list);
  // The list stays up until a key comes; which key it was is ignored.
  platform::wait_key();
  // The normal colours are set again, but the help text is still on the screen when the function
  // returns.
  v.set_colour(block.NormalFg, block.NormalBg);
}

// The line is drawn with or without the beep. Its codes are written out by hand and must agree
// with the type table.
void account_type_help_line(const lib::ChainBlock& block, bool wrong) {
  auto& v = platform::video();
  if (wrong) v.beep();
  v.put(23, 1,
        "            Valid account types:  AC  AN  LC  LN  RN  IN  EN  MN                ",
        platform::attribute(block.ListFg, block.ListBg));
}

}  // namespace kova::lib
