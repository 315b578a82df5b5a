/*
 * Redraws the bar from the stored totals when it starts and again when the app comes back from a
 * pause. The level and countdown wording comes from two free functions that touch no widget, so
 * the same sums serve a plain refresh and an animated one. Animations only write intermediate
 * numbers to the labels and finish on the total they were given or worked out at their start.
 */
#include "game/screens/home/topbar_manager.h"

#include <cmath>

#include "engine/host/preferences.h"
#include "engine/scene/tween.h"
#include "engine/ui/layout.h"
#include "game/player/data/my_xml_prefs.h"
#include "game/records/data/game_data.h"

namespace game {

REGISTER_CONTROLLER(TopbarManager);

// The text counts XP from zero while the fill counts from the start of the level. With 350 points
// a level, 800 XP gives level 2, "800/1050 XP" and a fill of 100/350, about 0.29.
XpProgress XpProgressOf(int xp) {
    constexpr int PER_LEVEL = GameData::LEVEL_UP_POINTS;
    const int level = xp / PER_LEVEL;
    return {.level = level,
            .levelText = fmt::format("Level {}", level),
            .progressText = fmt::format("{}/{} XP", xp, PER_LEVEL * (level + 1)),
            .fill = float(xp - level * PER_LEVEL) / PER_LEVEL};
}

std::string CountdownText(float seconds) {
    int minutes = int(std::floor(seconds / 60));
    int rest = int(std::lround(std::fmod(seconds, 60.f)));
    // Rounding can lift the seconds to 60, which must carry: 119.7 s splits into 1 minute and
    // 59.7, rounds to 60, and becomes "02:00" instead of "01:60".
    if (rest == 60) {
        rest = 0;
        ++minutes;
    }
    return fmt::format("{:02}:{:02}", minutes, rest);
}

void TopbarManager::OnStart() {
    UpdateTopBar();
}

void TopbarManager::OnApplicationPause(bool paused) {
    if (!paused) UpdateTopBar();
}

void TopbarManager::UpdateTopBar() {
    const MyXMLPrefs wallet;
    textTotCoins->Set(wallet.GetPrefsCoins());
    textTotTokens->Set(wallet.ShownTokens());
    UpdateEnergyBar();
    UpdateXPLevel();
}

void TopbarManager::CountUpTo(bool tokens, int shownBefore) {
    UpdateTopBar();
    const Ref<Text> amount = tokens ? textTotTokens.Get() : textTotCoins.Get();
    const int total = tokens ? MyXMLPrefs().ShownTokens() : MyXMLPrefs().GetPrefsCoins();
    // The refresh above has already written the final total, so the label is set back before the
    // tween starts from the same number.
    amount->Set(shownBefore);
    TweenValue(amount->node, float(shownBefore), float(total),
               [amount](float shown) {
                   // The callback keeps its own reference and tests it on each call, as the label
                   // may be gone before the count ends.
                   if (amount) amount->Set(static_cast<int>(std::lround(shown)));
               },
               {.time = COUNT_UP_TIME, .realTime = true});
}

void TopbarManager::UpdateEnergyBar() {
    totalEnergy = Preferences::GetInt(GameData::PREFS_TOTAL_ENERGY, GameData::TOTAL_ENERGY_BARS);
    // More energy than bars shows every bar.
    for (int bar = 0; bar < std::ssize(EnergyBars); ++bar) EnergyBars[bar]->SetActive(bar < totalEnergy);
}

void TopbarManager::UpdateXPLevel() {
    SetXPSEarnedUI(Preferences::GetInt(GameData::S_PREFS_TOTAL_XPS));
}

void TopbarManager::SetCoinsEarnedUI(int total) {
    textTotCoins->Set(total);
}

void TopbarManager::SetXPSEarnedUI(int xpTotal) {
    const XpProgress progress = XpProgressOf(xpTotal);
    txtLevel->Set(progress.levelText);
    txtXPProgress->Set(progress.progressText);
    sliderXPs->SetValue(progress.fill);
}

void TopbarManager::UpdateCountdownTimer(float seconds) {
    const std::string text = CountdownText(seconds);
    txtRemainingTime->Set(text);
    if (butttonRemainingTime) butttonRemainingTime->Set(fmt::format("WAIT FOR {}s", text));
}

void TopbarManager::UpdateTopBarUIWithAnim(int coinsEarned, int xpsEarned) {
    StartRoutine(CountEarnings(coinsEarned, xpsEarned));
}

Routine TopbarManager::CountEarnings(int coinsEarned, int xpsEarned) {
    // From the totals as they stood before the match paid in.
    const int coins = MyXMLPrefs().GetPrefsCoins() - coinsEarned;
    const int xps = Preferences::GetInt(GameData::S_PREFS_TOTAL_XPS) - xpsEarned;
    // An earning of 200 shows +0 to +50 over 51 frames and then jumps to +200; one of 30 is
    // counted in full. The XP count starts only after the coins have finished.
    for (int step = 0; step <= coinsEarned && step < COUNTED_STEPS; ++step) {
        SetCoinsEarnedUI(coins + step);
        co_await NextFrame();
    }
    SetCoinsEarnedUI(coins + coinsEarned);
    for (int step = 0; step <= xpsEarned && step < COUNTED_STEPS; ++step) {
        SetXPSEarnedUI(xps + step);
        co_await NextFrame();
    }
    SetXPSEarnedUI(xps + xpsEarned);
}

}  // namespace game
