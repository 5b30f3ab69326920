// The page heading of the report programs from the client's REPHD block:
// READHEAD, HEADDEFAULTS, HEADSUBST, HEADCENTRE, PAGEHEAD and the page
// bottom with its footers. The programs differ in a few points, given by
// their HeadingVariant: the run-date label, where the client name comes
// from, how a blank line prints, the amount-type texts and their columns,
// and the range line after line 5.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "data/client.h"
#include "data/rephd.h"
#include "lib/chainblock.h"
#include "reports/output/reportoutput.h"

namespace kova::report_output {

// The programs whose page headings differ.
enum class HeadingVariant { Stmtposn, Keymetrx, Sharemix, Extrals };

// The balances a report prints, and so its amount-type line.
enum class AmountType { Adjusted = 1, Report = 2, Tax = 3 };

// The printed page width that heading lines are centred on.
constexpr int kHeadingPageWidth = 128;

// A partial printout's range, shown after heading line 5.
struct HeadingRange {
  std::string from, to;
};

// How a page ends.
enum class PageEnd {
  ThreeBlankLines,     // between pages of a balance sheet or worksheet
  FormFeed,            // at the end of a section or a report
  BlankLineFormFeed,   // the ratios report between pages and at its end
};

// HEADCENTRE: removes the trailing blanks of the text and gives its column
// on the 128-column page ((128 - length) / 2, halves to even, 0 becoming 1);
// an empty or all-blank text gets column 1.
int HEADCENTRE(std::string& text);

class PageHeadings {
 public:
  // The heading of a program's reports on the block's client, whose client
  // record the program read at start-up.
  PageHeadings(HeadingVariant variant, const lib::ChainBlock& block,
               const data::ClientRecord& client);

  // READHEAD: lines 1-6 from records first .. first + 5 of the client's
  // REPHD (created when missing).
  void READHEAD(int first_record);
  // HEADDEFAULTS: each unset line takes its default: line 1 blank, line 2
  // the client name ("*1"), line 3 the report's title, lines 4 and 5
  // blank, line 6 the page number ("*6").
  void HEADDEFAULTS(const std::string& title);
  // HEADSUBST: a line beginning with "*" expanded: *1 the client name,
  // *2 to *4 the address lines, *5 the client number, *6 "PAGE " and the
  // page number with its leading blank; other codes blank. Other lines come
  // back as they are.
  std::string HEADSUBST(const std::string& line) const;

  // PAGEHEAD: the page number advanced by one; a blank line, heading lines
  // 1 and 2, the amount-type line, an empty line, lines 3 to 5 and, for a
  // partial printout, the range line; line 6 becomes the second footer.
  // The report's own column headings follow from the caller.
  void PAGEHEAD(ReportOutput& out, AmountType type);
  // The page bottom: blank lines until the count reaches the limit, the
  // first and the second footer at their columns (an empty first footer is
  // left out), then the page's end. The count is the report's line count.
  void page_bottom(ReportOutput& out, int& line_count, int limit, PageEnd end) const;

  const data::HeadingBlock& block() const { return lines_; }
  data::HeadingBlock& block() { return lines_; }

  int page = 0;                       // the number of the page last headed
  std::optional<HeadingRange> range;  // a partial printout's range line
  std::string first_footer;           // the program's own footer (STMTPOSN's notice)
  std::string second_footer;          // heading line 6, set by PAGEHEAD
  int second_footer_column = 1;

 private:
  std::string amount_line(AmountType type) const;
  std::string range_line() const;
  void heading_line(ReportOutput& out, const std::string& line) const;
  // HEADSUBST's text, as a view of the line, of the client's field or, for
  // the page number, of `page_text`.
  std::string_view substituted(const std::string& line, std::string& page_text) const;

  HeadingVariant variant_;
  const lib::ChainBlock& chain_;
  const data::ClientRecord& client_;
  data::HeadingBlock lines_;
  // The amount-type lines without their trailing blanks, by amount type,
  // made when a page first needs one: the dates do not change in a report.
  std::array<std::string, 3> amount_lines_;
  std::array<int, 3> amount_columns_{};  // and the columns they are printed from
};

}  // namespace kova::report_output
