/*
 * Shows one chart record on fixed screen rows and edits it field by field in memory. A caller
 * fills the account through clear or load, draws labels and then values, and runs
 * edit_account_fields, which walks the rows from title to book balance. The code fields share one
 * editing routine and one table that ties a code kind to its file, width and account member. A new
 * review code pulls in default grouping codes, which the later fields then offer for editing.
 * Changes that affect posting set a flag in the frame's header, which the caller must still write.
 */
#include "chart/accountscreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "chart/addaccount.h"
#include "chart/datafiles.h"
#include "lib/reviewcodes.h"
#include "data/client.h"
#include "data/codefile.h"
#include "data/defaultsys.h"
#include "data/fields.h"
#include "data/header.h"
#include "lib/numbermask.h"
#include "lib/popfile.h"
#include "lib/scrtop.h"
#include "lib/vidprint.h"
#include "platform/video.h"

namespace kova::chart {

namespace {

constexpr int kLabelCol = 14, kValueCol = 38, kNameCol = 46, kHelpCol = 70;
const std::string kHelp = "<F1> Help";

std::string trimmed_text(const std::string& s) { return std::string(data::trimmed(s)); }

// The book balance as the field starts it: the cents without a leading
// blank, cut to 12 characters.
std::string balance_text(double cents) {
  // The text has no decimal point: 1,234.56 is held as 123456 cents and is edited as "123456".
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.0f", cents);
  return std::string(buf).substr(0, 12);
}

// A changed entry that begins with a blank loses its first character.
std::string without_first_blank(const std::string& text) {
  return !text.empty() && text[0] == ' ' ? text.substr(1) : text;
}

}  // namespace

// The fill characters make an empty field visible on the screen. They are for display only and are
// not put into the account.
std::string shown_value(const std::string& value, std::size_t width) {
  if (data::trimmed(value).empty()) return std::string(width, static_cast<char>(lib::Frame::kFill));
  return data::padded(value, width);
}

// The rows must stand in the order of the CodeTitle values, because the kind itself is the index.
// The member pointers let one routine serve all five kinds: files.*file gives the open file and
// account.*code the matching text.
const CodeKind& code_kind(CodeTitle kind) {
  static const CodeKind kinds[] = {
      {&AccountFiles::lead_sheets, "LDSHT", " Lead Sheet Codes ", "LEAD", 2,
       data::headr::LeadSheets, &data::ChartRecord::LeadSheetCode},
      {&AccountFiles::subcodes, "LDSHTSUB", " Lead Sheet Subcodes ", "SUB", 5,
       data::headr::Subcodes, &data::ChartRecord::Subcode},
      {&AccountFiles::option1, "OPTION1", " Option Code 1 ", "OP1", 5, data::headr::Option1Codes,
       &data::ChartRecord::OptionCode1},
      {&AccountFiles::option2, "OPTION2", " Option Code 2 ", "OP2", 5, data::headr::Option2Codes,
       &data::ChartRecord::OptionCode2},
      {&AccountFiles::tax_codes, "TAXCODE", " Tax Codes ", "TAX", 5, data::headr::TaxCodes,
       &data::ChartRecord::TaxCode},
  };
  return kinds[static_cast<int>(kind)];
}

// Opening stops at the first failure: once ok is false, the && keeps the remaining files from
// being opened. On false, then, some files may be open and others not.
bool AccountFiles::open(const lib::ChainBlock& block) {
  bool ok = chart.open(lib::data_file_name(block, "CHART"), data::kChartRecordLength) &&
            defaults.open(data::defaults_file_name(block.ProgramPath), data::kDefaultRecordLength);
  for (CodeTitle kind : {CodeTitle::LeadSheet, CodeTitle::Subcode, CodeTitle::Option1,
                         CodeTitle::Option2, CodeTitle::TaxCode})
    ok = ok && (this->*code_kind(kind).file).open(lib::data_file_name(block, code_kind(kind).stem),
                                                  data::kCodeRecordLength);
  return ok;
}

AccountScreen::AccountScreen(lib::Frame& frame, AccountFiles& files)
    : frame_(frame), files_(files) {}

// Leaves state alone, so a caller that switches between new and stored accounts must set it as
// well.
void AccountScreen::clear() { account = data::ChartRecord{}; }

// The editing code relies on the trimmed texts. A stored lead sheet code "A1" and a five-wide
// subcode "A1   " compare equal only without their blanks, and the empty() tests would miss a code
// made up of blanks.
void AccountScreen::load(const data::ChartRecord& stored) {
  account = stored;
  for (std::string* text :
       {&account.AccountNumber, &account.Title, &account.AccountType, &account.LeadSheetCode,
        &account.ReviewCode, &account.OptionCode1, &account.OptionCode2, &account.WorkPaperRef,
        &account.Remarks, &account.Subcode, &account.TaxCode})
    *text = trimmed_text(*text);
}

// Remembers the mode so that redraw can bring back the same screen. Labels have to be drawn before
// the values, since the padded code labels overwrite the value and title columns.
void AccountScreen::show_account_labels(AccountMode mode) {
  mode_ = mode;
  const auto attr = frame_.normal_attr();
  if (mode == AccountMode::Add)
    lib::VIDPRINT(" You can save time by adding new accounts in order or using Batch Add option!",
                  6, 1, attr);
  if (mode == AccountMode::BatchAdd)
    lib::VIDPRINT("After adding accounts, the Chart of Accounts will be sorted.", 6, 10, attr);
  lib::VIDPRINT("Account Number ", 9, kLabelCol, attr);
  lib::VIDPRINT("Account Title ", 10, kLabelCol, attr);
  const char* codes[] = {
      "Analytical Review Code", "Account Type",  "Lead Sheet Code", "Lead Sheet Subcode",
      "Option Code 1",          "Option Code 2", "Tax Code"};
  // Sixty characters from column 14 reach column 73, which wipes the old code and its title in the
  // same row.
  for (int i = 0; i < 7; ++i) lib::VIDPRINT(data::padded(codes[i], 60), 11 + i, kLabelCol, attr);
  const char* balances[] = {"Book Balance", "Adjusted Balance", "Report Balance",
                            "Tax Reclass Balance"};
  for (int i = 0; i < 4; ++i) lib::VIDPRINT(data::padded(balances[i], 23), 18 + i, kLabelCol, attr);
}

void AccountScreen::show_value(int row, const std::string& value, std::size_t width) {
  lib::VIDPRINT(shown_value(value, width), row, kValueCol, frame_.normal_attr());
}

// The title comes from the account's own code of this kind, not from the code argument, so the two
// must be the same text.
void AccountScreen::show_code(int row, CodeTitle kind, const std::string& code) {
  show_value(row, code, code_kind(kind).width);
  lib::VIDPRINT(find_code_title(kind), row, kNameCol, frame_.normal_attr());
}

void AccountScreen::show_codes() {
  const auto attr = frame_.normal_attr();
  show_value(11, account.ReviewCode, 2);
  lib::VIDPRINT(lib::arc_name(account.ReviewCode), 11, kNameCol, attr);
  show_value(12, account.AccountType, 2);
  lib::VIDPRINT(lib::account_type_name(account.AccountType).substr(0, lib::kTypeNameShown), 12, kNameCol,
                attr);
  show_code(13, CodeTitle::LeadSheet, account.LeadSheetCode);
  show_code(14, CodeTitle::Subcode, account.Subcode);
  show_code(15, CodeTitle::Option1, account.OptionCode1);
  show_code(16, CodeTitle::Option2, account.OptionCode2);
  show_code(17, CodeTitle::TaxCode, account.TaxCode);
}

void AccountScreen::show_account() {
  const auto attr = frame_.normal_attr();
  lib::VIDPRINT("Total:" + lib::basic_str(frame_.header()[data::headr::Accounts]), 5, 1, attr);
  show_value(9, account.AccountNumber, 8);
  show_value(10, account.Title, 18);
  show_codes();
  const auto& a = account;
  // The words beside the book balance head the column of history amounts that the next three rows
  // print to the right of the current balances.
  lib::VIDPRINT(lib::format_cents(a.Book) + "     1st Year History", 18, kValueCol, attr);
  lib::VIDPRINT(lib::format_cents(a.Adjusted) + lib::format_cents(a.History[0]), 19, kValueCol,
                attr);
  lib::VIDPRINT(lib::format_cents(a.Report) + lib::format_cents(a.ReportHistory), 20, kValueCol,
                attr);
  lib::VIDPRINT(lib::format_cents(a.Tax) + lib::format_cents(a.TaxHistory), 21, kValueCol, attr);
}

// Reads the counted records in one piece and scans them for the code padded to its stored width. A
// count of zero or less skips the read and gives blanks. The blank result is as useful as a title,
// because printing it wipes the title shown before.
std::string AccountScreen::find_code_title(CodeTitle kind) {
  const CodeKind& k = code_kind(kind);
  const std::string key = data::padded(account.*k.code, k.width);
  const platform::RecordFile& file = files_.*k.file;
  const int count = frame_.header()[k.count];
  // A file that holds fewer records than its count reads as blanks there.
  std::string bytes = count > 0 ? file.get_range(1, count) : std::string();
  bytes.resize(static_cast<std::size_t>(std::max(count, 0)) * data::kCodeRecordLength, ' ');
  for (int n = 0; n < count; ++n) {
    const std::string_view rec = std::string_view(bytes).substr(
        static_cast<std::size_t>(n) * data::kCodeRecordLength, data::kCodeRecordLength);
    const std::string stored(rec.substr(0, k.width));
    if (stored == key) return std::string(rec.substr(k.width, data::kCodeTitleWidth));
    // The file is taken to be in ascending code order, so a larger code ends the search. Looking
    // for "B1" among "A1", "A2" and "B2" stops at "B2".
    if (stored > key) break;
  }
  return std::string(21, ' ');
}

// Without help the exit key is passed as 0, and the result is then the plain status, never
// kHelpKey. The hint is erased as soon as the field is left, whatever key ended it.
int AccountScreen::edit_field(int row, int width, std::string& text, const char* type,
                              const char* letter_case, int blank_flag, bool help) {
  const auto& b = frame_.block();
  const auto attr = frame_.normal_attr();
  if (help) lib::VIDPRINT(kHelp, row, kHelpCol, attr);
  const int status = chart::edit_field(b, row, kValueCol, width, text, type, letter_case,
                                       blank_flag, help ? b.KeyinExitKey : 0);
  if (help) lib::VIDPRINT(std::string(kHelp.size(), ' '), row, kHelpCol, attr);
  return help && status == b.KeyinExitKey ? kHelpKey : status;
}

void AccountScreen::posting_needed() { frame_.header()[data::headr::PostingNeeded] = 1; }

// The list is for looking only: its status is dropped and no code is taken over. The caller reads
// the field again afterwards.
void AccountScreen::pick_list(CodeTitle kind) {
  const CodeKind& k = code_kind(kind);
  const auto& b = frame_.block();
  int status = 0;
  lib::POPFILE(lib::data_file_name(b, k.stem), k.list_title, k.list_kind, b.ListFg, b.ListBg,
               frame_.header()[k.count], status, b);
}

// Replaces the type and all grouping codes, including any entered by hand, but not the review
// code, title or balances.
void AccountScreen::apply_defaults() {
  // The defaults of the first record whose code is the account's; the
  // records are read in order, so the last one read stands when none is.
  data::DefaultGroupingRecord rec;
  for (int n = 1; n <= data::kDefaultRecords; ++n) {
    rec = data::read_default(files_.defaults, n);
    if (rec.ReviewCode == account.ReviewCode) break;
  }
  // This comparison has to come before the assignments below, which would make both sides equal
  // and lose the need for posting.
  if (rec.AccountType != account.AccountType || rec.LeadSheetCode != account.LeadSheetCode)
    posting_needed();
  account.AccountType = rec.AccountType;
  account.LeadSheetCode = rec.LeadSheetCode;
  account.Subcode = rec.Subcode;
  account.OptionCode1 = rec.OptionCode1;
  account.OptionCode2 = rec.OptionCode2;
  // The position of the client's tax service in kTaxServices selects the tax code column. An
  // unknown service leaves column at the table's size, and a column beyond the record's tax codes
  // gives an empty code.
  std::size_t column = 0;
  while (column < data::kTaxServices.size() &&
         data::kTaxServices[column].code != frame_.client().TaxService)
    ++column;
  account.TaxCode = column < rec.TaxCodes.size() ? rec.TaxCodes[column] : std::string();
}

// Needed after a full help screen. It draws the labels first, in the mode last given to
// show_account_labels.
void AccountScreen::redraw() {
  frame_.SHOWTITLE(frame_.title);
  show_account_labels(mode_);
  show_account();
}

// Loops until the entry is left unchanged or is valid. Only a valid new code runs apply_defaults,
// so leaving the field keeps the other codes as they are.
void AccountScreen::edit_review_code() {
  bool refused = false;
  for (;;) {
    // After a refusal the field starts empty, so that what is typed next is
    // the whole code, not the account's code overtyped.
    std::string text = refused ? std::string() : account.ReviewCode;
    if (edit_field(11, 2, text, "N", "U", 1, true) == kHelpKey) {
      lib::arc_help_screen(frame_.block());
      redraw();
      continue;
    }
    // A single digit followed by a blank gets a leading zero: "4 " becomes "04".
    if (text.size() == 2 && text[1] == ' ') text = std::string("0") + text[0];
    // An empty entry after a refusal leaves the account's own code.
    if (text == account.ReviewCode || (refused && data::trimmed(text).empty())) {
      // A new account whose code is left as it was takes "00", without a look into the defaults.
      if (state == kNew) {
        account.ReviewCode = "00";
        lib::VIDPRINT("00      NOT APPLICABLE", 11, kValueCol, frame_.normal_attr());
      } else if (refused) {
        // The refusal had put fill characters in the field, so the code that is kept must be shown
        // again.
        show_value(11, account.ReviewCode, 2);
      }
      return;
    }
    if (lib::validate_review_code(text)) {
      account.ReviewCode = text;
      apply_defaults();
      // Rows 12 to 17 may all have changed with the defaults, so they are drawn again before the
      // next field opens.
      show_codes();
      return;
    }
    frame_.PRESSANYKEY("INVALID CODE");
    refused = true;
    show_value(11, std::string(), 2);
  }
}

// The type may not be empty. A changed type must be one of the known types, while an unchanged one
// is accepted without that check. Help and refusals both lead back to the field, which starts
// again from the account's type.
void AccountScreen::edit_account_type() {
  const auto attr = frame_.normal_attr();
  for (;;) {
    std::string text = account.AccountType;
    if (edit_field(12, 2, text, "A", "U", 0, true) == kHelpKey) {
      lib::account_type_help_line(frame_.block(), false);
      continue;
    }
    // Clears columns 42 to 78, where the previous type's name stands, before the new name is
    // shown.
    lib::VIDPRINT(std::string(37, ' '), 12, 42, attr);
    const bool changed = text != account.AccountType;
    if ((!changed && text.empty()) || (changed && !lib::is_account_type(text))) {
      lib::account_type_help_line(frame_.block(), true);
      continue;
    }
    if (changed) posting_needed();
    account.AccountType = text;
    lib::VIDPRINT(lib::account_type_name(text).substr(0, lib::kTypeNameShown), 12, kNameCol, attr);
    lib::VIDPRINT(std::string(80, ' '), 23, 1, attr);
    return;
  }
}

// The code argument refers to the account's own text and is written directly. The result compares
// the cleaned entry, so " A1" typed over "A1" ends as "A1" and counts as no change. With
// drop_leading_blanks all blanks in front go; otherwise just the first does.
bool AccountScreen::edit_code(int row, CodeTitle kind, std::string& code, const char* letter_case,
                              bool drop_leading_blanks) {
  for (;;) {
    std::string text = code;
    if (edit_field(row, static_cast<int>(code_kind(kind).width), text, "A", letter_case, 1, true) ==
        kHelpKey) {
      pick_list(kind);
      continue;
    }
    if (text == code) return false;
    if (drop_leading_blanks) {
      const auto first = text.find_first_not_of(' ');
      text = first == std::string::npos ? std::string() : text.substr(first);
    } else {
      text = without_first_blank(text);
    }
    text = trimmed_text(text);
    const bool changed = text != code;
    code = text;
    return changed;
  }
}

// The title lookup reads the account, so it must follow the edit. Without a lead sheet code there
// can be no subcode, and that field is skipped.
void AccountScreen::edit_lead_sheet() {
  if (edit_code(13, CodeTitle::LeadSheet, account.LeadSheetCode, "U", false)) posting_needed();
  lib::VIDPRINT(find_code_title(CodeTitle::LeadSheet), 13, kNameCol, frame_.normal_attr());
  if (account.LeadSheetCode.empty()) {
    account.Subcode.clear();
  } else {
    // The lead sheet code is offered as the start of the subcode. If "A1" is left as it stands,
    // check_subcode finds the two equal and clears the subcode again.
    if (account.Subcode.empty()) account.Subcode = account.LeadSheetCode;
    show_value(14, account.Subcode, 5);
    edit_code(14, CodeTitle::Subcode, account.Subcode, "U", true);
  }
  check_subcode();
}

// A subcode equal to the lead sheet code means none. Two empty codes are equal too, so this also
// redraws the subcode field after the lead sheet code was removed.
void AccountScreen::check_subcode() {
  const auto attr = frame_.normal_attr();
  if (account.Subcode == account.LeadSheetCode) {
    account.Subcode.clear();
    show_value(14, account.Subcode, 5);
  }
  if (account.Subcode.empty())
    lib::VIDPRINT(std::string(30, ' '), 14, kNameCol, attr);
  else
    lib::VIDPRINT(find_code_title(CodeTitle::Subcode), 14, kNameCol, attr);
}

// The result of edit_code is not used, since changes to the option and tax codes do not call for
// posting.
void AccountScreen::edit_option_code(int row, CodeTitle kind, std::string& code) {
  edit_code(row, kind, code, "L", false);
  lib::VIDPRINT(find_code_title(kind), row, kNameCol, frame_.normal_attr());
}

void AccountScreen::edit_book_balance() {
  const auto attr = frame_.normal_attr();
  const std::string before = balance_text(account.Book);
  std::string text = before;
  lib::VIDPRINT(std::string(14, ' '), 18, kValueCol, attr);
  edit_field(18, 12, text, "N", "U", 0, false);
  // The texts are compared, not the amounts, so a field left untouched keeps the stored balance
  // exactly. An entry with no number in it reads as 0, and "150.5" becomes 151 because round takes
  // halves away from zero.
  if (text != before) {
    // Amounts are whole cents: a typed fraction of a cent is rounded.
    const double cents = std::round(std::strtod(without_first_blank(text).c_str(), nullptr));
    if (cents != account.Book) posting_needed();
    account.Book = cents;
  }
  lib::VIDPRINT(lib::format_cents(account.Book) + "  ", 18, kValueCol, attr);
}

// The review code comes before the codes it can fill in, so that its defaults can still be changed
// by hand. Statistics codes skip both the lead sheet code and the subcode.
void AccountScreen::edit_account_fields() {
  const lib::Routine routine(3000);
  edit_field(10, 18, account.Title, "A", "L", 1, false);
  edit_review_code();
  edit_account_type();
  if (!lib::is_statistics_code(account.ReviewCode)) edit_lead_sheet();
  edit_option_code(15, CodeTitle::Option1, account.OptionCode1);
  edit_option_code(16, CodeTitle::Option2, account.OptionCode2);
  edit_option_code(17, CodeTitle::TaxCode, account.TaxCode);
  edit_book_balance();
}

}  // namespace kova::chart
