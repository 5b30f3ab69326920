/*
 * Writes a small report, a nine-account chart and an audit file, prints the audit trail listing
 * through the menus to a fake printer, and checks the text that arrives. Each test writes its
 * audit file first and then calls list(), which runs the keys and notes in last_said_ whether the
 * expected message was shown. The printer's output builds up over all the listings of a test, so a
 * test that expects nothing more to be printed compares the size before and after. printed() cuts
 * that output into lines for the tests that check the layout.
 */
#include "stmtgen/audittrail.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/reportfile.h"
#include "gendf_fixture.h"
#include "platform/printer.h"
#include "testkit/polling_keys.h"

namespace kova::stmtgen::test {

namespace {

using testkit::KeyScript;

// Print Audit Trail of report BAL1 through the List Report Information
// menu, on a fake printer.
class AuditListing : public GendfTest {
 protected:
  void SetUp() override {
    GendfTest::SetUp();
    // Chart record n is account 1000 + n with the title "Title n" and grouping code 10 + n, so a
    // record number in the audit file can be told from what is printed. There is no account 1000.
    for (int n = 1; n <= 9; ++n)
      fx.add_account(std::to_string(1000 + n), "Title " + std::to_string(n), "AC",
                     std::to_string(10 + n), "", 100);
    fx.write();
    write_report("BAL1", '2', "Balance");
    // Must follow write_report(): write_lines() reads the setup file back to change its line
    // count.
    write_lines({{120, "Cash and equivalents"}, {130, "Receivables"}});
    auto fake = std::make_unique<platform::FakePrinter>();
    // The pointer is taken before ownership moves to the platform and holds until TearDown() sets
    // no printer.
    printer = fake.get();
    platform::set_printer(std::move(fake));
  }
  void TearDown() override { platform::set_printer(nullptr); }

  void write_lines(const std::vector<std::pair<int, std::string>>& numbered) {
    std::string bytes;
    for (const auto& [number, description] : numbered) {
      data::ReportLine l;
      l.Number = static_cast<std::int16_t>(number);
      l.Type = 'B';
      l.Description = description;
      std::string slot = data::encode_report_line(l);
      // Every line record takes a slot of the same length, so a short one is filled with blanks to
      // keep the next at its place.
      slot.resize(data::kLineSlotLength, ' ');
      bytes += slot;
    }
    testkit::write_host_file(data_host("BAL1LN.ABC"), bytes);
    testkit::write_host_file(data_host("BAL1DS.ABC"), "");
    // The setup is read back and written again with only the line count changed, so it agrees with
    // the lines just written.
    data::ReportSetup s = data::decode_setup(file("BAL1ST.ABC"));
    s.LineCount = static_cast<std::int16_t>(numbered.size());
    testkit::write_host_file(data_host("BAL1ST.ABC"), data::encode_setup(s));
  }
  // The printed lines (CR LF removed).
  std::vector<std::string> printed() const {
    std::vector<std::string> out;
    std::string line;
    for (char c : printer->output()) {
      if (c == '\r') continue;
      if (c == '\n') {
        out.push_back(line);
        line.clear();
      } else {
        line += c;
      }
    }
    // What follows the last line end counts as a line too; the closing form feed is found there. A
    // form feed between pages stays at the head of the next page's first line.
    out.push_back(line);
    return out;
  }
  Ended list(const std::string& keys = "43",
             std::string_view message = "Audit Trail File does not exist") {
    KeyScript script(keys);
    const Ended e = run(script, {"BAL1", "ABC", "2"});
    // The message is looked for on the screens of this run, so last_said_ always speaks of the
    // latest list().
    last_said_ = said(script, message);
    return e;
  }

  platform::FakePrinter* printer = nullptr;
  bool last_said_ = false;
};

TEST_F(AuditListing, LinesWithTheirAccountsAndTheFirstPageHeader) {
  // Line 125 is not in the line file, "x" is no number, 99 is outside the
  // chart: each prints nothing.
  testkit::write_host_file(data_host("AUDIT.ABC"), "120 4 9 9\r\n130\r\n125 2 x 99\r\n");
  EXPECT_EQ(list(), Ended::ScriptRanOut);
  const std::vector<std::string> p = printed();
  ASSERT_GE(p.size(), 16u);
  EXPECT_EQ(p[0], std::string(57, ' ') + "FIXTURE CLIENT");
  EXPECT_EQ(p[2].substr(14), std::string(39, ' ') + "Audit Trail File Listing");
  EXPECT_EQ(p[4], "Report Name: BAL1  .ABC" + std::string(62, ' '));
  EXPECT_EQ(p[5], "Report Description: Balance");
  EXPECT_EQ(p[6], "Client Extension: .ABC");
  EXPECT_EQ(p[7], "");
  EXPECT_EQ(p[8], "Line    Line" + std::string(43, ' ') +
                      "Account     Account                  Grouping");
  EXPECT_EQ(p[9], "Number  Description" + std::string(36, ' ') +
                      "Number      Title                    Code");
  EXPECT_EQ(p[10], std::string(131, '='));
  // 8 columns for the number and 45 for the description make 53, the same width as the blanks in
  // front of the second and third account of a line. The repeated 9 is printed twice.
  const std::string row120 = "120     " + std::string("Cash and equivalents") + std::string(25, ' ');
  // Chart numbers and titles in their stored widths.
  const auto account = [](int n) {
    return "   " + std::to_string(1000 + n) + "       Title " + std::to_string(n) +
           std::string(16, ' ') + std::to_string(10 + n);
  };
  const std::vector<std::string> expected = {
      "",
      row120 + account(4),
      std::string(53, ' ') + account(9),
      std::string(53, ' ') + account(9),
      "",
      "130     Receivables" + std::string(34, ' '),
      // Line 125 prints nothing for its number; its account follows under
      // line 130's output.
      account(2),
      "\f",
  };
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(p[11 + i], expected[i]) << i;
}

TEST_F(AuditListing, ALongLineIsOneLineAndBreaksItsPages) {
  std::string line = "120";
  // The record numbers go round from 1 to 9, which makes a line of 1,203 characters with 600
  // accounts.
  for (int k = 0; k < 600; ++k) line += " " + std::to_string(k % 9 + 1);
  testkit::write_host_file(data_host("AUDIT.ABC"), line + "\r\n");
  list();
  const std::vector<std::string> p = printed();
  int accounts = 0, pages = 0;
  std::size_t second_page = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    // The column heading also holds the word Title, but it has Code in the same row, which keeps
    // it out of the count.
    if (p[i].find("Title ") != std::string::npos && p[i].find("Code") == std::string::npos)
      ++accounts;
    if (p[i].find("Page: ") != std::string::npos && ++pages == 2) second_page = i;
    EXPECT_EQ(p[i].find("1000 "), std::string::npos) << i;  // no record taken as a line
  }
  EXPECT_EQ(accounts, 600);
  // 600 - 52 leaves 548 accounts, and 548 / 57 is 9.6, so ten more pages follow the first.
  EXPECT_EQ(pages, 1 + 10);  // 52 accounts, then 57 a page
  ASSERT_GT(second_page, 0u);
  EXPECT_EQ(p[second_page].substr(0, 1), "\f");
  EXPECT_EQ(p[second_page].substr(p[second_page].size() - 8), "Page:  2");
}

TEST_F(AuditListing, ASecondListingStartsAfreshAndAMissingFileIsSaid) {
  testkit::write_host_file(data_host("AUDIT.ABC"), "120 1\r\n");
  // Both listings run in one session, where a page number or a header flag kept from the first
  // would show in the second.
  list("4343");
  const std::string out = printer->output();
  // The second listing's first page: its title block and page 1 again.
  const std::size_t second = out.find("\f" + std::string(57, ' ') + "FIXTURE CLIENT\r\n");
  ASSERT_NE(second, std::string::npos);
  EXPECT_NE(out.find("Page:  1", second), std::string::npos);
  EXPECT_EQ(out.find("Page:  2"), std::string::npos);
  std::filesystem::remove(data_host("AUDIT.ABC"));
  const std::size_t before = printer->output().size();
  list("43{ENTER}");
  EXPECT_TRUE(last_said_);
  EXPECT_EQ(printer->output().size(), before);
}

TEST_F(AuditListing, EscEndsTheListingWithAFormFeed) {
  testkit::write_host_file(data_host("AUDIT.ABC"), "120 1\r\n120 2\r\n120 3\r\n120 4\r\n");
  // Esc at the third poll: two audit lines are listed.
  testkit::PollingKeyScript keys("43", 3);
  run(keys, {"BAL1", "ABC", "2"});
  const std::string out = printer->output();
  EXPECT_NE(out.find("Title 2"), std::string::npos);
  EXPECT_EQ(out.find("Title 3"), std::string::npos);
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out.back(), '\f');
}

TEST_F(AuditListing, AMissingChartIsAFailedOpenAndADamagedAuditFileIsNoCrash) {
  // The length 7 takes in the null inside the text and the literal's own closing null. After an
  // empty line comes a last line with a leading blank and no line end, which must still list
  // record 1.
  testkit::write_host_file(data_host("AUDIT.ABC"), std::string("12\0\xff 3", 7) + "\r\n\r\n 120 1");
  list();
  EXPECT_NE(printer->output().find("Title 1"), std::string::npos);
  EXPECT_EQ(printer->output().back(), '\f');
  std::filesystem::remove(fx.host("CHART"));
  const std::size_t before = printer->output().size();
  list("43{ENTER}", "PRINT AUDIT: ERROR OPENING FILES");
  EXPECT_TRUE(last_said_);
  EXPECT_EQ(printer->output().size(), before);
}

TEST_F(AuditListing, QuitAtThePrinterScreenSendsNothing) {
  testkit::write_host_file(data_host("AUDIT.ABC"), "120 1\r\n");
  printer->set_status(platform::lpt::OutOfPaper);
  // The printer reports no paper, so its screen comes up before anything is sent; Right moves to
  // Quit and Enter takes it.
  list("43{RIGHT}{ENTER}");
  EXPECT_EQ(printer->output(), "");
}

}  // namespace

}  // namespace kova::stmtgen::test
