#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "data/chart.h"
#include "data/write_hook.h"
#include "platform/dos.h"
#include "testkit/errortrap.h"
#include "testkit/hexbytes.h"
#include "testkit/tempdir.h"

using kova::testkit::hex;
using namespace kova::data;

namespace {

// A chart record laid out by hand, position by position.
std::string hand_made_record() {
  std::string r;
  r += "1000    ";                       // 1-8 account number
  r += "Cash in bank      ";             // 9-26 title
  r += "  ";                             // 27-28
  r += "AC";                             // 29-30 account type
  r += "10";                             // 31-32 lead sheet code
  r += "01";                             // 33-34 review code
  r += "OP1  ";                          // 35-39 option code 1
  r += "OP2X ";                          // 40-44 option code 2
  r += "WP-01 ";                         // 45-50 work paper reference
  r += hex("00 00 00 00 00 20 71 91");   // 51-58 book 123456 (1,234.56)
  r += hex("00 00 00 00 00 00 80 81");   // 59-66 adjusted -1 (-0.01)
  r += hex("00 00 00 00 00 00 00 00");   // 67-74 report 0
  r += hex("f8 ff ff ff ff ff 7f b5");   // 75-82 tax 2^53 - 1
  r += hex("00 00 00 00 00 00 00 81");   // 83-90 history 1: 1
  r += hex("00 00 00 00 00 00 20 84");   // history 2: 10
  r += hex("00 00 00 00 00 20 f1 91");   // history 3: -123456
  r += hex("00 00 00 00 00 00 00 00");   // history 4: 0
  r += hex("00 00 00 00 00 00 00 80");   // history 5: 0.5 (not whole cents)
  r += hex("00 00 00 00 00 00 00 00");   // 123-130 history 6: 0
  r += hex("2a 00");                     // 131-132 lead sheet link 42
  r += hex("ff ff");                     // 133-134 journal link -1
  r += std::string("Remarks: reconciled monthly") + std::string(33, ' ');  // 135-194
  r += hex("00 00 00 00 00 00 a0 84");   // 195-202 report history -10
  r += hex("00 00 00 00 00 00 00 8a");   // 203-210 tax history 512
  r += "SUB01";                          // 211-215 subcode
  r += "TX001";                          // 216-220 tax code
  r += std::string(18, ' ');             // 221-238
  r += "\n\r";                           // 239-240: 10, 13
  return r;
}

ChartRecord expected_record() {
  ChartRecord c;
  c.AccountNumber = "1000    ";
  c.Title = "Cash in bank      ";
  c.AccountType = "AC";
  c.LeadSheetCode = "10";
  c.ReviewCode = "01";
  c.OptionCode1 = "OP1  ";
  c.OptionCode2 = "OP2X ";
  c.WorkPaperRef = "WP-01 ";
  c.Book = 123456;
  c.Adjusted = -1;
  c.Report = 0;
  c.Tax = 9007199254740991.0;
  c.History = {1, 10, -123456, 0, 0.5, 0};
  c.LeadSheetLink = 42;
  c.JournalLink = -1;
  c.Remarks = std::string("Remarks: reconciled monthly") + std::string(33, ' ');
  c.ReportHistory = -10;
  c.TaxHistory = 512;
  c.Subcode = "SUB01";
  c.TaxCode = "TX001";
  return c;
}

}  // namespace

TEST(ChartRecord, HandMadeImageRoundTrips) {
  const std::string image = hand_made_record();
  ASSERT_EQ(image.size(), 240u);
  ChartRecord read;
  decode_chart(image, read);
  EXPECT_EQ(read, expected_record());
  EXPECT_EQ(encode_chart(expected_record()), image);
}

// Texts are padded and cut to their widths; the blank runs and the end
// bytes are written whatever the variables hold.
TEST(ChartRecord, TextsArePaddedAndCutAndTheFillersWritten) {
  ChartRecord c;
  c.AccountNumber = "7";
  c.Title = "Accumulated depreciation";  // 25 characters
  c.Remarks = std::string(70, 'r');
  pad_chart_texts(c);
  EXPECT_EQ(c.Title, "Accumulated deprec");
  EXPECT_EQ(c.AccountNumber, "7       ");
  EXPECT_EQ(c.Remarks, std::string(60, 'r'));
  EXPECT_EQ(c.TaxCode, "     ");
  const std::string r = encode_chart(c);
  EXPECT_EQ(r.substr(0, 28), "7       Accumulated deprec  ");
  EXPECT_EQ(r.substr(220, 18), std::string(18, ' '));
  EXPECT_EQ(r[238], 10);
  EXPECT_EQ(r[239], 13);
  // All-zero amounts are stored with exponent byte 0 and read back as 0.
  for (std::size_t at : {50u, 58u, 66u, 74u, 82u, 122u, 194u, 202u})
    EXPECT_EQ(r.substr(at, 8), std::string(8, '\0')) << at;
}

// A record the file holds only in part reads as blanks and zeros beyond
// what is stored; control characters in a text field are read as stored.
TEST(ChartRecord, ShortRecordsReadAsBlanksAndZeros) {
  const std::string image = hand_made_record();
  ChartRecord c;
  decode_chart(std::string_view(image).substr(0, 62), c);  // cut inside the adjusted balance
  EXPECT_EQ(c.AccountNumber, "1000    ");
  EXPECT_EQ(c.Book, 123456);
  EXPECT_EQ(c.Adjusted, 0);
  EXPECT_EQ(c.Remarks, std::string(60, ' '));
  EXPECT_EQ(c.TaxCode, "     ");
  EXPECT_EQ(c.LeadSheetLink, 0);

  decode_chart("", c);
  ChartRecord blank;
  pad_chart_texts(blank);
  EXPECT_EQ(c, blank);

  std::string odd = image;
  odd.replace(8, 3, "\x01\x1b\x7f");
  decode_chart(odd, c);
  EXPECT_EQ(c.Title.substr(0, 3), "\x01\x1b\x7f");
}

TEST(ChartFile, WriteChartLeavesThePaddedTextsAndCountsTheWrite) {
  kova::testkit::TempDrives drives;
  int writes = 0;
  set_write_hook([&] { ++writes; });
  kova::platform::RecordFile chart("CHART.ABC", kChartRecordLength);
  ChartRecord c = expected_record();
  c.Title = "Cash in bank";  // padded by the write
  c.AccountNumber = "1000";
  ASSERT_TRUE(WRITECHART(chart, 2, c));
  EXPECT_EQ(c.Title, "Cash in bank      ");
  EXPECT_EQ(c.AccountNumber, "1000    ");
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(chart.get(2), hand_made_record());

  ChartRecord back;
  READCHART(chart, 2, back);
  EXPECT_EQ(back, expected_record());
  READCHART(chart, 1, back);  // the gap before record 2 reads as zero bytes
  EXPECT_EQ(back.Book, 0);
  READCHART(chart, 9, back);  // past the end: blanks and zeros
  EXPECT_EQ(back.AccountNumber, "        ");
  EXPECT_EQ(back.Tax, 0);
  set_write_hook({});
}

// An amount the layout cannot hold is refused before anything is written.
TEST(ChartFile, AnAmountTooLargeIsRefusedAndTheRecordKept) {
  kova::testkit::TempDrives drives;
  kova::platform::RecordFile chart("CHART.ABC", kChartRecordLength);
  ChartRecord c = expected_record();
  ASSERT_TRUE(WRITECHART(chart, 1, c));
  c.Book = 1e40;
  EXPECT_THROW(WRITECHART(chart, 1, c), AmountOutOfRange);
  EXPECT_EQ(chart.get(1), hand_made_record());
}

// The block reader gives each record as READCHART does, the last one cut
// short included.
TEST(ChartFile, ChartReaderGivesWhatReadChartGives) {
  kova::testkit::TempDrives drives;
  const std::string image = hand_made_record();
  kova::testkit::write_host_file(drives.host('C', "CHART.ABC"), image + image.substr(0, 100));
  kova::platform::RecordFile chart("CHART.ABC", kChartRecordLength);
  ChartReader reader(chart);
  EXPECT_EQ(reader.records(), 2);
  for (int n : {1, 2, 3}) {
    ChartRecord a, b;
    READCHART(chart, n, a);
    reader.READCHART(n, b);
    EXPECT_EQ(a, b) << n;
  }
  ChartRecord second;
  reader.READCHART(2, second);
  EXPECT_EQ(second.AccountNumber, "1000    ");
  EXPECT_EQ(second.Tax, 9007199254740991.0);  // within the 100 bytes
  EXPECT_EQ(second.Remarks, std::string(60, ' '));
}

// The twelve balances are added two at a time; each sum must be what the
// balance of that kind read alone adds: rounding ties, a carry into the
// exponent, the largest pattern, zero with other bytes set, both signs.
TEST(ChartRecord, AddedBalancesAreTheBalancesOfEachKind) {
  const char* const patterns[] = {
      "ff ff ff ff ff ff 7f 81", "ff ff ff ff ff ff ff 81", "04 00 00 00 00 00 00 81",
      "0c 00 00 00 00 00 00 81", "05 00 00 00 00 00 00 81", "fb ff ff ff ff ff 7f b5",
      "ff ff ff ff ff ff 7f ff", "ff ff ff ff ff ff ff ff", "12 34 56 78 9a bc de 00",
      "00 00 00 00 00 00 80 00", "00 00 00 00 00 00 00 01", "00 00 00 00 00 00 80 81",
      "f8 ff ff ff ff ff 7f ff",
  };
  constexpr std::size_t kPatterns = std::size(patterns);
  for (std::size_t shift = 0; shift < kPatterns; ++shift) {
    std::string record = encode_chart(ChartRecord{});
    for (int kind = 1; kind <= kBalanceKinds; ++kind) {
      const std::string bytes = hex(patterns[(shift + static_cast<std::size_t>(kind)) % kPatterns]);
      record.replace(chartpos::kBalanceOffsets[kind - 1], kMbfSize, bytes);
    }
    // The sums already held are added to, bit for bit as one add each
    // would: a zero added to -0 included.
    for (const double start : {0.0, -0.0, 7.0}) {
      for (const double sign : {1.0, -1.0, 0.5}) {
        std::array<double, kBalanceKinds> sums;
        sums.fill(start);
        add_stored_balances(record, sign, sums);
        for (int kind = 1; kind <= kBalanceKinds; ++kind) {
          const double expected = start + sign * stored_balance(record, kind);
          EXPECT_EQ(std::bit_cast<std::uint64_t>(sums[static_cast<std::size_t>(kind - 1)]),
                    std::bit_cast<std::uint64_t>(expected))
              << "kind " << kind << ", rotation " << shift << ", sign " << sign << ", sum " << start;
        }
      }
    }
    // A run read at once, of each length and from either lane.
    for (std::size_t count = 1; count <= 6; ++count) {
      std::array<double, 6> run{};
      get_amounts(record, chartpos::kHistory, count, run.data());
      for (std::size_t k = 0; k < count; ++k)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(run[k]),
                  std::bit_cast<std::uint64_t>(stored_balance(record, 5 + static_cast<int>(k))))
            << "year " << k + 1 << " of " << count << ", rotation " << shift;
    }
  }
}
