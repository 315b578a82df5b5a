// The two confidence bars. The change since a player was last shown is drawn as a green or a red band
// on the bar behind.
#pragma once

#include "engine/ui/widgets.h"
#include "game/match/play/batting/batting_screens.h"
#include "game/records/fwd.h"

namespace game {

class ConfidenceMeterUI final : public Component, public ConfidenceBars {
public:
    static constexpr Color incrementColor = Color::FromHex(0x5BE049);
    static constexpr Color decrementColor = Color::FromHex(0xFF6257);

    void SetBatsmanConfidence(const std::string& name, int id, float confidence, float range) override;
    void SetBowlerConfidence(int id, float confidence, float range) override;
    /// Lags by one showing when the striker changes.
    float GetStrikerConfidence() const override { return strikerConfience; }

    /// Forgets both players, or just the bowler, so that the next showing draws no change.
    void InningsReset() override;
    void Reset() override { bowlerId = -1; }

private:
    /// Draws the fill, and the change from the one before when it is the same player.
    static void Show(Image& mainBar, Image& bgBar, bool isSamePlayer, float current, float previous);

    Bound<Image> batsmanMainBar{"batsman/main"};
    Bound<Image> batsmanBGBar{"batsman/band"};
    Bound<Image> bowlerMainBar{"bowler/main"};
    Bound<Image> bowlerBGBar{"bowler/band"};
    Bound<Text> batsmanName{"batsman/name"};
    int batsmanId = -1;
    int bowlerId = -1;
    float currentBatsmanFillAmount = 0;
    float currentBowlerFillAmount = 0;
    float previousBatsmanFillAmount = 0;
    float previousBowlerFillAmount = 0;
    float strikerConfience = 0;
};

}  // namespace game
