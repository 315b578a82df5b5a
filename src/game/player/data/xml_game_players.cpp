#include "game/player/data/xml_game_players.h"

#include <pugixml.hpp>

#include "base/strings.h"
#include "engine/host/preferences.h"
#include "game/player/data/card_squads.h"
#include "game/records/data/game_data.h"

namespace game {

XMLGamePlayers::XMLGamePlayers() : xmlDoc(std::make_unique<pugi::xml_document>()) {}
XMLGamePlayers::~XMLGamePlayers() = default;

void XMLGamePlayers::OnCreate() {
    GetTeamsList();
}

void XMLGamePlayers::LoadAllPlayers() {
    LoadPlayerTeamToList(Preferences::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, "ODI"));
    LoadOpponentTeamToList(Preferences::GetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM_TYPE, "ODI"));
}

void XMLGamePlayers::LoadPlayerTeamToList(const std::string& teamType) {
    LoadXMLFromAssest();
    FieldSquad(true, teamType, LoadPlayerTeamData());
}

void XMLGamePlayers::LoadOpponentTeamToList(const std::string& teamType) {
    FieldSquad(false, teamType, LoadOppoTeamData(LoadOpponentLineup()));
}

void XMLGamePlayers::FieldSquad(bool isPlayerTeam, const std::string& teamType, std::vector<Player> squad) {
    if (squad.size() < ELEVEN) LogError("A side has only {} players", squad.size());
    Side& side = SideOf(isPlayerTeam);
    side.team = {.id = isPlayerTeam ? USER_TEAM_ID : OPPONENT_TEAM_ID,
                 .teamType = teamType,
                 .players = GetPlayingXI(squad, isPlayerTeam)};
    side.fullSquad = std::move(squad);
}

std::vector<Player> XMLGamePlayers::GetPlayingXI(std::vector<Player> players, bool isPlayerTeam) {
    std::ranges::stable_sort(players, {}, &Player::battingOrder);
    if (players.size() > ELEVEN) players.resize(ELEVEN);

    Side& side = SideOf(isPlayerTeam);
    side.playerIds.clear();
    for (const Player& player : players) {
        if (player.isCaptain) side.captain = player;
        if (player.isWicketKeeper) side.keeper = player;
        side.playerIds += std::to_string(player.id) + ';';
    }
    return players;
}

void XMLGamePlayers::SetSavedMyTeamPlayers(const std::string& ids, const std::string& capId,
                                           const std::string& wkId) {
    mine.Restore(ids, capId, wkId);
}

void XMLGamePlayers::SetSavedOpponentTeamPlayers(const std::string& ids, const std::string& capId,
                                                 const std::string& wkId) {
    opponent.Restore(ids, capId, wkId);
}

Player XMLGamePlayers::Side::WithId(int id) const {
    const auto found = std::ranges::find(fullSquad, id, &Player::id);
    return found == fullSquad.end() ? Player{} : *found;
}

void XMLGamePlayers::Side::Appoint(Player& post, const std::string& id) const {
    if (const auto number = ParseInt(id)) {
        post = WithId(*number);
    } else {
        LogError("'{}' is not a player id", id);
    }
}

void XMLGamePlayers::Side::Restore(const std::string& ids, const std::string& capId,
                                   const std::string& wkId) {
    team.players.clear();
    for (const std::string& id : Split(ids, ";")) {
        const auto found =
            std::ranges::find(fullSquad, id, [](const Player& player) { return std::to_string(player.id); });
        if (found != fullSquad.end()) team.players.push_back(*found);
    }

    const auto captainId = ParseInt(capId);
    const auto keeperId = ParseInt(wkId);
    if (!captainId || !keeperId) return LogError("'{}' and '{}' are not both player ids", capId, wkId);
    for (Player& player : team.players) {
        player.isCaptain = player.id == captainId;
        player.isWicketKeeper = player.id == keeperId;
    }
}

}  // namespace game
