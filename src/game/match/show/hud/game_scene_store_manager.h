// The match's small kit shop: between balls the batting user spends coins of the local wallet on headwear, a
// bat or a drink for the striker. It also holds the coins panel other screens open when coins are short, and
// in the career format a panel that only shows which bat kit is in use.
#pragma once

#include <array>
#include <string>

#include "engine/ui/widgets.h"
#include "game/match/show/core/kit_shop.h"
#include "game/match/show/core/match_show.h"

namespace game {

class GameSceneStoreManager final : public Component, public KitShop {
public:
    static constexpr int ITEM_CAP = 1, ITEM_HAT = 2, ITEM_HELMET = 3, ITEM_BAT1 = 4, ITEM_BAT2 = 5,
                         ITEM_BAT3 = 6, ITEM_DRINK = 7;
    static constexpr std::array ITEMS_COST{250, 500, 500, 500, 750, 1000, 1000};
    static constexpr int COUNT_DOWN_TIME = 5;

    /// Shown only while the user's side bats outside the duel and the career format.
    void EnableBatKitButton(bool enable) override;
    void SetKitsButtonImage(int itemId);
    void OpenKitsPanel();
    void CloseKitsPanel();
    void CloseEnergyDrinkPanel();
    void OpenCoinsPanel();
    void CloseCoinsPanel();
    void UnlockItem(int itemId);
    void OnUnlockYesClicked();
    bool IsPanelKitsActive() const;
    bool IsEnergyDrinkPanelActive() const;

private:
    void OnBind() override;
    void OnStart() override;
    void OnBatsmanAccessoriesClicked();
    void CheckTaskButtonVisibility();
    void LockInvalidItems();
    void LockInValidItemsForCareerMode();
    void Apply(int itemId);
    void RefreshBalance();
    Routine CountDown();

    const MatchShow& scene = CurrentShow();
    Bound<Button> buttonKit{"kitButton"};
    Bound<Node> buttonTask{"taskButton"};
    Bound<Node> PanelKits{"kits"};
    Bound<Node> PanelKitsForCareer{"careerKits"};
    Bound<Node> PanelCoins{"coins"};
    Bound<Node> PanelTopBar{"balance"};
    Bound<Node> PanelPurchase{"purchase"};
    Bound<Node> PanelEnergyDrink{"energyDrink"};
    Bound<Node> PanelNotEnough{"notEnough"};
    Bound<Text> txtPurchaseMsg{"purchase/question"};
    Bound<Text> txtSelectTimer{"kits/timer"};
    Bound<Button> buttonDrink{"kits/drink"};
    int curItemId = ITEM_CAP;
    bool drinkPicture = false;
    int timeLeft = COUNT_DOWN_TIME;
};

}  // namespace game
