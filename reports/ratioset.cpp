#include "reports/ratioset.h"

#include <cmath>
#include <initializer_list>

namespace kova::reports {

namespace {

// The review codes of the eight groups; `turned` for the credit groups.
struct CodeGroup {
  std::initializer_list<int> codes;
  bool turned;
};

const CodeGroup kGroups[] = {
    {{2, 4, 6, 8}, false},                 // 1 current assets
    {{10, 12, 14, 16, 18, 20, 22}, false}, // 2 non-current assets
    {{24, 26, 28, 30, 32}, true},          // 3 current liabilities
    {{34, 36}, true},                      // 4 non-current liabilities
    {{38, 40, 42, 44}, true},              // 5 owners' equity
    {{60, 62, 64, 74}, true},              // 6 income
    {{66, 68, 70, 72, 76, 78, 80}, false}, // 7 expenses
    {{91, 92, 93}, false},                 // 8 memo
};

// The group of a code's value: 0 < v < 10 is 1, below 24 2 (a blank or zero
// code too), below 34 3, below 38 4, below 60 5, below 66 or 74 6, below 90
// 7, below 94 8; otherwise none (-1). Groups from 0.
int group_of(int value) {
  if (value > 0 && value < 10) return 0;
  if (value < 24) return 1;
  if (value < 34) return 2;
  if (value < 38) return 3;
  if (value < 60) return 4;
  if (value < 66 || value == 74) return 5;
  if (value < 90) return 6;
  if (value < 94) return 7;
  return -1;
}

// BASIC's VAL of the stored code: leading blanks skipped, the digits up to
// the first other character.
int code_value(std::string_view code) {
  std::size_t i = code.find_first_not_of(' ');
  int value = 0;
  for (; i < code.size() && code[i] >= '0' && code[i] <= '9'; ++i) value = value * 10 + (code[i] - '0');
  return value;
}

// The number of a code written as two digits, else -1.
int two_digit_code(std::string_view code) {
  if (code.size() != 2 || code[0] < '0' || code[0] > '9' || code[1] < '0' || code[1] > '9')
    return -1;
  return (code[0] - '0') * 10 + (code[1] - '0');
}

bool enough(double x) { return std::fabs(x) >= 0.01; }

// The named sums of one year (Part of the ratios' vocabulary).
struct Year {
  double CA = 0, NCA = 0, CL = 0, NCL = 0, EQ = 0, INC = 0, EXP = 0;
  double AR = 0, QA = 0, INV = 0, FA = 0, AD = 0, PE = 0;
  double S = 0, C60 = 0, C62 = 0, COS = 0, DEP = 0, RM = 0, INT = 0, TAX = 0;
  double DIV = 0, PRICE = 0, SHARES = 0;
  double NI = 0, OE = 0, WC = 0, TA = 0;
};

Year year_sums(const ReviewSums& sums, int kind) {
  Year y;
  const auto sum = [&](int group) {
    double total = 0;
    for (int code : kGroups[group].codes) total += sums.of(code, kind);
    return total;
  };
  const auto c = [&](int code) { return sums.of(code, kind); };
  y.CA = sum(0);
  y.NCA = sum(1);
  y.CL = sum(2);
  y.NCL = sum(3);
  y.EQ = sum(4);
  y.INC = sum(5);
  y.EXP = sum(6);
  y.AR = c(2);
  y.QA = c(2) + c(4);
  y.INV = c(6);
  y.FA = c(10) + c(12) + c(14) + c(16) + c(18) + c(20);
  y.AD = c(18);
  y.PE = c(16) + c(20);  // from group 2a, which leaves code 14 out
  y.C60 = c(60);
  y.C62 = c(62);
  y.S = y.C60 + y.C62;
  y.COS = c(66);
  y.DEP = c(70);
  y.RM = c(72);
  y.INT = c(76);
  y.TAX = c(78);
  y.DIV = c(91);
  y.PRICE = c(92);
  y.SHARES = c(93);
  y.NI = y.INC - y.EXP;
  y.OE = y.EQ + y.NI;
  y.WC = y.CA - y.CL;
  y.TA = y.CA + y.NCA;
  return y;
}

// The thirty ratios of a year from its sums and the prior year's (p).
std::array<double, kRatios> ratios_of(const Year& y, const Year& p) {
  std::array<double, kRatios> r{};
  const auto set = [&r](int n, bool when, auto value) {
    if (when) r[static_cast<std::size_t>(n - 1)] = value();
  };
  const auto at = [&r](int n) { return r[static_cast<std::size_t>(n - 1)]; };
  set(1, y.CL != 0, [&] { return y.CA / y.CL; });
  set(2, enough(y.CL), [&] { return y.QA / y.CL; });
  set(3, enough(y.WC) && enough(p.INV), [&] { return (y.INV + p.INV) / (y.WC * 2); });
  set(4, enough(y.WC) && enough(p.AR), [&] { return (y.AR + p.AR) / (y.WC * 2); });
  set(5, enough(y.WC), [&] { return y.NCL / y.WC; });
  set(6, enough((y.AR + p.AR) / 2) && enough(p.AR), [&] {
    const double credit = y.C60 / (y.AR + p.AR) * 2;
    return enough(credit) ? credit : y.C62 / (y.AR + p.AR) * 2;
  });
  set(7, enough(y.S), [&] { return y.AR / y.S * 365; });
  set(8, enough(y.INV + p.INV) && enough(p.INV), [&] { return y.COS / (y.INV + p.INV) * 2; });
  set(9, enough(y.COS), [&] { return y.INV / y.COS * 365; });
  set(10, enough(at(9)), [&] { return at(7) + at(9); });
  const bool pe = enough(y.PE + p.PE) && enough(p.PE);
  set(11, pe, [&] { return y.DEP / (y.PE + p.PE) * 200; });
  set(12, pe, [&] { return -((y.AD + p.AD) / 2) / (y.PE + p.PE) * 200; });
  set(13, pe, [&] { return y.RM / (y.PE + p.PE) * 200; });
  set(14, enough(y.TA), [&] { return (y.CL + y.NCL) / y.TA; });
  set(15, enough(y.OE), [&] { return (y.NCL + y.CL) / y.OE; });
  set(16, enough(y.S), [&] { return y.NI / y.S * 100; });
  set(17, enough(p.TA), [&] { return y.S / p.TA; });
  set(18, enough((y.WC + p.WC) / 2) && enough(p.WC), [&] { return y.S / ((y.WC + p.WC) / 2); });
  set(19, enough(y.S), [&] { return (y.C60 + (y.C62 - y.COS)) / y.S * 100; });
  set(20, enough(y.TA + p.TA) && enough(p.TA), [&] { return y.NI / (y.TA + p.TA) * 200; });
  set(21, enough(y.OE), [&] { return y.TA / y.OE; });
  set(22, enough(p.OE), [&] { return y.NI / p.OE * 100; });
  set(23, enough(y.NI), [&] { return (1 - y.DIV / y.NI) * 100; });
  set(24, enough(at(23)), [&] { return at(22) * at(23) / 100; });
  set(25, y.SHARES != 0 && y.NI != 0, [&] { return y.PRICE * y.SHARES / (y.NI * 100); });
  set(26, enough(y.PRICE) && enough(y.SHARES),
      [&] { return y.DIV / (y.SHARES * y.PRICE) * 10000; });
  set(27, (y.OE + p.OE) / 2 != 0, [&] { return ((y.FA + p.FA) / 2) / ((y.OE + p.OE) / 2); });
  set(28, enough(y.SHARES), [&] { return y.OE / y.SHARES; });
  set(29, enough(y.NI + y.INT), [&] { return y.INT / (y.NI + y.INT) * 100; });
  set(30, enough(y.INT), [&] { return (y.NI + y.TAX + y.INT) / y.INT; });
  return r;
}

}  // namespace

double balance_of_kind(const data::ChartRecord& a, int kind) {
  switch (kind) {
    case 1: return a.Book;
    case 2: return a.Adjusted;
    case 3: return a.Report;
    case 4: return a.Tax;
    case 11: return a.ReportHistory;
    case 12: return a.TaxHistory;
    default:
      return kind >= 5 && kind <= 10 ? a.History[static_cast<std::size_t>(kind - 5)] : 0;
  }
}

void ReviewSums::add(const data::ChartRecord& account) {
  const int group = group_of(code_value(account.ReviewCode));
  if (group < 0) return;
  const int code = two_digit_code(account.ReviewCode);
  const CodeGroup& g = kGroups[group];
  bool listed = false;
  for (int c : g.codes) listed = listed || c == code;
  if (!listed) return;
  auto& sums = sums_[static_cast<std::size_t>(code)];
  for (int kind = 1; kind <= kBalanceKinds; ++kind) {
    const double value = balance_of_kind(account, kind);
    sums[static_cast<std::size_t>(kind - 1)] += g.turned ? -value : value;
  }
}

ReviewSums DATAPASS(const data::ChartReader& chart, std::int64_t records,
                    const std::function<void()>& poll) {
  ReviewSums sums;
  data::ChartRecord account;
  for (std::int64_t n = 1; n <= records; ++n) {
    poll();
    chart.READCHART(n, account);
    sums.add(account);
  }
  return sums;
}

int year_field(int year, int balance) {
  if (year == 1) return balance + 1;
  if (year == 2) return balance == 1 ? 5 : balance == 2 ? 11 : 12;
  return year <= kRatioYears ? year + 3 : 0;
}

RatioTable RATIOSET(const ReviewSums& sums, int balance) {
  RatioTable table{};
  Year next = year_sums(sums, year_field(1, balance));
  for (int y = 1; y <= kRatioYears; ++y) {
    const Year current = next;
    next = year_sums(sums, year_field(y + 1, balance));
    table[static_cast<std::size_t>(y - 1)] = ratios_of(current, next);
  }
  return table;
}

}  // namespace kova::reports
