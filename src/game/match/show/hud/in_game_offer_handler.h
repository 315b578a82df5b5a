// The small panel of offers that a single-player result screen may open. It only opens and closes.
#pragma once

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class InGameOfferHandler final : public Component {
public:
    /// Only the first time.
    void ShowOffers();
    void ShowPremium() { Open(true); }
    void OnCloseClick() { SetActive(false); }

private:
    void OnBind() override { OnClick("close", &InGameOfferHandler::OnCloseClick); }
    void Open(bool premium);

    Bound<Node> Panel_VIPAccess{"vipAccess"};
    bool isShown = false;
};

}  // namespace game
