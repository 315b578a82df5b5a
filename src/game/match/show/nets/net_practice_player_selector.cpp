/*
 * Takes the player's choice of role, hand and bowling, pauses and resumes the nets, and shows
 * short banners over them. The toggles write straight into the picker's fields, and OK hands those
 * fields to the callback kept by the last `Show`. The pause menu opens the picker with its own
 * callback, which passes the choice to the manager and brings the menu back. `pickingAgain` is
 * true only while that round trip is open, and `Back` reads it to tell this picker from the first
 * one.
 */
#include "game/match/show/nets/net_practice_player_selector.h"

#include "base/strings.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "game/match/play/nets/net_practice_manager.h"
#include "game/match/show/nets/net_practice_show.h"
#include "game/records/data/game_data.h"
#include "game/records/scene_names.h"

namespace game {

REGISTER_CONTROLLER(NetPracticePlayerSelector);
REGISTER_CONTROLLER(NetPracticePauseMenu);
REGISTER_CONTROLLER(NetPracticeShowResult);

void NetPracticePlayerSelector::OnBind() {
    using Self = NetPracticePlayerSelector;
    Bind(battingToggle, [this] { play = Play::Batting; });
    Bind(bowlingToggle, [this] { play = Play::Bowling; });
    Bind(battingTypeLeftHandToggle, [this] { batsman.battingType = LEFT; });
    Bind(battingTypeRightHandToggle, [this] { batsman.battingType = RIGHT; });
    Bind(bowlingTypeLeftHandToggle, [this] { bowler.bowlingType = LEFT; });
    Bind(bowlingTypeRightHandToggle, [this] { bowler.bowlingType = RIGHT; });
    Bind(bowlingStyleFastToggle, [this] { bowler.bowlingStyle = FAST; });
    Bind(bowlingStyleMediumFastToggle, [this] { bowler.bowlingStyle = MEDIUM_FAST; });
    Bind(bowlingStyleOffSpinToggle, [this] { bowler.bowlingStyle = OFF_SPIN; });
    Bind(bowlingStyleLegSpinToggle, [this] { bowler.bowlingStyle = LEG_SPIN; });
    Bind(bowlingSideLeftHandToggle, [this] { bowler.bowlingSide = LEFT; });
    Bind(bowlingSideRightHandToggle, [this] { bowler.bowlingSide = RIGHT; });
    OnClick("ok", &Self::OnOK);
    ShowChoice();
}

void NetPracticePlayerSelector::Bind(Ref<Toggle> toggle, std::function<void()> write) {
    // Going from fast to leg spin changes two toggles. The one going off must not write, or the
    // order of the two calls would decide the style.
    toggle->changed.Add(this, [write = std::move(write)](bool on) {
        if (on) write();
    });
}

// Sets the toggles from the fields, the reverse of `Bind`. Each group compares one field with its
// different values, so at most one toggle of a group is shown on.
void NetPracticePlayerSelector::ShowChoice() {
    battingToggle->ShowOn(play == Play::Batting);
    bowlingToggle->ShowOn(play == Play::Bowling);
    battingTypeLeftHandToggle->ShowOn(batsman.battingType == LEFT);
    battingTypeRightHandToggle->ShowOn(batsman.battingType == RIGHT);
    bowlingTypeLeftHandToggle->ShowOn(bowler.bowlingType == LEFT);
    bowlingTypeRightHandToggle->ShowOn(bowler.bowlingType == RIGHT);
    bowlingStyleFastToggle->ShowOn(bowler.bowlingStyle == FAST);
    bowlingStyleMediumFastToggle->ShowOn(bowler.bowlingStyle == MEDIUM_FAST);
    bowlingStyleOffSpinToggle->ShowOn(bowler.bowlingStyle == OFF_SPIN);
    bowlingStyleLegSpinToggle->ShowOn(bowler.bowlingStyle == LEG_SPIN);
    bowlingSideLeftHandToggle->ShowOn(bowler.bowlingSide == LEFT);
    bowlingSideRightHandToggle->ShowOn(bowler.bowlingSide == RIGHT);
}

void NetPracticePlayerSelector::Show(SELECT_PLAYERS callback) {
    selectPlayersCallback = std::move(callback);
    ShowChoice();
    SetActive(true);
}

void NetPracticePlayerSelector::OnOK() {
    // The callback runs while the panel is still open, and closing follows. Without a callback, OK
    // just closes.
    if (selectPlayersCallback) selectPlayersCallback(play, batsman, bowler);
    content->CloseAndHide();
}

void NetPracticePauseMenu::OnBind() {
    using Self = NetPracticePauseMenu;
    OnClick("resume", &Self::OnResumeClicked);
    OnClick("home", &Self::OnHomeClicked);
    OnClick("selector", &Self::OnSelectorClicked);
}

void NetPracticePauseMenu::Enable(bool enable) {
    SetActive(enable);
}

void NetPracticePauseMenu::OnResumeClicked() {
    Enable(false);
    // Hiding the menu does not restart time by itself, so each way out to play or home restores
    // the scale.
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
}

void NetPracticePauseMenu::OnHomeClicked() {
    Enable(false);
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    Scenes::Load(scenes::LOADING_HOME);
}

void NetPracticePauseMenu::OnSelectorClicked() {
    Enable(false);
    // Set before the picker opens, so that `Back` can leave it. The time scale is left alone here.
    pickingAgain = true;
    const NetPracticeShow& nets = CurrentNetsShow();
    nets.selector->Show([this, manager = nets.manager](NetPracticeManager::Play play,
                                                       const NetPracticePlayerSelector::Batsman& batsman,
                                                       const NetPracticePlayerSelector::Bowler& bowler) {
        pickingAgain = false;
        manager->SelectPlayers(play, batsman, bowler);
        Enable(true);
    });
}

void NetPracticePauseMenu::Back() {
    const NetPracticeShow& nets = CurrentNetsShow();
    if (nets.selector->IsActive()) {
        // The exchange reads and clears the flag in one step. For the first choice it was already
        // false, so the picker stays open.
        if (!std::exchange(pickingAgain, false)) return;
        // Hiding the node goes round `OnOK`, so the manager is not told of a new choice.
        nets.selector->node->SetActive(false);
        return Enable(true);
    }
    IsActive() ? OnResumeClicked() : nets.manager->OnPauseClicked();
}

void NetPracticeShowResult::ShowResult(std::string_view text) {
    msg->Set(ToUpper(text));
    // The earlier routine must end first, or it would close the new banner early: a text shown 1
    // second after another would vanish after 0.6 seconds instead of 1.6.
    showing.Stop();
    showing = StartRoutine(Show());
}

const std::string& NetPracticeShowResult::Shown() const {
    return msg->Value();
}

Routine NetPracticeShowResult::Show() {
    animator->node->SetActive(true);
    animator->Replay();
    co_await Seconds(SHOW_TIME);
    animator->CloseAndHide();
}

}  // namespace game
