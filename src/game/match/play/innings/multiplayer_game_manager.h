// The duel around the user's innings, and the match's only door to the opponent. `AddDuel` creates it.
// Against a human the two devices move in lockstep: a ball is shown, and the next is bowled, once both sides
// have it.
#pragma once

#include "engine/scene/component.h"
#include "game/match/play/core/match_scene.h"
#include "game/match/play/duel/duel_protocol.h"
#include "game/match/play/duel/duel_rules.h"
#include "game/match/play/officials/duel_host.h"
#include "game/match/play/scoring/score.h"

namespace game {

class DuelScreens;

class MultiplayerGameManager final : public Component, public DuelHost {
public:
    /// Seconds of the wait screen's countdown.
    static constexpr int TURN_COUNTDOWN = 10;
    /// For the stadium's boards, as each of the opponent's balls lands: both scores and the over.
    static inline Event<const std::string&, const std::string&, const std::string&> onLEDScoreUpdateCallBack;
    /// The user has hit two sixes or more in a row.
    static inline bool isOnFire = false;

    explicit MultiplayerGameManager(Ref<DuelScreens> screens);

    /// The curtain opens only once this is set.
    bool isDataSyncStart = false;
    /// The result is decided, or the match has been cut short.
    bool isResultShown = false;

    // Cleared before each ball, with `isPlayerLastballCompleted`. The next one waits for these two.
    bool isPlayerDataUpdated = false;
    bool isOppoDataUpdated = false;

    // The screens (multiplayer_game_manager.cpp)
    void PrepareForMultiplayerMatch();
    void SetPlayerTeamData(const std::string& teamType, const std::string& teamId);
    void SetOpponentTeamData(const std::string& teamType, const std::string& teamId);
    void ShowIntroSequence(const Score::Team& userTeam, const Score::Team& oppnTeam);
    void EndIntroSequence();
    void EnableGameUI(bool enable);
    void ShowScoreBoard(bool show) override;
    void ShowOppoAndPlayerCards(bool show) override;
    void SetPlayersData(const Player& striker, const Player& nonStriker) override;
    void ShowBatsmenData(const Player& batsman);
    /// Also begins the over.
    void SetOppoBowlerData(const Player& bowler);

    void ShowPowerUp();
    void HidePowerUp();
    void PowerUpUsedSucessFul() override;
    bool AiUsedPowerup() override;

    void ShowBasicInstruction();
    void SetHandInstruction() override;
    void ResetInGameIns() override;
    void ShowTimingIns(int ballOfOver);
    bool IsHandShowing() const override;
    bool AreHandsUsedUp() const override;

    // Bowlers and balls (multiplayer_game_manager_exchange.cpp)
    /// The user's pick, to bowl at a human opponent.
    void SelectedBowler(const Player& player);
    /// The user's pick, once both are in.
    void UpdateAIBolwerData(const Player& player);
    void SetBowlerStrategicValues(int player, int opponent);

    void UpdateScoreData(int runs, int wickets, int balls, int runsPerOver);
    void KVRLive_UpdatePlayerScore(int runs, int wickets, int balls);
    void KVRLive_UpdateAIScore(int ballsComplete, int lastBallRuns, int runs);

    int AbsoluteScoreDifference() const { return std::abs(score.Lead()); }
    bool isLastOver() const { return score.overCount >= score.totalOvers; }
    bool isSuperOver() const override { return score.overCount > score.totalOvers; }
    int OutcomeForSuperOver() const override;

    // How a duel ends (multiplayer_game_manager_ending.cpp)
    void CheckForResult_KVRLive();
    /// The result page is up.
    bool IsResultShown() const;
    /// Against the computer too, a match needs a network. Without one it ends here.
    bool CheckInternet();

    // The older display of both totals from the players' published properties, a remote call that no step
    // of the duel makes (multiplayer_game_manager_properties.cpp)
    void UpdateBothPlayersData(const std::string& info);
    /// Holds the game while this device is more than a ball ahead of the other.
    void CheckForMatchSync();
    void ShowWaitScreen(const std::string& msg);
    void CloseWaitScreen();
    void StartWaitTime();
    void StopWaitTime();
    void SetOvers(int ballCount);
    bool isRewardsCredited = false;

private:
    /// What the watchdog is waiting for.
    enum class Awaited { Handshake, Bowler, Ball };

    void OnBind() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void ReportStart() const;
    void ShowGroundOverview();

    void StartHandshake();
    void DataSync();
    void OnEventHandler(const services::RelayEvent& event);
    void OnHandshake();
    void OnOpponentBowler(int id);
    void OnOpponentRecord(const BallRecord& record);
    void RecordPlayerBall(int runs, int wickets, int balls);
    void updateScoreforOpponenet();
    void SetScoreForPlayer();
    void SetScoreForOpponent(int sixDistance);

    void Await(Awaited what);
    void StopAwaiting(Awaited what);
    Routine Watchdog(float patience, float grace);
    void CheckOnlinePlayer(bool isDefaultWinnerSet);
    void ShowConnectionLostPopUP(bool isOppoLost);
    void OnConnectionLostOkClick();
    Routine ShowResultAfterDelay(bool won);
    void ShowWinningAniamtion(bool won);
    void ShowResultPage(bool won);
    void OnRemoteCall(const services::RemoteCall& call);
    Routine WaitCountdown();

    const MatchScene& scene = CurrentMatch();
    Ref<DuelScreens> screens;
    Ref<Node> obj_connectionLost;
    Ref<Node> obj_ConnectionLostPopUP;
    Ref<Node> PanelWait;
    Ref<Text> txtWaitMsg, txtWaitCountdown;
    RoutineHandle timerCouroutine;
    int remainingTime = TURN_COUNTDOWN;

    DuelScore score;
    /// The user's innings as it is sent.
    BallRecord sent;
    /// Who bowls at the computer opponent this over, and at whom.
    Player _bowlerProfile;
    Player _oppoBatsmenProfile;

    RoutineHandle matchSyncCheckCoroutine;
    Awaited awaited = Awaited::Handshake;
    bool isOpponentResultShown = false;
    bool isOppoLostConnection = false;
    bool isDisconnectionPopUpShown = false;
};

}  // namespace game
