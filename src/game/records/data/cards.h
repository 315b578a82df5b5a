// The collectible cards: what the catalogue says of each, and what the user holds of it.
// Field names are the JSON keys of the catalogue and of the save document.
#pragma once

#include <string>
#include <vector>

#include "base/record.h"

namespace game {

/// A card's grade. Its level, which upgrades raise, is `CardProperties::currentLevel`.
enum class CardLevel { Common, Rare, Epic, Legendary };
enum class CardType { None, PlayerCard, BatCard, HelmetCard, JerseyCard };
enum class PlayerCardType { Batsman, Bowler, WicketKeeper, AllRounder };

inline constexpr int GRADE_COUNT = 4;
inline constexpr int MAX_CARD_LEVEL = 15;

struct Card {
    std::string id;  ///< Unique within its kind.
    std::string name;
    CardLevel card_grade = CardLevel::Common;
    int cur_level = 0;  ///< Where a newly owned copy starts.
    int drop_weight = 0;
    RECORD(Card, id, name, card_grade, cur_level, drop_weight)
};

struct PlayerCard : Card {
    int battingorder = 0;
    std::string country;
    std::string captain;       ///< "Yes" or "No".
    std::string wicketkeeper;  ///< "Yes" or "No".
    std::string battingstyle;
    std::string bowlingstyle;
    int battingskill = 0;
    int bowlingskill = 0;
    std::string bowlingtype;  ///< "na" for one who does not bowl.
    std::string bowlingidentity;
    // Each "min/max": the skill at the grade's first level and at the top level.
    std::string bt_perf_spin, bt_perf_slow, bt_perf_med, bt_perf_fast, bt_perf_swing;
    std::string bow_tech_spin, bow_tech_slow, bow_tech_med, bow_tech_fast, bow_tech_swing;
    std::string hairstyle_id, haircolor, facehair_id, faceid;
    std::string jerseyname;
    std::string jerseynum;
    int matches_played = 0, matches_won = 0, total_runs = 0, high_score = 0;
    int fours = 0, sixers = 0, fifties = 0, hundreds = 0;
    float avg_strike_rate = 0;
    int mom_awards = 0, mos_awards = 0;
    DERIVED_RECORD(PlayerCard, Card, battingorder, country, captain, wicketkeeper, battingstyle, bowlingstyle,
                   battingskill, bowlingskill, bowlingtype, bowlingidentity, bt_perf_spin, bt_perf_slow,
                   bt_perf_med, bt_perf_fast, bt_perf_swing, bow_tech_spin, bow_tech_slow, bow_tech_med,
                   bow_tech_fast, bow_tech_swing, hairstyle_id, haircolor, facehair_id, faceid, jerseyname,
                   jerseynum, matches_played, matches_won, total_runs, high_score, fours, sixers, fifties,
                   hundreds, avg_strike_rate, mom_awards, mos_awards)
};

struct BatCard : Card {
    std::string bat_texture_id;
    DERIVED_RECORD(BatCard, Card, bat_texture_id)
};

struct HelmetCard : Card {
    std::string helmet_texture_id;
    DERIVED_RECORD(HelmetCard, Card, helmet_texture_id)
};

struct JerseyCard : Card {
    std::string jersey_texture_id;
    DERIVED_RECORD(JerseyCard, Card, jersey_texture_id)
};

struct PlayerCardPack {
    std::vector<PlayerCard> playerCards;
    RECORD(PlayerCardPack, playerCards)
};

struct BatCardPack {
    std::vector<BatCard> batCards;
    RECORD(BatCardPack, batCards)
};

struct HelmetCardPack {
    std::vector<HelmetCard> helmetCards;
    RECORD(HelmetCardPack, helmetCards)
};

struct JerseyCardPack {
    std::vector<JerseyCard> jerseyCards;
    RECORD(JerseyCardPack, jerseyCards)
};

/// The whole catalogue, as the server holds it.
struct AllDataPack {
    PlayerCardPack myPlayerCardPack;
    BatCardPack myBatCardPack;
    JerseyCardPack myJerseyCardPack;
    HelmetCardPack myHelmetCardPack;
    RECORD(AllDataPack, myPlayerCardPack, myBatCardPack, myJerseyCardPack, myHelmetCardPack)
};

struct CardProperties {
    int currentLevel = 0;
    int currentCardsForNextLevel = 0;  ///< Copies collected towards the next level.
    RECORD(CardProperties, currentLevel, currentCardsForNextLevel)
};

struct PlayerCurrentSkill {
    float bt_perf_spin = 0, bt_perf_slow = 0, bt_perf_med = 0, bt_perf_fast = 0, bt_perf_swing = 0;
    float bow_tech_spin = 0, bow_tech_slow = 0, bow_tech_med = 0, bow_tech_fast = 0, bow_tech_swing = 0;
};

struct UserPlayerCard {
    PlayerCard* playerCard = nullptr;  ///< The catalogue's own card, shared with every other holder.
    CardProperties properties;
    PlayerCurrentSkill skillProps;
};

// Equipment never changes after the catalogue is read, so an owned piece keeps a copy of its card.
struct UserBatCard {
    BatCard batCard;
    CardProperties properties;
};

struct UserHelmetCard {
    HelmetCard myCard;
    CardProperties properties;
};

struct UserJerseyCard {
    JerseyCard myCard;
    CardProperties properties;
};

/// What a card at level L needs to reach L + 1 is at index L - 1.
struct UnlockCardConfig {
    std::vector<int> cardsForNextLevelUpgrade;
    std::vector<int> coinsForNextLevelUpgrade;

    /// Both are 0 at the top level.
    int CardsNeededAt(int level) const;
    int CoinsNeededAt(int level) const;
    RECORD(UnlockCardConfig, cardsForNextLevelUpgrade, coinsForNextLevelUpgrade)
};

struct UpgradeTables {
    UnlockCardConfig player, bat, helmet, jersey;
    RECORD(UpgradeTables, player, bat, helmet, jersey)
};

inline const Card& CardOf(const UserPlayerCard& owned) {
    return *owned.playerCard;
}
inline const Card& CardOf(const UserBatCard& owned) {
    return owned.batCard;
}
inline const Card& CardOf(const UserHelmetCard& owned) {
    return owned.myCard;
}
inline const Card& CardOf(const UserJerseyCard& owned) {
    return owned.myCard;
}

/// For tables by grade. A grade from outside that is none of the four counts as Common.
size_t IndexOf(CardLevel grade);
/// The level at which a grade has its minimum skills: 1, 5, 8 or 10.
int BaseLevelOf(CardLevel grade);
/// Skills rise in a straight line from the base level to the top level, and are not clamped.
PlayerCurrentSkill SkillsAtLevel(const PlayerCard& card, int level);
PlayerCardType RoleOf(const PlayerCard& card);
/// "Common", "Rare", "Epic" or "Legendary".
const char* NameOf(CardLevel grade);

inline const char* YesNo(bool flag) {
    return flag ? "Yes" : "No";
}

}  // namespace game
