// A store that takes no money. Its prices are in tables/prices.json, and its script is "billing_stand_in".
#pragma once

#include <optional>

#include "base/event.h"
#include "services/billing.h"

namespace services {

class BillingStandIn final : public Billing, public base::Tracked {
public:
    base::Task<std::vector<Product>> Initialise(std::vector<ProductDefinition> catalogue) override;
    base::Task<std::string> Purchase(const Product& product) override;
    base::Task<std::vector<PastPurchase>> Restore() override;

    /// The player is to be asked about this product, and must answer with Confirm or Cancel.
    base::Event<const Product&> asked;
    void Confirm();
    void Cancel() { Refuse("UserCancelled"); }

private:
    struct Pending {
        std::string productId;
        base::Promise<std::string> answer;
    };

    void Refuse(const char* reason);
    bool IsSubscription(const std::string& productId) const;

    std::vector<ProductDefinition> definitions;
    std::optional<Pending> pending;
};

}  // namespace services
