#include "game/match/show/duel/duel_lesson.h"

#include "base/strings.h"
#include "engine/host/preferences.h"
#include "engine/ui/layout.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/match/show/audio/sound_manager.h"
#include "game/player/data/shown_user_name.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

struct HandStep {
    bool isOffSide;
    std::string_view hint;
};

// The third ball is on the off side: the hand leads the player into the wrong direction on purpose.
constexpr HandStep HANDS[] = {
    {true, "Click Right Button if the ball is bowled towards Off-Side."},
    {false, "Click Left Button if the ball is bowled towards Leg-Side."},
    {false, ""},
};

}  // namespace

REGISTER_CONTROLLER(DuelLesson);

void DuelLesson::OnBind() {
    OnClick("box/ok", &DuelLesson::OnOkClick);
    OnClick("skip", &DuelLesson::OnSkipTutorialClicked);
}

void DuelLesson::ShowBasicInstruction() {
    const std::string name = ShownUserName();
    // The name goes into a line that reads colour tags, and must not bring any of its own.
    const std::string plain = ReplaceAll(ReplaceAll(name, "<", "("), "[", "(");
    welcome->Set("Welcome <color=#81f50dff>" + plain + "</color>,\nFollow the Steps to learn the Controls.");
    txt_InsUserName->SetLiteral(name + ",");
    skipButton->SetActive(true);
    Show(Panel::Basic);
}

void DuelLesson::SetHandInstruction() {
    if (AreHandsUsedUp()) return;
    const HandStep& step = HANDS[iInsID++];
    const bool isRightButton = step.isOffSide != scene.battingController->GetStriker()->IsLeftHand();
    Node& hand = *(isRightButton ? obj_RightHand : obj_LeftHand);
    hand.SetActive(true);
    hand.Find("hint")->SetActive(!step.hint.empty());
    hand.Find<Text>("hint/label")->Set(std::string(step.hint));
}

void DuelLesson::ResetInGameIns() {
    obj_LeftHand->SetActive(false);
    obj_RightHand->SetActive(false);
}

void DuelLesson::ShowTimingIns(int ball) {
    Show(static_cast<Panel>(std::clamp(ball, 1, HAND_STEPS)));
}

void DuelLesson::Show(Panel next) {
    showing = next;
    ShowOnly(panels, static_cast<int>(next));
    obj_basicIns->SetActive(true);
}

void DuelLesson::OnOkClick() {
    scene.soundManager->PlayButtonSound();
    if (showing == Panel::WrongDirection) {
        GameData::isGamePlay_FTUE = false;
        // There is no lesson left to skip: the match's remaining balls are the player's to play out.
        skipButton->SetActive(false);
        Show(Panel::Completed);
        return;
    }
    obj_basicIns->SetActive(false);
    if (showing == Panel::Basic) {
        scene.bowlingController->SelectBowler();
    } else {
        scene.matchManager->isInstructionPopUp = false;
    }
}

void DuelLesson::OnSkipTutorialClicked() {
    GameData::isGamePlay_FTUE = false;
    skipButton->SetActive(false);
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    skipped();
}

}  // namespace game
