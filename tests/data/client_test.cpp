/*
 * Checks the byte layouts of the client record and the header counters, first in memory and then
 * through files on temporary drives. hand_made_client lays out 335 bytes and expected_client gives
 * the values they stand for, so decoding and encoding are each held against a fixed answer and not
 * merely against one another. Other tests alter or shorten that image to reach the edge cases. The
 * file test also counts writes through the hook, which has to be in place before the first read.
 */
#include <gtest/gtest.h>

#include "data/client.h"
#include "data/header.h"
#include "data/write_hook.h"
#include "platform/dos.h"
#include "testkit/hexbytes.h"
#include "testkit/tempdir.h"

using kova::testkit::hex;
using kova::testkit::read_host_file;
using kova::testkit::write_host_file;
using namespace kova::data;

namespace {

// Pads to the field width and cuts anything longer, so a text of the wrong length cannot shift the
// fields that follow it.
std::string text(std::string_view s, std::size_t width) {
  std::string out(s);
  out.resize(width, ' ');
  return out;
}

// A client record laid out by hand, byte for byte.
std::string hand_made_client() {
  std::string r;
  r += text("Acme Widgets Ltd", 40);          // 1-40
  r += text("12 Main Street", 30);            // 41-70
  r += text("Suite 4", 30);                   // 71-100
  r += text("Springfield", 30);               // 101-130
  r += text("12-3456789", 14);                // 131-144
  r += text("RES 10", 10);                    // 145-154
  r += "123124";                              // 155-160 fiscal year end
  r += "011525";                              // 161-166 run date
  r += "123123" "123122" "      " "123120" "123119" "123118";  // 167-202
  r += hex("00 00 00 00 00 20 71 91");        // 203-210 book 123456
  r += hex("00 00 00 00 00 00 80 81");        // 211-218 adjusted -1
  r += hex("00 00 00 00 00 00 00 00");        // 219-226 report 0
  r += hex("f8 ff ff ff ff ff 7f b5");        // 227-234 tax 2^53 - 1
  for (int k = 0; k < 5; ++k) r += hex("00 00 00 00 00 00 00 81");  // history totals 1-5: 1
  r += hex("00 00 00 00 00 00 20 84");        // history total 6: 10
  r += hex("00 00 00 00 00 20 f1 91");        // 283-290 net income -123456
  // expected_client has no value for these three bytes, because encode_client takes the code as an
  // argument; the round trip passes the same ABC.
  r += "ABC";                                 // 291-293 client code
  r += "TLSCORP ";                            // 294-301
  // Fourteen characters, two control bytes and 18 zero bytes make up the 34 of this field. The
  // zeros are built by count, since a plain literal would end at the first of them.
  r += std::string("reserved bytes\x01\x02") + std::string(18, '\0');  // 302-335
  return r;
}

// Names and addresses are expected without their padding, while the tax service keeps its trailing
// blank and the blank third history date keeps its six.
ClientRecord expected_client() {
  ClientRecord c;
  c.Name = "Acme Widgets Ltd";
  c.Address1 = "12 Main Street";
  c.Address2 = "Suite 4";
  c.Address3 = "Springfield";
  c.ClientNumber = "12-3456789";
  c.ReservedField = "RES 10";
  c.FiscalYearEnd = "123124";
  c.RunDate = "011525";
  c.HistoryYearEnd = {"123123", "123122", "      ", "123120", "123119", "123118"};
  c.BookTotal = 123456;
  c.AdjustedTotal = -1;
  c.ReportTotal = 0;
  c.TaxTotal = 9007199254740991.0;
  c.HistoryTotal = {1, 1, 1, 1, 1, 10};
  c.NetIncome = -123456;
  c.TaxService = "TLSCORP ";
  c.ReservedTail = std::string("reserved bytes\x01\x02") + std::string(18, '\0');
  return c;
}

// What an empty file reads as: blank dates, empty texts, zero amounts.
ClientRecord blank_client() {
  // Fields not set here stay at ClientRecord's defaults, so those defaults must agree with what
  // decode_client gives for no bytes at all.
  ClientRecord c;
  c.FiscalYearEnd = c.RunDate = "      ";
  c.HistoryYearEnd.fill("      ");
  return c;
}

}  // namespace

TEST(ClientRecord, HandMadeImageRoundTrips) {
  const std::string image = hand_made_client();
  ASSERT_EQ(image.size(), 335u);
  EXPECT_EQ(decode_client(image), expected_client());
  EXPECT_EQ(encode_client(expected_client(), "ABC"), image);
}

// The client code is taken from the caller whatever the record held;
// texts are cut to their widths.
TEST(ClientRecord, WritingPutsTheClientCodeAndCutsTheTexts) {
  ClientRecord c = expected_client();
  c.Name = std::string(45, 'N');
  c.FiscalYearEnd = "1231";
  const std::string r = encode_client(c, "XY");
  // The 41st byte is the 1 of "12 Main Street", which shows that the long name was cut and did not
  // run into the address.
  EXPECT_EQ(r.substr(0, 41), std::string(40, 'N') + "1");
  EXPECT_EQ(r.substr(154, 6), "1231  ");
  EXPECT_EQ(r.substr(290, 3), "XY ");
  EXPECT_EQ(decode_client(r).HistoryYearEnd[2], "      ");
}

TEST(ClientRecord, AnUnknownTaxServiceReadsAsForm1120) {
  const struct {
    const char* stored;
    const char* code;
    const char* name;
  } cases[] = {
      {"        ", "FORM1120", "FORM 1120 Tax codes"},
      {"TURBOTAX", "FORM1120", "FORM 1120 Tax codes"},
      {"tlscorp ", "FORM1120", "FORM 1120 Tax codes"},
      {"NONE    ", "NONE    ", "No Tax Service     "},
      {"KOVATAX ", "KOVATAX ", "KOVA-TAX           "},
      {"TLSPART ", "TLSPART ", "TLS - Partnership  "},
  };
  // Offset 293 counts from zero and is position 294 of the layout. The lower-case entry falls back
  // too, so the codes are compared with case.
  for (const auto& c : cases) {
    std::string image = hand_made_client();
    image.replace(293, 8, c.stored);
    const ClientRecord rec = decode_client(image);
    EXPECT_EQ(rec.TaxService, c.code) << c.stored;
    EXPECT_EQ(tax_service_name(rec.TaxService), c.name) << c.stored;
    // The fallback is also what gets written: a record with an unknown service does not keep its
    // stored code after a read and a write.
    EXPECT_EQ(encode_client(rec, "ABC").substr(293, 8), c.code) << c.stored;
  }
}

TEST(ClientRecord, ShortRecordReadsAsBlanksAndZeros) {
  const std::string image = hand_made_client();
  // 206 bytes end four bytes into the book total at 203-210, just past the last history date, so
  // the dates are whole and a half-stored amount counts as zero.
  const ClientRecord rec = decode_client(std::string_view(image).substr(0, 206));
  EXPECT_EQ(rec.Name, "Acme Widgets Ltd");
  EXPECT_EQ(rec.HistoryYearEnd[5], "123118");
  EXPECT_EQ(rec.BookTotal, 0);  // cut inside the amount
  EXPECT_EQ(rec.NetIncome, 0);
  EXPECT_EQ(rec.TaxService, "FORM1120");
  EXPECT_EQ(rec.ReservedTail, std::string(34, ' '));
  EXPECT_EQ(decode_client(""), blank_client());
}

// Every write counts once toward the backup reminder; a missing file is
// created and reads as blanks and zeros; the reserved bytes survive a read
// and a write.
TEST(ClientFiles, ReadAndWriteThroughTheFiles) {
  kova::testkit::TempDrives drives;
  int writes = 0;
  // The lambda refers to the local counter, so the hook is cleared at the end of the test, before
  // that counter goes away.
  set_write_hook([&] { ++writes; });

  ClientRecord fresh = read_client_record("CLIEN.ABC");
  EXPECT_EQ(fresh, blank_client());
  EXPECT_TRUE(kova::platform::file_exists("CLIEN.ABC"));

  // This replaces the file from the host side, past the write hook, and so adds nothing to the
  // count.
  write_host_file(drives.host('C', "CLIEN.ABC"), hand_made_client());
  const ClientRecord rec = read_client_record("CLIEN.ABC");
  EXPECT_EQ(rec, expected_client());
  ASSERT_TRUE(write_client_record("CLIEN.ABC", rec, "Q1 "));
  std::string expected = hand_made_client();
  expected.replace(290, 3, "Q1 ");
  EXPECT_EQ(read_host_file(drives.host('C', "CLIEN.ABC")), expected);

  HeaderCounters counters;
  // Counters are numbered from 1, and a different value in each would expose two records that were
  // swapped.
  for (int r = 1; r <= kHeaderRecords; ++r) counters[r] = static_cast<std::int16_t>(r * 100);
  counters[headr::Reserved] = -2;
  ASSERT_TRUE(write_header_counters("HEADR.ABC", counters));
  // The hook was already set when the missing file was created by the first read, so a total of 2
  // also shows that the creation was not counted.
  EXPECT_EQ(writes, 2);  // one for the client record, one for all 13 counters
  EXPECT_EQ(read_header_counters("HEADR.ABC"), counters);
  set_write_hook({});
}

TEST(HeaderCounters, HandMadeImageRoundTrips) {
  // Thirteen signed 16-bit words with the low byte first: the last pair, 0d 01, is 13 + 256 = 269.
  const std::string image = hex("05 00 ff ff 00 80 ff 7f 01 00 02 00 03 00 01 00 "
                                "07 00 0a 00 0b 00 0c 00 0d 01");
  HeaderCounters c;
  c.values = {5, -1, -32768, 32767, 1, 2, 3, 1, 7, 10, 11, 12, 269};
  EXPECT_EQ(decode_header(image), c);
  EXPECT_EQ(encode_header(c), image);
  EXPECT_EQ(c[headr::Accounts], 5);
  EXPECT_EQ(c[headr::Option2Codes], 269);
}

// A header file that ends early reads its missing counters as 0.
TEST(HeaderCounters, MissingCountersReadAsZero) {
  kova::testkit::TempDrives drives;
  write_host_file(drives.host('C', "HEADR.ABC"), hex("2c 01 09 00 07"));
  const HeaderCounters c = read_header_counters("HEADR.ABC");
  EXPECT_EQ(c[headr::Accounts], 300);
  EXPECT_EQ(c[headr::LeadSheets], 9);
  EXPECT_EQ(c[headr::Entries], 7);  // the one byte stored
  for (int r = 4; r <= kHeaderRecords; ++r) EXPECT_EQ(c[r], 0) << r;
  EXPECT_EQ(read_header_counters("HEADR.NEW"), HeaderCounters{});
}
