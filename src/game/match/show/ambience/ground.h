// The scenery of a ground, with its daylight: no behaviour, and nothing that play reads.
// The stadium scenes bring it to life; the gallery draws it as it is.
#pragma once

#include <array>
#include <string>

#include "game/records/fwd.h"

namespace game {

/// By room, as `scenes::STADIUMS` is.
constexpr std::array<std::string_view, 6> GROUND_NAMES = {"colombo", "mumbai",   "sydney",
                                                          "lords",   "capetown", "dubai"};

struct Ground {
    /// Where its own pictures are, with the closing slash.
    std::string folder;
    /// The city it stands for, as its boards print it: "CAPE TOWN".
    std::string title;
    /// Holds the parts "Pitch", "People", "Sky", "Screens", "Flares" and "Fireworks".
    Ref<Node> scenery;
    /// The sun for each end. Only the first is on.
    std::array<Ref<Node>, 2> lights;
};

Ground BuildGround(int room);

}  // namespace game
