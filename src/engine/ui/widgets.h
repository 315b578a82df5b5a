// The components that layout elements become. Every element's node has a Widget; most have one of the others
// too. Sizes are in canvas units (the screen is 1080 high). What is said in pixels is from the window's
// bottom left.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/transition.h"
#include "engine/ui/widget.h"
