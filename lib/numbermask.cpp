#include "lib/numbermask.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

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
  // Without a branch: which way a fraction goes cannot be foreseen.
  return whole + static_cast<double>(x - whole >= 0.5);
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the digits of a whole number so that they end at `p`,
// a comma before each full group of three when `commas`; gives where they
// start. Two digits at a time: the amounts of a report pass through here.
char* write_whole(std::uint64_t u, bool commas, char* p) {
  const auto pair = [&p](std::uint64_t two) {
    p -= 2;
    std::memcpy(p, kDigitPairs + two * 2, 2);
  };
  if (commas) {
    for (; u >= 1000; u /= 1000) {
      const std::uint64_t group = u % 1000;
      pair(group % 100);
      *--p = static_cast<char>('0' + group / 100);
      *--p = ',';
    }
  } else {
    for (; u >= 100; u /= 100) pair(u % 100);
  }
  if (u >= 100) {
    pair(u % 100);
    *--p = static_cast<char>('0' + u / 100);
  } else if (u >= 10) {
    pair(u);
  } else {
    *--p = static_cast<char>('0' + u);
  }
  return p;
}

// The digits of the rounded, scaled magnitude below 10^18, taken from the
// right.
class WholeDigits {
 public:
  explicit WholeDigits(std::uint64_t u) : u_(u) {}
  bool done() const { return u_ == 0; }
  char next() {
    const auto digit = static_cast<char>('0' + u_ % 10);
    u_ /= 10;
    return digit;
  }
  char* whole(bool commas, char* p) const { return write_whole(u_, commas, p); }

 private:
  std::uint64_t u_;
};

// The same as "%.0f" writes them, for any larger magnitude.
class TextDigits {
 public:
  explicit TextDigits(std::string_view digits) : digits_(digits) {}
  bool done() const { return digits_.empty(); }
  char next() {
    if (digits_.empty()) return '0';
    const char digit = digits_.back();
    digits_.remove_suffix(1);
    return digit;
  }
  char* whole(bool commas, char* p) const {
    for (std::size_t n = 0; n < digits_.size(); ++n) {
      if (commas && n > 0 && n % 3 == 0) *--p = ',';
      *--p = digits_[digits_.size() - 1 - n];
    }
    return p;
  }

 private:
  std::string_view digits_;
};

// Copies a mask's text before or after its field; as short as it is, a loop
// is quicker than a call.
char* put_text(std::string_view text, char* p) {
  for (const char c : text) *p++ = c;
  return p;
}

// The masked value from its digits, built from the right end of `buf`, of
// `size` bytes of blanks: room for the mask's texts, the digits with their
// commas, the decimals, the point, the signs and the blanks before them.
template <class Digits>
std::string assembled(std::string_view prefix, std::string_view suffix, const Layout& f,
                      Digits digits, bool negative, char* buf, std::size_t size) {
  char* const end = buf + size;
  char* p = end - suffix.size();
  put_text(suffix, p);
  if (f.trailing_minus) *--p = negative ? '-' : ' ';
  for (int i = 0; i < f.decimals; ++i) *--p = digits.next();
  if (f.point) *--p = '.';
  const char* const whole_end = p;
  // The whole part: its digits, or a 0 when there are none and the field
  // has places for it.
  if (!digits.done()) p = digits.whole(f.commas, p);
  else if (f.int_positions > 0) *--p = '0';
  if (negative && !f.trailing_minus) *--p = '-';
  const auto shown = static_cast<std::size_t>(whole_end - p);
  const auto positions = static_cast<std::size_t>(f.int_positions);
  // The blanks before the digits are there already; a value too wide for
  // its field is given whole after a "%".
  if (shown > positions) *--p = '%';
  else p -= positions - shown;
  p -= prefix.size();
  put_text(prefix, p);
  return std::string(p, end);
}

// A value of more than 18 digits, or a mask longer than the masks of the
// reports, with room for the 309 digits of the largest double and their
// commas.
[[gnu::noinline]] std::string formatted_long(std::string_view mask, const Layout& f,
                                             double scaled, bool negative) {
  const std::string_view prefix = mask.substr(0, f.prefix_end), suffix = mask.substr(f.suffix_start);
  std::string room(mask.size() + 440, ' ');
  if (scaled < 1e18)
    return assembled(prefix, suffix, f, WholeDigits(static_cast<std::uint64_t>(scaled)), negative,
                     room.data(), room.size());
  char text[400];
  const int n = std::snprintf(text, sizeof text, "%.0f", scaled);
  const auto count = std::min(static_cast<std::size_t>(std::max(n, 0)), sizeof text - 1);
  return assembled(prefix, suffix, f, TextDigits({text, count}), negative, room.data(), room.size());
}

std::string formatted(std::string_view mask, const Layout& f, double value) {
  const double scaled = rounded(std::fabs(value) * power_of_ten(f.decimals));
  const bool negative = value < 0 && scaled != 0;
  constexpr std::size_t kShortMask = 64;
  if (!(scaled < 1e18) || mask.size() > kShortMask)
    return formatted_long(mask, f, scaled, negative);
  // Room for the mask and for 18 digits with their commas, a "%" and a
  // sign beyond it.
  char room[kShortMask + 32];
  std::memset(room, ' ', sizeof room);
  return assembled(mask.substr(0, f.prefix_end), mask.substr(f.suffix_start), f,
                   WholeDigits(static_cast<std::uint64_t>(scaled)), negative, room, sizeof room);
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

bool put_cents(char* field, double cents) {
  // Whole cents below 10^11, the amounts of a report, fill the mask's
  // eleven places without "%": their digits go straight into the field.
  if (!(std::fabs(cents) < 1e11 && static_cast<double>(static_cast<std::int64_t>(cents)) == cents))
    return false;
  const auto whole_cents = static_cast<std::uint64_t>(std::fabs(cents));
  const auto hundredths = static_cast<unsigned>(whole_cents % 100);
  char* p = field + kAmountMask.size();
  *--p = cents < 0 ? '-' : ' ';
  *--p = static_cast<char>('0' + hundredths % 10);
  *--p = static_cast<char>('0' + hundredths / 10);
  *--p = '.';
  write_whole(whole_cents / 100, true, p);
  return true;
}

void append_cents(std::string& into, double cents) {
  const std::size_t at = into.size();
  into.append(kAmountMask.size(), ' ');
  if (put_cents(into.data() + at, cents)) return;
  into.resize(at);
  static const NumberMask kAmounts(kAmountMask);
  into += kAmounts.format(cents / 100.0);
}

std::string format_cents(double cents) {
  std::string out;
  append_cents(out, cents);
  return out;
}

}  // namespace kova::lib
