/*
 * Prints a block of review comments for each ratio whose variance passes a threshold, with a
 * separate rule for the Z-score. COMMENTRPT builds a CommentRun, which turns a ratio number and a
 * sign into a three-character key and has ArComments collect the lines filed under it. On the
 * screen each block waits for a key; on paper the blocks run on, with page breaks between them,
 * and Esc ends either. READPCT and threshold_of supply the threshold that the set-up carries.
 */
#include "reports/commentrpt.h"

#include <cstdlib>

#include "lib/numbermask.h"
#include "lib/vidprint.h"
#include "platform/dos.h"
#include "platform/keyboard.h"
#include "platform/video.h"

namespace kova::reports {

namespace {

// Each label is 29 characters wide, so the variance printed after it starts at column 30, under
// its heading.
const std::string kLabels[kRatios] = {
    " 1. Current Ratio            ", " 2. Days Sales in Receivables",
    " 3. Days Cost of Sales in Inv", " 4. Gross Profit Percentage  ",
    " 5. Days Payable Outstanding ", " 6. Altman Z-score           ",
};
constexpr int kZScore = 6;
// A Z-score below 2.6, taken at 32-bit precision, is low; one of 4 or more
// is sound whatever its change.
constexpr double kLowZScore = static_cast<double>(2.6f);
constexpr double kSoundZScore = 4;
constexpr int kCommentWidth = 80;
constexpr int kPageLines = 50;
constexpr int kHeadingLines = 11;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// BASIC's VAL: the leading number of a text (blanks before it skipped), 0
// when there is none.
double leading_number(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return 0;
  std::string number;
  if (text[i] == '+' || text[i] == '-') number += text[i++];
  while (i < text.size() && is_digit(text[i])) number += text[i++];
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    while (i < text.size() && is_digit(text[i])) number += text[i++];
  }
  // A sign or a point without a digit is not a number.
  if (number.find_first_of("0123456789") == std::string::npos) return 0;
  // The exponent counts only when a digit follows: "5E+" gives 5, "5D2" gives 500. BASIC's D is
  // stored as e, the form strtod reads.
  if (i + 1 < text.size() &&
      (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (text[j] == '+' || text[j] == '-') exponent += text[j++];
    const std::size_t digits = j;
    while (j < text.size() && is_digit(text[j])) exponent += text[j++];
    if (j > digits) number += exponent;
  }
  return std::strtod(number.c_str(), nullptr);
}

std::string threshold_text(float threshold) {
  return lib::format_number("##.#%", static_cast<double>(threshold));
}

class CommentRun {
 public:
  CommentRun(const TevSetup& setup, const KeptValues& kept)
      : s_(setup), kept_(kept), comments_(setup.frame.block().ProgramPath + "ARCOMS.SYS") {}

  void run();

 private:
  void COMMENTSCREEN();
  void COMMENTHEAD();
  void COMMENTBLK(const std::string& key, int ratio);
  void comment_line(const std::string& text);
  // Ratio 1 below its range gives "01-". The ratio must have one digit, since block() compares
  // exactly three characters.
  static std::string key_of(int ratio, char sign) {
    return "0" + std::to_string(ratio) + std::string(1, sign);
  }

  const TevSetup& s_;
  const KeptValues& kept_;
  ArComments comments_;
  int line_count_ = 0;
  platform::Key last_key_;
};

void CommentRun::run() {
  const double p = static_cast<double>(s_.threshold);
  if (s_.on_screen()) {
    COMMENTSCREEN();
  } else {
    printing_screen(s_);
    lib::VIDPRINT("   <Esc> to Quit", 14, 30, s_.frame.normal_attr());
    COMMENTHEAD();
  }
  bool quit = false;
  for (int r = 1; r < kZScore && !quit; ++r) {
    const double v = kept_.RatioVariances[static_cast<std::size_t>(r - 1)];
    // Both tests are strict: at a threshold of 10, a variance of 10 prints nothing, 10.5 takes the
    // "+" block and -12 the "-" block.
    if (v < -p) COMMENTBLK(key_of(r, '-'), r);
    if (v > p) COMMENTBLK(key_of(r, '+'), r);
    quit = last_key_ == platform::keys::Esc;
    // The page is broken only between ratios, so a block that starts on a page is not split by
    // this test however long it is.
    if (!quit && r >= 2 && !s_.on_screen() && line_count_ > kPageLines) {
      s_.out.form_feed();
      COMMENTHEAD();
    }
  }
  if (!quit) {
    // For the Z-score the sign in the key does not follow the variance. 2.1 takes "06-"; 3.1 with
    // a falling score takes "06+"; 3.1 with a rising one prints nothing.
    const double z = kept_.ZScoreNow;
    if (z < kLowZScore)
      COMMENTBLK(key_of(kZScore, '-'), kZScore);
    else if (z < kSoundZScore && kept_.ZScoreChange < 0)
      COMMENTBLK(key_of(kZScore, '+'), kZScore);
  }
  // Reached after Esc too, so a sheet already begun is ejected and the message on row 14 is wiped.
  if (!s_.on_screen()) s_.out.form_feed();
  s_.out.flush();
  lib::VIDPRINT(std::string(22, ' '), 14, 30, s_.frame.normal_attr());
}

void CommentRun::COMMENTSCREEN() {
  lib::Frame& frame = s_.frame;
  const std::uint8_t normal = frame.normal_attr();
  auto& v = platform::video();
  v.clear_screen(normal);
  lib::VIDPRINT("                    Analytical Ratios and Variances", 1, 1, normal);
  lib::VIDPRINT(s_.balance_text + "                                       Variance of + or - " +
                    threshold_text(s_.threshold),
                2, 1, normal);
  lib::VIDPRINT("                             Variance", 3, 1, normal);
  lib::VIDPRINT("Analytical Ratio             (Act-Est)     Analytical Comments", 4, 1, normal);
  lib::VIDPRINT(std::string(79, '-'), 5, 1, normal);
  v.set_colour(frame.block().NormalFg, frame.block().NormalBg);
  // Leaves the cursor on row 6, just below the five heading rows.
  v.locate(6, 1);
}

void CommentRun::COMMENTHEAD() {
  auto& out = s_.out;
  heading_top(s_, "VARIANCES WITH REVIEW COMMENTS");
  out.line(std::string(54, ' ') + "Variances of + or - " + threshold_text(s_.threshold));
  out.line("                             Variance ");
  out.line(
      "Analytical Ratio             (Act-Est) Analytical Comments                      "
      "Explanations / Results of Investigations");
  out.line(std::string(130, '='));
  out.line(" ");
  // Set, not added to, so every page starts from the same count. The 11 takes in the lines of
  // heading_top().
  line_count_ = kHeadingLines;
}

// On paper a comment is followed by a ruled space from column 81 for the
// auditor's answer; a comment longer than its 80 columns is printed whole
// and the rule follows it at once.
void CommentRun::comment_line(const std::string& text) {
  if (s_.on_screen()) {
    s_.out.line(text);
  } else {
    const std::size_t width = kCommentWidth;
    // The lengths are unsigned, so they are compared before subtracting: 80 minus 95 would wrap to
    // a huge count. A comment of 30 characters gets 50 blanks before the rule.
    s_.out.line(text + std::string(width > text.size() ? width - text.size() : 0, ' ') +
                std::string(45, '_'));
  }
  ++line_count_;
}

void CommentRun::COMMENTBLK(const std::string& key, int ratio) {
  auto& out = s_.out;
  out.print(
      kLabels[ratio - 1] +
      lib::format_number("####.##-%", kept_.RatioVariances[static_cast<std::size_t>(ratio - 1)]));
  if (ratio == kZScore)
    out.print("     Z-score =" + lib::format_number("####.##-", kept_.ZScoreNow));
  out.line();
  // A key without a block gives no lines; the ratio and its variance are still printed.
  const std::vector<std::string> lines = comments_.block(key);
  out.line();
  for (const std::string& l : lines) comment_line(l);
  if (s_.on_screen()) {
    // Pending text is flushed before the prompt and the wait, so that the reader has the whole
    // block in view. The screen is then redrawn for the next ratio.
    out.flush();
    lib::VIDPRINT("Press any key, <Esc> to Quit ", 24, 23, s_.frame.normal_attr());
    last_key_ = platform::wait_key();
    COMMENTSCREEN();
  } else {
    out.line(" ");
    ++line_count_;
    // No prompt is shown on paper; the key picked up here is what run() tests for Esc.
    last_key_ = platform::inkey();
  }
}

}  // namespace

float threshold_of(std::string_view percent_sys) {
  // Without a line end the search gives npos and substr takes the whole text; the comma below
  // works the same way. "12.5,3" gives 12.5.
  const std::string_view first_line = percent_sys.substr(0, percent_sys.find_first_of("\r\n"));
  const float threshold =
      static_cast<float>(leading_number(first_line.substr(0, first_line.find(','))));
  return threshold == 0 ? 10.0f : threshold;
}

float READPCT(const std::string& program_path) {
  platform::TextFile file;
  if (!file.open(program_path + "PERCENT.SYS", platform::TextFile::Mode::Input)) return 10;
  return threshold_of(file.eof() ? std::string() : file.read_line());
}

const std::vector<std::string>& ArComments::lines() {
  if (read_) return lines_;
  // Marked as read before the open, so a file that fails to open is not tried again and simply has
  // no comments.
  read_ = true;
  platform::TextFile file;
  if (!file.open(name_, platform::TextFile::Mode::Input)) return lines_;
  while (!file.eof()) lines_.push_back(file.read_line());
  return lines_;
}

std::vector<std::string> ArComments::block(std::string_view key) {
  const std::vector<std::string>& all = lines();
  std::vector<std::string> out;
  auto starts = [](const std::string& line, std::string_view three) {
    return line.size() >= 3 && std::string_view(line).substr(0, 3) == three;
  };
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (!starts(all[i], key)) continue;
    // Stops on the "END" line, which the outer loop then steps over to look for further blocks
    // with the key. Any line beginning with "END" closes a block, and a line beginning with
    // another key inside a block is taken as comment text.
    for (++i; i < all.size() && !starts(all[i], "END"); ++i) out.push_back(all[i]);
  }
  return out;
}

void COMMENTRPT(const TevSetup& setup, const KeptValues& kept) { CommentRun(setup, kept).run(); }

}  // namespace kova::reports
