/*
 * Lists the journal entries of one kind letter on the printer. The entry point picks the kind from
 * the menu choice, builds a listing object that takes images of the three files and the header's
 * record counts, then runs the prompt and the printing in that order, since the printing needs the
 * prompt's answer. Printing walks the entry headers in file order, follows each chosen one to its
 * lines on JRNAL and looks up each line's account in the chart image. The page's line count and
 * the debit and credit sums travel together through the printing steps.
 */
#include "leadsheet/entrylistings.h"

#include <optional>
#include <string>

#include "data/fields.h"
#include "data/find_account.h"
#include "data/header.h"
#include "data/journal.h"
#include "lib/colours.h"
#include "lib/getone.h"
#include "lib/keyin.h"
#include "lib/vidprint.h"
#include "reports/output/printercheck.h"

namespace kova::leadsheet {

namespace {

constexpr int kFill = 176;
// The listing's base column: (128 - 100) / 2.
constexpr int kBase = 14;
constexpr int kPageLines = 60;

struct ListingKind {
  // Compared with the first character of an entry number to pick the entries; 'T' also switches
  // the last text column from the work paper reference to the tax code.
  char letter;
  const char* name;
  const char* screen_title;
};
// The order is tied to the menu: choice 5 takes the first element, 6 the second and 7 the third,
// so a new or moved element shifts the choices.
const ListingKind kKinds[3] = {
    {'A', "Adjusting Journal Entries", "A D J U S T I N G   J O U R N A L   E N T R I E S"},
    {'R', "Report Reclassification Journal Entries",
     "R E P O R T   R E C L A S S I F I C A T I O N   J O U R N A L   E N T R I E S"},
    {'T', "Tax Reclassification Journal Entries",
     "T A X   R E C L A S S I F I C A T I O N   J O U R N A L   E N T R I E S"},
};

// What the prompt settled: the partial answer and the start entry (empty
// for all entries).
struct ListingChoice {
  // With a start number, false prints that entry alone and true also prints the entries whose
  // number sorts after it.
  bool from_number = false;
  std::string start;
};

class EntryListing {
 public:
  // Negative header counts are taken as 0, so the loops that run from 1 to a count simply do
  // nothing.
  EntryListing(lib::Frame& frame, const ReportHandles& files, const ListingKind& kind)
      : frame_(frame),
        kind_(kind),
        entries_(std::max<std::int64_t>(0, frame.header()[data::headr::Entries])),
        lines_(std::max<std::int64_t>(0, frame.header()[data::headr::Lines])),
        accounts_(std::max<std::int64_t>(0, frame.header()[data::headr::Accounts])),
        trans_(image_of(files.trans)),
        jrnal_(image_of(files.jrnal)),
        chart_(image_of(files.chart)) {}

  data::EntryHeader entry(std::int64_t e) const {
    return data::decode_entry_header(record_of(trans_, e, data::kEntryHeaderLength));
  }

  // The Y/N question and the entry number; nothing for Esc.
  std::optional<ListingChoice> entry_code_prompt(int& partial_flag) {
    frame_.SHOWTITLE(frame_.title);
    const std::uint8_t normal = frame_.normal_attr();
    lib::VIDPRINT("You may print a partial report, listing entries", 10, 15, normal);
    lib::VIDPRINT("from a specified number to the end.", 11, 15, normal);
    lib::VIDPRINT("Print a partial list? (Y/N) ", 13, 15, normal);
    const auto& b = frame_.block();
    std::string answer = "N";
    int exit_key = 0, status = 0;
    lib::GETONE(13, 43, "YN", answer, kFill, b.EmphasisFg, b.EmphasisBg, exit_key, status,
                lib::CursorCharRule::Replace);
    if (status == 27) return std::nullopt;
    ListingChoice choice{answer == "Y", {}};
    for (;;) {
      lib::VIDPRINT(std::string("Enter Journal Code, <Enter> for All, or <Esc> to exit  ") +
                        kind_.letter + "JE" + std::string(3, static_cast<char>(kFill)),
                    23, 11, normal);
      std::string number;
      lib::KEYIN(23, 69, 3, number, "A", "U", 0, kFill, b.KeyinStayFlag, b.EmphasisFg,
                 b.EmphasisBg, exit_key, status, {false, true});
      // Cleared after every answer, so that a number that was not found (-1) followed by Esc
      // leaves 0 behind.
      partial_flag = 0;
      if (status == 27) return std::nullopt;
      if (number.empty()) return choice;
      // As in the journal entry editor: "1" is entry 001.
      if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
      choice.start = kind_.letter + number;
      // Set for any typed number; print_journal_entries puts it back to 0 when the list runs to
      // the end, so -1 survives for a single entry.
      partial_flag = -1;
      if (find_entry(choice.start)) return choice;
      frame_.PRESSANYKEY(" RECORD NOT FOUND");
    }
  }

  void print_journal_entries(const ListingChoice& choice, int& partial_flag) {
    if (choice.from_number) partial_flag = 0;
    if (entries_ == 0) {
      frame_.PRESSANYKEY("NO JOURNAL ENTRIES");
      return;
    }
    if (!prepare_printer(frame_)) return;
    frame_.SHOWTITLE(frame_.title);
    auto out = report_output::ReportOutput::printer();
    // Quitting from the box throws ReturnToMenu, which leaves the printing from whatever depth
    // ESCBOX was called at and skips the totals.
    report_output::EscBox esc(frame_, out, report_output::EscBoxVariant::QuitFirst,
                              [] { throw lib::ReturnToMenu{}; });
    report_output::show_printing_line(frame_);
    Listing listing{out, esc, report_dates(frame_.client())};
    listing_heading(listing);
    for (std::int64_t e = 1; e <= entries_; ++e) {
      esc.ESCBOX();
      const data::EntryHeader h = entry(e);
      if (h.EntryNumber.empty() || h.EntryNumber[0] != kind_.letter) continue;
      // The numbers have one letter and equal width, so comparing text orders them by number: with
      // a start of "A007", "A006" is skipped and "A012" is printed.
      if (!choice.start.empty() &&
          (choice.from_number ? h.EntryNumber < choice.start : h.EntryNumber != choice.start))
        continue;
      // An entry whose First is 0 points at no line, as JRNAL records count from 1, and is left
      // out together with its remarks.
      if (h.First == 0) continue;
      print_entry(listing, h);
    }
    listing_totals(listing);
    out.close();
  }

 private:
  struct Listing {
    report_output::ReportOutput& out;
    report_output::EscBox& esc;
    ReportDates dates;
    double debit = 0, credit = 0;
    int line_count = 0;
  };

  bool find_entry(const std::string& number) const {
    for (std::int64_t e = 1; e <= entries_; ++e)
      if (entry(e).EntryNumber == number) return true;
    return false;
  }

  void page_check(Listing& l) {
    if (l.line_count <= kPageLines) return;
    l.out.form_feed();
    listing_heading(l);
  }

  void print_entry(Listing& l, const data::EntryHeader& h) {
    page_check(l);
    auto& out = l.out;
    out.line();
    out.at(kBase + 3, data::entry_label(h.EntryNumber));
    out.at(kBase + 15, h.Remarks1.substr(0, 60));
    out.line();
    l.line_count += 3;
    if (!data::trimmed(h.Remarks2).empty()) {
      out.at(kBase + 15, h.Remarks2.substr(0, 60));
      out.line();
      ++l.line_count;
    }
    out.at(kBase + 3, "******");
    out.line();
    page_check(l);
    // Only the lines that exist on JRNAL.
    for (std::int64_t n = std::max<std::int64_t>(1, h.First); n <= std::min(lines_, std::int64_t{h.Last});
         ++n)
      print_entry_line(l, data::decode_entry_line(record_of(jrnal_, n, data::kEntryLineLength)));
    out.line();
    out.line();
    l.line_count += 2;
  }

  void print_entry_line(Listing& l, const data::EntryLine& line) {
    l.esc.ESCBOX();
    // A negative amount is a credit: -2500 prints as 2500 in the credit column, with the title
    // indented by two spaces.
    const bool credit = line.Amount < 0;
    const double amount = credit ? -line.Amount : line.Amount;
    std::string number = line.AccountNumber;
    const std::int64_t r = data::find_account(chart_, number, accounts_);
    // Stays when the chart has no such account; the line is still printed and its amount still
    // enters the totals.
    std::string title = "ACCOUNT UNDEFINED ", column;
    if (r != 0) {
      data::ChartRecord account;
      data::decode_chart(record_of(chart_, r, data::kChartRecordLength), account);
      title = account.Title;
      column = kind_.letter != 'T'                           ? account.WorkPaperRef
               : data::trimmed(account.TaxCode).empty() ? std::string("None")
                                                           : account.TaxCode;
    }
    auto& out = l.out;
    out.at(kBase + 3, line.AccountNumber);
    out.at(kBase + 15, (credit ? "  " : "") + title);
    out.at(kBase + 60, column);
    out.at(credit ? kBase + 94 : kBase + 78, amount_cell(Cell::A15, amount));
    out.line();
    (credit ? l.credit : l.debit) += amount;
    ++l.line_count;
    page_check(l);
  }

  void centred_line(Listing& l, std::string_view text) {
    l.out.at(std::max(1, lib::centre_offset(128, static_cast<int>(text.size()))), text);
    l.out.line();
  }

  void listing_heading(Listing& l) {
    auto& out = l.out;
    out.line();
    out.line();
    centred_line(l, data::trimmed(frame_.client().Name));
    centred_line(l, kind_.name);
    centred_line(l, l.dates.fiscal_year_end);
    out.at(14, "RUN DATE:  " + l.dates.run);
    out.line();
    out.at(14, std::string(110, '-'));
    out.line();
    out.at(kBase + 60, kind_.letter == 'T' ? "TAX CODE" : "WPR");
    out.at(kBase + 84, "DEBIT");
    out.at(kBase + 100, "CREDIT");
    out.line();
    // Two blank lines, three centred ones, the run date, the rule and the column heads make 8; it
    // is set, not added, because a heading opens a new page.
    l.line_count = 8;
  }

  // Prints without a page check, so the totals stay on the current page, and ends that page
  // itself.
  void listing_totals(Listing& l) {
    auto& out = l.out;
    out.at(kBase + 80, std::string(13, '-'));
    out.at(kBase + 96, std::string(13, '-'));
    out.line();
    out.at(kBase + 15, "TOTALS:");
    out.at(kBase + 78, amount_cell(Cell::A15, l.debit));
    out.at(kBase + 94, amount_cell(Cell::A15, l.credit));
    out.line();
    out.at(kBase + 80, std::string(13, '='));
    out.at(kBase + 96, std::string(13, '='));
    out.line();
    l.line_count += 3;
    out.form_feed();
  }

  lib::Frame& frame_;
  const ListingKind& kind_;
  std::int64_t entries_, lines_, accounts_;
  std::string trans_, jrnal_, chart_;
};

}  // namespace

void journal_entry_listing(lib::Frame& frame, const ReportHandles& files, int choice,
                           int& partial_flag) {
  // Holds only for choices 5 to 7; any other value would index outside the three kinds.
  const ListingKind& kind = kKinds[choice - 5];
  frame.SHOWTITLE(kind.screen_title);
  EntryListing listing(frame, files, kind);
  const auto chosen = listing.entry_code_prompt(partial_flag);
  if (!chosen) return;
  frame.SHOWTITLE(kind.screen_title);
  listing.print_journal_entries(*chosen, partial_flag);
}

}  // namespace kova::leadsheet
