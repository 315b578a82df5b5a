#include "game/player/data/card_squads.h"

#include <functional>
#include <set>

#include "base/strings.h"
#include "engine/host/preferences.h"
#include "game/player/economy/card_bank_manager.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/records/data/built_in_data.h"
#include "game/records/data/game_data.h"
#include "game/records/data/save_file.h"

namespace game {
namespace {

using namespace GameData;

CardBankManager& Bank() {
    return *CardBankManager::Instance;
}

bool IsFranchiseLeague() {
    return Preferences::GetInt(PREFS_KVR_NEW_MODE_IPL) != 0;
}

// Batting order counts from 1 and follows the squad's size, so a card that the caller skips leaves
// no gap.
int NextInOrder(const std::vector<Player>& squad) {
    return static_cast<int>(squad.size()) + 1;
}

Lineup LineupOf(const std::vector<PlayerCard>& cards) {
    Lineup lineup;
    for (const PlayerCard& card : cards) lineup.push_back({card.name, std::to_string(card.cur_level)});
    return lineup;
}

Lineup LineupOf(const UserPublicData& published) {
    Lineup lineup;
    for (const SaveCardData& entry : published.startingXiData) {
        // An id without a card still takes a place, under an empty name. Were it skipped, a squad
        // of twelve with one unknown id would shrink to eleven and pass the size check in
        // CanBeFielded.
        const PlayerCard* card = Bank().PlayerCardWithId(entry.cardId);
        lineup.push_back({card ? card->name : "", std::to_string(entry.cardProperties.currentLevel)});
    }
    return lineup;
}

bool CanBeFielded(const Lineup& lineup) {
    // Names that lead to the same card collapse in this set, and an unknown name enters it as
    // null. Eleven entries with one card repeated leave a set of ten, so the lineup is refused.
    std::set<const PlayerCard*> cards;
    for (const auto& [name, levelText] : lineup) {
        // Text that is not a number becomes 0, which fails the range check just as a level above
        // MAX_CARD_LEVEL does.
        const int level = ParseInt(levelText).value_or(0);
        if (level < 1 || level > MAX_CARD_LEVEL) return false;
        cards.insert(Bank().OppoCardWithName(name));
    }
    return lineup.size() == ELEVEN && cards.size() == ELEVEN && !cards.contains(nullptr);
}

/// A franchise's jersey in the league, and a jersey of the catalogue outside it.
bool IsListedJersey(const std::string& jersey) {
    if (IsFranchiseLeague()) return std::ranges::count(Bank().allIplTeams, jersey, &Iplteam::jerseyid) > 0;
    return std::ranges::count(Bank().myJerseyCardPack.jerseyCards, jersey, &JerseyCard::jersey_texture_id) >
           0;
}

/// An unreadable text gives an empty record, and so a lineup that cannot be fielded.
template <class Squad>
Squad StoredSquad() {
    return FromJsonText<Squad>(Preferences::GetString(MP_OPPO_SQUAD)).value_or(Squad{});
}

Lineup PublishedFranchiseLineup() {
    const Lineup sent = LineupOf(StoredSquad<IplTeamFromOpponent>().players);
    // The jersey's franchise squad is written over MP_OPPO_SQUAD only when the sent one fails the
    // check; the order of the `||` sees to that. When no franchise wears the jersey, nothing is
    // stored and the failing lineup goes back to LoadRealOppoTeam, which turns it down.
    if (CanBeFielded(sent) || !LoadAIIPLTeamBasedOnJersey(Preferences::GetString(MP_OPPO_JERSEY)))
        return sent;
    return LineupOf(StoredSquad<IplTeamFromOpponent>().players);
}

// A number that cannot be read counts as 0, so two such cards pass for wearers of the same shirt.
int ShirtOf(const PlayerCard& card) {
    return ParseInt(card.jerseynum).value_or(0);
}

bool Fields(const std::vector<Player>& side, const PlayerCard& card) {
    return std::ranges::count(side, ParseInt(card.id).value_or(0), &Player::id) > 0;
}

/// The first card of the catalogue of that one's role that `taken` leaves: of his grade and his kind of
/// bowling where one is free, else of his kind of bowling, else of his grade; null when none is. A new
/// player's first match is scripted for pace, so a seamer's place goes to a seamer.
const PlayerCard* StandInFor(const PlayerCard& card, const std::function<bool(const PlayerCard&)>& taken) {
    const std::vector<PlayerCard>& catalogue = Bank().myPlayerCardPack.playerCards;
    constexpr std::pair<bool, bool> GRADE_AND_BOWLING[] = {
        {true, true}, {false, true}, {true, false}, {false, false}};
    // Each pass searches the whole catalogue before the next one drops a condition, so a full
    // match near its end beats a partial match near its start. The role is never relaxed.
    for (const auto [sameGrade, sameBowling] : GRADE_AND_BOWLING) {
        const auto standIn = std::ranges::find_if(catalogue, [&](const PlayerCard& each) {
            return RoleOf(each) == RoleOf(card) && (!sameGrade || each.card_grade == card.card_grade) &&
                   (!sameBowling || each.bowlingtype == card.bowlingtype) && !taken(each);
        });
        if (standIn != catalogue.end()) return &*standIn;
    }
    return nullptr;
}

/// The computer's dealt teams were written without knowing whose cards the user would hold: each card of
/// his that one deals gives its place and level to a stand-in, so that nobody bowls at his own owner. A man
/// he fields goes even when only another of his cards can stand in; one he holds in reserve stays when no
/// other card is free.
void KeepTheUsersCardsOut(Lineup& lineup) {
    const std::vector<Player> fielded = LoadPlayerTeamData();
    std::set<std::string> held;
    if (UserDeckManager::Instance) {
        for (const UserPlayerCard& owned : UserDeckManager::Instance->MyPlayerCards)
            if (owned.playerCard) held.insert(owned.playerCard->id);
    }
    // In the franchise league the user's fielded men come from IPL_playerSelectedPlayers and not
    // from MyPlayerCards, so both lists are asked.
    const auto holds = [&](const PlayerCard& card) {
        return held.contains(card.id) || Fields(fielded, card);
    };

    // Runs parallel to `lineup`, index by index, so an unknown name keeps a null entry here.
    // Leaving it out would shift every later place.
    std::vector<const PlayerCard*> cards;
    for (const auto& [name, level] : lineup) cards.push_back(Bank().OppoCardWithName(name));
    for (size_t place = 0; place < lineup.size(); ++place) {
        if (!cards[place] || !holds(*cards[place])) continue;
        const auto takenBesides = [&](const PlayerCard& each) {
            const auto wornBy = [&](const PlayerCard* mate) {
                return mate && mate != cards[place] && ShirtOf(*mate) == ShirtOf(each);
            };
            return std::ranges::count(cards, &each) > 0 || std::ranges::any_of(cards, wornBy);
        };
        const PlayerCard* standIn = StandInFor(
            *cards[place], [&](const PlayerCard& each) { return holds(each) || takenBesides(each); });
        if (!standIn && Fields(fielded, *cards[place])) {
            standIn = StandInFor(*cards[place], [&](const PlayerCard& each) {
                return Fields(fielded, each) || takenBesides(each);
            });
        }
        if (!standIn) continue;
        // Recorded at once, so that the search for later places sees this card and its shirt as
        // taken. In the lineup only the name changes; the level stays that of the man replaced.
        cards[place] = standIn;
        lineup[place].PlayerName = standIn->name;
    }
}

Lineup ComputerTeamLineup() {
    const std::vector<OppoTeam_KVRLive>& teams = BuiltIn::ComputerTeams().oppoteamdata;
    Lineup lineup;
    // The team number is clamped into the table: with ten teams, -1 would pick index 0 and 40
    // index 9. The max must come before the conversion to size_t, where a negative number would
    // turn into a huge one and pick the last team.
    for (const std::string& entry :
         teams.at(std::min<size_t>(std::max(iAITeamID, 0), teams.size() - 1)).Players()) {
        lineup.push_back(OppoFinalTeam_KVRLive::FromText(entry));
    }
    KeepTheUsersCardsOut(lineup);
    return lineup;
}

std::vector<Player> SquadOf(const UserPublicData& saved) {
    std::vector<Player> squad;
    for (const SaveCardData& entry : saved.startingXiData) {
        const PlayerCard* card = Bank().PlayerCardWithId(entry.cardId);
        if (!card) continue;
        squad.push_back(
            PlayerFromCard(*card, entry.cardProperties.currentLevel, NextInOrder(squad), USER_TEAM_ID));
        // PlayerFromCard took the captaincy from the card's own flag; the captain chosen in the
        // save overrides it.
        squad.back().isCaptain = card->id == saved.playing11CaptainId;
    }
    return squad;
}

// Puts the live eleven into the shape of a save's public part, so that SquadOf serves both
// sources. Without a squad the result stays empty and the captain's card is not touched.
UserPublicData ElevenInMemory() {
    const UserDeckManager& user = *UserDeckManager::Instance;
    UserPublicData eleven;
    if (!user.HasSquad()) return eleven;
    eleven.playing11CaptainId = user.userCaptainCard->playerCard->id;
    for (const UserPlayerCard* card : user.MyStartingXi) eleven.startingXiData.emplace_back(*card);
    return eleven;
}

/// The duel names a bought card by its shirt.
const PlayerCard* PurchasedCard(const std::string& name) {
    // A card that OppoCardWithName finds wins; the shirt name is compared only when it finds none.
    if (const PlayerCard* card = Bank().OppoCardWithName(name)) return card;
    const std::vector<PlayerCard>& cards = Bank().myPlayerCardPack.playerCards;
    const auto found = std::ranges::find(cards, name, &PlayerCard::jerseyname);
    return found == cards.end() ? nullptr : &*found;
}

/// The last of the lowest level among those who lack `skill`, keepers aside; the opener when nobody does.
size_t Weakest(const std::vector<Player>& eleven, float Player::* skill) {
    // Above every level a card can reach, so that the first who qualifies is taken whatever his level.
    constexpr int ABOVE_EVERY_LEVEL = 99;
    size_t weakest = 0;
    int lowestLevel = ABOVE_EVERY_LEVEL;
    for (size_t i = 0; i < eleven.size(); ++i) {
        const Player& player = eleven[i];
        // The test is `>` and not `>=`, so a later player of equal level takes over. Qualifying
        // levels 4, 2 and 2 at indices 1, 3 and 5 give 5.
        if (player.isWicketKeeper || player.*skill >= SPECIALIST_SKILL || player.levelNo > lowestLevel)
            continue;
        lowestLevel = player.levelNo;
        weakest = i;
    }
    return weakest;
}

}  // namespace

// Callers that choose a captain in another way must set isCaptain afterwards, since here it comes
// from the card's own flag. An id or shirt number that cannot be read becomes 0.
Player PlayerFromCard(const PlayerCard& card, int level, int battingOrder, const std::string& teamId) {
    // The level shapes only the skills by kind of bowling. battingSkill and bowlingSkill are the
    // card's own values, so whether a player counts as a specialist does not depend on his level.
    const PlayerCurrentSkill skill = SkillsAtLevel(card, level);
    const bool isKeeper = RoleOf(card) == PlayerCardType::WicketKeeper;
    const auto batting = static_cast<float>(card.battingskill);
    const auto bowling = static_cast<float>(card.bowlingskill);
    return {
        .id = ParseInt(card.id).value_or(0),
        .battingOrder = battingOrder,
        .country = card.country,
        .name = ToUpper(card.name),
        .isCaptain = card.captain == YesNo(true),
        .isWicketKeeper = isKeeper,
        .battingStyle = card.battingstyle,
        .bowlingStyle = card.bowlingstyle,
        .battingSkill = batting,
        .bowlingSkill = bowling,
        .bowlingType = card.bowlingtype,
        .faceId = card.faceid,
        .jerseyName = card.jerseyname,
        .jerseyNum = ParseInt(card.jerseynum).value_or(0),
        .skillSprite = isKeeper ? KEEPER_SPRITE : GetSkillSprite(batting, bowling),
        .teamType = "ODI",
        .teamId = teamId,
        .bat_Spin = skill.bt_perf_spin,
        .bat_Slow = skill.bt_perf_slow,
        .bat_Medium = skill.bt_perf_med,
        .bat_Fast = skill.bt_perf_fast,
        .bat_Swing = skill.bt_perf_swing,
        .bow_Spin = skill.bow_tech_spin,
        .bow_Slow = skill.bow_tech_slow,
        .bow_Medium = skill.bow_tech_med,
        .bow_Fast = skill.bow_tech_fast,
        .bow_Swing = skill.bow_tech_swing,
        .levelNo = level,
        .gradeVal = static_cast<int>(card.card_grade),
        .skinToneCountry = card.faceid,
        .faceHair_ID = card.facehair_id,
        .hairStyle_ID = card.hairstyle_id,
        .hairColor_ID = card.haircolor,
    };
}

// The franchise league fields the selected cards; otherwise the save file's eleven is read. When
// either gives fewer than ELEVEN, for instance because an id has no card, the deck in memory is
// used. That can fall short too, so the size of the result needs checking.
std::vector<Player> LoadPlayerTeamData() {
    std::vector<Player> squad;
    if (IsFranchiseLeague()) {
        for (const PlayerCard& card : Bank().IPL_playerSelectedPlayers) {
            squad.push_back(PlayerFromCard(card, card.cur_level, NextInOrder(squad), USER_TEAM_ID));
        }
    } else if (const auto saved = ReadSaveFile()) {
        squad = SquadOf(saved->publicData);
    }
    // A full disk must not cost the player the match whose fee he has paid.
    return squad.size() >= ELEVEN ? squad : SquadOf(ElevenInMemory());
}

Lineup LoadOpponentLineup() {
    return Preferences::GetInt(PREFS_MATCH_FORMAT, QUICK_MATCH) == MULTIPLAYER_SCORE ? LoadRealOppoTeam()
                                                                                     : LoadAITeams();
}

Lineup LoadRealOppoTeam() {
    if (Preferences::GetString(MP_OPPO_SQUAD).empty()) return LoadAITeams();
    if (!IsListedJersey(Preferences::GetString(MP_OPPO_JERSEY))) {
        LogWarning("The opponent's jersey is not one of this game's; a computer team stands in");
        return LoadAITeams();
    }
    // The stored text has a different shape in each mode: a team with its cards in the franchise
    // league, and otherwise a whole save document, of which only the public part is used.
    const Lineup lineup = IsFranchiseLeague() ? PublishedFranchiseLineup()
                                              : LineupOf(StoredSquad<UserPlayerCardSaveDataV2>().publicData);
    if (CanBeFielded(lineup)) return lineup;
    LogWarning("The opponent's squad cannot be fielded; a computer team stands in");
    return LoadAITeams();
}

// Sources are tried in order: the stored entrant of a local tournament, the selected franchise,
// then a dealt computer team. The first two must pass CanBeFielded. Only the last goes through
// KeepTheUsersCardsOut.
Lineup LoadAITeams() {
    if (matchMode == KVRLive_MatchMode::TournamentLocal) {
        const Lineup entrant = LineupOf(StoredSquad<UserPublicData>());
        if (CanBeFielded(entrant)) return entrant;
    }
    if (const Lineup franchise = LineupOf(Bank().IPL_AISelectedPlayers);
        IsFranchiseLeague() && CanBeFielded(franchise)) {
        // The jersey preference changes only once this franchise is sure to be fielded, so that
        // shirt and squad stay matched.
        Preferences::SetString(MP_OPPO_JERSEY, Bank().IPL_AITeamSelected.jerseyid);
        return franchise;
    }
    return ComputerTeamLineup();
}

bool LoadAIIPLTeamBasedOnJersey(const std::string& jerseyID) {
    const auto team = std::ranges::find(Bank().allIplTeams, jerseyID, &Iplteam::jerseyid);
    if (team == Bank().allIplTeams.end()) return false;

    IplTeamFromOpponent squad{team->teamname, jerseyID};
    for (const IplPlayer& player : team->players) {
        // A player whose id has no card is left out, so the stored squad can come out short;
        // LoadRealOppoTeam checks it again after reading it back. ApplyTo changes the copy added
        // to the squad, not the bank's card.
        if (const PlayerCard* card = Bank().PlayerCardWithId(std::to_string(player.id)))
            player.ApplyTo(squad.players.emplace_back(*card));
    }
    Preferences::SetString(MP_OPPO_SQUAD, ToJsonText(squad));
    return true;
}

std::vector<Player> LoadOppoTeamData(const Lineup& lineup) {
    std::vector<Player> eleven;
    for (const auto& [name, level] : lineup) {
        const PlayerCard* card = Bank().OppoCardWithName(name);
        if (!card) continue;
        eleven.push_back(PlayerFromCard(*card, ParseInt(level).value_or(card->cur_level), NextInOrder(eleven),
                                        OPPONENT_TEAM_ID));
        // The captain is the first player actually added, so an unknown name at the head of the
        // lineup does not leave the side without one.
        eleven.back().isCaptain = eleven.size() == 1;
    }
    for (const std::string& entry : _AIPurchasedCards) {
        const auto [name, level] = OppoFinalTeam_KVRLive::FromText(entry);
        if (const PlayerCard* card = PurchasedCard(name)) {
            // The batting order of 0 does not last: SwapInPurchasedPlayer renumbers the whole
            // eleven when it takes him in.
            SwapInPurchasedPlayer(eleven, PlayerFromCard(*card, ParseInt(level).value_or(card->cur_level), 0,
                                                         OPPONENT_TEAM_ID));
        }
    }
    return eleven;
}

void KeepOutOfTheOtherSide(std::vector<Player>& eleven, const std::vector<Player>& other) {
    for (Player& player : eleven) {
        if (std::ranges::count(other, player.id, &Player::id) == 0) continue;
        const std::vector<PlayerCard>& catalogue = Bank().myPlayerCardPack.playerCards;
        const auto card = std::ranges::find(catalogue, std::to_string(player.id), &Card::id);
        if (card == catalogue.end()) continue;
        // Nor may the stand-in wear a shirt number that one of his new team-mates has on his back.
        const auto taken = [&](const PlayerCard& each) {
            const int shirt = ShirtOf(each);
            const bool clashes = std::ranges::any_of(
                eleven, [&](const Player& mate) { return mate.id != player.id && mate.jerseyNum == shirt; });
            return Fields(eleven, each) || Fields(other, each) || clashes;
        };
        const PlayerCard* standIn = StandInFor(*card, taken);
        if (!standIn) continue;
        Player replacement = PlayerFromCard(*standIn, player.levelNo, player.battingOrder, player.teamId);
        // The new card's own flag would otherwise decide the captaincy, so the replaced man's is
        // carried over.
        replacement.isCaptain = player.isCaptain;
        player = std::move(replacement);
    }
}

void SwapInPurchasedPlayer(std::vector<Player>& eleven, Player purchased) {
    // The score book keys its lines by id, so nobody may play twice.
    if (eleven.empty() || std::ranges::count(eleven, purchased.id, &Player::id) > 0) return;

    // Batting is looked at first, so a man who reaches SPECIALIST_SKILL in both skills opens. One
    // who reaches it in neither is not added.
    if (purchased.battingSkill >= SPECIALIST_SKILL) {
        // The opener moves to the weakest man's place before the front is overwritten; the other
        // way round he would be lost. With the weakest at index 6, the old opener goes to bat
        // seventh. If the opener is himself the weakest, he is the one who drops out.
        eleven[Weakest(eleven, &Player::bowlingSkill)] = eleven.front();
        eleven.front() = std::move(purchased);
    } else if (purchased.bowlingSkill >= SPECIALIST_SKILL) {
        // Weakest gets the opposite skill: battingSkill makes it pass over the specialist batsmen,
        // so that a bowler makes way for a bowler.
        eleven[Weakest(eleven, &Player::battingSkill)] = eleven.back();
        eleven.back() = std::move(purchased);
    }
    for (int order = 1; Player & player : eleven) {
        player.isCaptain = order == 1;
        player.battingOrder = order++;
    }
}

}  // namespace game
