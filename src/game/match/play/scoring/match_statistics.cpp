/*
 * Condenses a finished match into one summary of figures and adds such a summary to running totals
 * held in Preferences. SumUpMatch reads the Score and changes nothing, while
 * AddToLifetimeStatistics writes straight to the stored keys. Nothing records which matches have
 * been added, so the second step has to run once for each match. The two tests at the end work on
 * their arguments alone and share no state with the totals.
 */
#include "game/match/play/scoring/match_statistics.h"

#include "engine/host/preferences.h"
#include "game/match/play/scoring/score.h"
#include "game/records/data/game_data.h"
#include "game/records/fwd.h"

namespace game {
namespace {

// Both fields stay 0 for a side without a run or a wicket, so the id names a player only when the
// figure is above 0.
struct Best {
    int figure = 0;
    int playerId = 0;
};

/// The best score and the most wickets of one side.
std::pair<Best, Best> BestsOf(const Score::Team& side) {
    Best score;
    Best wickets;
    for (const auto& [id, line] : side.batsmenScore) {
        // The comparison is strict: equal figures keep the player met first, and a score of 0 is
        // not picked.
        if (line.runs > score.figure) score = {line.runs, id};
    }
    for (const auto& [id, line] : side.bowlersInfo) {
        if (line.wickets > wickets.figure) wickets = {line.wickets, id};
    }
    return {score, wickets};
}

void Add(const char* key, int amount) {
    Preferences::SetInt(key, Preferences::GetInt(key, 0) + amount);
}

}  // namespace

MatchStatistics SumUpMatch(const Score& score, const std::string& playerTeamId) {
    const Score::Team& side = score.GetTeam(playerTeamId);
    const auto [bestScore, bestBowler] = BestsOf(side);
    // The opponent contributes its best batsman and best bowler only; the other figures of the
    // summary come from the player's side.
    const auto [theirBestScore, theirBestBowler] =
        BestsOf(score.GetTeam(score.GetOpponentTeamOf(playerTeamId).id));
    MatchStatistics match{.playerTeamRunsScore = side.totalRunsSecured,
                          .playerTeamBallsFaced = side.totalBallsFaced,
                          .playerTeamBallsBowled = side.totalBallsBowled,
                          .playerTeamWicketsTaken = side.totalWicketsTaken,
                          .playerTeamHighestScore = bestScore.figure,
                          .playerTeamHighestScorerId = bestScore.playerId,
                          .opponentTeamHighestScore = theirBestScore.figure,
                          .opponentTeamHighestScorerId = theirBestScore.playerId,
                          .playerTeamHighestWickets = bestBowler.figure,
                          .playerTeamHighestWicketsTakerId = bestBowler.playerId,
                          .opponentTeamHighestWickets = theirBestBowler.figure,
                          .opponentTeamHighestWicketsTakerId = theirBestBowler.playerId};
    for (const auto& [id, line] : side.batsmenScore) {
        match.playerTeamFoursHit += line.fours;
        match.playerTeamSixersHit += line.sixes;
        // Each innings falls into one class, tested from the top down: 250 is one double hundred
        // and neither a hundred nor a fifty, 400 is two double hundreds, and 199 is one hundred.
        if (line.runs >= 200) {
            match.playerTeamDoubleHundreds += line.runs / 200;
        } else if (line.runs >= 100) {
            ++match.playerTeamHundreds;
        } else if (line.runs >= 50) {
            ++match.playerTeamFifties;
        }
    }
    for (const auto& [id, line] : side.bowlersInfo) match.playerTeamMaidenOversCount += line.maidens;
    return match;
}

// Adds to what is stored, so a second call with the same match counts it twice.
void AddToLifetimeStatistics(const MatchStatistics& match, MatchVerdict verdict, int matchFormat) {
    using namespace GameData;
    Add(S_MATCHES_PLAYED, 1);
    if (verdict == MatchVerdict::Win) {
        Add(S_MATCHES_WON, 1);
        Add(S_MOM_AWARDS, 1);
        // The finals flag is read here and left as it was.
        if (Preferences::GetInt(PREFS_IS_TOURNAMENT_FINALS, 0) == 1) Add(S_TOURNAMENTS_WON, 1);
    } else {
        Add(verdict == MatchVerdict::Tied ? S_MATCHES_TIED : S_MATCHES_LOST, 1);
    }

    const std::pair<const char*, int> totals[] = {{S_TOTAL_RUNS, match.playerTeamRunsScore},
                                                  {S_TOTAL_BALLS, match.playerTeamBallsFaced},
                                                  {S_FOURS, match.playerTeamFoursHit},
                                                  {S_SIXERS, match.playerTeamSixersHit},
                                                  {S_FIFTIES, match.playerTeamFifties},
                                                  {S_HUNDREDS, match.playerTeamHundreds},
                                                  {S_DOUBLE_HUNDREDS, match.playerTeamDoubleHundreds},
                                                  {S_BALLS_BOWLED, match.playerTeamBallsBowled},
                                                  {S_WICKETS_TAKEN, match.playerTeamWicketsTaken},
                                                  {S_MAIDEN_OVERS, match.playerTeamMaidenOversCount}};
    for (const auto& [key, amount] : totals) Add(key, amount);

    // Formats other than TEST share the ODI record. It is raised when beaten and otherwise written
    // back unchanged.
    const char* highScore = matchFormat == TEST ? S_TEST_HIGH_SCORE : S_ODI_HIGH_SCORE;
    Preferences::SetInt(highScore, std::max(Preferences::GetInt(highScore, 0), match.playerTeamHighestScore));
}

// The window of 0 to 5 runs past the mark catches a batsman who jumps over it: 49 and a six make
// 55, which still counts, while 56 does not. The first test keeps out scores of 0 to 5, whose
// remainder would also fit.
bool IsReachedHalfCentury(int strikerRuns) {
    return strikerRuns >= 50 && strikerRuns % 50 <= 5;
}

// The runs needed rise with the balls bowled: 4 after one ball, 12 after two or three, 20 after
// four or five.
bool IsDugoutScenario(int ballsOfOver, int runsOfOver) {
    if (ballsOfOver <= 1) return runsOfOver >= 4;
    if (ballsOfOver <= 3) return runsOfOver >= 12;
    // Once the over is bowled there is no more of it for the dugout to watch.
    return runsOfOver >= 20 && ballsOfOver < BALLS_PER_OVER;
}

}  // namespace game
