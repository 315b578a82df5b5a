/*
 * Lets the user pick a stadium, by unlocking it for good or renting it for one match, and set the
 * pitch and the time. The list controller builds its entries from the stadium table and sends a
 * cell's click to the screen, which picks an unlocked stadium or offers to unlock a locked one.
 * Each frame the screen also reads which stadium rests in the middle and sets the rent and the
 * pitch arrows by it. Choices go to preferences, which must be written before the squad's loader
 * is opened.
 */
#include "game/screens/offline/select_stadium_manager.h"

#include <fmt/format.h>

#include "base/strings.h"
#include "engine/host/preferences.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "game/match/play/core/misc_manager.h"
#include "game/match/play/scoring/preference_utility.h"
#include "game/match/show/hud/stats_menu.h"
#include "game/player/data/my_xml_prefs.h"
#include "game/records/data/game_data.h"
#include "game/records/data/look_tables.h"
#include "game/records/data/offline_setup_rules.h"
#include "game/records/scene_names.h"

namespace game {

REGISTER_CONTROLLER(StadiumCellView);
REGISTER_CONTROLLER(StadiumScrollController);
REGISTER_CONTROLLER(StadiumStoreManager);
REGISTER_CONTROLLER(SelectStadiumManager);

namespace {

using namespace GameData;

// Ids, not names, of the stadiums whose cell carries the new label.
constexpr std::array NEW_STADIUMS{"22", "3", "12", "13"};
// In the order of ODI_PITCH_TYPES, since one position indexes both; a type added there needs a
// picture here.
constexpr std::array PITCH_PICTURES{"UI/Pitches/green", "UI/Pitches/dead", "UI/Pitches/dusty"};
constexpr int PITCH_COUNT = static_cast<int>(ODI_PITCH_TYPES.size());
constexpr int TIME_COUNT = static_cast<int>(ODI_TIME.size());
// How far past the scroll position the list is read to find the centred cell. At position 0 the
// point is 500, which is 175 past the padding of 325 and so in the first cell; one cell further
// on, 825 falls in the second.
constexpr float READING_POINT = 500;

void Sound() {
    MiscManager::PlayButtonClickSound();
}

// Reads the balance anew at each call, so nothing here has to be kept in step after coins are
// spent.
int Coins() {
    return MyXMLPrefs().GetPrefsCoins();
}

}  // namespace

// The cell

void StadiumCellView::OnBind() {
    // Added once for the life of the cell; what changes as the cell is reused is
    // cellButtonClicked.
    node->Require<Button>()->clicked.Add(this, &StadiumCellView::CellButton_OnClick);
}

// Cells are reused for other stadiums, so each part is set both ways, shown or hidden, and nothing
// of the former stadium remains.
void StadiumCellView::SetData(const StadiumCellData& data) {
    _data = data;
    stadiumId = data.stadiumId;
    isUnlocked = data.isUnlocked;
    stadiumName->Set(data.stadiumName);
    buttonUnlock->SetActive(!data.isUnlocked);
    NewLabel->SetActive(std::ranges::count(NEW_STADIUMS, stadiumId) > 0);
    stadiumPic->SetPicture(data.spritePath);
}

void StadiumCellView::RefreshCellView() {
    // Asks the stored unlocks instead of the cell's own copy of the data, which an unlock does not
    // change.
    buttonUnlock->SetActive(!SelectStadiumManager::IsStadiumUnlocked(stadiumId));
}

void StadiumCellView::CellButton_OnClick() {
    // Calling an empty std::function would throw, and a cell has no callback until CellFor gives
    // it one.
    if (cellButtonClicked) cellButtonClicked(stadiumId);
}

// The list

// Padded by a cell at each end, so that the first and the last stadium can come to the middle.
void StadiumScrollController::OnBind() {
    myScroller->paddingBefore = myScroller->paddingAfter = CELL_LENGTH;
}

void StadiumScrollController::OnStart() {
    // The format has to be known before InitData, which filters the stadiums by it.
    matchFormat = Preferences::GetInt(PREFS_MATCH_FORMAT, QUICK_MATCH);
    InitData();
}

// Rebuilds the entries from nothing, so it can be called again without doubling them.
void StadiumScrollController::InitData() {
    _data.clear();
    // An entry's position here is the index that ReadCentredStadium passes to RentFor, so changing
    // the order or the filter also changes which rent a stadium gets.
    for (const auto& [id, name] : intl_stadiumsdata) {
        // This one format is played at two stadiums only.
        if (matchFormat == NEWWORLDCUP50 && id != "15" && id != "16") continue;
        // The title is for display, while the picture's path keeps the table's own name: a name
        // "abc" gives "UI/Stadiums/abc". The lock flag starts false and is turned by
        // UpdateUnlockStatusToList.
        _data.push_back({id, StadiumNameTitle(name), false, resourcesPath + name});
    }
    myScroller->SetSource(this);
    myScroller->ReloadData();
}

Ref<ListCell> StadiumScrollController::CellFor(RecycledList& list, int dataIndex, int /*cellIndex*/) {
    list.SetInertia(true);
    const Ref<ListCell> cell = list.Recycle(stadiumCellViewPrefab);
    const Ref<StadiumCellView> view = cell->node->Require<StadiumCellView>();
    if (dataIndex >= 0 && dataIndex < Count()) view->SetData(_data[size_t(dataIndex)]);
    // The cell passes its current stadiumId when clicked, so the same callback serves whichever
    // stadium it shows.
    view->cellButtonClicked = [this](const std::string& id) { CellViewSelected(id); };
    return cell;
}

void StadiumScrollController::CellViewSelected(const std::string& stadiumId) {
    // The pointer is null until the screen's OnBind has set it.
    if (selStadiumManager) selStadiumManager->OnStadiumSelected(stadiumId);
}

std::string StadiumScrollController::GetStadiumIdFromIndex(int index) const {
    // An index outside the list, such as -1 for no cell, gives an empty id.
    return index >= 0 && index < Count() ? _data[size_t(index)].stadiumId : "";
}

// Keeps the entries in step with an unlock, so that a cell filled later by SetData shows no lock.
void StadiumScrollController::UpdateUnlockStatusToList(const std::string& stadiumId) {
    for (StadiumCellData& entry : _data) {
        if (entry.stadiumId == stadiumId) entry.isUnlocked = true;
    }
}

void StadiumScrollController::OnDestroy() {
    // The list may outlive this controller and must not go on asking a destroyed source for cells.
    if (myScroller) myScroller->SetSource(nullptr);
}

// The coin panel

void StadiumStoreManager::OnBind() {
    OnClick("notEnough/store", &StadiumStoreManager::OpenCoinsPanel);
    OnClick("coinPanel/close", &StadiumStoreManager::CloseCoinsPanel);
}

// Opens in place of the not-enough message, so the back key then meets only the coin panel.
void StadiumStoreManager::OpenCoinsPanel() {
    Sound();
    PanelNotEnough->SetActive(false);
    PanelCoins->SetActive(true);
}

void StadiumStoreManager::CloseCoinsPanel() {
    Sound();
    PanelCoins->SetActive(false);
}

// The screen

void SelectStadiumManager::OnBind() {
    // Gives the list its way back to the screen; without it clicks on the cells would be dropped.
    stadiumScrollController->selStadiumManager = this;
    OnClick("page/next", &SelectStadiumManager::LoadSquadManagement);
    OnClick("page/rentButton", &SelectStadiumManager::RentStadium);
    OnClick("page/back", &SelectStadiumManager::LoadPreviousScene);
    OnClick("unlock/yes", &SelectStadiumManager::OnUnlockYesClicked);
    OnClick("unlock/no", &SelectStadiumManager::CloseUnlockStadiumPopup);
    OnClick("unlock/close", &SelectStadiumManager::CloseUnlockStadiumPopup);
    OnClick("rent/yes", &SelectStadiumManager::OnRentYesSelected);
    OnClick("rent/no", &SelectStadiumManager::CloseRentStadiumPopup);
    OnClick("rent/close", &SelectStadiumManager::CloseRentStadiumPopup);
    OnClick("notEnough/close", &SelectStadiumManager::CloseNotEnoughPopup);
    OnClick("pitch/higher", &SelectStadiumManager::OnPitchTypeNextClicked);
    OnClick("pitch/lower", &SelectStadiumManager::OnPitchTypePrevClicked);
    OnClick("time/higher", &SelectStadiumManager::OnMatchTimeNextClicked);
    OnClick("time/lower", &SelectStadiumManager::OnMatchTimePrevClicked);
}

void SelectStadiumManager::OnStart() {
    // Stored pitch types count from 1 and the picker's positions from 0, so a stored 1 becomes
    // position 0.
    pitchType.index = Preferences::GetInt(PREFS_PITCH_TYPE, PITCH_GREEN) - 1;
    // Brings the position into range before it indexes the names and pictures below, and turns off
    // the arrow that would leave the range. A stored 0 gives -1 and is raised to 0; a type past
    // the end is lowered to the last.
    if (pitchType.index >= PITCH_COUNT - 1) {
        pitchType.index = PITCH_COUNT - 1;
        pitchType.higher->interactable = false;
        pitchType.lower->interactable = true;
    } else if (pitchType.index <= 0) {
        pitchType.index = 0;
        pitchType.lower->interactable = false;
        pitchType.higher->interactable = true;
    }
    // The time shown first is always the day, whatever was stored.
    matchTime.index = 0;
    matchTime.lower->interactable = false;
    matchTime.higher->interactable = true;
    pitchType.value->Set(PITCH_TYPE_NAMES[size_t(pitchType.index)]);
    matchTime.value->Set(MATCHTIME_NAMES.at(ODI_TIME[0]));
    ShowTimeSprite(0);
    PitchSprite->SetPicture(PITCH_PICTURES[size_t(pitchType.index)]);
    // The starting rent, shown until the first centred stadium brings its own.
    rentAmount->Set(RENT_COINS);
    UpdateTopBar();
}

void SelectStadiumManager::OnUpdate() {
    ReadCentredStadium();
    if (!Input::WasKeyReleased(BACK_KEY)) return;
    // One press closes one thing: the popups are tried first, then the coin panel, and the screen
    // is left only when none is open.
    if (PanelUnlockStadiumPopup->IsActive()) return CloseUnlockStadiumPopup();
    if (PanelRentStadium->IsActive()) return CloseRentStadiumPopup();
    if (PanelNotEnoughCoinsPopup->IsActive()) return CloseNotEnoughPopup();
    if (PanelCoins->IsActive()) return PanelCoins->SetActive(false);
    LoadPreviousScene();
}

void SelectStadiumManager::ReadCentredStadium() {
    RecycledList& list = *stadiumScrollController->myScroller;
    // A list still moving is not read, so stadiums that merely pass the middle change nothing.
    if (!PanelStadiums->IsActive() || list.IsScrolling()) return;
    const int index = list.CellIndexAt(list.ScrollPosition() + READING_POINT);
    stadiumIndex = index;
    // The buttons are reset only when another stadium comes to rest. Without this test the next
    // frame would hide the Next that OnStadiumSelected has just shown.
    if (index == oldIndex) return;
    // Remembered even when it is negative, so coming back to the same stadium from an empty spot
    // counts as a new one.
    oldIndex = index;
    if (index < 0) return;
    curStadiumId = stadiumScrollController->GetStadiumIdFromIndex(index);
    // The list's own test knows no unlocks, so a newly centred stadium is always offered for rent.
    NextButton->SetActive(false);
    RentButton->SetActive(true);
    RENT_COINS = offline::RentFor(index);
    rentAmount->Set(RENT_COINS);
    // A stadium with a fixed pitch takes both arrows away; moving on to another gives them back.
    const bool pitchIsFree = !offline::HasFixedPitch(curStadiumId);
    pitchType.higher->interactable = pitchType.lower->interactable = pitchIsFree;
}

// Reads preferences alone, so a cell can ask without knowing the screen.
bool SelectStadiumManager::IsStadiumUnlocked(const std::string& stadiumId) {
    return std::ranges::count(Preferences::GetStringArray(PREFS_STADIUMS_UNLOCKSTATUS), stadiumId) > 0;
}

// A click on a locked stadium leads to the unlock question and selects nothing. On an unlocked one
// it stores the choice and puts Next in place of Rent.
void SelectStadiumManager::OnStadiumSelected(const std::string& stadiumId) {
    if (!IsStadiumUnlocked(stadiumId)) return CheckIfCoinsAvailable(stadiumId);
    Preferences::SetString(PREFS_SELECTED_STADIUM, stadiumId);
    NextButton->SetActive(true);
    RentButton->SetActive(false);
}

void SelectStadiumManager::CheckIfCoinsAvailable(const std::string& stadiumId) {
    // A balance equal to the cost is enough.
    if (Coins() < STADIUM_COINS_COST)
        return ShowCoinsNotEnoughtPopup(
            "NOT ENOUGH COINS TO UNLOCK THIS STADIUM ! VISIT STORE TO BUY SOME COINS...");
    ShowUnlockStadiumPopup(stadiumId);
}

void SelectStadiumManager::ShowUnlockStadiumPopup(const std::string& stadiumId) {
    // Kept until the answer, because the list may be moved while the question is open and the
    // centred stadium may then be another.
    curUnlockStadiumId = stadiumId;
    // The id is looked for first, since at() throws for one that is not in the table.
    const std::string name = intl_stadiumsdata.contains(stadiumId) ? intl_stadiumsdata.at(stadiumId) : "";
    unlockMessage->Set(fmt::format("UNLOCK {} FOR GOOD?", StadiumNameTitle(name)));
    PanelUnlockStadiumPopup->SetActive(true);
}

void SelectStadiumManager::ShowCoinsNotEnoughtPopup(const std::string& msg) {
    txtNotEnoughCoinsMsg->Set(msg);
    PanelNotEnoughCoinsPopup->SetActive(true);
}

void SelectStadiumManager::ShowRentStadiumPopup() {
    rentMessage->Set(fmt::format("RENT THIS STADIUM FOR THE COMING MATCH?"));
    PanelRentStadium->SetActive(true);
}

void SelectStadiumManager::OnUnlockYesClicked() {
    Sound();
    if (Coins() < STADIUM_COINS_COST) return;
    MyXMLPrefs().DeductCoins(STADIUM_COINS_COST);
    UpdateTopBar();
    CloseUnlockStadiumPopup();
    // The unlock is stored before the visible cells are refreshed, because RefreshCellView reads
    // it from preferences. The list's entries are changed too, for cells that are filled later.
    UpdateUnlockedStadiumInPrefs(curUnlockStadiumId);
    stadiumScrollController->UpdateUnlockStatusToList(curUnlockStadiumId);
    stadiumScrollController->myScroller->RefreshVisibleCells();
}

void SelectStadiumManager::UpdateUnlockedStadiumInPrefs(const std::string& stadiumId) {
    std::vector<std::string> slots = Preferences::GetStringArray(PREFS_STADIUMS_UNLOCKSTATUS);
    // RecordUnlock works on the local slots, so the array is stored only after it; the text it
    // returns goes under a key of its own.
    Preferences::SetString(S_UNLOCKED_STADIUM_IDS, offline::RecordUnlock(slots, stadiumId));
    Preferences::SetStringArray(PREFS_STADIUMS_UNLOCKSTATUS, slots);
}

void SelectStadiumManager::RentStadium() {
    // The balance is tested before the question is asked, against the rent of the centred stadium.
    if (Coins() < RENT_COINS)
        return ShowCoinsNotEnoughtPopup(
            "NOT ENOUGH COINS TO RENT THIS STADIUM ! VISIT STORE TO BUY SOME COINS...");
    ShowRentStadiumPopup();
}

// Rents the centred stadium for the coming match: it becomes the selected one, but no unlock is
// recorded. The screen is then left at once, with no need of Next.
void SelectStadiumManager::OnRentYesSelected() {
    PreferenceUtility::DeductCoins(RENT_COINS);
    Preferences::SetString(PREFS_SELECTED_STADIUM, curStadiumId);
    LoadSquadManagement();
}

void SelectStadiumManager::CloseUnlockStadiumPopup() {
    Sound();
    PanelUnlockStadiumPopup->SetActive(false);
}

void SelectStadiumManager::CloseRentStadiumPopup() {
    Sound();
    PanelRentStadium->SetActive(false);
}

void SelectStadiumManager::CloseNotEnoughPopup() {
    Sound();
    PanelNotEnoughCoinsPopup->SetActive(false);
}

void SelectStadiumManager::StepPitch(bool next) {
    Sound();
    const int index = pitchType.Step(next, PITCH_COUNT);
    // The position gives a type and the type, counted from 1, gives the name: type 1 shows the
    // name at 0. The picture below is taken by position instead.
    pitchType.value->Set(PITCH_TYPE_NAMES[size_t(ODI_PITCH_TYPES[size_t(index)] - 1)]);
    Preferences::SetInt(PREFS_PITCH_TYPE, ODI_PITCH_TYPES[size_t(index)]);
    PitchSprite->SetPicture(PITCH_PICTURES[size_t(index)]);
}

void SelectStadiumManager::StepTime(bool next) {
    Sound();
    const int index = matchTime.Step(next, TIME_COUNT);
    matchTime.value->Set(MATCHTIME_NAMES.at(ODI_TIME[size_t(index)]));
    Preferences::SetInt(PREFS_MATCH_TIME, ODI_TIME[size_t(index)]);
    ShowTimeSprite(index);
}

void SelectStadiumManager::ShowTimeSprite(int index) {
    for (size_t i = 0; i < matchTimeON.size(); ++i) {
        // Each picture holds a lit and an unlit child, and just one of the two is shown.
        matchTimeON[i]->Find("on")->SetActive(int(i) == index);
        matchTimeON[i]->Find("off")->SetActive(int(i) != index);
    }
}

void SelectStadiumManager::LoadSquadManagement() {
    Preferences::SetInt(
        PREFS_PITCH_TYPE,
        offline::PitchOnLeaving(curStadiumId, Preferences::GetInt(PREFS_PITCH_TYPE, PITCH_DEAD)));
    // Stored again on leaving, because OnStart shows the first time without writing it. A user who
    // never touches the arrows would otherwise play at the time stored earlier.
    Preferences::SetInt(PREFS_MATCH_TIME, ODI_TIME[size_t(matchTime.index)]);
    Scenes::Load(scenes::LOADING_SQUAD);
}

// A quick match goes back to its team page, other formats to their fixtures. When there is no such
// scene the call does nothing and the screen stays open.
void SelectStadiumManager::LoadPreviousScene() {
    const int format = Preferences::GetInt(PREFS_MATCH_FORMAT, QUICK_MATCH);
    const std::string_view scene =
        format == QUICK_MATCH ? scenes::TEAM_SEL_QUICK_MATCH : FixturesSceneOf(format);
    // The fixtures scenes of the cups and leagues are not built here.
    if (!scene.empty() && Scenes::Exists(scene)) Scenes::Load(std::string(scene));
}

void SelectStadiumManager::PrintUnlockedStadiums() const {
    for (const std::string& slot : Preferences::GetStringArray(PREFS_STADIUMS_UNLOCKSTATUS))
        LogInfo("{} #", slot);
}

void SelectStadiumManager::UpdateTopBar() {
    coins->Set(Coins());
}

}  // namespace game
