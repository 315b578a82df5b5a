// Bakes what the screens draw with: our own drawings, the flags and the fonts.
#include <algorithm>
#include <cctype>

#include "bake/common/baker.h"
#include "bake/common/files.h"
#include "bake/common/svg.h"
#include "sketchbook.h"

namespace bake {
namespace {

constexpr std::pair<const char*, const char*> FONTS[] = {
    {"fonts/title.ttf", "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf"},
    {"fonts/body.ttf", "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Regular.ttf"},
    {"fonts/body_bold.ttf", "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf"},
    {"fonts/glyphs.ttf", "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf"},
};

constexpr const char* FLAG_FOLDER = "/usr/share/iso-flags-svg/country-4x3";
// These are compared after the code is put in capitals, so they have to be in capitals too.
constexpr std::string_view NOT_COUNTRIES[] = {"EO", "EU", "ZZ"};
constexpr int FLAG_WIDTH = 128;
constexpr int FLAG_HEIGHT = 96;

std::vector<Drawing> Flags() {
    std::vector<Drawing> flags;
    for (const auto& file : FilesIn(FLAG_FOLDER, ".svg")) {
        std::string code = file.stem();
        for (char& letter : code) letter = static_cast<char>(std::toupper(letter));
        // The code is the file's name without its ending, so gb.svg gives GB. A longer name such
        // as gb-eng.svg fails the length test and is left out.
        if (code.size() != 2 || std::ranges::count(NOT_COUNTRIES, code) > 0) continue;

        const std::string svg = ReadFile(file);
        flags.push_back({"UI/Flags/New/" + code, svg, FLAG_WIDTH, FLAG_HEIGHT});
        // Computer opponents hail from "UK", while the country look-up answers "GB".
        if (code == "GB") flags.push_back({"UI/Flags/New/UK", svg, FLAG_WIDTH, FLAG_HEIGHT});
    }
    return flags;
}

void BakePictures(const Folders& folders) {
    for (const auto& [path, font] : FONTS) WriteIfChanged(folders.output / path, ReadFile(font));

    std::vector<Drawing> drawings = Sketchbook(folders.source / "pictures").Drawings();
    // Moving hands over the SVG text of each flag without copying it.
    std::ranges::move(Flags(), std::back_inserter(drawings));
    std::vector<Job> jobs;
    for (const Drawing& drawing : drawings) {
        // Each job refers to its element of drawings and to folders and owns neither. The vector
        // must be complete before this loop, and must stay unchanged for as long as the jobs can
        // run.
        jobs.push_back([&] {
            const std::string png = RenderSvg(drawing.svg, drawing.width, drawing.height);
            // The path has no ending until here. Paths have to differ between drawings, or two
            // jobs would write the same file at once.
            WriteIfChanged(folders.output / (drawing.path + ".png"), png);
        });
    }
    RunInParallel(jobs);
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    return bake::Main(argc, argv, bake::BakePictures);
}
