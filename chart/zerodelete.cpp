/*
 * Searches the chart once for accounts whose balances are zero, marks them deleted, and lists them
 * on the printer if asked. The question and the printer check come first, so leaving there touches
 * no account. Marking and sorting then run inside one chart change, which is committed at the end.
 * The counts kept during the pass feed the screen, the page breaks and the printed summary.
 */
#include "chart/zerodelete.h"

#include "chart/accountscreen.h"
#include "chart/datafiles.h"
#include "chart/addaccount.h"
#include "chart/changeaccount.h"
#include "chart/clientinfo.h"
#include "data/client.h"
#include "data/fields.h"
#include "lib/getone.h"
#include "lib/pointopt.h"
#include "lib/scrtop.h"
#include "lib/vidprint.h"
#include "platform/keyboard.h"
#include "platform/printer.h"

namespace kova::chart {

namespace {

// The last line used on a page; the listing breaks after filling it.
constexpr int kPageLines = 60;
constexpr const char* kReclaim[] = {
    "To reclaim the disk space taken up by these deleted accounts, go through the",
    "Compress Chart of Accounts option on the Data Files Utilities option of the",
    "Utilities Menu."};

std::string pad(std::string_view text, std::size_t width) { return data::padded(text, width); }

// A number right-aligned in four places ("####").
std::string four(long n) {
  // 7 becomes "   7"; a number of more than four digits is printed whole and shifts the line.
  const std::string s = std::to_string(n);
  return s.size() < 4 ? std::string(4 - s.size(), ' ') + s : s;
}

void print_line(const std::string& text) { platform::lprint(text + "\r\n"); }

class ZeroPass {
 public:
  ZeroPass(lib::Frame& frame, AccountFiles& files, std::string& answer)
      : frame_(frame), block_(frame.block()), header_(frame.header()), files_(files), answer_(answer) {}

  void run();

 private:
  // Steps 1 and 2: false when the user leaves before the pass.
  bool ask();
  void pass();
  void delete_account(std::int64_t n, data::ChartRecord& account);
  void zero_list_page_head();
  void print_summary();
  void note(const std::string& text, int row, int col) {
    lib::VIDPRINT(text, row, col, frame_.normal_attr());
  }

  lib::Frame& frame_;
  lib::ChainBlock& block_;
  data::HeaderCounters& header_;
  AccountFiles& files_;
  // Refers to the caller's string, so the answer given here is still there on the next run.
  std::string& answer_;
  bool printing_ = false;
  // The account count when the pass began; the loop and the summary both work from it.
  int start_count_ = 0;
  int deleted_ = 0;
  int page_ = 0;
  int lines_ = 0;
};

void ZeroPass::run() {
  const lib::Routine routine(6000);
  if (!ask()) return;
  printing_ = answer_ == "Y";
  if (printing_) {
    // Tested before the change is opened: a printer that fails ends the run with the chart
    // untouched.
    if (frame_.PRNCODE(block_.PrinterCode) != 0) {
      answer_ = "N";
      return;
    }
    // Printed ahead of the pass, so the list has its heading even when no account qualifies.
    zero_list_page_head();
  }
  // The accounts marked deleted, the sort and the count are one change.
  ChartChange change(frame_, "DELETE ZERO BALANCES");
  pass();
  if (printing_) print_summary();
  // Without a deletion there is nothing to move behind the accounts in use, so the notice and the
  // sort are skipped.
  if (deleted_ > 0) {
    for (int i = 0; i < 3; ++i) {
      std::string text = kReclaim[i];
      // The sentence about sorting is added on the screen; the printed summary uses the same three
      // texts without it.
      if (i == 2) text += "  The Chart of Accounts will now be sorted.";
      note(text, 18 + i, 3);
    }
    note("Press any key", 23, 34);
    platform::wait_key();
    sort_chart(frame_, files_.chart);
  }
  change.commit();
}

bool ZeroPass::ask() {
  frame_.SHOWTITLE("D E L E T E   A C C O U N T S   W I T H   Z E R O   B A L A N C E S");
  note("This option will delete ALL accounts with a zero balance in", 7, 10);
  note("all balance fields. ", 8, 10);
  // The question is 44 characters long, so the answer stands in column 10 + 44 = 54, the column
  // the input field below uses.
  const std::string question = "List deleted accounts on the printer? (Y/N) ";
  note(question, 10, 10);
  lib::VIDPRINT(answer_, 10, 10 + static_cast<int>(question.size()), frame_.emphasis_attr());
  for (;;) {
    int word = 1;
    lib::POINTOPT("Revise  Continue", 23, block_.MenuFg, block_.MenuBg, 2, word);
    if (word == 0) return false;
    if (word == 2) return true;
    int exit_key = 0, status = 0;
    lib::GETONE(10, 54, "YN", answer_, block_.KeyinFill, block_.EmphasisFg, block_.EmphasisBg,
                exit_key, status);
    // Esc in the field leaves the option altogether; another key returns to Revise and Continue.
    if (status == 27) return false;
  }
}

void ZeroPass::pass() {
  const lib::Routine routine(6100);
  frame_.SHOWTITLE("");
  note("Please Wait", 12, 34);
  start_count_ = header_[data::headr::Accounts];
  // Set before the first record is read, whether or not an account is then deleted.
  header_[data::headr::PostingNeeded] = 1;
  const data::ChartReader reader(files_.chart);
  data::ChartRecord account;
  for (std::int64_t r = 1; r <= start_count_; ++r) {
    if (r % 10 == 0 || r == start_count_)
      note("Searched:" + lib::basic_str(static_cast<double>(r)) + " of" +
               lib::basic_str(start_count_),
           14, 31);
    // Esc counts once the frame's interruption question returns false. The loop is left, not the
    // run: accounts marked so far stay marked, and the summary, sort and commit still follow.
    if (platform::inkey() == platform::keys::Esc && !frame_.procedure_interrupted()) break;
    reader.READCHART(r, account);
    // Records marked by an earlier run are passed over, so they are neither listed nor counted
    // again.
    if (account.AccountNumber == data::kDeletedAccount) continue;
    if (has_zero_balances(account)) delete_account(r, account);
  }
  note("Deleted:" + lib::basic_str(deleted_), 16, 34);
}

void ZeroPass::delete_account(std::int64_t n, data::ChartRecord& account) {
  ++deleted_;
  note("Deleted:" + lib::basic_str(deleted_), 16, 34);
  if (printing_) {
    // Printed before the number is overwritten below, as the list needs the old one. Widths and
    // gaps follow the heading line: 8 characters and 3 blanks put the title in column 12.
    print_line(pad(account.AccountNumber, 8) + "   " + pad(account.Title, 18) + "   " +
               pad(account.AccountType, 2) + "   " + pad(account.LeadSheetCode, 2) + "   " +
               pad(account.Subcode, 5) + "   " + pad(account.ReviewCode, 2) + "   " +
               pad(account.OptionCode1, 5) + "     " + pad(account.OptionCode2, 5) + "     " +
               pad(account.TaxCode, 5) + "   " + std::string(data::trimmed(account.WorkPaperRef)));
    if (++lines_ > kPageLines) {
      platform::lprint("\f");
      zero_list_page_head();
    }
  }
  // The mark replaces the account number alone; the record keeps its place and its other fields
  // until the sort.
  account.AccountNumber = std::string(data::kDeletedAccount);
  data::WRITECHART(files_.chart, n, account);
}

void ZeroPass::zero_list_page_head() {
  ++page_;
  auto centred = [](const std::string& text) {
    // Columns count from 1, so a text that starts in column 41 gets 40 blanks before it.
    print_line(std::string(static_cast<std::size_t>(lib::page_title_column(text) - 1), ' ') +
               std::string(data::trimmed(text)));
  };
  print_line("");
  print_line("");
  centred(frame_.client().Name);
  centred(slashed_date(frame_.client().FiscalYearEnd));
  centred("Deleted Accounts With Zero Balances");
  print_line(pad("RUN DATE:  " + slashed_date(frame_.client().RunDate), 119) + "PAGE " +
             std::to_string(page_));
  print_line(std::string(lib::Frame::kPageWidth, '-'));
  print_line("Account    Title                Type LS   LS Sub  AR   Option 1  Option 2  Tax     WPR");
  print_line("");
  lines_ = 10;
}

void ZeroPass::print_summary() {
  print_line("");
  print_line("Original number of accounts:  " + four(start_count_));
  print_line("Number of accounts deleted:   " + four(deleted_));
  // Worked out by subtraction because the sort has not run yet: 250 accounts with 12 deleted gives
  // " 238".
  print_line("New total number of accounts: " + four(start_count_ - deleted_));
  print_line("");
  for (const char* text : kReclaim) print_line(text);
  platform::lprint("\f");
}

}  // namespace

void delete_zero_accounts(lib::Frame& frame, AccountFiles& files, std::string& print_answer) {
  ZeroPass(frame, files, print_answer).run();
}

}  // namespace kova::chart
