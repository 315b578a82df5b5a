// From a button or a stick to a shot: which shot, at what angle, and whether it may be played now.
#include "base/random.h"
#include "engine/input/input.h"
#include "game/match/play/batting/batting_controls.h"
#include "game/match/play/core/show_parts.h"
#include "game/match/play/officials/duel_host.h"
#include "game/match/play/officials/match.h"
#include "game/match/play/officials/score_controller.h"
#include "game/match/play/officials/tutorial_switch.h"
#include "game/match/play/players/ai_batsman.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/records/data/game_data.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

constexpr float HIDE_CARDS_DELAY = 0.5f;

}  // namespace

void BattingController::ShowArrows(bool show) {
    parts.controls->ShowArrows(show);
}

bool BattingController::IsShotPossible() const {
    return thisBall.ballDelivered && !thisBall.ballFaced && !GetStriker()->AI()->IsAutoPlay();
}

void BattingController::PlayShot_KVRLive(ShotSide side) {
    if (!IsShotPossible()) return;
    if (!GameData::isGamePlay_FTUE) {
        Utility::InvokeLater(this, [this] { scene.duel->ShowOppoAndPlayerCards(false); }, HIDE_CARDS_DELAY);
    } else if (!PassesLesson(side)) {
        return;
    }
    parts.controls->Acknowledge(side);
    touchDirection = static_cast<int>(side);
    isActionTimeSet = true;
    PlayShotTo(side);
}

/// In the lesson the game stands still until the button under the pointing hand is pressed: the off side's on
/// the first ball, the leg side's on the next two.
bool BattingController::PassesLesson(ShotSide side) {
    DuelHost& duel = *scene.duel;
    if (!duel.IsHandShowing()) return duel.AreHandsUsedUp();

    const bool wantsOffSide = scene.scoreController->BallsComplete() == 1;
    const bool isOffSide = (side == ShotSide::Right) != GetStriker()->IsLeftHand();
    if (isOffSide != wantsOffSide) return false;
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    duel.ResetInGameIns();
    return true;
}

void BattingController::PlayShotTo(ShotSide side) {
    // Spin is played by where it ends up, pace by where it pitches.
    const bool isSpin = IsSpinBowling();
    const AngleRange range = ShotAngles(side, ballLength, isSpin ? kvrLive_Target.x : kvrLive_Pitch.x);
    const float angle =
        MustHook(GetBouncersCount(), ballLength, isSpin) ? HOOK_ANGLE : RandomInt(range.low, range.high);

    PlayType playType = GetPlayType(angle, true, GetStriker()->IsLeftHand());
    if (playType == PlayType::None) playType = DefenceAgainst(ballLength);
    if (!scene.tutorial->CanBatsmanPlayShot(playType, angle)) return;
    scene.sounds->PlayBatInputSound();
    GetStriker()->PlayShot(playType, angle);
}

bool BattingController::PlayShot(float swipeAngle) {
    if (!IsShotPossible()) return false;
    Batsman& batsman = *GetStriker();
    const ActionTime timing = batsman.GetActionTime();
    const bool isLoft = timing == ActionTime::Good || timing == ActionTime::Perfect;
    batsman.PlayShot(GetPlayType(swipeAngle, isLoft, batsman.IsLeftHand()), swipeAngle);
    return true;
}

PlayType BattingController::GetPlayType(float swipeAngle, bool isLoft, bool isLeftHandBatsman) const {
    return FindPlayType(GetShotsList(), swipeAngle, ballLength, isLoft, isLeftHandBatsman);
}

void BattingController::MoveStriker(SwipeTouch direction) {
    if (thisBall.batsmanReady && !thisBall.ballDelivered && !GetStriker()->AI()->IsAutoPlay())
        GetStriker()->Move(direction);
}

bool BattingController::IsLoftDrive() const {
    return Input::IsKeyHeld(Key::Shift) || loftToggle;
}

}  // namespace game
