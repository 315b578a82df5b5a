// The in-match screens that the match itself drives: the pause menu and its scorecards, the guided lessons,
// the kit shop's button, the six's distance, the offer of a revive, and the screens of the breaks and the
// result, which play fills in and the show draws.
#pragma once

#include <functional>
#include <string>

#include "game/match/play/batting/batting_types.h"
#include "game/match/play/scoring/match_ending.h"
#include "game/match/play/scoring/score.h"
#include "game/records/fwd.h"

namespace game {

class MatchScreens {
public:
    virtual bool IsPauseMenuShown() const = 0;
    /// With the click of the button that asked for it.
    virtual void ShowPauseMenu() = 0;
    virtual void SetTeams(const Team& first, const Team& second) = 0;
    virtual void EnableAutoPlay(bool enable) = 0;
    virtual void ResetAutoPlay() = 0;
    /// One side's whole card, opened from the pause menu.
    virtual void ShowScoreBoard(const Score::Team& side, int innings, std::function<void()> onClosed) = 0;

    /// The kit shop's button, where the match has a shop.
    virtual void EnableBatKitButton(bool enable) = 0;
    /// Whether a six struck from now on shows its length in metres as it flies.
    virtual void ShowSixDistanceOfNextSix(bool show) = 0;
    virtual void HideSixDistance() = 0;
    /// Where the format offers a revive, asks the player and tells `answer` whether he took it; else false.
    virtual bool ShowBuzzer(std::function<void(bool revived)> answer) = 0;

protected:
    ~MatchScreens() = default;
};

/// The match's small kit shop, as the views that hide its button see it.
class KitShop {
public:
    virtual void EnableBatKitButton(bool enable) = 0;

protected:
    ~KitShop() = default;
};

/// The end of a two-innings match.
class ResultScreen {
public:
    virtual void SetResult(ResultForUser result) = 0;
    virtual void SetInfo(const std::string& infoText, const std::string& MOMText,
                         const std::string& playerTeam, const std::string& oppoTeam,
                         const std::string& winningTeam) = 0;
    virtual void SetHeader(int totalOvers, const std::string& format, const std::string& difficulty) = 0;
    virtual void SetTeam(const std::string& team1Name, const std::string& team1Flag,
                         const std::string& team2Name, const std::string& team2Flag) = 0;
    virtual void SetTeamScores(const std::string& team1Score, const std::string& team2Score) = 0;
    virtual void Show(bool show) = 0;
    virtual void SetPlayerTeamScoreInfo(int difficulty, int totalOvers, int foursHit, int sixersHit) = 0;
    virtual void SetXPsEarned(int runs, int wickets, int difficulty) = 0;

protected:
    ~ResultScreen() = default;
};

/// A line of the break's summary: a player, and what he did.
struct SummaryLine {
    std::string name;
    std::string data;
};

/// What the break's countdown leads to: after the last innings there is no other to wait for.
enum class BreakLeadsTo { NextInnings, Result };

/// The break between periods of play: what each innings came to, and a countdown to what follows.
class BreakScreen {
public:
    virtual void SetInningsInfo(const std::string& text) = 0;
    virtual void SetSessionInfo(const std::string& text) = 0;
    virtual void Reset() = 0;
    virtual void BuildSummaryPanel(const std::string& flag, const std::string& teamInfo,
                                   const std::string& scoreInfo, const SummaryLine& batsman1,
                                   const SummaryLine& batsman2, const SummaryLine& bowler1,
                                   const SummaryLine& bowler2) = 0;
    virtual void Show(float waitTime, BreakLeadsTo next, std::function<void()> then) = 0;

protected:
    ~BreakScreen() = default;
};

/// The rain break's two screens: both scores over the wait, then the revised target.
class RainBreakScreens {
public:
    virtual void SetHeader(int totalOvers, const std::string& format, const std::string& difficulty) = 0;
    virtual void SetTeam(const std::string& team1Name, const std::string& team1Flag,
                         const std::string& team1Score, const std::string& team2Name,
                         const std::string& team2Flag, const std::string& team2Score) = 0;
    virtual void ShowWait() = 0;
    virtual void BringRainCover() = 0;
    /// Runs when the player has read the revised target and play goes on.
    virtual void OnRevisedTargetRead(std::function<void()> then) = 0;
    virtual void SetTargetInfo(const std::string& info) = 0;
    virtual void ShowRevisedTarget() = 0;

protected:
    ~RainBreakScreens() = default;
};

}  // namespace game
