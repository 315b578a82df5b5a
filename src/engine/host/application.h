// The running program as game code sees it: its folders, its screen, and the way out.
#pragma once

#include <string>

#include "base/files.h"
#include "engine/fwd.h"
#include "engine/math.h"

namespace engine {

enum class Platform { Android, IOS };

class Application {
public:
    static inline std::string version = "0";
    static inline int targetFrameRate = 60;
    /// Whether the screen may dim while the game is left alone.
    static inline bool maySleep = true;

    /// This player's own files.
    static inline Path profileFolder;
    static Path CacheFolder() { return profileFolder / "cache"; }

    /// The "platform" setting.
    static Platform GetPlatform();

    /// In pixels: the part of the window that the game draws in.
    static inline Vec2 screenSize{1920, 1080};
    /// Where that part starts in the window. A window narrower than the layouts' narrowest shape keeps that
    /// shape, as wide as the window, and shows bars above and below it.
    static inline Vec2 screenOffset{0, 0};
    static constexpr float NARROWEST_ASPECT = 4.0f / 3;
    /// Sets both for a window of that many pixels.
    static void FitScreenTo(Vec2 window) {
        window = glm::max(window, Vec2(1));
        screenSize = window;
        if (window.x / window.y < NARROWEST_ASPECT) screenSize.y = std::round(window.x / NARROWEST_ASPECT);
        screenOffset = glm::floor((window - screenSize) / 2.0f);
    }

    /// The window keeps this in step with the desktop's clipboard.
    static inline std::string clipboard;

    /// Ends the program, in good order, after this frame.
    static void Quit() { quitRequested = true; }
    static inline bool quitRequested = false;
};

}  // namespace engine
