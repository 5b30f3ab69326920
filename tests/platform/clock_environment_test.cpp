/*
 * Checks that date, time and timer all follow the clock given to set_clock, and that environment
 * lookups read either a test list or the process environment. Both settings outlast the call that
 * makes them, so each test goes back to the real clock or environment before it ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "platform/clock.h"
#include "platform/environment.h"

using namespace kova::platform;

namespace {

std::chrono::system_clock::time_point local(int year, int month, int day, int h, int m, int s,
                                            int ms) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = h;
  tm.tm_min = m;
  tm.tm_sec = s;
  // With -1 mktime works out for itself whether daylight saving time applies on the date; 0 could
  // shift the hour in summer.
  tm.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&tm)) + std::chrono::milliseconds(ms);
}

TEST(Clock, GivesTimerDateAndTimeOfTheSetClock) {
  set_clock([] { return local(1994, 3, 4, 9, 6, 8, 250); });
  EXPECT_DOUBLE_EQ(seconds_since_midnight(), 9 * 3600 + 6 * 60 + 8.25);
  EXPECT_EQ(date_text(), "03-04-1994");
  EXPECT_EQ(time_text(), "09:06:08");
  set_clock([] { return local(2031, 12, 31, 23, 59, 59, 999); });
  EXPECT_EQ(date_text(), "12-31-2031");
  EXPECT_NEAR(seconds_since_midnight(), 86399.999, 1e-6);

  set_clock({});
  auto before = std::chrono::system_clock::now();
  auto t = now();
  EXPECT_LE(before, t);
  EXPECT_LE(t, std::chrono::system_clock::now());
}

TEST(Environment, GivesTheProcessEnvironmentOrTheTestOne) {
  set_environment_for_test(std::vector<std::string>{"PATH=C:\\DOS", "OVERRIDE=y", "EMPTY="});
  EXPECT_EQ(environment_strings(),
            (std::vector<std::string>{"PATH=C:\\DOS", "OVERRIDE=y", "EMPTY="}));
  EXPECT_EQ(environment_value("OVERRIDE"), "y");
  EXPECT_EQ(environment_value("EMPTY"), "");
  // A name must match as a whole, so OVER does not find OVERRIDE. EMPTY is set but blank, which
  // differs from a missing name.
  EXPECT_EQ(environment_value("OVER"), std::nullopt);
  EXPECT_EQ(environment_value("HOME"), std::nullopt);

  set_environment_for_test(std::nullopt);
  ::setenv("KOVA_ENV_TEST", "value", 1);
  EXPECT_EQ(environment_value("KOVA_ENV_TEST"), "value");
  auto all = environment_strings();
  EXPECT_NE(std::find(all.begin(), all.end(), "KOVA_ENV_TEST=value"), all.end());
  ::unsetenv("KOVA_ENV_TEST");
}

}  // namespace
