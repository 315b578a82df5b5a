// The older way of keeping two devices together: each publishes its total and balls as player properties,
// and a remote call asks the other to show them and to wait while it is too far ahead. Nothing in the duel
// makes that call; the per-ball exchange keeps the devices in step.
#include "engine/ui/widgets.h"
#include "game/match/play/duel/duel_screens.h"
#include "game/match/play/innings/multiplayer_game_manager.h"
#include "game/records/data/game_data.h"
#include "game/records/online/player_properties.h"

namespace game {
namespace {

using services::TheRelay;

constexpr const char* UPDATE_BOTH_PLAYERS_DATA = "UpdateBothPlayersData";
constexpr const char* WAIT_FOR_TURN = "WAITING FOR THE OPPONENT TO COMPLETE HIS TURN...";
/// Balls this device may be ahead before it waits.
constexpr int BALLS_AHEAD = 1;

}  // namespace

void MultiplayerGameManager::OnRemoteCall(const services::RemoteCall& call) {
    if (call.name != UPDATE_BOTH_PLAYERS_DATA || call.sender == TheRelay().LocalPlayer().id) return;
    UpdateBothPlayersData(call.Argument(0).text.value_or(""));
}

void MultiplayerGameManager::UpdateBothPlayersData(const std::string& /*info*/) {
    const services::RelayPlayer* other = TheRelay().OtherPlayer();
    if (!other || isResultShown) return;
    screens->ShowOpponentTotals(other->Number(KVRLIVE_SCORE), other->Number(KVRLIVE_WICKETS_LOST),
                                other->Number(KVRLIVE_BALL_COMPLETE));
    if (!isRewardsCredited) CheckForMatchSync();
}

void MultiplayerGameManager::CheckForMatchSync() {
    const services::RelayPlayer* other = TheRelay().OtherPlayer();
    const int ahead = TheRelay().LocalPlayer().Number(KVRLIVE_BALL_COMPLETE) -
                      (other ? other->Number(KVRLIVE_BALL_COMPLETE) : 0);
    if (ahead > BALLS_AHEAD) {
        Time::SetScale(0);
        if (!PanelWait->IsActiveSelf()) StartWaitTime();
        ShowWaitScreen(WAIT_FOR_TURN);
        return;
    }
    CloseWaitScreen();
    StopWaitTime();
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
}

void MultiplayerGameManager::ShowWaitScreen(const std::string& msg) {
    txtWaitMsg->Set(msg);
    PanelWait->SetActive(true);
}

void MultiplayerGameManager::CloseWaitScreen() {
    PanelWait->SetActive(false);
}

void MultiplayerGameManager::StartWaitTime() {
    LogInfo("StartWaitTime called...");
    timerCouroutine.Stop();
    remainingTime = TURN_COUNTDOWN;
    timerCouroutine = StartRoutine(WaitCountdown());
}

void MultiplayerGameManager::StopWaitTime() {
    remainingTime = TURN_COUNTDOWN;
    timerCouroutine.Stop();
}

void MultiplayerGameManager::SetOvers(int ballCount) {
    screens->ShowOverLabel(OverLabelOfThree(ballCount));
}

// In real seconds, since the game's clock stands still behind the screen. Running out changes nothing: the
// watchdog of the per-ball exchange is what gives up on a silent opponent.
Routine MultiplayerGameManager::WaitCountdown() {
    while (remainingTime > 0) {
        txtWaitCountdown->Set(remainingTime);
        co_await RealSeconds(1);
        --remainingTime;
    }
    txtWaitCountdown->Set(0);
}

}  // namespace game
