/*
 * Carries a menu program's session from the start-marker check to the closing steps. Start-up arms
 * two hooks that call back into the frame, one sending failed platform calls to error_trap and one
 * showing the backup reminder through remind(), then loads the client data the options ask for.
 * The screen helpers share row, col, message and title and draw in the chain block's colours, so a
 * caller sets the row before centring text on it. Quit in the printing box and a missing start
 * marker leave by exceptions, while the fatal path first marks the session as ending so the trap
 * stays quiet.
 */
#include "lib/frame.h"

#include <algorithm>
#include <cctype>

#include "data/chart.h"
#include "data/chartcheck.h"
#include "data/client.h"
#include "data/fields.h"
#include "data/header.h"
#include "data/rollback.h"
#include "data/sortch.h"
#include "data/write_hook.h"
#include "lib/backup_reminder.h"
#include "lib/colours.h"
#include "lib/errortrap.h"
#include "lib/kchain.h"
#include "lib/kquit.h"
#include "lib/pointopt.h"
#include "lib/prncode.h"
#include "lib/progswitch.h"
#include "lib/scrtop.h"
#include "lib/vidprint.h"
#include "platform/doserror.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/process.h"
#include "platform/video.h"

namespace kova::lib {

namespace {

constexpr const char* kMonths[12] = {"Jan ", "Feb ", "Mar ", "Apr ", "May ", "Jun ",
                                     "Jul ", "Aug ", "Sep ", "Oct ", "Nov ", "Dec "};

// BASIC's VAL of a short field: the leading digits, 0 when there are none.
int field_value(std::string_view text, std::size_t pos, std::size_t len) {
  // A blank or other non-digit ends the loop at once, so " 5" gives 0. Text shorter than the field
  // is read as far as it goes: "1231" at position 4 gives 0.
  int v = 0;
  for (std::size_t i = pos; i < pos + len && i < text.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) break;
    v = v * 10 + (text[i] - '0');
  }
  return v;
}

// The range test keeps a month of 0, as a blank date gives, from indexing outside the table; the
// result is then empty.
std::string month_name(int month) { return month >= 1 && month <= 12 ? kMonths[month - 1] : ""; }

// A two-digit year above 50 is 19yy, otherwise 20yy.
float four_digit_year(int yy) { return static_cast<float>(yy > 50 ? 1900 + yy : 2000 + yy); }

const char* kContinueQuit = "Continue  Quit";

// What Continue in the printing box blanks.
void blank_after_box(const PrintingBoxOptions& options, std::uint8_t attr) {
  using Blanking = PrintingBoxOptions::Blanking;
  // Box clears columns 20-64 of row 22 and 17-61 of row 23, leaving the rest of both rows
  // standing. Of the three forms, Row22 alone follows options.row; the other two use fixed rows.
  const Blanking blanking = options.blanking;
  if (blanking == Blanking::Box) {
    VIDPRINT(std::string(45, ' '), 22, 20, attr);
    VIDPRINT(std::string(45, ' '), 23, 17, attr);
    return;
  }
  VIDPRINT(std::string(80, ' '), blanking == Blanking::Row22 ? options.row : 22, 1, attr);
  if (blanking == Blanking::Rows22And23) VIDPRINT(std::string(80, ' '), 23, 1, attr);
}
const char* kQuitPrinting = " Press <Esc> to Quit Printing ";

}  // namespace

// Nothing is checked here: an empty date gives an empty month, day 0 and year 2000. Callers that
// need a real date test it with date_check first.
void frame_dates(std::string_view fye, std::string_view run, ChainBlock& block) {
  block.FyeMonth = month_name(field_value(fye, 0, 2));
  block.FyeDay = static_cast<float>(field_value(fye, 2, 2));
  block.FyeYear = four_digit_year(field_value(fye, 4, 2));
  block.RunMonth = month_name(field_value(run, 0, 2));
  block.RunDay = static_cast<float>(field_value(run, 2, 2));
  block.RunYear = four_digit_year(field_value(run, 4, 2));
}

// A month or day without digits counts as 0 and fails the range test. "022996" passes because 96 %
// 4 is 0; "022997" fails, since 29 is above 28.
bool date_check(std::string_view mmddyy) {
  const int month = field_value(mmddyy, 0, 2);
  const int day = field_value(mmddyy, 2, 2);
  const int yy = field_value(mmddyy, 4, 2);
  if (month < 1 || month > 12 || day < 1 || day > 31) return false;
  if ((month == 4 || month == 6 || month == 9 || month == 11) && day > 30) return false;
  if (month == 2 && day > (yy % 4 == 0 ? 29 : 28)) return false;
  return true;
}

std::string slashed_date(const std::string& mmddyy) {
  // The padding comes first because substr(4, 2) throws on a text shorter than four characters.
  const std::string d = data::padded(mmddyy, 6);
  return d.substr(0, 2) + "/" + d.substr(2, 2) + "/" + d.substr(4, 2);
}

int page_title_column(std::string_view title) {
  // An empty or all-blank title finds no last character and counts as length 0.
  const auto end = title.find_last_not_of(' ');
  return centred_column(Frame::kPageWidth, end == std::string_view::npos ? 0 : end + 1);
}

void show_title(const ChainBlock& block, const std::string& title) {
  SCRTOP(block.ClientExt, block.ClientName, block.FyeMonth, block.FyeDay, block.FyeYear, title,
         block.NormalFg, block.NormalBg, block.TitleFg, block.TitleBg);
  // No fiscal year end stands on line 2 (right of the product line) before
  // a client is chosen.
  if (!client_chosen(block)) CLEER(2, 41, 2, 80, block.TitleFg, block.TitleBg);
}

// The block is held by reference and must outlive the frame. Both records exist from here on, so
// client() and header() return valid references even before start-up fills them.
Frame::Frame(ChainBlock& block, FrameOptions options)
    : block_(block),
      options_(std::move(options)),
      client_(std::make_unique<data::ClientRecord>()),
      header_(std::make_unique<data::HeaderCounters>()) {}

Frame::~Frame() {
  // Both hooks hold a raw pointer to this frame; left in place, a later failed call or data write
  // would run into a destroyed object.
  platform::set_error_trap({});
  data::set_write_hook({});
}

std::string Frame::startup() {
  if (options_.header_only_startup) {
    header_only_startup();
    return {};
  }
  if (block_.StartMarker != handover::Passed) throw platform::EndRequest{0};
  // The trap stands before open_client() so that a failed read of the client's files is answered
  // by it. The marker test comes earlier still and touches no file.
  install_trap();
  install_reminder();
  open_client();
  platform::video().show_cursor(false);
  // Copied before the block's field can be cleared below, since the program acts on the returned
  // text.
  std::string handover = block_.HandOver;
  if (options_.startup_sets_block || options_.startup_sets_printer_width)
    platform::set_printer_width(254);
  if (!options_.startup_sets_block) return handover;
  if (options_.startup_keeps == FrameOptions::StartupKeeps::Nothing) block_.HandOver.clear();
  return handover;
}

void Frame::header_only_startup() {
  install_trap();
  if (block_.StartMarker != handover::Passed) throw platform::EndRequest{0};
  install_reminder();
  if (options_.startup_reads_header) {
    // Recovery runs before the read, so the counters do not come from a half-finished change.
    data::recover_client_files(block_.DataPath, block_.ClientExt);
    *header_ = data::read_header_counters(data_file_name(block_, "HEADR"));
  }
  platform::set_printer_width(254);
}

void Frame::install_reminder() {
  data::set_write_hook(
      [this] { backup_reminder(block_, [this](const std::string& m) { remind(m); }); });
}

void Frame::install_trap() {
  platform::set_error_trap([this](int dos_error) { return error_trap(*this, dos_error); });
}

void Frame::open_client() {
  data::recover_client_files(block_.DataPath, block_.ClientExt);
  // The name and the dates come with the client record, before the chart
  // header is read (so that a failing header ends under the client's title).
  *client_ = data::read_client_record(data_file_name(block_, "CLIEN"));
  using Keeps = FrameOptions::StartupKeeps;
  if (options_.startup_sets_block) {
    // Nothing takes both name and dates from the record, DatesKept takes the name alone, and
    // NameAndDatesKept takes neither.
    if (options_.startup_keeps != Keeps::NameAndDatesKept) set_client_name();
    if (options_.startup_keeps == Keeps::Nothing) refresh_dates();
  }
  *header_ = data::read_header_counters(data_file_name(block_, "HEADR"));
  // Runs last because it compares the chart with the counters just loaded and may correct them in
  // memory.
  check_chart();
}

// One read of the chart decides; a sound header and a sorted chart cost
// nothing more.
void Frame::check_chart() {
  const std::string chart = data_file_name(block_, "CHART");
  const std::string headr = data_file_name(block_, "HEADR");
  std::string image, head;
  // Without a readable chart and header there is nothing to compare, so the counters stay as
  // loaded.
  if (!platform::file_exists(chart) || !platform::read_file(chart, image) ||
      !platform::read_file(headr, head))
    return;
  // A reference into the header in memory: each assignment to it below is also what
  // write_header_counters puts on disk.
  auto& accounts = (*header_)[data::headr::Accounts];
  const data::ChartCheck check =
      data::check_chart(image, accounts, head.size() >= 2 * data::kHeaderRecords);
  if (!check.count_corrected && !check.unsorted) return;
  {
    // Chart and header change under one scope, and commit() is reached only once the header write
    // succeeds, so a new order and its count are accepted together.
    data::RollbackScope scope("CHART CHECK", {chart, headr});
    accounts = check.accounts;
    if (check.unsorted) {
      SHOWTITLE("");
      // SORTCH takes an int by reference while the counter is 16 bits wide, hence the local copy;
      // the counter takes its value back only when the sort reports success.
      int count = accounts;
      if (data::SORTCH(chart, count)) accounts = static_cast<std::int16_t>(count);
    }
    if (data::write_header_counters(headr, *header_)) scope.commit();
  }
  // The messages wait until the scope has closed, so the change is not held open while the user
  // reaches for a key.
  if (check.count_corrected)
    message_line("CHART HEADER CORRECTED: " + std::to_string(check.accounts) + " ACCOUNTS");
  if (check.unsorted) message_line("CHART OF ACCOUNTS WAS OUT OF ORDER AND HAS BEEN SORTED");
}

// A name of a single character or of blanks alone leaves the block's name.
void Frame::set_client_name() {
  if (client_->Name.size() > 1) block_.ClientName = client_->Name;
}

// Start-up assigns into these same objects and does not replace them, so a reference taken earlier
// sees the values loaded later.
data::ClientRecord& Frame::client() { return *client_; }
data::HeaderCounters& Frame::header() { return *header_; }

void Frame::refresh_dates() { frame_dates(client_->FiscalYearEnd, client_->RunDate, block_); }

std::uint8_t Frame::normal_attr() const {
  return platform::attribute(block_.NormalFg, block_.NormalBg);
}
std::uint8_t Frame::message_attr() const {
  return platform::attribute(block_.MessageFg, block_.MessageBg);
}
std::uint8_t Frame::emphasis_attr() const {
  return platform::attribute(block_.EmphasisFg, block_.EmphasisBg);
}

void Frame::CLREOL() {
  auto& v = platform::video();
  const int last = options_.clreol_to_79 ? 79 : 80;
  // The count includes the cursor's own cell: from column 75 it is 81 - 75 = 6 blanks, or 5 when
  // the line ends at 79. The max keeps a cursor beyond the last column from giving a negative
  // length.
  v.put(v.cursor_row(), v.cursor_col(), std::string(std::max(0, last + 1 - v.cursor_col()), ' '),
        v.colour());
}

void Frame::RESTORECURSOR(bool cursor_on) {
  platform::video().locate(row, col);
  if (cursor_on) platform::video().show_cursor(true);
}

void Frame::PRESSANYKEY(const std::string& text) {
  message = text;
  std::string line = text + options_.press_any_key;
  // The same padding on both sides makes a coloured bar across the row. A text too long for the
  // row gets no padding, and the cut to 80 then takes the end of the key prompt.
  const std::string pad(std::max(0, centre_offset(80, static_cast<int>(line.size()))), ' ');
  line = pad + line + pad;
  auto& v = platform::video();
  VIDPRINT(line.substr(0, 80), 23, 1, message_attr());
  v.beep();
  platform::wait_key();
  VIDPRINT(std::string(80, ' '), 23, 1, normal_attr());
}

void Frame::CENTREMSG(const std::string& text) {
  message = text;
  // Draws in the current colour, unlike highlighted_message, which uses the message colours and
  // then sets the normal ones.
  VIDPRINT(text, row, centred_column(79, text.size()), platform::video().colour());
}

void Frame::highlighted_message(const std::string& text) {
  message = text;
  VIDPRINT(text.substr(0, 80), row, centred_column(80, text.size()), message_attr());
  platform::video().set_colour(block_.NormalFg, block_.NormalBg);
  RESTORECURSOR();
}

void Frame::SHOWTITLE(const std::string& text) {
  title = text;
  show_title(block_, text);
}

void Frame::remind(const std::string& text) {
  // The once-only rule holds just for programs whose message line does not wait; the others are
  // reminded at each call.
  if (!options_.message_line_waits && reminder_shown) return;
  reminder_shown = true;
  if (options_.show_reminder) return options_.show_reminder(text);
  message_line(text);
}

platform::Key Frame::message_line(const std::string& text) {
  // The empty key returned here is not Esc, so disk_retry in the error trap takes it as a wish to
  // try again.
  if (!options_.message_line_waits) {
    centred_message_line(text);
    return {};
  }
  const int saved_row = row, saved_col = col;
  const platform::SavedRect saved = platform::video().save(25, 1, 25, 79);
  std::string line = options_.message_lead + text + options_.message_tail;
  // Filling to 79 and then cutting to 79 covers exactly the saved columns. The default lead and
  // tail take 2 + 18 characters, so a message of up to 59 keeps its whole prompt.
  line.resize(std::max<std::size_t>(line.size(), 79), ' ');
  VIDPRINT(line.substr(0, 79), 25, 1, message_attr());
  platform::video().beep();
  const platform::Key key = platform::wait_key();
  // Only the characters are taken from the saved cells; the line is redrawn in the normal colours,
  // whatever colours it had.
  std::string chars;
  for (const auto& cell : saved.cells) chars += static_cast<char>(cell.ch);
  VIDPRINT(chars, 25, 1, normal_attr());
  row = saved_row;
  col = saved_col;
  RESTORECURSOR();
  return key;
}

void Frame::centred_message_line(const std::string& text) {
  // The whole row is blanked first, or a short message would leave the ends of a longer one beside
  // it.
  VIDPRINT(std::string(80, ' '), 25, 1, normal_attr());
  VIDPRINT(text.substr(0, 80), 25, centred_column(79, text.size()), message_attr());
  platform::video().set_colour(block_.NormalFg, block_.NormalBg);
  RESTORECURSOR();
}

bool Frame::procedure_interrupted() {
  VIDPRINT(std::string(10, ' ') + "Procedure Interrupted" + std::string(10, ' '), 22, 20,
           emphasis_attr());
  // The choice comes back as 1 for Continue, 2 for Quit and 0 for Esc, so the comparison with 1
  // treats Esc as Quit.
  int choice = 1;
  POINTOPT(kContinueQuit, 23, block_.MenuFg, block_.MenuBg, 2, choice);
  VIDPRINT(std::string(80, ' '), 22, 1, normal_attr());
  return choice == 1;
}

void Frame::procedure_interrupted_printing(const PrintingBoxOptions& options) {
  auto& v = platform::video();
  // Cursor and colour are read before anything is drawn, because the box and the word bar may
  // change both.
  const int cursor_row = v.cursor_row(), cursor_col = v.cursor_col();
  const std::uint8_t current = v.colour();
  const std::string ten(10, ' ');
  VIDPRINT(ten + options.text + ten, options.row, 20, options.emphasis ? emphasis_attr() : current);
  int choice = options.last_choice ? *options.last_choice : options.preselect;
  // The current attribute is split into its colours: 0x1F gives foreground 15 and background 1.
  POINTOPT(kContinueQuit, 23, current & 15, current >> 4, 2, choice);
  // Esc gives 0, which is no word of the bar, so the program's remembered choice is kept.
  if (options.last_choice && choice != 0) *options.last_choice = choice;
  if (choice != 1) {
    // Unwinds with the box still on the screen; the blanking below is reached by Continue or by an
    // on_quit that returns.
    if (!options.on_quit) throw ReturnToMenu{true};
    options.on_quit();
  }
  blank_after_box(options, current);
  // Must follow the blanking, which can cover this same row and would wipe the line out.
  if (options.printing_line) VIDPRINT(kQuitPrinting, options.row, 26, message_attr());
  if (options.restore_cursor) v.locate(cursor_row, cursor_col);
}

DateEntry Frame::date_field() {
  auto& v = platform::video();
  const std::uint8_t attr = v.colour();
  std::string cells(8, static_cast<char>(kFill));
  cells[2] = cells[5] = '/';
  v.show_cursor(true);
  VIDPRINT(cells, row, col, attr);
  // Cells are numbered from 1 as screen columns are, so cell i stands at col + i - 1 and at index
  // i - 1 of the text.
  auto show_cell = [&](int i) { v.put_char(row, col + i - 1, static_cast<std::uint8_t>(cells[i - 1]), attr); };
  int i = 1;
  while (i <= 8) {
    // The slashes at cells 3 and 6 are stepped over without reading a key. The field ends by
    // itself once cell 8 is filled; no Enter is needed.
    if (i == 3 || i == 6) {
      show_cell(i);
      ++i;
      continue;
    }
    v.locate(row, col + i - 1);
    const platform::Key key = platform::wait_key();
    if (key == platform::keys::Backspace) {
      if (i == 1) continue;
      // Cells 4 and 7 follow a slash, so Backspace there goes back two: from 4 to 2, the second
      // digit of the month.
      i -= (i == 4 || i == 7) ? 2 : 1;
      cells[i - 1] = static_cast<char>(kFill);
      show_cell(i);
      continue;
    }
    const char c = key.size() == 1 ? key[0] : '\0';
    const bool digit = c >= '0' && c <= '9';
    // Only the first digit of month and day is limited, so 19 as a month or 39 as a day can still
    // be typed; date_check has to judge the result. A key of more than one character became a null
    // above and beeps here.
    if (!digit || (i == 1 && c > '1') || (i == 4 && c > '3')) {
      v.beep();
      continue;
    }
    cells[i - 1] = c;
    show_cell(i);
    ++i;
  }
  v.show_cursor(false);
  // Drops the slashes: "12/31/96" gives the digits "123196", with the cells returned as typed.
  return {cells.substr(0, 2) + cells.substr(3, 2) + cells.substr(6, 2), cells};
}

void Frame::PROGSWITCH(const SwitchOptions& options) { program_switch(*this, options); }

void Frame::KCHAIN(const std::string& title_text, const std::string& program) {
  // The namespace is needed because the member of the same name hides the free function; a plain
  // call would look for the member.
  lib::KCHAIN(block_, title_text, program);
}

void Frame::end_session() {
  // Set before the closing steps, so that a fatal error arising in them is skipped by the trap and
  // does not start a second ending.
  ending_ = true;
  lib::end_session(block_, title, nullptr);
}

void Frame::fatal_error(int dos_error) {
  error_flag = -1;
  ending_ = true;
  // The routine number is taken now, while the failing routine's scope is still alive; it is 0
  // when no routine is marked.
  const FatalReport report{dos_error, Routine::current()};
  lib::end_session(block_, title, &report, options_.trap.session_ended_first);
}

int Frame::PRNCODE(const std::string& code) {
  int result = 0;
  lib::PRNCODE(block_, code, result);
  return result;
}

}  // namespace kova::lib
