// What the tests of the screen routines share: the names they read the
// headless screen with, and the check that a pop-up gave back the screen
// and the cursor it found.
#pragma once

#include <gtest/gtest.h>

#include "platform/video.h"
#include "testkit/screen.h"

namespace kova::testkit {

// Whether the screen shows the pattern of fill_pattern() everywhere again
// and the cursor stands at (row, col), switched on.
::testing::AssertionResult gave_back(int row, int col);

}  // namespace kova::testkit

using kova::platform::video;
using kova::testkit::attr_of;
using kova::testkit::cells;
using kova::testkit::KeyScript;
