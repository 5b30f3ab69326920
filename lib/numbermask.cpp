#include "lib/numbermask.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kova::lib {

namespace {

struct Field {
  std::string_view prefix, suffix;
  int int_positions = 0;  // "#" and "," before the point
  int decimals = 0;
  bool commas = false;
  bool point = false;
  bool trailing_minus = false;
};

Field parse(std::string_view mask) {
  Field f;
  const auto start = mask.find_first_of("#.");
  if (start == std::string_view::npos) {
    f.prefix = mask;
    return f;
  }
  f.prefix = mask.substr(0, start);
  std::size_t i = start;
  for (; i < mask.size() && (mask[i] == '#' || mask[i] == ','); ++i) {
    ++f.int_positions;
    if (mask[i] == ',') f.commas = true;
  }
  if (i < mask.size() && mask[i] == '.') {
    f.point = true;
    for (++i; i < mask.size() && mask[i] == '#'; ++i) ++f.decimals;
  }
  if (i < mask.size() && mask[i] == '-') {
    f.trailing_minus = true;
    ++i;
  }
  f.suffix = mask.substr(i);
  return f;
}

std::string with_commas(const std::string& digits) {
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace

std::string format_number(std::string_view mask, double value) {
  const Field f = parse(mask);
  const double scaled = std::round(std::fabs(value) * std::pow(10.0, f.decimals));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", scaled);
  std::string digits = buf;
  const auto decimals = static_cast<std::size_t>(f.decimals);
  if (digits.size() <= decimals) digits = std::string(decimals + 1 - digits.size(), '0') + digits;
  const auto split = digits.size() - decimals;
  std::string whole = digits.substr(0, split);
  const std::string fraction = digits.substr(split);
  if (whole == "0" && f.int_positions == 0) whole.clear();
  if (f.commas) whole = with_commas(whole);
  const bool negative = value < 0 && scaled != 0;
  if (negative && !f.trailing_minus) whole = "-" + whole;
  const auto positions = static_cast<std::size_t>(f.int_positions);
  whole =
      whole.size() > positions ? "%" + whole : std::string(positions - whole.size(), ' ') + whole;
  std::string out(f.prefix);
  out += whole;
  if (f.point) out += "." + fraction;
  if (f.trailing_minus) out += negative ? '-' : ' ';
  out += f.suffix;
  return out;
}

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

std::string format_cents(double cents) { return format_number(kAmountMask, cents / 100.0); }

}  // namespace kova::lib
