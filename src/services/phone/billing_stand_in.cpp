/*
 * Acts out a store on the script's orders and keeps its records in the preferences. Purchase parks
 * the product and its promise in `pending`, the one slot for a purchase under way, and Confirm or
 * Refuse empties it and ends the promise. Confirm also stores the transaction id of a
 * subscription, which is what Restore later reads back. Initialise must come first, because the
 * catalogue it keeps tells which products are subscriptions.
 */
#include "services/phone/billing_stand_in.h"

#include "base/record.h"
#include "engine/host/preferences.h"
#include "engine/host/resources.h"
#include "services/phone/script.h"

namespace services {
namespace {

using engine::Preferences;

constexpr const char* SCRIPT = "billing_stand_in";
constexpr const char* TRANSACTION_COUNT_KEY = "stand_in_billing_transactions";

std::string SubscriptionKey(const std::string& productId) {
    return "stand_in_billing_" + productId;
}

struct Listing {
    std::string title;
    double price = 0;
    bool available = true;
    RECORD(Listing, title, price, available)
};

struct PriceList {
    std::string currencyCode;
    std::string currencySign;
    base::OrderedMap<std::string, Listing> products;
    RECORD(PriceList, currencyCode, currencySign, products)
};

// Gives products in the catalogue's order and leaves out those without a listing. With the sign
// "$", a price of 4.5 is shown as "$4.50".
std::vector<Product> Priced(const std::vector<ProductDefinition>& catalogue, const PriceList& prices) {
    std::vector<Product> products;
    for (const ProductDefinition& definition : catalogue) {
        for (const auto& [id, listing] : prices.products) {
            if (id != definition.id) continue;
            products.push_back({id, listing.title, listing.price,
                                fmt::format("{}{:.2f}", prices.currencySign, listing.price),
                                prices.currencyCode, listing.available});
        }
    }
    return products;
}

}  // namespace

base::Task<std::vector<Product>> BillingStandIn::Initialise(std::vector<ProductDefinition> catalogue) {
    // Kept at once, even if the answer turns out to be a failure, since Restore and IsSubscription
    // work from it.
    definitions = std::move(catalogue);
    const base::Promise<std::vector<Product>> ready;
    AnswerSoon(*this, [this, ready] {
        if (ScriptOf(SCRIPT) == Script::FailToInitialise) return ready.Fail("PurchasingUnavailable");
        const auto prices =
            base::FromJsonText<PriceList>(engine::Resources::LoadText("tables/prices").value_or(""));
        if (!prices) return ready.Fail("NoProductsAvailable");
        ready.Complete(Priced(definitions, *prices));
    });
    return ready.GetTask();
}

base::Task<std::string> BillingStandIn::Purchase(const Product& product) {
    const base::Promise<std::string> answer;
    if (pending) {
        AnswerSoon(*this, [answer] { answer.Fail("ExistingPurchasePending"); });
        return answer.GetTask();
    }
    // Taken before the answer is due, so a second Purchase in the meantime is refused and cannot
    // replace this one.
    pending = {product.id, answer};
    AnswerSoon(*this, [this, product] {
        if (!IsOnline()) return Refuse("PurchasingUnavailable");
        switch (ScriptOf(SCRIPT)) {
            // The purchase stays pending until a listener calls Confirm or Cancel, however long
            // the player takes.
            case Script::Ask: return asked(product);
            case Script::Succeed: return Confirm();
            case Script::Cancel: return Cancel();
            // Scripts with no case of their own, Fail among them, end as a declined payment.
            default: return Refuse("PaymentDeclined");
        }
    });
    return answer.GetTask();
}

void BillingStandIn::Confirm() {
    if (!pending) return;
    // The slot is emptied before the promise completes, so a continuation can start the next
    // purchase straight away. Without a pending purchase, Confirm does nothing.
    const Pending purchase = *std::exchange(pending, std::nullopt);
    // The count goes up by one and is stored, so numbers run on across restarts: after 41 comes
    // "TEST-000042". Six digits are the least width, not a limit.
    const int number = Preferences::GetInt(TRANSACTION_COUNT_KEY) + 1;
    Preferences::SetInt(TRANSACTION_COUNT_KEY, number);
    const std::string transactionId = fmt::format("TEST-{:06}", number);
    // Other kinds of product leave just the raised count behind, so Restore cannot return them.
    // Buying a subscription again overwrites its earlier id.
    if (IsSubscription(purchase.productId))
        Preferences::SetString(SubscriptionKey(purchase.productId), transactionId);
    // On disk before the game delivers what was paid for, as a real store's record is: a game killed in this
    // frame must not be handed the same transaction id again.
    Preferences::Save();
    purchase.answer.Complete(transactionId);
}

void BillingStandIn::Refuse(const char* reason) {
    if (pending) std::exchange(pending, std::nullopt)->answer.Fail(reason);
}

bool BillingStandIn::IsSubscription(const std::string& productId) const {
    const auto found = std::ranges::find(definitions, productId, &ProductDefinition::id);
    return found != definitions.end() && found->type == ProductType::Subscription;
}

base::Task<std::vector<Billing::PastPurchase>> BillingStandIn::Restore() {
    const base::Promise<std::vector<PastPurchase>> restored;
    AnswerSoon(*this, [this, restored] {
        if (!IsOnline() || ScriptOf(SCRIPT) == Script::Fail) return restored.Fail("PurchasingUnavailable");
        std::vector<PastPurchase> purchases;
        // Goes by the catalogue and not by the stored keys, so a subscription that is no longer in
        // the catalogue is not restored.
        for (const ProductDefinition& product : definitions) {
            const std::string transactionId = Preferences::GetString(SubscriptionKey(product.id));
            if (!transactionId.empty()) purchases.push_back({product.id, transactionId});
        }
        restored.Complete(purchases);
    });
    return restored.GetTask();
}

}  // namespace services
