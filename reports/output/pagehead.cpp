/*
 * Builds and prints the top and bottom of each report page from six heading lines, the client
 * record and the chain block. The lines are read, unset ones are filled with defaults, and then
 * PAGEHEAD and page_bottom run in turn for each page. PAGEHEAD also prepares the second footer and
 * its column, which page_bottom prints later, so a page must be headed before it is ended. What
 * differs between programs sits in one style table.
 */
#include "reports/output/pagehead.h"

#include <algorithm>
#include <array>

#include "data/fields.h"
#include "lib/frame.h"
#include "lib/scrtop.h"

namespace kova::report_output {

namespace {

// Where the page headings of the programs differ.
struct HeadingStyle {
  const char* run_date_label;
  bool name_from_block;    // *1 is the chain block's `ClientName`, not the client record's name
  const char* lead_line;   // the blank line that starts the heading
  const char* blank_line;  // what an all-blank heading line prints as
  bool blank_before_day_and_year;  // the fiscal year end's day and year as STR$ writes them
  const char* other_code;  // what *7, *8, *9 and other codes expand to
  std::array<const char*, 3> amount_texts;  // adjusted, report, tax
  // Makes up for trimmed blanks. The left-aligned report text loses 7 trailing blanks and the tax
  // text 10, which moves their centring column about 3.5 and 5 to the right; the shifts of 4 and 5
  // bring the line back under the adjusted one. Right-aligned texts lose none and need no shift.
  std::array<int, 3> amount_shift;          // columns left of the centring column
  const char* range_label;                  // the range line after line 5, or none
  bool end_by_first_letter;  // the range's end is the end of file when it begins with "z"
  const char* after_amounts;  // the line after the amount-type line
};

constexpr std::array<const char*, 3> kLeftAmountTexts = {
    "           ADJUSTED BOOK AMOUNTS", "           REPORT AMOUNTS       ",
    "           TAX AMOUNTS          "};
constexpr std::array<const char*, 3> kRightAmountTexts = {
    "           ADJUSTED BOOK AMOUNTS", "                  REPORT AMOUNTS",
    "                     TAX AMOUNTS"};

const HeadingStyle& style_of(HeadingVariant variant) {
  // Indexed by the number of the HeadingVariant, so the rows must stay in the order of its
  // enumerators.
  static const HeadingStyle styles[] = {
      // STMTPOSN
      {"RUN DATE :  ", false, "", "", true, " ", kLeftAmountTexts, {0, 4, 5}, nullptr, false, ""},
      // KEYMETRX
      {"RUN DATE :  ", true, "", "", true, "  ", kRightAmountTexts, {0, 0, 0}, nullptr, false, ""},
      // SHAREMIX
      {"Run Date:  ", false, "", "", true, " ", kLeftAmountTexts, {0, 4, 5}, "Include: ", true, ""},
      // EXTRALS
      {"Run Date:  ", false, " ", " ", false, " ", kLeftAmountTexts, {0, 4, 5}, "Codes: ", false, " "},
  };
  return styles[static_cast<int>(variant)];
}

bool all_blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

std::string without_trailing_blanks(const std::string& text) {
  return std::string(data::trimmed(text));
}

// A day or a year of the chain block: with STR$'s leading blank, or without.
std::string number_text(double value, bool leading_blank) {
  // STR$ puts a blank where a minus sign would stand: 5 becomes " 5", and without the leading
  // blank "5".
  std::string text = lib::basic_str(value);
  return leading_blank || text.empty() || text[0] != ' ' ? text : text.substr(1);
}

}  // namespace

int HEADCENTRE(std::string& text) {
  text = without_trailing_blanks(text);
  return text.empty() ? 1 : lib::page_title_column(text);
}

PageHeadings::PageHeadings(HeadingVariant variant, const lib::ChainBlock& block,
                           const data::ClientRecord& client)
    : variant_(variant), chain_(block), client_(client) {
  // With every line unset from the start, HEADDEFAULTS gives a full heading even when READHEAD was
  // not called.
  lines_.lines.fill(data::unset_heading_line());
}

void PageHeadings::READHEAD(int first_record) {
  // Replaces all the lines, so HEADDEFAULTS has to come after it.
  lines_ = data::read_heading_block(lib::data_file_name(chain_, "REPHD"), first_record);
}

void PageHeadings::HEADDEFAULTS(const std::string& title) {
  const std::array<std::string, data::kHeadingLines> defaults = {"", "*1", title, "", "", "*6"};
  for (std::size_t i = 0; i < defaults.size(); ++i)
    if (data::is_unset(lines_.lines[i])) lines_.lines[i] = defaults[i];
}

std::string PageHeadings::HEADSUBST(const std::string& line) const {
  std::string page_text;
  return std::string(substituted(line, page_text));
}

// The result may point into `line` or `page_text`, so both must outlive it. Whatever follows the
// code character is dropped: "*1 and others" gives the client name alone.
std::string_view PageHeadings::substituted(const std::string& line, std::string& page_text) const {
  if (line.empty() || line[0] != '*') return line;
  // Tested before the codes, because the second "*" would otherwise count as an unknown code and
  // give the variant's own text for those.
  if (line.rfind("*****", 0) == 0) return " ";
  switch (line.size() > 1 ? line[1] : ' ') {
    case '1': return style_of(variant_).name_from_block ? chain_.ClientName : client_.Name;
    case '2': return client_.Address1;
    case '3': return client_.Address2;
    case '4': return client_.Address3;
    case '5': return client_.ClientNumber;
    case '6': return page_text = "PAGE " + lib::basic_str(page);
    default: return style_of(variant_).other_code;
  }
}

void PageHeadings::heading_line(ReportOutput& out, const std::string& line) const {
  // Made without a copy of the line: a heading is printed on every page.
  std::string page_text;
  const std::string_view text = data::trimmed(substituted(line, page_text));
  if (text.empty()) {
    out.line(style_of(variant_).blank_line);
    return;
  }
  out.at(lib::page_title_column(text), text);
  out.line();
}

std::string PageHeadings::amount_line(AmountType type) const {
  const HeadingStyle& style = style_of(variant_);
  const bool blank = style.blank_before_day_and_year;
  return style.run_date_label + lib::slashed_date(client_.RunDate) + std::string(11, ' ') +
         chain_.FyeMonth + " " + number_text(chain_.FyeDay, blank) + ", " +
         number_text(chain_.FyeYear, blank) + style.amount_texts[static_cast<int>(type) - 1];
}

// Needs a range and a style with a range label; PAGEHEAD checks both before the call.
std::string PageHeadings::range_line() const {
  const HeadingStyle& style = style_of(variant_);
  const std::string& to = range->to;
  const bool to_end = style.end_by_first_letter ? to.rfind('z', 0) == 0 : to == "zzzzz";
  return style.range_label + without_trailing_blanks(range->from) + " to " +
         (to_end ? std::string("End of File") : to);
}

void PageHeadings::PAGEHEAD(ReportOutput& out, AmountType type) {
  const HeadingStyle& style = style_of(variant_);
  // Advanced before any line is expanded, so that "*6" in the heading or the footer shows the new
  // page's number.
  ++page;
  out.line(style.lead_line);
  heading_line(out, lines_.lines[0]);
  heading_line(out, lines_.lines[1]);
  const auto t = static_cast<std::size_t>(type) - 1;
  std::string& amounts = amount_lines_[t];
  // An empty entry means not made yet. HEADCENTRE also trims the stored text, so later pages reuse
  // both the line and its column.
  if (amounts.empty()) {
    amounts = amount_line(type);
    amount_columns_[t] = HEADCENTRE(amounts) - style.amount_shift[t];
  }
  // The shift can take a long line's column below 1, the first column of the page.
  out.at(std::max(1, amount_columns_[t]), amounts);
  out.line();
  out.line(style.after_amounts);
  for (std::size_t i = 2; i < 5; ++i) heading_line(out, lines_.lines[i]);
  if (range && style.range_label) heading_line(out, range_line());
  std::string page_text;
  const std::string_view footer = data::trimmed(substituted(lines_.lines[5], page_text));
  // Copied, since the view may point into the local page_text, which ends with this method.
  second_footer.assign(footer);
  second_footer_column = footer.empty() ? 1 : lib::page_title_column(footer);
}

void PageHeadings::page_bottom(ReportOutput& out, int& line_count, int limit, PageEnd end) const {
  // A count already at or past the limit adds no blank lines. With a count of 57 and a limit of
  // 60, three are printed; two footers then make it 62, and ThreeBlankLines 65.
  for (; line_count < limit; ++line_count) out.line();
  if (!all_blank(first_footer)) {
    // Works on a copy, because HEADCENTRE trims its argument in place and the program's footer
    // must serve every page.
    std::string footer = first_footer;
    const int column = HEADCENTRE(footer);
    out.at(column, footer);
    out.line();
    ++line_count;
  }
  out.at(second_footer_column, second_footer);
  out.line();
  ++line_count;
  // Neither form feed case adds to the count or resets it, so starting the count for the next page
  // is left to the caller.
  switch (end) {
    case PageEnd::ThreeBlankLines:
      for (int i = 0; i < 3; ++i) out.line();
      line_count += 3;
      break;
    case PageEnd::BlankLineFormFeed:
      out.line();
      out.form_feed();
      break;
    case PageEnd::FormFeed: out.form_feed(); break;
  }
}

}  // namespace kova::report_output
