#include "leadsheet/entrylistings.h"

#include <gtest/gtest.h>

#include "leadprnt_fixture.h"

using namespace kova;

namespace {

class EntryListings : public testing_leadprnt::LeadprntTest {
 protected:
  void print(testkit::KeyScript&) {
    lib::ChainBlock block = session();
    EXPECT_TRUE(run(block).script_ended);
  }
  static std::string trimmed(const std::string& s) {
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }
  // The entry labels printed, in order.
  std::vector<std::string> labels() const {
    std::vector<std::string> out;
    for (const auto& l : printed())
      if (l.size() > 22 && l.compare(0, 16, std::string(16, ' ')) == 0 && l[17] == 'J' &&
          l[18] == 'E')
        out.push_back(l.substr(16, 6));
    return out;
  }
  // The standard client and: A005 with remarks on two lines, A004 deleted,
  // T001 on accounts with and without a tax code, and A003 with a line on
  // an account not in the chart and a vacated line.
  void listing_client() {
    standard_client();
    fx.accounts[0].TaxCode = "TX1";
    fx.add_entry("A005", {{"1100", 1234}, {"5000", -1234}}, "First half").Remarks2 =
        "Second half";
    fx.add_entry("A004", {{"1000", 100}, {"1100", -100}}).First = 0;
    fx.add_entry("T001", {{"1000", 400}, {"2000", -400}}, "Tax");
    auto& a3 = fx.add_entry("A003", {{"7777", 900}, {"1000", -900}}, "Odd");
    fx.lines.push_back({std::string(8, ' '), 0});
    ++a3.Last;
    testkit::write_posted(fx);
  }
};

// All adjusting entries: the heading, each entry's label, remarks and
// lines in their columns (credit titles two to the right), the deleted
// entry left out, the vacated line and the unknown account, the totals.
TEST_F(EntryListings, AllAdjustingEntries) {
  listing_client();
  testkit::KeyScript keys("5{ENTER}{ENTER}");
  print(keys);
  const auto lines = printed();
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[2], std::string(56, ' ') + "FIXTURE CLIENT");
  EXPECT_EQ(lines[3], std::string(51, ' ') + "Adjusting Journal Entries");
  EXPECT_EQ(lines[4], std::string(59, ' ') + "12/31/99");
  EXPECT_EQ(lines[5], std::string(13, ' ') + "RUN DATE:  01/15/00");
  EXPECT_EQ(lines[6], std::string(13, ' ') + std::string(110, '-'));
  EXPECT_EQ(lines[7], std::string(73, ' ') + "WPR" + std::string(21, ' ') + "DEBIT" +
                          std::string(11, ' ') + "CREDIT");
  EXPECT_EQ(labels(), (std::vector<std::string>{"AJE001", "AJE002", "AJE005", "AJE003"}));
  EXPECT_EQ(trimmed(lines[9]), std::string(16, ' ') + "AJE001      Rent accrued");
  EXPECT_EQ(trimmed(lines[10]), std::string(16, ' ') + "******");
  // A debit line: account at 17, title at 29, amount 92-106; a credit
  // line: title at 31, W/P reference at 74, amount 108-122.
  EXPECT_EQ(cols(lines[11], 1, 32), std::string(16, ' ') + "5000        Rent");
  EXPECT_EQ(cols(lines[11], 74, 106), std::string(18, ' ') + "         25.00 ");
  EXPECT_EQ(cols(lines[12], 17, 34), "1000          Cash");
  EXPECT_EQ(cols(lines[12], 74, 76), "A-1");
  EXPECT_EQ(cols(lines[12], 92, 122), std::string(16, ' ') + "         25.00 ");
  const auto end = lines.end();
  EXPECT_EQ(trimmed(end[-11]), std::string(16, ' ') + "AJE003      Odd");
  EXPECT_EQ(cols(end[-9], 17, 46), "7777        ACCOUNT UNDEFINED ");
  EXPECT_EQ(cols(end[-9], 74, 106), std::string(18, ' ') + "          9.00 ");
  // The vacated line: a debit with no number, no W/P reference, no amount.
  EXPECT_EQ(trimmed(end[-7]), std::string(28, ' ') + "ACCOUNT UNDEFINED");
  EXPECT_EQ(end[-4], std::string(93, ' ') + std::string(13, '-') + "   " + std::string(13, '-'));
  EXPECT_EQ(cols(end[-3], 29, 122), "TOTALS:" + std::string(56, ' ') + "         49.34 " +
                                         " " + "         49.34 ");
  EXPECT_EQ(end[-2], std::string(93, ' ') + std::string(13, '=') + "   " + std::string(13, '='));
  EXPECT_EQ(end[-1], "\f");
}

TEST_F(EntryListings, RemarksOnTwoLines) {
  listing_client();
  testkit::KeyScript keys("5Y5{ENTER}");
  print(keys);
  const auto lines = printed();
  const auto at = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("AJE005") != std::string::npos;
  });
  ASSERT_LT(at + 2, lines.end());
  EXPECT_EQ(trimmed(*at), std::string(16, ' ') + "AJE005      First half");
  EXPECT_EQ(trimmed(at[1]), std::string(28, ' ') + "Second half");
  EXPECT_EQ(trimmed(at[2]), std::string(16, ' ') + "******");
}

// "N" and a number: that entry alone, then the prompt again (Esc at the
// Y/N question shows it once more) until Esc at the number.
TEST_F(EntryListings, OneEntryThenThePromptAgain) {
  listing_client();
  testkit::KeyScript keys("5N1{ENTER}{ESC}{ENTER}{ESC}");
  print(keys);
  EXPECT_EQ(labels(), (std::vector<std::string>{"AJE001"}));
  int prompts = 0;
  for (std::size_t w = 0; w < keys.waits(); ++w)
    prompts += keys.shows(w, "Print a partial list? (Y/N)") &&
               keys.row(w, 23).find("Enter Journal Code") == std::string::npos;
  EXPECT_EQ(prompts, 3);
  EXPECT_TRUE(keys.shows(keys.waits() - 1, "PRINT LEAD SHEET REPORTS"));
}

// "Y" and a number: it and every later entry of the type whose number is
// not less, in record order; then the menu.
TEST_F(EntryListings, FromANumberToTheEnd) {
  listing_client();
  testkit::KeyScript keys("5Y3{ENTER}");
  print(keys);
  EXPECT_EQ(labels(), (std::vector<std::string>{"AJE005", "AJE003"}));
  EXPECT_TRUE(keys.shows(keys.waits() - 1, "PRINT LEAD SHEET REPORTS"));
}

// A deleted entry is found but lists nothing; an unknown number is asked
// again.
TEST_F(EntryListings, DeletedAndUnknownNumbers) {
  listing_client();
  testkit::KeyScript keys("5N4{ENTER}N9{ENTER}{ENTER}{ESC}");
  print(keys);
  EXPECT_EQ(labels(), std::vector<std::string>{});
  EXPECT_NE(printer->output.find("TOTALS:"), std::string::npos);
  const int w = wait_showing(keys, " RECORD NOT FOUND");
  ASSERT_GT(w, 0);
  EXPECT_NE(keys.row(static_cast<std::size_t>(w) + 1, 23).find("Enter Journal Code"),
            std::string::npos);
}

TEST_F(EntryListings, TaxListingShowsTaxCodes) {
  listing_client();
  testkit::KeyScript keys("7{ENTER}{ENTER}");
  print(keys);
  const auto lines = printed();
  EXPECT_EQ(trimmed(lines[3]), std::string(45, ' ') + "Tax Reclassification Journal Entries");
  EXPECT_EQ(lines[7].substr(73, 8), "TAX CODE");
  EXPECT_EQ(labels(), (std::vector<std::string>{"TJE001"}));
  EXPECT_EQ(lines[11].substr(73, 5), "TX1  ");
  EXPECT_EQ(lines[12].substr(73, 5), "None ");
}

// An entry whose last line lies beyond JRNAL lists the lines there are.
TEST_F(EntryListings, LinesBeyondTheFileAreLeftOut) {
  standard_client();
  fx.entries.back().Last = static_cast<std::int16_t>(fx.lines.size() + 5);
  testkit::write_posted(fx);
  testkit::KeyScript keys("6{ENTER}{ENTER}");
  print(keys);
  const auto lines = printed();
  EXPECT_EQ(labels(), (std::vector<std::string>{"RJE001"}));
  ASSERT_GT(lines.size(), 13u);
  EXPECT_EQ(cols(lines[11], 17, 32), "2000        Paya");
  EXPECT_EQ(cols(lines[12], 17, 34), "4000          Sale");
  EXPECT_EQ(lines[13], "");
  EXPECT_EQ(lines[14], "");
  EXPECT_NE(lines[15].find("-------------"), std::string::npos);
}

TEST_F(EntryListings, NoJournalEntries) {
  fx.add_account("1000", "Cash", "AC", "", "", 100);
  testkit::write_posted(fx);
  testkit::KeyScript keys("6{ENTER}{ENTER}{ENTER}");
  print(keys);
  EXPECT_GT(wait_showing(keys, "NO JOURNAL ENTRIES"), 0);
  EXPECT_EQ(printer->output, "");
}

}  // namespace
