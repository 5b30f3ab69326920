#include "chart/accountscreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "chart/programfiles.h"
#include "data/header.h"
#include "platform/process.h"
#include "platform/video.h"
#include "testkit/fixture_client.h"
#include "testkit/screen.h"

using namespace kova;
using chart::AccountMode;
using chart::AccountScreen;
using testkit::FixtureClient;
using testkit::screen_at;

namespace {

const std::string kFill(1, '\xB0');

// A client with codes of every kind, DEFAULT.SYS of the program folder and
// the frame started on it; the screen edits one account.
class AccountScreenTest : public ::testing::Test {
 protected:
  AccountScreenTest() {
    fx.client.TaxService = "TLSCORP ";
    fx.add_code(FixtureClient::kLeadSheets, "A", "Cash and equivalents");
    fx.add_code(FixtureClient::kLeadSheets, "B", "Receivables");
    fx.add_code(FixtureClient::kSubcodes, "B1", "Trade receivables");
    fx.add_code(FixtureClient::kOption1, "OP-1", "First option");
    fx.add_code(FixtureClient::kTaxCodes, "C101", "Cash");
    fx.add_code(FixtureClient::kTaxCodes, "C102", "Trade receivables");
    fx.add_account("1000", "Cash", "AC", "A", "04", 12345);
    const auto defaults = chart::default_sys_file();
    fx.write_program_file(defaults.name, defaults.bytes);
  }

  // Starts the frame, opens the files and shows the account (new, or the
  // fixture's first account revised); then runs the field sequence.
  bool edit(std::string_view keys, bool revise = false) {
    fx.write();
    block = fx.block();
    frame.emplace(block);
    frame->startup();
    files.open(block);
    screen.emplace(*frame, files);
    screen->clear();
    if (revise) {
      screen->load(fx.read_chart(1)[0]);
      screen->state = AccountScreen::kRevised;
    }
    log.emplace(keys);
    frame->SHOWTITLE("A D D   T O   C H A R T   O F   A C C O U N T S");
    screen->show_account_labels(revise ? AccountMode::Change : AccountMode::Add);
    screen->show_account();
    try {
      screen->edit_account_fields();
    } catch (const platform::ScriptEnded&) {
      return false;
    }
    return true;
  }

  const data::ChartRecord& account() const { return screen->account; }
  // The first wait for a key at which the screen showed the text, or -1.
  int first_showing(std::string_view text) const {
    for (std::size_t w = 0; w < log->waits(); ++w)
      if (log->shows(w, text)) return static_cast<int>(w);
    return -1;
  }
  int posting_needed() { return frame->header()[data::headr::PostingNeeded]; }

  FixtureClient fx;
  lib::ChainBlock block;
  std::optional<lib::Frame> frame;
  chart::AccountFiles files;
  std::optional<AccountScreen> screen;
  std::optional<testkit::KeyScript> log;
};

}  // namespace

TEST_F(AccountScreenTest, LabelsAndValues) {
  EXPECT_FALSE(edit("", true));
  EXPECT_EQ(screen_at(5, 1, 8), "Total: 1");
  EXPECT_EQ(screen_at(9, 14, 32), "Account Number" + std::string(10, ' ') + "1000    ");
  EXPECT_EQ(screen_at(11, 14, 70),
            "Analytical Review Code  04      Quick Assets (Cash)   " + std::string(16, ' '));
  EXPECT_EQ(screen_at(12, 38, 33), "AC      Assets - Current         ");
  EXPECT_EQ(screen_at(13, 38, 29), "A       Cash and equivalents ");
  EXPECT_EQ(screen_at(14, 38, 5), kFill + kFill + kFill + kFill + kFill);
  EXPECT_EQ(screen_at(17, 46, 21), std::string(21, ' '));
  EXPECT_EQ(screen_at(18, 14, 60),
            "Book Balance" + std::string(20, ' ') + "123.45      1st Year History");
  EXPECT_EQ(screen_at(19, 38, 30), std::string(10, ' ') + "0.00 " + std::string(10, ' ') + "0.00 ");
  // The account is being revised: the Change screen has no hint line.
  EXPECT_EQ(screen_at(6, 1, 80), std::string(80, ' '));
}

TEST_F(AccountScreenTest, ANewAccountTakesTheDefaultsOfItsReviewCode) {
  // Title; "4" as the review code; type, lead sheet code and its subcode,
  // the option codes and the tax code as the defaults left them; a book
  // balance of minus 500 cents.
  EXPECT_TRUE(
      edit("Petty cash{ENTER}4{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}-500{ENTER}"));
  const auto& a = account();
  EXPECT_EQ(a.Title, "Petty cash");
  EXPECT_EQ(a.ReviewCode, "04");
  EXPECT_EQ(a.AccountType, "AC");
  EXPECT_EQ(a.LeadSheetCode, "A");
  EXPECT_EQ(a.Subcode, "");
  EXPECT_EQ(a.TaxCode, "C101");  // the TLSCORP column
  EXPECT_EQ(a.Book, -500);
  EXPECT_EQ(posting_needed(), 1);
  EXPECT_EQ(screen_at(11, 38, 30), "04      Quick Assets (Cash)   ");
  EXPECT_EQ(screen_at(17, 38, 29), "C101    Cash                 ");
  EXPECT_EQ(screen_at(18, 38, 17), "          5.00-  ");
  // The subcode field showed the lead sheet code while it was edited.
  EXPECT_GE(first_showing("Lead Sheet Subcode      A" + kFill), 0);
  EXPECT_EQ(screen_at(14, 38, 5), kFill + kFill + kFill + kFill + kFill);
}

TEST_F(AccountScreenTest, RefusedReviewCodeAndAccountType) {
  // "46" is refused; then nothing typed on a new record stores "00" and
  // keeps the codes as typed. "XY" beeps with the help line; "ac" is AC.
  // The two-character fields are left as soon as they are full.
  EXPECT_TRUE(edit("{ENTER}46x{ENTER}XYacB{ENTER}B1{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}"));
  const int refused = first_showing("INVALID CODE");
  ASSERT_GE(refused, 0);
  EXPECT_LT(refused, first_showing("Valid account types:"));
  EXPECT_EQ(platform::video().beeps(), 2);  // the message and the wrong type
  const auto& a = account();
  EXPECT_EQ(a.ReviewCode, "00");
  EXPECT_EQ(a.AccountType, "AC");
  EXPECT_EQ(a.LeadSheetCode, "B");
  EXPECT_EQ(a.Subcode, "B1");
  EXPECT_EQ(a.TaxCode, "");
  EXPECT_EQ(screen_at(14, 46, 17), "Trade receivables");
  EXPECT_EQ(screen_at(23, 1, 80), std::string(80, ' '));
}

TEST_F(AccountScreenTest, ARefusedCodeWhileRevisingKeepsTheAccountsCode) {
  // "46" is refused; Enter then leaves the code as it was, and nothing the
  // code governs is touched.
  EXPECT_TRUE(edit("{ENTER}46x{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}", true));
  EXPECT_GE(first_showing("INVALID CODE"), 0);
  EXPECT_EQ(account().ReviewCode, "04");
  EXPECT_EQ(account().AccountType, "AC");
  EXPECT_EQ(account().LeadSheetCode, "A");
  EXPECT_EQ(posting_needed(), 0);
  EXPECT_EQ(screen_at(11, 38, 30), "04      Quick Assets (Cash)   ");
}

TEST_F(AccountScreenTest, AfterARefusalTheReviewCodeIsTypedAfresh) {
  // "46" is refused; the field is then empty, so "2" is code 02 (not "24"
  // from the account's "04" overtyped), and the defaults of 02 are taken.
  const std::string rest = "{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}";
  struct Case {
    bool revise;
    const char* code;
    const char* stored;
    const char* type;
  } cases[] = {
      {true, "2{ENTER}", "02", "AC"},
      {false, "2{ENTER}", "02", "AC"},
      {true, "24", "24", "LC"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(edit("{ENTER}46x" + std::string(c.code) + rest, c.revise)) << c.code;
    const int refused = first_showing("INVALID CODE");
    ASSERT_GE(refused, 0);
    EXPECT_TRUE(log->shows(static_cast<std::size_t>(refused + 1),
                           "Analytical Review Code  " + kFill + kFill))
        << c.code;
    EXPECT_EQ(account().ReviewCode, c.stored) << c.code;
    EXPECT_EQ(account().AccountType, c.type) << c.code;
  }
}

TEST_F(AccountScreenTest, StatisticsCodesSkipTheLeadSheetFields) {
  // After the type: option code 1 straight away.
  EXPECT_TRUE(edit("{ENTER}92{ENTER}OP-1{ENTER}{ENTER}{ENTER}{ENTER}"));
  EXPECT_EQ(account().ReviewCode, "92");
  EXPECT_EQ(account().AccountType, "MN");
  EXPECT_EQ(account().OptionCode1, "OP-1");
  EXPECT_EQ(screen_at(15, 46, 12), "First option");
}

TEST_F(AccountScreenTest, HelpKeysOpenTheListsAndTheFieldIsEditedAgain) {
  // F1 in the review code, the account type and the lead sheet code.
  EXPECT_TRUE(
      edit("{ENTER}{F1}x4{ENTER}{F1}{ENTER}{F1}{ESC}B{ENTER}{ENTER}{ENTER}{ENTER}"
           "{ENTER}{ENTER}"));
  ASSERT_EQ(log->row(2, 1).substr(0, 19), "Current Assets (AC)");
  EXPECT_TRUE(log->shows(3, "Analytical Review Code"));  // the screen again
  const int type_help = first_showing("Valid account types:");
  const int lead_list = first_showing(" Lead Sheet Codes ");
  EXPECT_GT(type_help, 3);
  EXPECT_GT(lead_list, type_help);
  EXPECT_TRUE(log->shows(static_cast<std::size_t>(lead_list), "A      Cash and equivalents"));
  EXPECT_TRUE(log->shows(static_cast<std::size_t>(lead_list), "B      Receivables"));
  EXPECT_FALSE(log->shows(static_cast<std::size_t>(lead_list + 1), " Lead Sheet Codes "));
  EXPECT_EQ(account().ReviewCode, "04");
  EXPECT_EQ(account().LeadSheetCode, "B");
  EXPECT_EQ(screen_at(13, 46, 11), "Receivables");
}

TEST_F(AccountScreenTest, ChangesOfBalanceTypeAndLeadSheetNeedPosting) {
  struct Case {
    const char* keys;
    int posting_needed;
  } cases[] = {
      {"{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}", 0},
      {"Petty{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}", 0},
      {"{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}99{ENTER}", 1},
      {"{ENTER}{ENTER}AN{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}", 1},
      {"{ENTER}{ENTER}{ENTER}B{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}", 1},
      {"{ENTER}24{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}", 1},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(edit(c.keys, true)) << c.keys;
    EXPECT_EQ(posting_needed(), c.posting_needed) << c.keys;
  }
  // The last case took the defaults of code 24.
  EXPECT_EQ(account().AccountType, "LC");
  EXPECT_EQ(account().LeadSheetCode, "AA");
}

TEST_F(AccountScreenTest, NoTaxServiceGivesBlankDefaultTaxCodes) {
  fx.client.TaxService = "NONE    ";
  EXPECT_TRUE(edit("{ENTER}2{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}"));
  EXPECT_EQ(account().AccountType, "AC");
  EXPECT_EQ(account().LeadSheetCode, "B");
  EXPECT_EQ(account().TaxCode, "");
}

TEST_F(AccountScreenTest, AMissingDefaultsFileGivesBlankDefaults) {
  std::filesystem::remove(fx.program_host("DEFAULT.SYS"));
  // "4" is taken; its defaults read as blanks, so the type must be typed.
  EXPECT_TRUE(edit("{ENTER}4{ENTER}{ENTER}AC{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}"));
  EXPECT_GE(first_showing("Valid account types:"), 0);
  EXPECT_EQ(account().ReviewCode, "04");
  EXPECT_EQ(account().AccountType, "AC");
  EXPECT_EQ(account().LeadSheetCode, "");
  EXPECT_EQ(account().TaxCode, "");
}
