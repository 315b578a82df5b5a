// Owns the connection to the phone's store: declares the catalogue, starts purchases and books them.
// It grants nothing but "no ads". The screen that sold a product listens, while enabled, and grants it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/player/platform/analytics_events.h"
#include "game/records/fwd.h"
#include "services/billing.h"

namespace game {

class Purchaser final : public Component {
public:
    static inline Ref<Purchaser> Instance;

    /// Both carry the product id. A completed purchase has been booked and saved by then.
    static inline Event<const std::string&> OnInappPurchaseCompleteEvent, OnInappPurchaseFailedEvent;
    static inline Event<const std::vector<services::Product>&> OnInitilaisationCompleteEvent;

    /// Does nothing once it has succeeded.
    void Init();
    bool IsInitialized() const { return products.has_value(); }
    /// Null before the store has answered, and for an id that it does not know.
    const services::Product* ProductWithId(const std::string& productId) const;

    void BuyIAPItem(const std::string& productId);
    void RestorePurchases();

    /// Initialisation has ended, one way or the other.
    bool isInitCompleted = false;
    bool isInitFailed = false;

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override { Init(); }
    void OnPurchaseFailed(const services::Product& product, const std::string& reason);
    void CompletePurchase(const services::Product& product, const std::string& transactionId);

    std::optional<std::vector<services::Product>> products;
};

std::vector<services::ProductDefinition> ProductCatalogue();

/// The events that a completed purchase sends after IAP_Success. `purchaseCount` includes it.
std::vector<E_EVENT_NAME> PurchaseEvents(const std::string& productId, int purchaseCount,
                                         const std::string& countryCode);

}  // namespace game
