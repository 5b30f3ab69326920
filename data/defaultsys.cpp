/*
 * Packs and unpacks the fixed 83-byte default grouping records and reads one by number from a file
 * the caller has opened. Decoding and encoding share one table of fields, so a moved field changes
 * both together. Offsets here count from 0, one less than the byte numbers of the record layout.
 */
#include "data/defaultsys.h"

#include "data/fields.h"

namespace kova::data {

namespace {

constexpr TextField kCode{0, 2}, kName{2, 22}, kType{24, 2}, kLead{26, 2}, kSub{28, 5},
    kOption1{33, 5}, kOption2{38, 5};
constexpr std::size_t kTaxStart = 43, kTaxWidth = 5;

// Column 5, the last, starts at 43 + 5 * 5 = 68 and so covers bytes 69 to 73.
TextField tax_field(std::size_t column) { return {kTaxStart + kTaxWidth * column, kTaxWidth}; }

}  // namespace

std::string defaults_file_name(std::string_view program_path) {
  return std::string(program_path) + "DEFAULT.SYS";
}

DefaultGroupingRecord decode_default(std::string_view stored) {
  // Filled out to the full length first, so that each field below lies inside rec even when stored
  // is short or empty.
  const std::string rec =
      completed(stored, std::string(static_cast<std::size_t>(kDefaultRecordLength), ' '));
  DefaultGroupingRecord out;
  out.ReviewCode = trimmed_at(rec, kCode);
  out.Name = trimmed_at(rec, kName);
  out.AccountType = trimmed_at(rec, kType);
  out.LeadSheetCode = trimmed_at(rec, kLead);
  out.Subcode = trimmed_at(rec, kSub);
  out.OptionCode1 = trimmed_at(rec, kOption1);
  out.OptionCode2 = trimmed_at(rec, kOption2);
  for (std::size_t c = 0; c < out.TaxCodes.size(); ++c)
    out.TaxCodes[c] = trimmed_at(rec, tax_field(c));
  return out;
}

std::string encode_default(const DefaultGroupingRecord& in) {
  std::string rec(static_cast<std::size_t>(kDefaultRecordLength), ' ');
  put_text(rec, kCode, in.ReviewCode);
  put_text(rec, kName, in.Name);
  put_text(rec, kType, in.AccountType);
  put_text(rec, kLead, in.LeadSheetCode);
  put_text(rec, kSub, in.Subcode);
  put_text(rec, kOption1, in.OptionCode1);
  put_text(rec, kOption2, in.OptionCode2);
  for (std::size_t c = 0; c < in.TaxCodes.size(); ++c) put_text(rec, tax_field(c), in.TaxCodes[c]);
  return rec;
}

DefaultGroupingRecord read_default(const platform::RecordFile& file, int n) {
  return decode_default(file.stored(n));
}

}  // namespace kova::data
