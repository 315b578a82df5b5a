// Plays a stretch of an innings on paper: every batsman and bowler who takes part gets a believable line,
// and the book's runs, balls, wickets and players move on to a predicted end.
#pragma once

#include <string>
#include <vector>

#include "game/match/play/core/match_types.h"
#include "game/match/play/scoring/challenge_scorecards.h"
#include "game/records/fwd.h"

namespace game::AutoScore {

inline constexpr float MIN_EXTRA = 0.025f, MAX_EXTRA = 0.05f;
/// The rest of the innings, or thirty balls of it.
enum class FillMode { CompleteInnings = 1, FiveOvers = 2 };

/// What the match adds to the prediction: a career opponent or a computer chase may be held back.
struct FillMatch {
    bool careerOpponentBatting = false;
    bool userBowlsSecond = false;
    MatchOvers overs = MatchOvers::Overs_20;
    MatchDifficulty difficulty = MatchDifficulty::Easy;
};

/// The book as `Fill` reads and moves it.
struct FillBook {
    int innings = 1;
    float potentialRunRate = 0;
    int targetScore = 0;
    int totalBalls = 0;
    int maxOversPerBowler = 0;
    int& strikerId;
    int& nonStrikerId;
    int& bowlerId;
    int& scoreTaken;
    int& ballsComplete;
    int& wicketsGone;
};

/// Refused, with a line in the log, for five overs with thirty balls or fewer to go, with no bowler or with
/// nobody left to bat.
void Fill(const Team& battingTeam, const Team& bowlingTeam, SideScoreLines lines, FillBook book,
          FillMode mode, const FillMatch& match);
/// Plays on until the batsman `stopAtPlayerId` is due in, and leaves the crease one short for him: the keeper
/// may bowl, no extras are given, and the end is the interim prediction for his place in the order.
void Fill(const Team& battingTeam, const Team& bowlingTeam, SideScoreLines lines, FillBook book,
          FillMode mode, int stopAtPlayerId);

const Score::BowlersInfo* GetBowler(const std::vector<Score::BowlersInfo*>& bowlers, int bowlerId);
/// The first who may bowl at or after a drawn place; the drawn place itself when nobody may.
Score::BowlersInfo* GetNextBowler(const std::vector<Score::BowlersInfo*>& bowlers, int currentBowlerId,
                                  int maxOversPerBowler);
void AssignExtras(int runs, Score::Extras& extras);
std::string BowledString(int bowlerId, const std::vector<Player>& players);
std::string CaughtAndBowledString(int bowlerId, const std::vector<Player>& players);
std::string LBWString(int bowlerId, const std::vector<Player>& players);
std::string CaughtString(int bowlerId, const std::vector<Player>& players);
std::string RunOutString(int bowlerId, const std::vector<Player>& players, int& runOutFielder);
int GetTargetScore(float potentialRunRate, int overs);
int RandomizeTargetScore(int targetScore, int totalOvers, MatchInnings innings);
bool IsBowler(float battingSkill, float bowlingSkill);

}  // namespace game::AutoScore
