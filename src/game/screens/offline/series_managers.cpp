/*
 * Runs two match set-up screens. The multiplayer screen keeps a single team side, read from a
 * looping carousel, and leads through a fee popup whose token and coin tests decide whether
 * matchmaking loads. The test series screen keeps two sides, walks from teams to settings to
 * stadium, and writes the whole choice to Preferences just before the squad scene loads. Both make
 * their sides in OnBind, and everything after that relies on them. What the next scene needs is
 * passed on through Preferences or the deck manager, not through these objects.
 */
#include "game/screens/offline/series_managers.h"

#include "engine/host/preferences.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "game/match/play/core/misc_manager.h"
#include "game/match/play/scoring/preference_utility.h"
#include "game/player/data/my_xml_prefs.h"
#include "game/player/data/xml_game_players.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/player/online/lobby/match_preferences.h"
#include "game/records/data/game_data.h"
#include "game/records/data/offline_setup_rules.h"
#include "game/records/scene_names.h"
#include "game/screens/home/modes.h"
#include "game/screens/home/older_store.h"
#include "game/screens/home/topbar_manager.h"
#include "game/screens/offline/offline_road.h"

namespace game {

REGISTER_CONTROLLER(MultiPlayerMatchManager);
REGISTER_CONTROLLER(TestSeriesManager);

namespace {

using namespace GameData;

// The spelling is part of the stored key, so a flag saved under this text is found again only by
// the same text. A value of 1 means the coins are paid; CanPayFeeInCoins takes any other value as
// unpaid.
constexpr const char* FEE_FLAG = "PREFS_QUCIKMATCH_FEE";
constexpr int MP_INIT_TEAM = 1;
constexpr int TEST_INIT_PLAYER_TEAM = 2;
constexpr int TEST_INIT_OPPONENT_TEAM = 3;

void Sound() {
    MiscManager::PlayButtonClickSound();
}

}  // namespace

// The older multiplayer screen

void MultiPlayerMatchManager::OnBind() {
    side = offline::SetUpSide::Of(*node, "playerSide", playerScrollController, MP_INIT_TEAM);
    OnClick("playerSide/nextType", &MultiPlayerMatchManager::OnPlayerNextTeamTypeClicked);
    OnClick("playerSide/previousType", &MultiPlayerMatchManager::OnPlayerPrevTeamTypeClicked);
    // Next names the fee and then offers the coins beside it, as far as the wallet allows.
    OnClick("teams/next", [this] {
        // The first call plays the sound, works out tokensFee and opens the popup. The second only
        // sets the coins button and activates the panel that is already open.
        OnPlayerSelectionNextButtonClicked();
        ShowMatchFeePopup();
    });
    OnClick("teams/back", &MultiPlayerMatchManager::OnPlayerSelectionBackButtonClicked);
    OnClick("teams/squad", &MultiPlayerMatchManager::LoadSquadManagement);
    OnClick("teams/stadium", &MultiPlayerMatchManager::OnMatchSettingsNextButtonClicked);
    OnClick("overs/higher", &MultiPlayerMatchManager::OnOversNextClicked);
    OnClick("overs/lower", &MultiPlayerMatchManager::OnOversPrevClicked);
    OnClick("fee/play", &MultiPlayerMatchManager::CheckForTokens);
    OnClick("fee/coins", &MultiPlayerMatchManager::OnMatchFeeCoinsClicked);
    OnClick("fee/video", &MultiPlayerMatchManager::OnMatchFeeWatchVideoClicked);
    OnClick("fee/close", &MultiPlayerMatchManager::CloseMatchFeePopup);
    OnClick("tokens/close", &MultiPlayerMatchManager::ClosePanelTokens);
    // LoadGame leads to the squad scene here, not straight to a match, so a player short of tokens
    // still has a way on.
    OnClick("tokens/offline", &MultiPlayerMatchManager::LoadGame);
}

void MultiPlayerMatchManager::OnStart() {
    xmlGamePlayers = FindOfType<XMLGamePlayers>().Get();
    playerScrollController->xmlGamePlayers = xmlGamePlayers;
    // Stored on arrival rather than on leaving, because SquadManager takes both its squad rules
    // and its Back scene from this key.
    Preferences::SetInt(PREFS_MATCH_FORMAT, QUICK_MATCH);
    PanelHome->SetActive(true);
    // With a single overs value there is nothing to step to, so both arrows go dead.
    if (MULTIPLAYER_OVERS.size() == 1) overs.higher->interactable = overs.lower->interactable = false;
    overs.value->Set(MULTIPLAYER_OVERS[size_t(overs.index)]);
    side.typePointer = 0;
    // The carousel starts where it lies: the team under its reading point is the one read.
    ShowType();
    StartRoutine(offline::SnapCellsSoon(side.carousel));
    LevelCheck();
    tokensIAPManager->topBar = topBarManager;
    topBarManager->UpdateTopBar();
}

// Refreshes the type and the named team but does not move the carousel. CycleTeamType adds the
// jump and the snap for that, while OnStart leaves the carousel where it lies.
void MultiPlayerMatchManager::ShowType() {
    side.ShowQuickMatchType();
    side.ShowTeam(side.initialIndex);
}

// The Back key closes one layer for each release. CheckForTokens leaves the fee popup open under
// the token panel, so with both open the first release closes the popup, the second closes the
// tokens and the third goes home.
void MultiPlayerMatchManager::OnUpdate() {
    if (Input::WasKeyReleased(BACK_KEY)) {
        if (PanelMatchFeePopup->IsActive()) return CloseMatchFeePopup();
        if (PanelTokens->IsActive()) return ClosePanelTokens();
        return OnPlayerSelectionBackButtonClicked();
    }
    side.ReadLoopingCarousel();
}

// The pointer has to move first, since ShowType reads it. The jump follows once the new type is
// shown, and the snap is started last so that it works from the new position.
void MultiPlayerMatchManager::CycleTeamType(int delta) {
    side.typePointer = offline::WrapPointer(side.typePointer, delta, QuickMatchTeamTypes.size());
    ShowType();
    side.JumpToInitialTeam();
    StartRoutine(offline::SnapCellsSoon(side.carousel));
}

void MultiPlayerMatchManager::OnPlayerSelectionNextButtonClicked() {
    Sound();
    OpenMatchFeePopup();
}

// The fee is read afresh from the side's current team type, so the number CheckForTokens compares
// and the text on the popup come from the same answer.
void MultiPlayerMatchManager::OpenMatchFeePopup() {
    const offline::TokenFee fee = offline::TokenFeeFor(side.teamType);
    tokensFee = fee.tokens;
    txtTokensNeeded->Set(fee.text);
    PanelMatchFeePopup->SetActive(true);
}

// The fee is compared, never taken: the matchmaking scene charges the room's own fee.
void MultiPlayerMatchManager::CheckForTokens() {
    // Holding exactly the fee is enough: with a fee of 2, a player with 2 tokens goes on and a
    // player with 1 gets the token panel.
    if (MyXMLPrefs().GetPrefsTokens() < tokensFee) return OpenPanelTokens();
    OpenMPType();
}

// Entered as a room's Play enters it: with the room's terms stored, its fee tested and a loss recorded
// in case the player leaves.
void MultiPlayerMatchManager::OpenMPType() {
    UserDeckManager& deck = *UserDeckManager::Instance;
    // Matchmaking shows the user's eleven of cards, which a player who never played live does not have yet.
    if (!deck.HasSquad()) return txtTokensNeeded->Set("YOUR SQUAD COMES WITH YOUR FIRST LIVE MATCH");
    StoreRoomTerms();
    // Both refusals in this method replace the fee text on the popup, and it comes back when
    // OpenMatchFeePopup runs again. At this point the room's terms are already stored; a refusal
    // holds back only the recorded loss and the scene change.
    if (deck.Coins < EntryFee()) return txtTokensNeeded->Set("NOT ENOUGH COINS FOR THE ROOM'S FEE");
    deck.GameStartingInRoomIndex(deck.CurrentPlayRoomIndex, false, "");
    deck.MatchLose(0);
    // Stored after MatchLose, so that whatever the loss does to the trophies is already in the
    // saved total.
    Preferences::SetInt(S_PREFS_TOTAL_TROPHY, deck.Trophies);
    Scenes::Load(scenes::MATCHMAKING);
}

void MultiPlayerMatchManager::CloseMatchFeePopup() {
    Sound();
    PanelMatchFeePopup->SetActive(false);
}

// The fee is one payment until the next match is set up, and this page stays open after it: a second tap
// would take the coins again for nothing.
bool MultiPlayerMatchManager::CanPayFeeInCoins() const {
    // Both halves must hold. A wallet with exactly the fee passes, and a flag of 1 refuses even a
    // full wallet.
    return Preferences::GetInt(FEE_FLAG) != 1 &&
           PreferenceUtility::GetCurrentCoins() >= offline::LEAGUE_FEE_COINS;
}

void MultiPlayerMatchManager::ShowMatchFeePopup() {
    ButtonMatchFeeCoins->interactable = CanPayFeeInCoins();
    PanelMatchFeePopup->SetActive(true);
}

void MultiPlayerMatchManager::OnMatchFeeCoinsClicked() {
    Sound();
    // The test is repeated here because the method is public and can be reached without the
    // button, whose state dates from the last time the popup was shown.
    if (!CanPayFeeInCoins()) return;
    PreferenceUtility::DeductCoins(offline::LEAGUE_FEE_COINS);
    topBarManager->UpdateTopBar();
    Preferences::SetInt(FEE_FLAG, 1);
    // The flag is now 1, so this comes out false whatever is left in the wallet, and the button
    // goes dead after one payment.
    ButtonMatchFeeCoins->interactable = CanPayFeeInCoins();
}

void MultiPlayerMatchManager::OnMatchFeeWatchVideoClicked() {
    Sound();
}

void MultiPlayerMatchManager::StepOvers(bool next) {
    Sound();
    // The picker's answer indexes the list directly, so it has to stay below the size passed in:
    // with three entries, only 0, 1 and 2 will do.
    overs.value->Set(MULTIPLAYER_OVERS[size_t(overs.Step(next, static_cast<int>(MULTIPLAYER_OVERS.size())))]);
}

void MultiPlayerMatchManager::LevelCheck() {
    lockImg->SetActive(false);
    MatchSettingNextButton->SetActive(true);
}

void MultiPlayerMatchManager::OnMatchSettingsNextButtonClicked() {
    Sound();
    Scenes::Load(scenes::STADIUM_SELECTION);
}

void MultiPlayerMatchManager::OnPlayerSelectionBackButtonClicked() {
    Sound();
    Scenes::Load(scenes::LOADING_HOME);
}

void MultiPlayerMatchManager::LoadGame() {
    Sound();
    LoadSquadManagement();
}

void MultiPlayerMatchManager::LoadSquadManagement() {
    Scenes::Load(scenes::LOADING_SQUAD);
}

// The test series

void TestSeriesManager::OnBind() {
    sides[0] = Side::Of(*node, "playerSide", playerScrollController, TEST_INIT_PLAYER_TEAM);
    sides[1] = Side::Of(*node, "oppoSide", oppoScrollController, TEST_INIT_OPPONENT_TEAM);
    // The team, settings and arrow buttons are left to the TwoTeamArrows base; only the stadium
    // page is wired by hand.
    BindTwoTeamButtons();
    OnClick("stadiumPage/next", &TestSeriesManager::OnStadiumSelectionNextButtonClicked);
    OnClick("stadiumPage/back", &TestSeriesManager::OnStadiumSelectionBackButtonClicked);
}

void TestSeriesManager::OnStart() {
    xmlGamePlayers = FindOfType<XMLGamePlayers>().Get();
    // Both carousels need the document before the check below, because its second callback goes to
    // SetUp, which fills them.
    playerScrollController->xmlGamePlayers = oppoScrollController->xmlGamePlayers = xmlGamePlayers;
    // The check asks about the format that is stored already: this screen stores none before it.
    savedGameChecker->CheckSavedGames([] { Scenes::Load(scenes::LOADING_MATCH); }, [this] { SetUp(); });
}

// Reached through the saved game check, not straight from OnStart. Hiding the popup here is also
// what lets OnUpdate start reading the carousels and the Back key.
void TestSeriesManager::SetUp() {
    PanelHome->SetActive(true);
    PanelSavedGamePopup->SetActive(false);
    overs.value->Set(TEST_OVERS[size_t(overs.index)]);
    // Levels count from 1 and the names from 0, hence the minus one: level 2 reads name 1, the
    // second in the list. A level of 0 would wrap to a huge index.
    difficulty.value->Set(DIFFICULTY_NAMES[size_t(TEST_DIFFICULTIES[size_t(difficulty.index)] - 1)]);
    for (Side& side : sides) {
        side.typePointer = 0;
        ShowSide(side);
    }
}

// The test carousels do not loop: the cell under the start of the view is the team.
void TestSeriesManager::ShowSide(Side& side) {
    const std::string type = TestSeriesTeamTypes[size_t(side.typePointer)];
    side.type->SetLiteral(type);
    // The list is filled for the new type before the jump, since initialIndex is a position within
    // that type's teams.
    side.carousel->InitData(type);
    side.ShowTeam(side.initialIndex);
    side.carousel->myScroller->JumpToDataIndex(side.initialIndex);
    side.carousel->SnapCells();
}

void TestSeriesManager::OnUpdate() {
    // The saved match's question has no way out but its answers: the key leaves it waiting.
    if (PanelSavedGamePopup->IsActive()) return;
    if (Input::WasKeyReleased(BACK_KEY)) {
        // Back retraces the pages one at a time: stadium to settings, settings to teams, and from
        // the teams to the home scene.
        if (PanelStadiumSelection->IsActive()) return OnStadiumSelectionBackButtonClicked();
        if (PanelMatchSettings->IsActive()) return OnMatchSettingsBackButtonClicked();
        return OnPlayerSelectionBackButtonClicked();
    }
    for (Side& side : sides) {
        RecycledList& list = *side.carousel->myScroller;
        // A list still in motion keeps the team it last had, so teams that only pass by are not
        // picked up.
        if (list.IsScrolling()) continue;
        side.dataIndex = list.CellIndexAt(list.ScrollPosition());
        // A negative index means there is no cell at that position, and the side keeps its last
        // team.
        if (side.dataIndex < 0) continue;
        side.teamId = side.carousel->GetTeamIdFromIndex(side.dataIndex);
        side.ShowTeam(side.dataIndex);
    }
    // Decided again each frame after both sides are read. A team cannot meet itself, so Next is
    // hidden for as long as the two ids are equal.
    NextButton->SetActive(sides[0].teamId != sides[1].teamId);
}

void TestSeriesManager::CycleTeamType(bool playerSide, int delta) {
    Side& side = sides[playerSide ? 0 : 1];
    side.typePointer = offline::WrapPointer(side.typePointer, delta, TestSeriesTeamTypes.size());
    ShowSide(side);
}

// The page changes only swap panels. Nothing is stored until LoadSquadManagement, so a player can
// walk back and forth, or go home, with the stored match choice untouched.
void TestSeriesManager::OnPlayerSelectionNextButtonClicked() {
    PanelHome->SetActive(false);
    PanelMatchSettings->SetActive(true);
}

void TestSeriesManager::OnPlayerSelectionBackButtonClicked() {
    Scenes::Load(scenes::LOADING_HOME);
}

void TestSeriesManager::OnMatchSettingsNextButtonClicked() {
    PanelMatchSettings->SetActive(false);
    PanelStadiumSelection->SetActive(true);
}

void TestSeriesManager::OnMatchSettingsBackButtonClicked() {
    PanelHome->SetActive(true);
    PanelMatchSettings->SetActive(false);
}

void TestSeriesManager::OnStadiumSelectionBackButtonClicked() {
    PanelMatchSettings->SetActive(true);
    PanelStadiumSelection->SetActive(false);
}

void TestSeriesManager::LoadSquadManagement() {
    // Must come before the scene change, because the next scene learns of the choice only from
    // what is stored.
    SavePrefsForGameScene();
    Scenes::Load(scenes::LOADING_SQUAD);
}

void TestSeriesManager::SavePrefsForGameScene() const {
    // The types come from the type pointers and the ids from the cell OnUpdate last read on each
    // carousel, so pointer and cell must belong to the same list when this runs.
    offline::StoreMatchChoice({.format = TEST,
                               .playerTeamType = TestSeriesTeamTypes[size_t(sides[0].typePointer)],
                               .playerTeamId = sides[0].carousel->GetTeamIdFromIndex(sides[0].dataIndex),
                               .opponentTeamType = TestSeriesTeamTypes[size_t(sides[1].typePointer)],
                               .opponentTeamId = sides[1].carousel->GetTeamIdFromIndex(sides[1].dataIndex),
                               .difficulty = TEST_DIFFICULTIES[size_t(difficulty.index)],
                               .overs = TEST_OVERS[size_t(overs.index)]});
    // Stadium, pitch, weather and time are fixed here rather than read from a panel, so values
    // stored earlier under these keys are overwritten.
    Preferences::SetString(PREFS_SELECTED_STADIUM, "1");
    Preferences::SetInt(PREFS_PITCH_TYPE, PITCH_GREEN);
    Preferences::SetInt(PREFS_PITCH_WEATHER, 1);
    Preferences::SetInt(PREFS_MATCH_TIME, TIME_DAY);
}

void TestSeriesManager::StepOvers(bool next) {
    overs.value->Set(TEST_OVERS[size_t(overs.Step(next, static_cast<int>(TEST_OVERS.size())))]);
}

void TestSeriesManager::StepDifficulty(bool next) {
    const int level =
        TEST_DIFFICULTIES[size_t(difficulty.Step(next, static_cast<int>(TEST_DIFFICULTIES.size())))];
    // The name follows the level, not the picker's index. If the list held levels 1 and 3, index 1
    // would give level 3 and so name 2.
    difficulty.value->Set(DIFFICULTY_NAMES[size_t(level - 1)]);
}

}  // namespace game
