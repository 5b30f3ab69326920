/*
 * Shows one chart account at a time and lets the user edit its work paper reference and remarks.
 * The screen first asks for an account, then a menu loop revises it, steps to a neighbour, finds
 * another or quits. Edits stay in the record in memory until the user leaves the account, and
 * every way out of the menu loop writes them back first. The methods share the current record
 * number, the record itself and a changed mark, which have to stay in step.
 */
#include "leadsheet/workpaper.h"

#include <array>
#include <string>
#include <utility>

#include "chart/addaccount.h"
#include "data/chart.h"
#include "data/codefile.h"
#include "data/fields.h"
#include "data/find_account.h"
#include "data/header.h"
#include "leadsheet/leadscreen.h"
#include "lib/numbermask.h"
#include "lib/pointopt.h"
#include "lib/vidprint.h"

namespace kova::leadsheet {

namespace {

const char* kTitle = "W O R K   P A P E R   R E F E R E N C E / R E M A R K S";
constexpr int kLabelCol = 25, kValueCol = 43;

class WorkPaper {
 public:
  WorkPaper(lib::Frame& frame, platform::RecordFile& chart)
      : frame_(frame), b_(frame.block()), chart_(chart) {
    ldsht_.open(lib::data_file_name(frame.block(), "LDSHT"), data::kCodeRecordLength);
  }

  void run();

 private:
  std::int64_t count() const { return frame_.header()[data::headr::Accounts]; }
  void print(const std::string& text, int row, int col) {
    lib::VIDPRINT(text, row, col, frame_.normal_attr());
  }
  void labels();
  // Asks an account until one is found (true) or Esc (false).
  bool ask_account();
  void show();
  std::string lead_sheet_title() const;
  void revise();
  void write_changed();
  // Moves by one record; at either end that is told and the record stays.
  void step(int by);

  lib::Frame& frame_;
  const lib::ChainBlock& b_;
  platform::RecordFile& chart_;
  platform::RecordFile ldsht_;
  data::ChartRecord account_;
  // Record number in the chart, from 1 to count(); 0 until an account has been found.
  std::int64_t current_ = 0;
  // True while account_ holds edits that the chart file doesn't have yet.
  bool changed_ = false;
};

void WorkPaper::labels() {
  frame_.SHOWTITLE(kTitle);
  print("Account Number    ", 8, kLabelCol);
  print("Account Title   :", 9, kLabelCol);
  print("Account Type    :", 10, kLabelCol);
  print("Lead Sheet Code :", 11, kLabelCol);
  print("Book Balance    :", 12, kLabelCol);
  print("Adjusted Balance:", 13, kLabelCol);
  print("Work Paper Reference   ", 15, 10);
  print("Remarks   ", 17, 5);
}

// Replaces current_ but doesn't read the record, so show() has to follow on true. On Esc current_
// stays as it was.
bool WorkPaper::ask_account() {
  for (;;) {
    print(std::string(80, ' '), 23, 1);
    print(" <Esc> to exit ", 23, 2);
    print("<F1> Help", 23, 70);
    print(std::string(8, static_cast<char>(lib::Frame::kFill)), 8, kValueCol);
    std::string number;
    const int status = account_field(frame_, chart_, 8, kValueCol, number, "AC");
    print(std::string(80, ' '), 23, 1);
    if (status == 27) return false;
    const std::int64_t found = data::find_account(chart_, number, count());
    if (found > 0) {
      current_ = found;
      return true;
    }
    frame_.PRESSANYKEY("ACCOUNT NOT FOUND");
  }
}

std::string WorkPaper::lead_sheet_title() const {
  const int n = frame_.header()[data::headr::LeadSheets];
  // The whole table is read in one go and cut into records by offset; the test in the loop stops
  // at the end of the bytes if fewer came back than n records need.
  const std::string bytes = n > 0 ? ldsht_.get_range(1, n) : std::string();
  const std::string code = data::padded(account_.LeadSheetCode, 2);
  for (int i = 0; i < n; ++i) {
    const auto offset = static_cast<std::size_t>(i) * data::kCodeRecordLength;
    if (offset >= bytes.size()) break;
    const data::LeadSheetRecord rec =
        data::decode_lead_sheet(std::string_view(bytes).substr(offset, data::kCodeRecordLength));
    if (rec.Code == code) return rec.Title;
  }
  // Blanks rather than an empty string, so that the title of the account shown before is
  // overwritten.
  return std::string(21, ' ');
}

void WorkPaper::show() {
  // Reading the record afresh overwrites account_, so pending edits must have been written before
  // this call.
  data::READCHART(chart_, current_, account_);
  changed_ = false;
  const data::ChartRecord& a = account_;
  print(data::padded(a.AccountNumber, 8), 8, kValueCol);
  print(data::padded(a.Title, 18), 9, kValueCol);
  print(data::padded(a.AccountType, 2) + " " + work_paper_type_name(a.AccountType), 10, kValueCol);
  print(data::padded(a.LeadSheetCode, 2) + " " + lead_sheet_title(), 11, kValueCol);
  print(lib::format_cents(a.Book), 12, kValueCol);
  print(lib::format_cents(a.Adjusted), 13, kValueCol);
  print(data::padded(a.WorkPaperRef, 6), 15, 33);
  print(data::padded(a.Remarks, 60), 17, 15);
}

// The fields are trimmed for editing and padded back to their widths of 6 and 60 for the record.
// The changed mark is set even when the user leaves both texts as they were, which costs one write
// of the same data.
void WorkPaper::revise() {
  std::string ref(data::trimmed(account_.WorkPaperRef));
  chart::edit_field(b_, 15, 33, 6, ref, "A", "L", 1, 0);
  account_.WorkPaperRef = data::padded(ref, 6);
  std::string remarks(data::trimmed(account_.Remarks));
  chart::edit_field(b_, 17, 15, 60, remarks, "A", "L", 1, 0);
  account_.Remarks = data::padded(remarks, 60);
  changed_ = true;
}

// Writes the full record at current_, so it must run before current_ moves; otherwise one
// account's data would land on another's record.
void WorkPaper::write_changed() {
  if (changed_) data::WRITECHART(chart_, current_, account_);
  changed_ = false;
}

void WorkPaper::step(int by) {
  write_changed();
  const std::int64_t next = current_ + by;
  // With 12 accounts, Next on record 12 gives 13: the message appears, current_ stays 12 and the
  // same record is shown again.
  if (next > count()) {
    frame_.PRESSANYKEY("LAST RECORD");
  } else if (next < 1) {
    frame_.PRESSANYKEY("FIRST RECORD");
  } else {
    current_ = next;
  }
  show();
}

void WorkPaper::run() {
  labels();
  if (!ask_account()) return;
  show();
  for (;;) {
    int choice = 1;
    lib::POINTOPT("Revise  Next  Previous  Find  Quit", 23, b_.MenuFg, b_.MenuBg, 5, choice);
    print(std::string(80, ' '), 23, 1);
    switch (choice) {
      case 1: revise(); break;
      case 2: step(1); break;
      case 3: step(-1); break;
      case 4:
        // The write comes before the question because a successful search changes current_. It
        // also means that Esc can leave the screen with nothing pending.
        write_changed();
        if (!ask_account()) return;
        show();
        break;
      default: write_changed(); return;
    }
  }
}

}  // namespace

std::string work_paper_type_name(std::string_view type) {
  static const std::array<std::pair<const char*, const char*>, 8> names = {{
      {"AC", "ASSETS - CURRENT         "},
      {"AN", "ASSETS - NON-CURRENT     "},
      {"LC", "LIABILITIES - CURRENT    "},
      {"LN", "LIABILITIES - NON-CURRENT"},
      {"RN", "OWNERS' EQUITY           "},
      {"IN", "INCOME                   "},
      {"EN", "EXPENSE                  "},
      {"MN", "MEMO - NON-APPLICABLE    "},
  }};
  // The code must match in full; a lower-case or padded type falls through to the blanks.
  for (const auto& [code, name] : names)
    if (type == code) return name;
  return std::string(25, ' ');
}

void work_paper_references(lib::Frame& frame, platform::RecordFile& chart) {
  const lib::Routine routine(5000);
  // With no accounts no search could succeed, so the screen isn't opened at all.
  if (frame.header()[data::headr::Accounts] < 1) {
    frame.PRESSANYKEY("No Accounts Found");
    return;
  }
  WorkPaper screen(frame, chart);
  screen.run();
}

}  // namespace kova::leadsheet
