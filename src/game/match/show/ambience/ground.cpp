#include "game/match/show/ambience/ground.h"

#include "base/record.h"
#include "engine/host/resources.h"
#include "engine/render/light.h"
#include "engine/render/model.h"

namespace game {
namespace {

/// Over the striker's shoulders, one and then the other, so that his back is never in the shade.
constexpr float SUN_YAWS[] = {125, 235};

/// The cells of the ground's style that are about light, and its name.
struct Weather {
    std::string sun, sunHeight, fill, bounce, haze, title;
    RECORD(Weather, sun, sunHeight, fill, bounce, haze, title)
};

}  // namespace

Ground BuildGround(int room) {
    Ground ground{.folder = fmt::format("grounds/{}/", GROUND_NAMES.at(room))};
    ground.scenery = Instantiate(ground.folder + "stadium");

    const auto weather = FromJsonText<Weather>(Resources::LoadText(ground.folder + "style").value_or(""));
    if (!weather) throw std::runtime_error("cannot read " + ground.folder + "style.json");
    ground.title = weather->title;
    const auto color = [](const std::string& cell) { return Color::Parse(cell).value(); };
    const Lighting lighting{.sun = color(weather->sun),
                            .fill = color(weather->fill),
                            .bounce = color(weather->bounce),
                            .horizon = color(weather->haze)};
    for (int end = 0; Ref<Node> & light : ground.lights) {
        light = Node::Create("Sun");
        light->SetRotation(Euler(std::stof(weather->sunHeight), SUN_YAWS[end], 0));
        light->SetActive(end++ == 0);
        light->Add<Light>(lighting);
    }
    return ground;
}

}  // namespace game
