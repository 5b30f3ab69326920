/*
 * Runs the client information screen, where an option bar leads to the name and address fields, to
 * the fiscal dates procedure or out. Edits go straight into the client record held by the frame,
 * so no old copy is kept to go back to, and the record is written when the bar is left. A changed
 * tax service leads on to copy_tax_descriptions, which rewrites or deletes TAXCODE at once and
 * sets the header's count of tax codes to match. The drawing and editing methods use the same rows
 * and columns, so these must be changed together.
 */
#include "chart/clientinfo.h"

#include <array>
#include <vector>

#include "chart/accountscreen.h"
#include "chart/addaccount.h"
#include "chart/datafiles.h"
#include "chart/programfiles.h"
#include "data/client.h"
#include "data/codefile.h"
#include "data/fields.h"
#include "data/header.h"
#include "lib/caution.h"
#include "lib/getone.h"
#include "lib/makewind.h"
#include "lib/pointopt.h"
#include "lib/vidprint.h"
#include "platform/dos.h"
#include "platform/video.h"

namespace kova::chart {

namespace {

constexpr const char* kTitle = "B A S I C   C L I E N T   I N F O R M A T I O N";
// Labels are padded to 20 characters, so a label starting at column 17 ends just before the value
// at column 37.
constexpr int kLabelCol = 17, kValueCol = 37;

const std::string kBlankRow(80, ' ');

// The order must follow data::kTaxServices, because the digit typed becomes an index into that
// table: "3" picks its third entry.
const std::array<std::string, 7> kServiceLines = {
    "1. FORM 1120 Tax Codes", "2. TLS - Corporate", "3. TLS - Sub S",
    "4. TLS - Partnership",   "5. COMPUTAX",        "6. KOVA-TAX",
    "7. No Tax Service"};

// The choice digit of a tax service code ("1" FORM1120 ... "7" NONE).
char service_digit(std::string_view code) {
  for (std::size_t i = 0; i < data::kTaxServices.size(); ++i)
    if (data::kTaxServices[i].code == code) return static_cast<char>('1' + i);
  // A code that is not in the table opens the window on choice 1.
  return '1';
}

// A digit outside the table makes at() throw rather than read past the end.
const data::TaxServiceEntry& service_of(char digit) {
  return data::kTaxServices.at(static_cast<std::size_t>(digit - '1'));
}

}  // namespace

void ClientInfo::client_info() {
  const lib::Routine routine(2000);
  // The outer loop redraws the whole screen, which is needed once the fiscal dates procedure has
  // drawn over it. The inner loop only brings the option bar back, since the fields are edited
  // where they stand.
  for (;;) {
    frame_.SHOWTITLE(kTitle);
    show_client_info();
    for (;;) {
      const auto& b = frame_.block();
      lib::POINTOPT("Revise  Change_fiscal_dates  Quit", 23, b.MenuFg, b.MenuBg, 3, last_word_);
      if (last_word_ == 1) {
        edit_client_fields();
        continue;
      }
      if (last_word_ == 2) break;
      // Quit or Esc: the record is written whether it changed or not.
      auto& block = frame_.block();
      data::write_client_record(lib::data_file_name(block, "CLIEN"), frame_.client(), block.ClientCode3);
      // The chain block has its own copy of the client name, which must follow an edit made here.
      block.ClientName = std::string(data::trimmed(frame_.client().Name));
      frame_.refresh_dates();
      return;
    }
    change_fiscal_dates();
  }
}

void ClientInfo::show_client_info() {
  const auto& c = frame_.client();
  const auto attr = frame_.normal_attr();
  auto row = [&](int r, const std::string& label, const std::string& value) {
    lib::VIDPRINT(data::padded(label, 20), r, kLabelCol, attr);
    lib::VIDPRINT(value, r, kValueCol, attr);
  };
  row(6, "Fiscal Year End", slashed_date(c.FiscalYearEnd));
  for (std::size_t k = 0; k < c.HistoryYearEnd.size(); ++k) {
    // A history date that is not set shows as eight blanks, the width of MM/DD/YY.
    const std::string& date = c.HistoryYearEnd[k];
    row(8 + static_cast<int>(k), "History Date " + std::to_string(k + 1) + ":",
        data::trimmed(date).empty() ? std::string(8, ' ') : slashed_date(date));
  }
  row(15, "Client Name", shown_value(c.Name, 40));
  row(16, "Address Line 1", shown_value(c.Address1, 30));
  row(17, "Address Line 2", shown_value(c.Address2, 30));
  row(18, "Address Line 3", shown_value(c.Address3, 30));
  row(19, "Client Number", shown_value(c.ClientNumber, 14));
  row(20, "Tax Service", std::string(data::tax_service_name(c.TaxService)));
}

// Goes through the five text fields in order and then the tax service window. Each field is edited
// through a pointer into the client record, so there is no later step that takes the changes over.
void ClientInfo::edit_client_fields() {
  const lib::Routine routine(2100);
  auto& c = frame_.client();
  const auto& b = frame_.block();
  lib::VIDPRINT(kBlankRow, 23, 1, frame_.normal_attr());
  struct Field {
    int row;
    int width;
    std::string* text;
  };
  // Rows and widths repeat those of show_client_info, so that a field is edited exactly where it
  // is displayed.
  const Field fields[] = {{15, 40, &c.Name},
                          {16, 30, &c.Address1},
                          {17, 30, &c.Address2},
                          {18, 30, &c.Address3},
                          {19, 14, &c.ClientNumber}};
  for (const Field& f : fields)
    edit_field(b, f.row, kValueCol, f.width, *f.text, "A", "L", 1, b.KeyinExitKey);
  select_tax_service();
}

void ClientInfo::select_tax_service() {
  auto& c = frame_.client();
  const auto& b = frame_.block();
  const char before = service_digit(c.TaxService);
  std::string answer(1, before);
  {
    platform::SavedRect saved;
    // The saved area is one cell larger on each side than the window, and RESTRECT below must be
    // given the same four corners.
    lib::SAVERECT(10, 40, 19, 69, saved);
    int opening = 0, clear = 0;
    lib::MAKEWIND(11, 41, 18, 68, 1, b.NormalFg, b.NormalBg, opening, clear,
                  " Select Tax Service ");
    for (std::size_t i = 0; i < kServiceLines.size(); ++i)
      lib::VIDPRINT(kServiceLines[i], 11 + static_cast<int>(i), 42, frame_.normal_attr());
    lib::VIDPRINT("  Your Selection Please: ", 18, 42, frame_.normal_attr());
    int exit_key = 0, status = 0;
    // The prompt starts at column 42 and is 25 characters long, which puts the answer at column
    // 67.
    lib::GETONE(18, 67, "1234567", answer, b.KeyinFill, b.NormalFg, b.NormalBg, exit_key, status);
    lib::RESTRECT(10, 40, 19, 69, saved);
  }
  const char digit = answer.empty() ? before : answer[0];
  c.TaxService = std::string(service_of(digit).code);
  lib::VIDPRINT(std::string(service_of(digit).name), 20, kValueCol, frame_.normal_attr());
  // An unchanged service still gets here when the header counts no tax codes. Keeping service 3
  // with 40 codes on file does nothing more, while keeping it with 0 codes offers the copy again.
  if (digit != before || frame_.header()[data::headr::TaxCodes] == 0) copy_tax_descriptions(digit);
}

void ClientInfo::copy_tax_descriptions(char digit) {
  const lib::Routine routine(2200);
  auto& b = frame_.block();
  const std::string taxcode = lib::data_file_name(b, "TAXCODE");
  // Without a tax service the client's codes go without a question. The file and its count change
  // inside one ChartChange, committed only after both are done.
  if (digit == '7') {
    ChartChange change(frame_, "TAX CODES", {"TAXCODE"});
    platform::RecordFile(taxcode, data::kCodeRecordLength).close();
    platform::delete_file(taxcode);
    frame_.header()[data::headr::TaxCodes] = 0;
    change.commit();
    return;
  }
  const auto& service = service_of(digit);
  const auto attr = frame_.normal_attr();
  lib::VIDPRINT("Do you want to copy the " + std::string(data::trimmed(service.name)) +
                    " code-description file",
                22, 8, attr);
  lib::VIDPRINT("to the description file for client " + b.ClientExt + "? (Y/N) ", 23, 8, attr);
  std::string answer = "Y";
  int exit_key = 0, status = 0;
  lib::GETONE(23, 55, "YN", answer, b.KeyinFill, b.NormalFg, b.NormalBg, exit_key, status);
  // Any other answer leaves TAXCODE and its count alone, but the service chosen stays in the
  // client record.
  if (status == 0 && answer == "Y") {
    lib::VIDPRINT("Updating...", 23, 58, frame_.emphasis_attr());
    const std::string name = tax_master_name(service.code);
    const std::string master = b.ProgramPath + name;
    if (!platform::file_exists(master)) {
      frame_.PRESSANYKEY("File not found: " + name);
    } else {
      // The master is read and encoded in full before the ChartChange starts, so TAXCODE is not
      // touched until its new content is complete.
      const auto codes = data::read_master_codes(master);
      std::string bytes;
      for (const auto& rec : codes) bytes += data::encode_code(rec.Code, rec.Title);
      ChartChange change(frame_, "TAX CODES", {"TAXCODE"});
      if (platform::replace_file(taxcode, bytes)) {
        // The count is set only after the file has been replaced; if that fails, the old count
        // stays and commit is not reached.
        frame_.header()[data::headr::TaxCodes] = static_cast<std::int16_t>(codes.size());
        change.commit();
      }
    }
  }
  lib::VIDPRINT(kBlankRow, 22, 1, attr);
  lib::VIDPRINT(kBlankRow, 23, 1, attr);
}

void ClientInfo::change_fiscal_dates() {
  const lib::Routine routine(2300);
  auto& b = frame_.block();
  const std::vector<std::string> lines = {"The current fiscal year end date and the history dates",
                                          "can be edited without affecting any of the account",
                                          "balance information.  Use this procedure to correct",
                                          "the date label which appears over various columns of",
                                          "information throughout the program.   When you execute",
                                          "the CLOSING PROCEDURE, all of these dates are rolled",
                                          "back to make room for the new fiscal year end date."};
  int go_on = 0;
  lib::CAUTION(static_cast<int>(lines.size()), lines, "0", b.NormalFg, b.NormalBg, go_on);
  // Only an explicit go-ahead continues; otherwise no date has been touched yet.
  if (go_on != 1) return;
  frame_.SHOWTITLE("");
  const auto attr = frame_.normal_attr();
  lib::VIDPRINT("Fiscal Year is:  " + slashed_date(frame_.client().FiscalYearEnd), 8, 27, attr);
  std::string entered;
  int choice = 2;
  do {
    lib::VIDPRINT("Enter New Fiscal Year ", 11, 25, attr);
    for (;;) {
      // date_field takes its place on the screen from the frame's row and col, so both are set
      // before each call.
      frame_.row = 11;
      frame_.col = 48;
      entered = frame_.date_field().digits;
      if (lib::date_check(entered)) break;
      frame_.PRESSANYKEY("INVALID DATE");
    }
    // The title line shows the entered date before it is accepted, which is why refresh_dates has
    // to run at the end.
    lib::frame_dates(entered, frame_.client().RunDate, b);
    choice = 2;
    lib::POINTOPT("Revise  Continue", 23, b.MenuFg, b.MenuBg, 2, choice);
  } while (choice == 1);
  if (choice == 2) {
    // Leaving the history list does not cancel the new fiscal year end: it is stored after the
    // list returns, however many dates were changed there.
    edit_history_dates();
    frame_.client().FiscalYearEnd = entered;
  }
  // Esc takes nothing: the title line dates come back from the record.
  frame_.refresh_dates();
}

void ClientInfo::edit_history_dates() {
  auto& c = frame_.client();
  const auto& b = frame_.block();
  const auto attr = frame_.normal_attr();
  lib::VIDPRINT("HISTORY DATES", 13, 31, attr);
  lib::VIDPRINT(std::string(13, '\xCD'), 14, 31, attr);
  for (;;) {
    // The list is drawn again on each pass, so a corrected date shows before the next number is
    // asked for.
    for (std::size_t k = 0; k < c.HistoryYearEnd.size(); ++k)
      lib::VIDPRINT(std::to_string(k + 1) + ".  " + slashed_date(c.HistoryYearEnd[k]),
                    15 + static_cast<int>(k), 31, attr);
    lib::VIDPRINT("Enter Number to change or <Esc> to exit ", 23, 20, attr);
    std::string answer;
    int exit_key = 0, status = 0;
    lib::GETONE(23, 60, "123456", answer, b.KeyinFill, b.NormalFg, b.NormalBg, exit_key, status);
    if (status != 0) return;
    // The number typed counts from 1 and the array from 0: "3" changes HistoryYearEnd[2].
    const auto k = static_cast<std::size_t>(answer[0] - '1');
    std::string date;
    // The record is changed only after this loop, so a date that fails date_check never gets into
    // it.
    for (;;) {
      lib::VIDPRINT(kBlankRow, 23, 1, attr);
      lib::VIDPRINT("ENTER CORRECT DATE (MM/DD/YY) ", 23, 22, attr);
      frame_.row = 23;
      frame_.col = 52;
      date = frame_.date_field().digits;
      if (lib::date_check(date)) break;
      frame_.PRESSANYKEY("INVALID DATE");
    }
    c.HistoryYearEnd[k] = date;
    lib::VIDPRINT(kBlankRow, 23, 1, attr);
  }
}

}  // namespace kova::chart
