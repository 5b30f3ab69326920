// A new user sets up option codes from the reports menu, lists them, runs
// the option code report and is back in the reports menu: the suite
// started headless.
#include <gtest/gtest.h>

#include "data/codefile.h"
#include "data/header.h"
#include "e2e/run_kova.h"
#include "testkit/tempdir.h"

using kova::e2e::run_kova;
using kova::testkit::read_host_file;

TEST(ExtralsSession, OptionCodesSetUpListedAndReported) {
  kova::testkit::TempDir dir;
  const auto home = dir.path() / "home";
  const std::string keys =
      // New client .ABC; main menu choice 3, the reports menu.
      "2ABCACME TRADING CO{ENTER}123199C3"
      // Option and Tax Code Set-up, Option Code 1: add B and A (Quit
      // stores the last), the screen listing, then back to the reports menu.
      "81" "1B{ENTER}Beta{ENTER}NA{ENTER}Alpha{ENTER}Q" "4Q" "0"
      // Option and Tax Code Reports, Option Code 1, to the screen: the
      // client has no accounts yet.
      "91" "RS2CYNNNC" " ";
  const auto screens = dir.path() / "screens.txt";
  auto run = run_kova(
      {"--home", home.string(), "--headless", "--keys", keys, "--screens", screens.string()});
  EXPECT_EQ(run.status, 3) << run.err;  // the script ran out on the reports menu
  const std::string shown = read_host_file(screens);
  EXPECT_NE(shown.find("OPTION CODE 1 SETUP"), std::string::npos);
  EXPECT_NE(shown.find("Option Code 1           Description"), std::string::npos);
  EXPECT_NE(shown.find("O P T I O N   1   R E P O R T"), std::string::npos);
  EXPECT_NE(shown.find("No codes set up"), std::string::npos);
  const auto last = shown.rfind("--- screen ");
  ASSERT_NE(last, std::string::npos);
  EXPECT_NE(shown.find("R E P O R T S", last), std::string::npos);

  const auto data = home / "C" / "KOVA" / "DATA";
  const auto header = kova::data::decode_header(read_host_file(data / "HEADR.ABC"));
  EXPECT_EQ(header[kova::data::headr::Option1Codes], 2);
  const std::string codes = read_host_file(data / "OPTION1.ABC");
  ASSERT_GE(codes.size(), 90u);
  EXPECT_EQ(kova::data::decode_code(codes.substr(0, 30)).Code, "A    ");
  EXPECT_EQ(kova::data::decode_code(codes.substr(30, 30)).Code, "B    ");
  EXPECT_EQ(kova::data::decode_code(codes.substr(60, 30)).Code, "     ");
}
