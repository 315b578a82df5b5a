// The store's side of a real-money purchase: what each shelf's pack grants once it is paid.
// Products that are sold elsewhere are granted by their own screens.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class InAppManager final : public Component {
public:
    static inline Ref<InAppManager> Instance;

    void BuyCashPack(int index);
    void BuyTicketPack(int index);
    void BuyCard(int index);
    void BuyKitBag(const std::string& kitId, const std::string& productId);

private:
    void OnBind() override;

    void Buy(const std::string& productId, std::function<void()> grantWhenPaid);
    void GrantCard(const std::string& productId, const std::string& cardId);
};

inline constexpr int TICKET_PACKS_PER_COLOUR = 4;

/// The twelve ticket packs, in the order of the store's shelf.
const char* TicketProduct(int index);

}  // namespace game
