// The card that introduces a batsman walking out: his side's flag, his name, country and style. The
// layout of each walk holds one, with the career player's card beside it.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

struct MatchFacts;
struct Player;

struct BatsmanCard {
    Bound<Node> uiHolder{"uiHolder"};
    Bound<Node> uiHolderMYCPlayer{"uiHolderMYCPlayer"};
    Bound<Image> flag{"flag"};
    Bound<Text> batsmanName{"batsmanName"};
    Bound<Text> country{"country"};
    Bound<Text> battingStyle{"battingStyle"};

    /// No picture hides the flag.
    void SetFlag(const std::string& picture);
    /// `style` is the line under his name.
    void Show(const Player& batsman, const std::string& style);
    void Hide();
};

/// The side a batsman walks out for, by the name its flag stands for: a card's player from another country
/// bats for the side that picked him. His own country where the side has no name.
std::string SideOf(const std::string& ownCountry);

/// In a career match whose batsman has retired: true when one of `ids` is he, on his own side.
bool IsCareerFarewell(const MatchFacts& match, const std::string& side, const std::string& careerSide,
                      std::initializer_list<int> ids);

}  // namespace game
