/*
 * Walks a batting user through one ball by freezing time at each prompt and resuming through a
 * continuation. BowlerStartedBowling chains the move and loft prompts, BallDelivered then watches
 * the ball and freezes it near the striker, and the swipe reaches CanBatsmanPlayShot, which picks
 * a timing and lets a routine play the shot. BallPlayed adds the run prompt. The steps share two
 * per-ball flags, playerPlayedShot and canPlayedShot, which Reset must clear before the next ball.
 */
#include "game/match/show/hud/batting_tutorial.h"

#include "engine/input/input.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "game/match/play/controls/run_ui.h"
#include "game/match/play/controls/visual_joystick_controller.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/records/data/game_data.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

constexpr float CONTINUATION_DELAY = 0.1f;
constexpr float RUN_PROMPT_DELAY = 1;
/// The ring stands this far outside the control it points at, in layout units.
constexpr float RING_MARGIN = 32;

}  // namespace

REGISTER_CONTROLLER(BattingTutorial);

BattingTutorial::BattingTutorial() = default;

std::string BattingTutorial::Prompt() const {
    return prompt->IsActiveSelf() ? contentText->Value() : "";
}

void BattingTutorial::ShowText(const std::string& text) {
    contentText->Set(text);
    prompt->SetActive(true);
}

void BattingTutorial::HideText() {
    prompt->SetActive(false);
}

void BattingTutorial::HideVisuals() {
    for (Node* visual : {moveStriker.Get(), loftRun.Get(), swipe.Get()}) visual->SetActive(false);
}

void BattingTutorial::PointAt(Ref<Node> control) {
    const Ref<Widget> target = control ? control->Get<Widget>() : nullptr;
    ShowVisual(*loftRun, static_cast<bool>(target));
    if (!target) return;
    const Rect shown = target->ScreenRect();
    // The screen rectangle is in pixels, so it is divided into layout units before the margin is
    // added: 200 pixels at 2 per unit gives 100, and a ring 132 across.
    ring->SetSize(shown.Size() / Canvas::PixelsPerUnit() + RING_MARGIN);
    ring->MoveToPixel(shown.Center());
}

Ref<Node> BattingTutorial::LoftButton() const {
    return scene.visualJoystickController ? scene.visualJoystickController->ShownLoftButton() : nullptr;
}

Ref<Node> BattingTutorial::RunButton() const {
    const Ref<RunUI> runUI = FindOfType<RunUI>();
    return runUI ? runUI->ShownButton() : nullptr;
}

bool BattingTutorial::IsPauseMenuOpen() const {
    return scene.screens->IsPauseMenuShown();
}

void BattingTutorial::Pause(float seconds, std::function<void()> then, bool interruptible,
                            bool initialDelay) {
    // Two holds at once would both drive the time scale and both run their continuations, so the
    // older one is dropped along with its `then`.
    pauseRoutine.Stop();
    pauseRoutine = StartRoutine(PauseForSeconds(seconds, std::move(then), interruptible, initialDelay));
}

Routine BattingTutorial::PauseForSeconds(float seconds, std::function<void()> then, bool interruptible,
                                         bool initialDelay) {
    if (!tutorialEnabled) co_return;
    if (initialDelay) co_await Seconds(INITIAL_DELAY);
    // The step is taken before the scale drops to zero, because scaled time stands still during
    // the hold. At a step of 1/60 second, a 10 second hold lasts about 600 frames.
    const float step = Time::Delta();
    float counter = Time::Now();
    const float end = counter + seconds;
    Time::SetScale(0);
    tapHint->SetActive(interruptible);
    while (counter < end) {
        co_await NextFrame();
        if (!tutorialEnabled) co_return;
        // Frames under the pause menu neither count towards the hold nor let a tap end it.
        if (IsPauseMenuOpen()) continue;
        counter += step;
        if (interruptible && Input::WasPointerPressed()) break;
    }
    tapHint->SetActive(false);
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    Utility::InvokeLater(this, std::move(then), CONTINUATION_DELAY);
}

void BattingTutorial::BowlerStartedBowling() {
    if (!tutorialEnabled) return;
    ShowText(MOVE_STRIKER_TEXT);
    ShowVisual(*moveStriker, true);
    // The two wait constants differ by a pair of swapped letters and are not interchangeable: this
    // hold lasts 10 seconds, while the gap before the loft prompt uses the other one, 3 seconds.
    Pause(
        MOVE_STRIKER_NOTIFICATION_WAIT_TIME,
        [this] {
            ShowVisual(*moveStriker, false);
            HideText();
            Utility::InvokeLater(
                this,
                [this] {
                    ShowText(LOFT_SELECTION_TEXT);
                    PointAt(LoftButton());
                    // The loft prompt holds as long as the first, not its own longer wait.
                    Pause(
                        MOVE_STRIKER_NOTIFICATION_WAIT_TIME,
                        [this] {
                            HideText();
                            ShowVisual(*loftRun, false);
                        },
                        true, false);
                },
                MOVE_STRIKER_NOTIFICATOIN_WAIT_TIME);
        },
        true, true);
}

void BattingTutorial::BallDelivered(Ball& delivered) {
    // Stored even with the tutorial off; the arrival routine reads the position through it every
    // frame.
    ball = &delivered;
    if (!tutorialEnabled) return;
    ballArriveRoutine.Stop();
    ballArriveRoutine = StartRoutine(WaitTillBallArrives());
}

Routine BattingTutorial::WaitTillBallArrives() {
    const auto farAway = [this] {
        const Ref<Batsman> striker = scene.battingController->GetStriker();
        // Squared distances spare a square root; 15000 is a range of about 122 units.
        return SqrDistance(striker->node->Position(), ball->Position()) > STRIKER_BALL_SQR_RANGE;
    };
    while (farAway() && !playerPlayedShot) {
        co_await NextFrame();
        if (!tutorialEnabled) co_return;
    }
    // An early swipe has already chosen its late shot, so the ball is not frozen. Otherwise time
    // stays at zero with no timeout until a swipe or the end of the tutorial restores it.
    if (playerPlayedShot) co_return;
    ShowText(BALL_DELIVERED_TEXT);
    ShowVisual(*swipe, true);
    Time::SetScale(0);
    canPlayedShot = true;
}

// True tells the caller to play the shot itself. While the tutorial runs the answer is false even
// for a good swipe, because WaitForActionTime plays it at the chosen moment.
bool BattingTutorial::CanBatsmanPlayShot(PlayType playType, float swipeAngle) {
    if (IsPauseMenuOpen()) return false;
    if (!tutorialEnabled) return true;
    playerPlayedShot = true;
    actionTimeRoutine.Stop();
    ActionTime target = correctActionTime;
    if (canPlayedShot) {
        Time::SetScale(GameData::DEFAULT_TIME_SCALE);
        ShowVisual(*swipe, false);
    } else {
        // One handle serves both stages, the 0.25 second delay and the 5 seconds on view, so
        // another early swipe cancels whichever is pending and starts the message afresh.
        laterText.Stop();
        laterText = Utility::InvokeLater(
            this,
            [this] {
                ShowText(SHOT_TOO_EARLY_TEXT);
                laterText =
                    Utility::InvokeLater(this, [this] { HideText(); }, SHOT_TOO_EARLY_NOTIFICATOIN_WAIT_TIME);
            },
            BLIP_TEXT_SHOW_DELAY);
        target = wrongActionTime;
    }
    actionTimeRoutine = StartRoutine(WaitForActionTime(playType, swipeAngle, target));
    return false;
}

Routine BattingTutorial::WaitForActionTime(PlayType playType, float swipeAngle, ActionTime target) {
    Batsman& striker = *scene.battingController->GetStriker();
    const Batsman::PlayProperty* shot = striker.GetPlayProperty(playType);
    if (!shot) co_return;
    const Vec3 grabPoint = striker.GrabPoint(*shot);
    while (true) {
        const ActionTime now = striker.GetActionTime(grabPoint);
        // The stage is polled once a frame against a grab point fixed at the start. If the target
        // stage is passed between two frames, the routine ends at TooLate without a shot.
        if (now == target) {
            striker.PlayShot(playType, swipeAngle);
            co_return;
        }
        if (now == ActionTime::TooLate) co_return;
        co_await NextFrame();
    }
}

void BattingTutorial::BallPlayed() {
    // canPlayedShot stays set after the swipe, so the run prompt follows a ball that was frozen
    // for the user and not one he swiped at too early.
    if (!tutorialEnabled || !canPlayedShot) return;
    HideText();
    Utility::InvokeLater(
        this,
        [this] {
            ShowText(RUN_TEXT);
            PointAt(RunButton());
            Pause(
                RUN_NOTIFICATOIN_WAIT_TIME,
                [this] {
                    ShowVisual(*loftRun, false);
                    HideText();
                },
                true, false);
        },
        RUN_PROMPT_DELAY);
}

void BattingTutorial::Reset() {
    // A canPlayedShot left over from the last ball would make an early swipe at the next one count
    // as well timed.
    playerPlayedShot = canPlayedShot = false;
}

void BattingTutorial::EnableTutorial(bool enable) {
    tutorialEnabled = enable;
    if (enable) return;
    HideText();
    HideVisuals();
    // Restoring the scale under an open pause menu would set the game moving behind it.
    if (!IsPauseMenuOpen()) Time::SetScale(GameData::DEFAULT_TIME_SCALE);
}

}  // namespace game
