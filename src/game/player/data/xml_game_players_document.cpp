// The team document: where it is kept, the lists read from it, and the edits written to it.
#include <map>

#include "base/strings.h"
#include "engine/host/application.h"
#include "engine/host/preferences.h"
#include "engine/host/resources.h"
#include "game/player/data/card_squads.h"
#include "game/player/data/xml_game_players.h"
#include "game/records/data/built_in_data.h"
#include "game/records/data/cards.h"
#include "game/records/data/game_data.h"
#include "game/records/data/stored_xml.h"

namespace game {
namespace {

/// A team document's player is the card at its first level.
constexpr int FIRST_LEVEL = 1;

// The format is read from the preferences at each call, so the document name, path and list root
// follow a change of format at once. With nothing stored it counts as a quick match.
int CurrentFormat() {
    return Preferences::GetInt(GameData::PREFS_MATCH_FORMAT, GameData::QUICK_MATCH);
}

// Formats without a case of their own share the default document, so an edit made in one of them
// shows in the others.
std::string DocumentName() {
    switch (CurrentFormat()) {
        case GameData::CHALLENGES: return "challenge_teams";
        case GameData::AUCTION_PLC: return "PLC_AFTER_AUCTION_TEAMS";
        case GameData::MY_CAREER_MATCH: return "career_teams";
        default: return "kvrteams_20Nov2019";
    }
}

/// A team document keeps a player's face key only; the rest of his looks are those of the card he was dealt
/// from, which has his name.
const PlayerCard* CardNamed(std::string_view name) {
    // Built once, at the first call. The pointers aim into the built-in catalogue, so its card
    // list must not be changed afterwards. When two cards have the same name in capitals, emplace
    // keeps the first.
    static const std::map<std::string, const PlayerCard*, std::less<>> cards = [] {
        std::map<std::string, const PlayerCard*, std::less<>> byName;
        for (const PlayerCard& card : BuiltIn::Catalogue().myPlayerCardPack.playerCards)
            byName.emplace(ToUpper(card.name), &card);
        return byName;
    }();
    // The keys are in capitals and the comparison is exact, so the name has to be passed in
    // capitals too, as PlayerOf does.
    const auto card = cards.find(name);
    return card == cards.end() ? nullptr : card->second;
}

// Expects a player element inside `players` inside a team, since the country and team id come from
// two levels up. Missing children read as empty text and missing numbers as 0, so a player without
// a batting order gets 0 and sorts ahead of number 1.
Player PlayerOf(pugi::xml_node element, const std::string& teamType) {
    const pugi::xml_node team = element.parent().parent();
    const auto text = [&](const char* name) { return std::string(element.child_value(name)); };
    Player player{
        .id = element.attribute("id").as_int(),
        .battingOrder = element.attribute("battingorder").as_int(),
        .country = ToUpper(team.child_value("name")),
        .name = ToUpper(text("name")),
        .isCaptain = text("captain") == YesNo(true),
        .isWicketKeeper = text("wicketkeeper") == YesNo(true),
        .battingStyle = text("battingstyle"),
        .bowlingStyle = text("bowlingstyle"),
        .battingSkill = ParseFloat(text("battingskill")).value_or(0),
        .bowlingSkill = ParseFloat(text("bowlingskill")).value_or(0),
        .bowlingType = text("bowlingtype"),
        .faceId = text("faceid"),
        .jerseyName = text("jerseyname"),
        .jerseyNum = ParseInt(text("jerseynum")).value_or(0),
        .teamType = teamType,
        .teamId = team.attribute("id").value(),
    };
    // A keeper gets the keeper's sprite whatever his skills are; the two skill values choose it
    // for everyone else.
    player.skillSprite =
        player.isWicketKeeper ? KEEPER_SPRITE : GetSkillSprite(player.battingSkill, player.bowlingSkill);
    player.skinToneCountry = player.faceId;
    // The name is the only link to the card. A player renamed to something the catalogue lacks is
    // still read, but his hair, his skills by kind of bowling, his level and his grade keep their
    // default values.
    if (const PlayerCard* card = CardNamed(player.name)) {
        player.hairStyle_ID = card->hairstyle_id;
        player.hairColor_ID = card->haircolor;
        player.faceHair_ID = card->facehair_id;
        // So are his skills against each kind of bowling, which the match-ups and the computer's bowling
        // read: the document gives only his overall batting and bowling.
        const Player dealt = PlayerFromCard(*card, FIRST_LEVEL, player.battingOrder, player.teamId);
        player.bat_Spin = dealt.bat_Spin;
        player.bat_Slow = dealt.bat_Slow;
        player.bat_Medium = dealt.bat_Medium;
        player.bat_Fast = dealt.bat_Fast;
        player.bat_Swing = dealt.bat_Swing;
        player.bow_Spin = dealt.bow_Spin;
        player.bow_Slow = dealt.bow_Slow;
        player.bow_Medium = dealt.bow_Medium;
        player.bow_Fast = dealt.bow_Fast;
        player.bow_Swing = dealt.bow_Swing;
        player.levelNo = dealt.levelNo;
        player.gradeVal = dealt.gradeVal;
    }
    return player;
}

// Changes only a child that the element already has: on a missing one, pugixml's null handle makes
// the call do nothing, and no child is created. A child that is present but empty gets its text.
void Write(pugi::xml_node element, const char* child, const auto& value) {
    element.child(child).text().set(fmt::format("{}", value).c_str());
}

// The attribute is removed before it is appended because append_attribute does not look for an
// existing one: without the removal, each save would add another `unlocked`. Removing one that is
// not there does nothing.
void WriteStatistics(pugi::xml_node element, const Player& player) {
    element.remove_attribute("unlocked");
    element.append_attribute("unlocked") = player.unlocked ? "True" : "False";
    Write(element, "matches_played", player.matches_played);
    Write(element, "matches_won", player.matches_won);
    Write(element, "total_runs", player.total_runs);
    Write(element, "high_score", player.high_score);
    Write(element, "fours", player.fours);
    Write(element, "sixers", player.sixers);
    Write(element, "fifties", player.fifties);
    Write(element, "hundreds", player.hundreds);
    Write(element, "avg_strike_rate", player.avg_strike_rate);
    Write(element, "mom_awards", player.mom_awards);
}

}  // namespace

// Loading and saving both take their path from here, so a changed name would leave the player's
// saved copy behind. Only the auction document on Android ends in ".xml"; the same document
// elsewhere has no extension.
std::string XMLGamePlayers::getPath() {
    const bool hasExtension =
        CurrentFormat() == GameData::AUCTION_PLC && Application::GetPlatform() == Platform::Android;
    return Application::profileFolder / (DocumentName() + (hasExtension ? ".xml" : ""));
}

std::string XMLGamePlayers::getAITeamFileName() {
    return base::AssetsFolder().string() + "/Resources/AITeamData.xml";
}

// Drops the last five characters, then everything from the last slash on. "/app/Game.app/Data"
// becomes "/app/Game.app", then "/app", and gives "/app/Documents". A path too short or without a
// slash left gives just "/Documents".
std::string XMLGamePlayers::GetiPhoneDocumentsPath() {
    std::string path = base::AssetsFolder().string();
    path.resize(path.size() - std::min<size_t>(path.size(), 5));
    const size_t slash = path.rfind('/');
    return path.substr(0, slash == std::string::npos ? 0 : slash) + "/Documents";
}

void XMLGamePlayers::LoadXMLFromAssest() {
    // The document follows the format, and so does the path of its lists.
    SetRootName();
    LoadStoredXml(*xmlDoc, DocumentName(), getPath());
}

// The path is worked out again from the current format, so the format must still be the one the
// document was loaded for. The edits reload a side only when this returns true.
bool XMLGamePlayers::Save() {
    return SaveStoredXml(*xmlDoc, getPath());
}

// The auction's document is a single list, with no `groups` around it.
void XMLGamePlayers::SetRootName() {
    rootName = CurrentFormat() == GameData::AUCTION_PLC ? "teams" : "groups/teams";
}

// Splits rootName at its last slash into the parent's path and the name of the list elements.
// "groups/teams" gives the `teams` children of `groups`; plain "teams" gives those directly under
// the document root. The result holds handles, not copies, so writing through them changes the
// document.
std::vector<pugi::xml_node> XMLGamePlayers::TeamListElements() const {
    const size_t slash = rootName.rfind('/');
    const pugi::xml_node parent = slash == std::string::npos
                                      ? xmlDoc->root()
                                      : xmlDoc->first_element_by_path(rootName.substr(0, slash).c_str());
    // Without a slash, npos + 1 wraps round to 0, so the whole of rootName is taken as the element
    // name.
    const auto lists = parent.children(rootName.substr(slash + 1).c_str());
    return {lists.begin(), lists.end()};
}

// Gives a null handle when the type or the team is unknown. pugixml lets calls be chained on a
// null handle, so callers go on to `players` without a test and simply find nobody.
pugi::xml_node XMLGamePlayers::TeamElement(const std::string& teamType, const std::string& teamId) const {
    for (pugi::xml_node list : TeamListElements()) {
        // Returns from the first list of that type even if the team is not in it; a later list of
        // the same type is not searched.
        if (list.attribute("type").value() == teamType)
            return list.find_child_by_attribute("id", teamId.c_str());
    }
    return {};
}

// Player ids are compared as numbers, so "07" matches 7, while type and team ids are compared as
// text. An unknown team ends in a null handle, just as an unknown player does.
pugi::xml_node XMLGamePlayers::PlayerElement(const std::string& teamType, const std::string& teamId,
                                             int playerId) const {
    return TeamElement(teamType, teamId).child("players").find_child([&](pugi::xml_node player) {
        return player.attribute("id").as_int() == playerId;
    });
}

// Loads the document again and rebuilds `teams`, which GetTeam, GetTeamNameFromId and
// GetTeamsFromTeamType only read; until this has run they find nothing. The reference is to the
// member itself, so the next call changes what the caller holds.
const XMLGamePlayers::TeamLists& XMLGamePlayers::GetTeamsList() {
    LoadXMLFromAssest();
    teams.clear();
    // A repeated key ends the reading but keeps what came before it. With lists A, B, A, C the
    // result holds A and B; a repeated team id also drops the rest of its list and all later
    // lists.
    const auto stopAtRepeat = [&](const std::string& key) -> const TeamLists& {
        LogError("The team document repeats '{}'", key);
        return teams;
    };
    for (pugi::xml_node list : TeamListElements()) {
        const std::string type = list.attribute("type").value();
        if (teams.contains(type)) return stopAtRepeat(type);
        // The entry is made before any team is read, so a type with no teams still appears in the
        // lists.
        auto& ofType = teams[type];
        for (pugi::xml_node team : list.children()) {
            const std::string id = team.attribute("id").value();
            if (ofType.contains(id)) return stopAtRepeat(id);
            const std::string name = ToUpper(team.child_value("name"));
            // The values go in by position, so their order has to match that of Team. Players are
            // not read here; DocumentSquad does that.
            ofType[id] = {id,
                          name,
                          name,
                          type,
                          GetTeamFlag(type, id),
                          team.child("battingrank").text().as_int(),
                          team.child("bowlingrank").text().as_int()};
        }
    }
    return teams;
}

// Reads the types from the document itself and leaves `teams` as it was, so a repeated type is
// listed twice here although GetTeamsList stops at it.
std::vector<std::string> XMLGamePlayers::GetTeamTypesList() {
    LoadXMLFromAssest();
    std::vector<std::string> types;
    for (pugi::xml_node list : TeamListElements()) types.push_back(list.attribute("type").value());
    return types;
}

std::vector<Team> XMLGamePlayers::GetTeamsFromTeamType(const std::string& teamType) const {
    std::vector<Team> found;
    if (const auto* ofType = teams.Find(teamType)) {
        for (const auto& [id, team] : *ofType) found.push_back(team);
    }
    return found;
}

// An unknown type or team gives an empty Team, which is why GetTeamNameFromId gives an empty name
// for it.
Team XMLGamePlayers::GetTeam(const std::string& teamType, const std::string& teamId) const {
    const auto* ofType = teams.Find(teamType);
    return ofType && ofType->contains(teamId) ? ofType->at(teamId) : Team{};
}

std::string XMLGamePlayers::GetTeamNameFromId(const std::string& teamType, const std::string& teamId) const {
    return GetTeam(teamType, teamId).name;
}

// The type is put in lower case but the team id is used as it stands: type "World" and id "3" give
// "sprites/teamtypes/world/3". The path is returned without the extension that the look-up tries.
std::string XMLGamePlayers::GetTeamFlag(const std::string& teamType, const std::string& teamId) {
    const std::string path = fmt::format("sprites/teamtypes/{}/{}", ToLower(teamType), teamId);
    return Resources::Locate(path, {".png"}) ? path : "";
}

// Reads the document as it stands in memory, unsaved edits included, and does not load it. The
// stable sort keeps document order among players with the same batting order, as happens halfway
// through a swap.
std::vector<Player> XMLGamePlayers::DocumentSquad(const std::string& teamType,
                                                  const std::string& teamId) const {
    std::vector<Player> squad;
    for (pugi::xml_node element : TeamElement(teamType, teamId).child("players").children())
        squad.push_back(PlayerOf(element, teamType));
    std::ranges::stable_sort(squad, {}, &Player::battingOrder);
    return squad;
}

std::vector<Player> XMLGamePlayers::LoadTeamSquadFromTeamType(const std::string& teamType,
                                                              const std::string& teamId) {
    LoadXMLFromAssest();
    mine.fullSquad = DocumentSquad(teamType, teamId);
    // When several players carry a mark, the last in batting order takes the post; when none does,
    // the post keeps its earlier holder. The playing eleven in mine.team is not touched.
    for (const Player& player : mine.fullSquad) {
        if (player.isCaptain) mine.captain = player;
        if (player.isWicketKeeper) mine.keeper = player;
    }
    return mine.fullSquad;
}

// Batting orders count from 1 and the squad from 0, so order 3 replaces squad[2]; in a squad of
// 15, orders 0 and 16 are refused. This relies on the squad standing in batting order.
bool XMLGamePlayers::ReplaceInSquad(bool isPlayerTeam, int battingOrder, const Player& replacement) {
    std::vector<Player>& squad = SideOf(isPlayerTeam).fullSquad;
    if (battingOrder < 1 || battingOrder > std::ssize(squad)) {
        LogError("Nobody in the squad bats at {}", battingOrder);
        return false;
    }
    squad[battingOrder - 1] = replacement;
    return true;
}

// A side read from the document is read again from it, so that it shows the edit; a side of cards is dealt
// again.
void XMLGamePlayers::Reload(bool isPlayerTeam, const std::string& teamType) {
    // A copy, because loading the side may rewrite the very field this id was read from. An empty
    // id marks a side of cards.
    const std::string documentTeam = SideOf(isPlayerTeam).documentTeamId;
    if (!documentTeam.empty() && LoadDocumentSide(isPlayerTeam, teamType, documentTeam)) return;
    isPlayerTeam ? LoadPlayerTeamToList(teamType) : LoadOpponentTeamToList(teamType);
}

// Moves this one player only; whoever already bats at the new place stays there. Swapping 3 and 5
// therefore takes two calls, one for each player.
void XMLGamePlayers::UpdatePlayerBattingOrder(bool isPlayerTeam, const std::string& teamId, Player playerObj,
                                              int newBattingOrder) {
    if (pugi::xml_node element = PlayerElement(playerObj.teamType, teamId, playerObj.id)) {
        // The old order finds the player's slot in the squad, while playerObj, a copy, goes into
        // that slot with the new order.
        const int oldBattingOrder = std::exchange(playerObj.battingOrder, newBattingOrder);
        const bool fromDocument = !SideOf(isPlayerTeam).documentTeamId.empty();
        // A side of cards has its squad changed first, and a bad order returns before the document
        // is touched or saved. A side of the document skips this, since Reload reads it afresh.
        if (!fromDocument && !ReplaceInSquad(isPlayerTeam, oldBattingOrder, playerObj)) return;
        element.attribute("battingorder") = newBattingOrder;
    }
    // A failed save leaves the side as it was, though the document in memory keeps the edit. This
    // line also runs when the player was not found.
    if (Save()) Reload(isPlayerTeam, playerObj.teamType);
}

// playerObj says who is edited, by team type, id and batting order; newPlayerObj supplies the
// values. The id and batting order attributes are not written, so the order changes only through
// UpdatePlayerBattingOrder.
void XMLGamePlayers::SaveEditedPlayerInfo(bool isPlayerTeam, const std::string& teamId, Player playerObj,
                                          Player newPlayerObj, bool isDressingRoom) {
    if (pugi::xml_node element = PlayerElement(playerObj.teamType, teamId, playerObj.id)) {
        const bool fromDocument = !SideOf(isPlayerTeam).documentTeamId.empty();
        if (!fromDocument && !ReplaceInSquad(isPlayerTeam, playerObj.battingOrder, newPlayerObj)) return;
        Write(element, "name", newPlayerObj.name);
        Write(element, "captain", YesNo(newPlayerObj.isCaptain));
        Write(element, "wicketkeeper", YesNo(newPlayerObj.isWicketKeeper));
        Write(element, "battingstyle", newPlayerObj.battingStyle);
        Write(element, "bowlingstyle", newPlayerObj.bowlingStyle);
        Write(element, "bowlingtype", newPlayerObj.bowlingType);
        Write(element, "faceid", newPlayerObj.faceId);
        Write(element, "jerseynum", newPlayerObj.jerseyNum);
        Write(element, "jerseyname", newPlayerObj.jerseyName);
    }
    // Naming a new captain or keeper takes the mark from the rest of the team, so one holder
    // remains. The others are found through newPlayerObj's own team type, team id and id, which
    // must therefore be filled in. Taking a mark away names no successor.
    if (newPlayerObj.isCaptain) ClearMarkOnOthers("captain", newPlayerObj);
    if (newPlayerObj.isWicketKeeper) ClearMarkOnOthers("wicketkeeper", newPlayerObj);
    // From the dressing room the edit is saved but the side is not reloaded, so its team and posts
    // stay as they are.
    if (Save() && !isDressingRoom) Reload(isPlayerTeam, playerObj.teamType);
}

void XMLGamePlayers::ClearMarkOnOthers(const char* mark, const Player& holder) {
    for (pugi::xml_node element : TeamElement(holder.teamType, holder.teamId).child("players").children()) {
        if (element.attribute("id").as_int() != holder.id) Write(element, mark, YesNo(false));
    }
}

// Checks everything before the first write, so a refused team leaves the document unchanged. Each
// player of the document must be in the team: with 1, 2 and 3 in the document, a team of 1 and 2
// is refused, while an extra player 4 is ignored. Neither side is reloaded afterwards.
void XMLGamePlayers::SaveTeamToXML(const Team& team) {
    std::map<int, const Player*> byId;
    for (const Player& player : team.players) {
        if (!byId.emplace(player.id, &player).second)
            return LogError("{} lists player {} twice", team.id, player.id);
    }
    const pugi::xml_node teamElement = TeamElement(team.teamType, team.id);
    const auto players = teamElement.child("players").children();
    for (pugi::xml_node element : players) {
        const int id = element.attribute("id").as_int();
        if (!byId.contains(id)) return LogError("{} lacks its player {}", team.id, id);
    }

    Write(teamElement, "battingrank", team.battingRank);
    Write(teamElement, "bowlingrank", team.bowlingRank);
    // at() cannot throw here, because the loop above has found each of these ids in the map.
    for (pugi::xml_node element : players)
        WriteStatistics(element, *byId.at(element.attribute("id").as_int()));
    Save();
}

}  // namespace game
