// Date and time of day, injectable for tests.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace kova::platform {

using ClockFn = std::function<std::chrono::system_clock::time_point()>;

// Replaces the clock (an empty function restores the real one).
void set_clock(ClockFn clock);
std::chrono::system_clock::time_point now();

// BASIC's TIMER: seconds since local midnight.
double seconds_since_midnight();
// BASIC's DATE$: "MM-DD-YYYY".
std::string date_text();
// Today as MMDDYY.
std::string today_mmddyy();
// BASIC's TIME$: "HH:MM:SS".
std::string time_text();

}  // namespace kova::platform
