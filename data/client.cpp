/*
 * Converts the single client record between its stored bytes and a ClientRecord, and reads or
 * writes it as record 1 of a file opened for that call alone. A short or absent record is
 * completed from an encoded default ClientRecord. The three-character client code travels outside
 * the ClientRecord, so whoever rewrites a record has to bring the code along.
 */
#include "data/client.h"

#include <algorithm>

#include "data/fields.h"
#include "data/write_hook.h"
#include "platform/dos.h"

namespace kova::data {

namespace {

constexpr TextField kName{0, 40}, kAddress1{40, 30}, kAddress2{70, 30}, kAddress3{100, 30},
    kNumber{130, 14}, kReserved{144, 10}, kFye{154, 6}, kRun{160, 6}, kCode3{290, 3},
    kService{293, 8}, kTail{301, 34};
// The offsets tile the record: dates run from 166 in steps of 6 up to 202, history totals from 234
// in steps of 8 up to 282, and the last field ends at 301 + 34 = 335. Widening one field shifts
// those behind it.
constexpr std::size_t kHistoryDates = 166, kBook = 202, kAdjusted = 210, kReport = 218,
                      kTax = 226, kHistoryTotals = 234, kNetIncome = 282, kDateWidth = 6;

const std::string& empty_client_record() {
  static const std::string empty = encode_client(ClientRecord{}, "   ");
  return empty;
}

bool known_service(std::string_view code) {
  // Codes compare with their padding: NONE matches only with its four blanks.
  return std::any_of(kTaxServices.begin(), kTaxServices.end(),
                     [&](const TaxServiceEntry& s) { return s.code == code; });
}

}  // namespace

const std::array<TaxServiceEntry, 7> kTaxServices{{
    {"FORM1120", "FORM 1120 Tax codes"},
    {"TLSCORP ", "TLS - Corporate    "},
    {"TLSSUBS ", "TLS - Sub S        "},
    {"TLSPART ", "TLS - Partnership  "},
    {"COMPUTAX", "COMPUTAX           "},
    {"KOVATAX ", "KOVA-TAX           "},
    {"NONE    ", "No Tax Service     "},
}};

std::string_view tax_service_name(std::string_view code) {
  for (const auto& s : kTaxServices)
    if (s.code == code) return s.name;
  // Falls back to the first entry, as decode_client does, so the table's order matters.
  return kTaxServices[0].name;
}

ClientRecord decode_client(std::string_view stored) {
  // r views full, so full has to outlive the reads below.
  const std::string full = completed(stored, empty_client_record());
  const std::string_view r(full);
  ClientRecord rec;
  rec.Name = trimmed_at(r, kName);
  rec.Address1 = trimmed_at(r, kAddress1);
  rec.Address2 = trimmed_at(r, kAddress2);
  rec.Address3 = trimmed_at(r, kAddress3);
  rec.ClientNumber = trimmed_at(r, kNumber);
  rec.ReservedField = trimmed_at(r, kReserved);
  rec.FiscalYearEnd = text_at(r, kFye);
  rec.RunDate = text_at(r, kRun);
  for (std::size_t k = 0; k < rec.HistoryYearEnd.size(); ++k)
    rec.HistoryYearEnd[k] = text_at(r, {kHistoryDates + kDateWidth * k, kDateWidth});
  rec.BookTotal = get_amount(r, kBook);
  rec.AdjustedTotal = get_amount(r, kAdjusted);
  rec.ReportTotal = get_amount(r, kReport);
  rec.TaxTotal = get_amount(r, kTax);
  for (std::size_t k = 0; k < rec.HistoryTotal.size(); ++k)
    rec.HistoryTotal[k] = get_amount(r, kHistoryTotals + kMbfSize * k);
  rec.NetIncome = get_amount(r, kNetIncome);
  rec.TaxService = text_at(r, kService);
  // An unknown or blank code becomes FORM1120 here, and writing the record back stores that in its
  // place.
  if (!known_service(rec.TaxService)) rec.TaxService = std::string(kTaxServices[0].code);
  rec.ReservedTail = text_at(r, kTail);
  return rec;
}

std::string encode_client(const ClientRecord& rec, std::string_view client_code3) {
  std::string r(kClientRecordLength, ' ');
  put_text(r, kName, rec.Name);
  put_text(r, kAddress1, rec.Address1);
  put_text(r, kAddress2, rec.Address2);
  put_text(r, kAddress3, rec.Address3);
  put_text(r, kNumber, rec.ClientNumber);
  put_text(r, kReserved, rec.ReservedField);
  put_text(r, kFye, rec.FiscalYearEnd);
  put_text(r, kRun, rec.RunDate);
  for (std::size_t k = 0; k < rec.HistoryYearEnd.size(); ++k)
    put_text(r, {kHistoryDates + kDateWidth * k, kDateWidth}, rec.HistoryYearEnd[k]);
  put_amount(r, kBook, rec.BookTotal);
  put_amount(r, kAdjusted, rec.AdjustedTotal);
  put_amount(r, kReport, rec.ReportTotal);
  put_amount(r, kTax, rec.TaxTotal);
  for (std::size_t k = 0; k < rec.HistoryTotal.size(); ++k)
    put_amount(r, kHistoryTotals + kMbfSize * k, rec.HistoryTotal[k]);
  put_amount(r, kNetIncome, rec.NetIncome);
  // decode_client drops this code; read_client_code3 fetches it for a caller that wants to keep
  // it.
  put_text(r, kCode3, client_code3);
  put_text(r, kService, rec.TaxService);
  put_text(r, kTail, rec.ReservedTail);
  return r;
}

ClientRecord read_client_record(std::string_view dos_name) {
  platform::RecordFile file;
  // A file that does not open gives the same defaults as an empty record.
  if (!file.open(dos_name, kClientRecordLength)) return decode_client({});
  return decode_client(file.stored(1));
}

std::string read_client_code3(std::string_view dos_name) {
  platform::RecordFile file;
  if (!file.open(dos_name, kClientRecordLength)) return std::string(kCode3.width, ' ');
  return text_at(completed(file.stored(1), empty_client_record()), kCode3);
}

bool write_client_record(std::string_view dos_name, const ClientRecord& rec,
                         std::string_view client_code3) {
  // Packing comes before opening, so an amount that throws leaves the file untouched.
  const std::string bytes = encode_client(rec, client_code3);
  platform::RecordFile file;
  if (!file.open(dos_name, kClientRecordLength) || !file.put(1, bytes)) return false;
  counted_write();
  return true;
}

}  // namespace kova::data
