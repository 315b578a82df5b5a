// The phone's store: what it sells, at what price, and the buying of it.
// Every answer comes on a later frame, and every purchase is answered exactly once.
#pragma once

#include <string>
#include <vector>

#include "base/task.h"

namespace services {

enum class ProductType { Consumable, Subscription };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct Product {
    std::string id;
    std::string title;
    double price = 0;
    /// With its currency sign: "$0.99".
    std::string priceText;
    std::string currencyCode;
    bool isAvailable = false;
};

class Billing {
public:
    virtual ~Billing() = default;

    /// The products, in the order given. Fails with the name of the reason.
    virtual base::Task<std::vector<Product>> Initialise(std::vector<ProductDefinition> catalogue) = 0;
    /// The transaction id. Fails with the name of the reason, such as "UserCancelled".
    virtual base::Task<std::string> Purchase(const Product& product) = 0;

    struct PastPurchase {
        std::string productId;
        std::string transactionId;
    };
    /// What the store remembers of this player: subscriptions, since consumables are gone once delivered.
    virtual base::Task<std::vector<PastPurchase>> Restore() = 0;
};

Billing& TheBilling();

}  // namespace services
