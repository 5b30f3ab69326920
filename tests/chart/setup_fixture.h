// Two clients in one data folder for the set-up from an existing client:
// .ABC with accounts, balances, codes, page headings and journal counters,
// and .DEF with the empty files KOVA4 makes for a new client before it
// chains to TAGSHIFT with "EXIST".
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "data/client.h"
#include "data/codefile.h"
#include "data/fields.h"
#include "data/header.h"
#include "tagshift_session.h"
#include "testkit/crashpoints.h"
#include "testkit/fixture_client.h"

namespace kova::testing_chart {

// The constructor writes both clients and keeps a copy of the .ABC files; a test then calls run
// and can compare the folder with existing_before to see whether the existing client was touched.
class SetupFixture : public ::testing::Test {
 protected:
  // KOVA4 is installed so that a chain to it can be followed; installed uses fx and so is declared
  // after it.
  SetupFixture() : installed(fx, {"KOVA4"}) {
    using testkit::FixtureClient;
    auto& cash = fx.add_account("1000", "Cash", "AC", "A", "04", 12345);
    // The amounts differ from one another, so a value that lands in the wrong field is noticed.
    cash.Adjusted = 111;
    cash.Report = 222;
    cash.Tax = 333;
    cash.History = {1, 2, 3, 4, 5, 6};
    cash.ReportHistory = 77;
    cash.TaxHistory = 88;
    cash.LeadSheetLink = 2;
    cash.JournalLink = 5;
    cash.TaxCode = "P-1";
    cash.Remarks = "Count weekly";
    fx.add_account("2000", "Payables", "LC", "AA", "24", -500).LeadSheetLink = 0;
    fx.add_account("3000", "Sales", "IN", "10", "60", -9000).OptionCode1 = "OP1";
    fx.add_code(FixtureClient::kLeadSheets, "A", "Cash");
    fx.add_code(FixtureClient::kLeadSheets, "AA", "Payables");
    fx.add_code(FixtureClient::kSubcodes, "A1", "Petty cash");
    fx.add_code(FixtureClient::kOption1, "OP1", "Option one");
    fx.add_code(FixtureClient::kOption2, "OP2", "Option two");
    fx.add_code(FixtureClient::kTaxCodes, "P-1", "Partner one");
    fx.client.Name = "ACME CORPORATION";
    fx.client.Address1 = "1 Main Street";
    fx.client.ClientNumber = "C-77";
    fx.client.FiscalYearEnd = "063001";
    fx.client.RunDate = "071501";
    fx.client.HistoryYearEnd = {"063000", "063099", "", "", "", ""};
    // The totals agree with the accounts: 12345 - 500 - 9000 = 2845. Tax and history come from
    // Cash alone, and net income is the Sales balance.
    fx.client.BookTotal = 2845;
    fx.client.TaxTotal = 333;
    fx.client.HistoryTotal = {1, 2, 3, 4, 5, 6};
    fx.client.NetIncome = -9000;
    fx.client.TaxService = "TLSPART ";
    fx.header[data::headr::Entries] = 4;
    fx.header[data::headr::Lines] = 9;
    fx.header[data::headr::LastAdjusting] = 3;
    fx.header[data::headr::LastReclass] = 2;
    fx.header[data::headr::LastTaxReclass] = 1;
    fx.header[data::headr::Reserved] = 7;
    fx.write();
    std::string clien = testkit::read_host_file(fx.host("CLIEN"));
    // Changed in the file itself, so it must follow fx.write(); three bytes replace three, and the
    // record keeps its length.
    clien.replace(290, 3, "XYZ");
    testkit::write_host_file(fx.host("CLIEN"), clien);
    std::string rephd;
    // Sixty lines of 128 bytes, 7680 in all, each numbered so that a moved line can be told.
    for (int r = 1; r <= 60; ++r) rephd += data::padded("Heading line " + std::to_string(r), 128);
    testkit::write_host_file(fx.host("REPHD"), rephd);
    make_new_client();
    existing_before.clear();
    // Taken last, since any .ABC file changed after this would look like the work of TAGSHIFT.
    for (const auto& [name, bytes] : testkit::folder_image(folder()))
      if (name.size() > 4 && name.substr(name.size() - 4) == ".ABC") existing_before[name] = bytes;
  }

  // .DEF as KOVA4 makes it: empty files, a zero header and the client record.
  void make_new_client() const {
    for (const char* stem : {"CHART", "LDSHT", "LDSHTSUB", "OPTION1", "OPTION2", "TAXCODE"})
      testkit::write_host_file(data(std::string(stem) + ".DEF"), "");
    testkit::write_host_file(data("HEADR.DEF"), data::encode_header({}));
    data::ClientRecord rec;
    rec.Name = "NEW CO";
    rec.FiscalYearEnd = "123102";
    rec.RunDate = "010103";
    // A visible filler, which shows whether the new client's own tail is kept.
    rec.ReservedTail = std::string(34, '#');
    testkit::write_host_file(data("CLIEN.DEF"), data::encode_client(rec, "QQQ"));
  }

  // Shares its name with the namespace, yet data::padded and the like still work in this class,
  // because a name before :: is never looked up as a function.
  std::filesystem::path data(const std::string& name) const {
    return fx.drives().host('C', "KOVA/DATA/" + name);
  }
  std::filesystem::path folder() const { return fx.host("CHART").parent_path(); }

  // TAGSHIFT entered with "EXIST" on the client `block_ext`.
  Outcome run(const std::string& keys) {
    // The block is made afresh for each run, so nothing carries over from an earlier one.
    block = fx.block();
    block.ClientExt = block_ext;
    // The keys must be in place before TAGSHIFT starts; the script stays a member so that its
    // screens can be examined after the run.
    script.emplace(keys);
    return run_tagshift(block, lib::handover::Exist);
  }

  testkit::FixtureClient fx;
  Installed installed;
  // A test can set another extension before it calls run.
  std::string block_ext = ".DEF";
  lib::ChainBlock block;
  std::optional<testkit::KeyScript> script;
  std::map<std::string, std::string> existing_before;
};

}  // namespace kova::testing_chart
