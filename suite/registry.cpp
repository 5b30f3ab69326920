#include "suite/registry.h"

#include "chart/acctmain.h"
#include "chart/tagshift.h"
#include "leadsheet/leadpost.h"
#include "suite/kova4.h"
#include "suite/outsideprograms.h"
#include "suite/reports.h"
#include "yearend/pastyear.h"

namespace kova::suite {

const ProgramEntry* Registry::find(std::string_view name) const {
  for (const ProgramEntry& e : entries_)
    if (e.name == name) return &e;
  return nullptr;
}

std::unique_ptr<lib::Program> Registry::make(std::string_view name) const {
  const ProgramEntry* e = find(name);
  return e ? e->make() : nullptr;
}

bool Registry::has(std::string_view name) const { return find(name) != nullptr; }

std::vector<std::string> Registry::names() const {
  std::vector<std::string> out;
  for (const ProgramEntry& e : entries_) out.push_back(e.name);
  return out;
}

const Registry& suite_registry() {
  static const Registry registry({
      {"KOVA4", make_kova4},
      {"ACCTMAIN", chart::make_acctmain},
      {"TAGSHIFT", chart::make_tagshift},
      {"LEADPOST", leadsheet::make_leadpost},
      {"REPORTS", make_reports},
      {"PASTYEAR", yearend::make_pastyear},
      {"QUICK", make_quick},
      {"RENUMBER", make_renumber},
  });
  return registry;
}

}  // namespace kova::suite
