/*
 * Takes an export from its options to its finished output: it asks for device and range, opens the
 * screen, printer or file, and lets the caller's write function fill it. ExportOptions is shared
 * throughout: the options screen changes it in place, listed filters accounts by it, and the page
 * heading advances its page and line counters. The remaining functions turn texts, balances and
 * amounts into the form the export lines use. Those with a char pointer write straight into the
 * caller's buffer and return the new end, so calls can be chained.
 */
#include "yearend/exportoutput.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "data/client.h"
#include "data/consolfiles.h"
#include "data/fields.h"
#include "lib/colours.h"
#include "lib/frame.h"
#include "lib/getone.h"
#include "lib/keyin.h"
#include "lib/pointopt.h"
#include "lib/scrtop.h"
#include "lib/vidprint.h"
#include "platform/keyboard.h"
#include "platform/video.h"
#include "reports/output/printercheck.h"
#include "reports/output/prnfilename.h"

namespace kova::yearend {

namespace {

using report_output::ReportOutput;

class OptionsScreen {
 public:
  OptionsScreen(ToolkitsRun& run, ExportOptions& o)
      : f_(run.frame), b_(f_.block()), o_(o), normal_(f_.normal_attr()),
        high_(f_.emphasis_attr()) {}

  bool ask() {
    f_.SHOWTITLE("S E L E C T   O P T I O N S");
    // Device, headings, partial and range start afresh on each visit, while code_width,
    // line_length, codes and range_label must have been set by the caller.
    o_.device = 'L';
    o_.headings = o_.partial = "N";
    o_.from.clear();
    o_.to.clear();
    draw();
    for (;;) {
      // Continue is preselected. A choice of 0 leaves with false, though answers already given
      // stay in the options.
      int choice = 2;
      lib::POINTOPT("Revise  Continue", 23, b_.MenuFg, b_.MenuBg, 2, choice);
      if (choice == 0) return false;
      if (choice == 2) return true;
      revise();
    }
  }

 private:
  void show(const std::string& text, int row, int col, std::uint8_t attr) {
    lib::VIDPRINT(text, row, col, attr);
  }
  void blank(int row) { show(std::string(80, ' '), row, 1, normal_); }

  void length_line() {
    blank(6);
    if (o_.lotus()) {
      if (o_.line_length > 250) show("Line length may be too long for LOTUS 1-2-3", 6, 20, normal_);
      return;
    }
    std::string n = std::to_string(o_.line_length);
    // Pads to three places, so 80 is shown as " 80"; the test keeps the unsigned subtraction from
    // wrapping for longer numbers.
    n.insert(0, n.size() < 3 ? 3 - n.size() : 0, ' ');
    show("Each line will be " + n + " characters long.", 6, 20, normal_);
  }

  void headings_line() {
    blank(11);
    if (!o_.lotus()) return;
    show("Do you want to include company name and column headings? (Y/N) ", 11, 1, normal_);
    show(o_.headings, 11, 64, high_);
  }

  void draw() {
    length_line();
    show("List report on the Screen, Printer, Text file, or LOTUS File? (S/P/T/L) ", 9, 1,
         normal_);
    show(std::string(1, o_.device), 9, 73, high_);
    headings_line();
    show("Do you want a partial printout? (Y/N) ", 13, 1, normal_);
    show(o_.partial, 13, 39, high_);
  }

  // The answer is changed in place; the result is false when Esc, code 27, ended the entry. revise
  // goes on to its next question either way.
  bool one_key(int row, int col, const std::string& allowed, std::string& answer) {
    int exit_key = 0, status = 0;
    lib::GETONE(row, col, allowed, answer, b_.KeyinFill, b_.EmphasisFg, b_.EmphasisBg, exit_key,
                status);
    return status != 27;
  }

  void revise() {
    std::string device(1, o_.device);
    one_key(9, 73, "SPTL", device);
    o_.device = device[0];
    // Redrawn as soon as the device is known, because the headings question belongs to the LOTUS
    // file alone and has to appear or vanish with it.
    headings_line();
    if (o_.lotus()) one_key(11, 64, "YN", o_.headings);
    length_line();
    one_key(13, 39, "YN", o_.partial);
    // Removes a range shown earlier, which no longer counts once partial is "N".
    blank(15);
    if (o_.partial == "Y") range();
  }

  std::string field(int col, const std::string& start) {
    std::string text = start;
    int exit_key = 0, status = 0;
    lib::KEYIN(15, col, o_.code_width, text, "A", "U", 1, b_.KeyinFill, b_.KeyinStayFlag,
               b_.NormalFg, b_.NormalBg, exit_key, status);
    return std::string(data::trimmed(text));
  }

  // Repeats until FROM is filled and sorts before TO. The comparison is by characters, not by
  // number: "900" to "1000" is refused because '9' sorts after '1', and equal bounds are refused
  // too.
  void range() {
    for (;;) {
      show(o_.codes ? "   Print codes from:          to" : "Print accounts from:          to", 15,
           1, normal_);
      o_.from = field(22, o_.from);
      show("Leave blank for 'End of File'", 16, 34, normal_);
      // The stored row of z's stands for the end of the file and is offered as an empty field
      // instead.
      o_.to = field(34, o_.to == o_.end_of_file() ? "" : o_.to);
      blank(16);
      if (o_.to.empty()) {
        // With a width of 8 this is "zzzzzzzz", which sorts after numbers made of digits and
        // capitals. If both fields are blank, the first test therefore passes and the second one
        // reports the missing FROM.
        o_.to = o_.end_of_file();
        show("End of File", 15, 34, high_);
      }
      if (o_.from >= o_.to) {
        f_.PRESSANYKEY("FROM account must be before TO account");
      } else if (o_.from.empty()) {
        f_.PRESSANYKEY("Both must be specified");
      } else {
        return;
      }
    }
  }

  lib::Frame& f_;
  const lib::ChainBlock& b_;
  ExportOptions& o_;
  std::uint8_t normal_, high_;
};

// Clears the file-name flag however the naming and writing end.
struct NamingFile {
  explicit NamingFile(ToolkitsRun& r) : run(r) { run.in_file_entry = true; }
  ~NamingFile() { run.in_file_entry = false; }
  ToolkitsRun& run;
};

// Asks for names until a file opens and write finishes, or the naming is cancelled. If
// AskFileNameAgain comes out of write, write runs again from its beginning on the new file, and no
// counter in the options is reset in between.
bool run_to_file(ToolkitsRun& run,
                 const std::function<void(ReportOutput&)>& write) {
  lib::Frame& f = run.frame;
  const std::string title = f.title;
  for (;;) {
    // Made anew in each round and outside the try, so the flag stays up through naming, opening
    // and writing, and is cleared before the next round raises it.
    NamingFile naming(run);
    try {
      const auto name = report_output::PRNFILENAME(f, report_output::FileNameVariant::Toolkits);
      lib::VIDPRINT(std::string(80, ' '), 23, 1, f.normal_attr());
      if (!name) return false;
      const std::string file = report_output::prn_file_name(f.block(), *name);
      f.title = title;
      ReportOutput out = ReportOutput::file(file);
      // A file that cannot be opened leads back to the name entry.
      if (!out.is_open()) continue;
      f.SHOWTITLE(title);
      lib::VIDPRINT(file, 16, lib::centred_column(80, file.size()), f.normal_attr());
      write(out);
      out.close();
      return true;
    } catch (const AskFileNameAgain&) {
      f.title = title;
    }
  }
}

}  // namespace

// Both bounds are included and compared by characters: from "1000" to "2000" lists "1000" and also
// "15", since '5' sorts after '0'. Without a partial printout the bounds are ignored.
bool ExportOptions::listed(std::string_view code) const {
  if (partial != "Y") return true;
  const std::string_view c = data::trimmed(code);
  return c >= std::string_view(from) && c <= std::string_view(to);
}

bool report_options(ToolkitsRun& run, ExportOptions& options) {
  return OptionsScreen(run, options).ask();
}

bool run_to_output(ToolkitsRun& run, ExportOptions& o,
                   const std::function<void(ReportOutput&)>& write) {
  lib::Frame& f = run.frame;
  if (o.device == 'S') {
    ReportOutput out = ReportOutput::screen();
    write(out);
    out.close();
    return true;
  }
  if (o.device == 'P') {
    // Checked before the output is made, so a refusal leaves write uncalled.
    if (!report_output::PRINTERCHECK(f)) return false;
    ReportOutput out = ReportOutput::printer();
    write(out);
    out.close();
    return true;
  }
  return run_to_file(run, write);
}

void export_page_heading(ToolkitsRun& run, ReportOutput& out, ExportOptions& o) {
  const lib::ChainBlock& b = run.frame.block();
  // The layout knows two widths: up to 80 characters it centres on 80, beyond that on 132.
  const int width = o.line_length <= 80 ? 80 : 132;
  const auto centred = [&](const std::string& text) {
    out.at(lib::centred_column(width, text.size()), text);
    out.line();
  };
  ++o.page;
  out.line(" ");
  out.line(" ");
  centred(b.ClientName);
  centred(std::string(data::trimmed(b.FyeMonth)) + " " + std::to_string(int(b.FyeDay)) + ", " +
          std::to_string(int(b.FyeYear)));
  if (o.partial == "Y")
    centred(std::string(data::trimmed(o.range_label)) + ": " + o.from +
            (o.to == o.end_of_file() ? " to End of File" : " to " + o.to));
  out.print("Run Date:  " + lib::slashed_date(run.frame.client().RunDate));
  out.at(width - 8, "PAGE" + lib::basic_str(o.page));
  out.line();
  out.line(std::string(static_cast<std::size_t>(width), '-'));
  out.line(" ");
  // Set to a fixed value, not counted, so it is the same with and without the range line.
  o.line_count = 9;
}

namespace {

// The length of a text without its trailing blanks, found eight and then
// four characters at a time: the highest byte that is not a blank ends it.
std::size_t unblanked_length(std::string_view text) {
  // Relies on little-endian order, where the last character is the highest byte. For "CASH    "
  // the four blanks become zero bytes and 'H' leaves 0x68, so 33 leading zero bits divided by 8
  // give 4, and 8 - 4 = 4 characters remain.
  std::size_t n = text.size();
  for (; n >= 8; n -= 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + n - 8, 8);
    if (const std::uint64_t x = word ^ 0x2020202020202020; x != 0)
      return n - static_cast<std::size_t>(std::countl_zero(x) / 8);
  }
  if (n >= 4) {
    std::uint32_t word;
    std::memcpy(&word, text.data() + n - 4, 4);
    if (const std::uint32_t x = word ^ 0x20202020; x != 0)
      return n - static_cast<std::size_t>(std::countl_zero(x) / 8);
    n -= 4;
  }
  while (n > 0 && text[n - 1] == ' ') --n;
  return n;
}

}  // namespace

char* put_lotus_text(char* p, std::string_view text) {
  const std::size_t n = unblanked_length(text);
  *p++ = '"';
  // Eight characters at a time: the bytes equal to '"' are marked by their
  // top bit and turned into '\'' (they differ in the bits of 5).
  constexpr std::uint64_t kQuotes = 0x2222222222222222, kLow = 0x7F7F7F7F7F7F7F7F;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    const std::uint64_t x = word ^ kQuotes;
    // A '"' has become 0 in x: 0 + 0x7F leaves the top bit clear, so the inversion gives 0x80. For
    // 'A', x is 0x63 and the sum 0xE2 has its top bit set, giving 0. The sum of a byte never
    // exceeds 0xFE, so nothing carries into its neighbour.
    const std::uint64_t zero = ~(((x & kLow) + kLow) | x | kLow);
    // 0x80 shifted down is 1, times 5 is 5, and 0x22 ^ 5 is 0x27, the apostrophe; other bytes are
    // left as they are.
    word ^= (zero >> 7) * 5;
    std::memcpy(p + i, &word, 8);
  }
  // Handles the last characters, fewer than eight, one by one.
  for (; i < n; ++i) p[i] = text[i] == '"' ? '\'' : text[i];
  p += n;
  *p++ = '"';
  return p;
}

std::string lotus_text(std::string_view text) {
  // Made for the longest case, the text plus two quotes, then cut to what was written once
  // trailing blanks are gone.
  std::string t(text.size() + 2, '"');
  t.resize(static_cast<std::size_t>(put_lotus_text(t.data(), text) - t.data()));
  return t;
}

report_output::EscBox esc_box(ToolkitsRun& run, ReportOutput& out) {
  // Quit leaves by exception, so it unwinds through the caller's write function.
  return report_output::EscBox(run.frame, out, report_output::EscBoxVariant::Toolkits,
                               [] { throw lib::ReturnToMenu{}; });
}

bool screen_page_pause() {
  lib::VIDPRINT("Press any key, <Esc> to Quit", 24, 25, platform::video().colour());
  return platform::wait_key() != platform::keys::Esc;
}

double balance_of(const data::ChartRecord& r, int index) {
  switch (index) {
    case 0: return r.Book;
    case 1: return r.Adjusted;
    case 2: return r.Report;
    case 3: return r.Tax;
    case 10: return r.ReportHistory;
    case 11: return r.TaxHistory;
    // Numbers 4 to 9 are History 0 to 5; at() throws for a number outside the array, including a
    // negative one.
    default: return r.History.at(static_cast<std::size_t>(index - 4));
  }
}

char* put_amount_text(char* p, double cents) {
  // Also catches negative zero, which would otherwise not compare as below zero but still reach
  // the digit code.
  if (cents == 0) {
    *p++ = ' ';
    *p++ = '0';
    return p;
  }
  // Whole cents, as a chart holds them: their digits go straight into the
  // line, as number_write_form writes them (12.5, .05), with the sign in front.
  if (std::fabs(cents) < 1e13) {
    // The bound above keeps this conversion in range, and the comparison sends amounts with a
    // fraction of a cent to the slower path.
    const auto whole = static_cast<long long>(cents);
    if (static_cast<double>(whole) == cents) {
      const auto n = static_cast<unsigned long long>(whole < 0 ? -whole : whole);
      *p++ = whole < 0 ? '-' : ' ';
      // Below 100 cents no digit stands before the point: 1250 gives " 12.5", 1200 gives " 12" and
      // -5 gives "-.05".
      if (n >= 100) p = std::to_chars(p, p + 20, n / 100).ptr;
      const auto hundredths = static_cast<int>(n % 100);
      if (hundredths != 0) {
        *p++ = '.';
        *p++ = static_cast<char>('0' + hundredths / 10);
        if (hundredths % 10 != 0) *p++ = static_cast<char>('0' + hundredths % 10);
      }
      return p;
    }
  }
  const std::string digits = data::number_write_form(cents / 100.0);
  std::size_t length = digits.size();
  for (std::size_t i = 0; i < digits.size(); ++i)
    if (digits[i] == '.') length = std::min(length, i + 3);
  if (digits[0] != '-') *p++ = ' ';
  return std::copy_n(digits.data(), length, p);
}

std::string format_amount_text(double cents) {
  char text[kAmountTextRoom];
  return std::string(text, put_amount_text(text, cents));
}

}  // namespace kova::yearend
