/*
 * Scatters ten copies of the coin around one widget, flies them one after another to a second,
 * shrinking on the way, and then hides them. PlayCoinCollect fills the pool, resets it and sets
 * the tweens; a timed DisbaleAllCoins ends the run.
 */
#include "game/match/show/duel/coin_collect_effect.h"

#include "base/random.h"
#include "engine/scene/tween.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"

namespace game {
namespace {

constexpr int COINS_TO_GENERATE = 10;
constexpr float SCATTER = 100;
constexpr float POP_TIME = 0.15f;
constexpr float FIRST_DELAY = 0.1f;
constexpr float FLIGHT_TIME = 1;
constexpr float COUNT_TIME = 2;
constexpr float ARRIVAL_SCALE = 0.25f;

}  // namespace

REGISTER_CONTROLLER(CoinCollectEffect);

void CountCoins(Ref<Text> label, int from, int to, float delay) {
    TweenValue(label->node, static_cast<float>(from), static_cast<float>(to),
               [label](float coins) { label->Set(RoundToInt(coins)); }, {.time = COUNT_TIME, .delay = delay});
}

void CoinCollectEffect::GenerateCoins() {
    while (std::ssize(coinArray) < COINS_TO_GENERATE) coinArray.push_back(Clone(coin));
}

void CoinCollectEffect::PlayCoinCollect(Ref<Node> from, Ref<Node> to) {
    GenerateCoins();
    // Stops the tweens and the pending hide of an earlier run, which could otherwise switch the
    // coins off in the middle of this one.
    DisbaleAllCoins();
    const auto placeOf = [area = node->Require<Widget>()](const Ref<Node>& target) {
        return Vec3(area->ToLocal(target->Require<Widget>()->ScreenRect().Center()), 0);
    };
    const Vec3 start = placeOf(from);
    const Vec3 end = placeOf(to);

    float delay = FIRST_DELAY;
    for (const Ref<Node>& flier : coinArray) {
        flier->SetLocalScale(Vec3(0));
        flier->SetLocalPosition(start +
                                Vec3{RandomFloat(-SCATTER, SCATTER), RandomFloat(-SCATTER, SCATTER), 0});
        flier->SetActive(true);
        // The delays add up: the first coin leaves after 0.175 to 0.225 s, the tenth after 0.85 to
        // 1.35 s. Even the shortest outlasts the 0.15 s pop, so growing ends before shrinking
        // starts.
        delay += RandomFloat(0.075f, 0.125f);
        TweenScale(flier, Vec3(1), {.time = POP_TIME});
        TweenMove(flier, end, {.time = FLIGHT_TIME, .delay = delay});
        TweenScale(flier, Vec3(ARRIVAL_SCALE), {.time = FLIGHT_TIME, .delay = delay});
    }
    // By now delay is that of the last coin, so the hide comes 0.1 s after it lands.
    Invoke(&CoinCollectEffect::DisbaleAllCoins, delay + FLIGHT_TIME + FIRST_DELAY);
}

void CoinCollectEffect::DisbaleAllCoins() {
    CancelInvoke(&CoinCollectEffect::DisbaleAllCoins);
    for (const Ref<Node>& flier : coinArray) {
        StopTweens(flier);
        flier->SetActive(false);
    }
}

}  // namespace game
