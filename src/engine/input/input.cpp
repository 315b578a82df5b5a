/*
 * Holds one global state that the Feed calls write and the queries read. Keys and the pointer
 * button are each a Switch, which turns a change of position into a pressed or released edge.
 * EndFrame must come once a frame, after the game has read its input and before the next events
 * are fed, or edges would be seen twice or lost.
 */
#include "engine/input/input.h"

#include "base/strings.h"

namespace engine {
namespace {

// A name's place in this list is its Key value, so the order must follow the enum; the assertion
// below checks the count alone.
constexpr std::string_view KEY_NAMES =
    "Escape Return Space Tab Backspace Delete Home End Left Right Up Down Shift Control "
    "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z "
    "PadA PadB PadX PadY PadLeftShoulder PadRightShoulder PadBack PadStart";
static_assert(std::ranges::count(KEY_NAMES, ' ') + 1 == static_cast<int>(Key::Count));

struct Switch {
    bool held = false;
    bool pressed = false;
    bool released = false;
    /// Taken while held: its release is nobody's either.
    bool hidesRelease = false;

    void Feed(bool down) {
        // Feeding the position it already has makes no edge.
        if (std::exchange(held, down) == down) return;
        if (!down && std::exchange(hidesRelease, false)) return;
        (down ? pressed : released) = true;
    }
    void Take() {
        // Only a key still down owes a release. One pressed and let go within the frame has
        // nothing left to hide.
        hidesRelease = held;
        pressed = released = false;
    }
    void EndFrame() { pressed = released = false; }
};

struct State {
    std::array<Switch, static_cast<size_t>(Key::Count)> keys;
    std::array<float, static_cast<size_t>(Axis::Count)> axes{};
    Switch pointer;
    // Outside the window until the pointer first moves.
    Vec2 pointerPosition{-1};
    Vec2 wheel{0};
    std::string typed;
} state;

Switch& SwitchOf(Key key) {
    return state.keys[static_cast<size_t>(key)];
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    // Both sides are lowered, so "pada" finds Key::PadA.
    const std::vector<std::string> names = base::Split(base::ToLower(KEY_NAMES), " ");
    const auto found = std::ranges::find(names, base::ToLower(name));
    if (found == names.end()) return std::nullopt;
    return static_cast<Key>(found - names.begin());
}

bool Input::IsKeyHeld(Key key) {
    return SwitchOf(key).held;
}
bool Input::WasKeyPressed(Key key) {
    return SwitchOf(key).pressed;
}
bool Input::WasKeyReleased(Key key) {
    return SwitchOf(key).released;
}
void Input::TakeKey(Key key) {
    SwitchOf(key).Take();
}
float Input::AxisValue(Axis axis) {
    return state.axes[static_cast<size_t>(axis)];
}

Vec2 Input::PointerPosition() {
    return state.pointerPosition;
}
bool Input::IsPointerHeld() {
    return state.pointer.held;
}
bool Input::WasPointerPressed() {
    return state.pointer.pressed;
}
bool Input::WasPointerReleased() {
    return state.pointer.released;
}
Vec2 Input::Wheel() {
    return state.wheel;
}
const std::string& Input::TypedText() {
    return state.typed;
}

void Input::FeedKey(Key key, bool down) {
    SwitchOf(key).Feed(down);
}
void Input::FeedAxis(Axis axis, float value) {
    state.axes[static_cast<size_t>(axis)] = value;
}
void Input::FeedPointerMove(Vec2 position) {
    state.pointerPosition = position;
}
void Input::FeedPointerButton(bool down) {
    state.pointer.Feed(down);
}
void Input::FeedWheel(Vec2 notches) {
    // Several events can come within one frame, so they add up.
    state.wheel += notches;
}
void Input::FeedText(std::string_view text) {
    state.typed += text;
}

// What is held, the sticks and the pointer's position carry over to the next frame.
void Input::EndFrame() {
    for (Switch& key : state.keys) key.EndFrame();
    state.pointer.EndFrame();
    state.wheel = Vec2(0);
    state.typed.clear();
}

void Input::Reset() {
    // Held keys are forgotten as well, so a release that arrives later makes no edge.
    state = {};
}

}  // namespace engine
