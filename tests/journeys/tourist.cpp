#include "journeys/tourist.h"

#include <gtest/gtest.h>

namespace journeys {
namespace {

constexpr int SMALLEST_TARGET = 88;
/// The version number, which only the developers tap.
constexpr std::string_view HIDDEN_SWITCH = "/reporter";
constexpr float TRANSITION_TIME = 0.7f;

}  // namespace

void Tourist::Look(std::string_view name, float settlingSeconds) {
    game.Run(settlingSeconds);
    game.Screenshot(fmt::format("tour/{}_{:02}_{}", tour, ++stops, name));
    for (const SeenWidget& widget : game.Widgets()) {
        if (!widget.tappable || widget.path.ends_with(HIDDEN_SWITCH)) continue;
        EXPECT_FALSE(widget.dead) << widget.path << " does nothing, in " << name;
        EXPECT_GE(widget.height, SMALLEST_TARGET) << widget.path << " is too small to tap, in " << name;
    }
}

void Tourist::Tap(std::string_view widget) {
    game.Run(TRANSITION_TIME);
    game.Tap(widget);
}

void Tourist::TapAndLook(std::string_view widget, std::string_view name) {
    Tap(widget);
    Look(name);
}

void Tourist::Visit(std::string_view widget, std::string_view name, const std::function<void()>& inside) {
    TapAndLook(widget, name);
    if (game.CanTap(widget)) game.Fail(fmt::format("{} did not open", name));
    if (inside) inside();
    game.PressBack();
    game.Run(TRANSITION_TIME);
    if (!game.CanTap(widget)) game.Fail(fmt::format("the back key did not leave {}", name));
}

}  // namespace journeys
