// The analytics vocabulary. An event is sent under its name exactly as it is spelt here, never its number.
#pragma once

#include <string>

namespace game {

// clang-format off
#define ANALYTICS_EVENT_NAMES \
    Login, Rewarded_video_Ads_Shown, Rewarded_Video_Ads_Failed, Rewarded_Video_Ads_Closed, \
    Rewarded_Video_Ads_RewardsAdded, Interstitial_Ads_Shown, Interstitial_Ads_Failed, \
    Interstitial_Ads_Closed, IAP_Clicked, IAP_Success, IAP_Failed, Kitbag_Added, Kitbag_TimerStarted, \
    Kitbag_Opened, PlayerCard_Unlock, BatCard_Unlock, JerseyCard_Unlock, HelmetCard_Unlock, \
    PlayerCard_Upgrade, Matches_Data, Match_Disconnected, Match_Connection_Data, \
    ObjectiveOne_SingleClaim, ObjectiveTwo_SingleClaim, ObjectiveThree_SingleClaim, \
    ObjectiveFour_SingleClaim, ObjectiveOne_DoubleClaim, ObjectiveTwo_DoubleClaim, \
    ObjectiveThree_DoubleClaim, ObjectiveFour_DoubleClaim, Device_Data, Match_1, Match_2, Match_3, \
    Match_4, Match_5, Match_6, Match_7, Match_8, Match_9, Match_10, Daily_Reward_Open, \
    Daily_Reward_Claimed, PWF_FriendsData, PWF_Claimed, Rematch_Offer_Click, Rematch_Offer_Success, \
    FTUE1_Start, FTUE2_Start, Match_20, Match_30, Match_40, Match_50, Match_75, Match_100, Match_200, \
    Match_300, Match_400, Match_500, Match_1000, Match_5000, PurchaseCount_1, PurchaseCount_2, \
    PurchaseCount_GreaterThan2, PurchaseCount_GreaterThan5, PurchaseCount_GreaterThan10, \
    PurchaseCount_GreaterThan25, PurchaseCount_GreaterThan50, PurchaseCount_GreaterThan100, \
    KitBag_VIP_Success, KitBag_Supreme_Success, KitBag_Ultimate_Success, MenuCardDealsPurchase_Success, \
    WatchVideoCount_GreaterThan20, WatchVideoCount_GreaterThan30, WatchVideoCount_GreaterThan40, \
    WatchVideoCount_GreaterThan50, WatchVideoCount_GreaterThan100, WatchVideoCount_GreaterThan200, \
    StadiumUnlock_Lords, StadiumUnlock_CapeTown, StadiumUnlock_Dubai, FriendsCount_GreaterOrEqual3, \
    FriendsCount_GreaterOrEqual10, FriendsCount_GreaterOrEqual25, FriendsMatchesCount_GreaterThan10, \
    FriendsMatchesCount_GreaterThan25, FriendsMatchesCount_GreaterThan50, \
    FriendsMatchesCount_GreaterThan100, FriendsMatchesCount_GreaterThan200, \
    FriendsMatchesCount_GreaterThan500, TeamStrength_GreaterThan30, TeamStrength_GreaterThan40, \
    TeamStrength_GreaterThan50, TeamStrength_GreaterThan60, TeamStrength_GreaterThan70, \
    TeamStrength_GreaterThan80, TeamStrength_GreaterThan100, TeamStrength_GreaterThan150, \
    Trophies_GreaterThan50, Trophies_GreaterThan70, Trophies_GreaterThan90, Trophies_GreaterThan100, \
    Trophies_GreaterThan150, Trophies_GreaterThan200, Trophies_GreaterThan250, Trophies_GreaterThan300, \
    Trophies_GreaterThan350, Trophies_GreaterThan400, Trophies_GreaterThan500, Trophies_GreaterThan600, \
    Trophies_GreaterThan700, Trophies_GreaterThan1000, DailyReward_Collected_Day1, \
    DailyReward_Collected_Day2, DailyReward_Collected_Day3, DailyReward_Collected_Day7, \
    DailyReward_Collected_Day14, DailyReward_Collected_Day21, DailyReward_Collected_Day28, \
    RatingStars_1, RatingStars_2, RatingStars_3, RatingStars_4, RatingStars_5, PurchaseCountry_US, \
    PurchaseCountry_UK, PurchaseCountry_AUS, PurchaseCountry_RSA, PurchaseCountry_UAE, \
    PurchaseCountry_IND, PurchaseCountry_PAK, PurchaseCountry_BAN, Modes, WelcomeBack_Shown, \
    WelcomeBack_Reward_Added, WelcomeBack_Closed, StarterPack_Button_Click, StarterPack_Purchase_Click, \
    StarterPack_Purchase_Success, FTUE_GameEntry, FTUE_1stKitBag_Reward1, FTUE_1stKitBag_Reward2, \
    FTUE_1stKitBag_Reward3, FTUE_1stKitBag_Reward4, FTUE_1stKitBag_Reward5, FTUE_1stKitBag_Reward6, \
    FTUE_1stKitBag_Reward7, FTUE_EnterDetailsCompleted, FTUE_ConnectionStart, FTUE_ConnectionCompleted, \
    FTUE_ResultPage, FTUE_ResultToHome, FTUE_TapOnKitBag, FTUE_StartKitBagTimer, FTUE_OpenKitbag, \
    FTUE_KitBagRewardCollected, FTUE_UpgradeCompleted, Loading_StartGame, Loading_ShowMenuPage, \
    Loading_BackendDependencyError, Loading_TimeOutError, Loading_ReadDateTimeError, \
    Loading_SignoutInOtherDeviceForFBError, Loading_SignInWithCustomTokenError, \
    Loading_GuestLoginCreateTokenError, Loading_CreateTokenFail, Loading_LinkFBCurrentUserToDB, \
    Loading_FBSignInAndRelink, Loading_CheckFBIDForLogin, Loading_StoreDataDownloadError, \
    Loading_AllCardDataNotAvailable, Loading_AllCardsDownloadError, Loading_CheckIfDataForAuth, \
    Loading_FBOnlineFriendsDataError, Loading_FBFriendsDataError, Loading_1, Loading_2, Loading_3, \
    Loading_4, Loading_5, Loading_6, Loading_7, Loading_8, Loading_9, Loading_10, Loading_11, \
    Loading_12, Loading_13, Loading_14, Loading_15, Loading_16, Loading_17, Loading_18, Loading_19, \
    Loading_20, Loading_21, Loading_22, Loading_23, Loading_24, Loading_25, Loading_26, Loading_27, \
    Loading_28, Loading_29, Loading_30, Loading_31, Loading_32, Loading_33, Loading_34, Loading_35, \
    Loading_36, Loading_37, Loading_38, Loading_39, Loading_40, Match_2_Overs_1, Match_2_Overs_2, \
    Match_2_Overs_3, TournamentRegisterSuccess, TournamentWon, Tournament_FinalMatch_Start, \
    Tournament_SemiFinalMatch_Start, Tournament_GroupStageMatch_Start, Tickets_Bronze_Success, \
    Tickets_Gold_Success, Tickets_Silver_Success, Tickets_Bronze_Clicked, Tickets_Gold_Clicked, \
    Tickets_Silver_Clicked, CashPack5_Success, CashPack6_Success, GoldPack3_Success, \
    SilverPack3_Success, TotalPlayedDays, Tournament_Register_Click, Tournament_GroupStage_EnterClick, \
    Tournament_GroupStage_MatchComplete, Tournament_SemiFinal_EnterClick, \
    Tournament_SemiFinal_MatchComplete, Tournament_Final_EnterClick, Tournament_Final_MatchComplete, \
    Tournament_Register_NotMatchingWithRequirements, Tournament_Register_AlreadyRegisteredForTime, \
    Loading_AppleLoginError, IAP_Cash_Pack1, IAP_Cash_Pack2, IAP_Cash_Pack3, IAP_Cash_Pack4, \
    IAP_Cash_Pack5, IAP_Cash_Pack6, InGame_SupremeKit, InGame_VipKit, InGame_UltimateKit, \
    IAP_New_ComboPack1, IAP_New_ComboPack2, IAP_New_ComboPack3, IAP_New_ComboPack4, IAP_New_ComboPack5, \
    IAP_Offer_Card1, IAP_Offer_Card2, IAP_StoreOpened, IAP_Cashpack1_Clicked, IAP_Cashpack2_Clicked, \
    IAP_Cashpack3_Clicked, IAP_Cashpack4_Clicked, IAP_Cashpack5_Clicked, IAP_Cashpack6_Clicked, \
    IAP_Offer_Combo1_Clicked, IAP_Offer_Combo2_Clicked, IAP_Offer_Combo3_Clicked, \
    IAP_Offer_Combo4_Clicked, IAP_Offer_Combo5_Clicked, IAP_Offer_VipKit_Clicked, \
    IAP_Offer_UltimateKit_Clicked, IAP_Offer_Cashpack6_Clicked, IAP_Offer_Card1_Clicked, \
    IAP_Offer_Card2_Clicked, IAP_Offer_Card3_Clicked, IAP_Combo1_Clicked, IAP_Combo2_Clicked, \
    IAP_Combo3_Clicked, IAP_Combo4_Clicked, IAP_VipKit_Clicked, IAP_UltimateKit_Clicked, \
    IAP_Card1_Clicked, IAP_Card2_Clicked, IAP_Card3_Clicked, IAP_Offer_Combo1_Shown, \
    IAP_Offer_Combo2_Shown, IAP_Offer_Combo3_Shown, IAP_Offer_Combo4_Shown, IAP_Offer_Combo5_Shown, \
    IAP_Offer_VipKit_Shown, IAP_Offer_UltimateKit_Shown, IAP_Offer_Cashpack6_Shown, \
    IAP_Offer_Card1_Shown, IAP_Offer_Card2_Shown, IAP_Offer_Card3_Shown, LL_Opened_From_Menu, \
    LL_Score_Pushed, LL_User_Promoted, LL_User_Relegated, IAM_Reward_Claim_Clicked, \
    IAM_AccountManager_Clicked, IAM_TournamentLink_Clicked, IAM_Opened_From_Menu, \
    IAM_Opened_Automatically, IAP_Offer_LegendaryPack, IAP_Offer_EpicPack
// clang-format on

enum class E_EVENT_NAME { ANALYTICS_EVENT_NAMES };

// The names and the enumerators come from the same list, so an event's number is its position:
// Login is 0 and Rewarded_video_Ads_Shown is 1. Entries must be plain identifiers, without an
// explicit value, and each comma needs white space after it. Line breaks in the list become a
// single space in the text, which fits the ", " that the names are split on; a comma with nothing
// behind it would join two names and shift all later ones. Renaming an entry changes what is sent,
// while inserting one changes the numbers after it. The returned reference stays valid until the
// program's statics are destroyed.
const std::string& NameOf(E_EVENT_NAME event);

/// For the numbered runs: `NthEvent(E_EVENT_NAME::RatingStars_1, 2)` is RatingStars_3.
constexpr E_EVENT_NAME NthEvent(E_EVENT_NAME first, int steps) {
    // Counts places in the list, not the digits in a name, so a run must stay unbroken and in
    // order there. Zero steps gives `first` itself. Nothing checks that the result is still in the
    // run: RatingStars_1 takes 0 to 4 steps, and 5 would give PurchaseCountry_US. Match_1 reaches
    // Match_10 with 9 steps, but 10 gives Daily_Reward_Open, because Match_20 stands much further
    // on. DailyReward_Collected_Day1 with 3 steps is Day7, as the days in between have no event. A
    // result beyond the whole list is still a valid enum value, but `NameOf` throws on it.
    return static_cast<E_EVENT_NAME>(static_cast<int>(first) + steps);
}

/// The first attribute of every event about a rewarded video.
inline constexpr const char* REWARDED_VIDEO_LABEL = "Rewards Video Ads";

// The text that goes with an event, in up to four places told apart by position alone. Each has an
// empty default, so a caller can fill the first one or two in braces and leave out the rest:
// `EventData{"a", "b"}` leaves the third and fourth empty. An attribute left out therefore looks
// the same as one set to empty text. This brace form works because the struct is an aggregate, so
// a constructor added here would change how it can be built. The strings are held by value, so
// temporaries may be passed in.
struct EventData {
    std::string attribute_1 = {}, attribute_2 = {}, attribute_3 = {}, attribute_4 = {};
};

}  // namespace game
