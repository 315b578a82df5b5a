/*
 * Both repairs test the role through Flag and fall back on GiveToSecond when nobody holds it. They
 * change the caller's list and return a copy of a player, so later edits to the list do not reach
 * the returned value.
 */
#include "game/match/play/core/squad_roles.h"

#include <algorithm>

namespace game {
namespace {

bool& Flag(Player& player, SquadRole role) {
    return role == SquadRole::Captain ? player.isCaptain : player.isWicketKeeper;
}

/// The second player, or the only one a short list has.
std::optional<Player> GiveToSecond(std::vector<Player>& squad, SquadRole role) {
    if (squad.empty()) return std::nullopt;
    // The empty check must come first, since size() - 1 would wrap round. One player gives index
    // 0, more give 1.
    Player& chosen = squad[std::min<size_t>(1, squad.size() - 1)];
    // Set before the copy is made, so the returned player carries the role too.
    Flag(chosen, role) = true;
    return chosen;
}

}  // namespace

std::optional<Player> RemoveDuplicateRole(std::vector<Player>& squad, SquadRole role,
                                          bool careerPlayerHasRole, int careerBattingPos) {
    const auto holders = std::ranges::count_if(squad, [&](Player& player) { return Flag(player, role); });
    if (holders == 0) return GiveToSecond(squad, role);
    if (!careerPlayerHasRole) {
        return *std::ranges::find_if(squad, [&](Player& player) { return Flag(player, role); });
    }
    if (holders > 1) {
        for (Player& player : squad)
            Flag(player, role) = Flag(player, role) && player.battingOrder == careerBattingPos;
    }
    return std::nullopt;
}

std::optional<Player> AssignRole(std::vector<Player>& squad, SquadRole role) {
    if (std::ranges::any_of(squad, [&](Player& player) { return Flag(player, role); })) return std::nullopt;
    return GiveToSecond(squad, role);
}

}  // namespace game
