/*
 * Sums up a finished match for the user's team and adds it to the lifetime totals held in the
 * preferences. SumUpMatch only reads the score, while AddToLifetimeStatistics writes, so calling
 * it twice for one match counts that match twice.
 */
#include "game/match/match_statistics.h"

#include "engine/host/preferences.h"
#include "game/data/game_data.h"
#include "game/fwd.h"
#include "game/scoring/score.h"

namespace game {
namespace {

// Both bests start at zero and only a higher figure replaces them, so a side without a wicket
// keeps player id 0 there.
MatchStatistics::SideBests BestsOf(const Score::Team& side) {
    MatchStatistics::SideBests bests;
    for (const auto& [id, line] : side.batsmenScore) {
        if (line.runs > bests.score.figure) bests.score = {line.runs, id};
    }
    for (const auto& [id, line] : side.bowlersInfo) {
        if (line.wickets > bests.wickets.figure) bests.wickets = {line.wickets, id};
    }
    return bests;
}

void Add(const char* key, int amount) {
    Preferences::SetInt(key, Preferences::GetInt(key, 0) + amount);
}

}  // namespace

MatchStatistics SumUpMatch(const Score& score, const std::string& playerTeamId) {
    const Score::Team& side = score.GetTeam(playerTeamId);
    MatchStatistics match{.runs = side.totalRunsSecured,
                          .ballsFaced = side.totalBallsFaced,
                          .ballsBowled = side.totalBallsBowled,
                          .wicketsTaken = side.totalWicketsTaken,
                          .player = BestsOf(side),
                          .opponent = BestsOf(score.GetTeam(score.GetOpponentTeamOf(playerTeamId).id))};
    for (const auto& [id, line] : side.batsmenScore) {
        match.fours += line.fours;
        match.sixers += line.sixes;
        // An innings counts in one class only, the highest it reached: 120 adds a hundred and no
        // fifty. Each full 200 counts, so 410 adds two double hundreds.
        if (line.runs >= 200) {
            match.doubleHundreds += line.runs / 200;
        } else if (line.runs >= 100) {
            ++match.hundreds;
        } else if (line.runs >= 50) {
            ++match.fifties;
        }
    }
    for (const auto& [id, line] : side.bowlersInfo) match.maidenOvers += line.maidens;
    return match;
}

void AddToLifetimeStatistics(const MatchStatistics& match, MatchVerdict verdict, int matchFormat) {
    using namespace GameData;
    Add(S_MATCHES_PLAYED, 1);
    if (verdict == MatchVerdict::Win) {
        Add(S_MATCHES_WON, 1);
        // Every win brings this award too, whoever scored the runs.
        Add(S_MOM_AWARDS, 1);
        if (Preferences::GetInt(PREFS_IS_TOURNAMENT_FINALS, 0) == 1) Add(S_TOURNAMENTS_WON, 1);
    } else {
        Add(verdict == MatchVerdict::Tied ? S_MATCHES_TIED : S_MATCHES_LOST, 1);
    }

    const std::pair<const char*, int> totals[] = {{S_TOTAL_RUNS, match.runs},
                                                  {S_TOTAL_BALLS, match.ballsFaced},
                                                  {S_FOURS, match.fours},
                                                  {S_SIXERS, match.sixers},
                                                  {S_FIFTIES, match.fifties},
                                                  {S_HUNDREDS, match.hundreds},
                                                  {S_DOUBLE_HUNDREDS, match.doubleHundreds},
                                                  {S_BALLS_BOWLED, match.ballsBowled},
                                                  {S_WICKETS_TAKEN, match.wicketsTaken},
                                                  {S_MAIDEN_OVERS, match.maidenOvers}};
    for (const auto& [key, amount] : totals) Add(key, amount);

    // Formats other than TEST share the ODI key. The high score is replaced only by a larger one,
    // unlike the totals above, which add up.
    const char* highScore = matchFormat == TEST ? S_TEST_HIGH_SCORE : S_ODI_HIGH_SCORE;
    Preferences::SetInt(highScore, std::max(Preferences::GetInt(highScore, 0), match.player.score.figure));
}

bool IsReachedHalfCentury(int strikerRuns) {
    // The remainder covers the first six scores of each fifty: 103 leaves 3 and passes, 106 leaves
    // 6 and fails. The first test keeps out scores of 0 to 5, which would pass on the remainder
    // alone.
    return strikerRuns >= 50 && strikerRuns % 50 <= 5;
}

// The runs asked for rise with the balls bowled: 4 after one ball, 12 after two or three, and 20
// from then on.
bool IsDugoutScenario(int ballsOfOver, int runsOfOver) {
    if (ballsOfOver <= 1) return runsOfOver >= 4;
    if (ballsOfOver <= 3) return runsOfOver >= 12;
    // Once the over is bowled there is no more of it for the dugout to watch.
    return runsOfOver >= 20 && ballsOfOver < BALLS_PER_OVER;
}

}  // namespace game
