// One delivery, from the bowler's mark until it has been played or has passed the bat.
#include "engine/host/preferences.h"
#include "game/match/play/batting/confidence_meter.h"
#include "game/match/play/bowling/delivery_rules.h"
#include "game/match/play/controls/joystick_controller.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/show_parts.h"
#include "game/match/play/crease/stump_controller.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/innings/multiplayer_game_manager.h"
#include "game/match/play/officials/match_screens.h"
#include "game/match/play/officials/score_controller.h"
#include "game/match/play/officials/tutorial_switch.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/players/bowler.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/records/data/game_data.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

using enum StrikeResult;

constexpr float BOWLER_CAMERA_DELAY = 0.5f;

}  // namespace

// `state` is what the ball is doing now, while `states` keeps everything it has been through since
// `Ready`. Setting `state` directly would hide the step from `HasBeen` and `HasBallEnded`.
void MatchManager::Enter(BallState next) {
    state = next;
    states.push_back(next);
}

bool MatchManager::HasBeen(BallState earlier) const {
    return std::ranges::find(states, earlier) != states.end();
}

void MatchManager::Ready() {
    MultiplayerGameManager& duel = *scene.mpGameManager;
    duel.isPlayerDataUpdated = duel.isOppoDataUpdated = duel.isPlayerLastballCompleted = false;
    duel.ShowPowerUp();
    scene.ball->Enable(true);
    SetMatchLighting();
    // After the end of the match, or once the duel shows its result, the ball and the lighting are
    // still set but no new delivery is prepared.
    if (gameStatus == GameStatus::GameEnded || (IsMultiplayerMode() && duel.IsResultShown())) return;

    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    gameStatus = GameStatus::GameStarted;
    // The old history goes first, so that Ready is its first entry and no ending of the last ball
    // blocks this one.
    states.clear();
    Enter(BallState::Ready);
    fieldersInvolved.clear();
    extraBooked = false;
    // A free hit lasts until a good ball has been bowled.
    if (ballType == BallType::GoodBall) freeHit = false;
    // The type may be cleared only after the free-hit test above, which reads the ball before.
    // After a no-ball and then a wide the free hit still stands; it ends in the `Ready` that
    // follows the next good ball.
    ballType = BallType::None;

    EnableGameUI(true);
    scene.tutorial->Reset();
    freeHitLabel->SetActive(freeHit);
    scene.joystickController->Reset();
    scene.screens->EnableAutoPlay(false);

    BattingController& batting = *scene.battingController;
    batting.Ready();
    scene.bowlingController->Ready();
    scene.fielderController->Ready();
    scene.stumpController->Ready();
    const Ref<Bowler> bowler = scene.bowlingController->GetBowler();
    batting.SetBattingPower(bowler->GetProfile());
    scene.screens->EnableBatKitButton(IsPlayerTeamBatting());

    ShowPlayers();
    // Elsewhere the score strip names the pair, and the duel's cards would lie over it.
    if (IsMultiplayerMode()) {
        duel.ShowOppoAndPlayerCards(true);
    } else {
        batting.ShowArrows(true);
    }
    AnimateCrowd(false);
    scene.confidenceMeter->SetBatsman(batting.GetStriker());
    scene.confidenceMeter->SetBowler(bowler);
    // The stumps are told `true` for a right-handed striker.
    scene.stumpController->BatsmanSide(!batting.GetStriker()->IsLeftHand());
    scene.scoreController->Reset();
    if (innings == MatchInnings::Second && Book().BallsComplete() == 0)
        scene.commentary->Play(Comment::FirstBallBatsmanReady);
    // Play starts last, when both sides, the stumps, the meter and the score have been reset for
    // this ball.
    StartPlay();
}

void MatchManager::StartPlay() {
    StartTutorial();
    scene.bowlingController->SetBowlerInitPos();
    scene.bowlingController->StartBowling();
    scene.battingController->StartBatting();
    scene.battingController->PlayStrikerIdleAnim();
    Utility::InvokeLater(this, [this] { EnableBowlerCam(); }, BOWLER_CAMERA_DELAY);
}

// A side whose tutorial has not been seen asks for the tutorials again, whatever the settings say.
void MatchManager::StartTutorial() {
    using namespace GameData;
    // Career matches and duels leave the switch untouched.
    if (matchFormat == MY_CAREER_MATCH || IsMultiplayerMode()) return;
    TutorialSwitch& tutorials = *scene.tutorial;
    const char* seenMark = IsPlayerTeamBatting()   ? PREFS_TUTORIALS_BATTING
                           : IsPlayerTeamBowling() ? PREFS_TUTORIALS_BOWLING
                                                   : nullptr;
    // With nothing stored, the tutorials count as switched on. A side without a mark of its own
    // skips this step.
    if (seenMark && (Preferences::GetInt(PREFS_TUTORIALS, 1) == 1 || Preferences::GetInt(seenMark) == 0)) {
        Preferences::SetInt(PREFS_TUTORIALS, 1);
        tutorials.Inititalize(playerTeam);
    }
    tutorials.Inititalize(playerTeam);
    tutorials.StartPlay();
}

void MatchManager::BowlerDecidedBallPitchAndDirection(Vec3 pitch, Vec3 target, BallLength length) {
    const bool leftHanded = scene.battingController->GetStriker()->IsLeftHand();
    // Only the target is bounded, according to the striker's batting hand; the pitch is passed on
    // as the bowler chose it.
    target = BoundOnLegSide(target, leftHanded);
    scene.battingController->BowlerDecidedBallPitchAndDirection(pitch, target, length, freeHit);
}

void MatchManager::BallDelivered(bool noball, Bowling& bowling) {
    ballType = noball ? BallType::NoBallFreeHit : BallType::GoodBall;
    // A no-ball turns the free hit on and a good ball leaves it as it is, so the free hit still
    // holds while that good ball is in play. Being set here, it also covers the no-ball itself.
    freeHit |= noball;
    Enter(BallState::BallDelivered);
    scene.story.delivered({.noBall = noball, .bowling = bowling, .ball = *scene.ball});
}

void MatchManager::BallPlayed(bool isLoft, float shotAngle, StrikeResult result, BallPath* path,
                              float pathAngle) {
    Enter(BallState::BallPlayed);
    // A defensive shot is reported straight away, but its callback is empty: it does not bring on
    // the next ball. A later outcome, from a fielder or the stumps, does that.
    if (result == bp0_defense) SetBallResult([] {}, 0, {BallResult::BatsmanDefended});
    scene.story.played(
        {.isLoft = isLoft, .shotAngle = shotAngle, .result = result, .path = path, .pathAngle = pathAngle});
    BallFaced(true);
}

void MatchManager::BallFaced(bool isShowFielderCam) {
    // What the ball has struck is read from the current state, so callers must enter the new state
    // first. After a blow to the body or the stumps the fielders are not told that the ball was
    // faced.
    const bool struckSomething = state == BallState::StumpHit || state == BallState::LBW_BodyHit;
    scene.screens->EnableAutoPlay(true);

    if (!struckSomething) scene.fielderController->BallFaced();
    scene.battingController->BallFaced();
    scene.bowlingController->BallFaced();

    const bool runsFree =
        !struckSomething && state != BallState::BallPlayed && state != BallState::BallCaught;
    // The camera goes to the fielders only if the caller asks for it and the ball was neither
    // played, caught, nor stopped by body or stumps. A nick also keeps the camera where it is.
    if (isShowFielderCam && runsFree && scene.battingController->LastStrikeResult() != bp_nick)
        scene.cameras->EnableFielderCamera();
}

void MatchManager::BallReached() {
    // The handlers for a blow to the body have already dealt with such a ball; going on would tell
    // the meter and both sides about it twice.
    if (state == BallState::LBW_BodyHit) return;
    if (ballType == BallType::GoodBall) scene.confidenceMeter->BallMissed();
    BallFaced(false);
}

void MatchManager::BallOutOfPitch() {
    // Unlike `BallReached`, this asks for the fielders' camera, since the ball has gone past
    // everyone on the pitch.
    BallFaced(true);
    if (state != BallState::LBW_BodyHit && ballType == BallType::GoodBall)
        scene.confidenceMeter->WideOrNoBall();
}

}  // namespace game
