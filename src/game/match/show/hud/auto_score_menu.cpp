/*
 * Sells an automatic stretch of play, for coins or for a watched video. A choice of length goes to
 * CheckIfAutoScorePossible, which stores the price and mode and opens the confirmation; paying, or
 * the video's reward, then runs Queue, which hands the mode to the match manager. Price and mode
 * are kept in the menu between those steps, so the confirmation has to be opened through that
 * method.
 */
#include "game/match/show/hud/auto_score_menu.h"

#include "engine/ui/layout.h"
#include "game/match/play/core/misc_manager.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/officials/score_controller.h"
#include "game/match/play/scoring/preference_utility.h"
#include "game/match/show/hud/game_scene_store_manager.h"
#include "game/match/show/hud/pause_menu.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

constexpr int FIVE_OVERS = 5 * BALLS_PER_OVER;
constexpr int COMPLETE_INNINGS_MODE = 1, FIVE_OVERS_MODE = 2;
constexpr float TOAST_TIME = 2;

}  // namespace

REGISTER_CONTROLLER(AutoScoreMenu);

int AutoScorePrice(int balls) {
    // Ten balls cost nine times the rate; the max keeps 1 or 0 balls at a price of 0 and not
    // below.
    return GameData::AUTOSCORE_PER_BALL_COINS * std::max(balls - 1, 0);
}

void AutoScoreMenu::OnBind() {
    OnClick("menu/close", &AutoScoreMenu::OnCancel);
    OnClick("fiveOvers", &AutoScoreMenu::OnAutoScore5OversClicked);
    OnClick("completeInnings", &AutoScoreMenu::OnAutoScoreCompleteInningsClicked);
    OnClick("pay", &AutoScoreMenu::PerformAutoScore);
    OnClick("video", &AutoScoreMenu::WatchVideoToAutoScore);
    OnClick("confirm/close", &AutoScoreMenu::CloseAutoScoreCoinsRequired);
    OnClick("notEnough/close", &AutoScoreMenu::CloseAutoScoreNotEnough);
}

void AutoScoreMenu::OnEnable() {
    // Heard only while enabled. The event belongs to the class and can outlive this menu, so
    // OnDisable has to take the handler off.
    MyPluginManager::OnRewardedAdsCompleteEvent.Add(this, &AutoScoreMenu::WatchVideoCallBack);
}

void AutoScoreMenu::OnDisable() {
    MyPluginManager::OnRewardedAdsCompleteEvent.Remove(this);
}

void AutoScoreMenu::OnAutoScore5OversClicked() {
    MiscManager::PlayButtonClickSound();
    CheckIfAutoScorePossible(FIVE_OVERS, FIVE_OVERS_MODE);
}

void AutoScoreMenu::OnAutoScoreCompleteInningsClicked() {
    MiscManager::PlayButtonClickSound();
    CheckIfAutoScorePossible(scene.scoreController->BallsRemaining(), COMPLETE_INNINGS_MODE);
}

void AutoScoreMenu::CloseAutoScoreCoinsRequired() {
    MiscManager::PlayButtonClickSound();
    confirmation->SetActive(false);
}

void AutoScoreMenu::CloseAutoScoreNotEnough() {
    MiscManager::PlayButtonClickSound();
    PanelNotEnough->SetActive(false);
}

void AutoScoreMenu::Show(bool show) {
    Time::SetScale(show ? 0 : GameData::DEFAULT_TIME_SCALE);
    menu->SetActive(show);
    txtTurnOnInternet->SetActive(false);
    loadingBar->SetActive(false);
    // Strictly more than five overs: with exactly five left, the complete innings button covers
    // the same balls. This runs on closing too, which undoes the switch-off in Queue.
    fiveOverButton->interactable = scene.scoreController->BallsRemaining() > FIVE_OVERS;
    completeInningsButton->interactable = true;
}

void AutoScoreMenu::OnCancel() {
    MiscManager::PlayButtonClickSound();
    Show(false);
    scene.pauseMenu->Show(true);
}

void AutoScoreMenu::CheckIfAutoScorePossible(int balls, int mode) {
    currentAutoScoreMode = mode;
    coinsNeeded = AutoScorePrice(balls);
    // Exactly five overs count as short, so that offer has YES on its button and no balance; the
    // rest of a longer innings shows its price there.
    const bool longOffer = balls > FIVE_OVERS;
    txtCoinsReqMsg->Set(fmt::format("ARE YOU READY TO SPEND {} COINS FOR THIS AUTOSCORE?", coinsNeeded));
    payButton->SetLabel(longOffer ? std::to_string(coinsNeeded) : "YES");
    balance->Find<Text>("amount")->Set(PreferenceUtility::GetCurrentCoins());
    balance->SetActive(longOffer);
    confirmation->SetActive(true);
}

void AutoScoreMenu::PerformAutoScore() {
    MiscManager::PlayButtonClickSound();
    // Too few coins: the match's shop offers its coin packs over the offer, which stays open behind them.
    if (PreferenceUtility::GetCurrentCoins() < coinsNeeded) {
        scene.storeManager->OpenCoinsPanel();
    } else {
        // Coins equal to the price are enough. They are taken at this tap, before the request is
        // queued.
        PreferenceUtility::DeductCoins(coinsNeeded);
        StartRoutine(Queue());
    }
}

void AutoScoreMenu::PerformFreeAutoScore() {
    MiscManager::PlayButtonClickSound();
    PanelNotEnough->SetActive(false);
    StartRoutine(Queue());
}

void AutoScoreMenu::WatchVideoToAutoScore() {
    MiscManager::PlayButtonClickSound();
    txtTurnOnInternet->SetActive(!MyPluginManager::CheckInternet());
    MyPluginManager::instance->ShowAdNetworkRewardedVideo(VIDEO_PLACEMENT);
}

/// Only a video watched to the end pays, and only for the request still asked.
void AutoScoreMenu::WatchVideoCallBack(const std::string& placement) {
    if (placement == VIDEO_PLACEMENT && confirmation->IsActive()) PerformFreeAutoScore();
}

Routine AutoScoreMenu::Queue() {
    confirmation->SetActive(false);
    // No second request can be started from these buttons while this one is loading; Show(false)
    // further down settles both again.
    fiveOverButton->interactable = completeInningsButton->interactable = false;
    loadingBar->SetActive(true);
    // Gives the loading bar a frame to be drawn before the match manager is called.
    co_await NextFrame();

    scene.matchManager->QueueAutoScore(true, currentAutoScoreMode);
    scene.matchManager->EnableGameUI(true);
    // Hides the menu node but not this component's own, and sets the clock going again before the
    // toast's wait begins.
    Show(false);
    toast->Find<Text>("label")->Set("Autoscore is queued!");
    toast->SetActive(true);
    co_await Seconds(TOAST_TIME);
    toast->SetActive(false);
}

}  // namespace game
