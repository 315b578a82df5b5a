/*
 * Builds two pieces of XML from the text tables: the team lists with their squads, and the
 * consequences of shots. A squad is drawn at random from the player cards, with one card for each
 * role in a fixed batting order. Consequences are nested by mode, bowling group, angle sector,
 * stroke or loft, ball length and timing. A squad that cannot be filled or an outcome that cannot
 * be found throws, so neither document is finished with a gap.
 */
#include <algorithm>
#include <map>
#include <set>

#include "bake/data/content.h"
#include "base/random.h"

namespace bake {
namespace {

using namespace game;
using enum PlayerCardType;

/// An eleven and two reserves.
constexpr PlayerCardType SQUAD[] = {Batsman, Batsman, Batsman, Batsman, WicketKeeper, AllRounder, AllRounder,
                                    Bowler,  Bowler,  Bowler,  Bowler,  Batsman,      Bowler};
// These elements are written as "0" for every player.
constexpr const char* STATISTICS[] = {"matches_played",  "matches_won", "total_runs", "high_score",
                                      "fours",           "sixers",      "fifties",    "hundreds",
                                      "avg_strike_rate", "mom_awards"};

void AppendText(pugi::xml_node parent, const std::string& name, const std::string& text) {
    parent.append_child(name.c_str()).text().set(text.c_str());
}

// The batting order doubles as the player's id, and whoever has order 1 is captain.
void AppendPlayer(pugi::xml_node players, const PlayerCard& card, int battingOrder) {
    pugi::xml_node player = players.append_child("player");
    player.append_attribute("id") = battingOrder;
    player.append_attribute("battingorder") = battingOrder;
    AppendText(player, "name", card.name);
    AppendText(player, "captain", YesNo(battingOrder == 1));
    AppendText(player, "wicketkeeper", card.wicketkeeper);
    AppendText(player, "battingstyle", card.battingstyle);
    AppendText(player, "bowlingstyle", card.bowlingstyle);
    AppendText(player, "battingskill", std::to_string(card.battingskill));
    AppendText(player, "bowlingskill", std::to_string(card.bowlingskill));
    // A card without bowling skill gets a fixed type in place of its own.
    AppendText(player, "bowlingtype", card.bowlingskill > 0 ? card.bowlingtype : "medfast");
    AppendText(player, "faceid", card.faceid);
    AppendText(player, "jerseynum", card.jerseynum);
    AppendText(player, "jerseyname", card.jerseyname);
    for (const char* statistic : STATISTICS) AppendText(player, statistic, "0");
}

/// A nation takes its own players first. A shirt number is worn by a card wherever it plays, so a squad
/// passes over a card whose number it already has.
void AppendSquad(pugi::xml_node players, std::vector<PlayerCard> pool, const std::string& teamId,
                 base::RandomSource& random) {
    // The shuffle must come first: the stable partition then brings the team's own players to the
    // front and keeps the random order within both groups. The pool is a copy, so each squad draws
    // from the full pack and a card may serve several teams.
    random.Shuffle(pool);
    std::ranges::stable_partition(pool, [&](const PlayerCard& card) { return card.country == teamId; });
    std::set<std::string> shirts;
    // The position in SQUAD is the batting order, so the wicketkeeper bats fifth and the two
    // reserves come out as 12 and 13. The first card in the pool with the right role and a free
    // shirt number is taken.
    for (int order = 1; const PlayerCardType role : SQUAD) {
        const auto card = std::ranges::find_if(pool, [&](const PlayerCard& each) {
            return RoleOf(each) == role && !shirts.contains(each.jerseynum);
        });
        // One role running out is enough to fail, even if cards of other roles remain.
        if (card == pool.end()) throw std::runtime_error("too few player cards to fill a squad");
        shirts.insert(card->jerseynum);
        AppendPlayer(players, *card, order++);
        // Erasing invalidates the iterator, so the card is written out before this.
        pool.erase(card);
    }
}

// The keys are matched against the "bowling" cell of a sector, and the map's order puts pace
// before spin in the document.
const std::map<std::string, std::vector<std::string>> BOWLING_GROUPS{
    {"pace", {"right_arm_fast", "right_arm_medfast", "left_arm_fast", "left_arm_medfast"}},
    {"spin", {"right_arm_offspin", "right_arm_legspin", "left_arm_offspin", "left_arm_legspin"}},
};

// The sector's cell for a ball length names a fit, and mode, shot and fit together select the
// outcome row. If the cell under "short" holds fit F, the row for this mode, "stroke" and F fills
// the four timings of ball_short, and the row for "loft" and F fills them again under the loft
// element.
void AppendSector(pugi::xml_node group, const Row& sector, const std::string& mode,
                  const std::vector<Row>& outcomes) {
    pugi::xml_node element = group.append_child("shot");
    AppendText(element, "swipe_from_angle", sector.at("from"));
    AppendText(element, "swipe_to_angle", sector.at("to"));
    for (const char* shot : {"stroke", "loft"}) {
        pugi::xml_node lengths = element.append_child(shot);
        for (const std::string length : {"yorker", "full", "good", "short", "veryshort"}) {
            const auto outcome = std::ranges::find_if(outcomes, [&](const Row& row) {
                return row.at("mode") == mode && row.at("shot") == shot && row.at("fit") == sector.at(length);
            });
            if (outcome == outcomes.end())
                throw std::runtime_error("no " + mode + " outcome for the fit " + sector.at(length));
            const pugi::xml_node timings = lengths.append_child(("ball_" + length).c_str());
            for (const char* timing : {"early", "good", "perfect", "late"})
                AppendText(timings, timing, outcome->at(timing));
        }
    }
}

}  // namespace

// One random source serves all the squads, so each shuffle carries on from the last. A team listed
// under two types appears in both, with a squad drawn afresh each time.
void AppendTeamLists(pugi::xml_node parent, const Sources& sources, const PlayerCardPack& players,
                     const std::vector<std::string>& types) {
    base::RandomSource random;
    const std::vector<Row> rows = sources.Table("teams.txt");
    for (const std::string& type : types) {
        pugi::xml_node teams = parent.append_child("teams");
        teams.append_attribute("type") = type.c_str();
        for (const Row& row : rows) {
            // The cell is split into words so that a type matches only as a whole word, not as
            // part of a longer one.
            if (std::ranges::count(Words(row.at("types")), type) == 0) continue;
            pugi::xml_node team = teams.append_child("team");
            team.append_attribute("id") = row.at("id").c_str();
            AppendText(team, "name", row.at("name"));
            AppendText(team, "battingrank", row.at("batting"));
            AppendText(team, "bowlingrank", row.at("bowling"));
            AppendSquad(team.append_child("players"), players.playerCards, row.at("id"), random);
        }
    }
}

pugi::xml_document ShotConsequences(const Sources& sources) {
    const std::vector<Row> sectors = sources.Table("shot_sectors.txt");
    const std::vector<Row> outcomes = sources.Table("shot_outcomes.txt");
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("conseq");
    for (const char* mode : {"EASY", "MEDIUM", "HARD"}) {
        pugi::xml_node modes = root.append_child("modes");
        modes.append_attribute("type") = mode;
        for (const auto& [bowling, types] : BOWLING_GROUPS) {
            pugi::xml_node group = modes.append_child("shots");
            const pugi::xml_node typeList = group.append_child("bowling_types");
            for (const std::string& type : types) AppendText(typeList, "type", type);
            for (const Row& sector : sectors) {
                // The same sectors are walked for all three modes; only the outcome rows picked
                // for them differ.
                if (sector.at("bowling") == bowling) AppendSector(group, sector, mode, outcomes);
            }
        }
    }
    return document;
}

}  // namespace bake
