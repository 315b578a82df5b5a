// The match's small kit shop, as the views that hide its button see it: they stand below the HUD that holds
// the shop.
#pragma once

namespace game {

class KitShop {
public:
    virtual void EnableBatKitButton(bool enable) = 0;

protected:
    ~KitShop() = default;
};

}  // namespace game
