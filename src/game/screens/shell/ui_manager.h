// The main menu's controller: the home page, the top panel and the way between all the menu's screens.
// It sits on the root of "layouts/menu/main_menu.xml"; its operations are spread over files by topic.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "game/records/fwd.h"
#include "game/screens/shell/ui_message_pop_up.h"

namespace game {

class KitBagSlotUiManager;
struct MenuPages;
struct MenuPopUps;
class ProfilePicLoadingManager;
struct CurrentOnlineData;
struct KitBagOpeningResult;
struct RoomInfo;
struct PlayerCard;
struct UserPlayerCard;
enum class StoreSection;

/// The screen that was opened last.
enum class UILoc {
    mainpage,
    playerCards,
    batCards,
    jerseyCards,
    helmetCards,
    play,
    tournamentList,
    tournamentFixtures,
    store,
    exitPopUp,
    playPopUp,
    storePlayerPopUp,
    singlePlayerPopUp,
    doublePlayerPopUp,
    notEnoughCash,
    notEnoughCoin,
    notEnoughTicket,
    iplMode,
};

class UiManager final : public Component {
public:
    UiManager();
    ~UiManager() override;

    /// The menu's screens and its pop-ups, apart (menu_pages.h, menu_pop_ups.h): a source includes the group
    /// it opens, so that adding one rebuilds only the sources that use that group.
    const std::unique_ptr<MenuPages> pages;
    const std::unique_ptr<MenuPopUps> popUps;

    /// Absent outside the menu scene. It finds the menu from inside any OnBind too.
    static Ref<UiManager> Find();

    // Home (ui_manager.cpp, ui_manager_entry.cpp)

    void ResetUiState();
    /// Runs each time the player arrives in the menu.
    void InitialStart();
    void OpenMainScreen();
    /// Everything on the home page but the top panel.
    void ShowHomePanels(bool shown) { homePanels->SetActive(shown); }
    void ShowLoadingPanel(bool shown) { panelLoadingCards->SetActive(shown); }
    /// Tells the player when it is not.
    bool IsInternetAvailable();
    void ShowMessagePopUp(UI_MESSAGE_TYPE type, const std::string& description = "");
    /// The top bar's totals count to a new figure rather than jump (ui_manager_counters.cpp).
    void UpdateCoinTextUi(int coins);
    void UpdateGemsTextUi(int cash);
    void UpdateTrophiesTextUi(int trophies);
    void UpdateUserProfileTopPanel();
    void CheckForAchievements();
    void MatchCompletedFromRoomId(bool isWin, int score);
    void OnBackButtonClick();

    Bound<Node> topPanel{"topPanel"}, homePanels{"home"};
    Bound<Text> coinsText{"topPanel/coins/amount"}, gemsText{"topPanel/cash/amount"},
        trophiesText{"topPanel/trophies/amount"};
    RoutineHandle coinsCounting, cashCounting, trophiesCounting;
    Bound<ProfilePicLoadingManager> userProfilePicManager{"home/profile/avatar"};
    UILoc currentUserLocation = UILoc::mainpage;
    /// Switches off the back key, the settings, the profile and the hints.
    bool isInFtueFlow = false;

    // Panels and links of the home page (ui_manager_home_panels.cpp)

    void OpenSettingsPanel();
    void OpenPlayerProfilePanel();
    void WatchVideoForCoins();
    void EnableWhatsapp();
    void ShowInviteMessagePopUp(bool isShow);
    void InviteNow();
    void OpenFacebookInvitePanel(const CurrentOnlineData& challenger, const RoomInfo& room);
    void ShowLoginMessage();
    void CloseLoginMesssage();

    // The way into a match (ui_manager_room_entry.cpp)

    void PlayButtonPressed();
    void EnterModeSelectionPage();
    void BackPressedFromModesPanel();
    void ShowSelectRoomTypePopup(bool enable);
    /// The room-type overlay's two choices.
    static constexpr int PLAY_PUBLIC = 0, PLAY_PRIVATE = 1;
    void SetPlayOnlineRoomType(int roomType);
    /// The create-or-join pop-up's two choices.
    static constexpr int CREATE_ROOM = 0, JOIN_ROOM = 1;
    void SetRoomDecision(int decision);
    void EnterPlayRooms();
    /// In the first run the player cannot leave the room in the middle.
    void ShowRooms(bool isFtue);
    void BackPressedFromPlayPanel();
    void IPLPlayButtonPressed();
    void OpenIplMode();
    void CloseIPLMode();
    void PlayIplWithCash();
    void CloseIplPanelAndProceedToLobby();
    void PlayEnterInRoom(int roomIndex, bool checkForPopUp);
    void UserClickedOkOnStrengthPopUp();
    /// The first step of every online match. The caller has chosen the room.
    void LoadGame();
    void SavePrefsForGameScene();

    /// The Play button stopped at a kit bag, so the end of its opening goes on to the squad page.
    bool isPlayButtonKitOpening = false;
    /// Where the squad page leads when it closes: "Play", "Tournament", or else home.
    std::string cardsPageSource;

    // Tournaments (screens/social/tournaments/ui_manager_tournaments.cpp)

    void OpenTournaments();
    void CloseTournaments();
    void OpenTournmentDetails(const std::string& tournamentId);
    /// Raises the banner, unless the player is looking at those fixtures already.
    void OpenTournamentRoundReady(const std::string& tournamentId);
    void CloseTournamentRoundReadyPopUp();

    // The first run (ui_manager_first_run.cpp)

    void EndOfFtueKitOpening();
    void Ftue_ProfilePlayerComplete();
    void FtuePlayerListCompleted();
    /// The first match, in the first room.
    void Ftue1_ShowCardsPanel();
    void FTUE2_FirstKitbagOpeningOver();

    // Kit bags (screens/economy/ui_manager_kit_bags.cpp)

    void UpdateKitBagSlots();
    void OpenAnyKibagBasedOnConditions();
    /// Gives the slot views their ids, and hides the kit-bag pop-ups.
    void ResetKitBagPanels();
    /// The free and the achievement bag.
    void SetUpRewardKitBags();
    void UnlockKitSlot(int slotId);
    void KitSlotReadyToOpen(int slotId);
    /// The three ways to open a slot's bag: when it is ready, for a video, and for cash.
    void KitSlotOpened(int slotId);
    void OpenKitBagWithAds(int slotId);
    void KitSlotOpeningWithGems(int slotId);
    /// A bag that takes no slot: bought, won as a prize, or free.
    void OpenKitBagWithKitId(const std::string& kitId);
    /// The opening screen covers the whole menu.
    void ShowResultsOfKitBagOpening(const KitBagOpeningResult& result, bool isFtue = false);

    void KitBagOpeningOver(bool wasFirstBag);

    BoundList<KitBagSlotUiManager> kitBagSlotUiManagers{"home/kitBagSlots"};
    bool isInKitBagResults = false;
    /// After the opening screen has closed.
    Event<> kitBagOpeningEnded;

    // The squad page (screens/economy/ui_manager_squad.cpp)

    void OpenCardsPanelFromHome(const std::string& source);
    void CloseCardsPanel();
    /// Hides the page, its pop-ups and its figure, and commits nothing.
    void HideCardsPanels();
    void OpenBatCardsPanel();
    void OpenHelmetCardsPanel();
    void OpenJerseyCardsPanel();
    void UpgradeCard(UserPlayerCard* card, bool isFromSwap, bool isFirstPlayer);
    void RefreshPlayerCardPanel();
    void OpenPlayerUpgradePanelForStartingEleven(int startingIndex);
    void OpenUncollectedCard(PlayerCard* card);
    void OpenSwappingPlayersPanel(UserPlayerCard* card);
    /// It takes effect when the page closes.
    void MakePlayerCaptain(UserPlayerCard* card);
    void CheckForCardPop();
    void SetSelectedObjectsForUICharacter();
    /// "bat" or "helmet".
    void PlaySelectionAnimation(std::string_view piece);

    Bound<Node> cardsInfoPop{"home/squad/upgrades"};
    Bound<Text> cardsInfoPopText{"home/squad/upgrades/label"};

    // The store, and running short (screens/store/ui_manager_store.cpp)

    void VisitCardStore();
    void VisitKitBagStore();
    void VisitCashStore();
    void VisitCoinStore();
    void VisitTicketStore();
    void StorePanelClosed();
    bool isInStorePage() const;
    void OpenNotEnoughCoins();
    /// An offer that was too dear comes back once the player has been to the store.
    void OpenNotEnoughCash(bool fromOffer);
    void OpenNotEnoughTickets();
    /// Offers the smallest coin pack that would cover the room's fee.
    void NotEnoughCoinsInRoomSelection(int roomIndex);
    void ShowBuyCashIapOnMenuButtonClick();
    void CloseNotEnoughPanels();
    /// With a placement, the pass is offered beside the video and the cash that would do instead.
    void ShowSubscriptionPanel(const std::string& placementId);
    void OnSubscriptionBuyClick();

    // Offers and dailies (screens/store/ui_manager_offers.cpp)

    void CheckForSpecialOfferPopUp();
    /// Offers go by the names of "game/live/store/home_offer_choice.h".
    void ShowOffersInHomePage(const std::string& offer);
    /// For a player who lacks that room's fee: a combo pack if one is on offer, else the plain panel.
    void OfferCoinsForRoom(int roomIndex);
    void OnCloseOffersPopUp();
    bool IsOffersPopUpOpen() const;

    // A squad that a tournament turns away (screens/store/ui_manager_tournament_shop.cpp)

    /// `kitBag` is 0 for the supreme bag, 1 for the ultimate and 2 for the VIP.
    void ShowNotEnoughCardsForTournament(int kitBag, bool checkStarterPack);
    void ShowPurchaseCardForTournament(PlayerCard* card, const std::string& description);
    void OpenBoughtKitBag(const std::string& kitId);

private:
    void OnBind() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    /// What the player's state, the sign-in chain and the social controller announce to the menu
    /// (ui_manager_news.cpp), heard while the menu is shown.
    void ListenToPlayer();
    void StopListeningToPlayer();

    void BindHomePanels();
    void BindRoomEntry();
    void BindTournaments();
    void BindStore();
    void BindOffers();
    void BindTournamentShop();

    void StartNewUser();
    void StartReturningUser();
    void RunDailyChecks();
    void CountPlayDay();
    void CheckLeagueNews();
    bool FollowDeepLink();
    void ConsiderUpgradeHint();
    void SetUpWatachVideoCoins();
    void AddCoinsAfterVideoComplete(const std::string& placementID);

    void OnSocialMediaClick();
    void ShowSocialButtons(bool shown);
    void OnFacebookClick();
    void OnTelegramClick();
    void OpenCrossPromotion();
    void OpenCrossPromotionGame();
    void CloseCrossPromotion();
    /// The game's own page in the platform's store.
    void OpenAdInGamePlay();
    void LoginWithFaceBook();
    void ShowDummyLogginInGuest();
    void ShowLoginHintOnce();

    void ShowJoinRoomPopup(bool enable);
    void OnJoinRoomClicked();
    void EnterRoom(int roomIndex);

    void FtueSetUp();

    /// What one of the menu's own pop-ups sells.
    struct Sale {
        std::string productId;
        std::function<void()> grant;
    };
    /// Prices the pop-up's "buy" button, and shows the pop-up.
    void Sell(Node& popUp, Sale sale);
    void SellCard(Node& popUp, PlayerCard* card, int slot, std::function<void()> afterwards);
    void OnOffersPurchaseClick(const Sale& sale);
    void PurchaseSucceeded(const std::string& productId);
    void AddCoinsPressed();
    void AddCashPressed();
    void OpenStorePanel(StoreSection section);

    void RunDailyOffers();
    bool IsDailyPopUpOpen() const;
    void RefreshHomeOffers();
    void SetScrollAdsData();
    void setNewUICost();
    void OnMenuIapClick();
    void OnComboScrollAdClick();
    void RaiseOffersPopUp();

    void OnUpgradePlayerForTournamentClick();
    void OnKitBagOpenSuccessForTournamentPurchase();
    void LeaveTournamentShop();

    Bound<Node> panelLoadingCards{"loadingCards"};

    bool isFromOffers = false;
    bool isFromTournamentStore = false;
    bool isCheckCompleted = false;
    bool isSocialMediaOpen = false;
    bool isIplModeSelected = false;
    int tempRoomIndex = 0;
};

}  // namespace game
