/*
 * Copies one grouping field or one balance to another across the accounts of the client's chart,
 * and also runs the set-up from an existing client or the tax code conversion when the block hands
 * over such a task. After one start-up, run loops: dispatch does the task handed over, then
 * copy_menu takes the user's choices, and the two caught exceptions lead back into the loop. Both
 * copies follow one order: open a ChartChange, write the header if posting becomes necessary,
 * rewrite the chart through each_account, and commit last.
 */
#include "chart/tagshift.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chart/addaccount.h"
#include "chart/chartimage.h"
#include "chart/datafiles.h"
#include "chart/setupexisting.h"
#include "chart/taxconvert.h"
#include "data/chart.h"
#include "data/client.h"
#include "data/fields.h"
#include "data/header.h"
#include "lib/caution.h"
#include "lib/colours.h"
#include "lib/frame.h"
#include "lib/pointopt.h"
#include "lib/popmenu.h"
#include "lib/vidprint.h"
#include "platform/printer.h"
#include "platform/video.h"

namespace kova::chart {

namespace {

namespace handover = lib::handover;

// Shows the two places of a number field, the width number_field reads.
const std::string kFill2(2, static_cast<char>(lib::Frame::kFill));

// The grouping fields: the screen line, the name shown, the field whose
// text an account gives as source (Blanks has none), and the refusal of a
// field that cannot be a target. A target takes the source's first
// characters, blank-padded to its width.
struct GroupingField {
  const char* screen;
  const char* name;
  data::TextField field;
  const char* refusal;
};

namespace pos = data::chartpos;

// The number the user types is the index plus one, so the order must agree with the numbers in the
// screen lines. Blanks stands last because only a source may be 11. Its width of 0 makes
// copy_grouping take no characters, which leaves the target blank.
const std::array<GroupingField, 11> kGroupingFields = {{
    {" 1. Account Number", "Account Number         ", pos::kNumber,
     "CANNOT COPY TO ACCOUNT NUMBER"},
    {" 2. Account Type", "Account Type           ", pos::kType,
     "CANNOT COPY TO ACCOUNT TYPE"},
    {" 3. Lead Sheet Code", "Lead Sheet Code        ", pos::kLeadSheet, nullptr},
    {" 4. Lead Sheet Subcode", "Lead Sheet Subcode     ", pos::kSubcode, nullptr},
    {" 5. Analytical Review Code", "Analytical Review Code ", pos::kReview,
     "CANNOT COPY TO ANALYTICAL REVIEW CODE"},
    {" 6. Option Code 1", "Option Code 1          ", pos::kOption1, nullptr},
    {" 7. Option Code 2", "Option Code 2          ", pos::kOption2, nullptr},
    {" 8. Tax Code", "Tax Code               ", pos::kTaxCode, nullptr},
    {" 9. Work Paper Reference", "Work Paper Reference   ", pos::kWorkPaper, nullptr},
    {"10. Work Paper Remarks", "Work Paper Remarks     ", pos::kRemarks, nullptr},
    {"11. Blanks", "Blanks                 ", {0, 0}, nullptr},
}};

// The balances: the screen line and the name of the progress message.
struct BalanceKind {
  const char* screen;
  const char* name;
};

// The order must agree with balance_offset, which turns the same numbers into positions. Each name
// ends in a blank because the progress message puts "Balance" directly behind it.
const std::array<BalanceKind, 13> kBalances = {{
    {" 1. Book Balance", "Book "},
    {" 2. Adjusted Balance", "Adjusted "},
    {" 3. Report Balance", "Report "},
    {" 4. Tax Balance", "Tax "},
    {" 5. Adjusted 1st History Balance", "Adj 1st History "},
    {" 6. Adjusted 2nd History Balance", "Adj 2nd History "},
    {" 7. Adjusted 3rd History Balance", "Adj 3rd History "},
    {" 8. Adjusted 4th History Balance", "Adj 4th History "},
    {" 9. Adjusted 5th History Balance", "Adj 5th History "},
    {"10. Adjusted 6th History Balance", "Adj 6th History "},
    {"11. Report History Balance", "Report History "},
    {"12. Tax History Balance", "Tax History "},
    {"13. Zero Balance", "Zero "},
}};
// Valid as a source only: it has no place in the record, so it must not reach balance_offset.
constexpr int kZeroBalance = 13;

// Where balance k (1-12) of an account lies.
std::size_t balance_offset(int k) {
  switch (k) {
    case 1: return pos::kBook;
    case 2: return pos::kAdjusted;
    case 3: return pos::kReport;
    case 4: return pos::kTax;
    case 11: return pos::kReportHistory;
    case 12: return pos::kTaxHistory;
    // Numbers 5 to 10 are the six history balances, which lie one behind the other: 5 is at
    // kHistory itself and 7 is two amounts further on.
    default: return pos::kHistory + data::kMbfSize * static_cast<std::size_t>(k - 5);
  }
}

// The account classes of the balance copy.
const std::vector<std::string> kClassItems = {
    " 1. Income Statement Amounts ", " 2. Balance Sheet Amounts    ",
    " 3. All Amounts              ", " 0. Return to Copy Menu      "};
const char* const kClassTitles[] = {"I N C O M E   S T A T E M E N T", "B A L A N C E   S H E E T",
                                    "A L L"};

// Class 3 takes every account, even one whose type is in neither of the two lists.
bool in_class(int account_class, const std::string& type) {
  if (account_class == 1) return type == "IN" || type == "EN";
  if (account_class == 2)
    return type == "AC" || type == "AN" || type == "LC" || type == "LN" || type == "RN";
  return true;
}

const std::vector<std::string> kMenuItems = {"   1. Account Balance            ",
                                             "   2. Grouping Code              ",
                                             "   0. Return to Utilities Menu   "};

const std::vector<std::string> kCaution = {
    " YOU HAVE MADE CHANGES IN YOUR CHART OF ACCOUNTS ", "",
    "     To insure accuracy, you should run the      ",
    "    Lead Sheet Posting on the Lead Sheet Menu.   ", "",
    "     BE SURE TO EXAMINE THE REPORT CLOSELY       ",
    "       IF YOU DO NOT REPOST AT THIS TIME         "};

// The frame of TAGSHIFT: it prints nothing, so printer errors are fatal; a
// missing file starts the set-up's screen again; the backup reminder stands
// on line 25 without a wait (the disk messages, which wait, on the same
// line); the start keeps the block's hand-over and dates.
lib::FrameOptions tagshift_options() {
  lib::FrameOptions o;
  o.trap.handled = {70, 71, 61, 53};
  o.trap.padded_disk_full = false;
  o.trap.retry_row = 25;
  // The handler does not return a value: its exception unwinds to run, which queues the set-up
  // task. A file missing during a copy therefore also ends in the set-up's screen.
  o.trap.file_not_found = [](lib::Frame& frame) -> bool {
    frame.PRESSANYKEY("NO KOVA/LDG DATA FOUND");
    throw RestartSetup{};
  };
  o.message_line_waits = false;
  o.startup_sets_block = false;
  return o;
}

class Tagshift : public lib::Program {
 public:
  void run(lib::ChainBlock& block, const std::vector<std::string>& words) override;

 private:
  lib::Frame& frame() { return *frame_; }
  lib::ChainBlock& block() { return frame_->block(); }
  std::uint8_t attr() const { return frame_->normal_attr(); }
  void print(const std::string& text, int row, int col) { lib::VIDPRINT(text, row, col, attr()); }

  void dispatch(const std::string& task);
  void copy_menu();
  // A number typed in a field of width 2; nullopt for Esc or 0.
  std::optional<int> number_field(int row, int col);
  // "Revise  Continue" on row 23: 1 Revise, 2 Continue, 0 Esc.
  int revise_continue();

  void copy_grouping_codes();
  // Steps 2 to 4: the source and the target; nullopt to leave.
  std::optional<std::pair<int, int>> grouping_fields();
  void copy_grouping(int source, int target);

  void copy_balances();
  // Steps 2 to 8 for one class; returns to the class menu.
  void copy_balances_of(int account_class);
  void copy_balance(int account_class, int source, int target);

  // A pass over records 1 to the account count, written back in one call.
  template <class Change>
  void each_account(const Change& change);

  // Empty until run receives the block. The accessors dereference it without a check, so no other
  // method may be called before run has filled it.
  std::optional<lib::Frame> frame_;
  // The task still to be done, empty when the copy menu is next.
  std::string task_;
  // The class chosen last, so that the class menu opens on it again.
  int class_choice_ = 1;
};

void Tagshift::run(lib::ChainBlock& block, const std::vector<std::string>&) {
  frame_.emplace(block, tagshift_options());
  task_ = frame_->startup();
  platform::set_printer_width(254);
  // The start-up is told not to set the block, so the client name is filled in here from the
  // client record.
  block.ClientName = std::string(data::trimmed(frame_->client().Name));
  // The set-up passes these bytes back when it writes the client record, so they must be in the
  // block before dispatch runs.
  block.ClientCode3 = data::read_client_code3(lib::data_file_name(block, "CLIEN"));
  // The loop has no exit of its own. ReturnToMenu needs no work in its handler, because the next
  // round starts with an empty task and so goes straight to the copy menu.
  for (;;) {
    try {
      // The task is emptied before it runs; otherwise a ReturnToMenu out of it would start the
      // same task again instead of showing the menu.
      dispatch(std::exchange(task_, ""));
      copy_menu();
    } catch (const lib::ReturnToMenu&) {
    } catch (const RestartSetup&) {
      task_ = handover::Exist;
    }
  }
}

// An empty or unknown task does nothing here, and run goes on to the copy menu.
void Tagshift::dispatch(const std::string& task) {
  if (task == handover::Exist) {
    setup_from_existing(frame());
    // The marker and the hand-over are set before the chain, as the block is what carries them to
    // the next program.
    block().StartMarker = handover::Passed;
    block().HandOver = handover::Exist;
    frame().KCHAIN("MAIN MENU PROGRAM", "KOVA4");
  } else if (task == handover::TaxConv) {
    convert_tax_codes(frame());
    block().HandOver = handover::TaxConv;
    frame().KCHAIN("UTILITIES PROGRAM", "TOOLKITS");
  }
}

void Tagshift::copy_menu() {
  const lib::Routine routine(1000);
  for (;;) {
    frame().reminder_shown = false;
    frame().SHOWTITLE("");
    const auto& b = block();
    int choice = 1, clear = 0;
    lib::POPMENU(" COPY BALANCES OR GROUPING CODES ", 3, kMenuItems, 4, b.MenuFg, b.MenuBg,
                 b.MenuTitleFg, b.MenuTitleBg, "0", clear, choice);
    if (choice == 1) {
      // Starts as 1 so that the copy goes ahead without a question when no posting is due. With
      // the posting flag set, only an answer of 1 to the caution goes on.
      int go_on = 1;
      if (frame().header()[data::headr::PostingNeeded] != 0)
        lib::CAUTION(static_cast<int>(kCaution.size()), kCaution, "0", b.NormalFg, b.NormalBg,
                     go_on);
      if (go_on == 1) copy_balances();
    } else if (choice == 2) {
      copy_grouping_codes();
    } else {
      block().HandOver.clear();
      frame().KCHAIN("UTILITIES PROGRAM", "TOOLKITS");
    }
  }
}

std::optional<int> Tagshift::number_field(int row, int col) {
  std::string text;
  const int status = edit_field(block(), row, col, 2, text, "N", "U", 0, 0);
  const std::string_view typed = data::trimmed(text);
  int n = 0;
  // Characters other than digits are skipped and two places give at most 99. "07" gives 7; an
  // empty field or "0" gives 0, which leaves just as Esc does.
  for (char c : typed)
    if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
  if (status == 27 || n == 0) return std::nullopt;
  return n;
}

int Tagshift::revise_continue() {
  int choice = 2;
  lib::POINTOPT("Revise  Continue", 23, block().MenuFg, block().MenuBg, 2, choice);
  // Revise leads back to the input fields, so the option line is wiped first; the other choices
  // leave the row alone.
  if (choice == 1) print(std::string(80, ' '), 23, 1);
  return choice;
}

// Reads the chart into an image, lets `change` work on one record number after another, and writes
// the image back once. The caller must have its ChartChange open before the call and commit after
// it; the chart file object is gone by then, as it ends with this function. With a count of 0
// `change` is not called.
template <class Change>
void Tagshift::each_account(const Change& change) {
  platform::RecordFile chart(lib::data_file_name(block(), "CHART"), data::kChartRecordLength);
  ChartImage image(chart);
  const int count = frame().header()[data::headr::Accounts];
  for (std::int64_t n = 1; n <= count; ++n) change(image, n);
  written_or_menu(image.write_to(chart));
}

void Tagshift::copy_grouping_codes() {
  const lib::Routine routine(2000);
  frame().SHOWTITLE("C O P Y   G R O U P I N G   C O D E S");
  for (std::size_t i = 0; i < kGroupingFields.size(); ++i)
    print(kGroupingFields[i].screen, 6 + static_cast<int>(i), 26);
  print(" 0. Return to Copy Menu", 17, 26);
  print("   BE SURE YOU HAVE A CURRENT BACK-UP BEFORE PROCEEDING.", 21, 10);
  // Revise asks for both fields again; Esc at any prompt goes back to the copy menu without
  // touching the chart.
  for (;;) {
    const auto fields = grouping_fields();
    if (!fields) return;
    const int choice = revise_continue();
    if (choice == 0) return;
    if (choice == 2) return copy_grouping(fields->first, fields->second);
  }
}

// A returned pair has a source of 1 to 11 and a different target of 1 to 10 without a refusal.
// copy_grouping relies on this, since it uses both numbers as indexes unchecked.
std::optional<std::pair<int, int>> Tagshift::grouping_fields() {
  for (;;) {
    // The prompt is 11 characters from column 27, so the field begins at column 38. The 25 blanks
    // after it clear columns 40 to 64, where the 23-character name of an earlier try stood from
    // column 42.
    print("Copy from: " + kFill2 + std::string(25, ' '), 18, 27);
    print("Copy to:   " + kFill2 + std::string(25, ' '), 19, 27);
    const auto source = number_field(18, 38);
    if (!source) return std::nullopt;
    if (*source > 11) {
      platform::video().beep();
      continue;
    }
    print(kGroupingFields[static_cast<std::size_t>(*source - 1)].name, 18, 42);
    std::optional<int> target;
    // A target number that is too high is asked for again alone; a refused target or one equal to
    // the source starts over with both fields.
    for (;;) {
      target = number_field(19, 38);
      if (!target) return std::nullopt;
      if (*target <= 10) break;
      platform::video().beep();
    }
    const GroupingField& t = kGroupingFields[static_cast<std::size_t>(*target - 1)];
    print(t.name, 19, 42);
    if (t.refusal) {
      frame().PRESSANYKEY(t.refusal);
    } else if (*target == *source) {
      frame().PRESSANYKEY("CANNOT COPY TO SAME CODE");
    } else {
      return std::pair{*source, *target};
    }
  }
}

void Tagshift::copy_grouping(int source, int target) {
  frame().SHOWTITLE("");
  print("Processing Account Numbers", 10, 28);
  print("Please Wait", 12, 35);
  ChartChange change(frame(), "COPY GROUPING CODES");
  // Set and written before the first account changes. The same flag makes copy_menu show its
  // caution before a later balance copy.
  frame().header()[data::headr::PostingNeeded] = 1;
  written_or_menu(write_header(frame()));
  const data::TextField from = kGroupingFields[static_cast<std::size_t>(source - 1)].field;
  const data::TextField to = kGroupingFields[static_cast<std::size_t>(target - 1)].field;
  // One buffer serves all accounts: each pass overwrites the same first `taken` characters, and
  // the rest keep the blanks given here.
  std::string text(to.width, ' ');
  // The narrower field decides: a source 5 wide gives 4 characters to a target 4 wide, and a
  // source 2 wide fills two places and leaves two blanks.
  const std::size_t taken = std::min(from.width, to.width);
  each_account([&](ChartImage& image, std::int64_t n) {
    image.record(n).substr(from.offset, taken).copy(text.data(), taken);
    image.put(n, to.offset, text);
    image.WRITECHART(n);
  });
  written_or_menu(change.commit_files());
}

void Tagshift::copy_balances() {
  const lib::Routine routine(3000);
  for (;;) {
    frame().SHOWTITLE("C O P Y   A C C O U N T   B A L A N C E S");
    const auto& b = block();
    int choice = class_choice_, clear = 0;
    lib::POPMENU("COPY ACCOUNT BALANCES", 4, kClassItems, 4, b.MenuFg, b.MenuBg, b.MenuTitleFg,
                 b.MenuTitleBg, "0", clear, choice);
    // 0 is Esc and 4 is the position of the return line, whose printed number is 0.
    if (choice == 0 || choice == 4) return;
    class_choice_ = choice;
    copy_balances_of(choice);
  }
}

void Tagshift::copy_balances_of(int account_class) {
  // The outer loop draws the list again after a copy, because copy_balance clears the screen for
  // its progress message. The inner loop only repeats the prompt, so a wrong number or Revise
  // keeps the list.
  for (;;) {
    frame().SHOWTITLE(std::string("C O P Y I N G   ") + kClassTitles[account_class - 1] +
                      "   A M O U N T S");
    for (std::size_t i = 0; i < kBalances.size(); ++i)
      print(kBalances[i].screen, 6 + static_cast<int>(i), 30);
    print(" 0. Return to Copy Account Balances Menu", 19, 30);
    for (;;) {
      // Printing the prompt again also wipes the numbers typed before. It starts at column 10: 44
      // characters bring the first field to column 54, and two places plus 14 characters bring the
      // second to column 70.
      print("    From the above list, copy from balance #" + kFill2 + "  to balance #" + kFill2, 21,
            10);
      const auto source = number_field(21, 54);
      if (!source) return;
      if (*source > kZeroBalance) {
        platform::video().beep();
        continue;
      }
      const auto target = number_field(21, 70);
      if (!target) return;
      // Zero Balance is refused here, though allowed as a source, so targets run from 1 to 12. A
      // refused target asks for the source again too.
      if (*target >= kZeroBalance) {
        platform::video().beep();
        continue;
      }
      if (*target == *source) {
        frame().PRESSANYKEY("BALANCES CANNOT BE TRANSFERED TO THEMSELVES");
        continue;
      }
      const int choice = revise_continue();
      if (choice == 0) return;
      if (choice == 1) continue;
      copy_balance(account_class, *source, *target);
      break;
    }
  }
}

void Tagshift::copy_balance(int account_class, int source, int target) {
  ChartChange change(frame(), "COPY BALANCES");
  // Only the book, adjusted, report and tax balances make a new posting necessary. A copy to a
  // history balance, 5 to 12, leaves the flag as it is and does not write the header.
  if (target <= 4) {
    frame().header()[data::headr::PostingNeeded] = 1;
    written_or_menu(write_header(frame()));
  }
  frame().SHOWTITLE("");
  print("Processing Account Numbers", 11, 27);
  print("Please Wait", 13, 34);
  // Source 13 and target 1 read "Copying Zero Balance to Book Balance".
  const std::string text = std::string("Copying ") + kBalances[source - 1].name + "Balance to " +
                           kBalances[target - 1].name + "Balance";
  print(text, 15, lib::centred_column(80, text.size()));
  each_account([&](ChartImage& image, std::int64_t n) {
    const std::string_view account = image.record(n);
    // Accounts outside the class keep their target balance, so a full copy needs class 3.
    if (!in_class(account_class, data::text_at(account, pos::kType))) return;
    // The stored bytes are copied as they stand, with no conversion to a number and back, so the
    // target gets exactly the source's value. Zero is tested first because it has no position to
    // read from.
    const std::string amount =
        source == kZeroBalance ? data::mbf_bytes(0)
                               : std::string(account.substr(balance_offset(source), data::kMbfSize));
    image.put(n, balance_offset(target), amount);
    image.WRITECHART(n);
  });
  // Comes last, when each_account has written the chart, so that the change covers the header and
  // all the accounts.
  written_or_menu(change.commit_files());
}

}  // namespace

std::unique_ptr<lib::Program> make_tagshift() { return std::make_unique<Tagshift>(); }

}  // namespace kova::chart
