/*
 * Builds the contents of the program folder's files in memory from two constant tables; writing
 * them to disk is left to the caller. The tax line table gives base numbers and titles, and the
 * default table links a review code to a lead sheet code and a base number. The masters,
 * DEFAULT.SYS and TAXCONV.SYS take their codes from the same two helpers, tax_code and listed, so
 * a default code for a service also stands in that service's master.
 */
#include "chart/programfiles.h"

#include <array>
#include <string_view>

#include "lib/reviewcodes.h"
#include "data/client.h"
#include "data/defaultsys.h"
#include "data/fields.h"

namespace kova::chart {

namespace {

// The lines of our tax lists. Each service numbers them its own way from
// the line's base number; the income tax line belongs to the corporate
// services only.
struct TaxLine {
  // Also the key by which the default table refers to a line, so a changed number must be changed
  // there too.
  int base;
  std::string_view title;
  bool corporate_only = false;
};

// The row order is the record order of the masters and of TAXCONV.SYS, so rows stay sorted by
// base. A title has at most 20 characters, the width of its field in the master record.
constexpr TaxLine kTaxLines[] = {
    {101, "Cash"},
    {102, "Trade receivables"},
    {103, "Inventories"},
    {104, "Other current assets"},
    {105, "Investments"},
    {106, "Loans and notes rec"},
    {107, "Buildings and equip"},
    {108, "Accum depreciation"},
    {109, "Land"},
    {110, "Other assets"},
    {201, "Accounts payable"},
    {202, "Short-term notes"},
    {203, "Other current liab"},
    {204, "Long-term debt"},
    {205, "Other liabilities"},
    {206, "Capital accounts"},
    {207, "Paid-in capital"},
    {208, "Retained earnings"},
    {301, "Gross receipts"},
    {302, "Cost of goods sold"},
    {303, "Interest income"},
    {304, "Other income"},
    {305, "Salaries and wages"},
    {306, "Repairs and maint"},
    {307, "Depreciation"},
    {308, "Interest expense"},
    {309, "Taxes and licenses"},
    {310, "Other deductions"},
    {311, "Income taxes", true},
    {312, "Distributions"},
};

// Columns 2 and 3 are the services whose codes begin with S and P.
bool service_is_corporate(int column) { return column != 2 && column != 3; }

// Base 101 gives "101", "C101", "S101", "P101", "1010" and "K101" for columns 0 to 5. With
// three-digit bases no code is longer than four characters, which fits the five-byte code field.
std::string tax_code(int base, int column) {
  const std::string n = std::to_string(base);
  switch (column) {
    case 0: return n;
    case 1: return "C" + n;
    case 2: return "S" + n;
    case 3: return "P" + n;
    case 4: return std::to_string(base * 10);
    default: return "K" + n;
  }
}

// Null for a base that is not in the table, which is how the 0 of a review code without a tax line
// comes out.
const TaxLine* tax_line(int base) {
  for (const auto& line : kTaxLines)
    if (line.base == base) return &line;
  return nullptr;
}

bool listed(const TaxLine& line, int column) {
  return !line.corporate_only || service_is_corporate(column);
}

// The defaults of each review code: its lead sheet code and tax line.
struct Default {
  std::string_view review_code;
  std::string_view lead_sheet;
  int tax_base;  // 0: no tax line
};

// The "00" row must stay last: default_of returns the last row for a review code it does not find.
constexpr Default kDefaults[] = {
    {"02", "B", 102},  {"04", "A", 101},  {"06", "C", 103},  {"08", "D", 104},  {"10", "E", 105},
    {"12", "E", 106},  {"14", "F", 109},  {"16", "F", 107},  {"18", "F", 108},  {"20", "F", 107},
    {"22", "G", 110},  {"24", "AA", 201}, {"26", "BB", 202}, {"28", "BB", 204}, {"30", "CC", 203},
    {"32", "CC", 203}, {"34", "DD", 204}, {"36", "EE", 205}, {"38", "FF", 206}, {"40", "FF", 207},
    {"42", "FF", 208}, {"44", "FF", 208}, {"60", "10", 301}, {"62", "10", 301}, {"64", "40", 304},
    {"66", "20", 302}, {"68", "30", 310}, {"70", "30", 307}, {"72", "30", 306}, {"74", "40", 303},
    {"76", "40", 308}, {"78", "50", 311}, {"80", "40", 310}, {"91", "", 312},   {"92", "", 0},
    {"93", "", 0},     {"00", "", 0},
};
static_assert(std::size(kDefaults) == data::kDefaultRecords);

const Default& default_of(std::string_view review_code) {
  for (const auto& d : kDefaults)
    if (d.review_code == review_code) return d;
  return kDefaults[std::size(kDefaults) - 1];
}

}  // namespace

std::string tax_master_name(std::string_view service_code) {
  return std::string(data::trimmed(service_code)) + ".SYS";
}

// A record is 5 bytes of code, 20 of title and 5 blanks. The corporate-only line is left out for
// columns 2 and 3, so those masters are one record shorter.
ProgramFile tax_master_file(int column) {
  ProgramFile f{tax_master_name(data::kTaxServices.at(static_cast<std::size_t>(column)).code), {}};
  for (const auto& line : kTaxLines)
    if (listed(line, column))
      f.bytes += data::padded(tax_code(line.base, column), 5) + data::padded(line.title, 20) +
                 std::string(5, ' ');
  return f;
}

ProgramFile default_sys_file() {
  ProgramFile f{"DEFAULT.SYS", {}};
  for (const auto& rc : lib::review_codes()) {
    const Default& d = default_of(rc.code);
    data::DefaultGroupingRecord rec;
    rec.ReviewCode = std::string(rc.code);
    rec.Name = std::string(rc.name);
    rec.AccountType = std::string(rc.group);
    rec.LeadSheetCode = std::string(d.lead_sheet);
    const TaxLine* line = tax_line(d.tax_base);
    // Review code "78" has base 311: columns 0, 1, 4 and 5 get "311", "C311", "3110" and "K311",
    // while 2 and 3 keep the record's initial value.
    for (int c = 0; c < data::kTaxColumns; ++c)
      if (line && listed(*line, c))
        rec.TaxCodes[static_cast<std::size_t>(c)] = tax_code(line->base, c);
    f.bytes += data::encode_default(rec);
  }
  return f;
}

ProgramFile tax_conversion_file() {
  ProgramFile f{"TAXCONV.SYS", {}};
  for (const auto& line : kTaxLines) {
    // A service without the line still gets its comma, so the columns stay in place: the row of
    // base 311 is "311,C311,,,3110,K311,Income taxes".
    for (int c = 0; c < data::kTaxColumns; ++c)
      f.bytes += (listed(line, c) ? tax_code(line.base, c) : std::string()) + ",";
    f.bytes += std::string(line.title) + "\r\n";
  }
  return f;
}

std::vector<ProgramFile> chart_program_files() {
  std::vector<ProgramFile> files;
  for (int c = 0; c < data::kTaxColumns; ++c) files.push_back(tax_master_file(c));
  files.push_back(default_sys_file());
  files.push_back(tax_conversion_file());
  return files;
}

}  // namespace kova::chart
