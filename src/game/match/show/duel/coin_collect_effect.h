// A stream of coins from one widget to another. Its node covers the screen and holds the template, "coin".
#pragma once

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

/// The figure that goes with a flight: it takes as long as the coins do.
void CountCoins(Ref<Text> label, int from, int to, float delay = 0);

class CoinCollectEffect final : public Component {
public:
    void PlayCoinCollect(Ref<Node> from, Ref<Node> to);
    void DisbaleAllCoins();

private:
    void GenerateCoins();

    Bound<Node> coin{"coin"};
    std::vector<Ref<Node>> coinArray;
};

}  // namespace game
