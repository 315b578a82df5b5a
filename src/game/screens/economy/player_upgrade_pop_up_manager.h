// One player card shown large, with its skills and whatever can be done with it now: upgrade, captain, or
// buy. It is <CardPopUp>, or the bare <CardView>, of "layouts/economy/cards.xml".
#pragma once

#include <functional>
#include <string>

#include "game/screens/economy/burst.h"
#include "game/screens/economy/single_player_card_ui_manager.h"
#include "game/screens/economy/skill_bar.h"

namespace game {

class PlayerUpgradePopUpManager final : public Component {
public:
    // Each set-up shows the pop-up as well.

    /// An owned card, on the squad page. Showing the same card at a higher level celebrates the upgrade.
    void SetUpPanel(UserPlayerCard* card);
    /// A card that the user has not collected.
    void SetUpPanel(PlayerCard* card);

    // In the store. `tile` is the deal's place on the shelf.

    void SetUpCashDeal(UserPlayerCard* card, int cash, int copies, int tile);
    void SetUpMoneyDeal(PlayerCard* card, const std::string& price, const std::string& oldPrice, int tile);
    void SetUpPanelWatchVideo(PlayerCard* card, int videosWatched, int videosNeeded, int tile);
    /// A card of the starter pack, with nothing to buy.
    void SetUpStoreDetails(PlayerCard* card);

    void UpgradeClicked();
    void MakePlayerCaptain();
    void ClosePopUp();

    /// Replaces the upgrade button's usual action.
    std::function<void()> onUpgrade;
    /// For the store: the real-money button was pressed, with the tile; cards were granted; the pop-up
    /// closed.
    Event<int> buyWithMoneyPressed;
    Event<> cardsGranted, closedInStore;

    Bound<Node> makeCaptainBtn{"makeCaptain"};

private:
    void OnBind() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show(const PlayerCard& card, const std::string& title, bool isStore);
    void ShowOwned(UserPlayerCard* card, const std::string& title, bool isStore);
    void ShowOnSale(PlayerCard* card, const std::string& title, int tile);
    void ShowSkills(const PlayerCard& card, int level, bool hasNextLevel, bool grows);
    void ShowCaptaincy();
    Routine CelebrateUpgrade();

    void BuyNowCashPressed();
    void BuyPlayerWithRealMoneyPressed();
    void BuyNowWatchVideoPressed();
    void OnWatchVideoSuccess(const std::string& adsKey);
    void UpdateWatchVideoUICount(int videosWatched);

    Bound<SinglePlayerCardUiManager> myPlayerCardUi{"card"};
    Bound<Node> gradeTag{"gradeTag"}, isCaptainObj{"isCaptain"}, levelUpBanner{"levelUp"};
    Bound<Text> cardGradeText{"gradeName"}, battingSkill{"battingHand"}, bowlingSkill{"bowlingStyle"};
    BoundList<SkillBar> battingBars{"batting/bars"}, bowlingBars{"bowling/bars"};
    Bound<Button> upgradeButton{"upgrade"}, buyNowCashBtn{"buyWithCash"}, buyNowRealMoneyBtn{"buyWithMoney"},
        buyWatchVideoBtn{"watchVideo"};
    Bound<Text> upgradeCostText{"cost/amount"}, buyNowRealText_OLD{"oldPrice"};
    Bound<Slider> pbVideosWatched{"videos"};
    Bound<Burst> burst{"burst"};
    /// Absent on the bare view.
    Ref<Transition> transition;

    UserPlayerCard* myUserPlayerCard = nullptr;
    PlayerCard* myPlayerCard = nullptr;
    int shownLevel = 0;
    RoutineHandle celebration;

    bool isInStore = false;
    int storeTile = -1;
    int cashAmtBuy = 0;
    int cashForCardCount = 0;
    int cardVideosToUnlock = 0;
};

}  // namespace game
