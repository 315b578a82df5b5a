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

    /// In pixels: the window that the game draws in, all of it.
    static inline Vec2 screenSize{1920, 1080};
    /// The narrowest shape that the layouts and the views are made for. A screen narrower than this, a phone
    /// held upright, shows as much across as this shape does, and more above and below.
    static constexpr float NARROWEST_ASPECT = 4.0f / 3;
    static bool IsNarrowerThanLayouts(Vec2 pixels) { return pixels.x * 3 < pixels.y * 4; }
    /// For a window of that many pixels.
    static void FitScreenTo(Vec2 window) { screenSize = glm::max(window, Vec2(1)); }

    /// The window keeps this in step with the desktop's clipboard.
    static inline std::string clipboard;

    /// Ends the program, in good order, after this frame.
    static void Quit() { quitRequested = true; }
    static inline bool quitRequested = false;
};

}  // namespace engine
