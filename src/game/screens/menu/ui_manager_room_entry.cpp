// From the Play button to the matchmaking scene: modes, public and private rooms, and league mode.
#include "base/strings.h"
#include "engine/host/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/widgets.h"
#include "game/player/backend/backend_manager2.h"
#include "game/player/economy/squad_figures.h"
#include "game/player/online/lobby/match_preferences.h"
#include "game/records/data/game_data.h"
#include "game/records/data/utility.h"
#include "game/records/scene_names.h"
#include "game/screens/online/rooms/play_rooms_manager.h"
#include "game/screens/setup/starting_xi_ui_manager_ipl.h"
#include "game/screens/shell/back_key.h"
#include "game/screens/shell/menu_pages.h"
#include "game/screens/shell/menu_pop_ups.h"
#include "game/screens/shell/menu_rules.h"
#include "game/screens/shell/menu_shorthand.h"
#include "game/screens/shell/ui_manager.h"

namespace game {
namespace {

using namespace menu;

// Stored as 1 or 0. The member isIplModeSelected is separate and not touched here, so OpenIplMode
// and CloseIPLMode change both together.
void SetLeagueMode(bool chosen) {
    Preferences::SetInt(GameData::PREFS_KVR_NEW_MODE_IPL, chosen);
}

// A room past the end of the table has no minimum and so never counts as too strong. The
// comparison is strict: with a minimum of 70, a strength of 70 passes and 69 does not.
bool IsTeamTooWeakFor(int roomIndex) {
    const auto& rooms = Deck().storeCardData.matchMakingController_v1;
    return roomIndex < std::ssize(rooms) && Utility::getTeamStrength() < rooms[roomIndex].MinPlayerStrength;
}

}  // namespace

void UiManager::BindRoomEntry() {
    // Gives a panel's on-screen button and the back key the same action, so the two ways out
    // cannot drift apart. The button's path is looked up below the panel itself, which lets
    // several panels each have their own "back" or "close".
    const auto onLeave = [this](std::string_view button, BackLayer layer, Ref<Node> shown,
                                std::function<void()> leave) {
        shown->Find<Button>(button)->clicked.Add(this, leave);
        AnswerBackKey(layer, shown, leave);
    };
    onLeave("back", BackLayer::Modes, pages->playModesPanel, [this] { BackPressedFromModesPanel(); });
    onLeave("back", BackLayer::Rooms, pages->playRoomsPanel, [this] { BackPressedFromPlayPanel(); });
    onLeave("back", BackLayer::LeagueMode, pages->iplPanel, [this] { CloseIPLMode(); });
    onLeave("choice/close", BackLayer::RoomType, popUps->PanelRoomType,
            [this] { ShowSelectRoomTypePopup(false); });
    onLeave("close", BackLayer::CreateOrJoin, popUps->CreateOrJoinPopup,
            [this] { popUps->CreateOrJoinPopup->SetActive(false); });
    onLeave("close", BackLayer::JoinRoom, popUps->JoinRoomPoup, [this] { ShowJoinRoomPopup(false); });

    OnClick("home/play", &UiManager::PlayButtonPressed);
    OnClick("modes/online", [this] { ShowSelectRoomTypePopup(true); });
    OnClick("modes/franchise", &UiManager::IPLPlayButtonPressed);
    OnClick("roomType/public", [this] { SetPlayOnlineRoomType(PLAY_PUBLIC); });
    OnClick("roomType/private", [this] { SetPlayOnlineRoomType(PLAY_PRIVATE); });
    OnClick("createOrJoin/create", [this] { SetRoomDecision(CREATE_ROOM); });
    OnClick("createOrJoin/join", [this] { SetRoomDecision(JOIN_ROOM); });
    OnClick("joinRoom/enter", &UiManager::OnJoinRoomClicked);
}

// The kit opening flag is raised before the kit bag check and lowered by EnterModeSelectionPage,
// so it stays up while a warning holds the player back.
void UiManager::PlayButtonPressed() {
    isPlayButtonKitOpening = true;
    SetLeagueMode(false);
    if (const auto warning = KitBagWarning(Deck().totalKitSlotsEmpty(), Deck().isNoKitBagSlotRunning())) {
        return ShowMessagePopUp(*warning);
    }
    currentUserLocation = UILoc::play;
    cardsPageSource = "Play";
    EnterModeSelectionPage();
}

// The common way onto the modes page, from Play, from a deep link and from closing league mode. It
// hides the room type pop-up, so a caller that wants that pop-up must show it afterwards.
void UiManager::EnterModeSelectionPage() {
    pages->playModesPanel->Find<Text>("fee/amount")->Set(Deck().storeCardData.FranchiseLeagueFee());
    isPlayButtonKitOpening = false;
    ShowHomePanels(false);
    ResetKitBagPanels();
    Click();
    popUps->PanelRoomType->SetActive(false);
    topPanel->SetActive(true);
    pages->playModesPanel->SetActive(true);
}

void UiManager::BackPressedFromModesPanel() {
    Click();
    pages->playModesPanel->SetActive(false);
    OpenMainScreen();
}

// Returns true when the link has taken over the menu. An empty room id opens league mode, an id
// longer than a league id joins that private room, and anything else is refused.
bool UiManager::FollowDeepLink() {
    if (!BackendManager2::Instance->isFromDeepLink) return false;
    // Taken as a copy, so that it outlives the reset on the next line. The reset comes before the
    // id is judged, so a refused link is used up as well.
    const std::string roomId = BackendManager2::Instance->DeepLinkRoomId;
    BackendManager2::Instance->ResetDeepLinking();
    if (!roomId.empty() && roomId.size() <= RoomIdLength(true)) return false;

    EnterModeSelectionPage();
    if (roomId.empty()) {
        OpenIplMode();
        return true;
    }
    // The league mode would refuse the longer id.
    SetLeagueMode(false);
    ShowSelectRoomTypePopup(true);
    // Must follow ShowSelectRoomTypePopup, which hides this pop-up each time it runs.
    popUps->CreateOrJoinPopup->SetActive(true);
    popUps->ipJoinRoomId->SetValue(roomId);
    // Checks the id's length exactly, as if the player had typed it. The link still counts as
    // followed when that check fails.
    OnJoinRoomClicked();
    return true;
}

void UiManager::ShowSelectRoomTypePopup(bool enable) {
    Click();
    // Closing the pop-up in league mode leads back to the league page. OpenIplMode also empties
    // the teams and players picked so far.
    if (!enable && IsLeagueMode()) OpenIplMode();
    popUps->CreateOrJoinPopup->SetActive(false);
    popUps->JoinRoomPoup->SetActive(false);
    popUps->PanelRoomType->SetActive(enable);
}

// A private room needs a further choice, so its pop-up opens on top and nothing is closed yet.
// Values other than the two room types do nothing.
void UiManager::SetPlayOnlineRoomType(int roomType) {
    if (roomType == PLAY_PRIVATE) return popUps->CreateOrJoinPopup->SetActive(true);
    if (roomType != PLAY_PUBLIC) return;
    // A private room left behind must not catch the next public match.
    GameData::friendsRoomName.clear();
    EnterPlayRooms();
}

void UiManager::SetRoomDecision(int decision) {
    if (decision == JOIN_ROOM) return ShowJoinRoomPopup(true);
    if (decision != CREATE_ROOM) return;
    // The id is drawn to suit the current mode, because OnJoinRoomClicked measures a typed id by
    // the same mode.
    GameData::friendsRoomName = DrawRoomId(IsLeagueMode());
    EnterPlayRooms();
}

void UiManager::ShowJoinRoomPopup(bool enable) {
    // Cleared on opening and on closing, so an earlier wrong id leaves no mark on the next try.
    popUps->WrongRoomIDIndication->SetActive(false);
    popUps->JoinRoomPoup->SetActive(enable);
    if (enable) popUps->ipJoinRoomId->Focus();
}

void UiManager::OnJoinRoomClicked() {
    const std::string_view roomId = Trim(popUps->ipJoinRoomId->Value());
    if (roomId.size() != RoomIdLength(IsLeagueMode())) return popUps->WrongRoomIDIndication->SetActive(true);
    // Set before the fee and strength checks, so it remains when they stop the entry; choosing a
    // public room clears it.
    GameData::friendsRoomName = roomId;
    // A joined room uses the terms of room 0, whatever room its creator chose.
    PlayEnterInRoom(0, true);
}

// Hides both pages that can lead here, the modes page and the league page, so it need not know
// which one was open.
void UiManager::EnterPlayRooms() {
    popUps->PanelRoomType->SetActive(false);
    pages->iplPanel->SetActive(false);
    pages->playModesPanel->SetActive(false);
    Click();
    ShowRooms(/*isFtue=*/false);
    currentUserLocation = UILoc::play;
    Report(E_EVENT_NAME::Modes, "RandomMatch");
}

void UiManager::ShowRooms(bool isFtue) {
    pages->playRoomsPanel->SetActive(true);
    pages->playRoomsPanel->GetInChildren<PlayRoomsManager>()->SetUpRooms(isFtue);
}

void UiManager::BackPressedFromPlayPanel() {
    Click();
    pages->playRoomsPanel->SetActive(false);
    // League players return through the league button's own handler, which opens the page afresh;
    // others find the modes page as they left it.
    isIplModeSelected ? IPLPlayButtonPressed() : pages->playModesPanel->SetActive(true);
}

void UiManager::IPLPlayButtonPressed() {
    ShowLoginHintOnce();
    isPlayButtonKitOpening = true;
    cardsPageSource = "iplMode";
    OpenIplMode();
}

void UiManager::OpenIplMode() {
    SetLeagueMode(true);
    isIplModeSelected = true;
    ShowLoadingPanel(false);

    CardBankManager& bank = Bank();
    // Both sides start blank each time the page opens, so no pick from an earlier visit carries
    // over.
    bank.IPL_PlayerSelectedTeam = bank.IPL_AITeamSelected = {};
    bank.IPL_playerSelectedPlayers = bank.IPL_AISelectedPlayers = {};

    ShowHomePanels(false);
    HideCardsPanels();
    pages->playModesPanel->SetActive(false);
    pages->playRoomsPanel->SetActive(false);
    // Shown afresh, the page publishes its side again.
    pages->iplPanel->SetActive(false);
    pages->iplPanel->SetActive(true);
}

void UiManager::CloseIPLMode() {
    // Does nothing unless the league page is showing, so a stray call cannot switch the mode off
    // or move the player to the modes page.
    if (!pages->iplPanel->IsActive()) return;
    pages->iplPanel->SetActive(false);
    SetLeagueMode(false);
    isIplModeSelected = false;
    EnterModeSelectionPage();
}

void UiManager::PlayIplWithCash() {
    const int fee = Deck().storeCardData.FranchiseLeagueFee();
    // ReduceGems both tests and pays: false means the fee was not taken, and the lobby stays
    // closed.
    if (!Deck().ReduceGems(fee)) return OpenNotEnoughCash(false);
    CloseIplPanelAndProceedToLobby();
}

// The league page stays up behind the room type pop-up; EnterPlayRooms hides it once the player
// goes on to the rooms.
void UiManager::CloseIplPanelAndProceedToLobby() {
    ShowLoadingPanel(false);
    if (pages->startingXiUiManagerIPL->isInReOrder()) pages->startingXiUiManagerIPL->ReOrderClicked();
    currentUserLocation = UILoc::play;
    ShowSelectRoomTypePopup(true);
}

void UiManager::PlayEnterInRoom(int roomIndex, bool checkForPopUp) {
    // Kept before any check, because UserClickedOkOnStrengthPopUp later enters this same room. An
    // index outside the room list throws at the fee lookup below.
    tempRoomIndex = roomIndex;
    // Coins equal to the fee are enough: with a fee of 500, 500 coins pass and 499 bring the
    // offer.
    if (Deck().Coins < Bank().allRoomsData.roomInfos.at(roomIndex).entryFee)
        return OfferCoinsForRoom(roomIndex);
    // League mode skips the strength test, since its teams are picked on the league page.
    if (checkForPopUp && !isIplModeSelected && IsTeamTooWeakFor(roomIndex)) {
        return ShowMessagePopUp(UI_MESSAGE_TYPE::PlayModeLowTeamStrength);
    }
    EnterRoom(roomIndex);
}

// Skips the checks in PlayEnterInRoom: the fee test was passed before this warning could appear,
// and the strength test would only raise it again.
void UiManager::UserClickedOkOnStrengthPopUp() {
    EnterRoom(tempRoomIndex);
}

void UiManager::EnterRoom(int roomIndex) {
    Deck().GameStartingInRoomIndex(roomIndex, false, "");
    Deck().UserBusyStatusChange(true);
    // Set for private rooms too; friendsRoomName is what holds their id.
    GameData::matchMode = GameData::KVRLive_MatchMode::RandomOpponent;
    LoadGame();
}

// The last step for a room entry and for a ready friend match alike. The loss is entered before
// the preferences are saved, so the totals written are those read after it, and both are done
// before the scene changes.
void UiManager::LoadGame() {
    // The match counts as lost until its result page says otherwise.
    Deck().MatchLose(0);
    SavePrefsForGameScene();
    Scenes::Load(scenes::MATCHMAKING);
}

void UiManager::SavePrefsForGameScene() {
    using namespace GameData;
    const UserDeckManager& deck = Deck();
    StoreRoomTerms();

    // The next scene reads these from preferences, so a value changed after this point does not
    // reach it.
    const std::pair<const char*, int> numbers[] = {
        {S_PREFS_TOTAL_COINS, deck.Coins},
        {S_PREFS_TOTAL_GEMS, deck.Cash},
        {S_PREFS_TOTAL_TROPHY, deck.Trophies},
        {PREFS_MATCH_FORMAT, MULTIPLAYER_SCORE},
        {PREFS_MATCH_DIFFICULTY, QUICKMATCH_DIFFICULTIES[1]},
    };
    // The teams are fixed here, whatever the player chose. The offline set-up's StoreMatchChoice
    // writes the same team, format and difficulty keys, so a live match replaces the last offline
    // choice.
    const std::pair<const char*, std::string> texts[] = {
        {S_CUR_USERNAME, deck.NickName},       {PREFS_LAST_SEL_PLAYER_TEAM_TYPE, "ODI"},
        {PREFS_LAST_SEL_PLAYER_TEAM, "IND"},   {PREFS_LAST_SEL_OPPONENT_TEAM_TYPE, "ODI"},
        {PREFS_LAST_SEL_OPPONENT_TEAM, "AUS"},
    };
    for (const auto& [key, value] : numbers) Preferences::SetInt(key, value);
    for (const auto& [key, value] : texts) Preferences::SetString(key, value);
}

}  // namespace game
