// The pass: no ads, no videos to sit through, the league mode free, and a welcome gift the first time.
// Opened for a placement, it also offers the two other ways in: a video, or cash.
#pragma once

#include <string>

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

class SingleSubscriptionHandler final : public Component {
public:
    void ShowSubscriptionPanel(const std::string& placementId);
    void BuySubscription();
    void CloseSubscriptionPanel();

    static bool IsOwned();

private:
    void OnBind() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetUp();
    void WatchVideo();
    void PlayWithCash();
    void OnPurchaseSuccess(const std::string& productId);

    Bound<Text> cashCount{"cashCount"}, silverTicketCount{"silverCount"}, goldTicketCount{"goldCount"};
    Bound<Node> firstPurchaseRewards{"gift"}, buyWithVideoWatch{"otherWays"};
    Bound<Button> price{"buy"}, cashButton{"playWithCash"};
    std::string adPlacementId;
};

}  // namespace game
