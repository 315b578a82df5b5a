// The top bar's coins, cash and trophies. A total that changes while the player looks counts from the old
// figure to the new one, so that a purchase or a prize shows what it added.

#include "base/strings.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/screens/shell/ui_manager.h"

namespace game {
namespace {

constexpr float COUNTING_SECONDS = 0.6f;

Routine CountUp(Ref<Text> text, int from, int to) {
    for (float elapsed = 0; elapsed < COUNTING_SECONDS; elapsed += Time::RealDelta()) {
        const float share = 1 - std::pow(1 - elapsed / COUNTING_SECONDS, 3.f);
        text->Set(from + static_cast<int>(std::lround(static_cast<float>(to - from) * share)));
        co_await NextFrame();
    }
    text->Set(to);
}

/// Out of sight, or before it has shown a figure, it takes the new one at once.
void CountTo(UiManager& menu, const Ref<Text>& text, RoutineHandle& counting, int total) {
    counting.Stop();
    const std::optional<int> shown = ParseInt(ReplaceAll(text->Value(), ",", ""));
    if (!shown || *shown == total || !text->node->IsActive()) return text->Set(total);
    counting = menu.StartRoutine(CountUp(text, *shown, total));
}

}  // namespace

void UiManager::UpdateCoinTextUi(int coins) {
    CountTo(*this, coinsText.Get(), coinsCounting, coins);
}

void UiManager::UpdateGemsTextUi(int cash) {
    CountTo(*this, gemsText.Get(), cashCounting, cash);
}

void UiManager::UpdateTrophiesTextUi(int trophies) {
    CountTo(*this, trophiesText.Get(), trophiesCounting, trophies);
}

}  // namespace game
