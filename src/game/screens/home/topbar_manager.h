// The bar across the top of the offline screens: coins, tokens, energy and the player's level.
// It shows what is stored and nothing else: whoever changes a total stores it first, then refreshes the bar.
#pragma once

#include <string>

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

struct XpProgress {
    int level = 0;
    /// "Level 2"
    std::string levelText;
    /// "700/1050 XP"
    std::string progressText;
    /// Progress inside the level, 0..1.
    float fill = 0;
};

XpProgress XpProgressOf(int xp);
/// "mm:ss", with the seconds rounded; 59.6 s is "01:00".
std::string CountdownText(float seconds);

class TopbarManager final : public Component {
public:
    static constexpr int ENERGY_BARS = 5;
    /// Steps of a count before it jumps to the end.
    static constexpr int COUNTED_STEPS = 51;
    /// How long a won amount takes to count into the wallet.
    static constexpr float COUNT_UP_TIME = 1;

    void UpdateTopBar();
    /// Refreshes the bar, with the coins or the tokens counting up to the stored total from `shownBefore`.
    void CountUpTo(bool tokens, int shownBefore);
    void UpdateEnergyBar();
    void UpdateXPLevel();
    /// Counts the earnings of a match into the totals, a step a frame. The result screens store what they
    /// show as earned before they show it, so the count runs up to the stored totals; it stores nothing.
    void UpdateTopBarUIWithAnim(int coinsEarned, int xpsEarned);
    void SetCoinsEarnedUI(int total);
    void SetXPSEarnedUI(int xpTotal);
    void UpdateCountdownTimer(float seconds);

    int totalEnergy = 0;

private:
    void OnBind() override { ListenToResultScreen(); }
    /// On a match's result screen it counts the match's earnings in: result_screen_news.cpp.
    void ListenToResultScreen();
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    Routine CountEarnings(int coinsEarned, int xpsEarned);

    Bound<Text> textTotCoins{"coins/amount"}, textTotTokens{"tokens/amount"};
    Bound<Slider> sliderXPs{"xpBar"};
    Bound<Text> txtXPProgress{"xpBar/label"}, txtLevel{"level"}, txtRemainingTime{"remainingTime"};
    BoundList<Node> EnergyBars{"energy"};
    /// The button that waits for the countdown, where a screen has one.
    Ref<Text> butttonRemainingTime;
};

}  // namespace game
