// The duel's screens, made from their layouts, as the duel asks for them.
#pragma once

#include "engine/scene/component.h"
#include "game/match/play/duel/duel_screens.h"

namespace game {

// Forward declarations are enough for these six, because the class below names them only as the
// type argument of a Ref. Whoever includes this header is spared the headers of the screens.
class DoubleRunsButton;
class DuelChat;
class DuelHud;
class DuelIntro;
class DuelLesson;
class ResultPage;

// Two roles meet here. As a Component it lives in the scene, and as a DuelScreens it is what the
// duel calls, so the rules under play/ can drive the screens through the interface without naming
// a type from show/. All public methods but the constructor override something, so a changed
// signature must change in the base as well.
class DuelScreensHand final : public Component, public DuelScreens {
public:
    DuelScreensHand();

    // The callback comes by value and may be kept beyond this call, so what it captures should
    // live as long as this component.
    void Attach(const DuelScore& score, std::function<void()> lessonSkipped) override;
    void HideForSinglePlayer() override;
    void ShowTournament(const std::string& roomCode, const std::string& round) override;
    bool ClosePopUpsOnBackKey() override;
    void OnBackKey() override;

    void SetPlayerTeam(const std::string& label) override;
    void SetOpponentTeam(const std::string& label) override;
    void ShowIntro(const Team& userTeam, const Team& opponentTeam) override;
    void HideIntro() override;
    void ShowGameUI() override;
    void HideHud() override;

    void ShowScoreBoard(bool show) override;
    void ShowOppoAndPlayerCards(bool show) override;
    bool IsOnFire() const override;
    void SetPlayersData(const Player& striker, const Player& nonStriker) override;
    void ShowBatsmenData(const Player& batsman) override;
    void SetOppoBowlerData(const Player& bowler, const DuelScore& score) override;
    void ShowOverLabel(const std::string& label) override;
    void SetScoreForPlayer(const DuelScore& score, int sixDistance) override;
    void UpdateLead(int lead) override;
    void ShowOpponentBall(const DuelInnings& innings, int sixDistance) override;
    void ShowOpponentTotals(int runs, int wickets, int balls) override;

    void ShowPowerUp() override;
    void HidePowerUp() override;
    void PowerUpUsedSucessFul() override;
    // Not const, unlike queries such as IsOnFire or IsHandShowing, so do not assume that asking
    // twice is the same as asking once.
    bool AiUsedPowerup() override;
    void SetOpponentUsedCount(int count) override;

    void ShowBasicInstruction() override;
    void SetHandInstruction() override;
    void ResetInGameIns() override;
    void ShowTimingIns(int ballOfOver) override;
    bool IsHandShowing() const override;
    bool AreHandsUsedUp() const override;
    void HideLesson() override;

    void OnComputerBall() override;
    void ShowResult(const DuelResult& result) override;
    bool IsResultShown() const override;

private:
    Ref<DuelHud> hud;
    Ref<DoubleRunsButton> doubleRuns;
    Ref<DuelIntro> intro;
    Ref<DuelLesson> lesson;
    Ref<DuelChat> chat;
    Ref<ResultPage> resultPage;
};

}  // namespace game
