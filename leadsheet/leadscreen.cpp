/*
 * Turns typed text into amounts and entry numbers, and asks for an account number with the chart
 * of accounts at hand. The account field and the pick list work as a loop: the list is shown, then
 * the field is asked again, until another key ends it. No state is kept here; colours, paths and
 * the exit key come from the frame's chain block.
 */
#include "leadsheet/leadscreen.h"

#include <cctype>
#include <cstdlib>

#include "chart/addaccount.h"
#include "data/fields.h"
#include "data/header.h"
#include "lib/popchart.h"
#include "lib/scrtop.h"

namespace kova::leadsheet {

double typed_value(std::string_view text) {
  // Blanks between digits are dropped, so "1 234.5" gives 1234.5; "12.5.3" stops at the second
  // point and gives 12.5.
  std::string number;
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return 0;
  if (text[i] == '-' || text[i] == '+') number += text[i++];
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ') continue;
    if (c == '.' && !point) {
      point = true;
    } else if (!std::isdigit(static_cast<unsigned char>(c))) {
      break;
    }
    number += c;
  }
  return std::strtod(number.c_str(), nullptr);
}

std::string typed_entry_number(char type, std::string_view digits) {
  std::string d(data::trimmed(digits));
  d.erase(0, d.find_first_not_of(' ') == std::string::npos ? d.size() : d.find_first_not_of(' '));
  // Longer numbers stay as typed: "1234" keeps its four digits, while no digits at all give "000".
  if (d.size() < 3) d.insert(0, 3 - d.size(), '0');
  return std::string(1, type) + d;
}

void chart_pick_list(lib::Frame& frame, const platform::RecordFile& chart,
                     const std::string& balance_code) {
  const auto& b = frame.block();
  int status = 0;
  lib::POPCHART(chart.dos_name(), " CHART OF ACCOUNTS ", balance_code, b.ListFg, b.ListBg,
                frame.header()[data::headr::Accounts], status, b);
}

int account_field(lib::Frame& frame, const platform::RecordFile& chart, int row, int col,
                  std::string& number, const std::string& balance_code) {
  const auto& b = frame.block();
  for (;;) {
    const int status = chart::edit_field(b, row, col, 8, number, "A", "L", 0, b.KeyinExitKey);
    if (status == 27) return 27;
    // An exit key of zero or less turns the pick list off.
    if (b.KeyinExitKey > 0 && status == b.KeyinExitKey) {
      chart_pick_list(frame, chart, balance_code);
      continue;
    }
    return 0;
  }
}

data::JournalFiles journal_files(const lib::ChainBlock& block) {
  return data::journal_files(block.DataPath, block.ClientExt);
}

std::string cents_text(double cents) {
  std::string text = lib::basic_str(cents);
  // BASIC's STR$ puts a blank where a minus would stand: " 1250" becomes "1250", and "-1250" is
  // left alone.
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  return text;
}

}  // namespace kova::leadsheet
