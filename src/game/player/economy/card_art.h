// How a card looks, and how far it is on its way to the next level.
// Every screen that shows a card goes through these, so that it looks the same everywhere.
#pragma once

#include <string>

#include "engine/math.h"
#include "game/records/data/cards.h"
#include "game/records/fwd.h"

namespace game {

struct CardArt {
    std::string frame;
    std::string picture;
    std::string name;
    /// The shirt number of a player.
    std::string number;
    Color numberColor;
    bool shines = false;
};

CardArt ArtOf(const PlayerCard& card);
CardArt ArtOf(const BatCard& card);
CardArt ArtOf(const HelmetCard& card);
CardArt ArtOf(const JerseyCard& card);

std::string GradeFrame(CardLevel grade);
/// The name of the grade's colour, and of its style, in the theme.
std::string GradeStyle(CardLevel grade);
const char* WhereToFind(CardLevel grade);
std::string RoleIcon(PlayerCardType role, bool isLocked);

/// The copies of a card that are held, against those that its next level, or its unlocking, needs.
struct CardProgress {
    int held = 0;
    int needed = 0;  ///< 0 at the top level.

    CardProgress() = default;
    CardProgress(int held, int needed) : held(held), needed(needed) {}
    CardProgress(const CardProperties& card, const UnlockCardConfig& table)
        : held(card.currentCardsForNextLevel), needed(table.CardsNeededAt(card.currentLevel)) {}

    bool IsMaxed() const { return needed == 0; }
    bool IsReady() const { return !IsMaxed() && held >= needed; }
    float Fill() const {
        return IsMaxed() ? 1 : Clamp01(static_cast<float>(held) / static_cast<float>(needed));
    }
    /// "7 / 10", "MAX" or "+3 / MAX ".
    std::string Label() const;
};

/// By the catalogue's table for players.
CardProgress ProgressOf(const UserPlayerCard& card);

}  // namespace game
