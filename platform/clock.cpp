/*
 * Gives the date and time of day in local time, read through now(), so that a clock set by
 * set_clock governs all the results.
 */
#include "platform/clock.h"

#include <cstdio>
#include <ctime>
#include <utility>

namespace kova::platform {

namespace {

ClockFn g_clock;

std::tm local_time(std::chrono::system_clock::time_point t) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(t);
  std::tm tm{};
  ::localtime_r(&seconds, &tm);
  return tm;
}

}  // namespace

void set_clock(ClockFn clock) { g_clock = std::move(clock); }

std::chrono::system_clock::time_point now() {
  return g_clock ? g_clock() : std::chrono::system_clock::now();
}

double seconds_since_midnight() {
  // Read once, so that the whole seconds and the fraction come from the same moment.
  auto t = now();
  std::tm tm = local_time(t);
  auto whole = std::chrono::time_point_cast<std::chrono::seconds>(t);
  // The cast rounds towards zero, which before 1970 can land after t; stepping back keeps the
  // fraction from going negative.
  if (whole > t) whole -= std::chrono::seconds(1);
  std::chrono::duration<double> fraction = t - whole;
  // 13:45:30.25 gives 46800 + 2700 + 30 + 0.25 = 49530.25.
  return tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec + fraction.count();
}

std::string date_text() {
  std::tm tm = local_time(now());
  char text[40];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900);
  return text;
}

std::string today_mmddyy() {
  const std::string d = date_text();  // MM-DD-YYYY
  return d.substr(0, 2) + d.substr(3, 2) + d.substr(8, 2);
}

std::string time_text() {
  std::tm tm = local_time(now());
  char text[40];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
  return text;
}

}  // namespace kova::platform
