/*
 * Draws a random side from the card catalogue and surrounds it with made-up statistics, returning
 * one JSON object with an online and a public part. The number of matches is derived from the card
 * level first, and the career totals and trophies are scaled from it so that they agree with each
 * other. Cards are filtered by grade and shuffled before any are chosen, so picking the first
 * suitable ones is a random choice. Until they are copied into the result, cards are handled as
 * pointers into the caller's catalogue.
 */
#include "server/league/invented_player.h"

#include "base/json.h"

namespace server {
namespace {

using base::Json;

constexpr size_t SIDE = 11;
constexpr size_t BOWLERS = 5;
constexpr int LAST_AVATAR = 13;
constexpr int MATCHES_PER_LEVEL = 25;

// The pack and list are the two nested catalogue keys that lead to the cards of a kind; cardType
// is the number written beside each owned card.
struct CardKind {
    int cardType;
    const char* pack;
    const char* list;
};

constexpr CardKind PLAYERS{1, "myPlayerCardPack", "playerCards"};
constexpr CardKind BATS{2, "myBatCardPack", "batCards"};
constexpr CardKind HELMETS{3, "myHelmetCardPack", "helmetCards"};
constexpr CardKind JERSEYS{4, "myJerseyCardPack", "jerseyCards"};

using Cards = std::vector<const Json*>;

// The result points into the catalogue, which must stay alive and unchanged while the pointers are
// in use.
Cards ShuffledCards(const Json& catalogue, CardKind kind, int topGrade, base::RandomSource& random) {
    Cards cards;
    for (const Json& card : base::Member(base::Member(catalogue, kind.pack), kind.list)) {
        if (base::IntMember(card, "card_grade") <= topGrade) cards.push_back(&card);
    }
    random.Shuffle(cards);
    return cards;
}

/// Batsmen, a keeper and five who bowl, in batting order; as near to that as the cards allow.
Cards PickSide(Cards pool) {
    const auto keeps = [](const Json* card) { return base::TextMember(*card, "wicketkeeper") == "Yes"; };
    const auto bowls = [](const Json* card) { return base::TextMember(*card, "bowlingtype", "na") != "na"; };
    Cards side;
    // Moves suitable cards from the pool to the side until the side has the given size. A moved
    // card leaves the pool, so no later call can pick it again.
    const auto fillTo = [&](size_t size, auto suits) {
        std::erase_if(pool, [&](const Json* card) {
            if (side.size() >= size || !suits(card)) return false;
            side.push_back(card);
            return true;
        });
    };
    // This asks for 11 - 5 - 1 = 5 specialist batsmen, and may find fewer.
    fillTo(SIDE - BOWLERS - 1, [&](const Json* card) { return !keeps(card) && !bowls(card); });
    // Counting from the present size adds at most one keeper even when batsmen ran short: with 3
    // batsmen the target is 4, not 6.
    fillTo(side.size() + 1, keeps);
    // The target is the full side, so bowlers also take places left by missing batsmen or a
    // missing keeper.
    fillTo(SIDE, bowls);
    // Whatever is left fills the remaining places. A pool of fewer than 11 cards gives a shorter
    // side.
    fillTo(SIDE, [](const Json*) { return true; });
    return side;
}

Json Owned(const Json& card, CardKind kind, int level) {
    return {{"cardType", kind.cardType},
            {"cardId", base::TextMember(card, "id")},
            {"cardProperties", {{"currentLevel", level}, {"currentCardsForNextLevel", 0}}}};
}

/// The ranges are those of a middling player of two-over matches.
Json InventCareer(int matches, base::RandomSource& random) {
    // Multiplying before dividing keeps the percentage in whole numbers: 50 matches at 45 give
    // 2250 / 100 = 22 wins.
    const int wins = matches * random.Int(40, 66) / 100;
    const int runs = matches * random.Int(18, 34);
    // A streak cannot be longer than the number of wins, which matters when there are few matches.
    const int streak = std::min(wins, random.Int(2, 9));
    return {{"totalMatches", matches},
            {"totalWins", wins},
            {"totalCoinsEarned", wins * random.Int(2, 9) * 100},
            {"highestStreak", streak},
            {"currentStreak", random.Int(0, streak + 1)},
            {"bestScore", random.Int(38, 67)},
            {"totalRuns", runs},
            {"totalSixes", runs / random.Int(12, 20)},
            {"totalFours", runs / random.Int(10, 16)},
            {"totalWickets", matches * random.Int(6, 15) / 10},
            {"tournamentPlayedInLeague", {0, 0, 0}},
            {"tournamentWonInLeague", {0, 0, 0}}};
}

}  // namespace

Json InventPlayer(const Json& catalogue, const PlayerSketch& sketch, base::RandomSource& random) {
    // The deduction is at most 12, so a higher level still means more matches: level 1 gives no
    // more than 25, level 2 no fewer than 38.
    const int matches = sketch.cardLevel * MATCHES_PER_LEVEL - random.Int(0, MATCHES_PER_LEVEL / 2);
    Json career = InventCareer(matches, random);
    career["country"] = sketch.flagId;

    career["startingXiData"] = Json::array();
    for (const Json* card : PickSide(ShuffledCards(catalogue, PLAYERS, sketch.topGrade, random))) {
        career["startingXiData"].push_back(Owned(*card, PLAYERS, sketch.cardLevel));
        // emplace does nothing once the key exists, so the first card in batting order becomes
        // captain and later ones leave it alone.
        career.emplace("playing11CaptainId", base::TextMember(*card, "id"));
    }
    for (const auto& [field, kind] :
         {std::pair("startingBat", BATS), {"startingHelmet", HELMETS}, {"startingJersey", JERSEYS}}) {
        const Cards cards = ShuffledCards(catalogue, kind, sketch.topGrade, random);
        // The list is already shuffled, so its front is a random pick. When no card is within the
        // grade, the field is left out.
        if (!cards.empty()) career[field] = Owned(*cards.front(), kind, 1);
    }

    const Json online = {{"myUserSaveId", sketch.userId},
                         {"nickName", sketch.name},
                         {"flagId", sketch.flagId},
                         {"trophies", matches * random.Int(1, 4)},
                         {"selectedAvatarProfilePic", random.Int(1, LAST_AVATAR + 1)},
                         {"userUnlockedRoomIndexList", Json::array({0})}};
    return {{"onlineData", online}, {"publicData", career}};
}

}  // namespace server
