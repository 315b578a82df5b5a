// Both sets of stumps and the detectors behind the striker: readies them for each ball, tells the match what
// they notice, and answers the other sides' questions about the wicket.
#pragma once

#include "game/match/play/core/match_scene.h"
#include "game/match/play/core/stump.h"

namespace game {

class BallDetector;
class Fielder;
class Widedetector;

class StumpController final : public Component {
public:
    static Ref<StumpController> Create(Ref<Node> parent, Ref<Ball> ball);

    Stump& UpperStump() const { return *upperStump; }
    Stump& LowerStump() const { return *lowerStump; }
    Stump& StumpAt(StumpLocation location) const {
        return location == StumpLocation::Upper ? UpperStump() : LowerStump();
    }

    void Ready();
    void BatsmanSide(bool isRightHand);
    void BallDelivered();
    void BallPlayed();
    void BallCaughtByKeeper() { BallPlayed(); }
    /// By the ball, or by a fielder who holds it.
    void StumpHit(Stump& stump, Ball& ball);

    bool IsStumpHit() const { return stumpHit; }
    /// Who is out is the match's decision, never the stumps'.
    bool IsBowledOut() const { return isBowled; }
    void StumpHitType(Stump& stump, game::StumpHitType type) { stump.PlayStumpHitType(type); }
    /// Shows or hides one set, with its trigger on or off.
    void EnableStump(StumpLocation location, bool show, bool trigger);
    StumpLocation HittedStump() const { return hittedStump; }
    Vec3 BallStumpHitPosition() const { return ballStumpHitPosition; }
    /// Where this ball passed the striker, if it was out wide.
    std::optional<Vec3> GetWideDetectorCollisionPos() const;

    /// The fielder who stands there to take throws; may be absent.
    void SetStumpGaurd(StumpLocation location, Ref<Fielder> guard) {
        (location == StumpLocation::Upper ? upperStumpGaurd : lowerStumpGaurd) = guard;
    }
    /// Where to throw from that place. A long throw may go wild.
    Vec3 GetStumpTarget(StumpLocation location, Vec3 thrower, bool enableOverthrow) const;
    /// Where a fielder stands to break them, by the side on which the shot went.
    Vec3 GetStumpHitPosition(StumpLocation location) const;
    /// The same by the side on which the ball lies: a ball left of the pitch's line is met from the right.
    Vec3 GetStumpHitPosition(StumpLocation location, Vec3 ball);
    bool BallHitDirectionLeft() const { return ballHitDirectionLeft; }
    static bool IsLeftSide(Vec3 position) { return position.x < 0; }

    // A planned delivery, as the computer batsman sees it.
    bool IsRightBall(Vec3 pitch, Vec3 target) const;
    bool IsStumpBall(Vec3 target, Vec3 middleStump) const;
    static bool IsNickBall(Vec3 target, bool isLeftHand);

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
