/*
 * Answers a chain to a function that lies outside the suite with its title and one message, then
 * chains back. OutsideProgram works out which function was meant from the hand-over string that
 * startup() returns and from the string it was built with; UtilityProgram is given its function
 * ready-made. Both write block.HandOver just before KCHAIN, because that string tells the
 * receiving program where to resume.
 */
#include "suite/outsideprograms.h"

#include <string>

#include "lib/frame.h"

namespace kova::suite {

namespace {

struct Function {
  const char* title;
  const char* message;
};

constexpr Function kQuickUpdate{"Q U I C K   U P D A T E",
                                "QUICK UPDATE IS NOT PART OF THIS SUITE"};
constexpr Function kGlobalReplace{"G L O B A L   R E P L A C E",
                                  "GLOBAL REPLACE IS NOT PART OF THIS SUITE"};
constexpr Function kRenumber{"B A T C H   R E N U M B E R / D E L E T E",
                             "BATCH RENUMBER/DELETE IS NOT PART OF THIS SUITE"};
constexpr Function kImportBalances{"I M P O R T   B O O K   B A L A N C E S",
                                   "IMPORTING BOOK BALANCES IS NOT PART OF THIS SUITE"};
constexpr Function kImportChart{"I M P O R T   A   C H A R T   O F   A C C O U N T S",
                                "IMPORTING A CHART OF ACCOUNTS IS NOT PART OF THIS SUITE"};
constexpr Function kLook{"F I L E   A N A L Y S I S", "FILE ANALYSIS IS NOT PART OF THIS SUITE"};
constexpr Function kManager{"C L I E N T   D A T A   F I L E S   M A N A G E R",
                            "THE CLIENT DATA FILES MANAGER IS NOT PART OF THIS SUITE"};

class OutsideProgram : public lib::Program {
 public:
  explicit OutsideProgram(const char* back_handover) : back_(back_handover) {}

  void run(lib::ChainBlock& block, const std::vector<std::string>&) override {
    lib::Frame frame(block);
    const std::string handover = frame.startup();
    // The imports arrive through RENUMBER, so the hand-over string counts only when back_ is
    // RENUMBER's own. An "UPDATE" handed to QUICK leaves this false and shows the quick update
    // text.
    const bool import = back_ == lib::handover::Renumber && (handover == lib::handover::Update ||
                                                             handover == lib::handover::Import);
    const Function& f = import ? (handover == lib::handover::Update ? kImportBalances
                                                                    : kImportChart)
                               : function(handover);
    // KCHAIN can come back when the chain is not made; the loop then shows the screen again
    // instead of letting run() end.
    for (;;) {
      frame.SHOWTITLE(f.title);
      frame.PRESSANYKEY(f.message);
      if (import) {
        block.HandOver = handover;
        frame.KCHAIN("UTILITIES PROGRAM", "TOOLKITS");
        continue;
      }
      block.HandOver = back_;
      frame.KCHAIN("CLIENT CHART OF ACCOUNTS PROGRAM", "ACCTMAIN");
    }
  }

 private:
  // Reached for everything but the two imports. QUICK treats each string other than Replace, an
  // empty one included, as quick update.
  const Function& function(const std::string& handover) const {
    if (back_ == lib::handover::Renumber) return kRenumber;
    return handover == lib::handover::Replace ? kGlobalReplace : kQuickUpdate;
  }

  // Held as std::string so that == compares the text; two char pointers would compare addresses.
  std::string back_;
};

// LOOK and MANAGER: their title, the line that the function lies outside
// this suite, a key, and back to the utilities program with their name.
class UtilityProgram : public lib::Program {
 public:
  UtilityProgram(const Function& function, const char* name) : function_(function), name_(name) {}

  void run(lib::ChainBlock& block, const std::vector<std::string>&) override {
    lib::Frame frame(block);
    frame.startup();
    for (;;) {
      frame.SHOWTITLE(function_.title);
      frame.PRESSANYKEY(function_.message);
      block.HandOver = name_;
      frame.KCHAIN("UTILITIES PROGRAM", "TOOLKITS");
    }
  }

 private:
  // A reference is enough because kLook and kManager are constants that last as long as the
  // process.
  const Function& function_;
  const char* name_;
};

}  // namespace

std::unique_ptr<lib::Program> make_look() {
  return std::make_unique<UtilityProgram>(kLook, lib::handover::Look);
}
std::unique_ptr<lib::Program> make_manager() {
  return std::make_unique<UtilityProgram>(kManager, lib::handover::Manager);
}

std::unique_ptr<lib::Program> make_quick() { return std::make_unique<OutsideProgram>(""); }
std::unique_ptr<lib::Program> make_renumber() {
  return std::make_unique<OutsideProgram>(lib::handover::Renumber);
}

}  // namespace kova::suite
