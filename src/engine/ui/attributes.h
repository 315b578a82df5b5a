// What each attribute of the layout language does to a node.
// A node gains an Image, a Button and so on from the first attribute that needs one.
#pragma once

#include "engine/fwd.h"
#include "engine/ui/theme.h"

namespace engine {

/// Throws on an unknown name or a value that makes no sense.
void ApplyAttribute(Node& node, const Attribute& attribute);

}  // namespace engine
