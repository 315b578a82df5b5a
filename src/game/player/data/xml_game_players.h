// The teams database of a scene: the team lists of the team document, and the two sides of the match.
// A match's sides are made from cards, or from the document for a player who has no eleven of cards yet; the
// squad screen's sides always come from the document, which its edits change.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "engine/scene/component.h"
#include "game/records/data/team.h"
#include "game/records/fwd.h"

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace game {

class XMLGamePlayers : public Component {
public:
    using Team = game::Team;
    using Player = game::Player;
    using TeamLists = base::OrderedMap<std::string, base::OrderedMap<std::string, Team>>;

    XMLGamePlayers();
    ~XMLGamePlayers() override;

    // The match's sides. A look-up that finds nobody gives an empty Player.

    /// Both sides of the last chosen team types and teams.
    void LoadAllPlayers();
    /// From now on both sides are the document's squads, and an edit reloads them from it.
    void UseDocumentSides() { documentSides = true; }
    void LoadPlayerTeamToList(const std::string& teamType);
    void LoadOpponentTeamToList(const std::string& teamType);

    /// The live records: a change to their `players` is a change to the eleven.
    Team& GetMyCurrentTeam() { return mine.team; }
    Team& GetMyOpponentTeam() { return opponent.team; }
    std::vector<Player>& GetMyCurrentTeamPlayers() { return mine.team.players; }
    std::vector<Player>& GetMyOpponentTeamPlayers() { return opponent.team.players; }
    std::vector<Player>& GetMyCurrentTeamFullSquad() { return mine.fullSquad; }
    std::vector<Player>& GetMyOpponentFullSquad() { return opponent.fullSquad; }
    Player GetMyTeamPlayerFromId(int id) const { return mine.WithId(id); }
    Player GetOpponentPlayerFromId(int id) const { return opponent.WithId(id); }

    Player GetPlayerTeamCaptain() const { return mine.captain; }
    Player GetOpponentTeamCaptain() const { return opponent.captain; }
    Player GetPlayerTeamWicketKeeper() const { return mine.keeper; }
    Player GetOpponentTeamWicketKeeper() const { return opponent.keeper; }
    void SetPlayerTeamCaptain(const Player& player) { mine.captain = player; }
    void SetOpponentTeamCaptain(const Player& player) { opponent.captain = player; }
    void SetPlayerTeamWicketKeeper(const Player& player) { mine.keeper = player; }
    void SetOpponentTeamWicketKeeper(const Player& player) { opponent.keeper = player; }
    void SetPlayerTeamCaptain(const std::string& id) { mine.Appoint(mine.captain, id); }
    void SetOpponentTeamCaptain(const std::string& id) { opponent.Appoint(opponent.captain, id); }
    void SetPlayerTeamWicketKeeper(const std::string& id) { mine.Appoint(mine.keeper, id); }
    void SetOpponentTeamWicketKeeper(const std::string& id) { opponent.Appoint(opponent.keeper, id); }

    /// The eleven's ids, each followed by ";".
    const std::string& GetPlayerTeamPlayerIds() const { return mine.playerIds; }
    const std::string& GetOpponentTeamPlayerIds() const { return opponent.playerIds; }
    void SetPlayerTeamPlayerIds(const std::string& ids) { mine.playerIds = ids; }
    void SetOpponentTeamPlayerIds(const std::string& ids) { opponent.playerIds = ids; }

    /// Picks a saved eleven out of the full squad again.
    void SetSavedMyTeamPlayers(const std::string& ids, const std::string& capId, const std::string& wkId);
    void SetSavedOpponentTeamPlayers(const std::string& ids, const std::string& capId,
                                     const std::string& wkId);

    /// The first eleven in batting order; also notes that side's captain, keeper and ids.
    std::vector<Player> GetPlayingXI(std::vector<Player> players, bool isPlayerTeam);

    // The team lists

    const TeamLists& GetTeamsList();
    std::vector<std::string> GetTeamTypesList();
    std::vector<Team> GetTeamsFromTeamType(const std::string& teamType) const;
    Team GetTeam(const std::string& teamType, const std::string& teamId) const;
    std::string GetTeamNameFromId(const std::string& teamType, const std::string& teamId) const;
    /// A resource path; empty when the team has no flag.
    static std::string GetTeamFlag(const std::string& teamType, const std::string& teamId);
    /// Makes a squad of the document the user's full squad.
    std::vector<Player> LoadTeamSquadFromTeamType(const std::string& teamType, const std::string& teamId);

    // Edits. Each is saved to the player's copy of the document.

    void UpdatePlayerBattingOrder(bool isPlayerTeam, const std::string& teamId, Player playerObj,
                                  int newBattingOrder);
    void SaveEditedPlayerInfo(bool isPlayerTeam, const std::string& teamId, Player playerObj,
                              Player newPlayerObj, bool isDressingRoom);
    void SaveTeamToXML(const Team& team);

    // The document of the current match format

    void LoadXMLFromAssest();
    /// The path of the team lists in the document of the current format.
    void SetRootName();
    static std::string getPath();
    const pugi::xml_document& GetXmlDocument() const { return *xmlDoc; }
    /// Where the older builds kept the computer's teams, inside the game's own data.
    static std::string getAITeamFileName();
    /// The documents folder beside the game's data, as the older phone builds laid it out.
    static std::string GetiPhoneDocumentsPath();

private:
    void OnCreate() override;

    struct Side {
        Team team;
        std::vector<Player> fullSquad;
        Player captain;
        Player keeper;
        std::string playerIds;
        /// Set when the side is a squad of the document: the team it was read from.
        std::string documentTeamId;

        Player WithId(int id) const;
        void Appoint(Player& post, const std::string& id) const;
        void Restore(const std::string& ids, const std::string& capId, const std::string& wkId);
    };

    Side& SideOf(bool isPlayerTeam) { return isPlayerTeam ? mine : opponent; }
    void FieldSquad(bool isPlayerTeam, const std::string& teamType, std::vector<Player> squad);
    /// False when the document has no such team.
    bool LoadDocumentSide(bool isPlayerTeam, const std::string& teamType, const std::string& teamId);
    std::vector<Player> DocumentSquad(const std::string& teamType, const std::string& teamId) const;

    std::vector<pugi::xml_node> TeamListElements() const;
    pugi::xml_node TeamElement(const std::string& teamType, const std::string& teamId) const;
    pugi::xml_node PlayerElement(const std::string& teamType, const std::string& teamId, int playerId) const;
    void ClearMarkOnOthers(const char* mark, const Player& holder);
    bool ReplaceInSquad(bool isPlayerTeam, int battingOrder, const Player& replacement);
    bool Save();
    void Reload(bool isPlayerTeam, const std::string& teamType);

    std::unique_ptr<pugi::xml_document> xmlDoc;
    std::string rootName = "groups/teams";
    bool documentSides = false;
    TeamLists teams;
    Side mine;
    Side opponent;
};

}  // namespace game
