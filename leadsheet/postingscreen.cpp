/*
 * Puts the lead sheet posting on the screen and leaves the posting itself to post_lead_sheets.
 * lead_sheet_posting draws the counts and the caution through a PostingScreen, and returns with
 * nothing changed unless the caution is answered with 1. The screen then hands its drawing over as
 * callbacks in a PostingOptions, so the posting shows progress without knowing the screen. The
 * returned status decides what comes last: a refusal message, nothing, or the balance shown from
 * the result's totals.
 */
#include "leadsheet/postingscreen.h"

#include <string>
#include <vector>

#include "data/header.h"
#include "lib/caution.h"
#include "lib/makewind.h"
#include "lib/numbermask.h"
#include "lib/scrtop.h"
#include "lib/vidprint.h"
#include "platform/keyboard.h"
#include "platform/video.h"

namespace kova::leadsheet {

namespace {

const char* kTitle = "L E A D   S H E E T   P O S T I N G";

std::vector<std::string> caution_lines() {
  std::vector<std::string> lines = {"This option updates the Client's data.  It must be executed",
                                    "before any reports are run if:",
                                    "",
                                    "   - Accounts have been added, deleted, or renumbered.",
                                    "   - Book Balances have been entered or changed.",
                                    "   - Account Types have been changed.",
                                    "   - Lead Sheet Codes have been added, changed, or deleted.",
                                    "   - Journal Entries have been added, changed, deleted,",
                                    "       or renumbered."};
  // The longest text is exactly 59 characters, so this pads and cuts nothing; a longer line added
  // here would lose its end.
  for (auto& line : lines) line.resize(59, ' ');
  return lines;
}

std::string str(int value) { return lib::basic_str(value); }

class PostingScreen {
 public:
  PostingScreen(lib::Frame& frame) : frame_(frame), attr_(frame.normal_attr()) {}

  // The title and the box of the chart header's counts.
  void counts() {
    frame_.SHOWTITLE(kTitle);
    const lib::ChainBlock& b = frame_.block();
    int opening = 0, clear = 0;
    lib::MAKEWIND(22, 8, 23, 72, 1, b.NormalFg, b.NormalBg, opening, clear, "");
    const data::HeaderCounters& h = frame_.header();
    lib::VIDPRINT("Number of accounts:" + str(h[data::headr::Accounts]) +
                      "   Number of JE debits and credits:" + str(h[data::headr::Lines]),
                  22, 9, attr_);
    lib::VIDPRINT("Number of AJE's:" + str(h[data::headr::LastAdjusting]) +
                      "   Number of RJE's:" + str(h[data::headr::LastReclass]) +
                      "   Number of TJE's:" + str(h[data::headr::LastTaxReclass]),
                  23, 9, attr_);
  }

  bool confirmed() {
    const lib::ChainBlock& b = frame_.block();
    int answer = 0;
    const auto lines = caution_lines();
    lib::CAUTION(static_cast<int>(lines.size()), lines, "0", b.NormalFg, b.NormalBg, answer);
    // answer starts at 0, so whatever CAUTION leaves other than 1 counts as a refusal.
    return answer == 1;
  }

  // The callbacks hold this object's address, so the screen must outlive the posting that calls
  // them. The limits, the rounding and the write counting keep the defaults of PostingOptions.
  PostingOptions options() {
    PostingOptions o;
    o.account_progress = [this](std::int64_t i, std::int64_t n) {
      lib::VIDPRINT(str(static_cast<int>(i)) + " of " + str(static_cast<int>(n)) + " ", 16, 34,
                    attr_);
    };
    o.accounts_done = [this] {
      // Blanks both places the account pass wrote to: the counter on row 16 and the text on row
      // 12, where the journal pass writes next.
      lib::VIDPRINT(std::string(25, ' '), 16, 34, attr_);
      lib::VIDPRINT(std::string(80, ' '), 12, 1, attr_);
    };
    o.journal_started = [this] { lib::VIDPRINT("Posting adjusting entry ", 12, 24, attr_); };
    o.entry_progress = [this](const std::string& label) {
      // The two blanks wipe the tail of a label up to two characters longer that stood here
      // before.
      lib::VIDPRINT(label + "  ", 12, 49, attr_);
    };
    o.warning = [this](const std::string& text) { frame_.message_line(text); };
    return o;
  }

  void progress_texts() {
    lib::VIDPRINT("Processing Account Numbers", 12, 28, attr_);
    lib::VIDPRINT("Please Wait", 14, 35, attr_);
  }

  void in_balance() {
    auto& v = platform::video();
    // These 38 characters fill columns 17 to 54, which covers the entry text from column 24 and a
    // label such as AJE001 in columns 49 to 54.
    lib::VIDPRINT("          YOUR ACCOUNTS ARE IN BALANCE", 12, 17, attr_);
    v.beep();
    lib::VIDPRINT(std::string(46, ' '), 14, 35, attr_);
    lib::VIDPRINT("     Press any key  ", 17, 28, attr_);
    platform::wait_key();
    v.show_cursor(true);
  }

  void out_of_balance(const PostingResult& r) {
    const lib::ChainBlock& b = frame_.block();
    auto& v = platform::video();
    int opening = 0, clear = 0;
    // Covers the progress texts on rows 12 and 14. The title and the rule below are 64 characters
    // because the box spans 72 - 9 + 1 = 64 columns.
    lib::MAKEWIND(6, 9, 18, 72, 1, b.NormalFg, b.NormalBg, opening, clear, "");
    lib::VIDPRINT("                        C A U T I O N                           ", 6, 9,
                  platform::attribute(b.NormalBg, b.NormalFg));
    lib::VIDPRINT(std::string(64, static_cast<char>(lib::border_rule(1))), 7, 9, attr_);
    lib::VIDPRINT("     YOU ARE OUT OF BALANCE", 9, 24, attr_);
    lib::VIDPRINT("BALANCE TYPE", 11, 18, attr_);
    lib::VIDPRINT("OUT OF BALANCE AMOUNT", 11, 45, attr_);
    const std::pair<const char*, double> rows[] = {{"BOOK BALANCE", r.book},
                                                   {"ADJUSTED BALANCE", r.adjusted},
                                                   {"REPORT RECLASSIFICATION BALANCE", r.report},
                                                   {"TAX RECLASSIFICATION BALANCE", r.tax}};
    int row = 13;
    for (const auto& [label, total] : rows) {
      lib::VIDPRINT(label, row, 18, attr_);
      lib::VIDPRINT(lib::format_cents(total), row++, 50, attr_);
    }
    lib::VIDPRINT("This condition may be due to adjustments made to MEMO accounts", 18, 10, attr_);
    v.beep();
    v.show_cursor(true);
    lib::VIDPRINT(" Press any key ", 20, 32, attr_);
    platform::wait_key();
  }

 private:
  lib::Frame& frame_;
  std::uint8_t attr_;
};

}  // namespace

void lead_sheet_posting(lib::Frame& frame, platform::RecordFile& chart, PostingWarnings& warned) {
  const lib::Routine routine(3000);
  PostingScreen screen(frame);
  screen.counts();
  if (!screen.confirmed()) return;
  screen.progress_texts();
  const lib::ChainBlock& b = frame.block();
  // client and header are the frame's own records, bound by reference, so the frame holds the
  // updated values once the posting is written.
  PostingClient target{b.DataPath, b.ClientExt, chart, frame.client(), frame.header()};
  const PostingResult result = post_lead_sheets(target, warned, screen.options());
  switch (result.status) {
    case PostingStatus::TooManyAccounts:
      frame.PRESSANYKEY("MORE THAN 32759 ACCOUNTS - NOTHING POSTED");
      return;
    case PostingStatus::TooManyLines:
      frame.PRESSANYKEY("MORE THAN 32767 JOURNAL LINES - NOTHING POSTED");
      return;
    case PostingStatus::WriteFailed:
      return;
    case PostingStatus::Posted:
      break;
  }
  // Reached for Posted alone. The totals of a PostingResult start at 0, so testing the balance
  // before the status could call a refused posting balanced.
  if (result.in_balance())
    screen.in_balance();
  else
    screen.out_of_balance(result);
}

}  // namespace kova::leadsheet
