// The game in a window, in real time.
#pragma once

#include "app/options.h"

namespace app {

/// Returns when the player quits.
void PlayOnDesktop(const Options& options);

}  // namespace app
