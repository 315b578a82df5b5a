/*
 * Freezes the match by setting the time scale to zero, and offers the ways on from there. Show is
 * the one switch for the clock, the game UI and the menu itself, and it refreshes the contents
 * each time the menu opens. Screens opened from here go through StepAside, which hides the menu
 * without starting the clock. SetTeams has to come before the menu opens, because Refresh and the
 * scorecard buttons work from the ids and types it stores.
 */
#include "game/match/show/hud/pause_menu.h"

#include <algorithm>

#include "engine/host/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "game/match/play/core/misc_manager.h"
#include "game/match/play/innings/match_manager.h"
#include "game/match/play/scoring/revised_target.h"
#include "game/match/show/hud/auto_score_menu.h"
#include "game/records/data/game_data.h"
#include "game/records/data/look_tables.h"
#include "game/records/scene_names.h"

namespace game {

REGISTER_CONTROLLER(PauseMenu);

bool MayAutoScore(int format, const std::string& firstTeamType, const std::string& secondTeamType,
                  const RainState& rain) {
    using namespace GameData;
    // These formats are refused before the teams or the weather are looked at.
    constexpr int KEPT_ON_THE_FIELD[] = {COF, CHALLENGES, MY_CAREER_MATCH, MULTIPLAYER_SCORE};
    if (std::ranges::find(KEPT_ON_THE_FIELD, format) != std::end(KEPT_ON_THE_FIELD)) return false;
    if (firstTeamType == "COF" || secondTeamType == "COF") return false;
    // A single one of the three is enough to refuse, so a match whose target was revised stays
    // barred after the sky has cleared.
    return !rain.isRaining && !rain.isCloudy && !rain.IsTargetRevised();
}

void PauseMenu::OnBind() {
    OnClick("resume", &PauseMenu::Resume);
    OnClick("restart", &PauseMenu::Restart);
    OnClick("exit", &PauseMenu::SaveAndExit);
    OnClick("autoScore", &PauseMenu::OnAutoScore);
    OnClick("settings", &PauseMenu::ShowSettingsPopup);
    // Looked up from the parent, since a search below this node would not reach a sibling.
    PanelSettings = node->Parent()->Find("PanelSettingsPopup");
    BindCards(team1);
    BindCards(team2);
    autoPlayButton->changed.Add(this, [this](bool on) { scene.matchManager->PlayerAutoPlay(on); });
}

void PauseMenu::BindCards(const Side& side) {
    // The side is captured by reference, so a click reads the team id held at that moment, not the
    // one at binding. That needs a Side that lives as long as the menu, as the members team1 and
    // team2 do; a temporary would leave the handler dangling.
    side.cards->Find<Button>("batting")->clicked.Add(this, [this, &side] { ShowScoreBoard(side.teamId); });
    side.cards->Find<Button>("bowling")->clicked.Add(this, [this, &side] { ShowBowlerViewer(side.teamId); });
}

void PauseMenu::ShowScoreBoard(const std::string& teamId) {
    // StepAside runs while the arguments are evaluated, so the menu is already hidden when the
    // match manager opens the card. The function it returns is the card's closing callback.
    scene.matchManager->ShowScoreBoard(teamId, StepAside());
}

void PauseMenu::ShowBowlerViewer(const std::string& teamId) {
    scene.matchManager->ShowBowlerViewer(teamId, StepAside());
}

void PauseMenu::SetTeams(const Team& first, const Team& second) {
    // Pointers are paired so that the loop writes to the members themselves and copies neither
    // side nor team.
    for (const auto& [side, team] : {std::pair{&team1, &first}, {&team2, &second}}) {
        side->teamId = team->id;
        side->teamType = team->teamType;
        side->flag->SetPicture(team->flag);
        side->flag->SetActive(!team->flag.empty());
        // A team without a country is shown by its id.
        side->name->SetLiteral(team->country.empty() ? team->id : team->country);
    }
}

void PauseMenu::Show(bool show) {
    // Closing sets the default scale, not the one that was in force when the menu opened.
    Time::SetScale(show ? 0 : GameData::DEFAULT_TIME_SCALE);
    scene.matchManager->EnableGameUI(!show);
    // Scores, difficulty and button states are brought up to date before the menu becomes visible;
    // they are not refreshed while it stays open.
    if (show) Refresh();
    SetActive(show);
}

void PauseMenu::Refresh() {
    using namespace GameData;
    const MatchManager& match = *scene.matchManager;
    // The stored setting is clamped before it becomes an index, as it picks from both the names
    // and the three colours. DIFF_EASY gives 0, and a value above DIFF_HARD counts as DIFF_HARD.
    const int level =
        std::clamp(Preferences::GetInt(PREFS_MATCH_DIFFICULTY, DIFF_EASY), DIFF_EASY, DIFF_HARD) - DIFF_EASY;
    txtDifficulty->Set(fmt::format("DIFFICULTY LEVEL: {}", DIFFICULTY_NAMES[level]));
    txtDifficulty->color = std::array{COLOR_GREEN, COLOR_ORANGE, COLOR_RED}[level];
    // Leaving with a save is offered only while the game status is GameStarted.
    saveAndExitButton->interactable = match.CurrentGameStatus() == GameStatus::GameStarted;
    // Nor can the duel; a request already queued waits for its over to end.
    EnableAutoScore(MayAutoScore(match.GetCurrentMatchFormat(), team1.teamType, team2.teamType, match.rain) &&
                    !match.IsMultiplayerMode() && !match.IsAutoScoreQueued() &&
                    match.CurrentGameStatus() == GameStatus::GameStarted);
    SetTeamScores();
    for (const Side* side : {&team1, &team2})
        side->cards->SetActive(match.GetCurrentMatchFormat() != CHALLENGES);
}

/// The side in the field has no score until it bats.
void PauseMenu::SetTeamScores() {
    const MatchManager& match = *scene.matchManager;
    team1.score->Set(match.GetBattingTeamScoreText());
    // The bowling side's text is used only in the second innings, when that side has already
    // batted; before that a fixed "0/0" stands in.
    team2.score->Set(match.GetCurrentInnings() == MatchInnings::Second ? match.GetBowlingTeamScoreText()
                                                                       : "0/0");
}

void PauseMenu::OnAutoScore() {
    MiscManager::PlayButtonClickSound();
    // Unlike the scorecards, this closes the menu fully, so the clock runs again and the game UI
    // is back before the auto-score menu opens.
    Show(false);
    FindOfType<AutoScoreMenu>()->Show(true);
}

void PauseMenu::Resume() {
    MiscManager::PlayButtonClickSound();
    Show(false);
}

/// The match has no ground without the loading scene, which picks its stadium.
void PauseMenu::Restart() {
    MiscManager::PlayButtonClickSound();
    // The scale is still zero from the pause and has to be put back before the loading scene takes
    // over.
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    Scenes::Load(scenes::LOADING_MATCH);
}

void PauseMenu::SaveAndExit() {
    // The clock is restored first, because the match manager takes control from here and the menu
    // is not closed through Show.
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    scene.matchManager->SaveMatchAndExit();
}

void PauseMenu::ShowSettingsPopup() {
    // The way back is not used here; the button only hides the menu and brings up the panel.
    StepAside();
    PanelSettings->SetActive(true);
}

/// Makes way for another screen, with the match still frozen. Answers the way back.
std::function<void()> PauseMenu::StepAside() {
    MiscManager::PlayButtonClickSound();
    // Show(false) would restart the clock and bring the game UI back under the other screen, so
    // only the node is switched off.
    SetActive(false);
    return [this] { Show(true); };
}

}  // namespace game
