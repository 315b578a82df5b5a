// The screen on which every kit bag is opened. Each tap deals the next drop out of the bag and turns it over;
// a tap during a reveal skips to its end, and one after the last drop closes the screen. The drops have all
// been granted and saved before it opens: it only reveals them.
#pragma once

#include "game/screens/economy/burst.h"
#include "game/screens/economy/kit_bag_single_drop_ui_manager.h"

namespace game {

class KitBagDropPanelManager final : public Component {
public:
    void SetUp(const KitBagOpeningResult& kitBagOpeningResult,
               std::vector<std::optional<GrantedDrop>> granted, bool isFtue);
    void TapTapped();

private:
    void OnBind() override;
    void OnEnable() override;
    void OnDisable() override;

    int DropsLeft() const;
    bool IsCoinRewardUp() const;
    void ShowTap() { tapToContinue->SetActive(true); }
    void PackOpen();
    void SkipReveal();
    void FinishDrop(bool isKept);
    /// Once the last card has been put away, the empty bag takes the stage again above the tray of what it
    /// gave.
    void ReturnBag();
    void End();

    Routine SingleDropOpeningAnimation();
    void ShakeBag();
    Routine DealCard();
    void ShowDetails();
    Routine CountUp();
    void ShowCount(int count, bool isFinal);

    void OfferCoinReward();
    void WatchVideoForCoinReward();
    void CollectSubscriptionReward();
    void AddCoinsAfterVideoComplete(const std::string& placementID);
    void CoinRewardAccepted(bool userOption);

    Bound<Node> bag{"bag"}, ftueObj1{"welcome"}, ftueObj2{"hand"}, tapToContinue{"tapToContinue"};
    Bound<Image> kitBagImage{"bag/picture"}, rays{"rays"}, halo{"halo"};
    Bound<Node> packsRemaining{"remaining"};
    BoundList<KitBagSingleDropUiManager> kitBagSingleDropUiManagers{"drops"};

    Bound<Node> mainPop{"reveal"}, card{"card"}, cardBack{"card/back"}, newCardObj{"card/new"};
    Bound<CardFace> cardFace{"card/face"};
    Bound<Burst> cardPopFx{"burst"};
    Bound<Node> details{"details"}, wallet{"wallet"}, progress{"progress"};
    Bound<Text> kindText{"details/kind"}, amountText{"details/amount"};
    Bound<Slider> popCardSlider{"progress/bar"};
    Bound<Node> popCardTickMarkObj{"upgradeReady"}, popCardUnlockedObj{"unlocked"},
        coinRewardOptionPanel{"offer"};

    KitBagOpeningResult result;
    /// One an entry of `result`; none for a drop that named no known card.
    std::vector<std::optional<GrantedDrop>> drops;
    int packOpenedIndex = 0;
    bool isFt = false;
    /// The drop that is being revealed, or the coin reward that waits for the player's choice.
    std::optional<GrantedDrop> inProgress;
    /// The drop on the big card. Its counter may run on after the reveal has ended.
    GrantedDrop shown;
    RoutineHandle popUpAnimationRoutine, counterRoutine;
};

}  // namespace game
