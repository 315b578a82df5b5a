// What the end of a match and the rain break both head their page with: the match's terms and the two sides.
#pragma once

#include <string>

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

/// The head of the page, bound by the screen that holds it.
struct MatchHeading {
    Bound<Text> overs{"overs"};
    Bound<Text> format{"matchFormat"};
    Bound<Text> difficulty{"matchDifficulty"};
    Bound<Node> team1{"team1"};
    Bound<Node> team2{"team2"};

    /// The match as it was set up: "2 OVERS", its format and its difficulty, in capitals.
    void ShowTerms(int totalOvers, const std::string& formatName, const std::string& difficultyName) const;
};

/// A side's name and flag, under `side`; a side with no flag shows no picture.
void ShowSide(Node& side, const std::string& name, const std::string& flag);

}  // namespace game
