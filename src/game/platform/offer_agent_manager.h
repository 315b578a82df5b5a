// The game's one contact with an offers service, which is told where coins come from and where they go.
// No such service is connected: the reports end in the event log, and there is never a special offer.
#pragma once

#include <string>

#include "base/ordered_map.h"
#include "engine/scene/component.h"
#include "game/fwd.h"

namespace game {

class OfferAgentManager final : public Component {
public:
    static inline Ref<OfferAgentManager> Instance;
    /// The user's record, by which such a service picks its offers.
    static inline OrderedMap<std::string, std::string> gameDataDic;

    void ChangeInGameData();
    void UpdateCoinSourced(int coins, const std::string& source, const std::string& page);
    void UpdateCoinSunk(int coins, const std::string& sink, const std::string& page);
    void ConversionData(const OrderedMap<std::string, int64_t>& rewards, const std::string& place);
    void OnPurchaseVerification(const std::string& productId, double price, const std::string& currencyCode,
                                const std::string& transactionId);

    bool isOfferAgentEnabled = true;

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace game
