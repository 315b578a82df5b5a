// The home page's two offer buttons, each with its countdown: one for the combo packs, one for the starter
// pack.
#pragma once

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

class ComboOffersManager final : public Component {
public:
    /// There is one with time enough left to be worth showing to a player who is short of coins.
    static bool IsComboOfferAvailable();

    void ShowComboPack();
    void CloseComboPack() { comboPopUp->SetActive(false); }

private:
    void OnBind() override;
    void OnEnable() override;
    void OnUpdate() override;

    Bound<Node> comboButton{"combos"}, starterPackButton{"starter"};
    Bound<Text> comboTime{"combos/time"}, starterPackTime{"starter/time"};
    Bound<Node> comboPopUp{"/comboPacks"}, packTemplate{"/comboPacks/combo"};
};

}  // namespace game
