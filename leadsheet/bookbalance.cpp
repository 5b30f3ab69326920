/*
 * Lets the user page through the chart, edit book balances and see whether the accounts balance.
 * book_balances builds a BookList, which first sums the whole chart; run then handles keys until
 * Esc, and leave saves the totals to the client record and shows the result. Edits go from the
 * page's copies to the chart file one at a time, and store adjusts the running totals by the
 * difference, so the chart is summed just once.
 */
#include "leadsheet/bookbalance.h"

#include <algorithm>
#include <string>
#include <vector>

#include "chart/addaccount.h"
#include "chart/datafiles.h"
#include "data/chart.h"
#include "data/client.h"
#include "data/fields.h"
#include "data/find_account.h"
#include "data/header.h"
#include "leadsheet/leadscreen.h"
#include "lib/getone.h"
#include "lib/numbermask.h"
#include "lib/vidprint.h"
#include "platform/keyboard.h"
#include "platform/video.h"

namespace kova::leadsheet {

namespace {

const char* kTitle = "E N T E R   C L I E N T   B O O K   B A L A N C E S";
constexpr int kPage = 17, kFirstRow = 6, kBookCol = 57;

// The records top_ to last_on_page() are copied in page_, and current_ stays within them.
// account() indexes page_ without a check, so a changed top_ needs show_page() before the next
// account(). There must be at least one account.
class BookList {
 public:
  BookList(lib::Frame& frame, platform::RecordFile& chart)
      : frame_(frame),
        b_(frame.block()),
        chart_(chart),
        n_(frame.header()[data::headr::Accounts]) {
    sum_chart();
  }

  // The key loop; returns at Esc.
  void run();
  void leave();

 private:
  void print(const std::string& text, int row, int col, std::uint8_t attr) {
    lib::VIDPRINT(text, row, col, attr);
  }
  std::int64_t last_on_page() const { return std::min<std::int64_t>(top_ + kPage - 1, n_); }
  int row_of(std::int64_t record) const { return kFirstRow + static_cast<int>(record - top_); }
  data::ChartRecord& account(std::int64_t record) {
    return page_[static_cast<std::size_t>(record - top_)];
  }
  // With 40 accounts the last full page starts at 24 and shows 24 to 40; with 10 it starts at 1.
  void last_page() { top_ = std::max<std::int64_t>(1, n_ - (kPage - 1)); }

  void sum_chart();
  void heading();
  void help_line();
  void show_page();
  void show_book(std::int64_t record, bool pointer);
  void edit();
  void store(data::ChartRecord& a, double book);
  void find();

  lib::Frame& frame_;
  const lib::ChainBlock& b_;
  platform::RecordFile& chart_;
  const std::int64_t n_;
  std::int64_t top_ = 1, current_ = 1;
  std::vector<data::ChartRecord> page_;
  double book_ = 0, net_ = 0;  // running book control total and net income, cents
};

// The running totals start from the chart's book balances as they are, not
// from the client record: the chart program changes book balances without
// touching the control totals, which are only current after a posting.
void BookList::sum_chart() {
  const std::string bytes = chart_.get_range(1, n_);
  data::ChartRecord a;
  for (std::size_t offset = 0; offset < bytes.size(); offset += data::kChartRecordLength) {
    data::decode_chart(std::string_view(bytes).substr(offset, data::kChartRecordLength), a);
    // MN accounts carry no part of the totals; store() must skip them in the same way or the sums
    // drift from the chart.
    if (a.AccountType == "MN") continue;
    book_ += a.Book;
    if (a.AccountType == "IN" || a.AccountType == "EN") net_ += a.Book;
  }
}

void BookList::heading() {
  const data::ClientRecord& c = frame_.client();
  print("Account   Title               Type LS    " + lib::slashed_date(c.HistoryYearEnd[0]) +
            " Adj    " + lib::slashed_date(c.FiscalYearEnd) + " Book",
        5, 1, frame_.normal_attr());
}

void BookList::help_line() {
  const auto n = frame_.normal_attr(), e = frame_.emphasis_attr();
  const std::pair<std::string, bool> parts[] = {
      {"Use ", false},     {"\x18\x19", true}, {" to position pointer, ", false},
      {"<Enter>", true},   {" to edit, ", false}, {"F", true},
      {"ind, ", false},    {"<PgUp>", true},   {", ", false},
      {"<PgDn>", true},    {", ", false},      {"<Esc>", true}};
  print(std::string(80, ' '), 24, 1, n);
  int col = 4;
  for (const auto& [text, key] : parts) {
    print(text, 24, col, key ? e : n);
    col += static_cast<int>(text.size());
  }
}

// Reads the page's records in one block and shows them.
void BookList::show_page() {
  const std::int64_t count = last_on_page() - top_ + 1;
  const std::string bytes = chart_.get_range(top_, count);
  page_.assign(static_cast<std::size_t>(count), {});
  const auto attr = frame_.normal_attr();
  // All 17 rows are cleared, as a short page would leave old lines below it.
  for (int r = kFirstRow; r < kFirstRow + kPage; ++r) print(std::string(80, ' '), r, 1, attr);
  for (std::int64_t i = 0; i < count; ++i) {
    const auto offset = static_cast<std::size_t>(i) * data::kChartRecordLength;
    data::ChartRecord& a = page_[static_cast<std::size_t>(i)];
    // A record beyond what the read returned is decoded from an empty view, since substr throws
    // past the end.
    data::decode_chart(
        offset < bytes.size() ? std::string_view(bytes).substr(offset, data::kChartRecordLength)
                              : std::string_view(),
        a);
    print(a.AccountNumber + "  " + a.Title + "  " + a.AccountType + "   " + a.LeadSheetCode +
              "  " + lib::format_cents(a.History[0]) + "  ",
          kFirstRow + static_cast<int>(i), 1, attr);
    show_book(top_ + i, top_ + i == current_);
  }
  help_line();
}

void BookList::show_book(std::int64_t record, bool pointer) {
  const lib::ChainBlock& b = b_;
  const auto attr = pointer ? platform::attribute(b.NormalBg, b.NormalFg) : frame_.normal_attr();
  print(lib::format_cents(account(record).Book), row_of(record), kBookCol, attr);
}

void BookList::store(data::ChartRecord& a, double book) {
  if (a.AccountType != "MN") {
    // The totals take the difference, so this must come before a.Book is overwritten: 50000
    // changed to 62500 adds 12500 cents.
    book_ += book - a.Book;
    if (a.AccountType == "IN" || a.AccountType == "EN") net_ += book - a.Book;
  }
  a.Book = book;
  data::HeaderCounters& h = frame_.header();
  if (h[data::headr::PostingNeeded] != 0) {
    // The write goes to record current_, so the caller must pass that account.
    data::WRITECHART(chart_, current_, a);
    return;
  }
  // The first change since a posting: the flag reaches the disk with it.
  chart::ChartChange change(frame_, "BOOK BALANCE");
  h[data::headr::PostingNeeded] = 1;
  if (data::WRITECHART(chart_, current_, a)) change.commit();
}

void BookList::edit() {
  frame_.row = 23;
  print(std::string(80, ' '), 23, 1, frame_.normal_attr());
  frame_.CENTREMSG("<Esc> to Quit");
  for (;;) {
    data::ChartRecord& a = account(current_);
    const std::string stored = cents_text(a.Book);
    std::string text = stored;
    const int status = chart::edit_field(b_, row_of(current_), kBookCol, 12, text, "N", "U", 0, 0);
    if (status == 27) break;
    // Compared as text, so passing over a field with Enter writes nothing and does not set the
    // posting flag.
    if (text != stored) store(a, typed_value(text));
    show_book(current_, false);
    // Stops at the page's last account; editing does not turn the page.
    if (current_ < last_on_page()) ++current_;
    show_book(current_, true);
  }
  print(std::string(80, ' '), 23, 1, frame_.normal_attr());
  show_book(current_, true);
}

void BookList::find() {
  const auto attr = frame_.normal_attr();
  print(std::string(80, ' '), 24, 1, attr);
  print("Account number: ", 24, 15, attr);
  std::string number;
  if (account_field(frame_, chart_, 24, 31, number, "BK") != 27) {
    const std::int64_t record = data::find_account(chart_, number, n_);
    if (record == 0) {
      frame_.PRESSANYKEY("Account Not Found");
    } else {
      top_ = record;
      // Moves the page back to fill it where it can: with 40 accounts, record 30 gives the page 24
      // to 40 with the pointer on 30.
      if (record + kPage > n_) last_page();
      current_ = record;
    }
  }
  print(std::string(80, ' '), 24, 1, attr);
  // Needed whether or not the account was found, because run() skips its own redraw after find().
  show_page();
}

void BookList::run() {
  frame_.SHOWTITLE(kTitle);
  heading();
  show_page();
  namespace scan = platform::scan;
  for (;;) {
    const platform::Key key = platform::wait_key();
    // Extended keys are negated, so a scan code cannot be taken for a character of the same
    // number.
    const int code = platform::is_extended(key) ? -platform::key_code(key) : platform::key_code(key);
    const std::int64_t before = current_, page = top_;
    switch (code) {
      case -scan::Up: case -scan::Left: current_ = std::max(top_, current_ - 1); break;
      case -scan::Down: case -scan::Right: case ' ':
        current_ = std::min(last_on_page(), current_ + 1);
        break;
      case -scan::Home: current_ = top_; break;
      case -scan::End: current_ = last_on_page(); break;
      case -scan::PgDn:
        if (top_ + kPage > n_) last_page(); else top_ += kPage;
        current_ = top_;
        break;
      case -scan::PgUp:
        top_ = std::max<std::int64_t>(1, top_ - kPage);
        current_ = top_;
        break;
      case 'F': case 'f': find(); continue;
      case 13: edit(); continue;
      case 27: return;
      default: continue;
    }
    if (top_ != page) {
      show_page();
    } else if (current_ != before) {
      show_book(before, false);
      show_book(current_, true);
    }
  }
}

void BookList::leave() {
  // Sums of doubles can leave a fraction of a cent, so a total less than one cent either way
  // counts as balanced. Net income gets the same treatment only when the book total is balanced.
  if (book_ > -1 && book_ < 1) {
    book_ = 0;
    if (net_ > -1 && net_ < 1) net_ = 0;
  }
  data::ClientRecord& client = frame_.client();
  // Kept so that the client record in memory goes back to its old totals when the write or the
  // commit fails.
  const data::ClientRecord before = client;
  client.BookTotal = book_;
  client.NetIncome = net_;
  frame_.SHOWTITLE(kTitle);
  const auto attr = frame_.normal_attr();
  print(book_ != 0 ? "WARNING - BOOK BALANCE OUT OF BALANCE BY " + lib::format_cents(book_)
                   : "     YOUR ACCOUNTS ARE IN BALANCE ",
        12, 20, attr);
  platform::video().beep();
  {
    chart::ChartChange change(frame_, "BOOK BALANCES", {"CLIEN"});
    const std::string clien = lib::data_file_name(b_, "CLIEN");
    if (!data::write_client_record(clien, client, data::read_client_code3(clien)) ||
        !change.commit())
      client = before;
  }
  chart_.open(lib::data_file_name(b_, "CHART"), data::kChartRecordLength);
  print("List Accounts to the Screen? (Y/N)  ", 20, 22, attr);
  std::string answer = "Y";
  int exit_key = 0, status = 0;
  lib::GETONE(20, 57, "YN", answer, b_.KeyinFill, b_.NormalFg, b_.NormalBg, exit_key, status);
  // Esc is tested apart from the answer, which starts as Y and could still hold it.
  if (status != 27 && answer == "Y") chart_pick_list(frame_, chart_, "BK");
}

}  // namespace

void book_balances(lib::Frame& frame, platform::RecordFile& chart) {
  const lib::Routine routine(1100);
  // Without accounts page_ would be empty while current_ is 1, and account(1) would read past it.
  if (frame.header()[data::headr::Accounts] < 1) {
    frame.PRESSANYKEY("No Accounts Found");
    return;
  }
  BookList list(frame, chart);
  list.run();
  // Runs after every Esc from the list, so the totals are saved even when no balance was edited.
  list.leave();
}

}  // namespace kova::leadsheet
