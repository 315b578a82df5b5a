// One of a side's eight ways of bowling, in use: it keeps the pace of the next ball and sends it from the
// hand along its own path.
#pragma once

#include "engine/scene/component.h"
#include "game/match/play/bowling/bowling_strategy.h"
#include "game/match/play/core/ball_path.h"

namespace game {

class Ball;
class CatchPoint;

/// What a way of bowling asks of the side that owns it: the match's bowling side, or the nets'.
struct BowlingAsks {
    /// The computer's balls never swing by the player's choice of variation.
    std::function<bool()> isAIBowling;
    std::function<bool()> isLeftHandStriker;
};

class Bowling final : public Component {
public:
    using BowlingType = game::BowlingType;

    Bowling(BowlingType type, BowlingAsks asks);

    const BowlingStyle& Style() const { return style; }
    BowlingType GetBowlingType() const { return style.bowlingType; }
    BowlingSide GetDefaultBowlingSide() const { return style.defBowlingSide; }
    BallPath& GetBallPath() { return ballpath; }

    std::vector<DeliveryOption> GetBowlingOptions() const;
    void SelectBowlingOption(DeliveryOption option) { selectedBowlingOption = option; }
    /// The ways that the selected variation may go.
    const std::vector<PitchDirection>& GetDirections() const;

    void SetSpeedRatio(float ratio) { pace = SpeedForRatio(style, ratio); }
    float Speed() const { return pace.speed; }
    float SpeedPercentage() const { return pace.speedPercentage; }

    /// The computer's usual choice, which in the first match begins with the three balls of the lesson.
    const PitchTarget& GetKVRLiveAIPitchTarget(const OverCounts& over, int userMatches);
    const PitchTarget& GetWicket_Bowled_PitchTarget() const;
    const PitchTarget& GetRandomPitchTarget() const;
    /// A bouncer, or any ball from a bowler who has none.
    const PitchTarget& GetBouncerPitchTarget() const;

    void Bowl(Ball& ball, Vec3 pitchPoint, Ref<CatchPoint> catchPoint);
    /// The same delivery again on a ball of its own, along `path`, which must outlive the flight. The last
    /// delivery stays as it was.
    void Bowl(Ball& ball, Vec3 pitchPoint, Ref<CatchPoint> catchPoint, BallPath& path);
    /// Of the last delivery.
    Vec3 Pitch() const { return pitch; }
    Ref<CatchPoint> Target() const { return target; }

    BallSpeed pace;
    /// Takes the place of every target that the computer would choose.
    std::optional<PitchTarget> forcePitchTarget;

private:
    void SetSwing();

    BowlingAsks asks;
    const BowlingStyle& style;
    BallPath ballpath;
    DeliveryOption selectedBowlingOption;
    std::size_t iBallCountForFTUE = 0;
    Vec3 pitch{0};
    Ref<CatchPoint> target;
};

}  // namespace game
