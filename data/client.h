// The client record file CLIEN: one record of 335 bytes.
//
//   1-40 client name, 41-70 / 71-100 / 101-130 address lines, 131-144 client
//   number, 145-154 a reserved text field, 155-160 fiscal year end, 161-166
//   run date, 167-202 history year-ends 1 to 6 (MMDDYY each), 203-210 book,
//   211-218 adjusted, 219-226 report and 227-234 tax control totals, 235-282
//   history totals 1 to 6, 283-290 net income, 291-293 client code, 294-301
//   tax service code, 302-335 reserved.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/mbf.h"

namespace kova::data {

constexpr int kClientRecordLength = 335;

// The client variables as the programs hold them.
struct ClientRecord {
  std::string Name;           // trailing blanks removed on reading
  std::string Address1;
  std::string Address2;
  std::string Address3;
  std::string ClientNumber;
  std::string ReservedField;  // bytes 145-154, carried unchanged
  std::string FiscalYearEnd;  // MMDDYY, as stored
  std::string RunDate;        // MMDDYY, as stored
  std::array<std::string, 6> HistoryYearEnd;  // [k - 1] is history year k
  double BookTotal = 0;
  double AdjustedTotal = 0;
  double ReportTotal = 0;
  double TaxTotal = 0;
  std::array<double, 6> HistoryTotal{};  // [k - 1] is history year k
  double NetIncome = 0;
  std::string TaxService = "FORM1120";   // one of the seven codes, 8 characters
  std::string ReservedTail = std::string(34, ' ');  // bytes 302-335, as read
  bool operator==(const ClientRecord&) const = default;
};

// The tax services: their 8-character codes and the names shown for them.
struct TaxServiceEntry {
  std::string_view code;
  std::string_view name;
};
extern const std::array<TaxServiceEntry, 7> kTaxServices;
// The name of a tax service code; an unknown code has the name of
// "FORM1120".
std::string_view tax_service_name(std::string_view code);

// Unpacks a stored record as read_client_record does: the name, address
// lines, client number and reserved field lose their trailing blanks, a
// tax service code that is none of the seven becomes "FORM1120", the client
// code is not read. Bytes beyond what is stored read as blanks and zeros.
ClientRecord decode_client(std::string_view stored);
// Packs a record: texts blank-padded or cut to their widths, the client code
// from `client_code3`. Throws AmountOutOfRange for an amount the layout
// cannot hold.
std::string encode_client(const ClientRecord& rec, std::string_view client_code3);

// read_client_record: reads record 1 of CLIEN (a missing file is created
// empty and reads as blanks and zeros). The caller makes the name the chain
// block's `ClientName`.
ClientRecord read_client_record(std::string_view dos_name);
// The client code of record 1 of CLIEN, bytes 291-293 as stored (blanks
// where the file holds less); the chain block's `ClientCode3` comes from it
// when a client is chosen.
std::string read_client_code3(std::string_view dos_name);
// write_client_record: writes record 1 of CLIEN with the chain block's
// `ClientCode3` in bytes 291-293; counts one write toward the backup
// reminder. Returns false when the error trap answered Skip.
bool write_client_record(std::string_view dos_name, const ClientRecord& rec,
                         std::string_view client_code3);

}  // namespace kova::data
