/*
 * Readies the printer for a report: it repeats a status check until the printer answers as ready
 * or the user gives up, then sends the set-up codes. An environment setting can skip the check,
 * but the codes are still sent.
 */
#include "lib/prncode.h"

#include <cctype>

#include "lib/vidprint.h"
#include "platform/environment.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/video.h"

namespace kova::lib {

namespace {

constexpr const char* kNotReady =
    " Printer NOT ready.  Check printer or CONFIG.SYS file.     Continue? (Y/N) Y  ";

// The not-ready question on line 23; true when the user answers to go on.
bool ask_to_check_again(const ChainBlock& block) {
  const std::uint8_t normal = platform::attribute(block.NormalFg, block.NormalBg);
  VIDPRINT(std::string(80, ' '), 23, 1, normal);
  VIDPRINT(kNotReady, 23, 1, platform::attribute(block.MessageFg, block.MessageBg));
  // Column 76 is where the "Y" of the question stands, so the cursor rests on the default answer.
  platform::video().locate(23, 76);
  const platform::Key key = platform::wait_key();
  VIDPRINT(std::string(80, ' '), 23, 1, normal);
  // Any key but N, n and Esc goes on, so Enter accepts the "Y" shown.
  return !(key == "N" || key == "n" || key == platform::keys::Esc);
}

}  // namespace

void PRINTERREADY(int& result) {
  const std::uint8_t status = platform::printer_status();
  const bool ready = (status & platform::lpt::Selected) && (status & platform::lpt::NotBusy) &&
                     !(status & platform::lpt::IoError) && !(status & platform::lpt::OutOfPaper);
  result = ready ? 1 : 0;
}

bool printer_check_overridden() {
  const auto entries = platform::environment_strings();
  for (std::size_t i = 0; i < entries.size() && i < 15; ++i) {
    const std::string& e = entries[i];
    // The prefix test comes first, so back() is not called on an empty entry.
    if (e.rfind("OVERRIDE=", 0) == 0 && (e.back() == 'Y' || e.back() == 'y')) return true;
  }
  return false;
}

void PRNCODE(const ChainBlock& block, const std::string& code, int& result) {
  result = 0;
  if (!printer_check_overridden()) {
    // The status is read afresh after each answer; going on does not bypass a printer that is
    // still not ready.
    for (;;) {
      int ready = 0;
      PRINTERREADY(ready);
      if (ready) break;
      if (!ask_to_check_again(block)) {
        result = 1;
        return;
      }
    }
  }
  const std::string bytes = platform::printer_code_bytes(code);
  if (!bytes.empty()) platform::lprint(bytes);
}

}  // namespace kova::lib
