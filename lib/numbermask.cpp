#include "lib/numbermask.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace kova::lib {

namespace {

using Layout = NumberMask::Layout;

Layout parse(std::string_view mask) {
  Layout f;
  const char* const text = mask.data();
  const std::size_t size = mask.size();
  std::size_t i = 0;
  while (i < size && text[i] != '#' && text[i] != '.') ++i;
  f.prefix_end = f.suffix_start = i;
  if (i == size) return f;
  // The positions are counted by their places in the mask.
  const std::size_t whole = i;
  bool commas = false;
  for (; i < size && (text[i] == '#' || text[i] == ','); ++i) commas = commas || text[i] == ',';
  f.int_positions = static_cast<int>(i - whole);
  f.commas = commas;
  if (i < size && text[i] == '.') {
    f.point = true;
    const std::size_t first = ++i;
    while (i < size && text[i] == '#') ++i;
    f.decimals = static_cast<int>(i - first);
  }
  if (i < size && text[i] == '-') {
    f.trailing_minus = true;
    ++i;
  }
  f.suffix_start = i;
  return f;
}

// 10 to the power n; exact for the decimals a mask has.
double power_of_ten(int n) {
  static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                       1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
  return n >= 0 && n <= 18 ? kPowers[n] : std::pow(10.0, n);
}

// std::round of a value that is not negative (or not a number), without a
// call: below 2^52 the fraction is exact, from there every double is whole.
double rounded(double x) {
  if (!(x < 4503599627370496.0)) return x;
  const auto whole = static_cast<double>(static_cast<std::int64_t>(x));
  return x - whole >= 0.5 ? whole + 1 : whole;
}

// The field of a value from its digits (those of the rounded, scaled
// magnitude, "0" for none), built from its right end.
std::string assembled(std::string_view prefix, std::string_view suffix, const Layout& f,
                      std::string_view digits, bool negative) {
  const auto decimals = static_cast<std::size_t>(f.decimals);
  // Room for the digits with their commas, the zeros before the decimals,
  // the point and the signs.
  std::string room;
  char held[128];
  char* buf = held;
  const std::size_t size = digits.size() + digits.size() / 3 + decimals + 8;
  if (size > sizeof held) {
    room.resize(size);
    buf = room.data();
  }
  char* const end = buf + size;
  char* p = end;
  if (f.trailing_minus) *--p = negative ? '-' : ' ';
  const char* d = digits.data() + digits.size();
  for (std::size_t i = 0; i < decimals; ++i) *--p = d > digits.data() ? *--d : '0';
  if (f.point) *--p = '.';
  const char* const whole_end = p;
  // The whole part: its digits, or a 0 when there are none and the field
  // has places for it, with a comma before each full group of three.
  if (d == digits.data() && f.int_positions > 0) *--p = '0';
  for (int n = 0; d > digits.data(); ++n) {
    if (f.commas && n > 0 && n % 3 == 0) *--p = ',';
    *--p = *--d;
  }
  if (negative && !f.trailing_minus) *--p = '-';
  const auto shown = static_cast<std::size_t>(whole_end - p);
  const auto positions = static_cast<std::size_t>(f.int_positions);
  // A value too wide for its field is given whole after a "%".
  const std::size_t lead = shown > positions ? 1 : positions - shown;
  const auto body = static_cast<std::size_t>(end - p);
  std::string out(prefix.size() + lead + body + suffix.size(), ' ');
  char* o = std::copy(prefix.begin(), prefix.end(), out.data());
  if (shown > positions) *o = '%';
  o = std::copy(p, end, o + lead);
  std::copy(suffix.begin(), suffix.end(), o);
  return out;
}

std::string formatted(std::string_view mask, const Layout& f, double value) {
  const std::string_view prefix = mask.substr(0, f.prefix_end), suffix = mask.substr(f.suffix_start);
  const double scaled = rounded(std::fabs(value) * power_of_ten(f.decimals));
  const bool negative = value < 0 && scaled != 0;
  // The digits as "%.0f" writes them; those below 10^18 by whole number.
  char buf[400];
  std::size_t count = 0;
  if (scaled < 1e18) {
    count = static_cast<std::size_t>(
        std::to_chars(buf, buf + sizeof buf, static_cast<std::uint64_t>(scaled)).ptr - buf);
  } else {
    const int n = std::snprintf(buf, sizeof buf, "%.0f", scaled);
    count = std::min(static_cast<std::size_t>(std::max(n, 0)), sizeof buf - 1);
  }
  // A zero has no digits: the field shows its zeros by its places.
  const std::string_view digits =
      count == 1 && buf[0] == '0' ? std::string_view() : std::string_view(buf, count);
  return assembled(prefix, suffix, f, digits, negative);
}

}  // namespace

std::string format_number(std::string_view mask, double value) {
  return formatted(mask, parse(mask), value);
}

NumberMask::NumberMask(std::string_view mask) : mask_(mask), layout_(parse(mask)) {}

std::string NumberMask::format(double value) const { return formatted(mask_, layout_, value); }

std::string format_text(std::string_view mask, std::string_view text) {
  const auto open = mask.find('\\');
  const auto close = open == std::string_view::npos ? open : mask.find('\\', open + 1);
  if (close == std::string_view::npos) return std::string(mask);
  std::string out(mask.substr(0, open));
  const std::size_t width = close - open + 1;
  out += text.substr(0, width);
  out.append(width - std::min(width, text.size()), ' ');
  out += mask.substr(close + 1);
  return out;
}

void append_cents(std::string& into, double cents) {
  // Whole cents below 10^11, the amounts of a report, fill the mask's
  // eleven places without "%": their digits go straight into the field.
  if (std::fabs(cents) < 1e11 && static_cast<double>(static_cast<std::int64_t>(cents)) == cents) {
    const auto whole_cents = static_cast<std::uint64_t>(std::fabs(cents));
    const auto hundredths = static_cast<unsigned>(whole_cents % 100);
    into.append(kAmountMask.size(), ' ');
    char* p = into.data() + into.size();
    *--p = cents < 0 ? '-' : ' ';
    *--p = static_cast<char>('0' + hundredths % 10);
    *--p = static_cast<char>('0' + hundredths / 10);
    *--p = '.';
    // The units three digits at a time, a comma before each full group.
    for (std::uint64_t units = whole_cents / 100;; *--p = ',') {
      auto group = static_cast<unsigned>(units % 1000);
      units /= 1000;
      if (units == 0) {
        do {
          *--p = static_cast<char>('0' + group % 10);
          group /= 10;
        } while (group > 0);
        return;
      }
      *--p = static_cast<char>('0' + group % 10);
      *--p = static_cast<char>('0' + group / 10 % 10);
      *--p = static_cast<char>('0' + group / 100);
    }
  }
  static const NumberMask kAmounts(kAmountMask);
  into += kAmounts.format(cents / 100.0);
}

std::string format_cents(double cents) {
  std::string out;
  append_cents(out, cents);
  return out;
}

}  // namespace kova::lib
