// The set-up of a new client .DEF (as KOVA4 creates it before the chain)
// from an existing client .ABC, entered with "EXIST".
#include "chart/setupexisting.h"

#include <gtest/gtest.h>

#include "data/chart.h"
#include "data/client.h"
#include "data/codefile.h"
#include "data/fields.h"
#include "data/header.h"
#include "setup_fixture.h"
#include "tagshift_session.h"
#include "testkit/crashpoints.h"
#include "testkit/filesize_limit.h"
#include "platform/doserror.h"
#include "platform/keyscript.h"

using namespace kova;
using testing_chart::shown;
using testkit::FixtureClient;
using testkit::read_host_file;
using testkit::write_host_file;

namespace {

// The Esc of the pick list, the message's key: the extension is typed.
constexpr const char* kTyped = "x{ESC}x";
constexpr const char* kScreenTitle = "SETUP DATA FILES FROM AN EXISTING CLIENT";

// The fixture holds a new client .DEF beside the existing client .ABC. Files that must come over
// unchanged are compared as raw bytes; the chart, the client record and the header are decoded, so
// that single fields can be expected to differ.
class SetupFromExisting : public testing_chart::SetupFixture {
 protected:
  std::string bytes(const std::string& name) const { return read_host_file(data(name)); }

  // Cuts the chart at fixed steps, so its size must be a whole number of records: 480 bytes at 240
  // each give two. An empty chart gives none.
  static std::vector<data::ChartRecord> records(const std::string& chart) {
    std::vector<data::ChartRecord> out;
    for (std::size_t at = 0; at < chart.size(); at += data::kChartRecordLength) {
      out.emplace_back();
      data::decode_chart(chart.substr(at, data::kChartRecordLength), out.back());
    }
    return out;
  }

  // Every field of each record as the existing client has it, the balances 0.
  static std::vector<data::ChartRecord> zeroed(std::vector<data::ChartRecord> accounts) {
    // The vector is taken by value, so the caller's records keep their balances. Fields not named
    // here stay in the comparison as they were, which catches a code or a title lost on the way.
    for (auto& a : accounts) {
      a.Book = a.Adjusted = a.Report = a.Tax = a.ReportHistory = a.TaxHistory = 0;
      a.History.fill(0);
    }
    return accounts;
  }
};

TEST_F(SetupFromExisting, TheInputScreen) {
  // With no keys the program stops at its first wait for one, so screen 0 is the input screen.
  run("");
  EXPECT_TRUE(script->shows(0, kScreenTitle));
  EXPECT_EQ(script->row(0, 7),
            "       Enter the client extension of the existing client whose files you");
  EXPECT_EQ(script->row(0, 10), "       the existing client's extension.");
  // The label takes 34 of the 37 cells from column 8, so the three-character field starts in
  // column 42. Other tests read the extension there.
  EXPECT_EQ(testkit::cells(script->screen(0), 13, 8, 37),
            "Extension of the existing client: \xB0\xB0\xB0");
  EXPECT_EQ(testkit::cells(script->screen(0), 15, 8, 18), "New client name: \xB0");
  EXPECT_EQ(script->row(0, 23), std::string(32, ' ') + "Press any key");
}

TEST_F(SetupFromExisting, GivesTheNewClientTheChartCodesAndHeadingsWithZeroBalances) {
  // x leaves the input screen, Enter takes the pick list's entry, the name follows, and the last
  // Enter answers Continue. Screen 1 is therefore the pick list, and screen 2 has the extension
  // filled in.
  const auto out = run("x{ENTER}BETA CO{ENTER}{ENTER}");
  EXPECT_EQ(out.chained_to, "KOVA4");
  EXPECT_TRUE(script->shows(1, "C:\\KOVA\\DATA\\CHART.*"));
  EXPECT_EQ(testkit::cells(script->screen(2), 13, 42, 3), "ABC");
  EXPECT_EQ(block.StartMarker, "PASSED");
  EXPECT_EQ(block.HandOver, "EXIST");
  EXPECT_EQ(block.ClientName, "BETA CO");
  EXPECT_EQ(block.FyeMonth, "Jun ");
  EXPECT_EQ(block.FyeYear, 2001);
  EXPECT_EQ(block.RunMonth, "Jul ");

  const int count = static_cast<int>(fx.accounts.size());
  EXPECT_EQ(data::decode_header(bytes("HEADR.DEF"))[data::headr::Accounts], count);
  // Asserted, because the split into records below relies on a whole number of them.
  ASSERT_EQ(bytes("CHART.DEF").size(), static_cast<std::size_t>(count) * data::kChartRecordLength);
  EXPECT_EQ(records(bytes("CHART.DEF")), zeroed(records(bytes("CHART.ABC"))));
  for (const char* stem : {"LDSHT", "LDSHTSUB", "TAXCODE", "OPTION1", "OPTION2"})
    EXPECT_EQ(bytes(std::string(stem) + ".DEF"), bytes(std::string(stem) + ".ABC")) << stem;
  // Records 1 to 54 of the page headings, the Tax Code Report's among them.
  EXPECT_EQ(bytes("REPHD.DEF"), bytes("REPHD.ABC").substr(0, 54 * 128));
  EXPECT_EQ(bytes("NET.DEF"), "NET\r\n");

  // The expected header starts as the existing client's. The flag is set after the counters are
  // cleared, so it is 1 even if it lies between Entries and Reserved.
  data::HeaderCounters h = data::decode_header(bytes("HEADR.ABC"));
  for (int r = data::headr::Entries; r <= data::headr::Reserved; ++r) h[r] = 0;
  h[data::headr::PostingNeeded] = 1;
  EXPECT_EQ(data::decode_header(bytes("HEADR.DEF")), h);

  const std::string clien = bytes("CLIEN.DEF");
  data::ClientRecord c = data::decode_client(clien);
  // Starts as the existing client's record, so each field not changed below must have come over
  // from there.
  data::ClientRecord e = fx.read_client();
  e.Name = "BETA CO";
  e.BookTotal = e.AdjustedTotal = e.ReportTotal = e.TaxTotal = e.NetIncome = 0;
  e.HistoryTotal.fill(0);
  // The tail and the three bytes at 290 are not taken from the existing client, which has XYZ at
  // 290.
  e.ReservedTail = std::string(34, '#');
  EXPECT_EQ(c, e);
  EXPECT_EQ(c.TaxService, "TLSPART ");
  EXPECT_EQ(clien.substr(290, 3), "QQQ");
  // The existing client is as it was.
  for (const auto& [name, was] : existing_before) EXPECT_EQ(bytes(name), was) << name;
}

TEST_F(SetupFromExisting, TheClientsOwnExtensionZeroesItsBalances) {
  // Source and target are now the same files, so the set-up overwrites what it reads.
  block_ext = ".ABC";
  run("x{ENTER}ACME{ENTER}{ENTER}");
  // Screens count from 0, so the last is at waits() - 1. It is the bar at which the final Enter is
  // pressed.
  const std::size_t bar = script->waits() - 1;
  EXPECT_TRUE(script->shows(bar, "WARNING: Existing client extension is the same as current extension"));
  EXPECT_EQ(platform::video().beeps(), 1);
  // The chart on disk is already changed by now, so it is judged against the bytes kept from
  // before the run.
  EXPECT_EQ(records(bytes("CHART.ABC")), zeroed(records(existing_before.at("CHART.ABC"))));
  const data::ClientRecord c = fx.read_client();
  EXPECT_EQ(c.Name, "ACME");
  EXPECT_EQ(c.BookTotal, 0);
  EXPECT_EQ(c.NetIncome, 0);
  EXPECT_EQ(bytes("CLIEN.ABC").substr(290, 3), "XYZ");
  EXPECT_EQ(bytes("LDSHT.ABC"), existing_before.at("LDSHT.ABC"));
  EXPECT_EQ(bytes("REPHD.ABC"), existing_before.at("REPHD.ABC"));
  // Entries and lines are counted from 0 again, but the count of subcodes stays.
  const data::HeaderCounters h = fx.read_header();
  EXPECT_EQ(h[data::headr::Entries], 0);
  EXPECT_EQ(h[data::headr::Lines], 0);
  EXPECT_EQ(h[data::headr::LastAdjusting], 0);
  EXPECT_EQ(h[data::headr::Subcodes], fx.header[data::headr::Subcodes]);
}

TEST_F(SetupFromExisting, WhatTheExistingClientLacksIsNotCopied) {
  // No page headings, no tax codes counted, lead sheets counted past the
  // end of their file, option codes counted below zero, accounts past the
  // end of the chart.
  std::filesystem::remove(data("REPHD.ABC"));
  std::filesystem::remove(data("OPTION2.ABC"));
  // With a count of 0 there is nothing to copy, so the TAXCODE.DEF written below must survive.
  fx.header[data::headr::TaxCodes] = 0;
  // Five codes of 30 bytes make 150, more than the file holds; the rest must come out as blanks.
  fx.header[data::headr::LeadSheets] = 5;
  fx.header[data::headr::Option1Codes] = -3;
  fx.header[data::headr::Accounts] = static_cast<std::int16_t>(fx.accounts.size() + 1);
  // The changed counts reach the program only through this file.
  write_host_file(data("HEADR.ABC"), data::encode_header(fx.header));
  write_host_file(data("TAXCODE.DEF"), data::encode_code("OWN", "The new client's"));
  run("x{ENTER}BETA CO{ENTER}{ENTER}");
  EXPECT_FALSE(std::filesystem::exists(data("REPHD.DEF")));
  // Looking for the missing source must not create it.
  EXPECT_FALSE(std::filesystem::exists(data("OPTION2.ABC")));
  EXPECT_EQ(bytes("OPTION2.DEF"), std::string(30, ' '));  // counted, not there: blanks
  EXPECT_EQ(bytes("TAXCODE.DEF"), data::encode_code("OWN", "The new client's"));
  EXPECT_EQ(bytes("OPTION1.DEF"), "");
  const std::string ldsht = bytes("LDSHT.ABC");
  EXPECT_EQ(bytes("LDSHT.DEF"), ldsht + std::string(5 * 30 - ldsht.size(), ' '));
  const std::string chart = bytes("CHART.DEF");
  ASSERT_EQ(chart.size(), (fx.accounts.size() + 1) * 240);
  // Without a length, substr takes everything to the end, which the size asserted above makes
  // exactly one record.
  EXPECT_EQ(chart.substr(fx.accounts.size() * 240), data::empty_chart_record());
}

TEST_F(SetupFromExisting, AClientWithoutExtension) {
  for (const char* stem : {"CLIEN", "CHART", "HEADR"})
    write_host_file(data(stem), bytes(std::string(stem) + ".ABC"));
  const std::string ldsht = data::encode_code("N", "No extension") + data::encode_code("NN", "");
  write_host_file(data("LDSHT"), ldsht);
  // The pick list names CHART first; typed, three blanks are no extension.
  for (const std::string& keys : {std::string("x{ENTER}"), kTyped + std::string("{ENTER}")}) {
    make_new_client();
    run(keys + "BETA CO{ENTER}{ENTER}");
    EXPECT_EQ(bytes("CHART.DEF").size(), fx.accounts.size() * 240) << keys;
    EXPECT_EQ(bytes("LDSHT.DEF"), ldsht) << keys;
  }
  // This looks at the last pass, where Enter on the empty extension field stands for a client
  // without one.
  EXPECT_TRUE(shown(*script, "No Client Extension"));
}

TEST_F(SetupFromExisting, TypedExtensions) {
  struct Case {
    // Three characters fill the field and need no Enter, so only the two dots are followed by one.
    // Small letters are refused like capitals.
    const char* keys;  // after the pick list is left
    const char* message;
  } cases[] = {
      {"exe", "The extensions EXE, COM, BAT, BAC, SYS, PRN, WKS, and WK1 are not permitted."},
      {"WK1", "The extensions EXE, COM, BAT, BAC, SYS, PRN, WKS, and WK1 are not permitted."},
      {"A-B", "ONLY A-Z, 0-9 AND ( ) { } @ # $ % & ! ARE PERMITTED"},
      {"..{ENTER}", "ONLY A-Z, 0-9 AND ( ) { } @ # $ % & ! ARE PERMITTED"},
      {"XYZ", "NO KOVA/LDG DATA FOUND"},
  };
  for (const auto& c : cases) {
    const auto image = testkit::folder_image(folder());
    const auto out = run(std::string(kTyped) + c.keys + "x{ESC}");
    EXPECT_TRUE(shown(*script, "Please select a new extension")) << c.keys;
    EXPECT_TRUE(shown(*script, c.message)) << c.keys;
    EXPECT_EQ(testkit::folder_image(folder()), image) << c.keys;
    // The closing Esc may leave for KOVA4, or the keys may run out first, depending on where the
    // refusal returns to. Either end is accepted.
    EXPECT_TRUE(out.chained_to == "KOVA4" || out.script_ended) << c.keys;
  }
  // A missing client starts the screen again.
  run(std::string(kTyped) + "XYZx");
  EXPECT_TRUE(script->shows(script->waits() - 1, kScreenTitle));
  EXPECT_EQ(script->row(script->waits() - 1, 23), std::string(32, ' ') + "Press any key");
  // The typed extension of a client that is there is taken.
  run(std::string(kTyped) + "abcBETA CO{ENTER}{ENTER}");
  // The small letters abc find .ABC, and the name follows without an Enter because the third
  // letter completes the field.
  EXPECT_EQ(bytes("LDSHT.DEF"), bytes("LDSHT.ABC"));
}

TEST_F(SetupFromExisting, EscOnTheNameWritesNothingAndStillChainsWithExist) {
  const auto image = testkit::folder_image(folder());
  // Esc comes when four letters of the name are already typed; they must not lead to a set-up.
  const auto out = run("x{ENTER}BETA{ESC}");
  EXPECT_EQ(out.chained_to, "KOVA4");
  EXPECT_EQ(block.HandOver, "EXIST");
  EXPECT_EQ(testkit::folder_image(folder()), image);
}

TEST_F(SetupFromExisting, ReviseAsksForTheExtensionAgain) {
  run("x{ENTER}BETA{ENTER}R{ESC}");
  const std::size_t last = script->waits() - 1;
  // The last three screens are the bar where R is pressed, the pick list again, and the prompt
  // reached by Esc, with the extension chosen before still in its field.
  EXPECT_TRUE(script->shows(last - 2, "Revise  Continue"));
  EXPECT_TRUE(script->shows(last - 1, "C:\\KOVA\\DATA\\CHART.*"));
  EXPECT_TRUE(script->shows(last, "Please select a new extension"));
  EXPECT_EQ(testkit::cells(script->screen(last), 13, 42, 3), "ABC");
}

TEST_F(SetupFromExisting, AFullDiskLeavesEveryFileAsItWasAndGoesOnAtTheCopyMenu) {
  const auto image = testkit::folder_image(folder());
  // No file may grow past two chart records, so the set-up runs out of room while writing. The
  // final x answers the message.
  testkit::FileSizeLimit limit(2 * data::kChartRecordLength);
  const auto out = run("x{ENTER}BETA CO{ENTER}{ENTER}x");
  limit.lift();
  EXPECT_TRUE(out.script_ended);
  EXPECT_TRUE(shown(*script, "DISK FULL"));
  EXPECT_TRUE(script->shows(script->waits() - 1, " COPY BALANCES OR GROUPING CODES "));
  EXPECT_EQ(testkit::folder_image(folder()), image);
}

// Errors at the first read of the set-up: a missing file starts the screen
// again, a printer's or any other error is fatal; nothing is written.
TEST_F(SetupFromExisting, TheTrapsAnswers) {
  struct Case {
    int error;
    const char* shows;
  } cases[] = {
      {platform::doserr::FileNotFound, "NO KOVA/LDG DATA FOUND"},
      {platform::doserr::OutOfPaper, "ERROR   27"},
      {platform::doserr::DeviceIO, "ERROR   57"},
  };
  const std::string before_continue = "x{ENTER}BETA CO{ENTER}";
  for (const auto& c : cases) {
    auto image = testkit::folder_image(folder());
    image.erase("START.DEF");
    // Prepared by hand and not through run(), since the hook on the waits must be in place before
    // the program starts.
    block = fx.block();
    block.ClientExt = ".DEF";
    testkit::KeyScript keys(before_continue + "{ENTER}x");
    // Each key takes one wait, counted from 0. The ten keys of before_continue use waits 0 to 9,
    // so wait 10 is the bar, and the error injected there meets the first file access after Enter.
    const std::size_t bar = platform::parse_key_script(before_continue).size();
    keys.on_wait = [&](std::size_t wait) {
      if (wait == bar) platform::inject_dos_error(c.error);
    };
    const auto out = testing_chart::run_tagshift(block, "EXIST");
    if (c.error == platform::doserr::FileNotFound) {
      EXPECT_TRUE(out.script_ended);
      EXPECT_TRUE(shown(keys, c.shows));
      EXPECT_TRUE(keys.shows(keys.waits() - 1, kScreenTitle));
    } else {
      EXPECT_TRUE(out.ended) << c.error;
      // A fatal error ends the program, so its text is read from the screen as it stands and not
      // from the screens the script kept.
      EXPECT_NE(testkit::screen_row_trimmed(23).find(c.shows), std::string::npos)
          << testkit::screen_row_trimmed(23);
    }
    // The end of the session leaves its START file, as every end does.
    auto after = testkit::folder_image(folder());
    after.erase("START.DEF");
    EXPECT_EQ(after, image) << c.error;
  }
}

}  // namespace
