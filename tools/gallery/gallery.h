// The gallery draws the game's art to PNG files, so that all of it can be looked over at once.
// A sheet is a function in a file of this folder, named by GALLERY_SHEET; each gets an engine to itself.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace gallery {

using namespace engine;

class Studio {
public:
    Studio(Path folder, std::vector<std::string> arguments);

    /// What followed the sheet's name on the command line.
    const std::vector<std::string> arguments;

    void RunFor(float seconds);
    /// Destroys every node.
    void Clear();
    /// Draws the scenes as they stand.
    Bitmap Shoot(glm::ivec2 size);
    /// Writes "<name>.png", with the pictures, all of one size, in rows of `columns`.
    void Save(const std::string& name, const std::vector<Bitmap>& pictures, int columns = 1) const;

private:
    Path folder;
    TempFolder profile;
    Engine engine{profile.GetPath()};
    FrameStats heaviest;
    float quickestMs = 0;
};

bool RegisterSheet(const char* name, void (*draw)(Studio&));

}  // namespace gallery

#define GALLERY_SHEET(name)                                                                             \
    static void Draw_##name(::gallery::Studio& studio);                                                 \
    [[maybe_unused]] static const bool name##Registered = ::gallery::RegisterSheet(#name, Draw_##name); \
    static void Draw_##name(::gallery::Studio& studio)
