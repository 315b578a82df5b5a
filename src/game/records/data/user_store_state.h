// The store's share of the save document: purchases, offers, daily rewards and objectives.
// Field names are the JSON keys; date-times are texts.
#pragma once

#include <string>
#include <vector>

#include "base/record.h"

namespace game {

// One purchase in the user's history. The value means nothing without its currency, so the two
// have to be written together.
struct InAppPurchaseUserData {
    std::string inappID;
    std::string inappPurchaseDate;
    // A text, like the date beside it: a present-day count of milliseconds since 1970 has 13
    // digits and would not fit a 32-bit int.
    std::string inappPurchaseDateInMilliseconds;
    float inappPurchaseValue = 0;
    std::string inappCurrency;
    RECORD(InAppPurchaseUserData, inappID, inappPurchaseDate, inappPurchaseDateInMilliseconds,
           inappPurchaseValue, inappCurrency)
};

// The defaults describe a user who has claimed nothing: both dates empty, a count of 0 and isDay0
// set. Code that reads the dates must expect the empty text.
struct UserDailyRewardData {
    std::string lastClaimedDateTime;
    std::string nextClaimDateTime;
    int claimedDaysCount = 0;
    bool isDay0 = true;  ///< No reward has been claimed yet.
    RECORD(UserDailyRewardData, lastClaimedDateTime, nextClaimDateTime, claimedDaysCount, isDay0)
};

// Kept apart from UserDailyRewardData, so claiming one kind of reward leaves the other's dates and
// count alone. There is no isDay0 here; a fresh record shows itself by empty dates and zero
// counts.
struct UserDailyVideoRewardData {
    std::string lastClaimedDateTime;
    std::string nextClaimDateTime;
    int claimedDaysCount = 0;
    // A second counter beside claimedDaysCount: several claims in one day raise this one, while
    // the other counts days.
    int claimMadeInADay = 0;
    RECORD(UserDailyVideoRewardData, lastClaimedDateTime, nextClaimDateTime, claimedDaysCount,
           claimMadeInADay)
};

// Four objectives, each with a completion flag and a claim flag. Only the second and third carry a
// quantity, and only the second a type.
struct UserDailyObjectivesData {
    std::string lastCreatedObjectiveDateTime;
    bool objOneComplete = false, objTwoComplete = false, objThreeComplete = false, objFourComplete = false;
    // Read together with objTwoType: the defaults, 1 and "FOUR", ask for a single four.
    int objTwoQty = 1;
    std::string objTwoType = "FOUR";  ///< "FOUR", "SIX" or "SCORE".
    int objThreeQty = 20;
    // Separate from the completion flags, because an objective can be complete while its reward
    // still waits to be claimed.
    bool isObjOneClaimed = false, isObjTwoClaimed = false, isObjThreeClaimed = false,
         isObjFourClaimed = false;
    RECORD(UserDailyObjectivesData, lastCreatedObjectiveDateTime, objOneComplete, objTwoComplete,
           objThreeComplete, objFourComplete, objTwoQty, objTwoType, objThreeQty, isObjOneClaimed,
           isObjTwoClaimed, isObjThreeClaimed, isObjFourClaimed)
};

/// One combo offer made to the user. The flags are 0 or 1.
struct ComboOffersData {
    int comboOfferID = 0;
    // Three independent numbers: nothing in the struct stops an offer from being both enabled and
    // expired, so the code that changes one must see to the others.
    int isClaimed = 0, isEnabled = 0, isExpired = 0;
    std::string comboStartDate;
    std::string comboEndDate;
    // 172800 seconds are 48 hours (48 x 3600).
    double offerValidTimeInSec = 172800;
    RECORD(ComboOffersData, comboOfferID, isClaimed, isEnabled, isExpired, comboStartDate, comboEndDate,
           offerValidTimeInSec)
};

// Has the same 0 or 1 flags and date texts as ComboOffersData, but no offer ID and no length of
// validity; it lists the cards of the pack instead.
struct StarterPackData {
    int isClaimed = 0, isEnabled = 0, isExpired = 0;
    std::string comboStartDate;
    std::string comboEndDate;
    // Empty until the pack's cards have been filled in, so check it before taking a card by index.
    std::vector<std::string> offerCardIds;
    RECORD(StarterPackData, isClaimed, isEnabled, isExpired, comboStartDate, comboEndDate, offerCardIds)
};

/// How often the store and its offers were seen and tapped.
struct UserStoreBehaviour {
    // This and all the counters below start at 0.
    int storeOpened = 0;
    // Spelt "Cashpack" here but "CashPack6" in the offer counters below. The names are the saved
    // keys, so evening out the spelling would part them from the counts already stored.
    int iap_Cashpack1_Clicked = 0, iap_Cashpack2_Clicked = 0, iap_Cashpack3_Clicked = 0,
        iap_Cashpack4_Clicked = 0, iap_Cashpack5_Clicked = 0, iap_Cashpack6_Clicked = 0;
    int iap_VipKit_Clicked = 0, iap_UltimateKit_Clicked = 0;
    int iap_Combo1_Clicked = 0, iap_Combo2_Clicked = 0, iap_Combo3_Clicked = 0, iap_Combo4_Clicked = 0,
        iap_Combo5_Clicked = 0;
    int iap_Card1_Clicked = 0, iap_Card2_Clicked = 0, iap_Card3_Clicked = 0;
    int iap_Offer_Combo1_Clicked = 0, iap_Offer_Combo2_Clicked = 0, iap_Offer_Combo3_Clicked = 0,
        iap_Offer_Combo4_Clicked = 0, iap_Offer_Combo5_Clicked = 0;
    int iap_Offer_VipKit_Clicked = 0, iap_Offer_UltimateKit_Clicked = 0, iap_Offer_CashPack6_Clicked = 0;
    int iap_Offer_Card1_Clicked = 0, iap_Offer_Card2_Clicked = 0, iap_Offer_Card3_Clicked = 0;
    // Each offer counter that ends in Shown has a partner above that ends in Clicked, so taps can
    // be set against views. The plain store items have only the Clicked one.
    int iap_Offer_Combo1_Shown = 0, iap_Offer_Combo2_Shown = 0, iap_Offer_Combo3_Shown = 0,
        iap_Offer_Combo4_Shown = 0, iap_Offer_Combo5_Shown = 0;
    int iap_Offer_VipKit_Shown = 0, iap_Offer_UltimateKit_Shown = 0, iap_Offer_CashPack6_Shown = 0;
    int iap_Offer_Card1_Shown = 0, iap_Offer_Card2_Shown = 0, iap_Offer_Card3_Shown = 0;
    // Repeats every field above in the order of declaration; a new counter has to be added in both
    // places.
    RECORD(UserStoreBehaviour, storeOpened, iap_Cashpack1_Clicked, iap_Cashpack2_Clicked,
           iap_Cashpack3_Clicked, iap_Cashpack4_Clicked, iap_Cashpack5_Clicked, iap_Cashpack6_Clicked,
           iap_VipKit_Clicked, iap_UltimateKit_Clicked, iap_Combo1_Clicked, iap_Combo2_Clicked,
           iap_Combo3_Clicked, iap_Combo4_Clicked, iap_Combo5_Clicked, iap_Card1_Clicked, iap_Card2_Clicked,
           iap_Card3_Clicked, iap_Offer_Combo1_Clicked, iap_Offer_Combo2_Clicked, iap_Offer_Combo3_Clicked,
           iap_Offer_Combo4_Clicked, iap_Offer_Combo5_Clicked, iap_Offer_VipKit_Clicked,
           iap_Offer_UltimateKit_Clicked, iap_Offer_CashPack6_Clicked, iap_Offer_Card1_Clicked,
           iap_Offer_Card2_Clicked, iap_Offer_Card3_Clicked, iap_Offer_Combo1_Shown, iap_Offer_Combo2_Shown,
           iap_Offer_Combo3_Shown, iap_Offer_Combo4_Shown, iap_Offer_Combo5_Shown, iap_Offer_VipKit_Shown,
           iap_Offer_UltimateKit_Shown, iap_Offer_CashPack6_Shown, iap_Offer_Card1_Shown,
           iap_Offer_Card2_Shown, iap_Offer_Card3_Shown)
};

}  // namespace game
