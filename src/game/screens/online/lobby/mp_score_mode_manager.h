// The matchmaking scene: finds the user a human or a computer opponent, shows the two sides, takes the fee
// and hands over to the match. Nothing but preferences, GameData and the relay room outlives it.
#pragma once

#include "engine/scene/component.h"
#include "game/live/online/lobby/network_manager.h"
#include "game/match/show/duel/coin_collect_effect.h"
#include "game/match/show/duel/versus_stage.h"
#include "game/player/data/card_squads.h"
#include "game/player/online/lobby/match_preferences.h"
#include "game/player/online/tournament_match.h"
#include "game/screens/online/lobby/match_side_view.h"

namespace game {

void BuildMatchmakingScene();

class MPScoreModeManager final : public Component {
public:
    // The private room's panel
    void OnShareButtonClicked();
    void OnPrivateRoomIdValueChanged();
    void OnSharePrivateRoomID();

private:
    // The search (mp_score_mode_manager.cpp)
    void OnBind() override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void SetPlayerTeam();
    RoomStanding Standing() const;
    bool CheckReachable();
    void StartConnectingPlayer();
    void StartPrivateConnection();
    void StartFindingOpponent();
    Routine StartCountdown(int countdownValue);
    void OnCountdownExpired();
    void StopTimerCouroutine();
    void ShowFriendNotAvailablePopUp(const std::string& description);
    void TryAgain();
    void LoadHome();

    // A human opponent, and what all opponents share (mp_score_mode_manager_exchange.cpp)
    void DoRPC();
    void OnRemoteCall(const services::RemoteCall& call);
    void SetOpponentTeam(const services::RelayPlayer& peer, const MatchConditions& conditions);
    void UpdateDataForUI(OpponentProfile opponent, const Lineup& lineup);
    void CallAfterDelay();
    void LoadGame(const MatchConditions& conditions);

    // A computer opponent (mp_score_mode_manager_computer.cpp)
    void ConnectAI();
    Lineup ChooseComputerTeam(OpponentProfile& opponent);
    Lineup LoadIPLAITeam(OpponentProfile& opponent);
    void LoadScene();

    // Tournaments (mp_score_mode_manager_tournament.cpp)
    void StartForTournamentConnection();
    Routine ConnectWithTournamentAI();
    void OnTournamentFocus(bool hasFocus);

    static constexpr int MATCH_FIND_COUNTDOWN = 10;
    static constexpr const char* NOT_ABLE_TO_CONNECT =
        "CURRENTLY NOT ABLE TO CONNECT WITH YOUR OPPONENT. PLEASE MAKE SURE YOUR INTERNET WORKS PROPER AND "
        "TRY AGAIN.";

    Bound<NetworkManager> nwManager{""};
    Bound<MatchSideView> playerSide{"player"}, oppoSide{"opponent"};
    Bound<Text> txt_Info{"info"}, txt_Connecting{"connecting"}, txt_WinCoinAmount{"pot/amount"};
    Bound<CoinCollectEffect> collectEffect1{"playerCoins"}, collectEffect2{"opponentCoins"};
    Bound<Node> objPrivateRoomID{"privateRoom"}, backButtonForPrivateMode{"back"};
    Bound<Text> txtPrivateRoomName{"privateRoom/roomId"};
    Bound<Button> buttonShareRoomId{"privateRoom/shareId"};
    Bound<Node> NoInternetPopup{"noInternet"}, obj_FriendsNotConnectedPopUp{"failure"};
    Bound<Text> txt_FriendsNotConnectedPopUp{"failure/reason"};

    Ref<VersusStage> stage;

    int playerCardRank = 0;
    int matchCountDownTimer = MATCH_FIND_COUNTDOWN;
    /// The countdown gives up at this value, well before the zero that the player expects.
    int saveSecs = 0;
    int currCountdownValue = 0;
    RoutineHandle timerCouroutine;
    bool isPrivateRoom = false;
    /// One opponent, and so one fee, for each visit, whatever arrives afterwards.
    bool hasOpponent = false;
    bool isTimeOut = false;
};

}  // namespace game
