/*
 * Runs the screen on which history balances are changed account by account. An account is loaded
 * into change_, new values gather there, and moving on, searching or quitting passes them to
 * record_history_changes, which writes the audit first and then the chart and client records.
 * entry_state links these steps: load sets it to 1, a new value to 2, and nothing is recorded
 * unless it is 2. Pending values must therefore be recorded before another account is loaded.
 * Ending the editor leads into the balance check.
 */
#include "yearend/historyeditor.h"

#include <algorithm>

#include "data/chart.h"
#include "data/client.h"
#include "data/fields.h"
#include "data/find_account.h"
#include "data/header.h"
#include "data/rollback.h"
#include "lib/frame.h"
#include "lib/keyin.h"
#include "lib/numbermask.h"
#include "lib/pointopt.h"
#include "lib/popchart.h"
#include "lib/vidprint.h"
#include "platform/dos.h"
#include "platform/keyboard.h"
#include "platform/video.h"
#include "yearend/adjustmenttrail.h"
#include "yearend/historybalance.h"

namespace kova::yearend {

namespace {

// The position of a word is its case number in option_bar, so words, cases and kBarWords must
// change together. The underscores hold two-word options together as one.
constexpr const char* kBar = "Revise  Next  Previous  Change_year  Find  Title_search  Quit";
constexpr int kBarWords = 7;
constexpr int kValueWidth = 12;
// Where the title lies in a stored chart record. The search reads it there without decoding the
// record, so these must follow the record layout.
constexpr std::size_t kTitleOffset = 8, kTitleWidth = 18;

// Fields of the editor leave also by Up, Down, PgUp and PgDn, taken as Enter.
const lib::KeyinOptions kPageKeys{.leave_by_page_keys = true};

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether the stored title begins with the text (given in capitals), the
// title compared in capitals too.
bool title_starts_with(std::string_view record, std::string_view capitals) {
  // A record too short to hold a title gives an empty one, and places past its end compare as
  // blanks. "CASH" matches "Cash in bank"; an empty text matches any title.
  const std::string_view title =
      record.size() > kTitleOffset ? record.substr(kTitleOffset, kTitleWidth) : std::string_view();
  for (std::size_t i = 0; i < capitals.size(); ++i) {
    const char c = i < title.size() ? title[i] : ' ';
    if (upper(c) != capitals[i]) return false;
  }
  return true;
}

}  // namespace

// Edits the date in place and returns its six characters without the slashes. i counts cells from
// 1, with the slashes at 3 and 6. Enter accepts the cells as they stand, and passing cell 8 ends
// the entry without Enter.
std::string edit_history_date(int row, int column, const std::string& shown, std::uint8_t attr) {
  auto& v = platform::video();
  std::string cells = data::padded(shown, 8);
  cells[2] = cells[5] = '/';
  lib::VIDPRINT(cells, row, column, attr);
  v.show_cursor(true);
  int i = 1;
  while (i <= 8) {
    if (i == 3 || i == 6) {
      ++i;
      continue;
    }
    v.locate(row, column + i - 1);
    const platform::Key key = platform::wait_key();
    if (key == platform::keys::Enter) break;
    if (key == platform::keys::Backspace) {
      // From cell 4 or 7 the step is two, over the slash. A single step would land on the slash,
      // which the loop skips forward again, so the cursor could never get back past it.
      if (i > 1) i -= (i == 4 || i == 7) ? 2 : 1;
      continue;
    }
    // A key of more than one character becomes a null character, which fails the digit test below
    // and beeps.
    const char c = key.size() == 1 ? key[0] : '\0';
    // A space moves on and keeps the character already in the cell.
    if (c == ' ') {
      ++i;
      continue;
    }
    const bool digit = c >= '0' && c <= '9';
    // Just the first digits of the first two pairs are limited, so 19 or 39 gets through here;
    // choose_year then compares the whole date with the stored year-ends.
    if (!digit || (i == 1 && c > '1') || (i == 4 && c > '3')) {
      v.beep();
      continue;
    }
    cells[static_cast<std::size_t>(i - 1)] = c;
    v.put_char(row, column + i - 1, static_cast<std::uint8_t>(c), attr);
    ++i;
  }
  v.show_cursor(false);
  return cells.substr(0, 2) + cells.substr(3, 2) + cells.substr(6, 2);
}

HistoryEditor::HistoryEditor(lib::Frame& frame, HistoryRun& run, platform::RecordFile& chart)
    : frame_(frame), run_(run), chart_(chart) {}

std::int64_t HistoryEditor::accounts() const { return frame_.header()[data::headr::Accounts]; }

void HistoryEditor::wait_message(const std::string& text) { frame_.PRESSANYKEY(text); }

void HistoryEditor::draw_labels() {
  frame_.SHOWTITLE(run_.kind_title);
  const std::uint8_t attr = frame_.normal_attr();
  lib::VIDPRINT("Account Number:                     Date:", 9, 21, attr);
  lib::VIDPRINT("Account Title:", 11, 22, attr);
  lib::VIDPRINT("Present Value:", 13, 22, attr);
  lib::VIDPRINT("New Value:", 16, 26, attr);
}

// The outer loop takes one typed account number at a time; the inner one stays with Next and
// Previous, which need no new number. Esc at the number and Quit at the bar both come out at the
// balance check.
void HistoryEditor::edit_history_values() {
  const lib::Routine routine(2000);
  choice_ = 2;
  draw_labels();
  bool leaving = false;
  while (!leaving && enter_account()) {
    bool moved = false;
    for (;;) {
      show_account(moved);
      // After Next or Previous the year in hand is kept, so one year can be worked through account
      // after account. A typed account number starts with choosing the year.
      if (moved)
        change_.chosen_year = change_.year;
      else
        choose_year();
      const Leave leave = option_bar();
      if (leave == Leave::Moved) {
        moved = true;
        continue;
      }
      if (leave == Leave::Find) draw_labels();
      leaving = leave == Leave::Quit;
      break;
    }
  }
  platform::video().show_cursor(false);
  check_history_balance(frame_, run_, chart_);
}

bool HistoryEditor::enter_account() {
  const lib::ChainBlock& b = frame_.block();
  const std::uint8_t attr = frame_.normal_attr();
  for (;;) {
    frame_.row = 22;
    frame_.CENTREMSG("<Esc> to exit ");
    lib::VIDPRINT("<F1> Help", 8, 55, attr);
    platform::video().show_cursor(true);
    int exit_key = b.KeyinExitKey, status = 0;
    lib::KEYIN(9, 38, 8, number_, "A", "L", 0, b.KeyinFill, b.KeyinStayFlag, b.NormalFg, b.NormalBg,
               exit_key, status, kPageKeys);
    if (status == 27) return false;
    // The exit key opens the chart list on the column being edited, after which the number is
    // asked for again.
    if (b.KeyinExitKey > 0 && status == b.KeyinExitKey) {
      const std::string code = run_.kind == HistoryKind::Report ? "R1"
                               : run_.kind == HistoryKind::Tax  ? "T1"
                                                               : "A" + std::to_string(change_.year);
      int list_status = 0;
      lib::POPCHART(chart_.dos_name(), " CHART OF ACCOUNTS ", code, b.ListFg, b.ListBg, accounts(),
                    list_status, b);
      continue;
    }
    lib::VIDPRINT(std::string(9, ' '), 8, 55, attr);
    lib::VIDPRINT("Date: ", 9, 57, attr);
    lib::VIDPRINT(std::string(80, ' '), 22, 1, attr);
    // The search works on a copy, so number_ keeps what was typed for the next entry.
    std::string number = number_;
    const std::int64_t record = data::find_account(chart_, number, accounts());
    change_.year = 1;
    // Record numbers start at 1, which leaves 0 free to mean that nothing was found.
    if (record == 0) {
      wait_message("ACCOUNT NOT FOUND");
      continue;
    }
    load(record);
    return true;
  }
}

// Replaces whatever change_ held for the previous account, but leaves year alone so that Next and
// Previous stay on it. The record must be read before take_record_values is called.
void HistoryEditor::load(std::int64_t record) {
  change_.record = record;
  data::READCHART(chart_, record, change_.rec);
  change_.year_end = frame_.client().HistoryYearEnd;
  change_.take_record_values();
  change_.entry_state = 1;
}

void HistoryEditor::show_account(bool number_too) {
  const std::uint8_t attr = frame_.normal_attr();
  if (number_too) lib::VIDPRINT(data::padded(change_.rec.AccountNumber, 8), 9, 38, attr);
  lib::VIDPRINT(history_date(change_.year_end[static_cast<std::size_t>(change_.year - 1)]), 9, 64,
                attr);
  lib::VIDPRINT(data::padded(change_.rec.Title, 20), 11, 38, attr);
  lib::VIDPRINT(lib::format_cents(change_.present_value(run_.kind)), 13, 38, attr);
}

// Report and tax history have a single year and return at once. For adjusted history the date is
// asked for until it equals a stored year-end; if two years carry the same date, the earlier
// position is taken.
void HistoryEditor::choose_year() {
  change_.chosen_year = change_.year = 1;
  if (!run_.adjusted()) return;
  const std::uint8_t attr = frame_.normal_attr();
  for (;;) {
    const std::string typed = edit_history_date(
        9, 64, history_date(change_.year_end[static_cast<std::size_t>(change_.year - 1)]), attr);
    for (int k = 1; k <= kHistoryYears; ++k) {
      if (data::padded(change_.year_end[static_cast<std::size_t>(k - 1)], 6) == typed) {
        change_.chosen_year = change_.year = k;
        return;
      }
    }
    wait_message("INVALID DATE");
    // The next try offers the first year's date again, not the rejected one.
    change_.year = 1;
  }
}

void HistoryEditor::read_new_value() {
  const lib::ChainBlock& b = frame_.block();
  const std::uint8_t attr = frame_.normal_attr();
  lib::VIDPRINT(std::string(19, ' '), 16, 38, attr);
  int exit_key = 0, status = 0;
  lib::KEYIN(16, 38, kValueWidth, value_text_, "N", "U", 0, b.KeyinFill, b.KeyinStayFlag,
             b.NormalFg, b.NormalBg, exit_key, status, kPageKeys);
  lib::VIDPRINT(lib::format_cents(text_value(value_text_)), 16, 38, attr);
}

void HistoryEditor::apply_new_value() {
  const double value = text_value(value_text_);
  change_.fresh_value(run_.kind) = value;
  // With the cascade on, a new value for the first adjusted year also becomes the report and tax
  // history. Later years never touch those two.
  if (run_.adjusted() && change_.year == 1 && run_.cascade == "Y") {
    change_.fresh_report = value;
    change_.fresh_tax = value;
  }
  // Set even when the value equals the present one, so accepting an unchanged value still goes
  // through the audit.
  change_.entry_state = 2;
  lib::VIDPRINT(lib::format_cents(value), 16, 38, frame_.normal_attr());
}

// One pass of the outer loop handles one year: the new value is asked for first, then the bar
// repeats until an option leaves or change_year moves on. Values for earlier years stay in
// change_, so several years of an account can be recorded together.
HistoryEditor::Leave HistoryEditor::option_bar() {
  const lib::ChainBlock& b = frame_.block();
  for (;;) {
    // Present values and the field from the record, for the year shown.
    change_.present = change_.rec.History;
    change_.present_report = change_.rec.ReportHistory;
    change_.present_tax = change_.rec.TaxHistory;
    const double present = change_.present_value(run_.kind);
    lib::VIDPRINT(lib::format_cents(present), 13, 38, frame_.normal_attr());
    // The present value is offered for editing, cut to the 12 characters that the field holds.
    value_text_ = number_text(present).substr(0, kValueWidth);
    read_new_value();
    apply_new_value();
    bool next_year = false;
    while (!next_year) {
      int choice = choice_;
      lib::POINTOPT(kBar, 23, b.MenuFg, b.MenuBg, kBarWords, choice);
      // Esc gives 0 and is not remembered, so the bar opens next time on the last real choice.
      if (choice != 0) choice_ = choice;
      switch (choice) {
        case 1:
          read_new_value();
          apply_new_value();
          break;
        case 2:
          // Tested before anything is recorded, so at the last account the pending values simply
          // stay pending.
          if (change_.record >= accounts()) {
            wait_message("LAST ACCOUNT");
            break;
          }
          record_history_changes();
          load(change_.record + 1);
          return Leave::Moved;
        case 3:
          record_history_changes();
          // At the first account this gives max(1, 0) = 1: the change is recorded and the same
          // account is loaded again.
          load(std::max<std::int64_t>(1, change_.record - 1));
          return Leave::Moved;
        case 4:
          next_year = change_year();
          break;
        case 5:
          record_history_changes();
          return Leave::Find;
        case 6:
          // Recorded first, because the search loads other accounts over change_. Afterwards the
          // bar goes on with whichever account the search left loaded.
          record_history_changes();
          search_history_title();
          break;
        // Both Quit and Esc arrive here, so Esc records the pending values too and does not
        // discard them.
        default:
          record_history_changes();
          return Leave::Quit;
      }
    }
  }
}

bool HistoryEditor::change_year() {
  if (!run_.adjusted()) {
    wait_message("Only one Report and Tax History years");
    return false;
  }
  // Years move forward and do not wrap round; a year without a date cannot be reached from here.
  if (change_.year >= run_.dated_years) {
    wait_message("LAST BALANCE");
    return false;
  }
  ++change_.year;
  lib::VIDPRINT(history_date(change_.year_end[static_cast<std::size_t>(change_.year - 1)]), 9, 64,
                frame_.normal_attr());
  return true;
}

void HistoryEditor::record_history_changes() {
  const lib::Routine routine(2100);
  if (change_.entry_state != 2) return;
  const lib::ChainBlock& b = frame_.block();
  // Names the chart, client and trail files before any of them is written. commit is reached only
  // if the audit and the save return without an exception.
  data::RollbackScope scope(
      "HISTORY", {chart_.dos_name(), lib::data_file_name(b, "CLIEN"), trail_file_name(b)});
  const bool audited = run_.destination == "D"
                           ? write_adjustment_trail(b, change_, run_.kind)
                           : AuditReport(frame_, run_).print_adjustment_audit(change_);
  // The audit comes first, so when it reports false neither the chart nor the client record is
  // written.
  if (audited) save_history_changes();
  scope.commit();
}

void HistoryEditor::save_history_changes() {
  const lib::Routine routine(2200);
  data::ClientRecord& client = frame_.client();
  bool totals_moved = false;
  // Memo accounts keep their new values but do not move the client's totals, in line with the sums
  // in the balance check.
  if (change_.rec.AccountType != "MN") {
    for (std::size_t k = 0; k < kHistoryYears; ++k) {
      // Must be taken before rec is overwritten below. Going from 1000 to 1500 adds 500 to that
      // year's total, so the chart need not be summed again.
      const double difference = change_.fresh[k] - change_.rec.History[k];
      if (difference == 0) continue;
      client.HistoryTotal[k] += difference;
      totals_moved = true;
    }
  }
  // From here rec holds the new values, so saving them once more gives differences of 0 and cannot
  // move the totals twice.
  change_.rec.History = change_.fresh;
  change_.rec.ReportHistory = change_.fresh_report;
  change_.rec.TaxHistory = change_.fresh_tax;
  data::WRITECHART(chart_, change_.record, change_.rec);
  // The totals go with the chart record, so that CHART and CLIEN never
  // disagree whichever way the run is left; this write is part of the
  // change and not counted on its own.
  if (totals_moved) {
    const lib::ChainBlock& b = frame_.block();
    platform::RecordFile clien(lib::data_file_name(b, "CLIEN"), data::kClientRecordLength);
    clien.put(1, data::encode_client(client, b.ClientCode3));
  }
  change_.take_record_values();
}

void HistoryEditor::search_history_title() {
  const lib::Routine routine(2300);
  const lib::ChainBlock& b = frame_.block();
  const std::uint8_t attr = frame_.normal_attr();
  const std::int64_t remembered = change_.record;
  // Puts the account from before the search back on the screen, after Esc or when nothing matches.
  // entry_state is set last because load resets it to 1.
  auto show_remembered = [&] {
    load(remembered);
    show_account(true);
    change_.entry_state = 2;
  };
  draw_labels();
  lib::VIDPRINT("Find account description text: ", 23, 10, attr);
  std::string text;
  int exit_key = 0, status = 0;
  lib::KEYIN(23, 42, 18, text, "A", "L", 1, b.KeyinFill, b.KeyinStayFlag, b.NormalFg, b.NormalBg,
             exit_key, status, kPageKeys);
  if (status == 27) {
    show_remembered();
    return;
  }
  // The chart in one read; each title compared where it is stored.
  const std::string bytes = chart_.read_all();
  // Whole division drops an incomplete record at the end; the smaller of this and the header's
  // count limits the scan.
  const std::int64_t in_file = static_cast<std::int64_t>(bytes.size()) / data::kChartRecordLength;
  const std::int64_t last = std::min(accounts(), in_file);
  const std::string_view all(bytes);
  std::string capitals = text;
  for (char& c : capitals) c = upper(c);
  bool found = false;
  // The scan starts at record 1 and not at the current account, so matches come in chart order
  // from the top.
  for (std::int64_t n = 1; n <= last; ++n) {
    const auto at = static_cast<std::size_t>((n - 1) * data::kChartRecordLength);
    if (!title_starts_with(all.substr(at, data::kChartRecordLength), capitals)) continue;
    found = true;
    load(n);
    show_account(true);
    change_.entry_state = 2;
    lib::VIDPRINT(std::string(71, ' '), 23, 10, attr);
    int choice = 1;
    lib::POINTOPT("Continue_find  Quit", 23, b.MenuFg, b.MenuBg, 2, choice);
    // Quit or Esc keeps the matched account loaded for editing.
    if (choice != 1) return;
  }
  // When the user continues past the last match, that match stays loaded; the remembered account
  // comes back only if there was none.
  if (found) return;
  show_remembered();
  wait_message("No Match Found: '" + text + "'");
}

}  // namespace kova::yearend
