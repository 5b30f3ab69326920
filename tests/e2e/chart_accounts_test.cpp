// The chart of accounts program as a new user meets it: a client created
// from the main menu, accounts added and batch-added through the menus, the
// sorted chart on disk.
#include <gtest/gtest.h>

#include "data/chart.h"
#include "data/header.h"
#include "e2e/run_kova.h"
#include "testkit/tempdir.h"

using kova::e2e::run_kova;
using kova::testkit::read_host_file;

namespace {

// Create the client .ABC from the choice of clients, then choose the chart
// program and its ADD/CHANGE menu.
const std::string kToAddChangeMenu = "2ABCAcme Ltd{ENTER}123126C" "1" "2";
// Back from the ADD/CHANGE menu to the end of the session.
const std::string kToTheEnd = "0" "0" "0";

std::string account_keys(const std::string& number, const std::string& title,
                         const std::string& type) {
  return number + "{ENTER}" + title + "{ENTER}{ENTER}" + type +
         "{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}";
}

// The record the screens write for an account typed with a title and type.
std::string record(const std::string& number, const std::string& title,
                   const std::string& type) {
  kova::data::ChartRecord r;
  r.AccountNumber = number;
  r.Title = title;
  r.AccountType = type;
  r.ReviewCode = "00";
  return kova::data::encode_chart(r);
}

class ChartAccounts : public ::testing::Test {
 protected:
  kova::e2e::Run run(const std::string& keys) {
    return run_kova({"--home", home(), "--headless", "--keys", keys, "--dump-screen",
                     (dir.path() / "screen.txt").string()});
  }
  std::string home() const { return (dir.path() / "home").string(); }
  std::string data_file(const std::string& name) const {
    return read_host_file(dir.path() / "home" / "C" / "KOVA" / "DATA" / name);
  }
  kova::testkit::TempDir dir;
};

TEST_F(ChartAccounts, AddWritesEachAccountInAccountOrder) {
  const auto r = run(kToAddChangeMenu + "1" + account_keys("2000", "Payables", "LC") + "N" +
                     account_keys("1000", "Cash", "AC") + "N" +
                     account_keys("1500", "Petty cash", "AC") + "Q" + kToTheEnd);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(read_host_file(dir.path() / "screen.txt").find("KOVA/LDG Session ended"),
            std::string::npos);
  EXPECT_EQ(data_file("CHART.ABC"), record("1000", "Cash", "AC") +
                                        record("1500", "Petty cash", "AC") +
                                        record("2000", "Payables", "LC"));
  const auto header = kova::data::decode_header(data_file("HEADR.ABC"));
  EXPECT_EQ(header[kova::data::headr::Accounts], 3);
  EXPECT_EQ(header[kova::data::headr::PostingNeeded], 1);
}

TEST_F(ChartAccounts, BatchAddSortsTheChartOnLeaving) {
  // Three accounts out of order; a key at the end of the sort.
  const auto r = run(kToAddChangeMenu + "2" + account_keys("3000", "Sales", "IN") + "N" +
                     account_keys("1000", "Cash", "AC") + "N" +
                     account_keys("2000", "Payables", "LC") + "Q" + "{ENTER}" + kToTheEnd);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(data_file("CHART.ABC"), record("1000", "Cash", "AC") +
                                        record("2000", "Payables", "LC") +
                                        record("3000", "Sales", "IN"));
  EXPECT_EQ(kova::data::decode_header(data_file("HEADR.ABC"))[kova::data::headr::Accounts], 3);
}

}  // namespace
