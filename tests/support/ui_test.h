// The fixture for tests of screens: it taps, drags and types as a player does, through ordinary hit testing,
// and reads what the screen says.
#pragma once

#include "base/strings.h"
#include "engine/input/input.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "support/engine_test.h"

namespace support {

class UiTest : public EngineTest {
protected:
    /// The topmost widget on screen of that id. "quit/stay" is a "stay" anywhere inside a "quit".
    static std::optional<engine::WidgetReport> OnScreen(const std::string& ids) {
        const std::vector<std::string> wanted = base::Split(ids, "/");
        std::optional<engine::WidgetReport> found;
        for (const engine::WidgetReport& widget : engine::UiSystem::Report()) {
            const std::vector<std::string> path = base::Split(widget.path, "/");
            size_t matched = 0;
            for (const std::string& step : path)
                matched += matched < wanted.size() && step == wanted[matched];
            if (matched == wanted.size() && path.back() == wanted.back()) found = widget;
        }
        return found;
    }

    static std::string TextOf(const std::string& ids) {
        const auto widget = OnScreen(ids);
        return widget ? widget->text : "(not on screen)";
    }

    static bool CanTap(const std::string& ids) {
        const auto widget = OnScreen(ids);
        return widget && widget->tappable;
    }

    void TapAt(engine::Vec2 pixel) { Drag(pixel, pixel, 0); }

    /// Lets whatever the tap opens or closes come to rest.
    void Tap(const std::string& ids) {
        ASSERT_TRUE(CanTap(ids)) << ids << " cannot be tapped";
        TapAt(OnScreen(ids)->rect.Center());
        RunFor(SETTLING_TIME);
    }

    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10) {
        engine::Input::FeedPointerMove(from);
        engine::Input::FeedPointerButton(true);
        RunFrame();
        for (int frame = 1; frame <= frames; ++frame) {
            engine::Input::FeedPointerMove(engine::Lerp(from, to, float(frame) / float(frames)));
            RunFrame();
        }
        engine::Input::FeedPointerButton(false);
        RunFrame();
    }

    void Press(engine::Key key) {
        engine::Input::FeedKey(key, true);
        RunFrame();
        engine::Input::FeedKey(key, false);
        RunFor(SETTLING_TIME);
    }

    void Type(std::string_view text) {
        engine::Input::FeedText(text);
        RunFrame();
    }

    static constexpr float SETTLING_TIME = 0.4f;
};

}  // namespace support
