// The main menu's back key closes one thing a press: the first of these layers that is showing.
// Each screen says for itself what its layer does, in OnBind.
#pragma once

#include <functional>
#include <string_view>

#include "game/records/fwd.h"

namespace game {

/// A layer by its name in the order of layers, which back_key.cpp holds, topmost first: adding a screen adds
/// its name there alone. A name that is not in the order is a fault where it is answered or pressed.
using BackLayer = std::string_view;

/// While `shown` is active, a press that gets as far as this layer ends there and runs the action, if any.
/// It holds for as long as the node lives; the action must not outlive what it uses.
void AnswerBackKey(BackLayer layer, Ref<Node> shown, std::function<void()> action = {});

/// Offers one press to the layers from the top down to `deepest`.
void PressBackKey(BackLayer deepest = "Home");

}  // namespace game
