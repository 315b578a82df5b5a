#include "game/match/play/core/bot_shot.h"

#include "base/random.h"

#include <array>

namespace game {
namespace {

using base::RandomInt;
using enum StrikeResult;

/// A batsman past his quota blocks only while more than this many runs are needed.
constexpr int RUNS_IN_SIGHT = 10;

StrikeResult ResultForTarget(const BotSituation& ball) {
    if (ball.planned == bp_unconnected || ball.planned == bp_close) return bp6_flat;
    switch (ball.targetRuns) {
        case 0: return ball.shotAngle == 0 ? bp0_defense : ball.isLoft ? bp0_onebounce : bp0_rolling;
        case 1: return ball.isLoft ? bp1_onebounce : bp1_rolling;
        case 2: return ball.isLoft ? bp2_loft : bp2_rolling;
        case 4: return !ball.isLoft ? bp4_rolling : RandomInt(0, 10) > 4 ? bp4_twobounce : bp4_oneboune;
        case 6: return bp6_flat;
        default: return ball.planned;
    }
}

bool IsThereToBeHit(const BotSituation& ball) {
    return (ball.bouncers > 1 && ball.length == BallLength::VeryShort) ||
           (ball.spin && ball.length == BallLength::Good);
}

/// One strike's tries for a path. Each starts from the runs class that the last one left.
class Attempts {
public:
    Attempts(const BotSituation& ball, std::span<ShotDestinationHolder> holders, const FieldSurvey& field)
        : ball(ball), holders(holders), field(field) {
        shot.choice.outcome = ball.outcome;
    }

    bool ByTheField(StrikeResult result, float angle) {
        shot = {result, Chooser(angle, ball.isLoft).GetAIBallPathForAngle(result, field)};
        return shot.choice.path;
    }
    bool ByTheField(StrikeResult result) { return ByTheField(result, ball.shotAngle); }

    bool Anywhere(StrikeResult result, bool isLoft) {
        shot = {result, Chooser(ball.shotAngle, isLoft).GetBallPathForAngle(result, field)};
        return shot.choice.path;
    }

    void FallBack() {
        const bool pitchedUp = ball.length == BallLength::Yorker || ball.length == BallLength::Full;
        if (ball.quotaOver && ball.runsNeeded > RUNS_IN_SIGHT) {
            ByTheField(ball.isLoft ? bp0_onebounce : bp0_rolling);
        } else if (pitchedUp || Draw() < 7) {
            if (!ball.isLoft) {
                ByTheField(bp1_rolling);
            } else if (!ByTheField(Draw() < 5 ? bp6_flat : bp4_oneboune)) {
                Anywhere(bp6_flat, true);
            }
        } else if (const bool attacks = Draw() < 5; ball.isLoft) {
            ByTheField(attacks ? bp6_flat : bp0_onebounce) || Anywhere(bp6_flat, true);
        } else {
            (attacks ? ByTheField(bp4_rolling) : ByTheField(bp0_defense, 0)) || Anywhere(bp4_rolling, true);
        }
    }

    BotShot shot;

private:
    PathChooser Chooser(float angle, bool isLoft) const {
        return {holders, angle, isLoft, shot.choice.outcome};
    }
    int Draw() const { return RandomInt(0, 10); }

    const BotSituation& ball;
    std::span<ShotDestinationHolder> holders;
    const FieldSurvey& field;
};

}  // namespace

StrikeResult PlanBotResult(const BotSituation& ball) {
    StrikeResult result = ResultForTarget(ball);
    if (ball.quotaOver) {
        result = !ball.isLoft ? bp1_rolling : RandomInt(0, 10) > 3 ? bpCatch_outfield : bpCatch_infield;
    } else if (IsCatch(result)) {
        result = ball.isLoft ? bp4_oneboune : bp0_rolling;
    }
    if (ball.freeHit) result = !ball.isLoft ? bp4_rolling : RandomInt(0, 10) < 5 ? bp6_longest : bp4_oneboune;
    return result;
}

BotShot DecideBotShot(const BotSituation& ball, std::span<ShotDestinationHolder> holders,
                      const FieldSurvey& field) {
    Attempts attempts(ball, holders, field);
    attempts.ByTheField(PlanBotResult(ball));
    if (IsThereToBeHit(ball))
        attempts.Anywhere(RandomInt(0, 10) < 7 ? bp6_parabola : bp4_oneboune, ball.isLoft);
    if (!attempts.shot.choice.path) attempts.FallBack();
    if (!attempts.shot.choice.path) attempts.shot.result = bp_unconnected;
    return attempts.shot;
}

bool Isbp_nickShot(std::string_view animationName) {
    constexpr std::array<std::string_view, 7> EDGY_SHOTS{
        "Stroke_BackFootDefence", "Stroke_FrontFootDefence", "Stroke_MidWicketPush",    "Stroke_SlipEdge",
        "Loft_OnSideSlog",        "Loft_HookShot",           "Loft_LoftedStraightDrive"};
    return std::ranges::find(EDGY_SHOTS, animationName) != EDGY_SHOTS.end();
}

// Both hands take guard on the line x 0, and a left-hander is bowled the right-hander's lines seen in a
// mirror: his place and his edge's line are the right-hander's mirrored, so that he too is in his place at
// his guard, and a ball just outside his off stump (+x for him) can find his edge.

bool IsBatsmanInUsualPosition(bool isLefthand, float batsmanX) {
    return isLefthand ? IsBatsmanInUsualPosition(false, -batsmanX) : batsmanX >= -4.5f && batsmanX <= 1;
}

bool Isbp_nickEligibleBall(float ballX, bool isLefthand) {
    return isLefthand ? Isbp_nickEligibleBall(-ballX, false) : ballX > -6.5f && ballX < -0.5f;
}

}  // namespace game
