/*
 * Books what the match reports into the score, then redraws the strips from that score, so the two
 * agree. Boundaries pass through AddBoundary and a duel's wickets through BatsmanOut, and both end
 * in AddRuns, which also looks for a new fifty. Fifties wait in a queue until
 * HasBatsmanReachedRuns hands them on. Between balls, ResetBoundaryCounter must be called before
 * another boundary can count.
 */
#include "game/match/play/officials/score_controller.h"
#include "game/match/play/core/stadium_parts.h"
#include "game/match/play/scoring/score_strips.h"

#include "game/match/play/officials/duel_host.h"
#include "game/match/play/officials/match.h"
#include "game/match/play/scoring/ai_ball.h"
#include "game/player/platform/my_plugin_manager.h"

namespace game {
namespace {

constexpr int HALF_CENTURY = 50;

}  // namespace

void ScoreController::InningsReset(int totalOvers, int totalWickets, int targetRuns, float potentialRunRate,
                                   MatchInnings innings) {
    score.InningsReset(totalOvers, totalWickets, targetRuns, potentialRunRate, innings);
    // With both ids at 0, ShowFigures writes no batsman rows until SetBatsmen names a pair.
    pairIds = {};
    ballsAtLastOver = 0;
    ballInformationPanel->NextOver();
    scorePanel->SetInnings(innings);
    ShowFigures();
}

void ScoreController::SetBattingTeam(const Team& team) {
    score.SetBattingTeam(team);
    scorePanel->SetTeam(team);
    fiftiesNoticed.clear();
    centuryNotificationIds.clear();
}

void ScoreController::SetBatsmen(const Player& first, const Player& second) {
    score.SetBatsmen(first, second);
    pairIds = {first.id, second.id};
    ShowFigures();
}

// Leaves pairIds as it is, so both batsmen keep their rows and just the striker's mark moves.
void ScoreController::SetStriker(int id) {
    score.SetStriker(id);
    ShowMatchUp();
    ShowFigures();
}

void ScoreController::SetBowler(int id) {
    score.SetBowler(id);
    ShowMatchUp();
}

void ScoreController::Reset() {
    ballInformationPanel->NextBall();
    score.Reset();
}

void ScoreController::AddBalls(int balls) {
    score.AddBalls(Striker().id, balls);
    scorePanel->InvertRunsNeededRunRate();
    ShowFigures();
}

void ScoreController::AddRuns(int runs, RunType runType, bool is2xActive) {
    score.AddRuns(Striker().id, runs, runType);
    // The cell gets the book's figure for the ball, not the runs of this one call.
    ballInformationPanel->BallRuns(RunsPerBall(), runType);
    scene.match->EnableCheerOnHittingBoundary(runs, is2xActive);
    ShowFigures();
    if (runType == RunType::Secured) NoteMilestone(Striker().id);
}

void ScoreController::AddFours(RunType runType) {
    // The four must be counted before AddBoundary, which sets justAddedRuns and would make this
    // test fail.
    if (!justAddedRuns && runType == RunType::Secured) score.AddFours(Striker().id);
    AddBoundary(4, runType);
}

void ScoreController::AddSixers(RunType runType) {
    if (!justAddedRuns && runType == RunType::Secured) score.AddSixers(Striker().id);
    AddBoundary(6, runType);
}

// The first boundary off a ball sets the flag and later ones return at once. With double runs
// armed a four books 8 and a six 12, though the batsman's count of fours or sixes still rises by
// one. The power-up is spent only after the runs are booked, and not at all by a repeated
// boundary.
void ScoreController::AddBoundary(int runs, RunType runType) {
    if (std::exchange(justAddedRuns, true)) return;
    const bool doubled = MyPluginManager::instance->DoubleRunsEnabled;
    AddRuns(doubled ? 2 * runs : runs, runType, doubled);
    if (doubled) SpendPowerUp();
}

const Score::BatsmanScore& ScoreController::BatsmanOut(int batsmanId, std::span<const int> fieldersInvolved,
                                                       WicketType wicketType) {
    const Score::BatsmanScore& line = score.BatsmanOut(batsmanId, fieldersInvolved, wicketType);
    ballInformationPanel->BallWicket();
    // Only the duel charges runs for a wicket; a two-innings chase would otherwise start below nought.
    if (!scene.match->IsMultiplayerMode()) return line;
    // Reading the flag also clears it, so it doubles the penalty of one wicket only.
    const bool doubled = std::exchange(MyPluginManager::instance->powerUpEnabledOnWrongDirection, false);
    // The penalty rewrites the ball's cell, which then shows it in place of the "W".
    AddRuns(doubled ? DOUBLED_WICKET_VALUE : WICKET_VALUE, RunType::Secured);
    if (doubled) SpendPowerUp();
    return line;
}

void ScoreController::SpendPowerUp() {
    MyPluginManager::instance->Disable2XRuns();
    scene.duel->PowerUpUsedSucessFul();
}

void ScoreController::OverComplete() {
    // Compares the ball count with the one stored at the last call. After six balls the first call
    // stores 6 and goes on; a second finds 6 again and returns. Before any ball both are 0, so
    // nothing happens.
    if (std::exchange(ballsAtLastOver, BallsComplete()) == BallsComplete()) return;
    ballInformationPanel->SetBowlerInfo("");
    ballInformationPanel->NextOver();
    score.OverComplete();
}

/// One notice for each new multiple of fifty, even if a penalty takes him back below it.
void ScoreController::NoteMilestone(int batsmanId) {
    // Whole division: going from 48 to 54 raises this from 0 to 1 and queues a notice. If a
    // penalty then drops him to 49, reaching 50 again gives 1, which is not above the stored 1.
    const int fifties = GetBatsmanScore(batsmanId).runs / HALF_CENTURY;
    if (fifties <= fiftiesNoticed[batsmanId]) return;
    fiftiesNoticed[batsmanId] = fifties;
    centuryNotificationIds.push_back(batsmanId);
}

// Hands over one notice per call, so when both batsmen have one a second call is needed. The entry
// is erased before the match is told, so a call made from there cannot find it again. Notices for
// anyone outside the pair stay queued.
bool ScoreController::HasBatsmanReachedRuns() {
    for (int id : pairIds) {
        const auto notice = std::ranges::find(centuryNotificationIds, id);
        if (notice == centuryNotificationIds.end()) continue;
        centuryNotificationIds.erase(notice);
        scene.match->BatsmanReachedRuns(GetBatsmanScore(id), HALF_CENTURY);
        return true;
    }
    return false;
}

void ScoreController::UpdateScores() {
    pairIds = {Striker().id, NonStriker().id};
    // Fifties already in the book are marked as noticed without queuing them: a batsman restored
    // at 73 is stored as 1, so his next notice comes at 100.
    for (int id : pairIds) fiftiesNoticed[id] = GetBatsmanScore(id).runs / HALF_CENTURY;
    ShowMatchUp();
    ShowFigures();
}

void ScoreController::ShowMatchUp() {
    ballInformationPanel->SetBowlerInfo(score.Bowler().name + " to " + Striker().name);
}

void ScoreController::ShowFigures() {
    scorePanel->SetFigures(score);
    // The row advances only for a filled place, so a missing first batsman leaves no gap above the
    // second.
    for (int row = 0; int id : pairIds) {
        if (id != 0) scorePanel->SetBatsman(row++, GetBatsmanScore(id), id == score.StrikerId());
    }
}

void ScoreController::ShowScorePanel(bool show) {
    scorePanel->Show(show);
}

void ScoreController::TemperoryChallenge(const std::string& message) {
    scorePanel->TemperoryChallenge(message);
}

void ScoreController::ShowKingKongAnimation() {
    // The mascot is looked up on each call; a stadium without one gets a log entry and play goes
    // on.
    if (const Ref<StadiumLife> mascot = FindOfType<StadiumLife>()) {
        mascot->ShowKingKongAnim();
    } else {
        LogError("King anim not playing.. object not found");
    }
}

void ScoreController::ResetKingKongAnimation() {
    if (const Ref<StadiumLife> mascot = FindOfType<StadiumLife>()) {
        mascot->ResetKingKongCam();
    } else {
        LogError("King anim not playing.. object not found");
    }
}

}  // namespace game
