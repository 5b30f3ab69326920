/*
 * Answers platform file errors with Skip and counts them in process-wide totals that are never
 * reset, so a failure shows as a difference between readings.
 */
#include "stmtgen/filetrap.h"

#include "platform/doserror.h"

namespace kova::stmtgen {

namespace {
int g_count = 0;
int g_last = 0;
}  // namespace

SkipFileErrors::SkipFileErrors() {
  platform::set_error_trap([](int code) {
    ++g_count;
    g_last = code;
    return platform::TrapAnswer::Skip;
  });
}

SkipFileErrors::~SkipFileErrors() { platform::set_error_trap({}); }

int SkipFileErrors::count() { return g_count; }
int SkipFileErrors::last() { return g_last; }

}  // namespace kova::stmtgen
