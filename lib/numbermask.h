// Number masks: the printed and shown form of amounts and ratios. A mask is
// a field of "#" digit positions with an optional "," (thousands
// separators; the comma itself takes one position), "." (decimal point)
// and a trailing "-" (the sign after the number: "-" for a negative value,
// a blank otherwise), with literal text before and after it, as in
// "##########,.##-" or "(" + "############," + ")".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kova::lib {

// The value rounded to the mask's decimals (halves away from zero) and
// right-aligned in the field; without a trailing "-" a negative value's
// minus takes a digit position in front. A value too wide for the field is
// given whole with "%" in front.
std::string format_number(std::string_view mask, double value);

// A mask read once, for a report that shows many values through it:
// format() gives what format_number gives for the mask.
class NumberMask {
 public:
  explicit NumberMask(std::string_view mask);
  std::string format(double value) const;

  // Where the parts of a mask stand.
  struct Layout {
    std::size_t prefix_end = 0, suffix_start = 0;  // the text before and after the field
    int int_positions = 0;                          // "#" and "," before the point
    int decimals = 0;
    bool commas = false, point = false, trailing_minus = false;
  };

 private:
  std::string mask_;
  Layout layout_;
};

// A string field: "\" + n blanks + "\" takes the first n + 2 characters of
// the text, blank-padded when it is shorter; text before and after the
// field is printed as it stands ("  \      \").
std::string format_text(std::string_view mask, std::string_view text);

// The mask of amounts on screens and reports: cents / 100 with thousands
// commas, two decimals and a trailing minus.
inline constexpr std::string_view kAmountMask = "##########,.##-";
// Whole cents shown through kAmountMask.
std::string format_cents(double cents);
// The same added to the end of a text.
void append_cents(std::string& into, double cents);
// The same written over the mask's width of blanks at `field`, for whole
// cents below 10^11 (any amount a report prints); false, with nothing
// written, for other values, which only append_cents shows.
bool put_cents(char* field, double cents);

}  // namespace kova::lib
