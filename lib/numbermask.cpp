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

// The digits of a whole number held in a double, as "%.0f" writes them,
// into `buf`; their count.
std::size_t whole_digits(double scaled, char* buf, std::size_t size) {
  if (scaled < 1e18)
    return static_cast<std::size_t>(
        std::to_chars(buf, buf + size, static_cast<std::uint64_t>(scaled)).ptr - buf);
  const int n = std::snprintf(buf, size, "%.0f", scaled);
  return std::min(static_cast<std::size_t>(std::max(n, 0)), size - 1);
}

std::string formatted(std::string_view mask, const Layout& f, double value) {
  const std::string_view prefix = mask.substr(0, f.prefix_end), suffix = mask.substr(f.suffix_start);
  const double scaled = rounded(std::fabs(value) * power_of_ten(f.decimals));
  // The digits, with leading zeros up to one before the decimals.
  // Room for the 309 digits of the largest double after the zeros.
  const auto decimals = static_cast<std::size_t>(f.decimals);
  char held[400];
  std::string room;
  char* buf = held;
  std::size_t size = sizeof held;
  if (decimals + 320 > size) {
    room.assign(decimals + 320, '0');
    buf = room.data();
    size = room.size();
  }
  std::size_t count = whole_digits(scaled, buf + decimals + 1, size - decimals - 1);
  const char* digits = buf + decimals + 1;
  if (count <= decimals) {
    const std::size_t zeros = decimals + 1 - count;
    digits -= zeros;
    std::fill(buf + decimals + 1 - zeros, buf + decimals + 1, '0');
    count += zeros;
  }
  const std::size_t split = count - decimals;
  std::string_view whole(digits, split);
  const std::string_view fraction(digits + split, decimals);
  if (whole == "0" && f.int_positions == 0) whole = {};
  // The whole part as printed: a leading minus, the digits with their
  // commas; then the field, its width known before a character is written.
  const bool negative = value < 0 && scaled != 0;
  const bool lead_minus = negative && !f.trailing_minus;
  const std::size_t commas = f.commas && !whole.empty() ? (whole.size() - 1) / 3 : 0;
  const std::size_t shown = lead_minus + whole.size() + commas;
  const auto positions = static_cast<std::size_t>(f.int_positions);
  const std::size_t field = shown > positions ? shown + 1 : positions;
  std::string out(prefix.size() + field + (f.point ? 1 + decimals : 0) + f.trailing_minus +
                      suffix.size(),
                  ' ');
  char* p = std::copy(prefix.begin(), prefix.end(), out.data());
  if (shown > positions) *p++ = '%';
  else p += positions - shown;
  if (lead_minus) *p++ = '-';
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (commas && i > 0 && (whole.size() - i) % 3 == 0) *p++ = ',';
    *p++ = whole[i];
  }
  if (f.point) {
    *p++ = '.';
    p = std::copy(fraction.begin(), fraction.end(), p);
  }
  if (f.trailing_minus) *p++ = negative ? '-' : ' ';
  std::copy(suffix.begin(), suffix.end(), p);
  return out;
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
