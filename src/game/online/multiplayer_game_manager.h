// The duel around the user's innings: the exchange of each ball with the opponent, the score cards, the
// lesson and the result. `AddDuel` creates it.
#pragma once

#include "engine/scene/component.h"
#include "game/data/team.h"
#include "game/match/match_scene.h"
#include "game/scoring/score.h"

namespace game {

class MultiplayerGameManager final : public Component {
public:
    /// Two or more sixes in a row.
    static inline bool isOnFire = false;
    /// The player's score, the opponent's and the overs, for the stadium's boards.
    static inline Event<const std::string&, const std::string&, const std::string&> onLEDScoreUpdateCallBack;

    /// The curtain opens only once this is set.
    bool isDataSyncStart = false;
    bool isResultShown = false;

    // Cleared before each ball. The next one waits for the first two.
    bool isPlayerDataUpdated = false;
    bool isOppoDataUpdated = false;
    bool isPlayerLastballCompleted = false;

    /// Places in the opponent's batting order, from 1.
    int iOppoStrikerID = 1;
    int iOppoNonStrikerID = 2;

    // Before the first ball.
    void PrepareForMultiplayerMatch();
    void SetPlayerTeamData(const std::string& teamType, const std::string& teamId);
    void SetOpponentTeamData(const std::string& teamType, const std::string& teamId);
    void ShowIntroSequence(const Score::Team& userTeam, const Score::Team& oppnTeam);
    void EndIntroSequence();

    // Choosing the bowlers.
    bool CheckInternet();
    bool isLastOver() const;
    void SelectedBowler(const Player& bowler);
    void UpdateAIBolwerData(const Player& bowler);

    // The score cards.
    void EnableGameUI(bool enable);
    void ShowScoreBoard(bool show);
    void ShowOppoAndPlayerCards(bool show);
    void SetArrowButtonVisibility(bool show);
    void SetPlayersData(const Player& striker, const Player& nonStriker);
    void ShowBatsmenData(const Player& batsman);
    void SetOppoBowlerData(const Player& bowler);

    // After each ball.
    void UpdateScoreData(int runs, int wickets, int balls, int runsPerOver);
    void KVRLive_UpdatePlayerScore(int runs, int wickets, int balls);
    void KVRLive_UpdateAIScore(int ballsComplete, int lastBallRuns, int runs);
    int AbsoluteScoreDifference() const;

    // Double runs.
    void ShowPowerUp();
    void HidePowerUp();
    void PowerUpUsedSucessFul();
    bool AiUsedPowerup();

    // The super over.
    bool isSuperOver() const;
    /// The most runs that this ball may bring; -1 for no limit.
    int OutcomeForSuperOver() const;
    void SetBowlerStrategicValues(int player, int opponent);

    // The lesson.
    void ShowBasicInstruction();
    void ShowTimingIns(int ballOfOver);
    /// Points at the button to press; nothing once the three hands have been shown.
    void SetHandInstruction();
    void ResetInGameIns();
    bool IsHandShowing() const;
    bool AreHandsUsedUp() const;

    // The result.
    void CheckForResult_KVRLive();
    bool IsResultShown() const;
};

}  // namespace game
