// The subscription pass, the card-deal period and the kit-bag offers.
#include "game/player/economy/kit_bag_bank.h"
#include "game/player/economy/signed_in_account.h"
#include "game/player/economy/user_deck_manager.h"
#include "game/records/store/product_ids.h"

namespace game {

bool UserDeckManager::HasPass() const {
    // If the end time can't be parsed, the empty optional compares as less than any date, so there
    // is no pass.
    return ActiveSubscription && DateTime::Parse(ActiveSubscription->endTime) > ServerDateTime();
}

bool UserDeckManager::isRewardVideoFree() const {
    return HasPass() && ActiveSubscription->isRewardFree;
}
bool UserDeckManager::isIplModeFree() const {
    return HasPass() && ActiveSubscription->isIplFree;
}

bool UserDeckManager::IsAdFree() const {
    const bool wasBought = std::ranges::count(inappPurchaseUserData, ProductIds::IAP_REMOVEADS,
                                              &InAppPurchaseUserData::inappID) > 0;
    const bool hasLapsed = ActiveSubscription && !HasPass();
    // The flag alone is not enough, since a pass sets it too. Once the pass has run out, only a
    // separate purchase keeps the adds away; without any subscription the flag decides.
    return isNoAds == "true" && (wasBought || !hasLapsed);
}

void UserDeckManager::SubscriptionPurchaseSucessFul(const Subscription& pass) {
    // Read once, so that start and end are exactly the pass's number of days apart.
    const DateTime now = ServerDateTime();
    Subscription bought = pass;
    bought.isActive = bought.isIplFree = bought.isRewardFree = true;
    bought.isFirstTimePurchase = isFirstTimeSubscriber;
    bought.startTime = now.ToString();
    bought.endTime = now.AddDays(pass.numberOfDays).ToString();
    bought.mySubscriptionID = myUserDeviceId;
    ActiveSubscription = bought;
    isNoAds = "true";
    SaveData();
}

void UserDeckManager::ResetNewOfferData() {
    // An expiry that can't be parsed also closes the store, as an empty optional is less than any
    // date.
    if (DateTime::Parse(storeCardData.expiryTime) <= ServerDateTime()) {
        isStoreClosed = true;
        return;
    }
    // The same expiry means the same period, so the user's progress in it is kept.
    if (currentOfferExpiry == storeCardData.expiryTime) return;

    // An empty expiry means that no period was recorded yet. The card indexes and the offered
    // player are then kept, and only the video counts start at zero.
    if (!currentOfferExpiry.empty()) {
        std::ranges::fill(currentCashCardIndex, 0);
        currentOfferPlayerId.clear();
    }
    currentOfferExpiry = storeCardData.expiryTime;
    iCards1VideoCompletedCount = 0;
    iCards2VideoCompletedCount = 0;
}

void UserDeckManager::SetUpKitBagOffers() {
    const KitBagOffers& offers = storeCardData.kitBagOffers;
    supremeKitBagOfferData = SingleKitBagOffer::Parse(KitBagBank::SUPREME_KIT, offers.SupremeKitBag);
    ultimateKitBagofferData = SingleKitBagOffer::Parse(KitBagBank::ULTIMATE_KIT, offers.UltimateKitBag);
    vipKitBagOfferData = SingleKitBagOffer::Parse(KitBagBank::VIP_KIT, offers.VIPKitBag);
}

bool UserDeckManager::IsSpecialOfferAvailableOnKitBag(const std::string& kitId) {
    const std::array offers{&supremeKitBagOfferData, &ultimateKitBagofferData, &vipKitBagOfferData};
    // A base price of 0 marks an offer as not set up, and one is enough to parse all three again.
    // The array holds addresses, so the search below sees the new values.
    if (std::ranges::count(offers, 0, &SingleKitBagOffer::basePrice) > 0) SetUpKitBagOffers();
    return std::ranges::any_of(offers, [&](const SingleKitBagOffer* offer) {
        return offer->kitBagName == kitId && offer->isOfferEnabled;
    });
}

}  // namespace game
