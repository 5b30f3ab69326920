/*
 * Checks the generated program files against each other and against the review code table. The tax
 * masters come first, as files of fixed-length records in ascending code order. The other two
 * tests lean on them: a tax code in DEFAULT.SYS must stand in the master of its own column, and
 * each column of TAXCONV.SYS must list its master's codes in the same order. A change to one
 * master therefore usually needs matching changes in the other two files. The tests share no state
 * and can run in any order.
 */
#include "chart/programfiles.h"

#include <gtest/gtest.h>

#include <set>

#include "lib/reviewcodes.h"
#include "data/client.h"
#include "data/codefile.h"
#include "data/defaultsys.h"
#include "data/taxconv.h"
#include "data/fields.h"

using namespace kova;
using namespace kova::chart;

namespace {

std::vector<data::CodeDescriptionRecord> records_of(const std::string& bytes) {
  std::vector<data::CodeDescriptionRecord> out;
  // An incomplete last record would be passed on short, so the masters' test asserts a whole
  // number of records before it calls this.
  for (std::size_t at = 0; at < bytes.size(); at += data::kCodeRecordLength)
    out.push_back(data::decode_code(bytes.substr(at, data::kCodeRecordLength)));
  return out;
}

}  // namespace

TEST(ProgramFiles, TaxMastersAreCodeDescriptionFilesInCodeOrder) {
  for (int column = 0; column < data::kTaxColumns; ++column) {
    const ProgramFile f = tax_master_file(column);
    EXPECT_EQ(f.name, tax_master_name(data::kTaxServices[static_cast<std::size_t>(column)].code));
    ASSERT_EQ(f.bytes.size() % data::kCodeRecordLength, 0u) << f.name;
    const auto recs = records_of(f.bytes);
    ASSERT_GE(recs.size(), 10u) << f.name;
    for (std::size_t i = 0; i < recs.size(); ++i) {
      EXPECT_NE(data::trimmed(recs[i].Code), "") << f.name;
      EXPECT_NE(data::trimmed(recs[i].Title), "") << f.name;
      // Bytes 25 to 29 of each 30-byte record stay blank; for the second record that is 55 to 59
      // of the file.
      EXPECT_EQ(f.bytes.substr(i * 30 + 25, 5), "     ") << f.name;
      if (i) {
        // Strictly less, so a duplicate code fails as well as a misplaced one. The order is that
        // of text, not of numbers.
        EXPECT_LT(recs[i - 1].Code, recs[i].Code) << f.name << " record " << i + 1;
      }
    }
  }
  // The service code may carry a trailing blank, which must not get into the file name.
  EXPECT_EQ(tax_master_name("TLSCORP "), "TLSCORP.SYS");
  EXPECT_EQ(tax_master_name("FORM1120"), "FORM1120.SYS");
}

TEST(ProgramFiles, DefaultSysFollowsTheReviewCodeTableAndNamesMasterCodes) {
  const ProgramFile f = default_sys_file();
  EXPECT_EQ(f.name, "DEFAULT.SYS");
  // The exact size is asserted first because the loop cuts records at fixed offsets.
  ASSERT_EQ(f.bytes.size(), std::size_t(data::kDefaultRecords) * data::kDefaultRecordLength);
  std::set<std::string> master_codes[data::kTaxColumns];
  for (int c = 0; c < data::kTaxColumns; ++c)
    for (const auto& r : records_of(tax_master_file(c).bytes))
      master_codes[c].insert(std::string(data::trimmed(r.Code)));
  for (int n = 0; n < data::kDefaultRecords; ++n) {
    const auto rec = data::decode_default(f.bytes.substr(std::size_t(n) * 83, 83));
    const auto& rc = lib::review_codes()[static_cast<std::size_t>(n)];
    EXPECT_EQ(rec.ReviewCode, rc.code);
    EXPECT_EQ(rec.Name, rc.name);
    EXPECT_EQ(rec.AccountType, rc.group);
    // Statistics codes and "00" must have no lead sheet code, and the rest must have one.
    if (lib::is_statistics_code(rc.code) || rc.code == "00") {
      EXPECT_EQ(rec.LeadSheetCode, "") << rc.code;
    } else {
      EXPECT_NE(rec.LeadSheetCode, "") << rc.code;
    }
    for (int c = 0; c < data::kTaxColumns; ++c) {
      const std::string& code = rec.TaxCodes[static_cast<std::size_t>(c)];
      // A service may have no line for a review code, so a blank is allowed here.
      if (!code.empty()) {
        EXPECT_TRUE(master_codes[c].count(code)) << rc.code << " " << code;
      }
    }
  }
  // Income taxes stand only in the corporate services' lists.
  const auto taxes = data::decode_default(f.bytes.substr(31 * 83, 83));
  // Record 32, from byte 2573, is picked by position; this stops the test if the table's order has
  // changed.
  ASSERT_EQ(taxes.ReviewCode, "78");
  EXPECT_NE(taxes.TaxCodes[0], "");
  EXPECT_EQ(taxes.TaxCodes[2], "");
  EXPECT_EQ(taxes.TaxCodes[3], "");
}

TEST(ProgramFiles, TaxConvHasARowForEveryLineOfTheMasters) {
  const ProgramFile f = tax_conversion_file();
  EXPECT_EQ(f.name, "TAXCONV.SYS");
  const auto rows = data::parse_tax_conversion(f.bytes);
  ASSERT_GE(rows.size(), 10u);
  for (int c = 0; c < data::kTaxColumns; ++c) {
    std::vector<std::string> master, table;
    for (const auto& r : records_of(tax_master_file(c).bytes))
      master.emplace_back(data::trimmed(r.Code));
    for (const auto& row : rows) {
      EXPECT_NE(row.fields[6], "");
      // Blank cells are skipped, so the comparison below catches a code that is missing, extra,
      // repeated or out of order.
      if (!row.fields[static_cast<std::size_t>(c)].empty())
        table.push_back(row.fields[static_cast<std::size_t>(c)]);
    }
    EXPECT_EQ(table, master) << "service " << c + 1;
  }
  // The income tax line is blank for the services of partnerships and S
  // corporations, and converts to them as blanks.
  EXPECT_EQ(data::converted_tax_code(rows, 1, 3, "311"), "");
  EXPECT_EQ(data::converted_tax_code(rows, 2, 4, "C101"), "P101");
}
