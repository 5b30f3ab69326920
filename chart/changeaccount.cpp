/*
 * Browses the chart on the account screen as a small state machine: each step returns where to go
 * next, and run loops until a step answers Menu. A revision or a chosen new number stays pending
 * on the screen until the user picks a word other than Revise or Delete, and apply_changes then
 * writes it. Renumbering changes the journal lines first, then deletes and reinserts the chart
 * record, all under one ChartChange. delete_chart_record leaves the header's account count to its
 * callers, so they must adjust it in step.
 */
#include "chart/changeaccount.h"

#include <cmath>

#include "chart/accountscreen.h"
#include "chart/datafiles.h"
#include "chart/addaccount.h"
#include "data/fields.h"
#include "data/journal.h"
#include "lib/pointopt.h"
#include "lib/popchart.h"
#include "lib/vidprint.h"
#include "platform/hostfile.h"

namespace kova::chart {

// Amounts are doubles, so a tolerance stands in for equality with zero: 0.004 passes, 0.01 does
// not, and the sign does not matter.
bool has_zero_balances(const data::ChartRecord& a) {
  auto zero = [](double cents) { return std::fabs(cents) < 0.01; };
  for (double h : a.History)
    if (!zero(h)) return false;
  return zero(a.Book) && zero(a.Adjusted) && zero(a.Report) && zero(a.Tax) &&
         zero(a.ReportHistory) && zero(a.TaxHistory);
}

bool delete_chart_record(platform::RecordFile& chart, data::HeaderCounters& header,
                         std::int64_t& current, data::ChartRecord& account) {
  // The flag is set before anything is written, so it stands even when the move below fails.
  header[data::headr::PostingNeeded] = 1;
  const std::int64_t count = header[data::headr::Accounts];
  // With 5 accounts and current at 2, records 3 to 5 are written back at 2 to 4, and current then
  // names the account that followed. The last record has nothing behind it, so current steps back
  // instead, to 0 when it was the only one.
  if (current == count) {
    --current;
  } else if (!chart.put_range(current, chart.get_range(current + 1, count - current))) {
    return false;
  }
  // After a move, record `count` still holds a copy of the last account; overwriting it keeps that
  // account from standing in the file twice. The caller's own record is renamed too.
  account.AccountNumber = std::string(data::kDeletedAccount);
  return data::WRITECHART(chart, count, account);
}

void renumber_journal(const lib::ChainBlock& block, const data::HeaderCounters& header,
                      std::string_view old_number, std::string_view new_number) {
  platform::RecordFile journal(lib::data_file_name(block, "JRNAL"), data::kEntryLineLength);
  const std::int64_t lines = header[data::headr::Lines];
  if (!journal.is_open() || lines < 1) return;
  const std::string stored = journal.get_range(1, lines);
  std::string old_key(old_number);
  // Whole fields are compared, so the key is brought to the field's width; a number that merely
  // begins like the old one does not match.
  old_key.resize(data::kLineAccountWidth, ' ');
  // The loop goes by the bytes really read: a file shorter than the header's count ends it early,
  // and a last line cut short is left alone.
  for (std::int64_t r = 1; r * data::kEntryLineLength <= static_cast<std::int64_t>(stored.size());
       ++r) {
    std::string line = stored.substr((r - 1) * data::kEntryLineLength, data::kEntryLineLength);
    if (data::line_account(line) != old_key) continue;
    data::set_line_account(line, new_number);
    data::put_entry_line(journal, r, line);
  }
}

bool renumber_account(platform::RecordFile& chart, data::HeaderCounters& header,
                      std::int64_t& current, data::ChartRecord& account,
                      std::string_view new_number) {
  // With accounts 100, 200 and 300, giving 100 the number 250 first leaves 200, 300, ~DELETED. The
  // count drops to 2 so that the insertion works among live records only; 250 takes place 2, 300
  // moves up over the deleted record, and the count returns to 3.
  const bool deleted = delete_chart_record(chart, header, current, account);
  --header[data::headr::Accounts];
  // The deletion has put its mark into the account's number, so the new number must be set after
  // it and before the insertion.
  account.AccountNumber = std::string(new_number);
  const bool inserted = deleted && insert_chart_record(chart, header, account);
  ++header[data::headr::Accounts];
  return inserted;
}


namespace {

constexpr const char* kChangeTitle =
    "C H A N G E / D E L E T E   C H A R T   O F   A C C O U N T S";
constexpr const char* kRenumberTitle = "R E N U M B E R   C H A R T   O F   A C C O U N T S";
// The words and kLetters run in the same order, and choose relies on it. `Revise` with its two
// blanks is the 8 characters that choose cuts off.
constexpr const char* kWords = "Revise  Next  Previous  Find  Title_search  Delete  Quit";
constexpr const char* kLetters = "RNPFTDQ";

// The browse of Change/Delete and Renumber.
class Browse {
 public:
  Browse(lib::Frame& frame, AccountFiles& files, bool renumber)
      : frame_(frame),
        block_(frame.block()),
        header_(frame.header()),
        files_(files),
        screen_(frame, files),
        renumber_(renumber) {}

  void run();

 private:
  // Screen states of the current record.
  enum State { kNewNumber = 0, kShown = 1, kRevised = 2 };
  // Where the browse goes after a step.
  enum class Next { Show, Bar, NumberEntry, Menu };

  std::int64_t count() const { return header_[data::headr::Accounts]; }
  Next number_entry();
  Next show_current();
  char choose();
  Next act(char action);
  Next delete_current();
  Next next_record();
  void apply_changes();
  void find_account_title();
  void show_record(std::int64_t n);
  void note(const std::string& text, int row, int col) {
    lib::VIDPRINT(text, row, col, frame_.normal_attr());
  }
  void blank_row_23() { note(std::string(80, ' '), 23, 1); }

  lib::Frame& frame_;
  lib::ChainBlock& block_;
  data::HeaderCounters& header_;
  AccountFiles& files_;
  AccountScreen screen_;
  const bool renumber_;
  std::int64_t current_ = 1;
  std::int64_t saved_ = 0;      // the record current when a Find started, 0 outside a Find
  char last_ = 'F';             // the word the bar starts on
  // kNewNumber and kRevised mean that apply_changes has something to write.
  int state_ = kShown;
  bool choosing_ = false;       // a new number is being chosen in Renumber
  std::string new_number_;      // the new number of a pending renumbering
  data::ChartRecord as_read_;   // the current record as read, to tell what a revision changed
  std::string title_text_;      // the title search text
};

void Browse::run() {
  const lib::Routine routine(5000);
  frame_.SHOWTITLE(renumber_ ? kRenumberTitle : kChangeTitle);
  screen_.show_account_labels(AccountMode::Change);
  Next next = Next::Show;
  for (;;) {
    switch (next) {
      case Next::Show: next = show_current(); break;
      case Next::NumberEntry: next = number_entry(); break;
      case Next::Bar: next = act(choose()); break;
      case Next::Menu: return;
    }
  }
}

// One entry loop serves two purposes, told apart by choosing_: Find wants a number that is in the
// chart, Renumber one that is not. A rejected entry or the chart popup starts the loop again.
Browse::Next Browse::number_entry() {
  for (;;) {
    blank_row_23();
    frame_.row = 23;
    frame_.CENTREMSG("<Esc> to Quit");
    note("<F1> Help", 9, 70);
    std::string entry(data::trimmed(screen_.account.AccountNumber));
    const std::string shown = entry;
    const int status = edit_field(block_, 9, 38, 8, entry, "A", "L", 0, block_.KeyinExitKey);
    note(std::string(9, ' '), 9, 70);
    if (status == 27) {
      if (saved_ > 0) current_ = saved_;
      saved_ = 0;
      // Esc while choosing goes to the bar without rereading the record, so a number chosen
      // earlier stays pending.
      if (renumber_ && choosing_) {
        choosing_ = false;
        return Next::Bar;
      }
      return Next::Show;
    }
    // Enter also gives status 0, so the second test keeps it from opening the popup when no exit
    // key is set.
    if (status == block_.KeyinExitKey && status > 0) {
      int popup = 0;
      lib::POPCHART(files_.chart.dos_name(), " CHART OF ACCOUNTS ", "AC", block_.ListFg,
                    block_.ListBg, count(), popup, block_);
      continue;
    }
    if (data::trimmed(entry).empty()) continue;
    if (entry == shown) {
      choosing_ = false;
      return Next::Bar;
    }
    const std::int64_t found = find_account_number(files_.chart, entry, count());
    if (choosing_) {
      if (found > 0 || !data::valid_account_number(entry)) {
        frame_.PRESSANYKEY(found > 0 ? "ACCOUNT ALREADY EXISTS" : "INVALID ACCOUNT NUMBER");
        continue;
      }
      choosing_ = false;
      // Nothing is written yet: show_current puts this number over the record on the screen, and
      // apply_changes carries it out later.
      new_number_ = entry;
      return Next::Show;
    }
    if (found == 0) {
      frame_.PRESSANYKEY("ACCOUNT NOT FOUND");
      screen_.clear();
      screen_.show_account();
      continue;
    }
    current_ = found;
    saved_ = 0;
    return Next::Show;
  }
}

Browse::Next Browse::show_current() {
  if (count() == 0) {
    current_ = 1;
    frame_.PRESSANYKEY("LAST RECORD DELETED");
    return Next::Menu;
  }
  show_record(current_);
  // Only the screen's copy takes the new number. as_read_ keeps the old one, which apply_changes
  // needs to find the journal lines.
  if (!new_number_.empty()) {
    screen_.account.AccountNumber = new_number_;
    screen_.show_account();
    state_ = kNewNumber;
  }
  return Next::Bar;
}

void Browse::show_record(std::int64_t n) {
  data::READCHART(files_.chart, n, as_read_);
  screen_.load(as_read_);
  screen_.state = AccountScreen::kRevised;
  screen_.show_account();
  state_ = kShown;
}

char Browse::choose() {
  // Without a number on the screen, Revise and its letter are left out together, so positions in
  // the two lists still agree.
  const bool numbered = !data::trimmed(screen_.account.AccountNumber).empty();
  const std::string_view letters = numbered ? std::string_view(kLetters) : std::string_view(kLetters + 1);
  const std::string words = numbered ? kWords : std::string(kWords).substr(8);
  int word = static_cast<int>(letters.find(last_)) + 1;
  lib::POINTOPT(words, 23, block_.MenuFg, block_.MenuBg, static_cast<int>(letters.size()), word);
  if (word == 0) return 'Q';
  last_ = letters[static_cast<std::size_t>(word - 1)];
  return last_;
}

Browse::Next Browse::act(char action) {
  // Revise and Delete come before apply_changes: a revision waits until the account is left, and a
  // deletion has no use for writing it first.
  if (action == 'R') {
    if (renumber_) {
      choosing_ = true;
      return Next::NumberEntry;
    }
    state_ = kRevised;
    screen_.edit_account_fields();
    return Next::Bar;
  }
  if (action == 'D') return delete_current();
  // This must come before current_ moves, because the pending change is written to record
  // current_.
  apply_changes();
  switch (action) {
    case 'T': find_account_title(); return Next::Bar;
    case 'F':
      saved_ = current_;
      screen_.clear();
      screen_.show_account();
      return Next::NumberEntry;
    case 'P':
      if (current_ > 1) {
        --current_;
        return Next::Show;
      }
      frame_.PRESSANYKEY("FIRST RECORD");
      return Next::Bar;
    case 'N': return next_record();
    default: return Next::Menu;
  }
}

Browse::Next Browse::delete_current() {
  const lib::Routine routine(5100);
  if (!has_zero_balances(screen_.account)) {
    frame_.message_line("ACCOUNT HAS NON-ZERO BALANCE(S) - CANNOT DELETE");
    return Next::Bar;
  }
  // A pending new number goes with its account; left in place, show_current would put it on the
  // next record shown.
  new_number_.clear();
  {
    // The records behind the deleted one move: the count and the
    // posting-needed flag go to disk with them, as after every other change.
    ChartChange change(frame_, "DELETE");
    if (delete_chart_record(files_.chart, header_, current_, screen_.account)) {
      --header_[data::headr::Accounts];
      change.commit();
    }
  }
  frame_.PRESSANYKEY("ACCOUNT NUMBER DELETED");
  // Deleting record 3 of 5 steps to 2 and back to 3, now the old record 4. Deleting record 5 of 5
  // has already lowered current_ to 4; it goes to 3 and back to 4, the new last account.
  --current_;
  if (count() > current_) {
    ++current_;
    return Next::Show;
  }
  frame_.PRESSANYKEY("LAST RECORD");
  return Next::Menu;
}

Browse::Next Browse::next_record() {
  if (count() > current_) {
    ++current_;
    return Next::Show;
  }
  frame_.PRESSANYKEY("LAST RECORD");
  return Next::Bar;
}

// A revised account is written back when it is left; a chosen new number is
// applied the same way. A revision that changes the book balance, the
// account type or the lead sheet code invalidates the posted data.
void Browse::apply_changes() {
  const lib::Routine routine(5200);
  data::ChartRecord& a = screen_.account;
  if (state_ == kRevised) {
    const auto same = [](const std::string& x, const std::string& y) {
      return data::trimmed(x) == data::trimmed(y);
    };
    if (a.Book != as_read_.Book || !same(a.AccountType, as_read_.AccountType) ||
        !same(a.LeadSheetCode, as_read_.LeadSheetCode))
      header_[data::headr::PostingNeeded] = 1;
    ChartChange change(frame_, "REVISE");
    if (data::WRITECHART(files_.chart, current_, a) && change.commit()) as_read_ = a;
  } else if (state_ == kNewNumber) {
    const std::string old_number(data::trimmed(as_read_.AccountNumber));
    ChartChange change(frame_, "RENUMBER", {"JRNAL"});
    renumber_journal(block_, header_, old_number, new_number_);
    if (renumber_account(files_.chart, header_, current_, a, new_number_)) change.commit();
    new_number_.clear();
  }
  state_ = kShown;
}

void Browse::find_account_title() {
  const lib::Routine routine(5300);
  // `saved` becomes the last match the user went on from, so a search that runs out shows that
  // account again, or the starting one when nothing matched.
  std::int64_t saved = current_;
  note("Find account description text: ", 23, 10);
  if (edit_field(block_, 23, 42, 18, title_text_, "A", "L", 1, 0) == 27) return;
  if (current_ == count()) return;
  const std::string text = platform::hostfile::upper(title_text_);
  const data::ChartReader reader(files_.chart);
  data::ChartRecord r;
  for (std::int64_t n = 1; n <= count(); ++n) {
    reader.READCHART(n, r);
    // Both sides are upper-cased and the title is cut to the length of the text, so "cash" finds
    // "Cash in bank". An empty text matches each account in turn.
    if (platform::hostfile::upper(data::trimmed(r.Title).substr(0, text.size())) != text) continue;
    current_ = n;
    show_record(n);
    note(std::string(70, ' '), 23, 10);
    int word = 1;
    lib::POINTOPT("Continue_find  Quit", 23, block_.MenuFg, block_.MenuBg, 2, word);
    if (word != 1) return;
    saved = n;
  }
  current_ = saved;
  show_record(current_);
  frame_.PRESSANYKEY("No Match Found: '" + title_text_ + "'");
}

}  // namespace

void change_delete_accounts(lib::Frame& frame, AccountFiles& files, bool renumber) {
  Browse(frame, files, renumber).run();
}

}  // namespace kova::chart
