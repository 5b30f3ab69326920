#include "reports/ratioset.h"

#include <algorithm>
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

// The number of a code written as two digits, else -1.
int two_digit_code(std::string_view code) {
  if (code.size() != 2 || code[0] < '0' || code[0] > '9' || code[1] < '0' || code[1] > '9')
    return -1;
  return (code[0] - '0') * 10 + (code[1] - '0');
}

bool enough(double x) { return std::fabs(x) >= 0.01; }

// The named sums of one year, as the ratio formulas name them.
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

void ReviewSums::add(std::string_view record) {
  // The sign of each code's sums: 0 for a code no ratio uses, -1 for the
  // codes of credit balances.
  static const std::array<int, 100> kSigns = [] {
    std::array<int, 100> signs{};
    for (const CodeGroup& g : kGroups)
      for (int code : g.codes) signs[static_cast<std::size_t>(code)] = g.turned ? -1 : 1;
    return signs;
  }();
  // The code's value chooses a group and the two characters must be one of
  // its codes: each code of the groups lies in the range its group is
  // chosen by, so the two characters alone decide. A blank or one-digit
  // code ("2 ") matches none.
  const int code = two_digit_code(data::stored_review_code(record));
  if (code < 0 || kSigns[static_cast<std::size_t>(code)] == 0) return;
  data::add_stored_balances(record, kSigns[static_cast<std::size_t>(code)],
                            sums_[static_cast<std::size_t>(code)]);
}

ReviewSums DATAPASS(const platform::RecordFile& chart, std::int64_t records,
                    const std::function<void()>& poll) {
  // Blocks small enough to be summed while the processor still holds them.
  constexpr std::int64_t kBlock = 1024;
  constexpr auto kLength = static_cast<std::size_t>(data::kChartRecordLength);
  ReviewSums sums;
  records = std::min(records, chart.record_count() + (chart.size_bytes() % kLength != 0));
  std::string bytes;
  for (std::int64_t first = 1; first <= records; first += kBlock) {
    const std::int64_t count = std::min(kBlock, records - first + 1);
    chart.get_range(first, count, bytes);
    const std::string_view block(bytes);
    for (std::int64_t i = 0; i < count; ++i) {
      poll();
      const auto offset = static_cast<std::size_t>(i) * kLength;
      sums.add(offset < block.size() ? block.substr(offset, kLength) : std::string_view());
    }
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
