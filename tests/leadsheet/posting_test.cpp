#include "leadsheet/posting.h"

#include <gtest/gtest.h>

#include "data/chart.h"
#include "data/codefile.h"
#include "data/links.h"
#include "data/rollback.h"
#include "data/write_hook.h"
#include "testkit/crashpoints.h"
#include "testkit/errortrap.h"
#include "testkit/filesize_limit.h"
#include "testkit/fixture_client.h"
#include "testkit/hexbytes.h"

using namespace kova;
using kova::testkit::hex;
using leadsheet::PostingStatus;

namespace {

class Posting : public ::testing::Test {
 protected:
  // Runs a posting on the fixture as written, with its warnings collected.
  leadsheet::PostingResult post(leadsheet::PostingOptions options = {}) {
    client = fx.read_client();
    header = fx.read_header();
    chart_file.open(fx.dos_name("CHART"), data::kChartRecordLength);
    leadsheet::PostingClient target{testkit::FixtureClient::kDataPath, fx.ext(), chart_file, client,
                                    header};
    options.warning = [this](const std::string& text) { warnings.push_back(text); };
    return leadsheet::post_lead_sheets(target, warned, options);
  }
  std::string file(std::string_view stem) const { return testkit::read_host_file(fx.host(stem)); }
  std::filesystem::path folder() const { return fx.host("CHART").parent_path(); }
  std::vector<data::ChartRecord> chart() const {
    return fx.read_chart(static_cast<int>(fx.accounts.size()));
  }

  testkit::FixtureClient fx;
  platform::RecordFile chart_file;  // the program's open chart
  data::ClientRecord client;
  data::HeaderCounters header;
  leadsheet::PostingWarnings warned;
  std::vector<std::string> warnings;
};

// Two lead sheets; accounts on them, on a code no LDSHT record holds, a
// memo account and one of no known type; an A and an R entry, and an entry
// whose only line is on an account the chart lacks.
class PostingFixture : public Posting {
 protected:
  PostingFixture() {
    fx.add_account("1000", "Cash", "AC", "A", "04", 10000);
    fx.add_account("1100", "Receivable", "AC", "A", "02", 5000).History = {1, 2, 3, 4, 5, 6};
    fx.add_account("2000", "Payables", "LC", "B", "24", -8000);
    fx.add_account("4000", "Sales", "IN", "B", "50", -20000);
    fx.add_account("5000", "Rent", "EN", "ZZ", "60", 13000);
    fx.add_account("9000", "Memo", "MN", "A", "99", 777);
    fx.add_account("9500", "Odd", "XX", "", "", 0);
    fx.add_code(testkit::FixtureClient::kLeadSheets, "A", "Assets");
    fx.add_code(testkit::FixtureClient::kLeadSheets, "B", "Liabilities");
    fx.add_entry("A001", {{"5000", 2500}, {"1000", -2500}});
    fx.add_entry("A002", {{"7777", 300}});
    fx.add_entry("R001", {{"2000", 1000}, {"4000", -600}, {"4000", -400}});
    fx.header[data::headr::PostingNeeded] = 1;
    fx.write();
  }
};

TEST_F(PostingFixture, BalancesTotalsAndNetIncome) {
  const auto result = post();
  ASSERT_EQ(result.status, PostingStatus::Posted);
  struct Want {
    double adjusted, report, tax;
  } want[] = {{7500, 7500, 7500},
              {5000, 5000, 5000},
              {-8000, -7000, -8000},
              {-20000, -21000, -20000},
              {15500, 15500, 15500},
              {777, 777, 777},
              {0, 0, 0}};
  const auto accounts = chart();
  for (std::size_t i = 0; i < accounts.size(); ++i) {
    SCOPED_TRACE(accounts[i].AccountNumber);
    EXPECT_EQ(accounts[i].Book, fx.accounts[i].Book);
    EXPECT_EQ(accounts[i].Adjusted, want[i].adjusted);
    EXPECT_EQ(accounts[i].Report, want[i].report);
    EXPECT_EQ(accounts[i].Tax, want[i].tax);
  }
  const data::ClientRecord c = fx.read_client();
  EXPECT_EQ(c.BookTotal, 0);
  EXPECT_EQ(c.AdjustedTotal, 0);
  EXPECT_EQ(c.ReportTotal, 0);
  EXPECT_EQ(c.TaxTotal, 0);
  EXPECT_EQ(c.NetIncome, -7000);  // income and expense book balances, memo left out
  EXPECT_EQ(c.HistoryTotal, (std::array<double, 6>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(c.Name, "FIXTURE CLIENT");
  EXPECT_TRUE(result.in_balance());
  EXPECT_EQ(fx.read_header()[data::headr::PostingNeeded], 0);
  EXPECT_EQ(header[data::headr::PostingNeeded], 0);
  EXPECT_EQ(client, c);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(PostingFixture, LinksByteByByte) {
  ASSERT_EQ(post().status, PostingStatus::Posted);
  // TRLNK in posting order: entry, line, next of the same account.
  EXPECT_EQ(file("TRLNK"), hex("01 00 01 00 00 00  01 00 02 00 00 00  03 00 04 00 00 00"
                               "03 00 05 00 05 00  03 00 06 00 00 00"));
  // TYPLK: the eight heads AC AN LC LN RN IN EN MN, then the second AC
  // account; the account of type XX is in no chain.
  EXPECT_EQ(file("TYPLK"), hex("01 00 09 00  00 00 00 00  03 00 00 00  00 00 00 00  00 00 00 00"
                               "04 00 00 00  05 00 00 00  06 00 00 00  02 00 00 00"));
  // Chart bytes 131-132 (next on the lead sheet) and 133-134 (first line).
  const std::string chart_bytes = file("CHART");
  const char* links[] = {"02 00 02 00", "06 00 00 00", "04 00 03 00", "00 00 04 00",
                         "00 00 01 00", "00 00 00 00", "00 00 00 00"};
  for (std::size_t i = 0; i < 7; ++i)
    EXPECT_EQ(chart_bytes.substr(i * 240 + 130, 4), hex(links[i])) << "record " << i + 1;
  // LDSHT bytes 23-24: the first account of each lead sheet.
  const std::string ldsht = file("LDSHT");
  EXPECT_EQ(ldsht.substr(22, 2), hex("01 00"));
  EXPECT_EQ(ldsht.substr(52, 2), hex("03 00"));
  EXPECT_EQ(ldsht.substr(0, 22), "A Assets              ");
}

TEST_F(PostingFixture, ChartRecordsPastTheCountAreKept) {
  const std::string extra = std::string("8888    ") + std::string(232, 'z');
  testkit::write_host_file(fx.host("CHART"), file("CHART") + extra);
  ASSERT_EQ(post().status, PostingStatus::Posted);
  const std::string chart_bytes = file("CHART");
  ASSERT_EQ(chart_bytes.size(), 8u * 240);
  EXPECT_EQ(chart_bytes.substr(7 * 240), extra);
}

TEST_F(PostingFixture, ASecondPostingGivesTheSameFiles) {
  ASSERT_EQ(post().status, PostingStatus::Posted);
  const auto first = testkit::folder_image(folder());
  ASSERT_EQ(post().status, PostingStatus::Posted);
  EXPECT_EQ(testkit::folder_image(folder()), first);
}

TEST_F(PostingFixture, WritesCountAsTheRecordByRecordPostingWould) {
  int writes = 0;
  data::set_write_hook([&] { ++writes; });
  post();
  leadsheet::PostingOptions quiet;
  quiet.count_writes = false;
  const int counted = writes;
  post(quiet);
  EXPECT_EQ(writes, counted);
  leadsheet::PostingOptions chart_and_client;
  chart_and_client.count_code_and_header_writes = false;
  post(chart_and_client);
  data::set_write_hook({});
  // 7 chart records, 5 posted lines, 2 lead sheets, CLIEN and HEADR.
  EXPECT_EQ(counted, 7 + 5 + 2 + 2);
  // Without the lead sheets and the header.
  EXPECT_EQ(writes - counted, 7 + 5 + 1);
}

TEST_F(PostingFixture, TheLineWarningCanCountFewerLinesAndTheEntryWarningBeLeftOut) {
  fx.entries.clear();
  fx.lines.clear();
  // 302 lines of one entry on lead sheet A.
  std::vector<data::EntryLine> lines(151, {"1000", 1});
  lines.resize(302, {"1100", -1});
  fx.add_entry("A001", lines);
  fx.write();
  leadsheet::PostingOptions options;
  options.line_limit = 300;
  options.line_warning = "JOURNAL ENTRIES FOR LEAD SHEET ";
  options.line_warning_tail = " EXCEED 300";
  options.entry_warning = false;
  ASSERT_EQ(post(options).status, PostingStatus::Posted);
  EXPECT_EQ(warnings, std::vector<std::string>{"JOURNAL ENTRIES FOR LEAD SHEET A  EXCEED 300"});
  // Given once while the flags stay set.
  post(options);
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(PostingFixture, AKillAtAnyChangeLeavesTheOldFilesOrTheNew) {
  const auto report = testkit::crash_every_point(
      folder(), [this] { post(); },
      [this] { data::recover_client_files(testkit::FixtureClient::kDataPath, fx.ext()); });
  EXPECT_GT(report.points, 6);
  EXPECT_EQ(report.damaged_at, 0) << (report.torn ? "torn " : "") << report.difference;
}

TEST_F(Posting, WithoutEntriesEveryBalanceIsTheBookBalance) {
  fx.add_account("1000", "Cash", "AC", "A", "04", 12345);
  fx.add_account("2000", "Memo", "MN", "A", "99", 99);
  fx.write();
  // An LDSHT the header counts no record of.
  const std::string ldsht = data::encode_lead_sheet({"A", "Assets", 7});
  testkit::write_host_file(fx.host("LDSHT"), ldsht);
  const auto result = post();
  ASSERT_EQ(result.status, PostingStatus::Posted);
  for (const auto& a : chart()) {
    EXPECT_EQ(a.Adjusted, a.Book);
    EXPECT_EQ(a.Report, a.Book);
    EXPECT_EQ(a.Tax, a.Book);
    EXPECT_EQ(a.JournalLink, 0);
  }
  EXPECT_EQ(file("TRLNK"), "");
  for (double total : {result.book, result.adjusted, result.report, result.tax})
    EXPECT_EQ(total, 12345);
  EXPECT_FALSE(result.in_balance());
  // The LDSHT record count is 0: no lead sheet chain, LDSHT as it was.
  EXPECT_EQ(chart()[0].LeadSheetLink, 0);
  EXPECT_EQ(file("LDSHT"), ldsht);
}

TEST_F(Posting, ProgressComesAtEveryTenthAccountAndEachEntry) {
  for (int i = 0; i < 25; ++i) fx.add_account(std::to_string(1000 + i), "Account", "AC", "", "", 0);
  fx.add_entry("A001", {{"1000", 1}});
  fx.add_entry("T007", {});
  fx.write();
  std::vector<std::string> seen;
  leadsheet::PostingOptions options;
  options.account_progress = [&](std::int64_t i, std::int64_t n) {
    seen.push_back(std::to_string(i) + " of " + std::to_string(n));
  };
  options.accounts_done = [&] { seen.push_back("accounts done"); };
  options.journal_started = [&] { seen.push_back("journal"); };
  options.entry_progress = [&](const std::string& label) { seen.push_back(label); };
  ASSERT_EQ(post(options).status, PostingStatus::Posted);
  EXPECT_EQ(seen, (std::vector<std::string>{"10 of 25", "20 of 25", "25 of 25", "accounts done",
                                            "journal", "AJE001", "TJE007"}));
}

TEST_F(Posting, TotalsBelowOneCentRoundToZero) {
  struct Case {
    double book;
    double stored;
  } cases[] = {{0.5, 0}, {-0.98, 0}, {0.99, 0.99}, {-0.99, -0.99}, {1.5, 1.5}};
  for (const auto& c : cases) {
    fx.accounts.clear();
    fx.add_account("1000", "Cash", "AC", "", "", c.book);
    fx.write();
    const auto result = post();
    EXPECT_EQ(result.book, c.stored) << c.book;
    EXPECT_EQ(fx.read_client().TaxTotal, c.stored) << c.book;
    leadsheet::PostingOptions unrounded;
    unrounded.round_totals = false;
    EXPECT_EQ(post(unrounded).book, c.book);
  }
}

// Book +3.00 and a one-sided adjusting line of -4.00: the four totals add
// up to 0, but no total is.
TEST_F(Posting, EachTotalMustBeZeroOnItsOwn) {
  fx.add_account("1000", "Cash", "AC", "", "", 300);
  fx.add_entry("A001", {{"1000", -400}});
  fx.write();
  const auto result = post();
  EXPECT_EQ(result.book, 300);
  EXPECT_EQ(result.adjusted, -100);
  EXPECT_EQ(result.book + result.adjusted + result.report + result.tax, 0);
  EXPECT_FALSE(result.in_balance());
}

TEST_F(Posting, TheLimitWarningsComeOnceARun) {
  for (int i = 0; i < 1002; ++i)
    fx.add_account(std::to_string(100000 + i), "Account", "AC", i < 501 ? "A" : "B", "", 0);
  fx.add_code(testkit::FixtureClient::kLeadSheets, "A", "First");
  fx.add_code(testkit::FixtureClient::kLeadSheets, "B", "Second");
  std::vector<data::EntryLine> lines;
  for (int i = 0; i < 301; ++i) lines.push_back({std::to_string(100000 + i), 1.0 + i});
  fx.add_entry("A001", lines);
  fx.add_entry("A002", lines);
  std::vector<data::EntryLine> more(lines.begin(), lines.begin() + 210);
  fx.add_entry("R001", more);
  fx.write();
  ASSERT_EQ(post().status, PostingStatus::Posted);
  EXPECT_EQ(warnings,
            (std::vector<std::string>{"ACCOUNTS FOR LEAD SHEET A  EXCEED 500",
                                      "JOURNAL ENTRIES FOR AJE001 EXCEED 300",
                                      "DEBITS AND CREDITS FOR LEAD SHEET A  EXCEED 500"}));
  EXPECT_TRUE(warned.accounts && warned.lines && warned.entry);
  warnings.clear();
  post();
  EXPECT_TRUE(warnings.empty());  // the flags stay until the caller clears them
}

TEST_F(Posting, MoreThanTheLinksHoldWritesNothing) {
  fx.add_account("1000", "Cash", "AC", "", "", 1);
  fx.write();
  {
    data::HeaderCounters h = fx.read_header();
    h[data::headr::Accounts] = 32760;
    testkit::write_host_file(fx.host("HEADR"), data::encode_header(h));
  }
  auto before = testkit::folder_image(folder());
  EXPECT_EQ(post().status, PostingStatus::TooManyAccounts);
  EXPECT_EQ(testkit::folder_image(folder()), before);

  // Three entries over the same 16,384 lines: 49,152 posted lines.
  fx.write();
  std::string jrnal;
  for (int r = 0; r < 16384; ++r) jrnal += data::encode_entry_line({"1000", 1});
  std::string trans;
  for (int e = 0; e < 3; ++e)
    trans += data::encode_entry_header({"A00" + std::to_string(e + 1), "", "", 1, 16384});
  testkit::write_host_file(fx.host("JRNAL"), jrnal);
  testkit::write_host_file(fx.host("TRANS"), trans);
  data::HeaderCounters h = fx.read_header();
  h[data::headr::Entries] = 3;
  h[data::headr::Lines] = 16384;
  testkit::write_host_file(fx.host("HEADR"), data::encode_header(h));
  before = testkit::folder_image(folder());
  EXPECT_EQ(post().status, PostingStatus::TooManyLines);
  EXPECT_EQ(testkit::folder_image(folder()), before);
}

TEST_F(Posting, DamagedAndMissingFilesReadAsBlanksAndZeros) {
  fx.add_account("1000", "Cash", "AC", "A", "", 100);
  fx.add_account("2000", "Bank", "AC", "", "", -100);
  fx.write();
  // Two lead sheets and four entries by the header, none in the files; the
  // chart file is cut short in its last record.
  std::filesystem::remove(fx.host("LDSHT"));
  const std::string chart_bytes = file("CHART");
  testkit::write_host_file(fx.host("CHART"), chart_bytes.substr(0, 240 + 40));
  data::HeaderCounters h = fx.read_header();
  h[data::headr::LeadSheets] = 2;
  h[data::headr::Entries] = 4;
  h[data::headr::Lines] = 3;
  testkit::write_host_file(fx.host("HEADR"), data::encode_header(h));
  const auto result = post();
  ASSERT_EQ(result.status, PostingStatus::Posted);
  for (const char* stem : {"TRANS", "JRNAL", "TRLNK"}) {
    EXPECT_TRUE(std::filesystem::exists(fx.host(stem))) << stem;
    EXPECT_EQ(file(stem), "") << stem;
  }
  EXPECT_EQ(file("LDSHT").size(), 60u);  // two blank records, on which no account stands
  EXPECT_EQ(file("LDSHT").substr(22, 2), hex("00 00"));
  const auto accounts = fx.read_chart(2);
  EXPECT_EQ(accounts[1].AccountNumber, "2000    ");
  EXPECT_EQ(accounts[1].Book, 0);  // the part cut off reads as zeros
  EXPECT_EQ(file("CHART").size(), 480u);
  EXPECT_EQ(result.book, 100);
}

TEST_F(Posting, ADamagedEntryRangeReadsOnlyRecordsOneToTheCount) {
  fx.add_account("1000", "Cash", "AC", "", "", 0);
  fx.add_entry("A001", {{"1000", 5}});
  fx.write();
  // A second and a third entry pointing before record 1 and past the count,
  // and a line past the count the file holds.
  testkit::write_host_file(fx.host("TRANS"),
                           file("TRANS") + data::encode_entry_header({"A002", "", "", -3, 1}) +
                               data::encode_entry_header({"A003", "", "", 1, 2}));
  testkit::write_host_file(fx.host("JRNAL"),
                           file("JRNAL") + data::encode_entry_line({"1000", 1000}));
  data::HeaderCounters h = fx.read_header();
  h[data::headr::Entries] = 3;
  testkit::write_host_file(fx.host("HEADR"), data::encode_header(h));
  ASSERT_EQ(post().status, PostingStatus::Posted);
  EXPECT_EQ(chart()[0].Adjusted, 15);  // record 1 three times, never record 0 or 2
  EXPECT_EQ(file("TRLNK"), hex("01 00 01 00 02 00  02 00 01 00 03 00  03 00 01 00 00 00"));
}

// The new chart and TYPLK are written; TRLNK, of 700 links, does not fit.
TEST_F(Posting, AWriteTheTrapSkipsLeavesTheOldFilesBehindTheFlag) {
  fx.add_account("1000", "Cash", "AC", "", "", 5);
  fx.add_account("2000", "Bank", "AC", "", "", -5);
  std::vector<data::EntryLine> lines;
  for (int i = 0; i < 350; ++i) {
    lines.push_back({"1000", 1.0 + i});
    lines.push_back({"2000", -1.0 - i});
  }
  fx.add_entry("A001", lines);
  fx.write();
  auto before = testkit::folder_image(folder());
  testkit::RecordingTrap trap({platform::TrapAnswer::Skip});
  {
    testkit::FileSizeLimit full(4096);
    EXPECT_EQ(post().status, PostingStatus::WriteFailed);
  }
  EXPECT_EQ(trap.codes(), std::vector<int>{platform::doserr::DiskFull});
  EXPECT_EQ(header[data::headr::PostingNeeded], 0);  // the program's copy as it was
  data::HeaderCounters flagged = fx.header;
  flagged[data::headr::PostingNeeded] = 1;
  before["HEADR" + fx.ext()] = data::encode_header(flagged);
  EXPECT_EQ(testkit::folder_image(folder()), before);
  EXPECT_EQ(chart_file.read_all(), before["CHART" + fx.ext()]);  // the handle on the old chart
}

}  // namespace
