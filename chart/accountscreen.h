// The account screen that Add, Batch Add, Change/Delete and Renumber share:
// a column of labels, the account's values with the titles of its codes,
// and the field sequence that edits one chart record's title, grouping
// codes and book balance. Nothing here writes the chart: the caller writes
// the record and the chart header.
#pragma once

#include <string>

#include "data/chart.h"
#include "data/header.h"
#include "lib/frame.h"
#include "platform/dos.h"

namespace kova::chart {

// The client's files that the account screens use, opened by the ADD/CHANGE
// menu and kept open while it runs.
struct AccountFiles {
  platform::RecordFile chart;        // CHART, 240-byte records
  platform::RecordFile defaults;     // DEFAULT.SYS of the program folder
  platform::RecordFile lead_sheets;  // LDSHT
  platform::RecordFile subcodes;     // LDSHTSUB
  platform::RecordFile option1;      // OPTION1
  platform::RecordFile option2;      // OPTION2
  platform::RecordFile tax_codes;    // TAXCODE

  // Opens (creating when absent) every file above for the chain block's
  // client. Returns false when the error trap answered Skip for one.
  bool open(const lib::ChainBlock& block);
};

// A value as a field shows it: blank-padded to the width, or that many
// fill characters when it is empty or blank.
std::string shown_value(const std::string& value, std::size_t width);

// The code kinds whose titles the screen shows beside them.
enum class CodeTitle { LeadSheet, Subcode, Option1, Option2, TaxCode };

// What each code kind has: the member of AccountFiles that holds its code
// description file open, the file's stem, the title and kind of its pick
// list, the width of its codes, its count in the chart header, and the
// account's code of that kind.
struct CodeKind {
  platform::RecordFile AccountFiles::*file;
  const char* stem;
  const char* list_title;
  const char* list_kind;
  std::size_t width;
  data::headr::Record count;
  std::string data::ChartRecord::*code;
};
const CodeKind& code_kind(CodeTitle kind);

// Which screen shows the labels: the Add screens add a hint line.
enum class AccountMode { Add, BatchAdd, Change };

class AccountScreen {
 public:
  // Whether the record is new or being revised.
  enum State { kNew = 1, kRevised = 2 };

  AccountScreen(lib::Frame& frame, AccountFiles& files);

  // The account being edited, its texts without their trailing blanks.
  data::ChartRecord account;
  int state = kNew;

  // An empty account: texts empty, the balances and chain fields 0.
  void clear();
  // Takes a record as READCHART gives it, removing the trailing blanks of
  // every text.
  void load(const data::ChartRecord& stored);

  // The labels at column 14 (and, on the Add screens, the hint line).
  void show_account_labels(AccountMode mode);
  // Every value of the account, the titles of its codes and the "Total:"
  // line with the account count.
  void show_account();
  // The field sequence from the title to the book balance; returns when
  // the last field is left. A change of the book balance, the account type
  // or the lead sheet code sets the posting-needed flag in the chart header
  // held by the frame.
  void edit_account_fields();

  // The 20-character title of the account's code of that kind from the
  // client's code description file, or 21 blanks when it is not there.
  std::string find_code_title(CodeTitle kind);
  // The pick list of the client's codes of that kind (what F1 shows).
  void pick_list(CodeTitle kind);

 private:
  // What edit_field gives for the help key.
  static constexpr int kHelpKey = -2;

  void show_value(int row, const std::string& value, std::size_t width);
  void show_code(int row, CodeTitle kind, const std::string& code);
  void show_codes();  // rows 11 to 17
  void redraw();      // the title lines and the whole screen again
  // KEYIN at the value column; a field with help shows "<F1> Help" while
  // it is edited and gives kHelpKey for the extra exit key.
  int edit_field(int row, int width, std::string& text, const char* type, const char* letter_case,
                 int blank_flag, bool help);
  void posting_needed();
  // The account's codes from its review code's DEFAULT.SYS record.
  void apply_defaults();
  void edit_review_code();
  void edit_account_type();
  // A code field with its pick list; returns whether the code changed.
  bool edit_code(int row, CodeTitle kind, std::string& code, const char* letter_case,
                 bool drop_leading_blanks);
  void edit_lead_sheet();
  void check_subcode();
  void edit_option_code(int row, CodeTitle kind, std::string& code);
  void edit_book_balance();

  lib::Frame& frame_;
  AccountFiles& files_;
  AccountMode mode_ = AccountMode::Change;
};

}  // namespace kova::chart
