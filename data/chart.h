// The chart of accounts file CHART: one 240-byte record per account, record
// n the n-th account in ascending order of account number.
//
//   1-8 account number ("~DELETED" a deleted account, 8 blanks an empty
//   record), 9-26 title, 27-28 blanks, 29-30 account type, 31-32 lead sheet
//   code, 33-34 analytical review code, 35-39 option code 1, 40-44 option
//   code 2, 45-50 work paper reference, 51-58 book, 59-66 adjusted, 67-74
//   report, 75-82 tax balance, 83-130 adjusted history years 1 to 6,
//   131-132 next account on the same lead sheet, 133-134 first journal line
//   link, 135-194 remarks, 195-202 report history, 203-210 tax history,
//   211-215 lead sheet subcode, 216-220 tax code, 221-238 blanks, 239-240
//   the bytes 10 and 13.
//
// READCHART and WRITECHART are the only way the menu programs read and
// write a chart record.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/fields.h"
#include "data/mbf.h"
#include "platform/dos.h"

namespace kova::data {

constexpr int kChartRecordLength = 240;
inline constexpr std::string_view kDeletedAccount = "~DELETED";
// Whether a typed account number may be stored: one beginning with "~"
// would sort among the deleted records behind the accounts.
inline bool valid_account_number(std::string_view number) {
  return number.empty() || number.front() != kDeletedAccount.front();
}

// The 20 account variables, in record order. Texts hold what is stored,
// padding included; amounts are whole cents.
struct ChartRecord {
  std::string AccountNumber;
  std::string Title;
  std::string AccountType;
  std::string LeadSheetCode;
  std::string ReviewCode;
  std::string OptionCode1;
  std::string OptionCode2;
  std::string WorkPaperRef;
  double Book = 0;
  double Adjusted = 0;
  double Report = 0;
  double Tax = 0;
  std::array<double, 6> History{};  // History[k - 1] is adjusted history year k
  std::int16_t LeadSheetLink = 0;
  std::int16_t JournalLink = 0;
  std::string Remarks;
  double ReportHistory = 0;
  double TaxHistory = 0;
  std::string Subcode;
  std::string TaxCode;
  bool operator==(const ChartRecord&) const = default;
};

// Unpacks a stored record. Bytes beyond what is stored read as blanks
// (texts) and zeros (amounts and links).
void decode_chart(std::string_view stored, ChartRecord& rec);
// Packs a record; each text is blank-padded and cut to its width. Throws
// AmountOutOfRange for an amount the layout cannot hold.
std::string encode_chart(const ChartRecord& rec);
// Makes each text of the record exactly its width (blanks appended, cut).
void pad_chart_texts(ChartRecord& rec);
// The image of an empty record: blanks, zero amounts and links, 10 and 13.
const std::string& empty_chart_record();

// READCHART: reads record n of the open chart into the 20 variables.
void READCHART(const platform::RecordFile& chart, std::int64_t n, ChartRecord& rec);
// WRITECHART: pads the record's texts in the caller's variables, packs them
// and writes record n; the write counts toward the backup reminder. Returns
// false when the error trap answered Skip. An amount the layout cannot hold
// throws AmountOutOfRange before anything is written.
bool WRITECHART(platform::RecordFile& chart, std::int64_t n, ChartRecord& rec);

// Byte offsets (from 0) of the fields that a pass summing the whole chart
// by analytical review code reads straight from a full stored record (with
// get_amount), without unpacking the rest.
namespace chart_offsets {
inline constexpr std::size_t ReviewCode = 32, Adjusted = 58, Report = 66, Tax = 74, History = 82,
                             ReportHistory = 194, TaxHistory = 202;
}  // namespace chart_offsets

// The fields' 0-based byte offsets and widths, for a pass that changes a
// field of every stored record in place.
namespace chartpos {
inline constexpr TextField kNumber{0, 8}, kTitle{8, 18}, kType{28, 2}, kLeadSheet{30, 2},
    kReview{chart_offsets::ReviewCode, 2}, kOption1{34, 5}, kOption2{39, 5}, kWorkPaper{44, 6},
    kRemarks{134, 60}, kSubcode{210, 5}, kTaxCode{215, 5};
inline constexpr std::size_t kBook = 50, kAdjusted = chart_offsets::Adjusted,
                             kReport = chart_offsets::Report, kTax = chart_offsets::Tax,
                             kHistory = chart_offsets::History, kLeadLink = 130,
                             kJournalLink = 132, kReportHistory = chart_offsets::ReportHistory,
                             kTaxHistory = chart_offsets::TaxHistory, kEnd = 238;
}  // namespace chartpos

// The whole chart read in one block, then READCHART record by record from
// memory: for programs that go through all accounts.
class ChartReader {
 public:
  explicit ChartReader(const platform::RecordFile& chart);
  // A chart already read whole (a client's files that are only read).
  explicit ChartReader(std::string bytes) : bytes_(std::move(bytes)) {}
  // Records the file holds, counting a last record that is cut short.
  std::int64_t records() const;
  void READCHART(std::int64_t n, ChartRecord& rec) const;
  // Record n as the file holds it (cut short at its end, empty past it),
  // for the single-field reads below. Inline: passes over the whole chart
  // come through here.
  std::string_view stored(std::int64_t n) const {
    const auto start = static_cast<std::uint64_t>(n - 1) * kChartRecordLength;
    if (n < 1 || start >= bytes_.size()) return {};
    return std::string_view(bytes_).substr(start, kChartRecordLength);
  }

 private:
  std::string bytes_;
};

// Single fields of a stored record, read without unpacking the rest: for
// passes over many accounts that pick a few. Where the record is cut short
// a text reads as blanks and a number as 0. Inline, as they are read for
// every account of such a pass.
inline std::string_view stored_text(std::string_view record, TextField f) {
  constexpr std::string_view kBlanks = "  ";
  return record.size() >= f.offset + f.width ? record.substr(f.offset, f.width)
                                             : kBlanks.substr(0, f.width);
}
inline std::string_view stored_account_type(std::string_view record) {
  return stored_text(record, chartpos::kType);
}
inline std::string_view stored_lead_sheet_code(std::string_view record) {
  return stored_text(record, chartpos::kLeadSheet);
}
inline std::string_view stored_review_code(std::string_view record) {
  return stored_text(record, chartpos::kReview);
}
inline std::int16_t stored_lead_sheet_link(std::string_view record) {
  return record.size() >= chartpos::kLeadLink + 2 ? get_int16(record, chartpos::kLeadLink) : 0;
}
// The twelve balances by kind: 1 book, 2 adjusted, 3 report, 4 tax, 5 to 10
// adjusted history years 1 to 6, 11 report history, 12 tax history.
constexpr int kBalanceKinds = 12;
namespace chartpos {
inline constexpr std::size_t kBalanceOffsets[kBalanceKinds] = {
    kBook,         kAdjusted,     kReport,       kTax,           kHistory,   kHistory + 8,
    kHistory + 16, kHistory + 24, kHistory + 32, kHistory + 40, kReportHistory, kTaxHistory};
}  // namespace chartpos
inline double stored_balance(std::string_view record, int kind) {
  if (kind < 1 || kind > kBalanceKinds) return 0;
  const std::size_t offset = chartpos::kBalanceOffsets[kind - 1];
  return record.size() >= offset + kMbfSize ? get_amount(record, offset) : 0;
}
// Adds `sign` times each of the twelve into sums[kind - 1].
void add_stored_balances(std::string_view record, double sign,
                         std::array<double, kBalanceKinds>& sums);
// The `count` amounts stored side by side from `offset` into out[0] to
// out[count - 1], as get_amount reads each: for passes that read a run of
// them, such as the history years, from every record. The record holds
// them all.
void get_amounts(std::string_view record, std::size_t offset, std::size_t count, double* out);

}  // namespace kova::data
