// DEFAULT.SYS, the default grouping codes per analytical review code, one
// file for all clients in the program folder: 37 records of 83 bytes in the
// order of the review code table.
//
//   1-2 review code, 3-24 its name, 25-26 account type, 27-28 lead sheet
//   code, 29-33 subcode, 34-38 option code 1, 39-43 option code 2, then one
//   5-byte tax code per tax service: 44-48 FORM1120, 49-53 TLSCORP, 54-58
//   TLSSUBS, 59-63 TLSPART, 64-68 COMPUTAX, 69-73 KOVATAX; 74-83 reserved.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/dos.h"

namespace kova::data {

constexpr int kDefaultRecordLength = 83;
constexpr int kDefaultRecords = 37;
// Tax services with a tax code column, in column order.
constexpr int kTaxColumns = 6;

// Each field without its trailing blanks.
struct DefaultGroupingRecord {
  std::string ReviewCode;
  std::string Name;
  std::string AccountType;
  std::string LeadSheetCode;
  std::string Subcode;
  std::string OptionCode1;
  std::string OptionCode2;
  std::array<std::string, kTaxColumns> TaxCodes;
  bool operator==(const DefaultGroupingRecord&) const = default;
};

// ProgramPath + "DEFAULT.SYS".
std::string defaults_file_name(std::string_view program_path);

// Unpacks a stored record; bytes the file does not hold read as blanks.
DefaultGroupingRecord decode_default(std::string_view stored);
// Packs a whole record, each field blank-padded and cut to its width, the
// reserved bytes blank.
std::string encode_default(const DefaultGroupingRecord& rec);

// Reads record n (1..37) of the open file (record length 83); a record the
// file holds in part or not at all reads as blanks.
DefaultGroupingRecord read_default(const platform::RecordFile& file, int n);

}  // namespace kova::data
