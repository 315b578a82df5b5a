// The front of the score book: applies the booking rules of a ball and keeps the two strips up to date.
// It decides nothing about what happened on the field; the match manager tells it.
#pragma once

#include "engine/scene/component.h"
#include "game/match/play/core/match_scene.h"
#include "game/match/play/scoring/auto_score.h"
#include "game/match/play/scoring/auto_score_fill.h"
#include "game/match/play/scoring/score.h"

namespace game {

class OverStrip;
class ScoreStrip;

class ScoreController final : public Component {
public:
    ScoreController(Ref<ScoreStrip> scorePanel, Ref<OverStrip> thisOver)
        : scorePanel(scorePanel), ballInformationPanel(thisOver) {}

    const Score& GetScore() const { return score; }

    /// A challenge's cards; see `Score`.
    template <class... Values>
    void GeneratePlayerTeamScoreForChallenge(const Values&... values) {
        score.GeneratePlayerTeamScoreForChallenge(values...);
    }
    template <class... Values>
    void GenerateOpponentTeamScoreForChallenge(const Values&... values) {
        score.GenerateOpponentTeamScoreForChallenge(values...);
    }
    void TakeUpInningsAt(int runs, int balls, int wickets) {
        score.TakeUpInningsAt(runs, balls, wickets);
        UpdateScores();
    }
    void SetScore(Score restored) { score = std::move(restored); }
    OverStrip& GetBallInformationPanel() const { return *ballInformationPanel; }

    int Innings() const { return score.Innings(); }
    int TargetRuns() const { return score.TargetRuns(); }
    int TotalOvers() const { return score.TotalOvers(); }
    int TotalOversComplete() const { return score.Overs(); }
    int RunsTaken() const { return score.RunsTaken(); }
    int RunsNeeded() const { return score.RunsNeeded(); }
    int RunsPerOver() const { return score.RunsPerOver(); }
    int RunsPerBall() const { return score.RunsPerBall(); }
    int Wickets() const { return score.Wickets(); }
    int BallsComplete() const { return score.BallsComplete(); }
    int BallsRemaining() const { return score.BallsRemaining(); }
    /// The ball in play is already counted: 1 to 5, then 0 on the sixth.
    int BallsCompletePerOver() const { return score.Balls(); }
    float CurrentRunRate() const { return score.CurrentRunRate(); }
    float TargetRunRate() const { return score.TargetRunRate(); }
    int BowlerId() const { return score.BowlerId(); }
    const Player& Striker() const { return score.Striker(); }
    const Player& NonStriker() const { return score.NonStriker(); }
    const Score::Team& GetTeam(const std::string& teamId) const { return score.GetTeam(teamId); }
    const Score::BatsmanScore& GetBatsmanScore(int id) const { return score.GetBatsmanScore(id); }
    const Score::BowlersInfos& GetBowlerInfo() const { return score.GetBowlerInfo(); }

    bool IsWicketsComplete() const { return Wickets() >= score.TotalWickets(); }
    bool IsTargetAchieved() const { return RunsNeeded() <= 0; }
    bool IsTie() const { return RunsNeeded() == 1; }
    bool IsTotalOversComplete() const { return score.IsOversComplete(); }
    bool IsNewOver() const { return BallsComplete() > 0 && BallsCompletePerOver() == 0; }
    std::optional<AutoScore::PredictionResult> GenerateBatsmenScoreList() const {
        return AutoScore::GenerateBatsmenScoreList(score);
    }

    void InningsReset(int totalOvers, int totalWickets, int targetRuns, float potentialRunRate,
                      MatchInnings innings);
    void InningsComplete() { score.InningsComplete(); }
    void UndoDismissal(int batsmanId, bool bowlerCredited) {
        score.UndoDismissal(batsmanId, bowlerCredited);
        UpdateScores();
    }
    void GenerateAutoScoreForWickets(int mode, const AutoScore::FillMatch& match) {
        score.GenerateAutoScoreForWickets(mode, match);
        UpdateScores();
    }
    void GenerateAutoScoreForWickets(int mode, int playerId) {
        score.GenerateAutoScoreForWickets(mode, playerId);
        UpdateScores();
    }
    void SetBattingTeam(const Team& team);
    void SetBowlingTeam(const Team& team) { score.SetBowlingTeam(team); }
    void SetMaxBowlerOvers(int overs) { score.SetMaxBowlerOvers(overs); }
    /// The super over.
    void AddOver() { score.SetTotalOvers(TotalOvers() + 1); }
    /// A chase that rain has cut short: the innings now ends with its revised overs, at its revised target.
    void ReviseChase(int totalOvers, int targetRuns) {
        score.SetTotalOvers(totalOvers);
        score.SetTargetRuns(targetRuns);
        UpdateScores();
    }
    void SetBatsmen(const Player& first, const Player& second);
    void SetStriker(int id);
    void SetNonStriker(int id) { score.SetNonStriker(id); }
    void SetBowler(int id);
    void UpdateProfile(const std::string& teamId, const Player& player) {
        score.UpdateProfile(teamId, player);
    }

    /// A new ball.
    void Reset();
    void AddBalls(int balls);
    /// Whatever the ball brings, penalties too, goes to the striker.
    void AddRuns(int runs, RunType runType, bool is2xActive = false);
    void AddFours(RunType runType);
    void AddSixers(RunType runType);
    /// Until this, a second boundary off the same ball books nothing.
    void ResetBoundaryCounter() { justAddedRuns = false; }
    const Score::BatsmanScore& BatsmanOut(int batsmanId, std::span<const int> fieldersInvolved,
                                          WicketType wicketType);
    /// Takes effect once, however often it is called between two balls.
    void OverComplete();

    /// Passes one waiting fifty to the match manager, if a batsman at the crease has one.
    bool HasBatsmanReachedRuns();
    void SetBatsmanFifty(int id) { score.SetBatsmanFifty(id); }
    void SetBatsmanHundred(int id) { score.SetBatsmanHundred(id); }

    /// Writes the strips afresh from the book.
    void UpdateScores();
    void ShowScorePanel(bool show);
    void TemperoryChallenge(const std::string& message);
    void ShowKingKongAnimation();
    /// Sends the mascot away before his time is up.
    void ResetKingKongAnimation();

    /// Switches the armed double-runs power-up off and counts it against the duel's allowance.
    void SpendPowerUp();

private:
    void AddBoundary(int runs, RunType runType);
    void NoteMilestone(int batsmanId);
    void ShowMatchUp();
    void ShowFigures();

    const MatchScene& scene = CurrentMatch();
    Ref<ScoreStrip> scorePanel;
    Ref<OverStrip> ballInformationPanel;
    Score score;

    /// The pair in the order of the strip's rows.
    std::array<int, 2> pairIds{};
    std::map<int, int> fiftiesNoticed;
    std::vector<int> centuryNotificationIds;
    bool justAddedRuns = false;
    int ballsAtLastOver = 0;
};

}  // namespace game
