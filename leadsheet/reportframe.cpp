/*
 * Supplies what the lead sheet reports share: the option questions, the reading of the posted
 * files into memory, and the printing or showing of lines with running totals. An options routine
 * settles device and balance first; ReportFiles then decodes the records of the open ReportHandles
 * and follows the chains that posting left. LeadReport takes the LineSums and JournalTable of a
 * line, adds them to its totals and lays them out on paper or screen. Its methods share
 * line_count, which decides the page breaks. On paper line_start must come before
 * print_line_amounts, which finishes the line.
 */
#include "leadsheet/reportframe.h"

#include "data/chainwalk.h"
#include "data/fields.h"
#include "data/header.h"
#include "data/journal.h"
#include "lib/colours.h"
#include "lib/getone.h"
#include "lib/keyin.h"
#include "lib/numbermask.h"
#include "lib/pointopt.h"
#include "lib/vidprint.h"
#include "platform/video.h"
#include "reports/output/printercheck.h"
#include "reports/output/screenpause.h"

namespace kova::leadsheet {

namespace {

constexpr int kFill = 176;
// Stands for an open upper bound in plain string comparison. It has the 8 characters of an account
// number, so padding leaves it unchanged and trial_balance_titles can still recognise it.
constexpr std::string_view kEndOfFile = "zzzzzzzz";

// Held in the order of the balance answers 1, 2 and 3; balance_choice indexes it by balance - 1.
const BalanceChoice kChoices[3] = {
    {0, "ADJUSTED AMOUNTS", "          ADJUSTED AMOUNTS", "Adjusted", "AJE"},
    {'R', "REPORT AMOUNTS", "           REPORT AMOUNTS  ", "  Report", "RJE"},
    {'T', "TAX AMOUNTS", "            TAX AMOUNTS     ", "     Tax", "TJE"},
};

// The cells: mask, whether the amount is rounded to whole units by
// (cents + 0.5) / 100, a leading blank, and the width of a blank cell (0:
// a zero amount always shows).
struct CellForm {
  std::string_view mask;
  bool units;
  bool lead_blank;
  std::size_t blank_width;
};
// amount_cell picks a row by the number of the Cell enumerator, so the rows must stay in the order
// of that enumeration.
constexpr CellForm kCells[] = {
    {"##########,.##-", false, false, 15},
    {"##########,-", true, true, 14},
    {"##########,-", true, false, 0},
    {"###########,.##-", false, false, 15},
};

// Shortens an entry label for the narrow journal column: "AJE001" becomes "001". A label of three
// characters or fewer is kept whole, which also keeps substr from starting before the text.
std::string last_three(const std::string& entry) {
  return entry.size() > 3 ? entry.substr(entry.size() - 3) : entry;
}

// A negative count in the header becomes 0. Without this the cast to size_t in the ReportFiles
// constructor would ask for an enormous vector.
std::int64_t count_of(const data::HeaderCounters& header, data::headr::Record r) {
  return std::max<std::int64_t>(0, header[r]);
}

std::string rule(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

void beep() { platform::video().beep(); }

// One answer of the options screen edited in place.
void edit_answer(lib::Frame& frame, int row, int column, const std::string& allowed,
                 std::string& answer) {
  const auto& b = frame.block();
  // Both results are dropped, so no key pressed at one of these questions ends the options screen
  // by itself; the caller's menu decides that.
  int exit_key = 0, status = 0;
  lib::GETONE(row, column, allowed, answer, kFill, b.EmphasisFg, b.EmphasisBg, exit_key, status,
              lib::CursorCharRule::Replace);
}

// A range bound typed at row 20: empty answers beep and are asked again;
// false for Esc. With `end_of_file` an empty answer is the end of the file.
bool range_bound(lib::Frame& frame, int column, int width, const char* letter_case,
                 std::string& bound, bool end_of_file = false) {
  const auto& b = frame.block();
  for (;;) {
    // Cleared on each pass, so an earlier bound is not offered again and an empty answer can be
    // told from a kept one.
    bound.clear();
    int exit_key = 0, status = 0;
    lib::KEYIN(20, column, width, bound, "A", letter_case, 0, kFill, b.KeyinStayFlag,
               b.EmphasisFg, b.EmphasisBg, exit_key, status, {false, true});
    if (status == 27) return false;
    if (!bound.empty() || end_of_file) break;
    beep();
  }
  // An empty bound gets here only with end_of_file set, because the loop otherwise asks again.
  if (bound.empty()) {
    bound = kEndOfFile;
    lib::VIDPRINT("End of File", 20, column, frame.emphasis_attr());
  }
  // Both bounds of a range get the same width, so they compare position by position with keys
  // stored at that width.
  bound = data::padded(bound, static_cast<std::size_t>(width));
  return true;
}

// Compares as text, not as numbers: account 9 to 10 is refused because '9' sorts after '1'. Equal
// bounds pass and select a single key.
bool inverted(lib::Frame& frame, const std::string& from, const std::string& to) {
  if (from <= to) return false;
  frame.PRESSANYKEY(" INVALID RANGE ");
  return true;
}

// The options screen with the answers as they stand.
void show_options(lib::Frame& frame, bool subcode_report, const std::string answers[4]) {
  const std::uint8_t normal = frame.normal_attr(), emphasis = frame.emphasis_attr();
  lib::VIDPRINT("Do you want the report listed on the Screen or Printer? (S/P) ", 6, 1, normal);
  lib::VIDPRINT(answers[0], 6, 63, emphasis);
  lib::VIDPRINT("1. Adjusted Balances Only", 9, 1, normal);
  lib::VIDPRINT("2. With Report Reclassification Journal Entries", 10, 1, normal);
  lib::VIDPRINT("3. With Tax Reclassification Journal Entries", 11, 1, normal);
  lib::VIDPRINT("  Your Selection Please: ", 12, 1, normal);
  lib::VIDPRINT(answers[1], 12, 26, emphasis);
  // The subcode report has no account-or-totals question. Its answer then stays at the caller's
  // starting "L", which also makes a partial printout ask for lead sheet codes.
  if (!subcode_report) {
    lib::VIDPRINT("Account number or Lead Sheet totals? (A/L) ", 15, 1, normal);
    lib::VIDPRINT(answers[2], 15, 44, emphasis);
  }
  lib::VIDPRINT("Do you want a partial printout? (Y/N) ", 18, 1, normal);
  lib::VIDPRINT(answers[3], 18, 39, emphasis);
}

}  // namespace

// A file that is not open reads as empty, so the callers go on to decode empty records instead of
// stopping.
std::string image_of(const platform::RecordFile& file) {
  return file.is_open() ? file.read_all() : std::string();
}

// Records count from 1: with a length of 100, record 3 starts at byte 200. Past the end the view
// is empty, and a record cut off by the end of the file comes back short, so decoders must accept
// both. The view points into image, which has to outlive it.
std::string_view record_of(const std::string& image, std::int64_t n, int length) {
  const auto offset = static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(length);
  return offset >= image.size()
             ? std::string_view()
             : std::string_view(image).substr(offset, static_cast<std::size_t>(length));
}

// MN belongs to neither section. IN and EN are kept out of section 1, and the five balance sheet
// types out of the other; a type in neither list, such as a blank one, passes for both sections.
bool in_section(const std::string& type, int section) {
  if (type == "MN") return false;
  const bool income = type == "IN" || type == "EN";
  const bool balance_sheet =
      type == "AC" || type == "AN" || type == "LC" || type == "LN" || type == "RN";
  return section == 1 ? !income : !balance_sheet;
}

const BalanceChoice& balance_choice(int balance) {
  // Clamping keeps the index inside the table: 0 gives the adjusted texts and 7 the tax texts.
  return kChoices[std::clamp(balance, 1, 3) - 1];
}

// Balance 1 takes the newest general history, 2 the report history, and every other value the tax
// history.
double prior_year_amount(const data::ChartRecord& account, int balance) {
  return balance == 1 ? account.History[0] : balance == 2 ? account.ReportHistory : account.TaxHistory;
}

std::string amount_cell(Cell cell, double cents, bool always) {
  const CellForm& form = kCells[static_cast<int>(cell)];
  // A zero cell is blanked to keep the columns readable; the total lines pass always, so there a
  // zero is printed.
  if (cents == 0 && !always && form.blank_width > 0) return std::string(form.blank_width, ' ');
  // The extra half cent moves an exact half off the tie: 14950 cents gives 149.505, not 149.5. For
  // negative amounts it works toward zero, -14950 giving -149.495.
  const double value = form.units ? (cents + 0.5) / 100 : cents / 100;
  return (form.lead_blank ? " " : "") + lib::format_number(form.mask, value);
}

std::optional<TrialBalanceOptions> trial_balance_options(lib::Frame& frame, bool subcode_report) {
  TrialBalanceOptions o;
  // Device, balance, detail and partial, in the order they are asked. Continuing at once gives a
  // printed report with report reclassifications, lead sheet totals and no range.
  std::string answers[4] = {"P", "2", "L", "N"};
  const auto& b = frame.block();
  for (;;) {
    show_options(frame, subcode_report, answers);
    int choice = 2;
    lib::POINTOPT("Revise  Continue", 23, b.MenuFg, b.MenuBg, 2, choice);
    // POINTOPT leaves 0 when the user backs out, 1 for Revise and 2 for Continue. After a revision
    // the loop shows the answers again, so they are confirmed before use.
    if (choice == 0) return std::nullopt;
    if (choice == 2) break;
    edit_answer(frame, 6, 63, "PS", answers[0]);
    edit_answer(frame, 12, 26, "123", answers[1]);
    if (!subcode_report) edit_answer(frame, 15, 44, "AL", answers[2]);
    edit_answer(frame, 18, 39, "YN", answers[3]);
    o.partial = answers[3] == "Y";
    // Turning the partial printout off drops the bounds of an earlier round and blanks their row,
    // so no old range reaches the report.
    if (!o.partial) {
      o.from.clear();
      o.to.clear();
      lib::VIDPRINT(std::string(45, ' '), 20, 1, frame.normal_attr());
      continue;
    }
    // The kind of range follows the detail answer just given: two-character codes for totals,
    // eight-character account numbers otherwise. It is asked anew at each revision, so bounds of
    // the other kind are overwritten.
    const bool ranged = answers[2] == "L"
                            ? lead_sheet_range(frame, o.from, o.to)
                            : account_range(frame, o.from, o.to);
    // Esc inside a range gives up the whole options screen, not just this question.
    if (!ranged) return std::nullopt;
  }
  o.screen = answers[0] == "S";
  // Turns the digit into its number, '2' - '0' = 2. This needs a nonempty answer, which the
  // starting value and the allowed set "123" are there to provide.
  o.balance = answers[1][0] - '0';
  o.summary = answers[2] == "L";
  // The printer is looked at once the answers are final, and not at all for a screen report. A
  // refusal ends the report just as leaving the menu does.
  if (!o.screen && !prepare_printer(frame)) return std::nullopt;
  return o;
}

// Works by the same Revise and Continue loop as trial_balance_options, but asks for no range and
// does not call prepare_printer; that is left to the caller.
std::optional<LeadSheetOptions> lead_sheet_options(lib::Frame& frame) {
  std::string device = "P", balance = "2", subcodes = "Y";
  const auto& b = frame.block();
  const std::uint8_t normal = frame.normal_attr(), emphasis = frame.emphasis_attr();
  for (;;) {
    lib::VIDPRINT("Do you want the report listed on the Screen or Printer? (S/P) ", 8, 1, normal);
    lib::VIDPRINT(device, 8, 63, emphasis);
    lib::VIDPRINT("1. Adjusted Balances Only", 11, 1, normal);
    lib::VIDPRINT("2. With Report Reclassification Journal Entries", 12, 1, normal);
    lib::VIDPRINT("3. With Tax Reclassification Journal Entries", 13, 1, normal);
    lib::VIDPRINT("  Your Selection Please: ", 14, 1, normal);
    lib::VIDPRINT(balance, 14, 26, emphasis);
    lib::VIDPRINT("Print report using Lead Sheet Subcodes? (Y/N) ", 18, 1, normal);
    lib::VIDPRINT(subcodes, 18, 47, emphasis);
    int choice = 2;
    lib::POINTOPT("Revise  Continue", 23, b.MenuFg, b.MenuBg, 2, choice);
    if (choice == 0) return std::nullopt;
    if (choice == 2) break;
    edit_answer(frame, 8, 63, "PS", device);
    edit_answer(frame, 14, 26, "123", balance);
    edit_answer(frame, 18, 47, "YN", subcodes);
  }
  return LeadSheetOptions{device == "S", balance[0] - '0', subcodes == "Y"};
}

// Asks for both codes again after an inverted range. The row is redrawn first, so the fill
// characters replace the refused answers. False means Esc, and from or to may by then have been
// changed.
bool lead_sheet_range(lib::Frame& frame, std::string& from, std::string& to) {
  const std::string fill(2, static_cast<char>(kFill));
  do {
    lib::VIDPRINT(std::string(43, ' '), 20, 28, frame.normal_attr());
    lib::VIDPRINT("Include Leadsheet Codes from ", 20, 1, frame.normal_attr());
    lib::VIDPRINT(fill, 20, 30, frame.emphasis_attr());
    lib::VIDPRINT(" to ", 20, 32, frame.normal_attr());
    lib::VIDPRINT(fill, 20, 36, frame.emphasis_attr());
    // The second bound is not asked for once Esc was pressed at the first.
    if (!range_bound(frame, 30, 2, "U", from) || !range_bound(frame, 36, 2, "U", to)) return false;
  } while (inverted(frame, from, to));
  return true;
}

// Differs from lead_sheet_range in that the upper bound may be left empty, which range_bound turns
// into kEndOfFile. The lower bound must be typed.
bool account_range(lib::Frame& frame, std::string& from, std::string& to) {
  const std::string fill(8, static_cast<char>(kFill));
  do {
    lib::VIDPRINT(std::string(80, ' '), 20, 1, frame.normal_attr());
    lib::VIDPRINT("Include Account Numbers from ", 20, 1, frame.normal_attr());
    lib::VIDPRINT(fill, 20, 30, frame.emphasis_attr());
    lib::VIDPRINT(" to ", 20, 38, frame.normal_attr());
    lib::VIDPRINT(fill, 20, 42, frame.emphasis_attr());
    if (!range_bound(frame, 30, 8, "L", from)) return false;
    lib::VIDPRINT("(Leave blank for 'End of File')", 21, 42, frame.normal_attr());
    const bool typed = range_bound(frame, 42, 8, "L", to, true);
    // The hint is erased before the Esc test, so it does not stay on the screen when the range is
    // abandoned.
    lib::VIDPRINT(std::string(32, ' '), 21, 42, frame.normal_attr());
    if (!typed) return false;
  } while (inverted(frame, from, to));
  return true;
}

bool prepare_printer(lib::Frame& frame) {
  frame.SHOWTITLE(frame.title);
  return report_output::PRINTERCHECK(frame);
}

ReportDates report_dates(const data::ClientRecord& client) {
  return {lib::slashed_date(client.FiscalYearEnd), lib::slashed_date(client.RunDate),
          lib::slashed_date(client.HistoryYearEnd[0])};
}

std::string prior_year_heading(const data::ClientRecord& client) {
  // Padding to six characters makes sure the substr calls and the month test have text to work on
  // when the stored date is short or empty.
  const std::string stored = data::padded(client.HistoryYearEnd[0], 6);
  const std::string date = lib::slashed_date(stored);
  const std::string month = date.substr(0, 2);
  // Two-digit months sort correctly as text, so "00" and "13" both fail. A bad date gives eight
  // blanks, which keep the columns after it in the heading in their places.
  const bool bad = month < "01" || month > "12" || date[0] == ' ' || date[0] == '/' ||
                   stored.substr(0, 2) == "  ";
  return bad ? std::string(8, ' ') : date;
}

// column counts from 1, so sum(1) adds up columns[0]. The amounts are in cents.
double JournalTable::sum(int column) const {
  double total = 0;
  for (const auto& pair : columns[static_cast<std::size_t>(column - 1)]) total += pair.amount;
  return total;
}

// Opens the five files that the ReportFiles constructor reads; the subcode file is opened by
// load_subcodes when it is needed.
void ReportHandles::open(const lib::ChainBlock& block) {
  chart.open(lib::data_file_name(block, "CHART"), data::kChartRecordLength);
  ldsht.open(lib::data_file_name(block, "LDSHT"), data::kCodeRecordLength);
  trans.open(lib::data_file_name(block, "TRANS"), data::kEntryHeaderLength);
  jrnal.open(lib::data_file_name(block, "JRNAL"), data::kEntryLineLength);
  trlnk.open(lib::data_file_name(block, "TRLNK"), data::kLineLinkLength);
}

// Copies each file into memory once, so the reports afterwards work on vectors and not on the
// disk. The header counts, not the file sizes, set the number of accounts, lead sheets, entries
// and lines; where a file is shorter, the remaining records are decoded from empty text so that
// record numbers still match vector positions.
ReportFiles::ReportFiles(const ReportHandles& files, const data::HeaderCounters& header) {
  const std::string chart_image = image_of(files.chart);
  chart_.resize(static_cast<std::size_t>(count_of(header, data::headr::Accounts)));
  for (std::size_t i = 0; i < chart_.size(); ++i)
    data::decode_chart(record_of(chart_image, static_cast<std::int64_t>(i) + 1,
                                 data::kChartRecordLength),
                       chart_[i]);
  const std::string ldsht_image = image_of(files.ldsht);
  for (std::int64_t s = 1; s <= count_of(header, data::headr::LeadSheets); ++s) {
    lead_sheets_.push_back(
        data::decode_lead_sheet(record_of(ldsht_image, s, data::kCodeRecordLength)));
    // Kept beside lead_sheets_ at the same index, because the search in lead_sheet_title needs a
    // padded key it can return by reference.
    lead_sheet_keys_.push_back(data::padded(lead_sheets_.back().Code, data::kCodeWidth));
  }
  const std::string trans_image = image_of(files.trans);
  for (std::int64_t e = 1; e <= count_of(header, data::headr::Entries); ++e) {
    const data::EntryHeader h =
        data::decode_entry_header(record_of(trans_image, e, data::kEntryHeaderLength));
    entries_.push_back({h.EntryNumber, h.First});
  }
  const std::string jrnal_image = image_of(files.jrnal);
  for (std::int64_t l = 1; l <= count_of(header, data::headr::Lines); ++l) {
    const data::EntryLine line =
        data::decode_entry_line(record_of(jrnal_image, l, data::kEntryLineLength));
    lines_.push_back({line.AccountNumber, line.Amount});
  }
  const std::string trlnk_image = image_of(files.trlnk);
  // The links take their number from the file itself. The test counts whole records: a file
  // holding ten and a half yields ten.
  for (std::int64_t k = 1; k * data::kLineLinkLength <= static_cast<std::int64_t>(trlnk_image.size());
       ++k)
    trlnk_.push_back(data::decode_line_link(record_of(trlnk_image, k, data::kLineLinkLength)));
}

// Sorts the journal lines of one account into the two columns of the table. With second letter
// 'R', AJE001 goes to the first column, RJE002 to the second and TJE001 to neither; a second
// letter of 0 leaves the second column empty. Lines are appended, so several accounts can be
// gathered into one table.
void ReportFiles::gather_entry_lines(const data::ChartRecord& account, char second_letter,
                                     JournalTable& table, bool stop_at_empty) {
  if (account.JournalLink == 0 || entries_.empty()) return;
  static const Entry kNoEntry;
  static const Line kNoLine;
  // The walk is given the number of links as its limit; the loop indexes trlnk_ by w.record() and
  // relies on the walk being on a valid record.
  data::ChainWalk w(account.JournalLink, static_cast<std::int64_t>(trlnk_.size()));
  for (; w.on(); w.follow(trlnk_[static_cast<std::size_t>(w.record() - 1)].Next)) {
    const data::LineLink& link = trlnk_[static_cast<std::size_t>(w.record() - 1)];
    const bool known = link.Entry >= 1 && static_cast<std::size_t>(link.Entry) <= entries_.size();
    const Entry& entry = known ? entries_[static_cast<std::size_t>(link.Entry - 1)] : kNoEntry;
    if (entry.first == 0 && stop_at_empty) break;
    const bool on_file = link.Line >= 1 && static_cast<std::size_t>(link.Line) <= lines_.size();
    const Line& line = on_file ? lines_[static_cast<std::size_t>(link.Line - 1)] : kNoLine;
    const char letter = entry.number.empty() ? ' ' : entry.number[0];
    // Takes a line only if it still names this account, so a link that no longer fits the journal
    // adds no foreign amount.
    if (line.account != account.AccountNumber) continue;
    if (letter == 'A')
      table.columns[0].push_back({entry.number, line.amount});
    else if (second_letter != 0 && letter == second_letter)
      table.columns[1].push_back({entry.number, line.amount});
  }
  // Once set, the flag stays set across later walks, so one check at the end of a report covers
  // every chain it followed.
  damaged_ = damaged_ || w.damaged();
}

// Returns the accounts after r, in chain order, and not r itself: for a chain 4, 9, 12 starting at
// 4 the result is 9, 12. The walk still begins on r and then follows its link, so r must be a
// valid account record.
std::vector<std::int64_t> ReportFiles::lead_sheet_chain(std::int64_t r) {
  std::vector<std::int64_t> later;
  data::ChainWalk w(r, accounts());
  for (w.follow(account(r).LeadSheetLink); w.on(); w.follow(account(w.record()).LeadSheetLink))
    later.push_back(w.record());
  damaged_ = damaged_ || w.damaged();
  return later;
}

void ReportFiles::load_subcodes(const lib::ChainBlock& block,
                                const data::HeaderCounters& header) {
  platform::RecordFile file;
  file.open(lib::data_file_name(block, "LDSHTSUB"), data::kCodeRecordLength);
  const std::string image = image_of(file);
  // Cleared first, so a second call replaces the subcodes instead of appending them again.
  subcodes_.clear();
  for (std::int64_t s = 1; s <= count_of(header, data::headr::Subcodes); ++s)
    subcodes_.push_back(data::decode_code(record_of(image, s, data::kCodeRecordLength)));
}

std::optional<std::string> ReportFiles::subcode_title(std::string_view subcode) const {
  const std::string key = data::padded(subcode, data::kCodeWidth);
  const std::int64_t n =
      data::find_code(static_cast<std::int64_t>(subcodes_.size()), key,
                      [&](std::int64_t r) -> const std::string& {
                        return subcodes_[static_cast<std::size_t>(r - 1)].Code;
                      });
  // find_code counts records from 1 and gives 0 for no match, hence the empty result here and the
  // n - 1 below.
  if (n == 0) return std::nullopt;
  return subcodes_[static_cast<std::size_t>(n - 1)].Title;
}

std::optional<std::string> ReportFiles::lead_sheet_title(std::string_view code) const {
  // The search compares codes padded to 5, as the lead sheet keys are kept.
  const std::int64_t n =
      data::find_code(static_cast<std::int64_t>(lead_sheet_keys_.size()), data::padded(code, 2),
                      [&](std::int64_t r) -> const std::string& {
                        return lead_sheet_keys_[static_cast<std::size_t>(r - 1)];
                      });
  if (n == 0) return std::nullopt;
  return lead_sheets_[static_cast<std::size_t>(n - 1)].Title;
}

// Called once per account, so a report line can stand for one account or for a whole group. Only
// prior depends on the chosen balance.
void LineSums::add(const data::ChartRecord& account, int balance) {
  book += account.Book;
  prior += prior_year_amount(account, balance);
  stored_adjusted += account.Adjusted;
}

// The dates, the prior year heading and the posting-needed flag are taken here once and serve
// every page. Quitting through the Esc box throws ReturnToMenu, so code that runs the report must
// let it pass up to the menu.
LeadReport::LeadReport(lib::Frame& frame, const TrialBalanceOptions& options)
    : frame_(frame),
      options_(options),
      dates_(report_dates(frame.client())),
      prior_heading_(prior_year_heading(frame.client())),
      posting_needed_(frame.header()[data::headr::PostingNeeded] != 0),
      out_(options.screen ? report_output::ReportOutput::screen()
                          : report_output::ReportOutput::printer()),
      esc_(frame, out_, report_output::EscBoxVariant::QuitFirst,
           [] { throw lib::ReturnToMenu{}; }) {}

// A text wider than the page starts in column 1 instead of at a zero or negative column.
int LeadReport::centred(std::size_t length) const {
  return std::max(1, lib::centre_offset(page_width(), static_cast<int>(length)));
}

void LeadReport::heading() {
  const int balance = options_.balance;
  const BalanceChoice& choice = balance_choice(balance);
  out_.line();
  out_.line();
  const std::string name(data::trimmed(frame_.client().Name));
  out_.at(centred(name.size()), name);
  out_.line();
  // title_lines must be filled before the first heading, and it is read again on each new page.
  // Lines not marked centred are placed by half the free width computed here, not by
  // centre_offset.
  for (const TitleLine& t : title_lines) {
    const std::string text(data::trimmed(t.text));
    out_.at(t.centred ? centred(text.size())
                      : std::max(1, (page_width() - static_cast<int>(text.size())) / 2),
            text);
    out_.line();
  }
  const std::string run_line = "RUN DATE: " + dates_.run + std::string(20, ' ') +
                               dates_.fiscal_year_end + std::string(8, ' ') + choice.print_title;
  const int length = static_cast<int>(run_line.size());
  const int column = balance == 1 ? lib::centre_offset(98, length) - 3
                                  : lib::centre_offset(132, length) - 1;
  out_.at(std::max(1, column), run_line);
  out_.line();
  out_.line();
  out_.at(42, choice.heading_word);
  out_.at(56, "Per Books");
  out_.at(91, "Adjusted");
  if (balance != 1) out_.at(125, "Final");
  out_.line();
  std::string columns = "Ref       Description         W/P Ref    " + prior_heading_ +
                        std::string(7, ' ') + dates_.fiscal_year_end + "   AJE       Amount       " +
                        dates_.fiscal_year_end + "  ";
  if (balance != 1)
    columns += std::string(" ") + choice.entry_label + "      Amount     " + dates_.fiscal_year_end;
  out_.line(columns);
  out_.line(rule('-', balance == 1 ? 99 : 131));
  out_.line();
  // The count is set from heading_lines rather than added up above, so heading_lines has to agree
  // with the title lines in use.
  line_count = heading_lines;
}

void LeadReport::line_start(const std::string& reference, const std::string& title,
                            const std::string& wp_reference, const std::string& lead_line) {
  // Breaks the page before a new line starts, when line_count has reached kPageLines. lead_line is
  // printed after the break and so stays with the line it introduces. The print line is left open
  // for print_line_amounts.
  if (line_count + 1 > kPageLines) {
    out_.form_feed();
    heading();
  }
  if (!lead_line.empty()) {
    out_.line(lead_line);
    ++line_count;
  }
  out_.print(reference);
  out_.at(11, data::padded(title, 18));
  out_.print("  ");
  out_.print(data::padded(wp_reference, 6));
}

void LeadReport::page_overflow() {
  // Lets line_count reach kPageLines and breaks only above it, one line later than line_start
  // does.
  if (line_count <= kPageLines) return;
  out_.form_feed();
  heading();
}

// Prints one row per journal line with the two columns side by side, and puts each result beside
// the last entry that leads to it. With three AJEs and one RJE, the adjusted amount stands on row
// 3 and the final amount on row 1.
void LeadReport::journal_rows(const JournalTable& table, double adjusted, double final_amount) {
  const bool second = options_.balance != 1;
  const std::size_t aje = table.columns[0].size(), rje = table.columns[1].size();
  bool adjusted_shown = false;
  for (std::size_t j = 1; j <= table.rows(); ++j) {
    // Column 1.
    out_.tab(67);
    if (j <= aje) {
      const JournalPair& p = table.columns[0][j - 1];
      out_.print(" " + last_three(p.entry) + amount_cell(Cell::A15, p.amount));
    }
    // Without any AJE the adjusted amount goes on the first row, and the flag keeps it from
    // repeating on the rows the second column still needs. Column 86 is where it also lands after
    // an entry: 67 + 1 + 3 + 15 = 86.
    if (aje == 0 && !adjusted_shown) {
      out_.at(86, amount_cell(Cell::A15, adjusted));
      adjusted_shown = true;
    } else if (j == aje) {
      out_.print(amount_cell(Cell::A15, adjusted));
    }
    page_overflow();
    // Column 2.
    if (second) {
      out_.tab(101);
      if (j <= rje) {
        const JournalPair& p = table.columns[1][j - 1];
        out_.print(" " + last_three(p.entry) + amount_cell(Cell::W13, p.amount));
        if (j == rje) out_.print(amount_cell(Cell::W13, final_amount));
      } else if (rje == 0 && j == aje) {
        out_.at(118, amount_cell(Cell::W13, final_amount));
      }
    }
    page_overflow();
    out_.line();
    ++line_count;
  }
}

// Works out a line's results and adds them to the running totals, so it must run once per line.
// Book 100000 with -2500 in column 1 and 500 in column 2 gives 97500 adjusted and 98000 final.
// unshown_column2 counts in the amounts although no row is printed for it. totals holds prior,
// book, column 1, adjusted, column 2 and final, in that order.
LeadReport::LineAmounts LeadReport::add_to_totals(const LineSums& sums, const JournalTable& table) {
  const double column1 = table.sum(1), column2 = table.sum(2) + table.unshown_column2;
  const LineAmounts a{sums.book + column1, sums.book + column1 + column2};
  totals[0] += sums.prior;
  totals[1] += sums.book;
  totals[2] += column1;
  totals[3] += a.adjusted;
  totals[4] += column2;
  totals[5] += a.final_amount;
  return a;
}

void LeadReport::print_line_amounts(const LineSums& sums, const JournalTable& table,
                                    const std::string& remarks) {
  const LineAmounts a = add_to_totals(sums, table);
  const double adjusted = a.adjusted, final_amount = a.final_amount;
  out_.print(amount_cell(Cell::A15, sums.prior));
  out_.print(amount_cell(Cell::A15, sums.book));
  if (table.rows() == 0) {
    out_.at(86, amount_cell(Cell::A15, adjusted));
    if (options_.balance != 1) out_.at(118, amount_cell(Cell::W13, final_amount));
    out_.line();
    ++line_count;
  } else {
    journal_rows(table, adjusted, final_amount);
  }
  // Blank remarks take no line; others are cut to 59 characters. The blank line after them
  // separates this report line from the next.
  if (!data::trimmed(remarks).empty()) {
    out_.at(11, remarks.substr(0, 59));
    out_.line();
    ++line_count;
  }
  out_.line();
  ++line_count;
}

// The amounts printed with these rules start one column further left and end together with them:
// 38 + 14 and 37 + 15 both reach column 51. This method does not change line_count.
void LeadReport::total_rules(char c) {
  out_.at(38, rule(c, 14) + " " + rule(c, 14));
  out_.at(72, rule(c, 14) + " " + rule(c, 14));
  if (options_.balance != 1) out_.print(rule(' ', 6) + rule(c, 11) + "  " + rule(c, 11));
  out_.line();
}

// Prints totals as they stand, without clearing them or adding them to grand. With subcode_groups
// set, the closing double rule, the account count and the form feed are left out, because further
// groups follow on the same page.
void LeadReport::print_totals() {
  total_rules('-');
  out_.at(28, "TOTALS:");
  out_.at(37, amount_cell(Cell::A15, totals[0], true) + amount_cell(Cell::A15, totals[1], true));
  out_.at(71, amount_cell(Cell::A15, totals[2], true) + amount_cell(Cell::A15, totals[3], true));
  if (options_.balance != 1)
    out_.at(105, amount_cell(Cell::W13, totals[4], true) + amount_cell(Cell::W13, totals[5], true));
  out_.line();
  if (!subcode_groups) total_rules('=');
  if (posting_needed_) {
    out_.line();
    out_.at(50, "Lead Sheet Posting needs to be done");
    out_.line();
    line_count += 2;
  }
  // A negative account_count means the report has no count to show.
  if (account_count >= 0 && !subcode_groups) {
    out_.line();
    out_.line("Number of accounts with this lead sheet: " + std::to_string(account_count));
  }
  out_.line();
  out_.line();
  line_count += subcode_groups ? 4 : 2;
  if (!subcode_groups) out_.form_feed();
}

void LeadReport::print_grand_totals() {
  total_rules('-');
  out_.at(22, "GRAND TOTALS:");
  out_.at(37, amount_cell(Cell::A15, grand[0], true) + amount_cell(Cell::A15, grand[1], true));
  out_.at(71, amount_cell(Cell::A15, grand[2], true) + amount_cell(Cell::A15, grand[3], true));
  if (options_.balance != 1)
    out_.at(105, amount_cell(Cell::W13, grand[4], true) + amount_cell(Cell::W13, grand[5], true));
  out_.line();
  total_rules('=');
  line_count += 2;
  // Both sets start again from zero for whatever the report prints next.
  grand = {};
  totals = {};
  out_.form_feed();
}

void LeadReport::screen_row(int row, const std::string& text, int column) {
  lib::VIDPRINT(text, row, column, frame_.normal_attr());
}

void LeadReport::screen_page() {
  frame_.SHOWTITLE(frame_.title);
  if (page_column_header) {
    screen_row(5, balance_choice(options_.balance).screen_title, 32);
    screen_column_header(6);
  }
  // On the screen line_count counts rows below screen_top, so a fresh page starts at 0 and not at
  // heading_lines.
  line_count = 0;
}

// Balance 1 leads from the book amount to the adjusted one; the other two lead from the adjusted
// amount to the final one.
void LeadReport::screen_column_header(int row) {
  const bool first = options_.balance == 1;
  const BalanceChoice& choice = balance_choice(options_.balance);
  screen_row(row,
             std::string("Ref      Description              ") + (first ? "Per Books" : " Adjusted") +
                 "  " + choice.entry_label + "          Amount        " +
                 (first ? "Adjusted" : "   Final"),
             1);
}

// False means the user quit at the pause. The screen is redrawn only when the report goes on, and
// callers pass the false upward to end it.
bool LeadReport::screen_paging() {
  if (!report_output::screen_pause(frame_.block())) return false;
  screen_page();
  return true;
}

// Shows one journal column, the AJEs for balance 1 and the reclassifications otherwise, though
// add_to_totals still counts both. In the second case the first amount is the adjusted balance
// stored by posting, while the result at the right is computed from book and journal.
bool LeadReport::screen_line(const std::string& reference, const std::string& title,
                             const LineSums& sums, const JournalTable& table,
                             const std::string& remarks) {
  const bool first = options_.balance == 1;
  const LineAmounts a = add_to_totals(sums, table);
  const auto& shown = table.columns[first ? 0 : 1];
  const double third = first ? a.adjusted : a.final_amount;
  screen_row(line_count + screen_top, reference, 1);
  screen_row(line_count + screen_top, data::padded(title, 18), 10);
  screen_row(line_count + screen_top, amount_cell(Cell::S16, first ? sums.book : sums.stored_adjusted), 28);
  if (shown.empty()) {
    screen_row(line_count + screen_top, amount_cell(Cell::S16, third), 65);
    ++line_count;
  }
  for (std::size_t k = 0; k < shown.size(); ++k) {
    const int row = line_count + screen_top;
    screen_row(row, last_three(shown[k].entry) + amount_cell(Cell::S16, shown[k].amount), 46);
    if (k + 1 == shown.size()) screen_row(row, amount_cell(Cell::S16, third), 65);
    ++line_count;
    // Pauses inside a line only if more entries follow; after the last one the test at the end of
    // the method decides, so the user is not stopped twice.
    if (line_count >= kScreenRows && k + 1 < shown.size() && !screen_paging()) return false;
  }
  if (!data::trimmed(remarks).empty()) {
    screen_row(line_count + screen_top, remarks.substr(0, 59), 11);
    ++line_count;
  }
  ++line_count;
  return line_count < kScreenRows || screen_paging();
}

bool LeadReport::screen_totals() {
  const bool first = options_.balance == 1;
  auto rules = [&](char c) {
    // The rules end where the amounts below end: 30 + 14 and 28 + 16 both reach column 43, and the
    // other two columns end at 64 and 80.
    screen_row(line_count + screen_top, rule(c, 14) + rule(' ', 7) + rule(c, 14) + "  " + rule(c, 14), 30);
    ++line_count;
  };
  rules('-');
  const int row = line_count + screen_top;
  screen_row(row, "TOTALS:", 16);
  screen_row(row, amount_cell(Cell::S16, first ? totals[1] : totals[3], true), 28);
  screen_row(row, amount_cell(Cell::S16, first ? totals[2] : totals[4], true), 49);
  screen_row(row, amount_cell(Cell::S16, first ? totals[3] : totals[5], true), 65);
  ++line_count;
  rules('=');
  if (account_count >= 0)
    screen_row(line_count + screen_top,
               "Number of accounts with this lead sheet: " + std::to_string(account_count), 1);
  return line_count < 12 || screen_paging();
}

std::vector<LeadReport::TitleLine> trial_balance_titles(const std::string& name,
                                                       const TrialBalanceOptions& options) {
  std::vector<LeadReport::TitleLine> lines{{name}};
  if (options.partial)
    lines.push_back({"  Includes: " + options.from +
                         (options.to == kEndOfFile ? std::string(" to End of File")
                                                   : " to " + options.to),
                     false});
  return lines;
}

// Has to be called after the chains were walked, since the flag is set during the walks; the
// report itself runs on past a damaged chain.
void tell_damaged_chains(lib::Frame& frame, const ReportFiles& files) {
  if (files.chains_damaged()) frame.PRESSANYKEY(data::kChainsDamaged);
}

}  // namespace kova::leadsheet
