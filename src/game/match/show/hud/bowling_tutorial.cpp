/*
 * Leads a bowling user from the field setting to the release by changing one prompt as he makes
 * each choice. StartPlay waits for a tap, and BowlingSideSelectionTutorial follows either directly
 * or after the fielding panel closes. The PlayerSelected calls then move the prompt on through
 * ball, pitch and speed. A single `waiting` routine carries the timed steps, so starting a new
 * wait drops the old one, and the delayed steps check tutorialEnabled again when they run.
 */
#include "game/match/show/hud/bowling_tutorial.h"

#include "engine/input/input.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "game/match/play/bowling/pitch_indicator.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/match/show/hud/fielding_profile_selector.h"
#include "game/records/data/game_data.h"
#include "game/records/data/utility.h"

namespace game {
namespace {

constexpr float SIDE_PROMPT_DELAY = 1;
constexpr float STEP_DELAY = 0.1f;

}  // namespace

REGISTER_CONTROLLER(BowlingTutorial);

BowlingTutorial::BowlingTutorial() = default;

std::string BowlingTutorial::Prompt() const {
    return prompt->IsActiveSelf() ? contentText->Value() : "";
}

bool BowlingTutorial::IsPauseMenuOpen() const {
    return scene.screens->IsPauseMenuShown();
}

void BowlingTutorial::Blip(const char* text) {
    prompt->SetActive(true);
    blip.Stop();
    // The prompt shows its old text until the delay is over. A newer text cancels a pending one,
    // so quick choices cannot leave an outdated prompt behind.
    blip = Utility::InvokeLater(this, [this, text] { contentText->Set(text); }, BLIP_TEXT_SHOW_DELAY);
}

void BowlingTutorial::Initialize(bool enabled) {
    tutorialEnabled = enabled;
    // Once: it is initialised before every ball.
    if (std::exchange(registered, true)) return;
    scene.fieldingProfileSelector->RegisterFPSEventCallback([this](FieldingProfileSelector::FPSEvent event) {
        FieldingProfileSelecterCallback(event == FieldingProfileSelector::FPSEvent::Closed);
    });
}

void BowlingTutorial::Wait(std::function<void()> then, float seconds, bool untilInterrupted) {
    waiting.Stop();
    waiting = StartRoutine(WaitForTime(std::move(then), seconds, untilInterrupted));
}

Routine BowlingTutorial::WaitForTime(std::function<void()> then, float seconds, bool untilInterrupted) {
    // In this mode `seconds` is ignored, and opening the pause menu ends the wait just as a tap
    // does. The press is tested before a frame has passed, so a tap from the same frame would end
    // it immediately.
    if (untilInterrupted) {
        while (!IsPauseMenuOpen() && !Input::WasPointerPressed()) co_await NextFrame();
        co_return then();
    }
    // Time is counted in steps of the first frame's length, and frames under the pause menu are
    // left out. A tap ends the wait early, but `then` still runs.
    const float step = Time::Delta();
    float counter = Time::Now();
    const float end = counter + seconds;
    while (counter < end) {
        co_await NextFrame();
        if (IsPauseMenuOpen()) continue;
        counter += step;
        if (Input::WasPointerPressed()) break;
    }
    then();
}

void BowlingTutorial::StartPlay() {
    waiting.Stop();
    contentText->Set(SELECT_FIELDER_SETUP_TEXT);
    prompt->SetActive(true);
    uiInputShield->SetActive(true);
    groundRadar->SetActive(true);
    Wait(
        [this] {
            FieldingProfileSelector& panel = *scene.fieldingProfileSelector;
            // If the tap opened the fielding panel, the lesson goes on from its closing event
            // instead. The input shield then stays up until the side prompt appears.
            if (panel.IsActive() || panel.CheckFieldingProfileSelectorClicked(Input::PointerPosition()))
                return;
            uiInputShield->SetActive(false);
            groundRadar->SetActive(false);
            BowlingSideSelectionTutorial();
        },
        0, true);
}

void BowlingTutorial::FieldingProfileSelecterCallback(bool closed) {
    if (!closed) return;
    groundRadar->SetActive(false);
    Invoke(&BowlingTutorial::BowlingSideSelectionTutorial, SIDE_PROMPT_DELAY);
}

void BowlingTutorial::BowlingSideSelectionTutorial() {
    if (!tutorialEnabled) return;
    // This can be called from inside the wait that has just ended. The short delay lets that
    // routine finish before `waiting` is stopped and reused.
    Utility::InvokeLater(
        this,
        [this] {
            if (!tutorialEnabled) return;
            uiInputShield->SetActive(false);
            waiting.Stop();
            Blip(SELECT_BOWLING_DIRECTION_TEXT);
            Wait(
                [this] {
                    // Comes after SIDE_PROMPT_TIME or at the first tap, whichever is sooner.
                    if (tutorialEnabled) Blip(SELECT_BOWLING_VARIATION_TEXT);
                },
                SIDE_PROMPT_TIME, false);
        },
        STEP_DELAY);
}

void BowlingTutorial::PlayerSelectedBallToBowl() {
    if (!tutorialEnabled) return;
    Blip(SELECT_PITCH_AND_DIRECTION_TEXT);
    Utility::InvokeLater(
        this,
        [this] {
            // By now the pitch indicator may already be up, and then the move hint is left out.
            if (!tutorialEnabled || scene.bowlingController->parts.ballPitchIndicator->IsActive()) return;
            move->SetActive(true);
            waiting.Stop();
            // The delay keeps the hint from being dismissed by a press that is still current,
            // since this kind of wait checks at once.
            Utility::InvokeLater(
                this,
                [this] {
                    if (tutorialEnabled) Wait([this] { move->SetActive(false); }, 0, true);
                },
                STEP_DELAY);
        },
        STEP_DELAY);
}

void BowlingTutorial::PlayerSelectedPitchAndDirection() {
    Blip(SELECT_BOWLING_SPEED_TEXT);
    tapAnyWhere->SetActive(true);
}

void BowlingTutorial::PlayerSelectedBowlingSpeed() {
    prompt->SetActive(false);
    tapAnyWhere->SetActive(false);
}

void BowlingTutorial::EnableTutorial(bool enable) {
    tutorialEnabled = enable;
    if (enable) return;
    prompt->SetActive(false);
    for (Node* hint : {move.Get(), tapAnyWhere.Get(), groundRadar.Get(), uiInputShield.Get()})
        hint->SetActive(false);
    // Left alone under the pause menu, where the default scale would start the game running again.
    if (!IsPauseMenuOpen()) Time::SetScale(GameData::DEFAULT_TIME_SCALE);
}

}  // namespace game
