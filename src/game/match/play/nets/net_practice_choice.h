// What the picker of the nets chooses: whether the player bats or bowls, the batsman's hand, and the bowler's
// arm, kind and side of the wicket. The strings take the picker's own words and no others.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace game {

struct NetPracticeChoice {
    static constexpr std::string_view LEFT = "Left";
    static constexpr std::string_view RIGHT = "Right";
    static constexpr std::string_view FAST = "Fast";
    static constexpr std::string_view MEDIUM_FAST = "MediumFast";
    static constexpr std::string_view OFF_SPIN = "OffSpin";
    static constexpr std::string_view LEG_SPIN = "LegSpin";

    enum class Play { Batting, Bowling };

    struct Batsman {
        std::string battingType;
    };
    struct Bowler {
        std::string bowlingStyle;
        std::string bowlingType;
        std::string bowlingSide;
    };
    using SELECT_PLAYERS = std::function<void(Play, const Batsman&, const Bowler&)>;
};

}  // namespace game
