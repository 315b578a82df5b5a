// What the player is doing this frame. The window, or the driver, feeds it; edges last for one frame.
// Pointer positions are window pixels from the bottom left. The mouse and the first finger are one pointer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math.h"

namespace engine {

// clang-format off
enum class Key {
    Escape, Return, Space, Tab, Backspace, Delete, Home, End, Left, Right, Up, Down, Shift, Control,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    PadA, PadB, PadX, PadY, PadLeftShoulder, PadRightShoulder, PadBack, PadStart,
    Count
};
// clang-format on

/// The back key of a phone.
constexpr Key BACK_KEY = Key::Escape;

std::optional<Key> KeyNamed(std::string_view name);

/// A game controller's sticks, -1..1 with y up.
enum class Axis { LeftX, LeftY, RightX, RightY, Count };

class Input {
public:
    static bool IsKeyHeld(Key key);
    static bool WasKeyPressed(Key key);
    static bool WasKeyReleased(Key key);
    /// The press has been answered: nothing else sees it this frame, nor its release when that comes later.
    static void TakeKey(Key key);
    static float AxisValue(Axis axis);

    static Vec2 PointerPosition();
    static bool IsPointerHeld();
    static bool WasPointerPressed();
    static bool WasPointerReleased();
    /// Notches turned this frame; up and right are positive.
    static Vec2 Wheel();
    static const std::string& TypedText();

    // The host's side. A press and a release that come between two frames both show in the next.

    static void FeedKey(Key key, bool down);
    static void FeedAxis(Axis axis, float value);
    static void FeedPointerMove(Vec2 position);
    static void FeedPointerButton(bool down);
    static void FeedWheel(Vec2 notches);
    static void FeedText(std::string_view text);
    static void EndFrame();
    static void Reset();
};

}  // namespace engine
