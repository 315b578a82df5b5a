// Rain in the chase: the weather of each ball, the break when an over ends in the rain, and the target the
// break leaves.
#include "game/match/play/core/stadium_parts.h"
#include "game/match/play/innings/match_manager.h"

#include "base/random.h"
#include "base/strings.h"
#include "game/match/play/core/show_parts.h"
#include "game/match/play/crease/stump_controller.h"
#include "game/match/play/officials/match_screens.h"
#include "game/match/play/officials/score_controller.h"
#include "game/match/play/sides/batting/batting_controller.h"
#include "game/match/play/sides/bowling/bowling_controller.h"
#include "game/match/play/sides/fielding/fielder_controller.h"
#include "game/records/data/game_data.h"

namespace game {
namespace {

constexpr int LEAST_DRIZZLE_OVERS = 10, MOST_DRIZZLE_OVERS = 19;

}  // namespace

void MatchManager::CheckRain(int ballCount) {
    if (innings == MatchInnings::First) return;
    // The sixth ball belongs to the over it ended.
    const int oversComplete = std::max(Book().BallsComplete() - 1, 0) / BALLS_PER_OVER;
    const RainStep step = CheckRainWeather(rain, oversComplete, ballCount,
                                           RandomInt(LEAST_DRIZZLE_OVERS, MOST_DRIZZLE_OVERS + 1));
    const Ref<Stadium> stadium = FindOfType<Stadium>();
    if (stadium && step.rainIntensity) stadium->StartRain(*step.rainIntensity);
    if (stadium && step.stopRain) stadium->StopRain();
    if (step.comment) scene.commentary->Play(*step.comment);
    SetMatchLighting();
}

void MatchManager::StartRainBreak() {
    HideAllGroundCharacters();
    scene.rainBreak->BringRainCover();
    scene.cameras->EnableCutSceneCamera();
    scene.cameras->FocusRainCover();
    EnableGameUI(false);

    const Team& batting = Book().GetBattingTeam();
    const Team& bowling = Book().GetBowlingTeam();
    RainBreakScreens& menu = *scene.rainBreak;
    menu.SetHeader(totalOvers, GameData::MATCH_FORMAT_NAMES.at(matchFormat - 1),
                   GameData::DIFFICULTY_NAMES.at(static_cast<int>(matchDifficulty)));
    menu.SetTeam(batting.country, batting.flag, GetTeamRunInfo(batting.id), bowling.country, bowling.flag,
                 GetTeamRunInfo(bowling.id));
    menu.ShowWait();
    // Play goes on with the over-end step once the player has read the revised target.
    menu.OnRevisedTargetRead([this] {
        EnableGameUI(true);
        EndOver();
    });
}

void MatchManager::OnRainOver() {
    if (const Ref<Stadium> stadium = FindOfType<Stadium>()) stadium->StopRain();
    rain.isRaining = rain.isDrizzling = rain.isCloudy = false;
    DLSReviseTarget();
    ShowAllGroundCharacters();
    scene.rainBreak->ShowRevisedTarget();
}

void MatchManager::DLSReviseTarget() {
    const int oversComplete = Book().BallsComplete() / BALLS_PER_OVER;
    rain.dlsNewTotOvers = DLSRevisedOvers(matchOvers, oversComplete, rain.dlsNewTotOvers);
    rain.dlsNewTarget = GetNewDLSTarget(rain.dlsNewTotOvers);
    // One break a match: the weather is done once the target has been revised. The book then plays the
    // shortened chase, so that what is simulated or priced on it stops with the revised overs.
    if (rain.dlsNewTarget > 0) {
        rain.rainProbability = RainState::TARGET_REVISED;
        scene.scoreController->ReviseChase(static_cast<int>(rain.dlsNewTotOvers), rain.dlsNewTarget);
    }
    scene.rainBreak->SetTargetInfo(ToUpper(
        fmt::format("As per D/L Method Par Score for {} is {} from {}.0 overs", Book().GetBattingTeam().id,
                    rain.dlsNewTarget, static_cast<int>(rain.dlsNewTotOvers))));
}

int MatchManager::GetNewDLSTarget(float newTotOvers) const {
    const Score::Team& chasing = Book().BattingBook();
    return game::GetNewDLSTarget(dlsTable, GetTeamScoreInfo(Book().GetBowlingTeam().id).RunsScored,
                                 totalOvers, chasing.totalBallsFaced, chasing.totalWicketsLost, newTotOvers);
}

void MatchManager::UpdateDLSTargetData() {
    scene.scoreController->TemperoryChallenge(
        rain.GetDLSUpdateText(Book().GetBattingTeam().country, Book().RunsTaken(), Book().BallsComplete()));
}

void MatchManager::HideAllGroundCharacters() {
    scene.stumpController->SetActive(false);
    scene.battingController->Enable(false);
    scene.bowlingController->Enable(false);
    scene.fielderController->Enable(false);
}

void MatchManager::ShowAllGroundCharacters() {
    scene.stumpController->SetActive(true);
    scene.battingController->Enable(true);
    scene.bowlingController->Enable(true);
    scene.fielderController->Enable(true);
}

}  // namespace game
