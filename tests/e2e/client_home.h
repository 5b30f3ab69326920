// A session test's home in which client .ABC is created through KOVA4's
// new-client screen, as a new user makes it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "e2e/pty_session.h"
#include "e2e/run_kova.h"
#include "testkit/tempdir.h"

namespace kova::e2e {

// The keys that create client .ABC and add two accounts with book balances
// of +100.00 and -100.00 through the chart program's Add.
inline const std::string kNewClientWithAccounts =
    "2ABCAcme Ltd{ENTER}123126C"
    "121"
    "1000{ENTER}Cash{ENTER}{ENTER}AC{ENTER}{ENTER}{ENTER}{ENTER}10000{ENTER}N"
    "2000{ENTER}Loan{ENTER}{ENTER}LC{ENTER}{ENTER}{ENTER}{ENTER}-10000{ENTER}Q"
    "00";

// A key script's named keys as a terminal sends them: {ENTER} a carriage
// return, {ESC} the escape character, {DOWN} the cursor key's sequence.
inline std::string terminal_keys(std::string keys) {
  for (const auto& [name, code] : {std::pair{"{ENTER}", "\r"}, std::pair{"{ESC}", "\x1b"},
                                   std::pair{"{DOWN}", "\x1b[B"}})
    for (std::size_t at = 0; (at = keys.find(name, at)) != std::string::npos;
         at += std::string_view(code).size())
      keys.replace(at, std::string_view(name).size(), code);
  return keys;
}

// At a terminal: the first client of the list, shown as `name`, chosen up
// to the main menu.
inline void choose_client(PtySession& kova, const std::string& name) {
  ASSERT_TRUE(kova.wait_for("S E L E C T")) << kova.output();
  kova.type("1");
  ASSERT_TRUE(kova.wait_for(name));
  kova.type("\r");
  ASSERT_TRUE(kova.wait_for("M A I N"));
}

// At a terminal, an entry's lines typed: its Esc prompt, Esc, and Q at the
// Revise bar keeps the entry, up to the next entry's number.
inline void keep_entry(PtySession& kova, std::size_t& from) {
  ASSERT_TRUE(kova.wait_for("<Esc> to exit", from)) << kova.output().substr(from);
  kova.type("\x1b");
  ASSERT_TRUE(kova.wait_for("Revise", from));
  from = kova.output().size();
  kova.type("Q");
  ASSERT_TRUE(kova.wait_for("TRANSACTION NUMBER", from));
}

class ClientHome : public ::testing::Test {
 protected:
  std::filesystem::path home() const { return dir.path() / "home"; }
  std::filesystem::path data(const std::string& name) const {
    return home() / "C/KOVA/DATA" / name;
  }
  // Client .ABC, "ACME TRADING CO", fiscal year end 12/31/99.
  void create_acme() {
    auto run = run_kova(
        {"--home", home().string(), "--headless", "--keys", "2ABCACME TRADING CO{ENTER}123199C0"});
    ASSERT_EQ(run.status, 0) << run.err;
  }

  // At a terminal: client .ABC chosen from the list, up to the main menu.
  static void choose_acme(PtySession& kova) { choose_client(kova, "ACME TRADING CO"); }

  testkit::TempDir dir;
};

}  // namespace kova::e2e
