/*
 * Turns a tap in the modes list into a stored format number and a change of scene. The scroll
 * controller makes the entries, each cell hands its id back through a callback, and the manager
 * writes that id to PREFS_MATCH_FORMAT and loads the loading scene. There TeamLoading reads the
 * number again and asks TeamSceneFor where to go. The preference is the only thing passed between
 * the scenes, so it has to be written before the load. SavedGameChecker reads the same key to
 * decide whether a saved match belongs to the format being set up.
 */
#include "game/screens/home/modes.h"

#include "engine/host/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "game/match/play/core/misc_manager.h"
#include "game/records/data/game_data.h"
#include "game/records/scene_names.h"
#include "game/screens/home/home_ui_manager.h"

namespace game {
namespace {

using namespace GameData;

/// The formats with a set-up scene of their own. The rest go to the quick match.
constexpr std::pair<int, std::string_view> TEAM_SCENES[] = {
    {PLC, "SceneTeamSel_PLC"},
    {PPL, "SceneTeamSel_PPL"},
    {BSL, "SceneTeamSel_BSL"},
    {APL, "SceneTeamSel_APL"},
    {WORLD_CUP_50, "SceneTeamSel_WORLD_CUP_50"},
    {WORLD_CUP_20, "SceneTeamSel_WORLD_CUP_20"},
    {ASIA_CUP, "SceneTeamSel_ASIA_CUP"},
    {CHALLENGES, "SceneChallenges"},
    {NET_PRACTICE, "NetPracticeScene"},
    {COF, "SceneTeamSel_COF"},
    {AUCTION_PLC, "KVR_PLCAuction"},
    {LIVE_EVENTS, "SceneEvents"},
    {MY_CAREER_MATCH, "SceneMyCareer"},
    {MULTIPLAYER_SCORE, "SceneTeamSel_MultiplayerScore"},
    {ODI_SERIES, "SceneTeamSel_ODISeries"},
    {NEWWORLDCUP50, "SceneTeamSel_NEWWORLDCUP50"},
};

// Decides only how a cell looks. What a tap on it does is settled separately in OnModeSelected.
constexpr int COMING_SOON[] = {TEST, GULLY_CRICKET, AUCTION_PLC, LEGENDS_CUP};

}  // namespace

REGISTER_CONTROLLER(ModesCellView);
REGISTER_CONTROLLER(ModesManager);
REGISTER_CONTROLLER(ModesScrollController);
REGISTER_CONTROLLER(TeamLoading);
REGISTER_CONTROLLER(SavedGameChecker);

// A listed format whose scene is missing runs on through the loop and ends at the quick match,
// just like a format with no row. That last answer is not tested here, which is why TeamLoading
// tests the result once more.
std::string_view TeamSceneFor(int matchFormatId) {
    for (const auto& [format, scene] : TEAM_SCENES) {
        // A loader aimed at a scene that does not exist would leave the player on it for good.
        if (format == matchFormatId && Scenes::Exists(scene)) return scene;
    }
    return scenes::TEAM_SEL_QUICK_MATCH;
}

void ModesCellView::OnBind() {
    OnClick("", &ModesCellView::CellButton_OnClick);
}

// Cells are recycled, so this one may still show another entry. Both branches below therefore set
// both labels, and the grey look is assigned either way; a state set in one direction only would
// linger on the next mode.
void ModesCellView::SetData(const ModesCellData& data) {
    _data = data;
    modeId = data.matchFormatId;
    modeNameText->Set(data.modeName);
    buttonMode->SetPicture(data.spritePath);
    const bool comingSoon = std::ranges::find(COMING_SOON, modeId) != std::end(COMING_SOON);
    // A mode still to come keeps its tap, for the message, but looks asleep.
    buttonMode->node->Require<Widget>()->grey = comingSoon;
    if (comingSoon) {
        NewLabel->SetActive(false);
        ComingSoon->SetActive(true);
    } else {
        ComingSoon->SetActive(false);
        NewLabel->SetActive(modeId == ODI_SERIES);
    }
}

void ModesCellView::CellButton_OnClick() {
    if (cellButtonClicked) cellButtonClicked(modeId);
}

void ModesManager::OnModeSelected(int matchFormatId) {
    switch (matchFormatId) {
        case TEST:
        case GULLY_CRICKET:
            if (const Ref<HomeUIManager> home = HomeUIManager::Find())
                home->ShowMsgPopUp("THIS MODE WILL BE AVAILABLE IN THE UPCOMING UPDATES!", true);
            return;
        case CHALLENGES:
        case NET_PRACTICE:
        case ODI_SERIES:
            // Stored before the load, because TeamLoading picks the scene from it.
            Preferences::SetInt(PREFS_MATCH_FORMAT, matchFormatId);
            return Scenes::Load(scenes::LOADING_TEAMS);
        case AUCTION_PLC:
            Preferences::SetInt(PREFS_MATCH_FORMAT, TEST);
            return Scenes::Load(scenes::LOADING_TEAMS);
        default: return;
    }
}

void ModesScrollController::OnEnable() {
    // The screen can be enabled many times, but the entries are built once; without this test each
    // return would add them all again.
    if (!_data.empty()) return;
    for (const int id : KVR_MODES) {
        if (id == CHALLENGES || id == NET_PRACTICE) continue;
        // Format numbers start at 1 and names at index 0: id 3 takes the name at index 2 and, with
        // the default path, the picture "UI/icons/mode_3". An id of 0 would wrap to a huge index.
        _data.push_back({.matchFormatId = id,
                         .modeName = MATCH_FORMAT_NAMES[size_t(id - 1)],
                         .spritePath = fmt::format("{}/icons/mode_{}", resourcesPath, id)});
    }
    myScroller->ReloadData();
}

Ref<ListCell> ModesScrollController::CellFor(RecycledList& list, int dataIndex, int) {
    const Ref<ModesCellView> cell = CellOf<ModesCellView>(list, dataIndex);
    cell->cellButtonClicked = [this](int id) { CellViewSelected(id); };
    return cell;
}

void ModesScrollController::CellViewSelected(int id) {
    MiscManager::PlayButtonClickSound();
    modesManager->OnModeSelected(id);
}

void TeamLoading::OnStart() {
    const std::string_view scene = TeamSceneFor(Preferences::GetInt(PREFS_MATCH_FORMAT, QUICK_MATCH));
    // Without even the quick match to go to, the road ends back home rather than on a loader for good.
    Scenes::Load(Scenes::Exists(scene) ? scene : scenes::HOME);
}

void SavedGameChecker::OnBind() {
    OnClick("continue", &SavedGameChecker::OnYes);
    OnClick("discard", &SavedGameChecker::OnNo);
}

// Either the window opens and waits for a button, or the "no" callback runs before this returns,
// so the caller must be ready for it at once. On that direct route nothing is deleted, unlike in
// OnNo.
void SavedGameChecker::CheckSavedGames(LOAD_SAVED_GAMES_CALLBACK yes, LOAD_SAVED_GAMES_CALLBACK no) {
    yesCallback = std::move(yes);
    noCallback = std::move(no);
    matchState = matchStateSaver.LoadMatchState();
    if (!matchState) {
        if (noCallback) noCallback();
        return;
    }
    currentMatchFormatId = Preferences::GetInt(PREFS_MATCH_FORMAT, QUICK_MATCH);
    // A save of another version still opens the window, but with the continue button off, which
    // leaves discarding.
    continueGameButton->interactable = matchState->version == SAVED_XML_TAG;
    if (matchState->version != SAVED_XML_TAG) LogInfo("The saved match is of another version");
    const bool saved = std::ranges::any_of(matchState->match, [&](const MatchState::Format& format) {
        return format.id == currentMatchFormatId;
    });
    if (saved) {
        loadSavedGameWindow->SetActive(true);
    } else if (noCallback) {
        noCallback();
    }
}

void SavedGameChecker::OnYes() {
    matchStateSaver.SetLoadMatch(true);
    // The blank iterator is never compared: without a state the test below stops at its first
    // half.
    const auto entry =
        matchState ? std::ranges::find(matchState->match, currentMatchFormatId, &MatchState::Format::id)
                   : std::vector<MatchState::Format>::iterator();
    if (!matchState || entry == matchState->match.end()) return OnNo();
    // Team types and scene data are written before the callback, so whatever it starts can read
    // them.
    Preferences::SetString(PREFS_LAST_SEL_PLAYER_TEAM_TYPE, entry->player_team_type);
    Preferences::SetString(PREFS_LAST_SEL_OPPONENT_TEAM_TYPE, entry->opponent_team_type);
    MatchStateSaver::WriteGameSceneData(*entry);
    if (yesCallback) yesCallback();
}

// Also where OnYes ends when the entry is gone. The removal works on the loaded state, so it has
// to be saved back to last.
void SavedGameChecker::OnNo() {
    MatchStateSaver::RemoveCurrentMatchData(matchState);
    matchStateSaver.SaveMatchState(matchState);
    loadSavedGameWindow->SetActive(false);
    if (noCallback) noCallback();
}

}  // namespace game
