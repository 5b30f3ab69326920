// Account Number Totals: chosen fields of every account, or of a range of
// account numbers, one line per account.
#include <array>
#include <string>
#include <vector>

#include "data/chart.h"
#include "data/fields.h"
#include "data/header.h"
#include "lib/numbermask.h"
#include "lib/pointopt.h"
#include "lib/vidprint.h"
#include "platform/keyboard.h"
#include "platform/video.h"
#include "yearend/exportoutput.h"
#include "yearend/exports.h"

namespace kova::yearend {

namespace {

using report_output::ReportOutput;

constexpr const char* kTitle = "A C C O U N T   N U M B E R   T O T A L S";
constexpr int kFields = 23;
// Counted from 1, so the remarks stand at index 22 of kTable, its last entry.
constexpr int kRemarks = 23;

// The kind decides the layout. A text is followed by a space or a comma, a balance is formatted
// and added to the totals, and the remarks get no separator because they end the line.
enum class Kind { Text, Balance, Remarks };

// Where a field stands in the chart record: its byte offset from 0 and, for
// a text, its width.
struct Field {
  const char* label;
  // Padded with blanks to stand over its column: balances on the left, the other fields on the
  // right.
  const char* heading;
  const char* lotus;
  // Columns on a printed line. For texts and remarks this is the length in the record plus one
  // blank.
  int width;
  Kind kind;
  // Picks the slot in totals_; it is read for balances only.
  int index;  // the balance's number from 0
  std::size_t offset, length;
};

// The order here is the order on the screen, in the marks and on each output line. The presets
// name entries by position from 1, so moving or inserting an entry changes what they select. The
// balance numbers run from 0 to 11 and must fit totals_.
const std::array<Field, kFields> kTable = {{
    {"Account Number", "Acct Num ", "Acct Num", 9, Kind::Text, 0, 0, 8},
    {"Account Title", "Acct Title         ", "Acct Title", 19, Kind::Text, 0, 8, 18},
    {"Account Type", "Ty ", "Ty ", 3, Kind::Text, 0, 28, 2},
    {"Lead Sheet Code", "LS ", "LS ", 3, Kind::Text, 0, 30, 2},
    {"Lead Sheet Code Subcode", "Sub   ", "Sub", 6, Kind::Text, 0, 210, 5},
    {"Work Paper Reference", "WPR    ", "WPR", 7, Kind::Text, 0, 44, 6},
    {"Analytical Review Code", "AR ", "AR", 3, Kind::Text, 0, 32, 2},
    {"Option Code 1", "OP 1  ", "OP 1", 6, Kind::Text, 0, 34, 5},
    {"Option Code 2", "OP 2  ", "OP 2", 6, Kind::Text, 0, 39, 5},
    {"Tax Code", "Tax   ", "Tax", 6, Kind::Text, 0, 215, 5},
    {"Book Balance", "      Book Bal ", "Book Bal", 15, Kind::Balance, 0, 50, 8},
    {"Adjusted Balance", "  Adjusted Bal ", "Adjusted Bal", 15, Kind::Balance, 1, 58, 8},
    {"Report Balance", "    Report Bal ", "Report Bal", 15, Kind::Balance, 2, 66, 8},
    {"Tax Balance", "       Tax Bal ", "Tax Bal", 15, Kind::Balance, 3, 74, 8},
    {"Adj History Balance 1", "    Adj Hist 1 ", "Adj Hist 1", 15, Kind::Balance, 4, 82, 8},
    {"Adj History Balance 2", "    Adj Hist 2 ", "Adj Hist 2", 15, Kind::Balance, 5, 90, 8},
    {"Adj History Balance 3", "    Adj Hist 3 ", "Adj Hist 3", 15, Kind::Balance, 6, 98, 8},
    {"Adj History Balance 4", "    Adj Hist 4 ", "Adj Hist 4", 15, Kind::Balance, 7, 106, 8},
    {"Adj History Balance 5", "    Adj Hist 5 ", "Adj Hist 5", 15, Kind::Balance, 8, 114, 8},
    {"Adj History Balance 6", "    Adj Hist 6 ", "Adj Hist 6", 15, Kind::Balance, 9, 122, 8},
    {"Report History Year", "   Report Hist ", "Report Hist", 15, Kind::Balance, 10, 194, 8},
    {"Tax History Year", "      Tax Hist ", "Tax Hist", 15, Kind::Balance, 11, 202, 8},
    {"Work Paper Remarks", "Remarks                                                      ",
     "Remarks", 61, Kind::Remarks, 0, 134, 60},
}};

using Marks = std::array<bool, kFields>;

// The numbers count from 1 and must lie between 1 and kFields, since the index is not checked: 10
// marks kTable[9], the Tax Code.
Marks preset(std::initializer_list<int> fields) {
  Marks m{};
  for (int n : fields) m[static_cast<std::size_t>(n - 1)] = true;
  return m;
}
// Everything but the remarks.
const Marks kStart = preset({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                             20, 21, 22});
// Account number, title, type, tax code and tax balance.
const Marks kTls = preset({1, 2, 3, 10, 14});
// Account number, title, tax code, adjusted balance and the first adjusting history balance.
const Marks kKovaTax = preset({1, 2, 10, 12, 15});

// Lets the user mark fields, then writes them for the listed accounts. select() runs the menu and
// hands write_account_totals() to the output, which calls start() for the headings, body() for the
// accounts and then adds the closing lines. The marks decide the columns throughout; options_
// carries the device, range and line count between the steps.
class AccountTotals {
 public:
  explicit AccountTotals(ToolkitsRun& run) : run_(run), f_(run.frame), b_(f_.block()) {}

  // Loops until the user quits or a report has been run. Revising or taking a preset comes back to
  // the menu with Continue highlighted, and so does a refusal in report_options(), with the marks
  // kept.
  void select() {
    marks_ = kStart;
    int choice = 2;
    for (;;) {
      draw();
      lib::POINTOPT("Revise  Continue  TLS_options  KOVA-TAX_options  Quit", 23, b_.MenuFg,
                    b_.MenuBg, 5, choice);
      // 0 leaves just as Quit does.
      if (choice == 0 || choice == 5) return;
      if (choice == 1) revise();
      if (choice == 3 || choice == 4) marks_ = choice == 3 ? kTls : kKovaTax;
      if (choice != 2) {
        choice = 2;
        continue;
      }
      options_ = ExportOptions{};
      options_.line_length = 2;
      for (int i = 0; i < kFields; ++i) options_.line_length += marks_[i] ? kTable[i].width : 0;
      // The sum starts at 2 and the narrowest field adds 3, so a value below 3 means that nothing
      // is marked. The KOVA-TAX preset gives 2 + 9 + 19 + 6 + 15 + 15 = 66.
      if (options_.line_length < 3) {
        f_.PRESSANYKEY("No Fields Selected");
        continue;
      }
      if (!report_options(run_, options_)) continue;
      run_to_output(run_, options_, [this](ReportOutput& out) { write_account_totals(out); });
      return;
    }
  }

 private:
  std::uint8_t normal() const { return f_.normal_attr(); }
  // Two columns: indexes 0 to 10 on rows 6 to 16, indexes 11 to 22 on rows 6 to 17. The mark
  // stands two columns left of the label.
  std::pair<int, int> place(int i) const { return i < 11 ? std::pair{6 + i, 12} : std::pair{i - 5, 42}; }

  void draw() {
    f_.SHOWTITLE(kTitle);
    for (int i = 0; i < kFields; ++i) {
      const auto [row, col] = place(i);
      lib::VIDPRINT(marks_[i] ? "+" : " ", row, col - 2, normal());
      lib::VIDPRINT(kTable[i].label, row, col, normal());
    }
    lib::VIDPRINT(" This procedure allows you to transfer data from one or more fields in your", 19,
                  1, normal());
    lib::VIDPRINT(" Client's Chart of Accounts to a disk file, screen, or printer.  The disk files",
                  20, 1, normal());
    lib::VIDPRINT(" can be accessed by spreadsheet, database programs, and word processors.", 21, 1,
                  normal());
  }

  // Steps through all fields in order. Plus or space sets the mark and moves on, Enter moves on
  // without a change, and other keys wait again at the same field.
  void revise() {
    lib::VIDPRINT(std::string(80, ' '), 23, 1, normal());
    lib::VIDPRINT("Press <+> to add to list, <space bar> to delete", 23, 17, normal());
    auto& v = platform::video();
    for (int i = 0; i < kFields; ++i) {
      const auto [row, col] = place(i);
      for (;;) {
        v.locate(row, col - 2);
        const platform::Key key = platform::wait_key();
        if (key == "+" || key == " ") {
          marks_[i] = key == "+";
          lib::VIDPRINT(key, row, col - 2, normal());
        } else if (key != platform::keys::Enter) {
          continue;
        }
        break;
      }
    }
  }

  void heading_line(ReportOutput& out) {
    std::string line;
    for (int i = 0; i < kFields; ++i)
      if (marks_[i]) line += kTable[i].heading;
    out.line(line + " ");
  }

  void page_heading(ReportOutput& out) {
    export_page_heading(run_, out, options_);
    heading_line(out);
    out.line(" ");
  }

  // The result is a view into the record and lasts as long as the record's bytes. The record must
  // be of full length, which body() sees to.
  static std::string_view text(std::string_view record, const Field& fd) {
    return record.substr(fd.offset, fd.length);
  }
  static double amount(std::string_view record, const Field& fd) {
    return data::get_amount(record, fd.offset);
  }

  // Also adds the balances to totals_, so it must be called exactly once for each listed account.
  std::string account_line(std::string_view r) {
    std::string line;
    for (int i = 0; i < kFields; ++i) {
      if (!marks_[i]) continue;
      const Field& fd = kTable[i];
      if (fd.kind == Kind::Text) (line += text(r, fd)) += ' ';
      if (fd.kind == Kind::Remarks) line += text(r, fd);
      if (fd.kind == Kind::Balance) {
        const double cents = amount(r, fd);
        line += lib::format_cents(cents);
        totals_[static_cast<std::size_t>(fd.index)] += cents;
      }
    }
    return line + " ";
  }

  // The marked fields of a LOTUS line and a line buffer with room for them.
  void plan_lotus_lines() {
    lotus_fields_.clear();
    std::size_t room = 0;
    for (int i = 0; i < kFields; ++i) {
      if (!marks_[i]) continue;
      lotus_fields_.push_back(&kTable[i]);
      // lotus_line() writes without a bounds check, so this must cover the longest line. The TLS
      // preset needs 11 + 21 + 5 + 8 = 45 for its texts, plus kAmountTextRoom + 1 for the tax
      // balance.
      room += kTable[i].kind == Kind::Balance ? kAmountTextRoom + 1 : kTable[i].length + 3;
    }
    if (line_.size() < room) line_.resize(room);
  }

  // Built in the run's line buffer.
  std::string_view lotus_line(std::string_view r) {
    // The returned view points into line_ and is overwritten by the next call, so the caller must
    // use it at once.
    char* const start = line_.data();
    char* p = start;
    for (const Field* fd : lotus_fields_) {
      switch (fd->kind) {
        case Kind::Text:
          p = put_lotus_text(p, text(r, *fd));
          *p++ = ',';
          break;
        case Kind::Balance:
          p = put_amount_text(p, amount(r, *fd));
          *p++ = ',';
          break;
        // No comma follows, because the remarks are the last field in the table.
        case Kind::Remarks:
          p = put_lotus_text(p, text(r, *fd));
          break;
      }
    }
    return {start, static_cast<std::size_t>(p - start)};
  }

  // Texts become blanks of their column width so that the sums stand under their balances. With
  // the TLS preset 9 + 19 + 3 + 6 = 37 blanks come before the tax balance.
  std::string totals_line() const {
    std::string line;
    for (int i = 0; i < kFields; ++i) {
      if (!marks_[i]) continue;
      const Field& fd = kTable[i];
      if (fd.kind == Kind::Text) line += std::string(static_cast<std::size_t>(fd.width), ' ');
      if (fd.kind == Kind::Balance) line += lib::format_cents(totals_[static_cast<std::size_t>(fd.index)]);
    }
    return line + " ";
  }

  // The screen gets the title and column headings, paged output its first page heading. Other
  // output gets the client's name and the quoted headings, and these only when headings were asked
  // for with "Y".
  void start(ReportOutput& out) {
    f_.SHOWTITLE(kTitle);
    const std::uint8_t attr = normal();
    if (options_.device == 'S') {
      platform::video().locate(5, 1);
      return heading_line(out);
    }
    lib::VIDPRINT(options_.lotus() ? "Please Wait...Writing" : "Please Wait...Printing", 12, 30,
                  attr);
    lib::VIDPRINT("Press <Esc> to Quit", 18, 31, attr);
    if (options_.paged()) return page_heading(out);
    if (options_.headings != "Y") return;
    out.line(lotus_text(b_.ClientName));
    std::string line;
    // The commas follow the same rule as in lotus_line(), so headings and data have the same
    // number of columns.
    for (int i = 0; i < kFields; ++i)
      if (marks_[i]) line += "\"" + std::string(kTable[i].lotus) + "\"" + (i == kRemarks - 1 ? "" : ",");
    out.line(line);
  }

  // The run; false when Esc at a screen's pause ended it.
  bool body(ReportOutput& out) {
    platform::RecordFile file(lib::data_file_name(b_, "CHART"), data::kChartRecordLength);
    // The whole chart is held in memory and the file closed before any account is written. The
    // record views below point into this string.
    const std::string chart = file.read_all();
    file.close();
    const std::int64_t count = f_.header()[data::headr::Accounts];
    // Rounded up, so a cut-off record at the end counts: two full records and one byte give 3.
    const auto held = static_cast<std::int64_t>(
        (chart.size() + data::kChartRecordLength - 1) / data::kChartRecordLength);
    report_output::EscBox box = esc_box(run_, out);
    std::string last;  // a last record cut short, completed
    // Stops at the smaller of the header's count and the records really held, so a count that is
    // too high does not read past the data.
    for (std::int64_t n = 1; n <= count && n <= held; ++n) {
      box.ESCBOX();
      // Counts records passed, listed or not, and shows every tenth.
      if (options_.device != 'S' && n % 10 == 0)
        lib::VIDPRINT(progress_text(n, count), 14, 34, normal());
      std::string_view r = std::string_view(chart).substr(
          static_cast<std::size_t>(n - 1) * data::kChartRecordLength, data::kChartRecordLength);
      if (r.size() < data::kChartRecordLength) {
        // Fills the missing tail from an empty record so that the fixed offsets can be read. The
        // string is declared outside the loop body because r points into it.
        last = data::completed(r, data::empty_chart_record());
        r = last;
      }
      const std::string_view number = r.substr(0, 8);
      if (!options_.listed(number)) {
        // Ends a LOTUS run early and relies on the chart being in account number order: with 2000
        // as the upper end, 2010 stops it. The comparison goes by characters, not by numeric
        // value.
        if (options_.lotus() && data::trimmed(number) > std::string_view(options_.to)) break;
        continue;
      }
      if (options_.lotus()) {
        out.line(lotus_line(r));
        continue;
      }
      out.line(account_line(r));
      ++options_.line_count;
      // The pause comes after the 17th account line, and the next screen starts with the title and
      // headings again.
      if (options_.device == 'S' && options_.line_count > 16) {
        options_.line_count = 0;
        if (!screen_page_pause()) return false;
        f_.SHOWTITLE(kTitle);
        platform::video().locate(5, 1);
        heading_line(out);
      }
      if (options_.paged() && options_.line_count > 54) {
        out.form_feed();
        page_heading(out);
      }
    }
    return true;
  }

  // Totals and line count are cleared first because account_line() and body() add to them. The
  // LOTUS plan must be made before body() asks for the first line.
  void write_account_totals(ReportOutput& out) {
    totals_.fill(0);
    options_.line_count = 0;
    if (options_.lotus()) plan_lotus_lines();
    start(out);
    // Esc at a screen pause ends the report without totals.
    if (!body(out)) return;
    const bool posting = f_.header()[data::headr::PostingNeeded] != 0;
    // LOTUS output has no totals line; the posting note is quoted to stay a text cell.
    if (options_.lotus()) {
      if (posting) out.line("\"Lead Sheet Posting needs to be done\"");
      return;
    }
    out.line(" ");
    out.line(totals_line());
    if (options_.device == 'S') {
      // Waits so that the totals can be read before the screen changes.
      lib::VIDPRINT("Press any key", 24, 32, normal());
      platform::wait_key();
      return;
    }
    if (posting) {
      out.line(" ");
      out.line("Lead Sheet Posting needs to be done");
    }
    out.form_feed();
  }

  // The order of these three matters: b_ is initialised from f_, and f_ from the run.
  ToolkitsRun& run_;
  lib::Frame& f_;
  const lib::ChainBlock& b_;
  Marks marks_{};
  ExportOptions options_;
  // In cents, one slot for each balance number in kTable.
  std::array<double, 12> totals_{};
  std::vector<const Field*> lotus_fields_;
  std::string line_;
};

}  // namespace

// Each call makes a new object, so marks and options from an earlier call are not carried over.
void account_totals(ToolkitsRun& run) { AccountTotals(run).select(); }

}  // namespace kova::yearend
