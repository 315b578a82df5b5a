// The game without a window, played by commands on standard input and answered in JSON; see docs/driver.md.
// It can do nothing that a player with a mouse, a keyboard and patience could not.
#pragma once

#include "app/options.h"

namespace app {

/// Returns after "quit", at the end of the input, or when the game quits.
void PlayByDriver(const Options& options);

}  // namespace app
