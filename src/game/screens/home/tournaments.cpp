/*
 * Runs the tournament list from tap to purchase. A tapped cell calls back into its scroll
 * controller, which asks OfferFor what the tap should lead to and has the page show the matching
 * pop-up or message. Accepting the unlock pop-up makes the page charge the coins, record the
 * unlock and refresh the list. The stored unlock list decides what counts as unlocked, and the
 * list's own entries are copies that must be updated alongside it. The page and the scroll
 * controller share the selected format id, which has to be set before the purchase is confirmed.
 */
#include "game/screens/home/tournaments.h"

#include "base/strings.h"
#include "engine/host/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "game/match/play/core/misc_manager.h"
#include "game/match/play/scoring/preference_utility.h"
#include "game/player/data/my_xml_prefs.h"
#include "game/records/data/game_data.h"
#include "game/records/scene_names.h"
#include "game/screens/home/home_ui_manager.h"
#include "game/screens/home/topbar_manager.h"

namespace game {
namespace {

using namespace GameData;

// Pairs a format with the preference that flags it as unlocked. A format without a row here gets
// no flag, though it can still be recorded in the stored unlock list.
constexpr std::pair<int, const char*> UNLOCK_KEYS[] = {
    {ASIA_CUP, S_PREFS_ASIA_CUP_UNLOCKED},
    {PLC, S_PREFS_PLC_UNLOCKED},
    {PPL, S_PREFS_PPL_UNLOCKED},
    {BSL, S_PREFS_BSL_UNLOCKED},
    {APL, S_PREFS_APL_UNLOCKED},
    {CHAMPIONS_LEAGUE, S_PREFS_CHAMPIONS_LEAGUE_UNLOCKED},
    {COF, S_PREFS_COF_UNLOCKED},
    {KNOCKOUT_CUP, S_PREFS_KNOCKOUT_UNLOCKED},
    {WORLD_CUP_20, S_PREFS_WORLD_CUP_20_UNLOCKED},
    {WORLD_CUP_50, S_PREFS_WORLD_CUP_50_UNLOCKED},
};

// Format ids count from 1 and the table from 0, so id 1 reads entry 0. An id of 0 would wrap round
// to a huge index, so callers must pass a real format.
int CostOf(int formatId) {
    return FORMATS_UNLOCK_COST[size_t(formatId - 1)];
}

std::string FormatName(int formatId) {
    return MATCH_FORMAT_NAMES[size_t(formatId - 1)];
}

}  // namespace

REGISTER_CONTROLLER(TournamentCellView);
REGISTER_CONTROLLER(TournamentScrollController);
REGISTER_CONTROLLER(TournamentsManager);
REGISTER_CONTROLLER(TournamentTeamCellView);
REGISTER_CONTROLLER(TournamentTeamScrollController);

namespace tournaments {

// The order of the tests matters: the two formats that come later give their message even if the
// unlock list holds them, and an unlocked format is never offered again.
Offer OfferFor(int formatId, int level, int coins, bool unlocked) {
    if (formatId == CHAMPIONS_LEAGUE || formatId == KNOCKOUT_CUP) return Offer::ComingLater;
    // What is bought once is not sold again.
    if (unlocked) return Offer::Nothing;
    const int cost = CostOf(formatId);
    switch (formatId) {
        // This one depends on level alone; neither its cost nor the player's coins are looked at.
        case COF: return level >= COF_UNLOCK_LEVEL ? Offer::UnlockPopup : Offer::LevelMessage;
        case WORLD_CUP_20:
            // The level is tested before the coins, so a player below it gets no reaction at all,
            // however rich. At or above it, having exactly the cost is enough.
            if (level < WORLD_CUP_20_UNLOCK_LEVEL) return Offer::Nothing;
            return coins < cost ? Offer::NotEnoughPopup : Offer::UnlockPopup;
        case BSL:
        case APL:
        // Too few coins here means silence, where the default case opens the pop-up that points to
        // the store.
        case WORLD_CUP_50: return coins >= cost ? Offer::UnlockPopup : Offer::Nothing;
        default: return coins < cost ? Offer::NotEnoughPopup : Offer::UnlockPopup;
    }
}

std::string UnlockQuestion(int formatId) {
    if (formatId == COF) return "DO YOU WISH TO UNLOCK KVR CLASH OF FANS LEAGUE NOW?";
    return fmt::format("WOULD YOU LIKE TO UNLOCK {} FOR {} COINS?", base::ToUpper(FormatName(formatId)),
                       CostOf(formatId));
}

std::string NotEnoughText(int formatId) {
    return fmt::format("TO UNLOCK {} YOU NEED {} COINS...\nPLEASE GO TO STORE FOR MORE OPTIONS!",
                       base::ToUpper(FormatName(formatId)), CostOf(formatId));
}

std::vector<std::string> UnlockSlots() {
    std::vector<std::string> slots = Preferences::GetStringArray(PREFS_TOURNAMENTS_UNLOCKSTATUS);
    // Pads a short or absent list with empty strings up to one slot a format. Taking the larger
    // size means a longer stored list is never cut, so no recorded id is lost.
    slots.resize(std::max(slots.size(), KVR_TOURNAMENT_FORMAT_IDS.size()));
    return slots;
}

bool IsUnlocked(int formatId) {
    const std::vector<std::string> slots = UnlockSlots();
    // Ids are stored as text, so the number is converted and compared as a whole string: 1 does
    // not match a slot holding "10".
    return std::ranges::find(slots, std::to_string(formatId)) != slots.end();
}

void RecordUnlock(int formatId) {
    std::vector<std::string> slots = UnlockSlots();
    const auto empty = std::ranges::find(slots, "");
    if (empty != slots.end()) *empty = std::to_string(formatId);
    Preferences::SetStringArray(PREFS_TOURNAMENTS_UNLOCKSTATUS, slots);
    // The server form is built by a call that is handed no list, so the new slots are stored
    // before it is made.
    Preferences::SetString(S_UNLOCKED_FORMAT_IDS,
                           PreferenceUtility::GetUnlockedTournamentIdsInServerFormat());
}

std::string PriceTag(int formatId, bool unlocked) {
    if (unlocked) return "<color=#5BE049>UNLOCKED</color>";
    const int cost = CostOf(formatId);
    // Still locked, and unlocked for nothing: the padlock and its price say the same.
    const std::string coins = cost == 0 ? "FREE TO UNLOCK" : fmt::format("{} COINS", cost);
    // These two formats show a level, so they are handled before the plain price. The first leaves
    // its cost out; the second joins both, and at a cost of 0 its tag ends in "+ FREE TO UNLOCK".
    if (formatId == COF) return fmt::format("LEVEL {}", COF_UNLOCK_LEVEL);
    if (formatId == WORLD_CUP_20) return fmt::format("LEVEL {} + {}", WORLD_CUP_20_UNLOCK_LEVEL, coins);
    return coins;
}

const char* UnlockKey(int formatId) {
    for (const auto& [format, key] : UNLOCK_KEYS) {
        if (format == formatId) return key;
    }
    // Callers must test for null before using the key, as SetTournamentUnlockStatus does.
    return nullptr;
}

}  // namespace tournaments

// A cell

void TournamentCellView::OnBind() {
    OnClick("", &TournamentCellView::CellButton_OnClick);
}

// Cells are reused for different formats while scrolling, so every widget is written afresh, the
// padlock included; anything skipped would keep the previous format's look.
void TournamentCellView::SetData(const TournamentCellData& data) {
    _data = data;
    tournamentNameText->Set(data.tournamentName);
    tournamentId = data.matchFormatId;
    isUnlocked = data.isUnlocked;
    buttonTournament->SetPicture(data.spritePath);
    Lock->SetActive(!isUnlocked);
    ShowBadges();
}

void TournamentCellView::RefreshCellView() {
    // Reads the stored list instead of _data, which is this cell's copy from when it was last
    // filled and does not learn of a later unlock.
    isUnlocked = tournaments::IsUnlocked(tournamentId);
    Lock->SetActive(!isUnlocked);
    ShowBadges();
}

// Must run after the padlock has been set from isUnlocked, because it overrides it: a format that
// comes later shows neither padlock nor price, only its badge.
void TournamentCellView::ShowBadges() {
    const bool later = tournamentId == GameData::CHAMPIONS_LEAGUE || tournamentId == GameData::KNOCKOUT_CUP;
    if (later) Lock->SetActive(false);
    ComingSoon->SetActive(later);
    cost->Set(later ? "" : tournaments::PriceTag(tournamentId, isUnlocked));
}

void TournamentCellView::CellButton_OnClick() {
    if (cellButtonClicked) cellButtonClicked(tournamentId);
}

// The list

void TournamentScrollController::OnStart() {
    _data.clear();
    for (const int id : KVR_TOURNAMENT_FORMAT_IDS) {
        _data.push_back({.matchFormatId = id,
                         .tournamentName = FormatName(id),
                         .isUnlocked = IsTournamentUnlocked(id),
                         .spritePath = fmt::format("{}/icons/tournament_{}", resourcesPath, id)});
    }
    // The reload comes after _data is complete, since the cells are filled from it.
    myScroller->ReloadData();
}

bool TournamentScrollController::IsTournamentUnlocked(int formatId) const {
    return tournaments::IsUnlocked(formatId);
}

Ref<ListCell> TournamentScrollController::CellFor(RecycledList& list, int dataIndex, int) {
    const Ref<TournamentCellView> cell = CellOf<TournamentCellView>(list, dataIndex);
    // Set each time a cell is handed out. It captures this controller, which therefore has to
    // outlive any tap on the cell.
    cell->cellButtonClicked = [this](int id) { CellViewSelected(id); };
    return cell;
}

void TournamentScrollController::CellViewSelected(int id) {
    MiscManager::PlayButtonClickSound();
    IsUnlockPossible(id);
}

void TournamentScrollController::IsUnlockPossible(int formatId) {
    using enum tournaments::Offer;
    // Set before the offer is worked out, so the page knows the last tapped format even when the
    // tap leads to nothing.
    tournamentManager->curSelFormatId = formatId;
    switch (tournaments::OfferFor(formatId, PreferenceUtility::GetCurXPLevel(), MyXMLPrefs().GetPrefsCoins(),
                                  IsTournamentUnlocked(formatId))) {
        case ComingLater:
            return tournamentManager->ShowMsgPopup(
                "THIS TOURNAMENT WILL BE AVAILABLE IN THE UPCOMING UPDATES!");
        case LevelMessage:
            return tournamentManager->ShowMsgPopup(
                fmt::format("YOU NEED TO BE IN LEVEL {} TO UNLOCK THIS TOURNAMENT!", COF_UNLOCK_LEVEL));
        case UnlockPopup: return tournamentManager->ShowUnlockPopup(formatId);
        case NotEnoughPopup: return tournamentManager->ShowNotEnoughPopup(formatId);
        case Nothing: return;
    }
}

// Corrects the entries behind the list, so a cell filled later, when it scrolls into view, is
// right too. Cells already on show are brought up to date by RefreshScrollView.
void TournamentScrollController::UpdateUnlockStatusToList(int formatId) {
    for (TournamentCellData& entry : _data) {
        if (entry.matchFormatId == formatId) entry.isUnlocked = true;
    }
}

void TournamentScrollController::RefreshScrollView() {
    myScroller->RefreshVisibleCells();
}

// The page

TournamentsManager::TournamentsManager() = default;
// The header only forward-declares TopbarManager; defining these here means the reference to it is
// created and destroyed where the type is complete.
TournamentsManager::~TournamentsManager() = default;

void TournamentsManager::OnBind() {
    scrollController->tournamentManager = this;
    // The bar is looked up beside this page, under the same parent, and is tested before use.
    topBarManager = node->Parent()->Find<TopbarManager>("topBar");
    OnClick("PanelUnlockPopup/yes", &TournamentsManager::UnlockedYesClicked);
    OnClick("PanelUnlockPopup/no", &TournamentsManager::CloseUnlockPopup);
    OnClick("PanelUnlockPopup/close", &TournamentsManager::CloseUnlockPopup);
    OnClick("PanelNotEnoughPopup/ok", &TournamentsManager::CloseNotEnoughPopup);
    OnClick("PanelNotEnoughPopup/close", &TournamentsManager::CloseNotEnoughPopup);
}

void TournamentsManager::ShowUnlockPopup(int formatId) {
    txtUnlockMsg->Set(tournaments::UnlockQuestion(formatId));
    curSelFormatId = formatId;
    PanelUnlockPopup->SetActive(true);
}

void TournamentsManager::ShowNotEnoughPopup(int formatId) {
    txtNotEnoughMsg->Set(tournaments::NotEnoughText(formatId));
    PanelNotEnoughPopup->SetActive(true);
}

void TournamentsManager::ShowMsgPopup(const std::string& message) {
    // Without a home UI the message is dropped.
    if (const Ref<HomeUIManager> home = HomeUIManager::Find()) home->ShowMsgPopUp(message, true);
}

// The price was compared with the balance when the pop-up was offered and is not compared again
// here. The unlock must be stored before the list refresh, because the visible cells read the
// stored list again.
void TournamentsManager::UnlockedYesClicked() {
    // This format is earned by level, so no coins are taken and the bar has nothing new to show.
    if (curSelFormatId != GameData::COF) {
        PreferenceUtility::DeductCoins(CostOf(curSelFormatId));
        if (topBarManager) topBarManager->UpdateTopBar();
    }
    UpdateUnlockedTournamentsInPrefs(std::to_string(curSelFormatId));
    SetTournamentUnlockStatus(curSelFormatId);
    CloseUnlockPopup();
    scrollController->UpdateUnlockStatusToList(curSelFormatId);
    scrollController->RefreshScrollView();
}

void TournamentsManager::CloseUnlockPopup() {
    PanelUnlockPopup->SetActive(false);
}

void TournamentsManager::CloseNotEnoughPopup() {
    PanelNotEnoughPopup->SetActive(false);
}

bool TournamentsManager::IsUnlockPopupActive() const {
    return PanelUnlockPopup->IsActiveSelf();
}

bool TournamentsManager::IsNotEnoughPopupActive() const {
    return PanelNotEnoughPopup->IsActiveSelf();
}

void TournamentsManager::UpdateUnlockedTournamentsInPrefs(const std::string& id) {
    // Text that does not parse as a number records nothing.
    if (const std::optional<int> format = base::ParseInt(id)) tournaments::RecordUnlock(*format);
}

void TournamentsManager::SetTournamentUnlockStatus(int formatId) {
    if (const char* key = tournaments::UnlockKey(formatId)) Preferences::SetInt(key, 1);
}

void TournamentsManager::OnTournamentSelected(int matchFormatId) {
    // Accepts the ids from PLC to KNOCKOUT_CUP and COF, which is tested separately. The range
    // relies on the numeric order of those constants, so renumbering them changes what can be
    // selected.
    if ((matchFormatId < PLC || matchFormatId > KNOCKOUT_CUP) && matchFormatId != COF) return;
    // The chosen format travels to the next scene through preferences, so it is written before the
    // load.
    Preferences::SetInt(PREFS_MATCH_FORMAT, matchFormatId);
    Scenes::Load(scenes::LOADING_TEAMS);
}

// The pictures

void TournamentTeamCellView::OnBind() {
    OnClick("", &TournamentTeamCellView::CellButton_OnClick);
}

void TournamentTeamCellView::SetData(const TournamentTeamCellData& data) {
    _data = data;
    teamName->Set("");
    teamId = data.teamId;
    buttonTournament->SetPicture(data.spritePath);
}

void TournamentTeamCellView::CellButton_OnClick() {
    if (cellButtonClicked) cellButtonClicked(teamId);
}

void TournamentTeamScrollController::OnStart() {
    _data.clear();
    for (const int id : KVR_TOURNAMENT_FORMAT_IDS)
        _data.push_back({.spritePath = fmt::format("{}/icons/tournament_{}", resourcesPath, id)});
    myScroller->ReloadData();
}

Ref<ListCell> TournamentTeamScrollController::CellFor(RecycledList& list, int dataIndex, int) {
    const Ref<TournamentTeamCellView> cell = CellOf<TournamentTeamCellView>(list, dataIndex);
    cell->cellButtonClicked = [this](const std::string& id) { CellViewSelected(id); };
    return cell;
}

}  // namespace game
