/*
 * Prints the consolidated balance sheet or income statement from the files a consolidation left
 * behind. consolidated_statement() asks for the output, reads parameters, client names, statement
 * lines and journal eliminations into a StatementSource, and hands that to StatementPrinter, which
 * does no file reading of its own. The printer splits the clients into page sets that fit the page
 * width, repeats the lines for each set, and puts the total columns beside the last set or on
 * pages of their own. Column and grand totals build up as lines are printed, so a printer object
 * serves for one statement.
 */
#include "consol/consolidatedstatement.h"

#include <algorithm>

#include "consol/consfiles.h"
#include "data/consolfiles.h"
#include "data/fields.h"
#include "data/header.h"
#include "data/journal.h"
#include "lib/frame.h"
#include "lib/numbermask.h"
#include "lib/scrtop.h"
#include "lib/vidprint.h"
#include "platform/clock.h"
#include "platform/dos.h"
#include "reports/output/escbox.h"
#include "reports/output/printercheck.h"

namespace kova::consol {

namespace {

using report_output::ReportOutput;

constexpr int kPageWidth = 132;
constexpr int kPageLines = 62;       // the page length 66 less 4
// The line count restarts at this value after a heading, whether or not the Include line was
// printed. With the limit of 62, a page holds 53 detail lines.
constexpr int kLinesAfterHeading = 10;
// A detail line starts with 33 columns of text and each amount takes 14, so seven amounts end at
// column 131 of 132.
constexpr int kSetClients = 7;
// The total columns go with the last page set when it holds fewer clients.
constexpr int kTotalsBesideBelow = 5;
constexpr std::size_t kNameWidth = 12;

// Both masks are 14 characters long, like a heading column and a segment of the rules; changing
// one width means changing them all.
const lib::NumberMask kWithPennies("#########,.##-");
const lib::NumberMask kWholeUnits("############,-");

// A page set: clients first to last (from 1), and whether the three total
// columns are printed with it.
struct PageSet {
  int first, last;
  bool totals;
};

// With 9 clients the sets are 1 to 7 and 8 to 9, the second with totals. With 12 the last set
// holds five clients, so no set carries totals and they follow on separate pages.
std::vector<PageSet> page_sets(int clients) {
  std::vector<PageSet> sets;
  for (int first = 1; first <= clients; first += kSetClients) {
    const int last = std::min(first + kSetClients - 1, clients);
    sets.push_back({first, last, last == clients && last - first + 1 < kTotalsBesideBelow});
  }
  return sets;
}

// The column of a centred text: the whole part of (132 - length) / 2, at
// least 1.
int centred(const std::string& text) {
  return std::max(1, (kPageWidth - static_cast<int>(text.size())) / 2);
}

std::string trimmed(const std::string& text) { return std::string(data::trimmed(text)); }

// Keeps references to the source, the answers and the poll function, so these must outlive the
// printing.
class StatementPrinter {
 public:
  StatementPrinter(ReportOutput& out, StatementKind kind, const StatementSource& source,
                   const OutputAnswers& answers, const std::function<void()>& poll)
      : out_(out),
        kind_(kind),
        source_(source),
        answers_(answers),
        poll_(poll),
        picture_(answers.pennies ? kWithPennies : kWholeUnits),
        column_totals_(source.names.size() + 1, 0.0) {}

  // The total columns are printed in one place only, because totals_of() also adds to the grand
  // totals and a second pass would double them. Form feeds stand between the page sets, and a last
  // one ends the statement.
  void print() {
    const std::vector<PageSet> sets = page_sets(static_cast<int>(source_.names.size()));
    bool totals_printed = false;
    for (const PageSet& set : sets) {
      if (&set != &sets.front()) form_feed();
      print_page_set(set);
      totals_printed = totals_printed || set.totals;
    }
    if (!totals_printed) print_total_pages();
    form_feed();
  }

 private:
  // Codes are compared as text, both ends included: "1200" lies between "1000" and "2".
  bool in_range(const StatementLine& line) const {
    return !answers_.partial || (line.code >= answers_.from && line.code <= answers_.to);
  }
  // The amounts are stored in reverse: client 1 is in the last of the kClientColumns places,
  // client 2 in the one before it. A client number above kClientColumns would index below zero.
  double amount(const StatementLine& line, int client) const {
    return line.amounts[static_cast<std::size_t>(data::kClientColumns - client)];
  }
  // Adds up all clients of the statement, not just those of the page set being printed.
  double total(const StatementLine& line) const {
    double sum = 0;
    for (int c = 1; c <= static_cast<int>(source_.names.size()); ++c) sum += amount(line, c);
    return sum;
  }
  // The code is padded to 8 to match the account numbers used as keys; a code without journal
  // lines has an elimination of 0.
  double elimination(const StatementLine& line) const {
    const auto found = source_.eliminations.find(data::padded(line.code, 8));
    return found == source_.eliminations.end() ? 0.0 : found->second;
  }
  void number(double value) { out_.print(picture_.format(value)); }

  // Every line is ended by what follows it: a blank and a line end before
  // each detail line and before the totals block. A form feed ends an open
  // line first, so that every detail line ends with its blank.
  void begin_line() {
    out_.print(" ");
    out_.line();
    open_ = false;
  }
  void form_feed() {
    if (open_) begin_line();
    // totals_block() leaves its last rule without a line end, which is supplied here before the
    // page is ejected.
    if (out_.column() != 1) out_.line();
    out_.form_feed();
  }
  // Blanks up to a column, when the line has not reached it.
  void pad_to(int column) {
    if (column > out_.column()) out_.tab(column);
  }

  // `set` is null on the separate total pages, which then carry no client names. Page numbers run
  // on through the page sets and the total pages.
  void heading(const PageSet* set, bool totals) {
    ++page_;
    out_.line(" ");
    const std::string name = trimmed(source_.client_name);
    const int start = centred(name);
    out_.at(start, name);
    // Fills the line so that "Page" starts at column 125, which leaves room for three digits up to
    // column 132. A name too long for this gets no blanks, as the count is held at 0 or more.
    out_.print(std::string(static_cast<std::size_t>(
                               std::max(0, kPageWidth - start - static_cast<int>(name.size()) - 7)),
                           ' '));
    out_.print("Page " + std::to_string(page_));
    out_.line();
    const std::string title = kind_ == StatementKind::Balance
                                  ? "  CONSOLIDATED BALANCE SHEET"
                                  : "  CONSOLIDATED STATEMENT OF INCOME";
    out_.at(centred(title), title);
    out_.line();
    dated_line("Run Date: " + source_.run_date, "Based on " + source_.based_on,
               source_.balance_name);
    dated_line("Run Time: " + source_.run_time, source_.statement_date,
               "Client Extension: " + source_.extension);
    if (answers_.partial) {
      const std::string include = trimmed("  Include: " + answers_.from + " to " + answers_.to);
      out_.at(centred(include), include);
      out_.line();
    }
    out_.line(" ");
    out_.print("Code     Description        Type ");
    if (set)
      for (int c = set->first; c <= set->last; ++c)
        out_.print("  " + source_.names[static_cast<std::size_t>(c - 1)]);
    if (totals) out_.print("         Total   Elimination  Consolidated");
    out_.line(" ");
    out_.line(std::string(kPageWidth, '-'));
    count_ = kLinesAfterHeading;
  }
  // A heading line: the left text, a centred one, and one that ends at the
  // page's last column.
  void dated_line(const std::string& left, const std::string& centre, const std::string& right) {
    out_.print(left);
    const std::string middle = trimmed(centre), end = trimmed(right);
    pad_to(centred(middle));
    out_.print(middle);
    // A right-hand text of 8 characters starts at column 125 and so ends at column 132.
    pad_to(kPageWidth - static_cast<int>(end.size()) + 1);
    out_.print(end);
    out_.line();
  }

  // Code, description and type: the first 33 columns of a detail line.
  void line_start(const StatementLine& line) {
    begin_line();
    out_.print(std::string_view(line.code).substr(0, 8));
    out_.tab(10);
    out_.print(std::string_view(line.description).substr(0, 18));
    out_.tab(29);
    out_.print(std::string_view(line.type).substr(0, 2));
    out_.tab(34);
    // Set only now, because begin_line() above ends the previous line and clears the flag.
    open_ = true;
  }
  // Prints the three total columns and also adds the line to the grand totals, so it must run once
  // per statement line.
  void totals_of(const StatementLine& line) {
    const double t = total(line), e = elimination(line);
    number(t);
    number(e);
    number(t + e);
    grand_total_ += t;
    grand_elimination_ += e;
  }

  void print_page_set(const PageSet& set) {
    heading(&set, set.totals);
    for (const StatementLine& line : source_.lines) {
      // Polled before the range test, so that the user's key is also noticed while lines outside
      // the range are skipped.
      poll_();
      if (!in_range(line)) continue;
      line_start(line);
      for (int c = set.first; c <= set.last; ++c) {
        column_totals_[static_cast<std::size_t>(c)] += amount(line, c);
        number(amount(line, c));
      }
      if (set.totals) totals_of(line);
      // The page is broken after the line that fills it, so when that is the last line, the totals
      // come under a fresh heading.
      if (++count_ > kPageLines) {
        form_feed();
        heading(&set, set.totals);
      }
    }
    std::vector<double> totals;
    for (int c = set.first; c <= set.last; ++c)
      totals.push_back(column_totals_[static_cast<std::size_t>(c)]);
    if (set.totals) append_grand_totals(totals);
    totals_block(totals);
  }

  // The three total columns on pages of their own.
  void print_total_pages() {
    form_feed();
    heading(nullptr, true);
    for (const StatementLine& line : source_.lines) {
      poll_();
      if (!in_range(line)) continue;
      // Here the page is broken before a line, so a new page starts only when another line
      // follows, and the totals block can stand below a full page.
      if (count_ > kPageLines) {
        form_feed();
        heading(nullptr, true);
      }
      line_start(line);
      totals_of(line);
      ++count_;
    }
    std::vector<double> totals;
    append_grand_totals(totals);
    totals_block(totals);
  }

  void append_grand_totals(std::vector<double>& totals) const {
    totals.push_back(grand_total_);
    totals.push_back(grand_elimination_);
    totals.push_back(grand_total_ + grand_elimination_);
  }

  // The totals must come in the order of the printed columns, since one rule segment and one
  // number are printed for each. begin_line() first ends the last detail line.
  void totals_block(const std::vector<double>& totals) {
    begin_line();
    const auto rule = [&](const char* segment) {
      out_.print(std::string(33, ' '));
      for (std::size_t i = 0; i < totals.size(); ++i) out_.print(segment);
    };
    rule(" -------------");
    out_.line();
    out_.print("                     Totals:     ");
    for (double t : totals) number(t);
    out_.line();
    rule(" =============");
  }

  ReportOutput& out_;
  StatementKind kind_;
  const StatementSource& source_;
  const OutputAnswers& answers_;
  const std::function<void()>& poll_;
  const lib::NumberMask& picture_;
  std::vector<double> column_totals_;  // by client, from 1
  double grand_total_ = 0, grand_elimination_ = 0;
  int page_ = 0;
  int count_ = 0;
  bool open_ = false;  // a detail line waits for its end
};

}  // namespace

// A name of 12 characters or more is cut to 12 without trimming. A shorter one is trimmed and set
// to the right, above its amounts: "ACME" gets 8 blanks in front, and an empty name gives 12
// blanks.
std::string column_name(const std::string& name) {
  if (name.size() >= kNameWidth) return name.substr(0, kNameWidth);
  const std::string shown = trimmed(name);
  return std::string(kNameWidth - shown.size(), ' ') + shown;
}

void print_statement(ReportOutput& out, StatementKind kind, const StatementSource& source,
                     const OutputAnswers& answers, const std::function<void()>& poll) {
  StatementPrinter(out, kind, source, answers, poll).print();
}

namespace {

// The consolidated client's journal lines summed by account in one pass
// over JRNAL records 1 to the header's line count, in currency units.
std::unordered_map<std::string, double> eliminations(const ConsFiles& files,
                                                     const data::HeaderCounters& header) {
  const std::int64_t count = header[data::headr::Lines];
  if (count <= 0) return {};  // no journal to open (and none created)
  const platform::RecordFile jrnal(files.journal_files().jrnal, data::kEntryLineLength);
  const std::string bytes = jrnal.get_range(1, count);
  const std::string_view records(bytes);
  std::unordered_map<std::string, double> sums;
  for (std::size_t at = 0; at < static_cast<std::size_t>(count) * data::kEntryLineLength;
       at += data::kEntryLineLength) {
    // The header's count may go beyond the file's end; limiting the start to the size keeps substr
    // from throwing and gives an empty piece instead.
    const std::string_view stored = records.substr(std::min(at, records.size()), data::kEntryLineLength);
    if (stored.size() == data::kEntryLineLength) {
      // A whole record: its number and amount read where they stand.
      sums[std::string(data::line_account(stored))] += data::get_amount(stored, data::kLineAccountWidth);
    } else {
      const data::EntryLine line = data::decode_entry_line(stored);
      sums[line.AccountNumber] += line.Amount;
    }
  }
  // Dividing once per account, after the sum is complete, keeps fractions of a unit out of the
  // additions.
  for (auto& entry : sums) entry.second /= 100;  // cents to currency units
  return sums;
}

// The lines of the statement file, as far as the file and PRAMSA's count
// both go; a code that names a consolidated chart account takes its title.
std::vector<StatementLine> statement_lines(const ConsFiles& files, StatementKind kind,
                                           std::size_t count,
                                           const data::HeaderCounters& header) {
  const ConsChart chart = files.open_chart(header[data::headr::Accounts]);
  const std::vector<std::string> text =
      data::read_consol_lines(files.file(kind == StatementKind::Balance ? "ALL_BAL" : "ALL_INC"));
  std::vector<StatementLine> lines;
  lines.reserve(std::min(count, text.size()));
  // The shorter of the two counts ends the loop, so neither a cut file nor a low count reads past
  // the other.
  for (std::size_t i = 0; i < std::min(count, text.size()); ++i) {
    StatementLine line = data::read_statement_line(text[i]);
    // 0 means that the chart has no such account, and the description from the statement file
    // stays.
    if (const std::int64_t n = chart.find_account(line.code); n > 0)
      line.description = chart.get_chart_account(n).Title;
    lines.push_back(std::move(line));
  }
  return lines;
}

// "Dec  31, 1990": the report date of a statement date MMDDYY.
std::string statement_date(const lib::ChainBlock& b, const std::string& mmddyy) {
  // frame_dates() writes into the block it is given, so it works on a copy and the current
  // client's own dates stay unchanged.
  lib::ChainBlock dates = b;
  lib::frame_dates(mmddyy, mmddyy, dates);
  return dates.FyeMonth + lib::basic_str(dates.FyeDay) + ", " +
         std::to_string(static_cast<int>(dates.FyeYear));
}

std::string run_date() {
  const std::string d = platform::date_text();  // MM-DD-YYYY
  // "12-31-1990" becomes "12/31/90".
  return d.substr(0, 2) + "/" + d.substr(3, 2) + "/" + d.substr(8, 2);
}

}  // namespace

void consolidated_statement(lib::Frame& frame, StatementKind kind) {
  lib::ChainBlock& b = frame.block();
  std::optional<OutputChoice> choice = OUTCHOICE(frame);
  if (!choice) return;
  frame.SHOWTITLE(frame.title);
  lib::VIDPRINT("Please Wait", 12, 34, frame.normal_attr());
  const ConsFiles files(b);
  const data::HeaderCounters header = files.read_header_counters();
  const data::ConsolParams params =
      data::read_pramsa_fields(data::read_consol_lines(files.file("PRAMSA")));
  b.ConsClients = static_cast<short>(params.clients);
  // Fewer than two clients is taken as a sign that no consolidation has been made, and the user is
  // sent to that choice first.
  if (params.clients < 2) {
    frame.PRESSANYKEY("Select 'Consolidate Data Files' first");
    return;
  }
  report_output::show_printing_line(frame);
  lib::VIDPRINT("Please Wait", 12, 34, frame.normal_attr());
  StatementSource source;
  source.client_name = b.ClientName;
  // Drops the leading dot; the minimum keeps an empty extension from making substr throw.
  source.extension = b.ConsExt.substr(std::min<std::size_t>(1, b.ConsExt.size()));
  source.based_on = params.key_name;
  source.balance_name = params.balance_name;
  source.statement_date = statement_date(b, params.fiscal_year_end);
  source.run_date = run_date();
  source.run_time = platform::time_text().substr(0, 5);
  // Held to kClientColumns because amount() counts back from that number to find a client's place.
  const int clients = std::min(params.clients, data::kClientColumns);
  const std::vector<std::string> names =
      data::read_pramsb(data::read_consol_lines(files.file("PRAMSB")));
  // A client whose name is missing from PRAMSB still gets an entry, made of blanks, because the
  // number of names decides how many columns are printed and totalled.
  for (int c = 0; c < clients; ++c)
    source.names.push_back(
        column_name(static_cast<std::size_t>(c) < names.size() ? names[static_cast<std::size_t>(c)] : ""));
  const int count = kind == StatementKind::Balance ? params.balance_lines : params.income_lines;
  source.lines = statement_lines(files, kind, static_cast<std::size_t>(std::max(0, count)), header);
  source.eliminations = eliminations(files, header);
  lib::PrintingBoxOptions box;
  // Quitting leaves by an exception through the printing loop, so the close() at the end is
  // reached only after a whole statement.
  box.on_quit = [] { throw lib::ReturnToMenu{}; };
  report_output::EscBox esc(frame, choice->out, box);
  // The printer calls this for each statement line. It refers to `esc`, which therefore has to
  // live until print_statement() returns.
  print_statement(choice->out, kind, source, choice->answers, [&esc] { esc.ESCBOX(); });
  choice->out.close();
}

}  // namespace kova::consol
