/*
 * Collects the sheets that register themselves before main runs, then draws the one asked for, or
 * all in name order. Each draw function gets a fresh Studio, whose engine it advances with RunFor,
 * photographs with Shoot and empties with Clear. Save tiles the pictures into one PNG and prints
 * the worst draw counts and best time Shoot has gathered so far in that Studio.
 */
#include "gallery.h"

#include <chrono>
#include <map>

#include "base/log.h"
#include "engine/host/application.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

namespace gallery {
namespace {

// Built on first use, because sheets in other files register during static initialization, in no
// fixed order between files.
std::map<std::string, void (*)(Studio&)>& Sheets() {
    static std::map<std::string, void (*)(Studio&)> sheets;
    return sheets;
}

}  // namespace

// A name already taken keeps its first function, and the result is false.
bool RegisterSheet(const char* name, void (*draw)(Studio&)) {
    return Sheets().emplace(name, draw).second;
}

Studio::Studio(Path folder, std::vector<std::string> arguments)
    : arguments(std::move(arguments)), folder(std::move(folder)) {}

void Studio::RunFor(float seconds) {
    constexpr float FRAME = 1.0f / 60;
    // Whole frames only: 0.1 s makes 6 steps.
    for (int frame = RoundToInt(seconds / FRAME); frame > 0; --frame) engine.RunFrame(FRAME);
}

void Studio::Clear() {
    while (!RootNodes().empty()) RootNodes().back()->Destroy();
}

Bitmap Studio::Shoot(glm::ivec2 size) {
    Application::screenSize = size;
    FrameStats stats;
    const auto start = std::chrono::steady_clock::now();
    Bitmap picture = Renderer::Capture({{0, 0}, size}, &stats);
    const float ms =
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Zero means that nothing has been timed yet.
    quickestMs = quickestMs == 0 ? ms : std::min(quickestMs, ms);
    heaviest = {std::max(heaviest.drawCalls, stats.drawCalls), std::max(heaviest.triangles, stats.triangles)};
    return picture;
}

void Studio::Save(const std::string& name, const std::vector<Bitmap>& pictures, int columns) const {
    const int count = static_cast<int>(pictures.size());
    const int height = pictures.at(0).height;
    const int rowBytes = pictures[0].width * 4;
    // Rounds the rows up: 5 pictures in 2 columns take 3, and the unused cell stays zero.
    Bitmap sheet{pictures[0].width * columns, height * ((count + columns - 1) / columns)};
    sheet.pixels.resize(sheet.width * sheet.height * 4);
    for (int i = 0; i < count; ++i) {
        for (int y = 0; y < height; ++y) {
            // Counts strips one picture wide: in 2 columns, picture 3 starts at strip height * 2 +
            // 1.
            const int place = (i / columns * height + y) * columns + i % columns;
            std::copy_n(&pictures[i].pixels.at(y * rowBytes), rowBytes, &sheet.pixels[place * rowBytes]);
        }
    }
    const Path file = folder / (name + ".png");
    if (!WriteFile(file, EncodePng(sheet))) throw std::runtime_error("cannot write " + file.string());
    fmt::print("{}  (so far at most {} draw calls and {} triangles; at best {:.0f} ms)\n", file.string(),
               heaviest.drawCalls, heaviest.triangles, quickestMs);
}

}  // namespace gallery

/// `gallery [SHEET [ARGUMENTS...]]` draws one sheet, or all of them, into "sheets" beside the program.
int main(int argc, char** argv) try {
    using namespace gallery;
    if (argc > 1 && !Sheets().contains(argv[1])) {
        fmt::print(stderr, "usage: gallery [SHEET [ARGUMENTS...]]\nsheets:");
        for (const auto& [name, draw] : Sheets()) fmt::print(stderr, " {}", name);
        fmt::print(stderr, "\n");
        return 2;
    }
    for (const auto& [name, draw] : Sheets()) {
        if (argc > 1 && name != argv[1]) continue;
        // Without a sheet name both ends are argv + 1, so the arguments are empty.
        Studio studio(ProgramFolder() / "sheets", {argv + std::min(argc, 2), argv + argc});
        draw(studio);
    }
    return FaultCount() == 0 ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "gallery: {}\n", error.what());
    return 1;
}
