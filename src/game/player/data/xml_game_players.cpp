/*
 * Builds the two sides of a match and keeps the full squad, the playing eleven, the captain and
 * the keeper of each. A side comes from the cards, through FieldSquad, or from the XML team
 * document, through LoadDocumentSide, and both ways lead through GetPlayingXI. The user's side has
 * to be loaded first, since loading the opponent looks at its document team and its squad. The
 * SetSaved methods rebuild an eleven from stored ids, so they need the full squads in place.
 */
#include "game/player/data/xml_game_players.h"

#include <pugixml.hpp>

#include "base/strings.h"
#include "engine/host/preferences.h"
#include "game/player/data/card_squads.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

/// The older formats print the sides' names and flags on every screen; the duel shows its players' own.
bool NamesSidesFromTheLists() {
    using namespace GameData;
    const int format = Preferences::GetInt(PREFS_MATCH_FORMAT, QUICK_MATCH);
    return format != QUICK_MATCH && format != MULTIPLAYER_SCORE;
}

}  // namespace

XMLGamePlayers::XMLGamePlayers() : xmlDoc(std::make_unique<pugi::xml_document>()) {}
// Defaulted here, where pugixml.hpp is included, because deleting the document through its
// unique_ptr needs the complete type.
XMLGamePlayers::~XMLGamePlayers() = default;

void XMLGamePlayers::OnCreate() {
    SetRootName();
    GetTeamsList();
}

void XMLGamePlayers::LoadAllPlayers() {
    using namespace GameData;
    const std::string playerType = Preferences::GetString(PREFS_LAST_SEL_PLAYER_TEAM_TYPE, "ODI");
    const std::string opponentType = Preferences::GetString(PREFS_LAST_SEL_OPPONENT_TEAM_TYPE, "ODI");
    if (documentSides) {
        LoadDocumentSide(true, playerType, Preferences::GetString(PREFS_LAST_SEL_PLAYER_TEAM));
        LoadDocumentSide(false, opponentType, Preferences::GetString(PREFS_LAST_SEL_OPPONENT_TEAM));
        return;
    }
    LoadPlayerTeamToList(playerType);
    // Whoever fields the document's squad meets the document's opponent too.
    if (!mine.documentTeamId.empty() &&
        LoadDocumentSide(false, opponentType, Preferences::GetString(PREFS_LAST_SEL_OPPONENT_TEAM))) {
        return;
    }
    LoadOpponentTeamToList(opponentType);
}

void XMLGamePlayers::LoadPlayerTeamToList(const std::string& teamType) {
    LoadXMLFromAssest();
    std::vector<Player> cards = LoadPlayerTeamData();
    // A player who came in by the older road before the live first run owns no eleven of cards yet.
    if (cards.size() < ELEVEN &&
        LoadDocumentSide(true, teamType, Preferences::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM))) {
        return;
    }
    // An empty documentTeamId marks a side made from cards. An id left from an earlier load would
    // make LoadAllPlayers fetch a document opponent.
    mine.documentTeamId.clear();
    FieldSquad(true, teamType, std::move(cards));
}

void XMLGamePlayers::LoadOpponentTeamToList(const std::string& teamType) {
    opponent.documentTeamId.clear();
    std::vector<Player> squad = LoadOppoTeamData(LoadOpponentLineup());
    // Named as two nations, the user's cards and the computer's are two sides, and a man plays for one.
    if (NamesSidesFromTheLists()) KeepOutOfTheOtherSide(squad, mine.fullSquad);
    FieldSquad(false, teamType, std::move(squad));
}

bool XMLGamePlayers::LoadDocumentSide(bool isPlayerTeam, const std::string& teamType,
                                      const std::string& teamId) {
    LoadXMLFromAssest();
    Team team = GetTeam(teamType, teamId);
    if (team.id.empty()) {
        // A team id that the lists do not hold falls to the type's first team that the other side is not.
        const std::vector<Team> ofType = GetTeamsFromTeamType(teamType);
        // This compares document ids and not team.id, which in a match holds USER_TEAM_ID or
        // OPPONENT_TEAM_ID. If the other side came from cards, its document id is empty.
        const std::string& otherTeam = SideOf(!isPlayerTeam).documentTeamId;
        const auto other = std::ranges::find_if(ofType, [&](const Team& t) { return t.id != otherTeam; });
        if (other == ofType.end()) return false;
        team = *other;
    }
    std::vector<Player> squad = DocumentSquad(teamType, team.id);
    if (squad.empty()) return false;
    Side& side = SideOf(isPlayerTeam);
    // Must be noted before the next step, which in a match replaces team.id.
    side.documentTeamId = team.id;
    // In a match the sides keep the ids that tell the user's from the opponent's.
    if (!documentSides) team.id = isPlayerTeam ? USER_TEAM_ID : OPPONENT_TEAM_ID;
    // GetPlayingXI sorts and cuts its own copy, so the full squad keeps everyone. `squad` may be
    // moved from only after this call.
    team.players = GetPlayingXI(squad, isPlayerTeam);
    side.team = std::move(team);
    side.fullSquad = std::move(squad);
    return true;
}

void XMLGamePlayers::FieldSquad(bool isPlayerTeam, const std::string& teamType, std::vector<Player> squad) {
    // A short side is logged but still fielded.
    if (squad.size() < ELEVEN) LogError("A side has only {} players", squad.size());
    Side& side = SideOf(isPlayerTeam);
    side.team = {.id = isPlayerTeam ? USER_TEAM_ID : OPPONENT_TEAM_ID,
                 .teamType = teamType,
                 .players = GetPlayingXI(squad, isPlayerTeam)};
    side.fullSquad = std::move(squad);

    if (!NamesSidesFromTheLists()) return;
    using namespace GameData;
    const Team listed = GetTeam(
        teamType,
        Preferences::GetString(isPlayerTeam ? PREFS_LAST_SEL_PLAYER_TEAM : PREFS_LAST_SEL_OPPONENT_TEAM));
    // Only what the screens show is taken from the listed team; the side keeps its own id and its
    // players from the cards.
    side.team.name = listed.name;
    side.team.country = listed.country;
    side.team.flag = listed.flag;
}

std::vector<Player> XMLGamePlayers::GetPlayingXI(std::vector<Player> players, bool isPlayerTeam) {
    // The sort comes before the cut, so the first ELEVEN by batting order remain; players with
    // equal orders keep their sequence.
    std::ranges::stable_sort(players, {}, &Player::battingOrder);
    if (players.size() > ELEVEN) players.resize(ELEVEN);

    Side& side = SideOf(isPlayerTeam);
    side.playerIds.clear();
    for (const Player& player : players) {
        if (player.isCaptain) side.captain = player;
        if (player.isWicketKeeper) side.keeper = player;
        // Players 7 and 12 give "7;12;", the form that Side::Restore splits again.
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
    // Unreadable text leaves the post as it was, while a number that nobody in the full squad has
    // sets it to a blank Player.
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
        // Players return in the order of the stored ids, and an id that the full squad lacks is
        // dropped.
        const auto found =
            std::ranges::find(fullSquad, id, [](const Player& player) { return std::to_string(player.id); });
        if (found != fullSquad.end()) team.players.push_back(*found);
    }

    const auto captainId = ParseInt(capId);
    const auto keeperId = ParseInt(wkId);
    // The eleven is already rebuilt by now; returning here only leaves the flags as the full squad
    // had them.
    if (!captainId || !keeperId) return LogError("'{}' and '{}' are not both player ids", capId, wkId);
    for (Player& player : team.players) {
        player.isCaptain = player.id == captainId;
        player.isWicketKeeper = player.id == keeperId;
    }
}

}  // namespace game
