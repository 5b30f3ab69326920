// TAXCONV.SYS, the tax code conversion table in the program folder: a text
// file read as one sequence of comma-separated fields (a field may be
// quoted; a line end also ends a field), seven fields a row. Fields 1 to 6
// are the codes of one tax line in the services FORM1120, TLSCORP, TLSSUBS,
// TLSPART, COMPUTAX and KOVATAX (blank where a service lacks the line); the
// seventh, the line's title, is read and not used.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kova::data {

constexpr int kTaxConversionFields = 7;

struct TaxConversionRow {
  std::array<std::string, kTaxConversionFields> fields;
  bool operator==(const TaxConversionRow&) const = default;
};

// ProgramPath + "TAXCONV.SYS".
std::string tax_conversion_file_name(std::string_view program_path);

// Every row of the text; a short last row has blank fields where it ends.
// Empty lines hold no fields.
std::vector<TaxConversionRow> parse_tax_conversion(std::string_view text);

// The new tax code of an account: `from` and `to` are service numbers 1 to
// 7 (7: no tax service, which has no column). Blanks for target 7; else the
// target field of the first row whose field of service `from`, in capitals
// and padded or cut to 5 characters, is the code in capitals (padded or cut
// to 5); blanks when no row matches.
std::string converted_tax_code(const std::vector<TaxConversionRow>& rows, int from, int to,
                               std::string_view code);

}  // namespace kova::data
