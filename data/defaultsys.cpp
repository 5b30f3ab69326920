#include "data/defaultsys.h"

#include <algorithm>

#include "data/fields.h"

namespace kova::data {

namespace {

struct Field {
  std::size_t offset, width;
};
constexpr Field kCode{0, 2}, kName{2, 22}, kType{24, 2}, kLead{26, 2}, kSub{28, 5}, kOption1{33, 5},
    kOption2{38, 5};
constexpr std::size_t kTaxStart = 43, kTaxWidth = 5;

std::string take(std::string_view rec, Field f) {
  return std::string(trimmed(rec.substr(f.offset, f.width)));
}

void place(std::string& rec, Field f, std::string_view text) {
  rec.replace(f.offset, f.width, padded(text, f.width));
}

Field tax_field(std::size_t column) { return {kTaxStart + kTaxWidth * column, kTaxWidth}; }

}  // namespace

std::string defaults_file_name(std::string_view program_path) {
  return std::string(program_path) + "DEFAULT.SYS";
}

DefaultGroupingRecord decode_default(std::string_view stored) {
  const std::string rec =
      completed(stored, std::string(static_cast<std::size_t>(kDefaultRecordLength), ' '));
  DefaultGroupingRecord out;
  out.ReviewCode = take(rec, kCode);
  out.Name = take(rec, kName);
  out.AccountType = take(rec, kType);
  out.LeadSheetCode = take(rec, kLead);
  out.Subcode = take(rec, kSub);
  out.OptionCode1 = take(rec, kOption1);
  out.OptionCode2 = take(rec, kOption2);
  for (std::size_t c = 0; c < out.TaxCodes.size(); ++c) out.TaxCodes[c] = take(rec, tax_field(c));
  return out;
}

std::string encode_default(const DefaultGroupingRecord& in) {
  std::string rec(static_cast<std::size_t>(kDefaultRecordLength), ' ');
  place(rec, kCode, in.ReviewCode);
  place(rec, kName, in.Name);
  place(rec, kType, in.AccountType);
  place(rec, kLead, in.LeadSheetCode);
  place(rec, kSub, in.Subcode);
  place(rec, kOption1, in.OptionCode1);
  place(rec, kOption2, in.OptionCode2);
  for (std::size_t c = 0; c < in.TaxCodes.size(); ++c) place(rec, tax_field(c), in.TaxCodes[c]);
  return rec;
}

DefaultGroupingRecord read_default(const platform::RecordFile& file, int n) {
  const std::int64_t start = std::int64_t{n - 1} * kDefaultRecordLength;
  const std::int64_t held =
      std::clamp<std::int64_t>(file.size_bytes() - start, 0, kDefaultRecordLength);
  return decode_default(file.get(n).substr(0, static_cast<std::size_t>(held)));
}

}  // namespace kova::data
