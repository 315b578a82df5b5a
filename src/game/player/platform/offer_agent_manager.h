// The game's one contact with an offers service, which is told where coins come from and where they go.
// No such service is connected: the reports end in the event log, and there is never a special offer.
#pragma once

#include <string>

#include "base/date_time.h"
#include "base/ordered_map.h"
#include "engine/scene/component.h"
#include "game/player/economy/economy_reports.h"
#include "game/records/fwd.h"

namespace game {

/// A special offer as an offers service hands it over: a product sold at another price or in another amount,
/// for a while.
struct SpecialOffersManager {
    enum class E_OfferType { None, SupremeKit, VipKit, UltimateKit };

    std::string id;
    std::string product;
    float countFactor = 1;
    float priceFactor = 1;
    DateTime finishedAt;
    DateTime activatedAt;
    std::string payload;
    bool redeemable = false;
    E_OfferType e_OfferType = E_OfferType::None;
    int iPurchaseCount = 0;

    /// On the server's clock. The offer still holds in its last instant.
    bool isOfferExpired() const;
    bool isOfferExpired(DateTime serverNow) const { return finishedAt < serverNow; }
};

class OfferAgentManager final : public Component, public CoinLedger {
public:
    static inline Ref<OfferAgentManager> Instance;
    /// The user's record, by which such a service picks its offers.
    static inline OrderedMap<std::string, std::string> gameDataDic;

    void ChangeInGameData();
    void UpdateCoinSourced(int coins, const std::string& source, const std::string& page) override;
    void UpdateCoinSunk(int coins, const std::string& sink, const std::string& page) override;
    void ConversionData(const OrderedMap<std::string, int64_t>& rewards, const std::string& place);
    void OnPurchaseVerification(const std::string& productId, double price, const std::string& currencyCode,
                                const std::string& transactionId);
    /// The service's word that it is ready.
    void OnInitialized() { isInitialised = isOfferAgentEnabled; }

    // With no service behind the wrapper there is never a special offer, and nothing to settle.

    const SpecialOffersManager* getSpecialOffersValue(const std::string&) const { return nullptr; }
    std::string getSpecialOfferID() const { return {}; }
    bool CheckIsSpecialOfferAvaliableForProduct(const std::string&) const { return false; }
    bool isAnyOfferAvaliable() const { return false; }
    bool isAnySpecialOffersAvaliable() const { return false; }
    void ValidateSpecialOffers() {}
    void SpecialOfferCompleted(const std::string&) {}
    void CheckForActiveSpecialOffers(const std::string&) {}

    bool isOfferAgentEnabled = true;
    bool isInitialised = false;

private:
    void OnCreate() override {
        Instance = this;
        coinLedger = this;
    }
};

}  // namespace game
