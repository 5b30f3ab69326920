// The tax code conversion, entered as TOOLKITS starts it ("TAXCONV"), on a
// client of TLS - Corporate with a small TAXCONV.SYS and master file.
#include <gtest/gtest.h>

#include "data/chart.h"
#include "data/codefile.h"
#include "data/fields.h"
#include "data/header.h"
#include "tagshift_session.h"
#include "testkit/crashpoints.h"
#include "testkit/filesize_limit.h"
#include "testkit/fixture_client.h"

using namespace kova;
using testing_chart::Installed;
using testing_chart::run_tagshift;
using testing_chart::shown;
using testkit::FixtureClient;
using testkit::read_host_file;

namespace {

// Service 2's codes stand for service 4's P-1 and p-2 (the
// second A-1 row comes too late); the short last row still names P-3.
constexpr const char* kTable =
    "x,A-1,y,P-1,e,f,Line one\r\n"
    "x,A-1,y,P-9,e,f,\"Second, too late\"\r\n"
    "\r\n"
    "x, a-2 ,y,p-2,e,f,Lower case\r\n"
    "x,B-3,y,P-3\r\n";

// run() fills block, script and before, so a test calls it first and then compares the client's
// files with the image taken just ahead of the conversion.
class TaxConversion : public ::testing::Test {
 protected:
  // installed is built from fx, which works because fx is declared before it. fx.write() comes
  // after the changes to the client, accounts and codes, as it is what puts them on disk.
  TaxConversion() : installed(fx, {"TOOLKITS"}) {
    fx.client.TaxService = "TLSCORP ";
    // One account for each outcome of the lookup: A-1 has two rows, a-2 matches a cell with blanks
    // round it, ZZZ has no row, the empty code has nothing to look up, and B-3 sits in a row cut
    // off after the new code.
    for (const char* code : {"A-1", "a-2", "ZZZ", "", "B-3"})
      fx.add_account("1000" + std::to_string(fx.accounts.size()), "Account", "AC").TaxCode = code;
    // A single old description lets the tests tell a kept file (count 1) from a copied one (2) and
    // an emptied one (0).
    fx.add_code(FixtureClient::kTaxCodes, "A-1", "Old one");
    fx.write();
    write_program_files();
  }

  // Called again by the test that removes or empties these files, to put both back between its
  // cases.
  void write_program_files() {
    fx.write_program_file("TAXCONV.SYS", kTable);
    // A master whose third record has a blank code: two records are copied.
    fx.write_program_file("TLSPART.SYS", data::encode_code("P-1", "Partner one") +
                                             data::encode_code("P-2", "Partner two") +
                                             data::encode_code("", "No code") +
                                             data::encode_code("P-4", "After the end"));
  }

  // The image is taken after the test's own preparations, so these do not count as changes. The
  // script outlives the call, which is why its captured screens can still be read, until the next
  // run replaces it.
  testing_chart::Outcome run(const std::string& keys) {
    before = testkit::folder_image(folder());
    block = fx.block();
    script.emplace(keys);
    return run_tagshift(block, "TAXCONV");
  }

  std::filesystem::path folder() const { return fx.host("CHART").parent_path(); }
  // Reads the stored chart and not fx.accounts, so the codes come back padded to five characters.
  std::vector<std::string> codes() const {
    std::vector<std::string> out;
    for (const auto& a : fx.read_chart(5)) out.push_back(a.TaxCode);
    return out;
  }
  std::string last_row(int row) const { return script->row(script->waits() - 1, row); }

  FixtureClient fx;
  Installed installed;
  lib::ChainBlock block;
  std::optional<testkit::KeyScript> script;
  testkit::FolderImage before;
};

// In account order: A-1 takes the first of its two rows, a-2 gets p-2 in the table's own lower
// case, ZZZ goes blank for want of a row, the empty code stays blank, and the short row still
// gives P-3.
const std::vector<std::string> kConverted = {"P-1  ", "p-2  ", "     ", "     ", "P-3  "};
const std::vector<std::string> kBlanked(5, "     ");

TEST_F(TaxConversion, TheChoiceScreen) {
  run("");
  EXPECT_TRUE(script->shows(0, "T A X   C O D E   C O N V E R S I O N"));
  EXPECT_EQ(script->row(0, 6), "       Tax services:");
  EXPECT_EQ(script->row(0, 11), "         5. COMPUTAX Tax Codes");
  EXPECT_EQ(script->row(0, 13), "         7. No Tax Service");
  EXPECT_EQ(script->row(0, 15), "       Service now used: 2");
  // Seven blanks and the 18 characters of "Service now used: " fill columns 1 to 25, so column 26
  // is the digit alone.
  EXPECT_EQ(testkit::attr_of(script->screen(0), 15, 26, 1),
            platform::attribute(block.EmphasisFg, block.EmphasisBg));
}

TEST_F(TaxConversion, ToAnotherServiceWithItsDescriptions) {
  // The 4 is taken without Enter; the first Enter accepts the Y offered at the copy question, the
  // second accepts Continue at the bar.
  const auto out = run("4{ENTER}{ENTER}");
  EXPECT_EQ(out.chained_to, "TOOLKITS");
  EXPECT_EQ(block.HandOver, "TAXCONV");
  EXPECT_TRUE(script->shows(1, "Do you want to copy the TLS - Partnership code-description file"));
  EXPECT_TRUE(script->shows(1, "to the description file for client .ABC? (Y/N) Y"));
  EXPECT_EQ(codes(), kConverted);
  // Three records are asked of a file that holds two, and the third reads as a blank one. The
  // expected records pass through encode and decode to get the same padding as stored ones.
  EXPECT_EQ(fx.read_codes(FixtureClient::kTaxCodes, 3),
            (std::vector<data::CodeDescriptionRecord>{
                data::decode_code(data::encode_code("P-1", "Partner one")),
                data::decode_code(data::encode_code("P-2", "Partner two")),
                data::decode_code("")}));
  // The size shows that the copy ended before the master's blank code: neither that record nor P-4
  // behind it was taken.
  EXPECT_EQ(read_host_file(fx.host("TAXCODE")).size(), 2u * data::kCodeRecordLength);
  EXPECT_EQ(fx.read_header()[data::headr::TaxCodes], 2);
  EXPECT_EQ(fx.read_client().TaxService, "TLSPART ");
  // The account without a tax code is not written.
  EXPECT_EQ(read_host_file(fx.host("CHART")).substr(3 * 240, 240), before.at("CHART.ABC").substr(3 * 240, 240));
}

// The answer about the descriptions does not affect the accounts: after N the codes still change.
// Coming from no service the codes end up blank, yet the new service's descriptions can be copied.
TEST_F(TaxConversion, AnswersAndServices) {
  struct Case {
    const char* service;  // the client's service before
    const char* keys;
    std::vector<std::string> codes;
    const char* taxcode;  // "old", "master" or "empty"
    int count;
    const char* after;  // the service after
  } cases[] = {
      {"TLSCORP ", "4N{ENTER}", kConverted, "old", 1, "TLSPART "},
      {"TLSCORP ", "7{ENTER}{ENTER}", kBlanked, "empty", 0, "NONE    "},
      {"TLSCORP ", "7N{ENTER}", kBlanked, "old", 1, "NONE    "},
      {"NONE    ", "4{ENTER}{ENTER}", kBlanked, "master", 2, "TLSPART "},
  };
  // fx.write() puts back the codes, descriptions and count that the case before changed, so the
  // order of the cases does not matter.
  for (const auto& c : cases) {
    fx.client.TaxService = c.service;
    fx.write();
    const auto out = run(c.keys);
    EXPECT_EQ(out.chained_to, "TOOLKITS") << c.keys;
    EXPECT_EQ(codes(), c.codes) << c.service << c.keys;
    const std::string taxcode = read_host_file(fx.host("TAXCODE"));
    const std::string expected = std::string(c.taxcode) == "old"     ? before.at("TAXCODE.ABC")
                                 : std::string(c.taxcode) == "empty" ? ""
                                                                     : data::encode_code("P-1", "Partner one") +
                                                                           data::encode_code("P-2", "Partner two");
    EXPECT_EQ(taxcode, expected) << c.service << c.keys;
    EXPECT_EQ(fx.read_header()[data::headr::TaxCodes], c.count) << c.service << c.keys;
    EXPECT_EQ(fx.read_client().TaxService, c.after) << c.service << c.keys;
  }
}

TEST_F(TaxConversion, TheNoServiceQuestion) {
  run("7");
  EXPECT_EQ(script->row(1, 21),
            "       NOTE: All existing Chart of Accounts tax codes will be blanked out.");
  EXPECT_TRUE(script->shows(1, "Do you want to blank out the tax code-description file"));
  // The 24 cells end exactly at the Y, the answer offered before a key is pressed.
  EXPECT_EQ(testkit::cells(script->screen(1), 19, 8, 24), "for client .ABC? (Y/N) Y");
}

// Each leaves every file of the client as it was.
TEST_F(TaxConversion, ConversionsThatChangeNothing) {
  struct Case {
    const char* what;
    // Runs before run() takes its image, so what it removes or empties is not held against the
    // conversion.
    std::function<void()> arrange;
    const char* keys;
    const char* shows;
  } cases[] = {
      {"the same service", [] {}, "2{ENTER}x{ESC}", "Please specify different services"},
      {"Esc at the target", [] {}, "{ESC}", "Convert to:"},
      {"Esc at the question", [] {}, "4{ESC}", "(Y/N)"},
      {"Esc at the bar", [] {}, "4{ENTER}{ESC}", "Revise  Continue"},
      {"no table", [&] { std::filesystem::remove(fx.program_host("TAXCONV.SYS")); },
       "4{ENTER}{ENTER}x", "File not found: TAXCONV.SYS"},
      {"no master", [&] { std::filesystem::remove(fx.program_host("TLSPART.SYS")); },
       "4{ENTER}{ENTER}x", "File not found: TLSPART.SYS"},
      {"a table without rows", [&] { fx.write_program_file("TAXCONV.SYS", "\r\n  \r\n"); },
       "4{ENTER}{ENTER}x", "TAXCONV.SYS HOLDS NO ROWS"},
  };
  for (const auto& c : cases) {
    c.arrange();
    const auto out = run(c.keys);
    EXPECT_EQ(out.chained_to, "TOOLKITS") << c.what;
    EXPECT_TRUE(shown(*script, c.shows)) << c.what;
    EXPECT_EQ(testkit::folder_image(folder()), before) << c.what;
    write_program_files();
  }
}

TEST_F(TaxConversion, TheTitleNamesBothServices) {
  // An empty table ends the conversion with an error after the title is drawn; with no key left
  // for the message, the last screen still carries the title.
  fx.write_program_file("TAXCONV.SYS", "");
  run("4{ENTER}{ENTER}");
  EXPECT_TRUE(script->shows(script->waits() - 1,
                            "T L S   C O R P O R A T E   T O   T L S   P A R T N E R S H I P"));
  fx.client.TaxService = "NONE    ";
  fx.write();
  run("4{ENTER}{ENTER}");
  // The first character on row 4 that is not blank must be where "T O" begins: without a service
  // before, no name precedes it.
  EXPECT_EQ(script->row(script->waits() - 1, 4).find_first_not_of(' '),
            script->row(script->waits() - 1, 4).find("T O   T L S"));
}

TEST_F(TaxConversion, AFullDiskLeavesEveryFileAsItWasAndGoesOnAtTheCopyMenu) {
  // Room for the header and the client record, not for the new chart.
  for (int i = 0; i < 20; ++i) fx.add_account("2000" + std::to_string(10 + i), "More").TaxCode = "A-1";
  // The 25 accounts make a chart of 25 x 240 = 6000 bytes, which must be on disk before the limit
  // below applies.
  fx.write();
  testkit::FileSizeLimit limit(4 * data::kChartRecordLength);
  const auto out = run("4{ENTER}{ENTER}x");
  // Lifted before the checks, so that the limit bears on the run alone.
  limit.lift();
  // After the error the program goes on to the copy menu and does not chain back, so the script
  // runs out of keys there.
  EXPECT_TRUE(out.script_ended);
  EXPECT_TRUE(shown(*script, "DISK FULL"));
  EXPECT_TRUE(shown(*script, "ALL DATA MAY NOT BE WRITTEN TO DISK"));
  EXPECT_TRUE(script->shows(script->waits() - 1, " COPY BALANCES OR GROUPING CODES "));
  EXPECT_EQ(testkit::folder_image(folder()), before);
}

}  // namespace
