/*
 * Builds the card catalogue, the upgrade costs and two sets of teams from text tables. Catalogue
 * comes first: it makes a PlayerCard of each row of players.txt, checks that first squads can be
 * drawn from them, and adds the equipment. ComputerTeams and Franchises then take those players
 * and find them by id through WithId, so a team can only name a card that the catalogue has. Cells
 * are fetched with at, so a missing column throws, as do an unknown id and a computer team that
 * does not add up.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "bake/data/content.h"
#include "base/strings.h"
#include "game/records/data/team.h"

namespace bake {
namespace {

using namespace game;

/// The part of its top skill that a card has when it is new, by grade.
constexpr float STARTING_SHARE[GRADE_COUNT] = {0.5f, 0.65f, 0.76f, 0.84f};

// A batsman's skill against the bowling he loves, the bowling he fears and the rest.
constexpr float LOVED = 1.0f, FEARED = 0.8f, ORDINARY = 0.92f;

// Factors from 0 to 1 that scale a bowler's skill for each kind of bowling. REPERTOIRES fills them
// by position, so the order of the fields matters.
struct Repertoire {
    float spin, slow, med, fast, swing;
};

/// Pace bowlers must have no spin at all: that is how the game tells that they bowl in speed bands.
const std::map<std::string, Repertoire> REPERTOIRES{
    {"na", {0, 0, 0, 0, 0}},
    {"fast", {0, 0.55f, 0.8f, 1, 0.88f}},
    {"medfast", {0, 0.75f, 1, 0.7f, 0.92f}},
    {"offspin", {1, 0.9f, 0.45f, 0.2f, 0.35f}},
    {"legspin", {1, 0.85f, 0.4f, 0.25f, 0.3f}},
};

/// The squad page lists cards of one level by this, highest first.
int ListingOrder(PlayerCardType role) {
    static const std::map<PlayerCardType, int> ORDER{{PlayerCardType::Batsman, 2},
                                                     {PlayerCardType::WicketKeeper, 5},
                                                     {PlayerCardType::AllRounder, 6},
                                                     {PlayerCardType::Bowler, 9}};
    return ORDER.at(role);
}

// Needs the card's grade, both skills and the bowling type to be set already.
void SetSkillRanges(PlayerCard& card, const Row& row) {
    // Gives the value of a new card and its top: with a starting share of 0.5, a top of 64 becomes
    // "32/64".
    const auto range = [&](float top) {
        return fmt::format("{}/{}", std::lround(top * STARTING_SHARE[int(card.card_grade)]),
                           std::lround(top));
    };
    // A batting skill of 80 has a top of 80 against the loved kind, 64 against the feared one and
    // 74, rounded from 73.6, against the rest. A kind named in both columns counts as loved.
    const auto against = [&](const char* kind) {
        return range(card.battingskill * (row.at("loves") == kind   ? LOVED
                                          : row.at("fears") == kind ? FEARED
                                                                    : ORDINARY));
    };
    card.bt_perf_spin = against("spin");
    card.bt_perf_slow = against("slow");
    card.bt_perf_med = against("med");
    card.bt_perf_fast = against("fast");
    card.bt_perf_swing = against("swing");

    // The type "na" makes all five ranges "0/0". A type that is not in the map throws.
    const Repertoire& bowls = REPERTOIRES.at(card.bowlingtype);
    card.bow_tech_spin = range(card.bowlingskill * bowls.spin);
    card.bow_tech_slow = range(card.bowlingskill * bowls.slow);
    card.bow_tech_med = range(card.bowlingskill * bowls.med);
    card.bow_tech_fast = range(card.bowlingskill * bowls.fast);
    card.bow_tech_swing = range(card.bowlingskill * bowls.swing);
}

Card CommonFields(const Row& row) {
    const CardLevel grade = Grade(row.at("grade"));
    // A table without a rank column gets its cards at the base level of their grade.
    const int level = row.contains("rank") ? Number(row.at("rank")) : BaseLevelOf(grade);
    return {row.at("id"), row.at("name"), grade, level, Number(row.at("weight"))};
}

PlayerCard PlayerCardOf(const Row& row) {
    PlayerCard card{CommonFields(row)};
    card.country = row.at("country");
    card.captain = YesNo(false);
    card.wicketkeeper = YesNo(row.at("keeper") != NONE);
    card.battingstyle = row.at("hand");
    card.battingskill = Number(row.at("batting"));
    card.bowlingskill = Number(row.at("bowling"));
    // The cell holds two words, the style and then the type. A player who does not bowl gets his
    // batting hand as the style and "na" as the type, which REPERTOIRES knows.
    const auto bowls =
        row.at("bowls") == NONE ? std::vector<std::string>{card.battingstyle, "na"} : Words(row.at("bowls"));
    card.bowlingstyle = bowls.at(0);
    card.bowlingtype = bowls.at(1);
    // RoleOf is given the whole card, so this waits until the keeper flag, the skills and the
    // bowling are filled in.
    card.battingorder = ListingOrder(RoleOf(card));
    card.faceid = row.at("skin");
    card.hairstyle_id = row.at("hair");
    card.haircolor = row.at("colour");
    card.facehair_id = row.at("beard");
    card.jerseyname = card.name;
    card.jerseynum = row.at("shirt");
    SetSkillRanges(card, row);
    return card;
}

/// A new player's squad is drawn from the catalogue: up to five batsmen, four bowlers, three all-rounders and
/// a keeper, then four more Common players. A catalogue that cannot always give that would leave him without
/// one.
void CheckFirstSquads(const PlayerCardPack& players) {
    constexpr int EXTRA_COMMONS = 4;
    struct Need {
        PlayerCardType role;
        const char* name;
        int most;
    };
    // The most that one squad can take of each role. The catalogue must hold that many of every
    // role, whichever mix is drawn.
    constexpr Need MOST_IN_ELEVEN[] = {{PlayerCardType::Batsman, "batsmen", 5},
                                       {PlayerCardType::Bowler, "bowlers", 4},
                                       {PlayerCardType::AllRounder, "all-rounders", 3},
                                       {PlayerCardType::WicketKeeper, "keepers", 1}};
    for (const auto& [role, name, most] : MOST_IN_ELEVEN) {
        const auto count =
            std::ranges::count(players.playerCards, role, [](auto& card) { return RoleOf(card); });
        if (count < most) {
            throw std::runtime_error(
                fmt::format("a first squad can hold {} {}, and the catalogue has {}", most, name, count));
        }
    }
    // Enough for an eleven made of Commons alone and for the extra ones after it.
    const auto commons = std::ranges::count(players.playerCards, CardLevel::Common, &Card::card_grade);
    if (commons < ELEVEN + EXTRA_COMMONS) {
        throw std::runtime_error(
            fmt::format("a first squad needs {} Common players, and the catalogue has {}",
                        ELEVEN + EXTRA_COMMONS, commons));
    }
}

const PlayerCard& WithId(const PlayerCardPack& players, const std::string& id) {
    // The result refers into the pack, so it holds only while the pack lives and its list does not
    // change. If two cards had the same id, the first would be found.
    const auto found = std::ranges::find(players.playerCards, id, &PlayerCard::id);
    if (found == players.playerCards.end()) throw std::runtime_error("no player card has the id " + id);
    return *found;
}

}  // namespace

AllDataPack Catalogue(const Sources& sources) {
    AllDataPack pack;
    for (const Row& row : sources.Table("players.txt"))
        pack.myPlayerCardPack.playerCards.push_back(PlayerCardOf(row));
    CheckFirstSquads(pack.myPlayerCardPack);
    for (const Row& row : sources.Table("equipment.txt")) {
        const std::string& kind = row.at("kind");
        if (kind == "bat") {
            pack.myBatCardPack.batCards.push_back({CommonFields(row), row.at("texture")});
        } else if (kind == "helmet") {
            pack.myHelmetCardPack.helmetCards.push_back({CommonFields(row), row.at("texture")});
        } else if (kind == "jersey") {
            pack.myJerseyCardPack.jerseyCards.push_back({CommonFields(row), row.at("texture")});
        } else {
            throw std::runtime_error("'" + kind + "' is no kind of equipment");
        }
    }
    return pack;
}

UpgradeTables Upgrades(const Sources& sources) {
    // The table is read once and kept in the lambda, which then runs for each of the four kinds of
    // card. The number of copies comes from the kind's own column, while the coins are the same
    // for all.
    const auto table = [rows = sources.Table("upgrades.txt")](const char* copies) {
        UnlockCardConfig config;
        for (const Row& row : rows) {
            config.cardsForNextLevelUpgrade.push_back(Number(row.at(copies)));
            config.coinsForNextLevelUpgrade.push_back(Number(row.at("coins")));
        }
        return config;
    };
    return {table("copies"), table("bat"), table("helmet"), table("jersey")};
}

OppoTeamData ComputerTeams(const Sources& sources, const PlayerCardPack& players) {
    OppoTeamData teams;
    for (const Row& row : sources.Table("computer_teams.txt")) {
        std::vector<std::string> xi;
        int strength = 0;
        for (const std::string& entry : Words(row.at("eleven"))) {
            // An entry is an id and a level: "12/5" adds 5 to the strength and is written as the
            // card's name followed by "/5".
            const auto idAndLevel = base::Split(entry, "/");
            xi.push_back(WithId(players, idAndLevel.front()).name + "/" + idAndLevel.back());
            strength += Number(idAndLevel.back());
        }
        // The strength column repeats the sum of the levels, which catches a slip in the list. The
        // size must be checked before xi is read by position below.
        if (xi.size() != ELEVEN || strength != Number(row.at("strength"))) {
            throw std::runtime_error("the computer team of strength " + row.at("strength") +
                                     " does not add up");
        }
        teams.oppoteamdata.push_back({row.at("strength"), xi[0], xi[1], xi[2], xi[3], xi[4], xi[5], xi[6],
                                      xi[7], xi[8], xi[9], xi[10]});
    }
    return teams;
}

IplTeamData Franchises(const Sources& sources, const PlayerCardPack& players) {
    IplTeamData league;
    for (const Row& row : sources.Table("franchises.txt")) {
        Iplteam team{row.at("name"), row.at("jersey")};
        // Positions count from 1, in the order in which the ids are listed.
        for (int order = 1; const std::string& id : Words(row.at("eleven"))) {
            const PlayerCard& card = WithId(players, id);
            // The record stores the id as a number, while the captain is found by comparing the
            // ids as text.
            team.players.push_back(
                {card.name, Number(id), order++, YesNo(id == row.at("captain")), card.wicketkeeper});
        }
        league.iplteams.push_back(std::move(team));
    }
    return league;
}

}  // namespace bake
