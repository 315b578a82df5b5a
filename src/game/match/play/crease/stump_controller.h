// Both sets of stumps and the detectors behind the striker: readies them for each ball, tells the match what
// they notice, and answers the other sides' questions about the wicket.
#pragma once

#include "game/match/play/core/match_scene.h"
#include "game/match/play/core/stump.h"
#include "game/match/play/players/stumps.h"

namespace game {

class BallDetector;
class Fielder;
class Widedetector;

class StumpController final : public Component, public Stumps {
public:
    static Ref<StumpController> Create(Ref<Node> parent, Ref<Ball> ball);

    Stump& UpperStump() const override { return *upperStump; }
    Stump& LowerStump() const override { return *lowerStump; }
    Stump& StumpAt(StumpLocation location) const override {
        return location == StumpLocation::Upper ? UpperStump() : LowerStump();
    }

    void Ready();
    void BatsmanSide(bool isRightHand);
    void BallDelivered();
    void BallPlayed();
    void BallCaughtByKeeper() { BallPlayed(); }
    /// By the ball, or by a fielder who holds it.
    void StumpHit(Stump& stump, Ball& ball);

    bool IsStumpHit() const override { return stumpHit; }
    /// Who is out is the match's decision, never the stumps'.
    bool IsBowledOut() const { return isBowled; }
    void StumpHitType(Stump& stump, game::StumpHitType type) { stump.PlayStumpHitType(type); }
    /// Shows or hides one set, with its trigger on or off.
    void EnableStump(StumpLocation location, bool show, bool trigger);
    StumpLocation HittedStump() const { return hittedStump; }
    Vec3 BallStumpHitPosition() const { return ballStumpHitPosition; }
    /// Where this ball passed the striker, if it was out wide.
    std::optional<Vec3> GetWideDetectorCollisionPos() const;

    void SetStumpGaurd(StumpLocation location, Ref<Fielder> guard) override {
        (location == StumpLocation::Upper ? upperStumpGaurd : lowerStumpGaurd) = guard;
    }
    Vec3 GetStumpTarget(StumpLocation location, Vec3 thrower, bool enableOverthrow) const override;
    Vec3 GetStumpHitPosition(StumpLocation location) const override;
    Vec3 GetStumpHitPosition(StumpLocation location, Vec3 ball) override;
    bool BallHitDirectionLeft() const { return ballHitDirectionLeft; }
    static bool IsLeftSide(Vec3 position) { return position.x < 0; }

    bool IsRightBall(Vec3 pitch, Vec3 target) const override;
    bool IsStumpBall(Vec3 target, Vec3 middleStump) const override;

    /// The umpire's test is narrower than the players'.
    bool IsPosibilyLBW(const Ball& ball, bool isUmpire) const;
    static bool IsPositionInLine(Vec3 position);
    bool IsPositionWithinLegStump(Vec3 position) const;
    /// While a review replays the delivery, nothing may stop the ball or hide it.
    void LBWReplay(bool replaying);

private:
    const MatchScene& scene = CurrentMatch();
    Ref<Stump> upperStump;
    Ref<Stump> lowerStump;
    Ref<BallDetector> ballDetector;
    Ref<Widedetector> wideDetector;
    /// The fielder at each set who takes the throws, if any.
    Ref<Fielder> upperStumpGaurd;
    Ref<Fielder> lowerStumpGaurd;

    bool stumpHit = false;
    bool isBowled = false;
    bool ballHitDirectionLeft = false;
    StumpLocation hittedStump = StumpLocation::Upper;
    Vec3 ballStumpHitPosition{0};
};

}  // namespace game
