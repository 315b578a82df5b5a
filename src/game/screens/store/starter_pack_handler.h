// The starter pack: four players, once, for a week from the first time that anything asks about it.
#pragma once

#include <string>

#include "base/date_time.h"
#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

class StarterPackHandler final : public Component {
public:
    /// The first call picks the cards and starts the clock.
    static bool CheckIsStarterPackAvailable();
    /// Marks the pack expired if its time is up, and answers what is left: nothing once it is bought.
    static TimeSpan RunClock();

    void ShowPack(bool fromButton);
    void CloseStarterPack() { SetActive(false); }

private:
    void OnBind() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnPurchaseSuccess(const std::string& productId);

    Bound<Text> countdown{"countdown"}, description{"description"};
    Bound<Button> buyButton{"buy"}, expiredButton{"expired"};
    BoundList<Node> cards{"cards"};
};

}  // namespace game
