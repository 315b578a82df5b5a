// The duel around the user's innings, as the sides see it: the cards and hints it shows them as a ball
// unfolds, the computer's power-up and the super over's limit. `MultiplayerGameManager` holds it from the
// folder above; the sides reach it through `MatchScene::duel`.
#pragma once

#include "game/records/data/team.h"

namespace game {

class DuelHost {
public:
    /// Cleared before each ball, with the duel manager's own two; the next ball waits for them.
    bool isPlayerLastballCompleted = false;
    /// Places in the opponent's batting order, from 1.
    int iOppoStrikerID = 1;
    int iOppoNonStrikerID = 2;

    virtual void ShowScoreBoard(bool show) = 0;
    virtual void ShowOppoAndPlayerCards(bool show) = 0;
    virtual void SetPlayersData(const Player& striker, const Player& nonStriker) = 0;
    virtual void PowerUpUsedSucessFul() = 0;
    virtual bool AiUsedPowerup() = 0;

    virtual void SetHandInstruction() = 0;
    virtual void ResetInGameIns() = 0;
    virtual bool IsHandShowing() const = 0;
    virtual bool AreHandsUsedUp() const = 0;

    virtual bool isSuperOver() const = 0;
    /// The most runs that this ball may bring; -1 for no limit.
    virtual int OutcomeForSuperOver() const = 0;

protected:
    ~DuelHost() = default;
};

}  // namespace game
