// The grouping consolidation's accumulation: the code of each key, the
// descriptions, the rounding, the exclusions, the code table and its limit,
// Esc during a pass, the files a run may touch, and bad source files.
#include <gtest/gtest.h>

#include <unistd.h>

#include "consol/groupaccum.h"
#include "data/consolfiles.h"
#include "data/rollback.h"
#include "groupmrg_session.h"
#include "testkit/crashpoints.h"
#include "testkit/filesize_limit.h"
#include "testkit/polling_keys.h"

using namespace kova;
using testing_consol::GroupmrgTest;
using testing_consol::pick;
using testing_consol::Source;

namespace {

// Checks the grouping functions and the code table directly, then runs the consolidation with
// scripted keys on small clients written to disk. An Accumulation test fills a Source, writes it,
// and passes run() the keys, the number of clients and the number of the grouping key. It then
// compares the text of CONSOL.SEQ and the program's state with what the accounts must give. Source
// balances are in cents, while CONSOL.SEQ holds whole units with a line for each code, and each
// client's block closes with a QQQQ line.
TEST(GroupingCodes, ReviewCodeNamesByValueAndTheOddValueRule) {
  // The values 01, 46, 59 and 82 share the text of 02 and 03, while 00, blanks and letters give
  // Not Applicable. A 9 followed by a blank is not read as 90, which would be Memo.
  const std::pair<const char*, const char*> cases[] = {
      {"00", "Not Applicable"},    {"  ", "Not Applicable"},     {"XY", "Not Applicable"},
      {"02", "Accts Receivable"},  {"03", "Accts Receivable"},   {"01", "Accts Receivable"},
      {"06", "Inventory"},         {"07", "Inventory"},          {"44", "Other Equity Accts"},
      {"45", "Other Equity Accts"}, {"46", "Accts Receivable"},  {"60", "Credit Sales"},
      {"61", "Credit Sales"},      {"68", "Operations/ G & A"},  {"81", "Other Expenses"},
      {"82", "Accts Receivable"},  {"90", "Memo"},               {"91", "Dividends"},
      {"92", "Market Price/Share"}, {"93", "Number O/S Shares"}, {"9 ", "N/Quick Cur-Assets"},
      {"59", "Accts Receivable"},
  };
  for (const auto& [code, name] : cases)
    EXPECT_EQ(consol::review_code_description(code), name) << '"' << code << '"';
}

TEST(GroupingCodes, AccountTypeTextsByTheFirstLetter) {
  // With an unknown first letter the text falls back to the assets, and the second letter still
  // counts: XC is current, ZZ is not.
  const std::pair<const char*, const char*> cases[] = {
      {"AC", "Current Assets"},      {"AN", "Noncurrent Assets"},
      {"LC", "Current Liabilities"}, {"LN", "Noncurrent Liabilities"},
      {"RN", "Owner's Equity"},      {"RC", "Owner's Equity"},
      {"IN", "Income"},              {"EN", "Expense"},
      {"MN", "Memo"},                {"  ", "Noncurrent Assets"},
      {"XC", "Current Assets"},      {"ZZ", "Noncurrent Assets"},
  };
  for (const auto& [type, text] : cases)
    EXPECT_EQ(consol::account_type_description(type), text) << '"' << type << '"';
}

TEST(GroupingCodes, TheCodeOfEachKeyAndTheSideOfEachType) {
  // The key numbers are 1 lead sheet, 2 subcode, 3 account type, 4 review code, 5 and 6 the option
  // codes, and 7 tax code. The filled fields differ from each other, so a key that reads the wrong
  // field shows up.
  data::ChartRecord r;
  r.AccountType = "AC";
  r.LeadSheetCode = "A ";
  r.ReviewCode = " 4";
  r.OptionCode1 = "AB   ";
  r.OptionCode2 = "ABC  ";
  r.Subcode = " AB  ";
  r.TaxCode = "     ";
  const std::string stored = data::encode_chart(r);
  EXPECT_EQ(consol::code_of_record(stored, 1), "A");
  // A subcode keeps its leading blank and loses only the trailing ones, whereas a leading blank
  // empties the review code under key 4.
  EXPECT_EQ(consol::code_of_record(stored, 2), " AB");
  EXPECT_EQ(consol::code_of_record(stored, 3), "AC");
  EXPECT_EQ(consol::code_of_record(stored, 4), "");  // a blank first: the empty code
  EXPECT_EQ(consol::code_of_record(stored, 5), "AB");
  EXPECT_EQ(consol::code_of_record(stored, 6), "ABC");
  EXPECT_EQ(consol::code_of_record(stored, 7), "");
  EXPECT_EQ(consol::code_of_record(stored.substr(0, 100), 7), "");  // cut short
  r.OptionCode1 = "ABC  ";
  EXPECT_EQ(consol::code_of_record(data::encode_chart(r), 5), "ABC");
  // A blank inside the code stays; only the blanks at the end are cut.
  r.OptionCode1 = "A B  ";
  EXPECT_EQ(consol::code_of_record(data::encode_chart(r), 5), "A B");
  // The first letter decides: A, L, R and a blank give C, the others here give D. An unknown type
  // such as XX therefore lands on side D, although the type descriptions treat unknown letters as
  // assets.
  const std::pair<const char*, char> sides[] = {{"AC", 'C'}, {"AN", 'C'}, {"LC", 'C'},
                                                {"LN", 'C'}, {"RN", 'C'}, {"RC", 'C'},
                                                {"  ", 'C'}, {"IN", 'D'}, {"EN", 'D'},
                                                {"MN", 'D'}, {"XX", 'D'}, {"NE", 'D'}};
  for (const auto& [type, side] : sides) EXPECT_EQ(consol::side_of_type(type), side) << type;
}

TEST(GroupingCodes, EveryAdditionIsRoundedToWholeCents) {
  EXPECT_EQ(consol::rounded_sum(0, 0.05), 0.05);
  EXPECT_EQ(consol::rounded_sum(0, -0.05), -0.05);
  // In binary, 0.1 + 0.2 is slightly more than 0.3. The exact comparison holds only because the
  // sum is rounded to cents.
  EXPECT_EQ(consol::rounded_sum(0.1, 0.2), 0.3);
  EXPECT_EQ(consol::rounded_sum(1.004, 0), 1);
  EXPECT_EQ(consol::rounded_sum(1.006, 0), 1.01);
  EXPECT_EQ(consol::rounded_sum(-1.004, 0), -1);
  EXPECT_EQ(consol::rounded_sum(-1.006, 0), -1.01);
  // The added constant lies just below a half: an exact half goes down.
  EXPECT_EQ(consol::rounded_sum(0.125, 0), 0.12);
  // Down means towards the lower number, not towards zero: 12.5 cents become 12, and -12.5 cents
  // become -13.
  EXPECT_EQ(consol::rounded_sum(-0.125, 0), -0.13);
  data::ChartRecord r;
  r.Book = 5;
  r.TaxHistory = -12345;
  const std::string stored = data::encode_chart(r);
  // The record holds cents, so 5 comes back as 0.05. Balance 1 is Book and balance 12 is
  // TaxHistory.
  EXPECT_EQ(consol::account_balance(stored, 1), 0.05);
  EXPECT_EQ(consol::account_balance(stored, 12), -123.45);
}

TEST(GroupingCodes, TheTableStaysInCodeOrderAndKeepsWhatTheFirstAccountBrought) {
  consol::GroupingTable t;
  // The returned entry number stays valid when later codes sort in front of it; a position passed
  // to at() does not. AB is still added to through ab after A has moved it to position 2.
  const int b = t.add_code("B", "IN", "text 1");
  const int ab = t.add_code("AB", "AC", "text 2");
  t.add_code("A", "LC", "text 3");
  t.add_code("BLANK", "IN", "text 4");
  t.add_code("ABC", "AC", "text 5");
  ASSERT_EQ(t.size(), 5);
  const char* order[] = {"A", "AB", "ABC", "B", "BLANK"};  // a beginning sorts first
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(t.at(k).code, order[k - 1]) << k;
  EXPECT_EQ(t.at(2).type, "AC");
  EXPECT_EQ(t.at(2).description, "text 2");
  EXPECT_EQ(t.at(5).side, 'C');
  // BLANK does not keep the IN it was added with: its type is two blanks and its side is C. That
  // is why it counts among the 4 balance codes and B is the one income code.
  EXPECT_EQ(t.at(5).type, "  ");
  EXPECT_EQ(t.balance_codes, 4);
  EXPECT_EQ(t.income_codes, 1);
  EXPECT_EQ(t.lookup_code("B"), 4);
  // A missing code is 0 for lookup_code, whose positions start at 1, but -1 for entry_of.
  EXPECT_EQ(t.lookup_code("C"), 0);
  EXPECT_EQ(t.entry_of("AB"), ab);
  EXPECT_EQ(t.entry_of("B"), b);
  EXPECT_EQ(t.entry_of("ABCD"), -1);
  t.add(ab, 1.5);
  t.add(ab, 0.05);
  // The totals come out in code order, counted from 0, so totals[1] is the code at position 2.
  // Taking them also sets the table's totals back to zero, and a code without additions is still
  // listed with 0.
  const auto totals = t.take_totals();
  EXPECT_EQ(totals[1], (data::CodeTotal{"AB", 1.55}));
  EXPECT_EQ(totals[3], (data::CodeTotal{"B", 0}));
  EXPECT_EQ(t.at(2).total, 0);
}

class Accumulation : public GroupmrgTest {};

TEST_F(Accumulation, ExclusionLeavesOutMnAndReview91To93ButNot90) {
  Source s(".AAA");
  // Each balance is twice the one before, so a sum tells exactly which accounts went into it: 48
  // is 16 + 32, and 62 is 2 + 4 + 8 + 16 + 32.
  s.add("1000", "MN", 100).LeadSheetCode = "A";
  s.add("2000", "AC", 200).ReviewCode = "91";
  s.add("3000", "AC", 400).ReviewCode = "92";
  s.add("4000", "AC", 800).ReviewCode = "93";
  s.add("5000", "AC", 1600).ReviewCode = "90";
  s.add("6000", "IN", 3200);
  write(s);
  run("{ENTER}" + pick(1), 1, 1, 1);
  // Lead sheet A has no line, as its only account is excluded and an excluded account brings no
  // code into the table.
  EXPECT_EQ(seq(), "\"BLANK\",48\r\n\"QQQQ\",0\r\n");
  EXPECT_EQ(program->state().excluded, 4);
  EXPECT_EQ(program->state().excluded_records, (std::vector<std::int64_t>{1, 2, 3, 4}));
  // Without the exclusion every account is added: the lead sheet A is known.
  run("R" "N" "N" "C" + pick(1) + "x", 1, 1, 1);  // x: the key after the chart sort
  EXPECT_EQ(seq(), "\"A\",1\r\n\"BLANK\",62\r\n\"QQQQ\",0\r\n");
  EXPECT_EQ(program->state().excluded, 0);
}

TEST_F(Accumulation, SixtyExcludedAccountsKeepTheFirstFifty) {
  Source s(".AAA");
  // Sixty MN accounts come first and one AC account last, which shows that the pass goes on after
  // the list of excluded records is full.
  for (int i = 1; i <= 61; ++i) s.add(std::to_string(1000 + i), i == 61 ? "AC" : "MN", 1);
  write(s);
  run("{ENTER}" + pick(1), 1);
  // The counter runs on to 60 while the list stops at 50 record numbers.
  EXPECT_EQ(program->state().excluded, 60);
  ASSERT_EQ(program->state().excluded_records.size(), 50u);
  EXPECT_EQ(program->state().excluded_records.back(), 50);
  EXPECT_EQ(seq(), "\"BLANK\",.01\r\n\"QQQQ\",0\r\n");
}

TEST_F(Accumulation, DescriptionsComeFromEachKeysCodeFile) {
  Source s(".AAA");
  s.add("1000", "AC").LeadSheetCode = "A";
  s.add("1100", "AC").LeadSheetCode = "C";
  s.add("1200", "AC").LeadSheetCode = "ZZ";
  // B, D and E stand in the file without an account, and ZZ has an account but no line in the
  // file. Codes must be matched by value, not by position.
  s.codes[0] = {{"A", "Cash"}, {"B", "Receivables"}, {"C", "Stock"}, {"D", "Plant"}, {"E", "Land"}};
  auto& sub = s.add("2000", "AC");
  sub.Subcode = "S1";
  s.codes[1] = {{"S1", "Subcode one"}};
  auto& tax = s.add("3000", "AC");
  tax.TaxCode = "T9";
  s.codes[4] = {{"T1", "Tax one"}, {"T9", "Tax nine"}};
  write(s);
  struct Case {
    int key;
    std::vector<std::pair<std::string, std::string>> described;
  };
  // Keys 3 and 4 take their texts from the fixed names of account types and review codes, so a
  // blank review code is described while a blank lead sheet, subcode or tax code is not.
  const Case cases[] = {
      {1, {{"A", "Cash"}, {"BLANK", ""}, {"C", "Stock"}, {"ZZ", ""}}},
      {2, {{"BLANK", ""}, {"S1", "Subcode one"}}},
      {3, {{"AC", "Current Assets"}}},
      {4, {{"BLANK", "Not Applicable"}}},
      {7, {{"BLANK", ""}, {"T9", "Tax nine"}}},
  };
  for (const Case& c : cases) {
    run("{ENTER}" + pick(1), 1, c.key);
    const consol::GroupingTable& t = program->state().table;
    ASSERT_EQ(t.size(), static_cast<int>(c.described.size())) << c.key;
    for (int k = 1; k <= t.size(); ++k) {
      EXPECT_EQ(t.at(k).code, c.described[static_cast<std::size_t>(k - 1)].first) << c.key;
      EXPECT_EQ(t.at(k).description, c.described[static_cast<std::size_t>(k - 1)].second) << c.key;
    }
  }
}

TEST_F(Accumulation, The501stCodeEndsTheProgramWithItsScreen) {
  Source s(".AAA");
  // Option code 1 runs from 0 to 500, which makes 501 different codes under key 5.
  for (int i = 0; i < 501; ++i) s.add(std::to_string(10000 + i), "AC").OptionCode1 = std::to_string(i);
  write(s);
  const auto out = run("{ENTER}" + pick(1) + "x", 1, 5);
  EXPECT_TRUE(out.ended);
  const int screen = wait_showing("TOO MANY GROUPING CODES");
  ASSERT_GE(screen, 0);
  EXPECT_EQ(script->row(static_cast<std::size_t>(screen), 9),
            "              The maximum number of unique grouping codes is 500.");
  EXPECT_EQ(script->keys_left(), 0u);
  EXPECT_EQ(seq(), "");  // nothing more is written
  // The code that breaks the limit is already in the table when the run stops, so the size is one
  // above 500.
  EXPECT_EQ(program->state().table.size(), 501);
}

TEST_F(Accumulation, FiveHundredCodesAreAllowed) {
  Source s(".AAA");
  for (int i = 0; i < 500; ++i) s.add(std::to_string(10000 + i), "AC").OptionCode1 = std::to_string(i);
  write(s);
  const auto out = run("{ENTER}" + pick(1) + "x", 1, 5);  // x: the key after the chart sort
  EXPECT_EQ(out.chained_to, "MERGECLT");
  // Exactly 500 codes pass the limit, and the client's totals keep all of them.
  EXPECT_EQ(program->state().client_totals.at(0).size(), 500u);
}

// A previous finished consolidation's kept files and its consolidated
// client.
void previous_consolidation(const std::filesystem::path& cons) {
  testkit::write_host_file(cons / "PRAMSA.CON", "5\r\n\"06/30/99\"\r\n");
  testkit::write_host_file(cons / "PRAMSB.CON", "\"A\"\r\n\"B\"\r\n\"C\"\r\n\"D\"\r\n\"E\"\r\n");
  data::ClientRecord rec;
  rec.Name = "GROUP";
  testkit::write_host_file(cons / "CLIEN.CON", data::encode_client(rec, "   "));
  // 240 bytes is the length of one chart record.
  testkit::write_host_file(cons / "CHART.CON", std::string(240, 'C'));
  testkit::write_host_file(cons / "HEADR.CON", data::encode_header({}));
}

TEST_F(Accumulation, EscDuringAPassContinuesWithTheSameRecordOrQuitsKeepingTheOldRun) {
  Source s(".AAA");
  for (int i = 1; i <= 25; ++i) s.add(std::to_string(1000 + i), "AC", 100);
  write(s);
  Source t(".BBB");
  t.add("1000", "AC", 1);
  write(t);
  previous_consolidation(cons());
  // The second look at the keyboard (record 11) finds Esc; Continue.
  script = std::make_unique<testkit::PollingKeyScript>("{ENTER}" + pick(1) + "C" + pick(2), 2);
  auto out = run_with(2, 1, 1);
  EXPECT_EQ(out.chained_to, "MERGECLT");
  const int box = wait_showing(" YOU ARE ABOUT TO STOP THE CONSOLIDATION PROCESS");
  ASSERT_GE(box, 0);
  // The box counts the accounts already done, hence 10 when Esc is found at record 11.
  EXPECT_EQ(script->row(static_cast<std::size_t>(box), 14), std::string(30, ' ') + "Account 10 of 25");
  // 25 accounts of 100 cents give exactly 25, so the record at which the pass was interrupted is
  // neither lost nor added twice.
  EXPECT_EQ(seq(), "\"BLANK\",25\r\n\"QQQQ\",0\r\n\"BLANK\",.01\r\n\"QQQQ\",0\r\n");

  // The finished run's kept files stay as they are when the next run stops.
  const auto old_pramsa = testkit::read_host_file(cons() / "PRAMSA.CON");
  const auto old_pramsb = testkit::read_host_file(cons() / "PRAMSB.CON");
  script = std::make_unique<testkit::PollingKeyScript>("{ENTER}" + pick(1) + "Q", 2);
  out = run_with(2, 1, 1);
  EXPECT_EQ(out.chained_to, "MERGECLT");
  EXPECT_EQ(block.HandOver, "BACK");
  EXPECT_EQ(seq(), "");  // the block of a stopped pass is not written
  // A client whose pass was stopped leaves no totals behind.
  EXPECT_TRUE(program->state().client_totals.empty());
  EXPECT_EQ(testkit::read_host_file(cons() / "PRAMSA.CON"), old_pramsa);
  EXPECT_EQ(testkit::read_host_file(cons() / "PRAMSB.CON"), old_pramsb);
}

TEST_F(Accumulation, StoppingAtALaterClientsEntryKeepsTheOldPramsaAndPramsb) {
  Source s(".AAA", "ONLY CO");
  s.add("1000", "AC", 100);
  write(s);
  previous_consolidation(cons());
  const testkit::FolderImage before = testkit::folder_image(cons());
  // Five clients are asked for, but Esc and Q at the entry of the second one end the run after a
  // single finished pass.
  const auto out = run("{ENTER}" + pick(1) + "{ESC}Q", 5);
  EXPECT_EQ(out.chained_to, "MERGECLT");
  auto after = testkit::folder_image(cons());
  // The first client's block is already on disk at this point, so CONSOL.SEQ is checked by itself
  // and then left out of the comparison with the old folder.
  EXPECT_EQ(after.at("CONSOL.SEQ"), "\"BLANK\",1\r\n\"QQQQ\",0\r\n");
  after.erase("CONSOL.SEQ");
  EXPECT_EQ(after, before);
  EXPECT_EQ(program->state().client_names, std::vector<std::string>{"ONLY CO"});
}

TEST_F(Accumulation, BadSourceFilesAreReadAsFarAsTheyGo) {
  // A chart shorter than its header's count, the last record cut short.
  Source shorter(".AAA");
  shorter.add("1000", "AC", 100);
  shorter.add("2000", "AC", 200);
  // The header promises 5 accounts, but only 2 records are written.
  shorter.count = 5;
  write(shorter);
  std::string chart = testkit::read_host_file(source_file("CHART", ".AAA"));
  // Record 1 stays whole and 40 bytes of record 2 remain; records 3 to 5 do not exist at all.
  testkit::write_host_file(source_file("CHART", ".AAA"), chart.substr(0, 240 + 40));
  run("{ENTER}" + pick(1), 1);
  EXPECT_EQ(seq(), "\"BLANK\",1\r\n\"QQQQ\",0\r\n");  // the cut record's balance reads as 0

  // A damaged code file: shorter than its count, no description.
  Source damaged(".AAA");
  damaged.add("1000", "AC", 100).LeadSheetCode = "Z";
  damaged.codes[0] = {{"A", "Cash"}, {"B", "More"}, {"Z", "Last"}};
  write(damaged);
  // These 40 bytes replace the file that described Z, so the account still gets its code but finds
  // no text for it.
  testkit::write_host_file(source_file("LDSHT", ".AAA"), std::string(40, 'A'));
  run("{ENTER}" + pick(1), 1, 1);
  ASSERT_EQ(program->state().table.size(), 1);
  EXPECT_EQ(program->state().table.at(1).description, "");

  // A negative count has no accounts; so has a client without a HEADR.
  Source negative(".AAA");
  negative.add("1000", "AC", 100);
  negative.count = -3;
  write(negative);
  Source no_header(".BBB");
  no_header.add("1000", "AC", 100);
  no_header.headr = false;
  write(no_header);
  // The image is taken after the last source is written and before the run, so any file the
  // program adds or changes in the folder shows as a difference.
  const testkit::FolderImage sources = testkit::folder_image(clients());
  // Each x answers one refusal, and Esc with Q then leaves the client entry, since no client could
  // be taken.
  auto out = run("{ENTER}" + pick(1) + "x" + pick(2) + "x{ESC}Q", 1);
  EXPECT_EQ(out.chained_to, "MERGECLT");
  int refusals = 0;
  for (std::size_t i = 0; i < script->waits(); ++i)
    refusals += script->shows(i, "NO ACCOUNTS ON FILE") ? 1 : 0;
  EXPECT_EQ(refusals, 2);
  // A missing code file is not made, nothing is written in the folder.
  EXPECT_EQ(testkit::folder_image(clients()), sources);
}

TEST_F(Accumulation, APathThatLeadsNowhereIsToldAndTheClientEntryComesBack) {
  Source s(".AAA", "THERE CO");
  s.add("1000", "AC", 100);
  write(s);
  std::string clear;
  for (int i = 0; i < 11; ++i) clear += "{DEL}";
  // A folder that does not exist, then a drive that is not there: each
  // typed extension gets the message; then the client in C:\CLIENTS\.
  const std::string keys = "{ENTER}" + clear + "C:\\NOWHERE{ENTER}xAAA{ENTER}x" + clear +
                           "Q:\\{ENTER}xAAA{ENTER}x" + clear + "C:\\CLIENTS{ENTER}{ENTER}{ENTER}";
  const auto out = run(keys, 1);
  EXPECT_EQ(out.chained_to, "MERGECLT");
  int told = 0;
  for (std::size_t i = 0; i < script->waits(); ++i)
    told += script->shows(i, "NO KOVA/LDG DATA ON DRIVE ") ? 1 : 0;
  // One message for each of the two bad paths; the valid path at the end gets none.
  EXPECT_EQ(told, 2);
  EXPECT_EQ(program->state().client_names, std::vector<std::string>{"THERE CO"});
}

TEST_F(Accumulation, AFullDiskWhileConsolSeqIsWrittenIsFatal) {
  Source s(".AAA");
  // Twenty codes of one cent need 190 bytes in CONSOL.SEQ, 10 lines of 9 bytes and 10 of 10, so
  // the limit of 100 is reached in the middle of the block.
  for (int i = 0; i < 20; ++i) s.add(std::to_string(1000 + i), "AC", 1).OptionCode1 = std::to_string(i);
  write(s);
  previous_consolidation(cons());
  const testkit::FolderImage before = testkit::folder_image(cons());
  testing_chart::Outcome out;
  {
    // The limit covers the run alone and is gone before the checks below.
    testkit::FileSizeLimit limit(100);
    out = run("{ENTER}" + pick(1) + "xxxx", 1, 5);
  }
  EXPECT_TRUE(out.ended);
  bool reported = false;
  // The whole screen is searched, so the check does not depend on the row of the message.
  for (int row = 1; row <= 25; ++row)
    reported = reported || testkit::screen_row(row).find("ERROR   61") != std::string::npos;
  EXPECT_TRUE(reported);
  auto after = testkit::folder_image(cons());
  after.erase("CONSOL.SEQ");
  EXPECT_EQ(after, before);
}

TEST_F(Accumulation, AWriteProtectedSourceIsOnlyRead) {
  // Root may write whatever the permission bits say, so the test would prove nothing there.
  if (::geteuid() == 0) GTEST_SKIP() << "file permissions do not bind root";
  Source s(".AAA", "LOCKED CO");
  s.add("1000", "AC", 100).LeadSheetCode = "A";
  write(s);
  namespace fs = std::filesystem;
  for (const auto& e : fs::directory_iterator(clients())) fs::permissions(e.path(), fs::perms::owner_read);
  // The execute bit is needed to open files inside the folder; without the write bit nothing can
  // be created or deleted in it.
  fs::permissions(clients(), fs::perms::owner_read | fs::perms::owner_exec);
  const auto out = run("{ENTER}" + pick(1), 1);
  // The folder needs its write bit back before its files can be removed, even though the files
  // themselves stay read-only.
  fs::permissions(clients(), fs::perms::owner_all);
  EXPECT_EQ(out.chained_to, "MERGECLT");
  EXPECT_EQ(seq(), "\"A\",1\r\n\"QQQQ\",0\r\n");
}

TEST_F(Accumulation, AKillAtEveryWriteOfConsolSeqLeavesEveryOtherFileAsItWas) {
  for (const char* ext : {".AAA", ".BBB", ".CCC"}) {
    Source s(ext);
    s.add("1000", "AC", 100).LeadSheetCode = "A";
    s.add("2000", "IN", -250).LeadSheetCode = "B";
    write(s);
  }
  previous_consolidation(cons());
  const testkit::FolderImage sources = testkit::folder_image(clients());
  const testkit::FolderImage old_run = testkit::folder_image(cons());
  // x: the key after the consolidated chart's sort.
  const auto consolidate = [this] { run("{ENTER}" + pick(1) + pick(2) + pick(3) + "x", 3); };
  // What the whole run leaves; the output stage is one rollback scope.
  consolidate();
  // An undisturbed run supplies the image of a complete result. The old folder is then put back,
  // so that the killed runs start from the previous consolidation and not from this result.
  const testkit::FolderImage finished = testkit::folder_image(cons());
  testkit::restore_folder(cons(), old_run);
  const auto report = testkit::crash_every_point(
      cons(), consolidate,
      [] { data::recover_client_files(testing_consol::kConsDrive, ".CON"); },
      [&](const testkit::FolderImage&) {
        // CONSOL.SEQ may be cut anywhere: it is a work file of the run.
        auto cons_now = testkit::folder_image(cons());
        // Two states are allowed after a kill: everything finished, or everything as before apart
        // from CONSOL.SEQ. A mixture of old and new files fails, and so does any change to the
        // source clients.
        if (cons_now == finished) return testkit::folder_image(clients()) == sources;
        cons_now.erase("CONSOL.SEQ");
        return testkit::folder_image(clients()) == sources && cons_now == old_run;
      });
  // Without a lower bound the test would also pass if no write had been interrupted.
  EXPECT_GE(report.points, 3);
  EXPECT_EQ(report.damaged_at, 0) << (report.torn ? "torn " : "") << report.difference;
}

}  // namespace
