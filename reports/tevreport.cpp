/*
 * Formats the heading texts and prints the top lines that both reports share, taking output,
 * client and prepared texts from one TevSetup.
 */
#include "reports/tevreport.h"

#include "data/fields.h"
#include "lib/qlxfunct.h"
#include "lib/vidprint.h"
#include "platform/clock.h"

namespace kova::reports {

namespace {

constexpr int kCentredWidth = 132;

std::string centred(std::string text) { return lib::CENTERTEXT(text, kCentredWidth); }

}  // namespace

// The texts are blank-padded to 17 characters, so the heading line keeps its length whichever type
// is chosen.
std::string balance_type_text(BalanceType type) {
  switch (type) {
    case BalanceType::Report: return "REPORT BALANCES  ";
    case BalanceType::Tax: return "TAX BALANCES     ";
    default: return "ADJUSTED BALANCES";
  }
}

std::string fye_text(const lib::ChainBlock& block) {
  // No blank is added between month and day, so FyeMonth has to bring its own.
  return block.FyeMonth + std::to_string(static_cast<int>(block.FyeDay)) + ", " +
         std::to_string(static_cast<int>(block.FyeYear));
}

std::string date_cell(const std::string& mmddyy, bool history) {
  // The empty test must come first, since the next ones read character 0. Both results fill 11
  // columns.
  if (history && (mmddyy.empty() || mmddyy[0] < '0' || mmddyy[0] > '9'))
    return std::string(11, ' ');
  return "   " + lib::slashed_date(mmddyy);
}

void heading_top(const TevSetup& setup, const std::string& report_name) {
  auto& out = setup.out;
  for (int i = 0; i < 3; ++i) out.line(" ");
  out.line(centred(data::padded(setup.client.Name, 40)));
  out.line("Run Date: " + platform::date_text() + std::string(40, ' ') + setup.fye_text +
           std::string(30, ' ') + setup.balance_text);
  out.line("Run Time: " + platform::time_text().substr(0, 5));
  out.line(centred(report_name));
}

void printing_screen(const TevSetup& setup) {
  setup.frame.SHOWTITLE(setup.frame.title);
  lib::VIDPRINT("Please Wait...Printing", 12, 30, setup.frame.normal_attr());
}

}  // namespace kova::reports
