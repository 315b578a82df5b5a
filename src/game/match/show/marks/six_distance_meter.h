// The label that follows a six through the air and counts up its length in metres.
// The length is drawn by the kind of six; the duel sends the last figure shown to the opponent.
#pragma once

#include "engine/ui/widgets.h"
#include "game/match/play/core/shown_facts.h"
#include "game/records/fwd.h"

namespace game {

class Ball;

class SixDistanceMeter final : public Component {
public:
    SixDistanceMeter(Ref<Ball> target, Ref<Node> label);

    static inline int& sixDistancePlayer = ShownFacts::sixDistancePlayer;
    /// From the user's strike until the ball is over.
    bool isShowSixController = false;

    /// Counts up to a figure from `min` up to but excluding `max`.
    void ShowSixDistance(int min, int max, bool slow);
    void HideSixDistance();

private:
    void OnLateUpdate() override;

    Ref<Ball> target;
    Ref<Node> label;
    Ref<Text> sixDistance;
    bool isShowSix = false;
    float speedOfSix = 0;
    /// The figure to count up to, the running count and the figure shown.
    int randomDivider = 0;
    float incrementVal = 0;
    int newSixDistance = 0;
};

}  // namespace game
