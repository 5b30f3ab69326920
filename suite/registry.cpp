/*
 * Ties each program name to the function that constructs it, so that programs can start one
 * another by name without including each other's headers. The lookups all go through find(), and
 * suite_registry() hands out the one table. A session passes that table to the dispatcher and uses
 * has() to tell the chaining code which names exist.
 */
#include "suite/registry.h"

#include "chart/acctlist.h"
#include "chart/acctmain.h"
#include "chart/classls.h"
#include "chart/extrals.h"
#include "chart/tagshift.h"
#include "consol/groupmrg.h"
#include "consol/itemiz.h"
#include "consol/mergeclt.h"
#include "leadsheet/leaddef.h"
#include "leadsheet/leadpost.h"
#include "leadsheet/leadprnt.h"
#include "reports/keymetrx.h"
#include "reports/stmtposn.h"
#include "reports/sharemix.h"
#include "reports/tev.h"
#include "stmtgen/gendf.h"
#include "stmtgen/genrn.h"
#include "suite/kova4.h"
#include "suite/outsideprograms.h"
#include "suite/replay.h"
#include "suite/reports.h"
#include "yearend/pastyear.h"
#include "yearend/rollover.h"
#include "yearend/toolkits.h"

namespace kova::suite {

namespace {

// GENDF reads its words, not the chain block.
class Gendf : public lib::Program {
 public:
  void run(lib::ChainBlock&, const std::vector<std::string>& words) override {
    stmtgen::gendf_main(words);
  }
};

// A plain function, because ProgramFactory is a bare function pointer that takes no arguments.
std::unique_ptr<lib::Program> make_gendf() { return std::make_unique<Gendf>(); }

// GENRN reads the ten words GENDF starts it with.
class Genrn : public lib::Program {
 public:
  void run(lib::ChainBlock&, const std::vector<std::string>& words) override {
    stmtgen::genrn_main(words);
  }
};

std::unique_ptr<lib::Program> make_genrn() { return std::make_unique<Genrn>(); }

}  // namespace

// Compares names exactly, case included, and the first match wins, so a second entry of the same
// name would never be started. The pointer leads into entries_ and is good for as long as the
// registry lives.
const ProgramEntry* Registry::find(std::string_view name) const {
  for (const ProgramEntry& e : entries_)
    if (e.name == name) return &e;
  return nullptr;
}

// Each call constructs a new object, so no state carries over from an earlier run of the program.
// Callers must check for null.
std::unique_ptr<lib::Program> Registry::make(std::string_view name) const {
  const ProgramEntry* e = find(name);
  return e ? e->make() : nullptr;
}

// Answers without constructing the program.
bool Registry::has(std::string_view name) const { return find(name) != nullptr; }

std::vector<std::string> Registry::names() const {
  std::vector<std::string> out;
  for (const ProgramEntry& e : entries_) out.push_back(e.name);
  return out;
}

// Built on the first call and kept until the process ends, so callers may hold on to the
// reference.
const Registry& suite_registry() {
  // The names must match the strings given to KCHAIN and ChainRequest letter for letter, as in
  // "TOOLKITS" or "ACCTMAIN"; a program left out here cannot be found by name.
  static const Registry registry({
      {"KOVA4", make_kova4},
      {"ACCTMAIN", chart::make_acctmain},
      {"ACCTLIST", chart::make_acctlist},
      {"CLASSLS", chart::make_classls},
      {"EXTRALS", chart::make_extrals},
      {"TAGSHIFT", chart::make_tagshift},
      {"LEADDEF", leadsheet::make_leaddef},
      {"LEADPOST", leadsheet::make_leadpost},
      {"LEADPRNT", leadsheet::make_leadprnt},
      {"REPORTS", make_reports},
      {"STMTPOSN", reports::make_stmtposn},
      {"KEYMETRX", reports::make_keymetrx},
      {"TEV", reports::make_tev},
      {"SHAREMIX", reports::make_sharemix},
      {"PASTYEAR", yearend::make_pastyear},
      {"ROLLOVER", yearend::make_rollover},
      {"TOOLKITS", yearend::make_toolkits},
      {"MERGECLT", consol::make_mergeclt},
      {"GROUPMRG", consol::make_groupmrg},
      {"ITEMIZ", consol::make_itemiz},
      {"LOOK", make_look},
      {"MANAGER", make_manager},
      {"QUICK", make_quick},
      {"RENUMBER", make_renumber},
      {"GENDF", make_gendf},
      {"GENRN", make_genrn},
      {"REPLAY", make_replay},
  });
  return registry;
}

}  // namespace kova::suite
