// The computer's deliveries, which are all the deliveries of a duel. He never oversteps.
#include "base/random.h"
#include "game/match/play/bowling/bowling.h"
#include "game/match/play/bowling/pitch_indicator.h"
#include "game/match/play/officials/duel_host.h"
#include "game/match/play/officials/match.h"
#include "game/match/play/officials/score_controller.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/players/batting_side.h"
#include "game/match/play/players/bowler.h"
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

constexpr float WAIT_AT_THE_MARK = 1;

/// The lesson's first balls are slow, though they show a normal speed.
constexpr int SLOW_LESSON_BALLS = 3;
constexpr float LESSON_SPEED = 0.5f;

/// In a duel, every third ball that would be casual is meant for the stumps.
constexpr int CASUAL_BALLS_IN_A_DUEL = 3;

/// A right-hander's leg side begins here.
constexpr float LEG_SIDE_X = 1;

}  // namespace

// Everything about the ball is decided before the wait, and only the run-up comes after it. The
// marker chooses its place by itself and its indicator is kept hidden, so the batsman is not shown
// the spot through it.
Routine BowlingController::AutoBowl() {
    PitchIndicator& marker = *parts.ballPitchIndicator;
    marker.Enable(true);
    marker.AutoSelectLocation(true);
    marker.ShowIndicator(false);
    SetAIBowlingStrategy();
    TakeSideForStriker();

    // Call this once per delivery: choosing a spot also counts it in overCounts, which steers the
    // choices for the rest of the over.
    const PitchTarget& spot = ChoosePitchTarget();
    const PaceAndLine delivery =
        ChoosePaceAndLine(lastBowling->Style(), spot, parts.bowler->GetProfile().bow_Spin != 0);
    // The pace is written on the style object itself, which the bowler shares, and is set anew for
    // each ball, so a slow lesson speed does not last into later deliveries.
    lastBowling->pace = delivery.pace;
    if (GameData::isGamePlay_FTUE && scene.scoreController->BallsComplete() < SLOW_LESSON_BALLS) {
        lastBowling->pace.speed = LESSON_SPEED;
    }
    // The spot is turned into a pitch point for the striker's hand only now, while the counting in
    // ChoosePitchTarget used its plain x.
    Aim(spot.PitchFor(scene.battingSide->GetStriker()->IsLeftHand()), delivery.direction);
    LogInfo("{}, {}", spot.name, game::NameOf(delivery.direction));

    co_await Seconds(WAIT_AT_THE_MARK);
    RunIn(false);
    PlayCameraMove();
}

void BowlingController::SetAIBowlingStrategy() {
    const Match& match = *scene.match;
    bowlingDiffType = ChooseIntent(
        match.difficulty, {scene.scoreController->CurrentRunRate(), match.GetMyTeamPotentialRunRate()},
        scene.fielderController->GetCurrentFieldingProfile()->GetProfileStrength());
    if (bowlingDiffType != BowlingDifficultyType::CasualBall) return;
    // The count rises in any match but acts only in a multiplayer one. Starting from zero, two
    // casual balls stay casual and the third is turned into one for the stumps, with the count
    // back at 0. Balls with another intent do not break the count.
    if (++casualBallsCount >= CASUAL_BALLS_IN_A_DUEL && match.IsMultiplayerMode()) {
        casualBallsCount = 0;
        bowlingDiffType = BowlingDifficultyType::WicketBall_Bowled;
    }
}

// The checks run from strongest to weakest. MayAimAtStumps can refuse outright, even in a super
// over; the tie rule then overrides the quota and the lesson; what remains is left to chance.
bool BowlingController::ShouldAimAtStumps() const {
    if (!MayAimAtStumps(scene.scoreController->Wickets(), scene.scoreController->BallsCompletePerOver()))
        return false;
    const DuelHost& duel = *scene.duel;
    const bool mustBreakTheTie = scene.match->GetCurrentMatchFormat() == GameData::MULTIPLAYER_SCORE &&
                                 duel.isSuperOver() && duel.OutcomeForSuperOver() != -1;
    if (mustBreakTheTie) return true;

    const StumpQuota quota =
        StumpQuotaFor(parts.bowler->GetProfile().levelNo, UserDeckManager::Instance->TotalMatches);
    // With a quota of 1, the first ball at the stumps raises the count to 1 and rules out another
    // by chance until OverComplete clears it.
    return overCounts.stumpBallCount < quota.maxStumpBallCountPerOver && RandomInt(0, 100) <= quota.chance &&
           !GameData::isGamePlay_FTUE;
}

// Each ball raises exactly one of the three counts: stumps, off side or leg side.
const PitchTarget& BowlingController::ChoosePitchTarget() {
    if (ShouldAimAtStumps()) {
        ++overCounts.stumpBallCount;
        return lastBowling->GetWicket_Bowled_PitchTarget();
    }
    const PitchTarget& spot =
        lastBowling->GetKVRLiveAIPitchTarget(overCounts, UserDeckManager::Instance->TotalMatches);
    // The line is drawn on the spot's x before any change for a left-hander: 0.5 counts as off
    // side, while 1 already counts as leg side.
    ++(spot.pitch.x < LEG_SIDE_X ? overCounts.offSideBallCount : overCounts.legSideBallCount);
    return spot;
}

}  // namespace game
