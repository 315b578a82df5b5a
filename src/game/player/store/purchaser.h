// Owns the connection to the phone's store: declares the catalogue, starts purchases and books them.
// A purchase is booked, granted and saved here, in one save, so no save holds a booking without its goods.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/records/data/analytics_events.h"
#include "game/records/fwd.h"
#include "services/billing.h"

namespace game {

class UserDeckManager;

class Purchaser final : public Component {
public:
    static inline Ref<Purchaser> Instance;

    /// Both carry the product id. A completed purchase has been booked and granted by then; its listeners run
    /// before the save, so what they grant reaches the disk in the same one.
    static inline Event<const std::string&> OnInappPurchaseCompleteEvent, OnInappPurchaseFailedEvent;
    static inline Event<const std::vector<services::Product>&> OnInitilaisationCompleteEvent;

    /// Does nothing once it has succeeded.
    void Init();
    bool IsInitialized() const { return products.has_value(); }
    /// Null before the store has answered, and for an id that it does not know.
    const services::Product* ProductWithId(const std::string& productId) const;

    /// `grant` gives the goods once the store has been paid, and never if it was not. Only the latest
    /// attempt's grant is kept: one given up is never granted with a later one.
    void BuyIAPItem(const std::string& productId, std::function<void()> grant = {});
    void RestorePurchases();

    /// Initialisation has ended, one way or the other.
    bool isInitCompleted = false;
    bool isInitFailed = false;

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override { Init(); }
    void OnPurchaseFailed(const services::Product& product, const std::string& reason);
    void CompletePurchase(const services::Product& product, const std::string& transactionId);
    static void Book(UserDeckManager& user, const services::Product& product);

    std::optional<std::vector<services::Product>> products;
    struct Sale {
        std::string productId;
        std::function<void()> grant;
    };
    std::optional<Sale> pendingSale;
};

std::vector<services::ProductDefinition> ProductCatalogue();

/// The events that a completed purchase sends after IAP_Success. `purchaseCount` includes it.
std::vector<E_EVENT_NAME> PurchaseEvents(const std::string& productId, int purchaseCount,
                                         const std::string& countryCode);

}  // namespace game
