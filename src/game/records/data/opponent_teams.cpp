/*
 * Passes team duties to cards and splits a computer player's text.
 */
#include "game/records/data/opponent_teams.h"

#include "base/strings.h"

namespace game {

void IplPlayer::ApplyTo(PlayerCard& card) const {
    card.captain = Captain;
    card.wicketkeeper = wicketkeeper;
    card.battingorder = Battingorder;
}

OppoFinalTeam_KVRLive OppoFinalTeam_KVRLive::FromText(const std::string& nameSlashLevel) {
    std::vector<std::string> pieces = base::Split(nameSlashLevel, "/");
    // A missing level becomes empty, and pieces past the second are dropped.
    pieces.resize(2);
    return {pieces[0], pieces[1]};
}

}  // namespace game
