// The consolidated client: one account per grouping code, its client record
// and header, the emptied journal, the old chart's records beyond the new
// ones marked deleted, the sort; and a kill or a full disk at any write
// leaves it as it was or as the run leaves it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "consol/consolidatedclient.h"
#include "data/chart.h"
#include "data/fields.h"
#include "data/header.h"
#include "data/rollback.h"
#include "data/write_hook.h"
#include "lib/frame.h"
#include "testkit/crashpoints.h"
#include "testkit/errortrap.h"
#include "testkit/filesize_limit.h"
#include "testkit/fixture_client.h"
#include "testkit/screen.h"
#include "testkit/tempdir.h"

using namespace kova;
using testkit::FixtureClient;

namespace {

// Takes the text as it lies in the encoded record, so padding and blank fields are compared as
// well.
std::string stored_text(const std::string& record, data::TextField f) {
  return data::text_at(record, f);
}

// One line of the table: the key, the code, its type, and the fields of
// the account that come out.
struct AccountCase {
  // The key, 1 to 7, picks the field that receives the code: lead sheet, subcode, account type,
  // review, option 1, option 2 or tax code.
  int key;
  std::string code, type;
  std::string number, account_type, lead, review, option1, option2, subcode, tax;
};

TEST(GroupingCodeAccount, PutsTheCodeInTheKeysFieldOnly) {
  // The code becomes the account number under each key. Review reads "00" unless key 4 fills it,
  // as with 42, and with key 3 the field is the type itself, so no other field takes the code.
  const AccountCase cases[] = {
      {1, "A", "AC", "A       ", "AC", "A ", "00", "     ", "     ", "     ", "     "},
      {2, "SUB1", "LC", "SUB1    ", "LC", "  ", "00", "     ", "     ", "SUB1 ", "     "},
      {3, "IN", "IN", "IN      ", "IN", "  ", "00", "     ", "     ", "     ", "     "},
      {4, "42", "RN", "42      ", "RN", "  ", "42", "     ", "     ", "     ", "     "},
      {5, "A_B", "AC", "A_B     ", "AC", "  ", "00", "A_B  ", "     ", "     ", "     "},
      {6, "OPT2", "EN", "OPT2    ", "EN", "  ", "00", "     ", "OPT2 ", "     ", "     "},
      {7, "T100", "MN", "T100    ", "MN", "  ", "00", "     ", "     ", "     ", "T100 "},
      // "BLANK" is an AN account with the key's field blank, whatever the key.
      {1, "BLANK", "  ", "BLANK   ", "AN", "  ", "00", "     ", "     ", "     ", "     "},
      {3, "BLANK", "  ", "BLANK   ", "AN", "  ", "00", "     ", "     ", "     ", "     "},
      {4, "BLANK", "  ", "BLANK   ", "AN", "  ", "00", "     ", "     ", "     ", "     "},
      {5, "BLANK", "  ", "BLANK   ", "AN", "  ", "00", "     ", "     ", "     ", "     "},
  };
  for (const AccountCase& c : cases) {
    SCOPED_TRACE("key " + std::to_string(c.key) + " code " + c.code);
    const std::string r =
        data::encode_chart(consol::grouping_code_account(c.code, c.type, "Desc", -1234, c.key));
    using namespace data::chartpos;
    EXPECT_EQ(stored_text(r, kNumber), c.number);
    EXPECT_EQ(stored_text(r, kType), c.account_type);
    EXPECT_EQ(stored_text(r, kLeadSheet), c.lead);
    EXPECT_EQ(stored_text(r, kReview), c.review);
    EXPECT_EQ(stored_text(r, kOption1), c.option1);
    EXPECT_EQ(stored_text(r, kOption2), c.option2);
    EXPECT_EQ(stored_text(r, kSubcode), c.subcode);
    EXPECT_EQ(stored_text(r, kTaxCode), c.tax);
  }
}

// Double quotes turn into apostrophes in the number, the title and the grouping field alike, so
// the code reads the same in each. The total goes into all four current balances with its sign
// kept.
TEST(GroupingCodeAccount, HoldsTheTotalAsItsFourBalancesAndNothingElse) {
  const data::ChartRecord a =
      consol::grouping_code_account("X\"Y", "AC", "Say \"cash\", then more text", -507, 5);
  EXPECT_EQ(a.AccountNumber, "X'Y     ");
  EXPECT_EQ(a.Title, "Say 'cash', then m");  // the record's 18 title characters
  EXPECT_EQ(a.OptionCode1, "X'Y  ");
  for (double v : {a.Book, a.Adjusted, a.Report, a.Tax}) EXPECT_EQ(v, -507);
  for (double v : a.History) EXPECT_EQ(v, 0);
  EXPECT_EQ(a.ReportHistory, 0);
  EXPECT_EQ(a.TaxHistory, 0);
  EXPECT_EQ(a.LeadSheetLink, 0);
  EXPECT_EQ(a.JournalLink, 0);
  EXPECT_EQ(a.WorkPaperRef, std::string(6, ' '));
  EXPECT_EQ(a.Remarks, std::string(60, ' '));
}

TEST(HistoryYearEnds, LowerTheYearAndWrapPastZero) {
  // The last two digits are the year and go down by one for each entry, with 00 followed by 99;
  // month and day stay as they are.
  const std::array<std::string, 6> dec02 = {"123101", "123100", "123199",
                                            "123198", "123197", "123196"};
  EXPECT_EQ(consol::history_year_ends("123102"), dec02);
  const std::array<std::string, 6> jun95 = {"063094", "063093", "063092",
                                            "063091", "063090", "063089"};
  EXPECT_EQ(consol::history_year_ends("063095"), jun95);
}

TEST(ConsolidatedChartImage, MarksTheOldRecordsBeyondTheNewOnesDeleted) {
  std::vector<data::ChartRecord> accounts;
  for (const char* code : {"A", "B"})
    accounts.push_back(consol::grouping_code_account(code, "AC", "", 0, 1));
  data::ChartRecord old;
  old.AccountNumber = "OLD";
  old.Book = 99;
  const std::string old_record = data::encode_chart(old);
  // Four old records and a last one cut short.
  const std::string old_chart = old_record + old_record + old_record + old_record + "OLD ACC";
  const std::string image = consol::consolidated_chart_image(old_chart, accounts);
  // The image is never shorter than the old chart: 4 x 240 + 7 = 967 bytes stay 967, though the
  // two new accounts need only 480.
  ASSERT_EQ(image.size(), old_chart.size());
  EXPECT_EQ(image.substr(0, 240), data::encode_chart(accounts[0]));
  EXPECT_EQ(image.substr(240, 240), data::encode_chart(accounts[1]));
  std::string deleted = old_record;
  // Only the eight bytes of the number change; the old balance of 99 and the other fields stay in
  // the record.
  deleted.replace(0, 8, "~DELETED");
  EXPECT_EQ(image.substr(480, 240), deleted);
  EXPECT_EQ(image.substr(720, 240), deleted);
  // The last record has seven bytes, so the mark is cut to fit and the file does not grow.
  EXPECT_EQ(image.substr(960), "~DELETE");
  // A shorter old chart is written over whole.
  EXPECT_EQ(consol::consolidated_chart_image(old_record, accounts).size(), 480u);
}

class ConsolidatedClient : public ::testing::Test {
 protected:
  ConsolidatedClient() : fx(".CON") {}

  // The block points to client .ABC on A: while the consolidated client lives elsewhere under
  // .CON. The two differ so that a test can see which of them the run uses and which it leaves in
  // the block.
  lib::ChainBlock cons_block() const {
    lib::ChainBlock b = fx.block();
    b.DataPath = "A:\\";
    b.ClientExt = ".ABC";
    b.ConsDataPath = FixtureClient::kDataPath;
    b.ConsExt = ".CON";
    b.ConsName = "GROUP OF COMPANIES";
    b.ClientCode3 = "XYZ";
    return b;
  }

  // The old consolidated client: 300 accounts, a journal.
  void old_client() {
    // More accounts than the 120 codes of new_client(), so that old records are left over. Each
    // balance is 100 times the record number, which later shows which old record lies where.
    for (int i = 1; i <= 300; ++i) {
      char number[9];
      std::snprintf(number, sizeof number, "%04d", i);
      fx.add_account(number, "Old account", "AC", "A", "04", 100.0 * i);
    }
    // Gives the run a journal that it has to empty.
    fx.add_entry("A001", {{"0001", 500}, {"0002", -500}}, "Old entry");
    fx.write();
  }

  // 120 codes, given out of order, with totals of their position in cents.
  static consol::ConsolidatedClient new_client(int codes = 120) {
    consol::ConsolidatedClient c;
    // Counts down, so the chart is in order afterwards only if the run sorts it.
    for (int i = codes; i >= 1; --i) {
      char code[6];
      std::snprintf(code, sizeof code, "C%03d", i);
      // The balance equals the number in the code: C005 holds 5. After the sort it shows that each
      // balance moved along with its code.
      c.accounts.push_back(consol::grouping_code_account(code, "AC", "Code", i, 1));
    }
    c.client = consol::grouping_client_record("GROUP OF COMPANIES", "123102", "063026");
    return c;
  }

  // The default x answers the message after the sort. The return value is that of the
  // consolidation; whether the message came up is left in shown_message.
  bool run(const consol::ConsolidatedClient& c, lib::ChainBlock& block,
           const std::string& keys = "x") {
    testkit::KeyScript script(keys);
    lib::Frame frame(block);
    const bool ok = consol::create_consolidated_chart(frame, c, 12);
    // A run that fails may never wait for a key, and then there is no screen 0 to look at, so the
    // count is tested first.
    shown_message = script.waits() > 0 && script.shows(0, "Sort Complete...Press any key");
    return ok;
  }

  std::filesystem::path folder() const { return fx.host("CHART").parent_path(); }

  FixtureClient fx;
  bool shown_message = false;
};

TEST_F(ConsolidatedClient, ReplacesTheOldChartJournalClientAndHeader) {
  old_client();
  lib::ChainBlock block = cons_block();
  int counted = 0;
  data::set_write_hook([&] { ++counted; });
  ASSERT_TRUE(run(new_client(), block));
  // The hook refers to the local counter, so it is taken off once the run is over.
  data::set_write_hook({});
  EXPECT_TRUE(shown_message);
  // 120 chart writes, the client record and the header; no "~DELETED" mark.
  EXPECT_EQ(counted, 122);
  // The data path is back at the caller's drive, while the extension and the name now belong to
  // the consolidated client.
  EXPECT_EQ(block.DataPath, "A:\\");
  EXPECT_EQ(block.ClientExt, ".CON");
  EXPECT_EQ(block.ClientName, "GROUP OF COMPANIES");

  const std::string chart = testkit::read_host_file(fx.host("CHART"));
  // The file keeps its 300 records; the header's count alone says that 120 are in use.
  ASSERT_EQ(chart.size(), 300u * 240);
  for (int r = 1; r <= 120; ++r) {
    char code[9];
    std::snprintf(code, sizeof code, "C%03d    ", r);
    const std::string rec = chart.substr((r - 1) * 240, 240);
    ASSERT_EQ(rec.substr(0, 8), code) << "record " << r;
    EXPECT_EQ(data::get_amount(rec, data::chartpos::kBook), r);
  }
  for (int r = 121; r <= 300; ++r) {
    const std::string rec = chart.substr((r - 1) * 240, 240);
    ASSERT_EQ(rec.substr(0, 8), "~DELETED") << "record " << r;
    // Record 121 still holds 12100: the leftover records were marked where they lay, and the sort
    // did not move them.
    EXPECT_EQ(data::get_amount(rec, data::chartpos::kBook), 100.0 * r);  // the rest kept
  }

  const data::HeaderCounters h = fx.read_header();
  data::HeaderCounters expected;
  expected[data::headr::Accounts] = 120;
  expected[data::headr::PostingNeeded] = 1;
  // Compares the whole header, so a counter other than the two set above must be as in a new one.
  EXPECT_EQ(h, expected);

  const std::string clien = fx.read_client_bytes();
  EXPECT_EQ(clien.substr(0, 40), data::padded("GROUP OF COMPANIES", 40));
  EXPECT_EQ(clien.substr(40, 114), std::string(114, ' '));
  // From offset 40 + 114 = 154 come eight dates of six characters: the year end and the second
  // date given to grouping_client_record, then the six history year ends worked out from the
  // first.
  EXPECT_EQ(clien.substr(154, 48), "123102063026123101123100123199123198123197123196");
  // The amounts follow as 11 x 8 = 88 zero bytes, which takes the three-letter code to offset 290.
  EXPECT_EQ(clien.substr(202, 88), std::string(88, '\0'));
  EXPECT_EQ(clien.substr(290, 3), "XYZ");
  EXPECT_EQ(clien.substr(293, 8), std::string(8, ' '));

  // The journal files are emptied, not removed, and the temporary and rollback files are gone once
  // the run has succeeded.
  EXPECT_EQ(std::filesystem::file_size(fx.host("TRANS")), 0u);
  EXPECT_EQ(std::filesystem::file_size(fx.host("JRNAL")), 0u);
  EXPECT_FALSE(std::filesystem::exists(fx.host("TR$$$")));
  EXPECT_FALSE(std::filesystem::exists(fx.host("JR$$$")));
  EXPECT_FALSE(std::filesystem::exists(fx.host("ROLLBACK")));
}

TEST_F(ConsolidatedClient, AFirstConsolidationCreatesTheFilesAndTouchesNoJournal) {
  // Without a chart the run counts as a first consolidation. remove() does not throw when there is
  // no file.
  std::filesystem::remove(fx.host("CHART"));
  // Text that is no journal at all, so that any handling of the file would show.
  testkit::write_host_file(fx.host("TRANS"), "OLD");
  lib::ChainBlock block = cons_block();
  ASSERT_TRUE(run(new_client(3), block));
  EXPECT_EQ(std::filesystem::file_size(fx.host("CHART")), 3u * 240);
  EXPECT_EQ(testkit::read_host_file(fx.host("CHART")).substr(0, 8), "C001    ");
  EXPECT_EQ(fx.read_header()[data::headr::Accounts], 3);
  EXPECT_EQ(testkit::read_host_file(fx.host("TRANS")), "OLD");
  EXPECT_FALSE(std::filesystem::exists(fx.host("JRNAL")));
}

TEST_F(ConsolidatedClient, AStaleTemporaryJournalNameIsRemoved) {
  old_client();
  // A file of this name may be left by a broken run; the next run must get past it and still empty
  // the journal.
  testkit::write_host_file(fx.host("TR$$$"), "left from before");
  lib::ChainBlock block = cons_block();
  ASSERT_TRUE(run(new_client(2), block));
  EXPECT_FALSE(std::filesystem::exists(fx.host("TR$$$")));
  EXPECT_EQ(std::filesystem::file_size(fx.host("TRANS")), 0u);
}

TEST_F(ConsolidatedClient, AKillAtAnyWriteLeavesTheOldClientOrTheNew) {
  old_client();
  const auto report = testkit::crash_every_point(
      folder(),
      [this] {
        // A new block for each run, since a finished run changes the extension and name in it.
        lib::ChainBlock block = cons_block();
        run(new_client(40), block);
      },
      [] { data::recover_client_files(FixtureClient::kDataPath, ".CON"); });
  // Guards the check below: if no write points were found, there would be no damage to report
  // either.
  EXPECT_GT(report.points, 5);
  EXPECT_EQ(report.damaged_at, 0) << (report.torn ? "torn " : "") << report.difference;
}

TEST_F(ConsolidatedClient, AFullDiskLeavesTheOldClientWhole) {
  old_client();
  const auto before = testkit::folder_image(folder());
  lib::ChainBlock block = cons_block();
  // Starts as true, so the false expected below can come only from the run.
  bool ok = true;
  {
    testkit::RecordingTrap trap;
    // 1000 bytes are far less than the 120 x 240 = 28,800 of the new accounts. The inner scope
    // ends the limit before the folder is read again.
    testkit::FileSizeLimit limit(1000);
    ok = run(new_client(), block);
  }
  EXPECT_FALSE(ok);
  EXPECT_EQ(testkit::folder_image(folder()), before);
  // The caller's data path is put back after a failed run as well.
  EXPECT_EQ(block.DataPath, "A:\\");
}

}  // namespace
