/*
 * Converts chart records between their 240 stored bytes and a ChartRecord, one at a time from the
 * open file or from a copy of the whole file in memory. Short records are first completed from the
 * empty record, so the unpacking itself can rely on full length. Passes that only sum or pick
 * amounts skip the unpacking: they convert amounts straight from the bytes, two at a time where
 * SSE2 is there, and both routes must give the same doubles.
 */
#include "data/chart.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "data/fields.h"
#include "data/write_hook.h"

namespace kova::data {

namespace {

using namespace chartpos;

// Reading a whole chart into one record's variables reuses their storage.
void take(std::string& out, const char* record, TextField f) {
  if (out.size() == f.width) {
    std::memcpy(out.data(), record + f.offset, f.width);
  } else {
    out.assign(record + f.offset, f.width);
  }
}

// Unpacks a full 240-byte record.
void decode_full(const char* p, ChartRecord& rec) {
  const std::string_view r(p, kChartRecordLength);
  take(rec.AccountNumber, p, kNumber);
  take(rec.Title, p, kTitle);
  take(rec.AccountType, p, kType);
  take(rec.LeadSheetCode, p, kLeadSheet);
  take(rec.ReviewCode, p, kReview);
  take(rec.OptionCode1, p, kOption1);
  take(rec.OptionCode2, p, kOption2);
  take(rec.WorkPaperRef, p, kWorkPaper);
  rec.Book = get_amount(r, kBook);
  rec.Adjusted = get_amount(r, kAdjusted);
  rec.Report = get_amount(r, kReport);
  rec.Tax = get_amount(r, kTax);
  for (std::size_t k = 0; k < rec.History.size(); ++k)
    rec.History[k] = get_amount(r, kHistory + kMbfSize * k);
  rec.LeadSheetLink = get_int16(r, kLeadLink);
  rec.JournalLink = get_int16(r, kJournalLink);
  take(rec.Remarks, p, kRemarks);
  rec.ReportHistory = get_amount(r, kReportHistory);
  rec.TaxHistory = get_amount(r, kTaxHistory);
  take(rec.Subcode, p, kSubcode);
  take(rec.TaxCode, p, kTaxCode);
}

}  // namespace

const std::string& empty_chart_record() {
  // Built once, at the first call. encode_chart must not call this function in turn, or the
  // initialisation would re-enter itself.
  static const std::string empty = encode_chart(ChartRecord{});
  return empty;
}

void decode_chart(std::string_view stored, ChartRecord& rec) {
  if (stored.size() >= static_cast<std::size_t>(kChartRecordLength)) {
    decode_full(stored.data(), rec);
  } else {
    // The completed copy is a temporary that lives to the end of this statement, long enough as
    // decode_full copies what it reads.
    decode_full(completed(stored, empty_chart_record()).data(), rec);
  }
}

std::string encode_chart(const ChartRecord& rec) {
  std::string out(kChartRecordLength, ' ');
  put_text(out, kNumber, rec.AccountNumber);
  put_text(out, kTitle, rec.Title);
  put_text(out, kType, rec.AccountType);
  put_text(out, kLeadSheet, rec.LeadSheetCode);
  put_text(out, kReview, rec.ReviewCode);
  put_text(out, kOption1, rec.OptionCode1);
  put_text(out, kOption2, rec.OptionCode2);
  put_text(out, kWorkPaper, rec.WorkPaperRef);
  put_amount(out, kBook, rec.Book);
  put_amount(out, kAdjusted, rec.Adjusted);
  put_amount(out, kReport, rec.Report);
  put_amount(out, kTax, rec.Tax);
  // Year 1 lands at offset 82 and year 6 at 82 + 8 * 5 = 122, ending at 130 where the lead sheet
  // link begins.
  for (std::size_t k = 0; k < rec.History.size(); ++k)
    put_amount(out, kHistory + kMbfSize * k, rec.History[k]);
  put_int16(out, kLeadLink, rec.LeadSheetLink);
  put_int16(out, kJournalLink, rec.JournalLink);
  put_text(out, kRemarks, rec.Remarks);
  put_amount(out, kReportHistory, rec.ReportHistory);
  put_amount(out, kTaxHistory, rec.TaxHistory);
  put_text(out, kSubcode, rec.Subcode);
  put_text(out, kTaxCode, rec.TaxCode);
  out[kEnd] = 10;
  out[kEnd + 1] = 13;
  return out;
}

void pad_chart_texts(ChartRecord& rec) {
  for (auto [text, f] : {std::pair{&rec.AccountNumber, kNumber}, {&rec.Title, kTitle},
                         {&rec.AccountType, kType}, {&rec.LeadSheetCode, kLeadSheet},
                         {&rec.ReviewCode, kReview}, {&rec.OptionCode1, kOption1},
                         {&rec.OptionCode2, kOption2}, {&rec.WorkPaperRef, kWorkPaper},
                         {&rec.Remarks, kRemarks}, {&rec.Subcode, kSubcode},
                         {&rec.TaxCode, kTaxCode}})
    pad_in_place(*text, f.width);
}

void READCHART(const platform::RecordFile& chart, std::int64_t n, ChartRecord& rec) {
  decode_chart(chart.stored(n), rec);
}

bool WRITECHART(platform::RecordFile& chart, std::int64_t n, ChartRecord& rec) {
  // The caller's texts stay padded even when the put is refused or the packing throws.
  pad_chart_texts(rec);
  if (!chart.put(n, encode_chart(rec))) return false;
  counted_write();
  return true;
}

// Takes a snapshot: a record written to the file afterwards is not seen through this reader.
ChartReader::ChartReader(const platform::RecordFile& chart) : bytes_(chart.read_all()) {}

std::int64_t ChartReader::records() const {
  // Rounds up: 500 bytes give (500 + 239) / 240 = 3 records, the third holding 20 bytes.
  return static_cast<std::int64_t>((bytes_.size() + kChartRecordLength - 1) / kChartRecordLength);
}

void ChartReader::READCHART(std::int64_t n, ChartRecord& rec) const {
  decode_chart(stored(n), rec);
}

#if defined(__SSE2__)
namespace {

// mbf_to_double of the two amounts at `bytes`, side by side: the same steps
// on two lanes (a 64-bit lane compared equal as both of its halves).
__m128d two_amounts(const char* bytes) {
  using namespace mbf_layout;
  const __m128i raw = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
  // The top byte is the exponent, the bit below it the sign, and the rest the fraction.
  const __m128i exponent = _mm_srli_epi64(raw, 56);
  const __m128i wide = _mm_and_si128(raw, _mm_set1_epi64x(static_cast<long long>(kFractionMask)));
  // Rounds to nearest, ties to even. With three bits dropped under_half is 3: a remainder of 4
  // makes 4 + 3 = 7, no carry, after an even last kept bit, and 4 + 3 + 1 = 8, a carry, after an
  // odd one.
  const __m128i last_kept = _mm_and_si128(_mm_srli_epi64(wide, kDropped), _mm_set1_epi64x(1));
  const __m128i under_half = _mm_set1_epi64x((1 << (kDropped - 1)) - 1);
  const __m128i fraction =
      _mm_srli_epi64(_mm_add_epi64(_mm_add_epi64(wide, under_half), last_kept), kDropped);
  // Adding rather than or-ing lets a fraction that rounded up to a full 2^52 carry into the
  // exponent, which is the right result.
  __m128i magnitude = _mm_add_epi64(
      _mm_slli_epi64(_mm_add_epi64(exponent, _mm_set1_epi64x(kExponentShift)), kIeeeFractionBits),
      fraction);
  const __m128i too_large = _mm_set1_epi64x(
      static_cast<long long>(kMaxMbfExponent + kExponentShift + 1) << kIeeeFractionBits);
  // Only the largest exponent with such a carry reaches too_large; taking one off leaves the
  // largest double below it.
  const __m128i halves_equal = _mm_cmpeq_epi32(magnitude, too_large);
  const __m128i equal = _mm_and_si128(halves_equal, _mm_shuffle_epi32(halves_equal, 0xB1));
  magnitude = _mm_add_epi64(magnitude, equal);  // all ones: one less
  const __m128i sign = _mm_slli_epi64(_mm_srli_epi64(raw, kFractionBits), 63);
  // The exponent fits the low half of its lane: its test decides the lane.
  const __m128i zero = _mm_shuffle_epi32(_mm_cmpeq_epi32(exponent, _mm_setzero_si128()), 0xA0);
  // A zero exponent clears the whole lane, sign included, so the result is +0 whatever the other
  // bits hold.
  return _mm_castsi128_pd(_mm_andnot_si128(zero, _mm_or_si128(sign, magnitude)));
}

}  // namespace
#endif

void add_stored_balances(std::string_view record, double sign,
                         std::array<double, kBalanceKinds>& sums) {
  if (record.size() < static_cast<std::size_t>(kChartRecordLength)) {
    // A cut record still adds the balances it holds whole: 100 bytes reach history year 2 (90 + 8
    // = 98) but not year 3 (98 + 8 = 106), which counts as 0.
    for (int kind = 1; kind <= kBalanceKinds; ++kind)
      sums[static_cast<std::size_t>(kind - 1)] += sign * stored_balance(record, kind);
    return;
  }
#if defined(__SSE2__)
  // Two at a time: the book balance to the last history year lie side by
  // side, and the report and tax history.
  static_assert([] {
    for (std::size_t k = 0; k < kBalanceKinds; k += 2)
      if (kBalanceOffsets[k + 1] != kBalanceOffsets[k] + kMbfSize) return false;
    return kBalanceKinds % 2 == 0;
  }());
  const __m128d signs = _mm_set1_pd(sign);
  // Two zeros (exponent bytes 0) are passed over where adding them leaves
  // the sums as they are: a sign of -1 adds -0, which leaves every sum; +1
  // adds +0, which leaves every sum but -0.
  const bool minus = sign == -1.0, plus = sign == 1.0;
  const auto not_minus_zero = [](double v) {
    return std::bit_cast<std::uint64_t>(v) != std::bit_cast<std::uint64_t>(-0.0);
  };
  for (std::size_t k = 0; k < sums.size(); k += 2) {
    const char* const at = record.data() + kBalanceOffsets[k];
    if ((at[kMbfSize - 1] | at[2 * kMbfSize - 1]) == 0 &&
        (minus || (plus && not_minus_zero(sums[k]) && not_minus_zero(sums[k + 1]))))
      continue;
    const __m128d amounts = two_amounts(at);
    _mm_storeu_pd(&sums[k], _mm_add_pd(_mm_loadu_pd(&sums[k]), _mm_mul_pd(signs, amounts)));
  }
#else
  for (std::size_t k = 0; k < sums.size(); ++k) sums[k] += sign * get_amount(record, kBalanceOffsets[k]);
#endif
}

void get_amounts(std::string_view record, std::size_t offset, std::size_t count, double* out) {
  std::size_t k = 0;
#if defined(__SSE2__)
  for (; k + 2 <= count; k += 2)
    _mm_storeu_pd(out + k, two_amounts(record.data() + offset + k * kMbfSize));
#endif
  // Takes what the pairs leave: of 5 amounts the last, or all of them without SSE2.
  for (; k < count; ++k) out[k] = get_amount(record, offset + k * kMbfSize);
}

}  // namespace kova::data
