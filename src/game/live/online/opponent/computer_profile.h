// Dresses a computer opponent to pass for another player: a name that fits his flag, and kit and trophies
// close to the user's own.
#pragma once

#include <optional>
#include <span>

#include "game/match/play/duel/opponent_profile.h"
#include "game/records/data/cards.h"

namespace game {

/// What the disguise is fitted to.
struct UserLook {
    std::string flag;
    std::string jersey;
    std::string bat;
    int trophies = 0;
    int totalMatches = 0;
    bool isFirstTimeMatch = false;
    /// "name/picture/;" for each opponent of the early matches.
    std::string alreadyShown;
};

/// A real player whose name and flag the computer may borrow.
struct BorrowedIdentity {
    std::string nickname;
    std::string flag;
};

struct ComputerProfile {
    static constexpr int BORROWED_PICTURE = -1;

    OpponentProfile opponent;
    /// An avatar, BORROWED_PICTURE, or 0 to leave the choice to the picture widget.
    int pictureId = 0;
    /// What to add to `alreadyShown`.
    std::string shownEntry;
};

ComputerProfile DrawComputerProfile(const UserLook& user, std::optional<BorrowedIdentity> live);

/// A franchise opponent wears its jersey, and any bat at all.
void DressForFranchise(OpponentProfile& opponent, const std::string& jersey, int userTrophies);

/// The catalogue's jersey before this one, so that the two sides never wear the same.
std::string SetNewTextureForOpponent(const std::string& jersey, std::span<const JerseyCard> catalogue);

}  // namespace game
