// The highlight bar that POPMENU and POINTOPT share: Enter takes the
// highlighted entry, Esc gives 0, an entry's hot key takes it at once, Down,
// Right and Space go to the next entry (after the last the first), Up and
// Left to the previous one (before the first the last), Home to the first,
// End to the last; other keys are ignored.
#pragma once

#include <functional>

#include "platform/keyboard.h"

namespace kova::lib {

// Shows entry i highlighted or not.
using ShowEntry = std::function<void(int entry, bool highlighted)>;
// The entry whose hot key is the character (upper case), or 0.
using HotEntry = std::function<int(char key)>;

// Reads keys for entries 1..n starting on `current`; returns the entry
// chosen, or 0 for Esc.
int choose_on_bar(int current, int n, const ShowEntry& show, const HotEntry& hot);

}  // namespace kova::lib
