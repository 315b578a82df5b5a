// The two confidence bars. The change since a player was last shown is drawn as a green or a red band.
#pragma once

#include "engine/ui/widgets.h"
#include "game/fwd.h"

namespace game {

class ConfidenceMeterUI final : public Component {
public:
    void SetBatsmanConfidence(const std::string& name, int id, float confidence, float range);
    void SetBowlerConfidence(int id, float confidence, float range);
    /// Lags by one showing when the striker changes.
    float GetStrikerConfidence() const { return strikerConfience; }

    /// Forgets both players, or just the bowler, so that the next showing draws no change.
    void InningsReset();
    void Reset() { bowler.playerId.reset(); }

private:
    struct Bar {
        explicit Bar(const std::string& name) : main(name + "/main"), band(name + "/band") {}

        void Show(int id, float fill);

        Bound<Image> main;
        Bound<Image> band;
        std::optional<int> playerId;
        float previousFill = 0;
    };

    Bar batsman{"batsman"};
    Bar bowler{"bowler"};
    Bound<Text> batsmanName{"batsman/name"};
    float strikerConfience = 0;
};

}  // namespace game
