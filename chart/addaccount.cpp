#include "chart/addaccount.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include "chart/accountscreen.h"
#include "chart/datafiles.h"
#include "data/chart.h"
#include "data/fields.h"
#include "data/find_account.h"
#include "data/shellsort.h"
#include "data/sortch.h"
#include "data/write_hook.h"
#include "lib/keyin.h"
#include "lib/popchart.h"
#include "lib/pointopt.h"
#include "lib/vidprint.h"
#include "platform/video.h"

namespace kova::chart {

namespace {

constexpr std::size_t kNumberWidth = 8;

std::string stored_number(const platform::RecordFile& chart, std::int64_t n) {
  return chart.get(n).substr(0, kNumberWidth);
}

// The first of records 1..count whose number is greater than `key`, or
// count + 1: the place of a new account in a chart kept in account order.
// An account that belongs behind the last record costs one read.
std::int64_t insert_position(const platform::RecordFile& chart, const std::string& key,
                             std::int64_t count) {
  if (count < 1 || stored_number(chart, count) < key) return count + 1;
  std::int64_t low = 1, high = count;
  while (low < high) {
    const std::int64_t middle = (low + high) / 2;
    if (stored_number(chart, middle) > key) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return low;
}

constexpr const char* kAddTitle = "A D D   T O   C H A R T   O F   A C C O U N T S";
constexpr const char* kBatchTitle =
    "B A T C H   A D D   T O   C H A R T   O F   A C C O U N T S";
constexpr int kAccountsWarned = 1200;

// Sorts chart records 1..count by account number in memory and replaces
// the file as a whole, without a display and without waiting for a key:
// the closing sort of a Batch Add that an error or a request unwinds.
void sort_chart_quietly(platform::RecordFile& chart, std::int64_t count) {
  constexpr auto kLength = static_cast<std::size_t>(data::kChartRecordLength);
  const std::string name = chart.dos_name();
  const std::string image = chart.read_all();
  const std::size_t n = std::min(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)),
                                 image.size() / kLength);
  std::vector<std::uint32_t> order(n);
  std::iota(order.begin(), order.end(), 0U);
  std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    return image.compare(a * kLength, kNumberWidth, image, b * kLength, kNumberWidth) < 0;
  });
  std::string sorted = data::reordered(image, kLength, order);
  sorted.append(image, n * kLength);
  chart.close();
  platform::replace_file(name, sorted);
  chart.open(name, data::kChartRecordLength);
}

// The Add and Batch Add screen. In a Batch Add the chart's records
// 1..sorted_ stay in account order and the run's own accounts follow them
// unsorted, so a number is looked up in both.
class AddScreen {
 public:
  AddScreen(lib::Frame& frame, AccountFiles& files, bool batch)
      : frame_(frame),
        block_(frame.block()),
        header_(frame.header()),
        files_(files),
        screen_(frame, files),
        batch_(batch),
        sorted_(frame.header()[data::headr::Accounts]) {}

  // Steps 1 to 9: returns when the user leaves, true when the leaving goes
  // through the end of the screen (step 10).
  bool run();
  // Step 10: the header counters written, and after a Batch Add that added
  // accounts the chart sort.
  void finish();
  // The same when the screen is unwound: the chart sorted without a
  // display and the header counters written.
  void finish_unwinding();

 private:
  enum class Outcome { Leave, End, Deleted, Saved };

  Outcome enter_account(int& word);
  // The account number field until a new number is typed; false for Esc.
  bool enter_number();
  bool exists(const std::string& number) const;
  void save();
  void warn_if_disk_full();
  bool write_header() { return chart::write_header(frame_); }
  void note(const std::string& text, int row, int col) {
    lib::VIDPRINT(text, row, col, frame_.normal_attr());
  }

  lib::Frame& frame_;
  lib::ChainBlock& block_;
  data::HeaderCounters& header_;
  AccountFiles& files_;
  AccountScreen screen_;
  const bool batch_;
  const std::int64_t sorted_;
  std::set<std::string> batch_numbers_;  // blank-padded to 8
  int added_ = 0;
  bool warned_ = false;
  int bar_ = 2;
};

bool AddScreen::run() {
  const lib::Routine routine(4000);
  for (;;) {
    frame_.SHOWTITLE(batch_ ? kBatchTitle : kAddTitle);
    bar_ = 2;  // Next_account
    warned_ = false;
    warn_if_disk_full();
    for (;;) {
      screen_.clear();
      screen_.show_account_labels(batch_ ? AccountMode::BatchAdd : AccountMode::Add);
      screen_.show_account();
      int word = 0;
      const Outcome outcome = enter_account(word);
      if (outcome == Outcome::Leave) return false;
      if (outcome == Outcome::End) return true;
      if (outcome == Outcome::Deleted) break;
      save();
      if (word != 2) return true;
      write_header();
      note("Last added: " + data::padded(screen_.account.AccountNumber, kNumberWidth), 8, 57);
    }
  }
}

AddScreen::Outcome AddScreen::enter_account(int& word) {
  for (;;) {
    note("<Esc> to exit", 23, 28);
    screen_.state = AccountScreen::kNew;
    if (!enter_number()) return batch_ ? Outcome::End : Outcome::Leave;
    for (;;) {
      note(std::string(80, ' '), 23, 1);
      screen_.edit_account_fields();
      word = bar_;
      lib::POINTOPT("Revise  Next_account  Delete  Quit", 23, block_.MenuFg, block_.MenuBg, 4,
                    word);
      if (word != 0) bar_ = word;
      if (word == 3) {
        frame_.PRESSANYKEY("ACCOUNT NUMBER DELETED");
        return Outcome::Deleted;
      }
      if (word != 1) return Outcome::Saved;
      screen_.state = AccountScreen::kRevised;
      if (!enter_number()) return batch_ ? Outcome::End : Outcome::Leave;
    }
  }
}

bool AddScreen::enter_number() {
  for (;;) {
    note("<F1> Help", 9, 70);
    std::string number(data::trimmed(screen_.account.AccountNumber));
    const int status = edit_field(block_, 9, 38, 8, number, "A", "L", 0, block_.KeyinExitKey);
    if (status == 27) return false;
    if (status == block_.KeyinExitKey && status > 0) {
      int popup = 0;
      lib::POPCHART(files_.chart.dos_name(), " CHART OF ACCOUNTS ", "AC", block_.ListFg,
                    block_.ListBg, header_[data::headr::Accounts], popup, block_);
      continue;
    }
    if (data::trimmed(number).empty()) continue;
    note(std::string(9, ' '), 9, 70);
    note(std::string(13, ' '), 23, 28);
    const bool valid = data::valid_account_number(number);
    if (valid && !exists(number)) {
      screen_.account.AccountNumber = number;
      return true;
    }
    frame_.PRESSANYKEY(valid ? "ACCOUNT ALREADY EXISTS" : "INVALID ACCOUNT NUMBER");
    note("<Esc> to exit", 23, 28);
    screen_.state = AccountScreen::kNew;
  }
}

bool AddScreen::exists(const std::string& number) const {
  const std::int64_t searched = batch_ ? sorted_ : header_[data::headr::Accounts];
  return find_account_number(files_.chart, number, searched) > 0 ||
         batch_numbers_.count(data::padded(number, kNumberWidth)) > 0;
}

void AddScreen::save() {
  const lib::Routine routine(4100);
  data::ChartRecord& account = screen_.account;
  // The account and the count reach the disk together.
  ChartChange change(frame_, batch_ ? "BATCH ADD" : "ADD");
  if (!batch_) {
    if (insert_chart_record(files_.chart, header_, account)) {
      ++header_[data::headr::Accounts];
      change.commit();
    }
  } else {
    const auto place = static_cast<std::int16_t>(header_[data::headr::Accounts] + 1);
    header_[data::headr::PostingNeeded] = 1;
    if (data::WRITECHART(files_.chart, place, account)) {
      header_[data::headr::Accounts] = place;
      if (change.commit()) {
        batch_numbers_.insert(data::padded(account.AccountNumber, kNumberWidth));
        ++added_;
      }
    }
  }
  warn_if_disk_full();
}

void AddScreen::warn_if_disk_full() {
  if (block_.DataDiskFlag != 0 || header_[data::headr::Accounts] <= kAccountsWarned || warned_)
    return;
  platform::video().beep();
  lib::VIDPRINT(std::string(8, ' ') +
                    "OVER 1200 ACCOUNTS HAVE BEEN ADDED - DATA DISK MAY BE GETTING FULL" +
                    std::string(5, ' '),
                24, 1, frame_.message_attr());
  warned_ = true;
}

void AddScreen::finish() {
  const lib::Routine routine(4200);
  write_header();
  if (!batch_ || added_ == 0) return;
  sort_chart(frame_, files_.chart);
  added_ = 0;
}

void AddScreen::finish_unwinding() {
  ChartChange change(frame_, "SORT");
  if (batch_ && added_ > 0) {
    added_ = 0;
    sort_chart_quietly(files_.chart, header_[data::headr::Accounts]);
  }
  change.commit();
}

}  // namespace

void sort_chart(lib::Frame& frame, platform::RecordFile& chart) {
  frame.SHOWTITLE("");
  const std::string name = chart.dos_name();
  chart.close();
  auto& accounts = frame.header()[data::headr::Accounts];
  int count = accounts;
  {
    // The sorted chart and the count it leaves reach the disk together.
    ChartChange change(frame, "SORT");
    if (data::SORTCH(name, count)) accounts = static_cast<std::int16_t>(count);
    change.commit();
  }
  chart.open(name, data::kChartRecordLength);
}

int edit_field(const lib::ChainBlock& block, int row, int col, int width, std::string& text,
               const std::string& type, const std::string& letter_case, int blank_flag,
               int exit_key) {
  int status = 0;
  lib::KEYIN(row, col, width, text, type, letter_case, blank_flag, block.KeyinFill,
             block.KeyinStayFlag, block.NormalFg, block.NormalBg, exit_key, status);
  return status;
}

void add_accounts(lib::Frame& frame, AccountFiles& files, bool batch) {
  AddScreen screen(frame, files, batch);
  bool ended = false;
  try {
    ended = screen.run();
  } catch (...) {
    screen.finish_unwinding();
    throw;
  }
  if (ended) screen.finish();
}

std::int64_t find_account_number(const platform::RecordFile& chart, std::string_view number,
                                 std::int64_t count) {
  std::string key(number);
  return data::find_account(chart, key, count);
}

bool insert_chart_record(platform::RecordFile& chart, data::HeaderCounters& header,
                         data::ChartRecord& account) {
  header[data::headr::PostingNeeded] = 1;
  const std::int64_t count = header[data::headr::Accounts];
  const std::int64_t place =
      insert_position(chart, data::padded(account.AccountNumber, kNumberWidth), count);
  if (place > count) return data::WRITECHART(chart, place, account);
  // The file grows first, by the last account written once more behind the
  // count; only then are the new account and the moved ones written over
  // records place..count in one write that needs no new space. A full disk
  // thus stops the insertion before any account inside the count changes.
  if (!chart.put(count + 1, chart.get(count))) return false;
  data::pad_chart_texts(account);
  const std::string moved = chart.get_range(place, count - place);
  if (!chart.put_range(place, data::encode_chart(account) + moved)) return false;
  data::counted_write();
  return true;
}

}  // namespace kova::chart
