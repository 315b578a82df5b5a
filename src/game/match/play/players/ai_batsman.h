// Plays one batsman for the computer: he aims for his share of the predicted score, steps across to the line,
// waits for the perfect moment, and runs what the shot is worth.
#pragma once

#include "game/match/play/batting/ai_batting_rules.h"
#include "game/match/play/core/match_scene.h"
#include "game/match/play/fielding/gap_search.h"
#include "game/match/play/players/batsman_mind.h"
#include "game/match/play/scoring/auto_score.h"

namespace game {

class Batsman;
class Fielder;

class AIBatsman final : public BatsmanMind {
public:
    /// The middle stump, for the tests of a ball's line.
    static constexpr Vec3 MidStumpPosition{0, 5.5f, 100.75f};

    explicit AIBatsman(Ref<Batsman> batsman) : batsman(batsman) {}

    bool IsAutoPlay() const override { return enableAutoPlay; }
    void SetAutoPlay(bool enable) { enableAutoPlay = enable; }
    /// His share is used up and wickets are still due: only now can he be caught.
    bool QuotaExpired() const { return quotaExpired; }
    int GetCurrentTargetRun() const { return curTargetRun; }
    /// What is left of his share.
    int RunsRemaining() const;
    int BallsRemaining() const;
    /// Not off a ball that struck him.
    bool CanTakeRun() const;
    /// The most a slog can be worth: a Test is no place for sixes.
    int GetInfluencedAIRuns() const;
    /// A played result leaves the outcome to `GetCurrentTargetRun`.
    StrikeResult GetStrikeResult() const { return strikeResult; }
    void SetPredictedRuns(AutoScore::PredictionResult::Runs share);

    void Reset() override;
    void BowlerDecidedBallPitchAndDirection(Vec3 pitch, Vec3 target, BallLength length, bool freeHit);

    /// The results that each number of runs may be shown by, and those that end his innings.
    RunsList runs = DefaultRunsList();
    std::vector<StrikeResult> outResults = DefaultOutResults();
    /// Starts a shot meant to get him out, at a fielder; false when the field leaves him none.
    bool GetOut(Vec3 pitch, Vec3 target, BallLength length);
    void MakeRuns(int runs);
    void BallCaughtByFielder(Fielder& fielder);
    void OverThrow();
    /// The ball is dead.
    void stopRunning() { running.Stop(); }

private:
    bool IsOnStrike() const;
    int RunsToAimFor(Vec3 target, bool freeHit);
    int PlayOutQuota(bool isEdgeBall);
    int EdgeIt();

    Routine FaceBall(Vec3 pitch, Vec3 target, BallLength length, bool freeHit);
    Routine StepAcross(Vec3 pitch, Vec3 target, PlayType playType);
    /// Steps across, then plays the shot once its timing is the one wanted.
    Routine StepAndTime(Vec3 pitch, Vec3 target, PlayType playType, float angle, ActionTime wanted);
    Routine RunFor(int runs);
    Routine TurnBack();

    const MatchScene& scene = CurrentMatch();
    Ref<Batsman> batsman;
    bool enableAutoPlay = false;
    /// Only a planned dismissal would report anything else, and he plans none.
    StrikeResult strikeResult = StrikeResult::bp2_rolling;
    bool quotaExpired = false;
    int curTargetRun = 0;
    /// How far off the line, in degrees, a ball must be for him to step across to it.
    float MIN_PLAYABLE_ANGLE = 80;

    AutoScore::PredictionResult::Runs predictedRuns;
    int expectedScore = 0;
    int previousTakenScore = 0;
    int previousConsumedBalls = 0;

    RoutineHandle batting;
    RoutineHandle running;
};

}  // namespace game
