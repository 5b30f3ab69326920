/*
 * Starts the window kit's definitions afresh, then defines each window and keeps the number the
 * kit returns for it.
 */
#include "stmtgen/windows.h"

#include "platform/windowkit.h"

namespace kova::stmtgen {

Windows define_windows() {
  platform::WindowKit& kit = platform::window_kit();
  kit.init_wfd();
  Windows w;
  w.top_lines = kit.defs_wn(0, 0, 3, 80, latt::TopLines);
  w.work = kit.defs_wn(3, 0, 22, 80, latt::Normal);
  w.message = kit.defs_wn(24, 0, 1, 80, latt::Message);
  w.two_rows = kit.defs_wn(23, 0, 2, 80, latt::Normal);
  w.one_row = kit.defs_wn(23, 1, 1, 78, latt::Normal);
  // The six start alike, as one row at row 3, but each has its own number.
  for (int& screen : w.screens) screen = kit.defs_wn(3, 0, 1, 80, latt::Normal);
  w.edit = kit.defs_wn(0, 0, 1, 1, latt::Field);
  return w;
}

}  // namespace kova::stmtgen
