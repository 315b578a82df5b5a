// How a duel ends: by the scores, or because one side has gone. There is no reconnecting, and nothing
// announces a departure: it shows as silence.
#include "base/clock.h"
#include "engine/host/preferences.h"
#include "engine/scene/scenes.h"
#include "game/match/play/duel/duel_screens.h"
#include "game/match/play/innings/match_stage.h"
#include "game/match/play/innings/multiplayer_game_manager.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/online/lobby/match_preferences.h"
#include "game/player/online/tournament_match.h"
#include "game/player/platform/my_plugin_manager.h"
#include "game/records/data/game_data.h"
#include "game/records/scene_names.h"

namespace game {
namespace {

using services::TheRelay;

/// Real seconds until the connection icon shows, and from then until the opponent counts as gone.
struct Patience {
    float untilIcon;
    float untilGone;
};
// The two waits add up: the icon shows after 20 seconds and the opponent is given up after 40. A
// rematch allows 55 in all, and a step inside the duel 15.
constexpr Patience FOR_HANDSHAKE{20, 20};
constexpr Patience FOR_REMATCH_HANDSHAKE{35, 20};
constexpr Patience FOR_STEP{5, 10};

// Compared with >=, so 20 seconds exactly is already too long.
constexpr float OUTOFFOCUS_TIME = 20;
constexpr int SECONDS_TO_WAIT_FOR_RESULTS = 6;
constexpr int CLOSE_WIN = 5;

}  // namespace

// One watchdog runs at a time. A new wait stops the old routine before it starts its own, so a
// step that has been passed can no longer end the match.
void MultiplayerGameManager::Await(Awaited what) {
    matchSyncCheckCoroutine.Stop();
    awaited = what;
    Patience patience = FOR_STEP;
    if (what == Awaited::Handshake) patience = GameData::isRematch ? FOR_REMATCH_HANDSHAKE : FOR_HANDSHAKE;
    matchSyncCheckCoroutine = StartRoutine(Watchdog(patience.untilIcon, patience.untilGone));
}

// An answer to a step other than the current one must not disarm the watchdog. If a bowler's pick
// arrives while a ball is awaited, the countdown for the ball goes on.
void MultiplayerGameManager::StopAwaiting(Awaited what) {
    if (what != awaited) return;
    matchSyncCheckCoroutine.Stop();
    obj_connectionLost->SetActive(false);
}

Routine MultiplayerGameManager::Watchdog(float patience, float grace) {
    co_await RealSeconds(patience);
    obj_connectionLost->SetActive(!isResultShown);
    co_await RealSeconds(grace);
    // Passing true makes the silence itself decisive: the opponent counts as gone even if the
    // relay still lists him in the room.
    CheckOnlinePlayer(true);
}

// This device's own place in the room is tested first, because outside it the absence of the other
// player proves nothing about him. With false, an opponent who is still listed leaves the duel
// untouched.
void MultiplayerGameManager::CheckOnlinePlayer(bool isDefaultWinnerSet) {
    if (!TheRelay().InRoom()) {
        ShowConnectionLostPopUP(false);
    } else if (isDefaultWinnerSet || !TheRelay().OtherPlayer()) {
        ShowConnectionLostPopUP(true);
    }
}

bool MultiplayerGameManager::CheckInternet() {
    // A user with no matches to his name may play on without a network.
    if (MyPluginManager::CheckInternet() || UserDeckManager::Instance->TotalMatches <= 0) return true;
    ShowConnectionLostPopUP(false);
    return false;
}

void MultiplayerGameManager::OnApplicationPause(bool paused) {
    const DateTime now = WallClock().LocalNow();
    // The stored time has to be read before the next statement overwrites it. Coming back clears
    // it, so one absence is not counted twice. If nothing parses, `left` is empty and the absence
    // counts as short.
    const std::optional<DateTime> left =
        DateTime::Parse(Preferences::GetString(GameData::PREFS_MP_MINIMIZED_TIME));
    Preferences::SetString(GameData::PREFS_MP_MINIMIZED_TIME, paused ? now.ToString() : "");
    if (paused) return;

    const bool wasAwayTooLong = left && (now - *left).TotalSeconds() >= OUTOFFOCUS_TIME;
    // Against the computer, a user with at most one match is forgiven an absence of whatever
    // length; against a human nobody is.
    const bool isBeginner = UserDeckManager::Instance->TotalMatches <= 1;
    if (wasAwayTooLong && (IsAgainstHuman() || !isBeginner)) {
        ShowConnectionLostPopUP(false);
    } else if (IsAgainstHuman()) {
        // What the relay said meanwhile is only delivered on the next frame.
        Invoke("CheckOnlinePlayer", 0, [this] { CheckOnlinePlayer(false); });
    }
}

void MultiplayerGameManager::ShowConnectionLostPopUP(bool isOppoLost) {
    // `isResultShown` is a latch shared with `CheckForResult_KVRLive`. Whichever of the two comes
    // first decides the ending, and the later call does nothing.
    if (std::exchange(isResultShown, true)) return;
    MyPluginManager::instance->SendEventData(
        E_EVENT_NAME::Match_Disconnected,
        DescribeMatch(isOppoLost ? "isOpponentLeft_True" : "isOpponentLeft_False"));
    isOppoLostConnection = isOppoLost;
    isDisconnectionPopUpShown = true;
    ShowOnly(obj_ConnectionLostPopUP->Find("causes")->Children(), isOppoLost ? 1 : 0);
    obj_ConnectionLostPopUP->SetActive(true);

    // The handshake and the resending of balls are repeating invokes, so they are cancelled before
    // the connection they send on is closed.
    CancelAllInvokes();
    TheRelay().Disconnect();
    if (GameData::matchMode == GameData::KVRLive_MatchMode::TournamentLocal) {
        PostWalkOver(UserDeckManager::Instance->CurrentTournamentOpponentId);
    }
}

void MultiplayerGameManager::OnConnectionLostOkClick() {
    if (isOppoLostConnection) {
        obj_ConnectionLostPopUP->SetActive(false);
        // The opponent left, so the user wins whatever the score, and goes to the result page
        // without a celebration.
        ShowResultPage(true);
        return;
    }
    // The loss that was recorded on entering the match stands.
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    Scenes::Load(scenes::LOADING_HOME);
}

// Level scores only come here when the innings ended by wickets, and that is a loss.
void MultiplayerGameManager::CheckForResult_KVRLive() {
    if (std::exchange(isResultShown, true)) return;
    const bool won = score.Lead() > 0;
    if (GameData::matchMode == GameData::KVRLive_MatchMode::TournamentPlayer) {
        StartRoutine(ShowResultAfterDelay(won));
    } else {
        ShowWinningAniamtion(won);
    }
}

// Only the winner reports a fixture, so if he has dropped out, the one who is still here must.
Routine MultiplayerGameManager::ShowResultAfterDelay(bool won) {
    Send(DuelEvent::displayResultEvent);
    MyPluginManager::instance->TransactionLoader(true, "Please Wait, Loading Results...");
    // Looks once a second for at most six seconds, and stops early when the other device's
    // `displayResultEvent` has set the flag. If that event came first, there is no wait at all.
    for (int left = SECONDS_TO_WAIT_FOR_RESULTS; left > 0 && !isOpponentResultShown; --left)
        co_await RealSeconds(1);
    MyPluginManager::instance->TransactionLoader(false);

    // No word from the other side is treated as a departure. A user who lost 40 to 45 is then
    // shown as the winner, with the page told that the opponent left.
    if (!isOpponentResultShown) isOppoLostConnection = isDisconnectionPopUpShown = true;
    ShowWinningAniamtion(won || !isOpponentResultShown);
}

void MultiplayerGameManager::ShowWinningAniamtion(bool won) {
    screens->HideLesson();
    // A lead of 4 picks celebration 1 and a lead of 5 picks 0. A win by the opponent's absence can
    // have a negative lead, which also gives 1.
    int celebration = score.Lead() < CLOSE_WIN ? 1 : 0;
    if (IsTournamentMatch()) {
        using enum E_EVENT_NAME;
        constexpr std::array COMPLETIONS{Tournament_GroupStage_MatchComplete,
                                         Tournament_SemiFinal_MatchComplete, Tournament_Final_MatchComplete};
        // In a tournament the stage replaces the margin, and it also indexes `COMPLETIONS`, so its
        // value must stay within those three entries.
        celebration = static_cast<int>(CurrentStage());
        MyPluginManager::instance->SendEventData(COMPLETIONS[celebration],
                                                 {won ? "isWon = True" : "isWon = False"});
    }
    if (!won) return ShowResultPage(false);
    // The page of a win waits for the stage to call back; a loss has gone straight to its page
    // above.
    scene.stage->OnShowWinning(celebration, [this] { ShowResultPage(true); });
}

void MultiplayerGameManager::ShowResultPage(bool won) {
    screens->HideIntro();
    screens->HideLesson();
    screens->HideHud();
    obj_connectionLost->SetActive(false);

    screens->ShowResult({.won = won,
                         .score = score,
                         .fours = static_cast<int>(std::ranges::count(sent.balls, 4)),
                         .sixes = static_cast<int>(std::ranges::count(sent.balls, 6)),
                         .opponentLeft = isOppoLostConnection,
                         .wasCutShort = isDisconnectionPopUpShown});
}

bool MultiplayerGameManager::IsResultShown() const {
    return screens->IsResultShown();
}

}  // namespace game
