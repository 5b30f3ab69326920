#include "testkit/screen_fixture.h"

namespace kova::testkit {

::testing::AssertionResult gave_back(int row, int col) {
  const auto& v = platform::video();
  if (!shows_pattern()) return ::testing::AssertionFailure() << "the covered screen was not restored";
  if (v.cursor_row() != row || v.cursor_col() != col)
    return ::testing::AssertionFailure() << "cursor at " << v.cursor_row() << "," << v.cursor_col()
                                         << ", not " << row << "," << col;
  if (!v.cursor_on()) return ::testing::AssertionFailure() << "cursor left off";
  return ::testing::AssertionSuccess();
}

}  // namespace kova::testkit
