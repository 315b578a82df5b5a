/*
 * Turns a swipe or a shot button into a play type and passes it to the batsman, then carries the
 * outcome to the strike controller and the manager. Both inputs meet in PlayShot, which looks up
 * the swipe angle and the ball's length in the shot table. For each ball the calls run Ready,
 * BowlerDecidedBallPitchAndDirection, BallDelivered, then Strike from the batsman's contact frame
 * or BatsmanHitByBall from his body. The flags cleared in Ready decide whether a shot is still
 * open and let a blow to the batsman rule out a later strike.
 */
#include "game/match/play/nets/net_practice_batting_controller.h"

#include "engine/host/preferences.h"
#include "engine/input/input.h"
#include "engine/ui/widgets.h"
#include "game/match/play/batting/batting_controls.h"
#include "game/match/play/batting/stick_input.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/catch_point.h"
#include "game/match/play/nets/net_practice_ai_batsman.h"
#include "game/match/play/nets/net_practice_batsman.h"
#include "game/match/play/nets/net_practice_manager.h"
#include "game/match/play/nets/net_practice_show_parts.h"
#include "game/match/play/nets/net_practice_strike_controller.h"

namespace game {
namespace {

// Indexed by the number of the PlayType, so the order must follow that enum. Names may repeat,
// since different play types can share one, and so a name cannot be turned back into a play type.
constexpr std::string_view SHOT_NAMES[] = {
    "",
    "Front Foot Defence",
    "Back Foot Defence",
    "Back Foot Front Push",
    "Leg Glance",
    "Late Cut",
    "Square Cut",
    "Sweep Shot",
    "Straight Drive",
    "Cover Drive",
    "Off Drive",
    "On Drive",
    "Mid Wicket Push",
    "Upper Cut",
    "Upper Pull Shot",
    "Lower Pull Shot",
    "Reverse Sweep",
    "Scoop",
    "Escape",
    "Back Foot Straight Drive",
    "Square Drive",
    "Wide Square Cut",
    "Lofted Square Cut",
    "Lofted Third Man Glance",
    "Lofted Straight Drive",
    "Front Foot Defence",
    "Lofted On Drive",
    "Lofted Off Drive",
    "Lofted Upper Cover Drive",
    "Lofted Lower Cover Drive",
    "On Side Slog",
    "Helicopter Shot",
    "Hook Shot",
    "Down The Track Straight",
    "Reverse Sweep",
    "Back Foot Defence",
    "Late Cut",
    "Sweep Shot",
    "Upper Cut",
    "Scoop",
    "Down The Track Off",
    "Down The Track On",
    "Lofted Sweep Shot",
    "Lofted Pull Shot",
    "Square Slog",
    "Lofted Square Cut",
    "Lofted Third Man Glance",
    "Leg Side Flick",
    "Slip Edge",
    "Unorthodox Fine Leg",
    "Down The Track Front Foot Defence",
    "Unorthodox Shot Off Side",
    "Unorthodox Shot Leg Side",
    "Unorthodox Loft Shot Brelton long on",
};
// Catches an entry added or dropped, but not two that have changed places.
static_assert(std::size(SHOT_NAMES) == 54);

// Both ends count as lofted, and the number decides, not the name: "Lofted Square Cut" stands at
// 22, outside the range, and at 45, inside it.
constexpr int FIRST_LOFT = 24;
constexpr int LAST_LOFT = 46;

}  // namespace

std::optional<std::string_view> NetPracticeShotName(PlayType playType) {
    const int value = static_cast<int>(playType);
    // 0 and numbers from 54 up have no name; 53 is the last that has one.
    if (value < 1 || value >= static_cast<int>(std::size(SHOT_NAMES))) return std::nullopt;
    return SHOT_NAMES[value];
}

PlayType NetPracticePlayType(std::span<const Shot> table, float swipeAngle, BallLength length, bool isLoft,
                             bool isLeftHandBatsman) {
    // Mirrors the swipe so that one table serves both hands: a left-hander's 45 is looked up as
    // 315.
    const float a = isLeftHandBatsman ? 360 - swipeAngle : swipeAngle;
    for (const Shot& row : table) {
        // Rows include their first angle and exclude their last, so rows that meet at 90 do not
        // both claim it. A row that fits the angle but lacks this length does not end the search;
        // later rows are still tried.
        if (!(row.fromAngle <= a && a < row.toAngle)) continue;
        for (const ShotProperty& entry : row.shotProperties) {
            if (entry.ballLength == length) return isLoft ? entry.loftType : entry.strokeType;
        }
    }
    return PlayType::None;
}

// The `game::` on GetShotsList picks the free function; the bare name would be this class's own
// getter, which returns the member being set.
NetPracticeBattingController::NetPracticeBattingController(Ref<NetPracticeBatsman> striker,
                                                           Ref<Node> hitTriggersHolder,
                                                           Ref<Node> strikerPlace, Ref<Toggle> loftToggle,
                                                           Ref<BattingControls> controls)
    : shotsList(game::GetShotsList()),
      striker(striker),
      hitTriggersHolder(hitTriggersHolder),
      strikerPlace(strikerPlace),
      loftToggle(loftToggle),
      controls(controls) {}

void NetPracticeBattingController::OnStart() {
    swipeController.RegisterSwipeAngle([this](float angle) { PlayShot(angle); });
    controls->onPressed.Add(this, &NetPracticeBattingController::ButtonPressed);
}

void NetPracticeBattingController::OnUpdate() {
    // Swipes are read even before delivery, and IsShotPossible discards those. Reading stops once
    // the ball has been struck or has hit the batsman.
    if (!ballFaced) swipeController.CheckInput();
}

void NetPracticeBattingController::ButtonPressed(ShotSide side) {
    // Delivery is not checked here, so a press before the ball is out is acknowledged on the
    // button, yet PlayShot ignores it.
    if (striker->AI()->IsAutoPlay() || scene.screens->IsPaused()) return;
    controls->Acknowledge(side);
    PlayShot(SwipeAngleOf({side == ShotSide::Left ? -1 : 1, 1}, SwipeController::ReverseAngle));
}

void NetPracticeBattingController::BatsmanSelected(const NetPracticeChoice::Batsman& profile) {
    striker->SetProfile(profile);
    // Flips the grab points under this node to the other side for a left-hander. The profile has
    // to be set first, as IsLeftHand reads it.
    hitTriggersHolder->SetLocalScale({striker->IsLeftHand() ? -1 : 1, 1, 1});
}

void NetPracticeBattingController::EnableAI(bool enable) {
    striker->AI()->enableAutoPlay = enable;
    loftToggle->node->Parent()->SetActive(!enable);
    controls->ShowArrows(!enable);
}

// The type is stored first because DecideCamPos reads it. Every type but Auto leaves the shots to
// the player.
void NetPracticeBattingController::SetControlType(ControlType type) {
    controlType = type;
    EnableAI(type == ControlType::Auto);
    DecideCamPos();
}

void NetPracticeBattingController::DecideCamPos() {
    const bool behindBatsman =
        controlType == ControlType::Manual && Preferences::GetInt(PREFS_BATSMAN_CAM_ID, 1) == 1;
    scene.cameras->PlaceMainCamera(behindBatsman);
    // Camera and swipe direction change together: seen from the other end, the same movement of
    // the finger points the other way on the field.
    SwipeController::ReverseSwipeAngle(behindBatsman);
}

void NetPracticeBattingController::Ready() {
    // BallFaced hides the loft toggle after each ball, so it is brought back here, unless the
    // computer is batting. It is also switched off, so loft has to be chosen anew for each ball.
    loftToggle->node->Parent()->SetActive(!striker->AI()->IsAutoPlay());
    loftToggle->ShowOn(false);
    batsmanHurt = batsmanHitByBall = ballFaced = ballDelivered = false;
    striker->Ready();
    scene.strikeController->Ready();
}

void NetPracticeBattingController::BowlerDecidedBallPitchAndDirection(Ball& ball, Vec3 pitch,
                                                                      Ref<CatchPoint> target,
                                                                      BallLength length, BowlingType type) {
    bowlingType = type;
    // The length must arrive before the player's shot, since GetPlayType looks it up; until then
    // it is still that of the previous ball. The type is kept for Strike.
    ballLength = length;
    striker->BowlerDecidedBallPitchAndDirection(ball, pitch, target->Position(), length);
}

void NetPracticeBattingController::BallDelivered(Ball& ball, bool noball) {
    ballDelivered = true;
    striker->BallDelivered(ball, noball);
}

bool NetPracticeBattingController::IsShotPossible() const {
    return ballDelivered && !ballFaced && !striker->AI()->IsAutoPlay() && !scene.screens->IsPaused();
}

// The banner names the shot before the batsman has accepted it, and he may still refuse if he has
// already played or left the ball. He is given the angle as swiped; mirroring for a left-hander is
// done only for the table lookup.
void NetPracticeBattingController::PlayShot(float swipeAngle) {
    if (!IsShotPossible()) return;
    const PlayType playType = GetPlayType(swipeAngle, IsLoftDrive(), striker->IsLeftHand());
    ShowShot(playType);
    striker->PlayShot(playType, swipeAngle);
}

PlayType NetPracticeBattingController::GetPlayType(float swipeAngle, bool isLoft,
                                                   bool isLeftHandBatsman) const {
    return NetPracticePlayType(shotsList, swipeAngle, ballLength, isLoft, isLeftHandBatsman);
}

void NetPracticeBattingController::ShowShot(PlayType playType) {
    if (const auto name = NetPracticeShotName(playType)) scene.screens->ShowResult(*name);
}

// What the player is asking for at the moment of the swipe. The overload below judges the shot
// that came of it, and Strike uses that one because key and toggle may have changed by the time of
// contact.
bool NetPracticeBattingController::IsLoftDrive() const {
    return Input::IsKeyHeld(Key::Shift) || loftToggle->IsOn();
}

bool NetPracticeBattingController::IsLoftDrive(PlayType playType) {
    const int value = static_cast<int>(playType);
    return value >= FIRST_LOFT && value <= LAST_LOFT;
}

void NetPracticeBattingController::Strike(Ball& ball, Vec3 hitPosition, ActionTime actionTime,
                                          PlayType playType, float shotAngle) {
    // A ball that has already hit the batsman cannot then be struck, even if his swing still
    // reaches its contact frame.
    if (batsmanHitByBall || batsmanHurt) return;
    ballFaced = true;
    // The bounce before the bat is wiped, so the count starts again from the hit.
    ball.SetGroundPitchCount(0);
    const StrikeResult result = scene.strikeController->HandleBall(
        ball, hitPosition, shotAngle, bowlingType, ballLength, playType, IsLoftDrive(playType), actionTime);
    scene.manager->BallPlayed(result);
}

void NetPracticeBattingController::BatsmanHitByBall(NetPracticeBatsman& /*batsman*/, Ball& /*ball*/,
                                                    BodyPart bodyPart, Vec3 /*impactPoint*/) {
    batsmanHitByBall = true;
    ballFaced = true;
    // Any blow ends the ball for the batting side, but only one to the head or body counts as
    // hurting him. The manager is told in either case.
    if (bodyPart == BodyPart::Head || bodyPart == BodyPart::Body) batsmanHurt = true;
    scene.manager->BatsmanHurt();
}

// The ballFaced flag is not touched here; Strike and BatsmanHitByBall set it.
void NetPracticeBattingController::BallFaced() {
    striker->BallFaced();
    loftToggle->node->Parent()->SetActive(false);
}

void NetPracticeBattingController::BatsmanMoving(NetPracticeBatsman& batsman) {
    // Called from the batsman's Step, so the grab points keep their distance from him as he moves
    // across.
    hitTriggersHolder->SetPosition(batsman.node->Position());
}

void NetPracticeBattingController::StumpHit() {
    striker->StumpHit();
}

}  // namespace game
