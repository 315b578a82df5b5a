/*
 * Takes a quick match from two teams to a stored choice that the later scenes read. OnStart lets
 * the saved game checker settle first whether a match is loaded at once or SetUp opens the team
 * page. From there Next passes the league fee, when one is due, to the settings page, whose own
 * Next writes the choice through StoreChoices and loads the stadium scene. Both teams live in the
 * array of sides, which OnUpdate refreshes from the carousels while no saved match's question is
 * open.
 */
#include "game/screens/offline/quick_match_manager.h"

#include "engine/host/preferences.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "game/match/play/core/misc_manager.h"
#include "game/match/play/scoring/preference_utility.h"
#include "game/player/data/xml_game_players.h"
#include "game/records/data/game_data.h"
#include "game/records/data/offline_setup_rules.h"
#include "game/records/scene_names.h"
#include "game/screens/home/modes.h"
#include "game/screens/home/older_store.h"
#include "game/screens/offline/offline_road.h"

namespace game {

REGISTER_CONTROLLER(QuickMatchManager);

namespace {

using namespace GameData;

// OnMatchFeeCoinsClicked stores 1 under this key and the team page's Next hands the value to
// IsLeagueFeeDue. Changing the text would orphan what is already stored.
constexpr const char* FEE_FLAG = "PREFS_QUCIKMATCH_FEE";
// The two sides start from different values, because OnUpdate hides Next while both hold the same
// team.
constexpr int INIT_PLAYER_TEAM_ID = 1;
constexpr int INIT_OPP0_TEAM_ID = 2;
// Taken from the tables, so that the arrows follow when an entry is added to or removed from them.
constexpr int OVERS_COUNT = static_cast<int>(QUICKMATCH_OVERS.size());
constexpr int DIFFICULTY_COUNT = static_cast<int>(QUICKMATCH_DIFFICULTIES.size());

void Sound() {
    MiscManager::PlayButtonClickSound();
}

}  // namespace

void QuickMatchManager::OnBind() {
    // The side is assigned into its place in the array, so curPlayerTeamId and playerIndex, which
    // refer to its members, stay valid.
    player() = Side::Of(*node, "playerSide", playerScrollController, INIT_PLAYER_TEAM_ID);
    opponent() = Side::Of(*node, "oppoSide", oppoScrollController, INIT_OPP0_TEAM_ID);
    BindTwoTeamButtons();
    OnClick("fee/coins", &QuickMatchManager::OnMatchFeeCoinsClicked);
    OnClick("fee/video", &QuickMatchManager::OnMatchFeeWatchVideoClicked);
    OnClick("fee/close", &QuickMatchManager::CloseMatchFeePopup);
}

void QuickMatchManager::OnStart() {
    xmlGamePlayers = FindOfType<XMLGamePlayers>().Get();
    // Both carousels get the player data before the saved game check below, whose second callback
    // runs SetUp and shows teams.
    playerScrollController->xmlGamePlayers = oppoScrollController->xmlGamePlayers = xmlGamePlayers;
    // Stored before the check, so that the format is in place whichever callback runs. The stadium
    // screen also reads it to find its way back here.
    Preferences::SetInt(PREFS_MATCH_FORMAT, QUICK_MATCH);
    oversIAPManager->levelCheck = [this] { LevelCheck(); };
    LevelCheck();
    UpdateTopBar();
    // The first callback goes straight to the match, the second opens the set-up.
    savedGameChecker->CheckSavedGames([] { Scenes::Load(scenes::LOADING_MATCH); }, [this] { SetUp(); });
}

void QuickMatchManager::SetUp() {
    PanelHome->SetActive(true);
    PanelSavedGamePopup->SetActive(false);
    overs.value->Set(QUICKMATCH_OVERS[size_t(overs.index)]);
    // Two look-ups: the picker's index gives a level, and levels count from 1 while the names
    // count from 0. Level 2 therefore shows DIFFICULTY_NAMES[1].
    difficulty.value->Set(DIFFICULTY_NAMES[size_t(QUICKMATCH_DIFFICULTIES[size_t(difficulty.index)] - 1)]);
    for (Side& side : sides) {
        side.typePointer = 0;
        side.ShowQuickMatchType();
        side.ShowTeam(side.initialIndex);
    }
    // Only the opponent's list is moved to the team named first. The user's stays where its reload left it,
    // which its layout makes the same team.
    opponent().JumpToInitialTeam();
    for (Side& side : sides) StartRoutine(offline::SnapCellsSoon(side.carousel));
}

void QuickMatchManager::OnUpdate() {
    // The saved match's question has no way out but its answers: the key leaves it waiting.
    if (PanelSavedGamePopup->IsActive()) return;
    if (Input::WasKeyReleased(BACK_KEY)) {
        // The popup is tested before the pages, so one press of the key undoes one step: fee, then
        // settings, and only the bare team page leaves for home.
        if (PanelMatchFeePopup->IsActive()) return CloseMatchFeePopup();
        if (PanelMatchSettings->IsActive()) return OnMatchSettingsBackButtonClicked();
        return OnPlayerSelectionBackButtonClicked();
    }
    for (Side& side : sides) side.ReadLoopingCarousel();
    // The two ids refer to the sides' own teamId, so this compares what the carousels have just
    // been read as.
    if (plugObj) NextButton->SetActive(IsDiffOpponents(curPlayerTeamId, curOppTeamId));
}

// Moves one side to another team type, wrapping at the ends of QuickMatchTeamTypes. The side's
// list is sent back to its starting team, the user's included, since it may stand anywhere when
// the type changes.
void QuickMatchManager::CycleTeamType(bool playerSide, int delta) {
    Side& side = playerSide ? player() : opponent();
    side.typePointer = offline::WrapPointer(side.typePointer, delta, QuickMatchTeamTypes.size());
    side.ShowQuickMatchType();
    side.ShowTeam(side.initialIndex);
    side.JumpToInitialTeam();
    StartRoutine(offline::SnapCellsSoon(side.carousel));
}

void QuickMatchManager::OnPlayerSelectionNextButtonClicked() {
    Sound();
    if (offline::IsLeagueFeeDue(Preferences::GetInt(FEE_FLAG), player().teamType, opponent().teamType))
        return ShowMatchFeePopup();
    OpenMatchSettings();
}

void QuickMatchManager::OnPlayerSelectionBackButtonClicked() {
    Sound();
    Scenes::Load(scenes::LOADING_HOME);
}

void QuickMatchManager::ShowMatchFeePopup() {
    // Having exactly the fee is enough, here and in the test made on the click.
    ButtonMatchFeeCoins->interactable = PreferenceUtility::GetCurrentCoins() >= offline::LEAGUE_FEE_COINS;
    PanelMatchFeePopup->SetActive(true);
}

void QuickMatchManager::OnMatchFeeCoinsClicked() {
    Sound();
    // The balance is tested again before the deduction, so a call with too few coins takes nothing
    // and leaves the popup open.
    if (PreferenceUtility::GetCurrentCoins() < offline::LEAGUE_FEE_COINS) return;
    PreferenceUtility::DeductCoins(offline::LEAGUE_FEE_COINS);
    UpdateTopBar();
    Preferences::SetInt(FEE_FLAG, 1);
    OpenMatchSettings();
}

void QuickMatchManager::OnMatchFeeWatchVideoClicked() {
    Sound();
}

void QuickMatchManager::CloseMatchFeePopup() {
    Sound();
    PanelMatchFeePopup->SetActive(false);
}

void QuickMatchManager::OpenMatchSettings() {
    // Both ways in come through here, with the fee popup open or never shown, so it is closed in
    // either case.
    CloseMatchFeePopup();
    PanelHome->SetActive(false);
    PanelMatchSettings->SetActive(true);
    UpdateTopBar();
}

void QuickMatchManager::StepOvers(bool next) {
    Sound();
    // The text and StoreChoices both go through QUICKMATCH_OVERS, so what is shown is what is
    // stored.
    overs.value->Set(QUICKMATCH_OVERS[size_t(overs.Step(next, OVERS_COUNT))]);
}

void QuickMatchManager::StepDifficulty(bool next) {
    Sound();
    const int level = QUICKMATCH_DIFFICULTIES[size_t(difficulty.Step(next, DIFFICULTY_COUNT))];
    difficulty.value->Set(DIFFICULTY_NAMES[size_t(level - 1)]);
}

// Opens the way on without testing a level. It runs at the start and whenever oversIAPManager
// calls its levelCheck.
void QuickMatchManager::LevelCheck() {
    lockImg->SetActive(false);
    MatchSettingNextButton->SetActive(true);
}

void QuickMatchManager::OnMatchSettingsNextButtonClicked() {
    Sound();
    // The choice has to be written before the scene is left, since the next one reads it from
    // preferences.
    StoreChoices();
    Scenes::Load(scenes::STADIUM_SELECTION);
}

// Later screens and the match read the choice from here; without it they would play what an earlier road
// left.
void QuickMatchManager::StoreChoices() const {
    // The array is read directly because player() and opponent() are not const and this method is.
    // The difficulty and the overs are stored as table values, not as the pickers' positions.
    offline::StoreMatchChoice({.format = QUICK_MATCH,
                               .playerTeamType = sides[0].teamType,
                               .playerTeamId = sides[0].teamId,
                               .opponentTeamType = sides[1].teamType,
                               .opponentTeamId = sides[1].teamId,
                               .difficulty = QUICKMATCH_DIFFICULTIES[size_t(difficulty.index)],
                               .overs = QUICKMATCH_OVERS[size_t(overs.index)]});
}

void QuickMatchManager::OnMatchSettingsBackButtonClicked() {
    Sound();
    // Only the pages are swapped; the teams, overs and difficulty chosen so far are kept.
    PanelHome->SetActive(true);
    PanelMatchSettings->SetActive(false);
}

void QuickMatchManager::OnStadiumSelectionNextButtonClicked() {
    Sound();
    LoadSquadManagement();
}

void QuickMatchManager::OnStadiumSelectionBackButtonClicked() {
    Sound();
    PanelMatchSettings->SetActive(true);
    PanelStadiumSelection->SetActive(false);
}

void QuickMatchManager::LoadSquadManagement() {
    Scenes::Load(scenes::LOADING_SQUAD);
}

void QuickMatchManager::LoadGame() {
    Sound();
    Scenes::Load(scenes::LOADING_SQUAD);
}

// The team page and the settings page each have a coin text of their own, and both are set so that
// neither is stale when its page opens.
void QuickMatchManager::UpdateTopBar() {
    coins->Set(PreferenceUtility::GetCurrentCoins());
    settingsCoins->Set(PreferenceUtility::GetCurrentCoins());
}

}  // namespace game
