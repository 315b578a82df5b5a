// What the duel asks of its screens: the HUD with both innings, the double-runs button, the intro, the
// lesson, the chat and the result page. The show makes and draws them; the duel only tells them what
// happened.
#pragma once

#include <functional>
#include <string>

#include "game/match/play/duel/duel_rules.h"
#include "game/match/play/duel/match_booking.h"
#include "game/match/play/scoring/score.h"
#include "game/records/fwd.h"

namespace game {

class DuelScreens {
public:
    /// The chat follows the score; a skipped lesson ends the match.
    virtual void Attach(const DuelScore& score, std::function<void()> lessonSkipped) = 0;
    /// The two-innings formats share the scene, and have no opponent on the other end.
    virtual void HideForSinglePlayer() = 0;
    virtual void ShowTournament(const std::string& roomCode, const std::string& round) = 0;
    /// Closes the rating pop-up, or else the cash store and the coin pages; false when none was open.
    virtual bool ClosePopUpsOnBackKey() = 0;
    /// The back key with no pop-up open.
    virtual void OnBackKey() = 0;

    virtual void SetPlayerTeam(const std::string& label) = 0;
    virtual void SetOpponentTeam(const std::string& label) = 0;
    virtual void ShowIntro(const Team& userTeam, const Team& opponentTeam) = 0;
    virtual void HideIntro() = 0;
    virtual void ShowGameUI() = 0;
    virtual void HideHud() = 0;

    virtual void ShowScoreBoard(bool show) = 0;
    virtual void ShowOppoAndPlayerCards(bool show) = 0;
    /// Two sixes or more in a row.
    virtual bool IsOnFire() const = 0;
    virtual void SetPlayersData(const Player& striker, const Player& nonStriker) = 0;
    virtual void ShowBatsmenData(const Player& batsman) = 0;
    virtual void SetOppoBowlerData(const Player& bowler, const DuelScore& score) = 0;
    /// The user's over line, as given.
    virtual void ShowOverLabel(const std::string& label) = 0;
    virtual void SetScoreForPlayer(const DuelScore& score, int sixDistance) = 0;
    virtual void UpdateLead(int lead) = 0;
    virtual void ShowOpponentBall(const DuelInnings& innings, int sixDistance) = 0;
    /// The totals that the other device publishes, in the older way of keeping the two together.
    virtual void ShowOpponentTotals(int runs, int wickets, int balls) = 0;

    virtual void ShowPowerUp() = 0;
    virtual void HidePowerUp() = 0;
    virtual void PowerUpUsedSucessFul() = 0;
    virtual bool AiUsedPowerup() = 0;
    virtual void SetOpponentUsedCount(int count) = 0;

    virtual void ShowBasicInstruction() = 0;
    virtual void SetHandInstruction() = 0;
    virtual void ResetInGameIns() = 0;
    virtual void ShowTimingIns(int ballOfOver) = 0;
    virtual bool IsHandShowing() const = 0;
    virtual bool AreHandsUsedUp() const = 0;
    virtual void HideLesson() = 0;

    virtual void OnComputerBall() = 0;
    /// The result page over everything but the chat, which stays open above it.
    virtual void ShowResult(const DuelResult& result) = 0;
    virtual bool IsResultShown() const = 0;

protected:
    ~DuelScreens() = default;
};

}  // namespace game
