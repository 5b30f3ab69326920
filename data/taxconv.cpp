/*
 * Loads the tax code table into rows of seven fields and looks codes up in it by service column.
 * The parser fills the rows that the lookup scans from the top, comparing codes as capitals of
 * fixed width.
 */
#include "data/taxconv.h"

#include <cctype>

#include "data/fields.h"
#include "platform/dos.h"

namespace kova::data {

namespace {

constexpr std::size_t kCodeWidth = 5;
constexpr int kNoService = 7;

std::string capitals(std::string_view text) {
  std::string out = padded(text, kCodeWidth);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string tax_conversion_file_name(std::string_view program_path) {
  return std::string(program_path) + "TAXCONV.SYS";
}

std::vector<TaxConversionRow> parse_tax_conversion(std::string_view text) {
  std::vector<TaxConversionRow> rows;
  // The field position lives across lines, so a row may span them: ten fields on one line fill a
  // row and three fields of the next.
  std::size_t field = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find_first_not_of(' ') == std::string_view::npos) continue;
    for (std::string& f : platform::split_fields(line)) {
      if (field == 0) rows.emplace_back();
      rows.back().fields[field] = std::move(f);
      field = (field + 1) % kTaxConversionFields;
    }
  }
  return rows;
}

std::string converted_tax_code(const std::vector<TaxConversionRow>& rows, int from, int to,
                               std::string_view code) {
  if (to == kNoService || from == kNoService || from < 1 || to < 1 || from > kNoService ||
      to > kNoService)
    return std::string(kCodeWidth, ' ');
  const std::string wanted = capitals(code);
  // Service n is fields[n - 1]: from 2 to 5 compares fields[1] and returns fields[4] as stored,
  // without padding or capitals.
  for (const TaxConversionRow& row : rows)
    if (capitals(row.fields[static_cast<std::size_t>(from - 1)]) == wanted)
      return row.fields[static_cast<std::size_t>(to - 1)];
  return std::string(kCodeWidth, ' ');
}

}  // namespace kova::data
