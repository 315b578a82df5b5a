// The home's spin wheel, a few spins a period with scripted odds for the first ones, and the result
// screen's gift box. Both pay into the offline wallet.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

class TopbarManager;

namespace spin {

/// A draw from [min, max).
using Draw = std::function<int(int min, int max)>;

/// The first segment whose running share of 1000 passes `draw`, a number from [0, 1000).
int WeightedChoice(std::span<const int> chances, int draw);

/// The segment a spin lands on: the weighted choice, unless the first spins of a period are scripted.
/// `firstEver` is the first spin on this device; `probabilityCheck` keeps the scripted results, "1/9".
int ChooseSegment(int weighted, bool firstEver, int spinCount, std::string& probabilityCheck,
                  const Draw& draw);

/// Tokens for an even segment, coins for an odd one.
inline bool PaysTokens(int segment) {
    return segment % 2 == 0;
}

/// The wheel's speed in the stopping phase, falling from `fast` to `slow` over the last two turns.
float StoppingSpeed(float fast, float slow, int turns, int rounds, float rotation, float finalRotation);

struct Gift {
    bool tokens = false;
    int amount = 0;
};
/// The n-th gift (from 0) for a player with so many tokens (-1 for none) and coins.
Gift GiftFor(int opened, int tokens, int coins, const Draw& draw);

}  // namespace spin

class SpinWheelHandler;

/// The wheel itself: it turns, slows and stops on the segment it chose.
class SpinWheelManager final : public Component {
public:
    struct SpinItem {
        std::string text;
        int chance = 0;
    };

    static constexpr int SEGMENTS = 12;

    std::vector<SpinItem> items;
    float spinSpeed = 400;
    float minSpinSpeed = 40;
    int spinRounds = 7;
    float itemDegree = 360.f / SEGMENTS;
    bool reverseHandleRotation = false;

    void OnSpinButtonClick();
    bool IsWheelSpinning() const { return isSpinning || isSpinningFianl; }
    void Spin();
    void OnFinishedSpin();

    SpinWheelHandler* spinHandler = nullptr;
    int selectedItem = 0;

private:
    void OnBind() override;
    void OnStart() override;
    void OnUpdate() override;
    void TurnWheel();

    Bound<Node> wheel{"wheel"}, handle{"handle"};
    Ref<Button> startButton;
    bool isSpinning = false, isSpinningFianl = false;
    int mSpinCount = 0;
    float rotationSpin = 0, finalRotation = 0;
    int lastEdge = 0;
};

/// The spin panel: its buttons, the count of spins left, and the won-reward pop-up.
class SpinWheelHandler final : public Component {
public:
    static constexpr int SPIN_QUOTA = 3;
    static constexpr float REWARD_SHOWN = 3;
    static constexpr int PERIOD_HOURS = 24;
    /// By segment: tokens on the even ones, coins on the odd.
    static constexpr int rewardsArray[SpinWheelManager::SEGMENTS] = {1, 500,  2, 2500, 5,  2000,
                                                                     3, 5000, 2, 1000, 10, 20000};
    int spinQuota = SPIN_QUOTA;

    SpinWheelHandler();
    ~SpinWheelHandler() override;

    void OnSpinIconClick();
    void OnFreeSpinClick();
    void OnWatchVideoSpinClick() {}
    void OnCloseSpin();
    void OnSpinComplete(int selectedItem);
    void OnSpinStarted();
    void UpdateSpincount();
    void SetVisibilityOfButtons(bool isShowFreeSpinButton);
    void DisableButtonsAfterSpinQuotaOver();
    void EnableButtonsAfterSpinQuotaOver();
    void ResetAllData();
    void ResetText();
    void StartCoroutineFunction();
    void SetRewardsUI(bool isToken, int value);
    void StartSpin();
    bool IsShown() const { return node->IsActiveSelf(); }

    bool isSpinDisbaled = false;

private:
    void OnBind() override;
    void OnStart() override;
    void OnUpdate() override;
    Routine ShowReward();
    int SpinCount() const;

    Bound<SpinWheelManager> wheelManager{"wheelArea"};
    Bound<Node> btn_FreeSpin{"freeSpin"}, btn_WatchVideoForSpin{"watchVideo"}, btn_CloseButton{"close"};
    Bound<Text> txtSpinCount{"spinsLeft/value"}, timerText{"timer"};
    Bound<Node> RewardsCount{"reward"};
    Bound<Image> RewardsImg{"reward/icon"};
    Bound<Text> rewardAmount{"reward/amount"};
    Ref<TopbarManager> topbarManager;
    std::string endDateTime;
};

/// The gift of the offline result screen: a box that opens to coins or tokens.
class GiftHandler final : public Component {
public:
    static constexpr float CLOSE_BUTTON_DELAY = 3;

    void EnableGiftPanel(Ref<TopbarManager> topBar);
    void OpenRewardsSection();
    void CloseGiftPanel();
    void OpenGift() {}
    /// Told when the gift panel closes.
    std::function<void()> closed;

    bool CheckForButton = false;
    float _timerToEnableButton = CLOSE_BUTTON_DELAY;

private:
    void OnBind() override;
    void OnUpdate() override;
    /// On a match's result screen it opens when offered: result_screen_news.cpp.
    void ListenToResultScreen();

    Bound<Node> obj_GiftSection{"closedGift"}, obj_RewardsSection{"openedGift"}, btn_CloseGift{"close"};
    Bound<Image> img_Gift{"openedGift/icon"};
    Bound<Text> txt_Reward{"openedGift/amount"};
    Ref<TopbarManager> topbarManager;
};

}  // namespace game
