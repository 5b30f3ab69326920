/*
 * Finds the title of a grouping code and checks the order of two codes. The report's code type
 * picks a code kind, file_of turns that into a file and the header entry holding its record count,
 * and search_code halves its way through the records. Codes are padded in the caller's own string,
 * so it may come back longer. The range check works on the texts alone and reads no file.
 */
#include "stmtgen/codes.h"

#include <cctype>

#include "stmtgen/sortedfile.h"

namespace kova::stmtgen {

namespace {

constexpr std::size_t kTitleBlanks = 19;
constexpr int kHalvingStop = 2;

struct KindFile {
  int type;
  data::headr::Record count;
};

KindFile file_of(int kind) {
  switch (kind) {
    case code_kind::Subcode:
      return {ftype::Subcodes, data::headr::Subcodes};
    case code_kind::LeadSheet:
      return {ftype::LeadSheets, data::headr::LeadSheets};
    case code_kind::Option1:
      return {ftype::Option1, data::headr::Option1Codes};
    case code_kind::Option2:
      return {ftype::Option2, data::headr::Option2Codes};
    default:
      return {ftype::TaxCodes, data::headr::TaxCodes};
  }
}

int sign(int v) { return (v > 0) - (v < 0); }
// Characters compare by their code, 0 to 255.
int order(char a, char b) { return sign(static_cast<unsigned char>(a) - static_cast<unsigned char>(b)); }

bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool is_letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// Lead sheet codes by their first two characters (a missing second one a
// blank).
int compare_lead_sheet_codes(std::string_view s, std::string_view e) {
  const char s0 = s.empty() ? ' ' : s[0], s1 = s.size() < 2 ? ' ' : s[1];
  const char e0 = e.empty() ? ' ' : e[0], e1 = e.size() < 2 ? ' ' : e[1];
  // Digits sort below letters. Among codes starting with a letter, one with a letter second lies
  // above one without, so Z1 comes before AA. Other starts, such as a blank or empty code, compare
  // as 0.
  const auto pair = [&] { return s0 != e0 ? order(s0, e0) : order(s1, e1); };
  if (is_digit(s0) && is_digit(e0)) return pair();
  if (is_letter(s0) && is_letter(e0)) {
    if (!is_letter(s1) && !is_letter(e1)) return pair();
    if (is_letter(s1) != is_letter(e1)) return is_letter(s1) ? 1 : -1;
    return order(s1, e1);
  }
  if (is_digit(s0) && is_letter(e0)) return -1;
  if (is_letter(s0) && is_digit(e0)) return 1;
  return 0;
}

// The minimum is needed because substr throws when the start lies past the end.
std::string_view behind_two(std::string_view code) { return code.substr(std::min<std::size_t>(2, code.size())); }

}  // namespace

int search_code(DataFiles& files, std::string& code, int count, int type, int kind) {
  // Cleared first, so a failed search cannot leave an earlier record number behind.
  files.found_record = 0;
  if (code.empty()) return 1;
  if (kind >= code_kind::Option1 && code.size() < 5) code.resize(5, ' ');
  if (kind <= code_kind::LeadSheet && code.size() == 1) code += ' ';
  const int found = halving_search(count, kHalvingStop, [&](int n, bool) -> std::optional<int> {
    // A failed read ends the search as not found instead of comparing stale data.
    if (files.read_data_record(type, n) < 0) return std::nullopt;
    return files.code_area(type).Code.compare(code);
  });
  if (found <= 0) return 1;
  files.found_record = found;
  return 0;
}

int code_description(DataFiles& files, std::string& code, std::string& out, char code_type) {
  out.assign(kTitleBlanks, ' ');
  int kind = 0;
  switch (code_type) {
    case '1':
      // Under type 1 the length decides: "A" or "AB" is a lead sheet code, "AB12" a subcode that
      // is then padded to five characters.
      kind = code.size() == 1 || code.size() == 2 ? code_kind::LeadSheet : code_kind::Subcode;
      break;
    case '2':
      kind = code_kind::LeadSheet;
      break;
    case '3':
    case '4':
    case '5':
      kind = code_type - '0';
      break;
    default:
      return 99;
  }
  if (kind == code_kind::Subcode && code.size() == 4) code += ' ';
  const KindFile f = file_of(kind);
  if (search_code(files, code, files.header[f.count], f.type, kind) != 0) return 1;
  // The title is in the record area the search has read into, so no further read is made.
  out = files.code_area(f.type).Title;
  return 0;
}

int compare_codes(std::string_view start, std::string_view end, char code_type) {
  switch (code_type) {
    case '3':
    case '4':
    case '5':
      // Equal codes give -1, which callers accept just like 0.
      return start > end ? 1 : -1;
    case '1':
    case '2': {
      const int result = compare_lead_sheet_codes(start, end);
      // With equal lead codes the rest decides: "AB200" to "AB100" gives 1.
      if (code_type == '1' && result <= 0 && behind_two(start) > behind_two(end)) return 1;
      return result;
    }
    default:
      return 0;
  }
}

std::string statement_type_name(const data::ReportSetup& setup) {
  switch (setup.StatementType) {
    case 'B':
      return "Balance Sheet   ";
    case 'I':
      return "Income Statement";
    case 'M':
      return "Management      ";
    case 'T':
      return "Tax             ";
    default:
      return "";
  }
}

}  // namespace kova::stmtgen
