// What happened in a ball, told once by the match manager to everyone who follows the match: the tutorial,
// the commentators and the sounds, the cameras, the score book and its strips, the stumps, the sides and the
// duel. Whoever builds the match adds the listeners of each moment in the order in which they must hear it;
// each moment is told at once and on the spot, so a listener may rely on what those before it have done,
// and the match manager goes on only when all have heard it.
#pragma once

#include <span>

#include "base/event.h"
#include "engine/math.h"
#include "game/match/play/core/match_types.h"
#include "game/records/fwd.h"

namespace game {

class Ball;
class BallPath;
class Bowling;
class Fielder;
class Stump;

/// The ball has left the bowler's hand.
struct Delivery {
    bool noBall;
    Bowling& bowling;
    Ball& ball;
};

/// The striker has played at it: the result decides the runs, the path only shows them.
struct ShotPlayed {
    bool isLoft;
    float shotAngle;
    StrikeResult result;
    BallPath* path;
    float pathAngle;
};

/// The stumps are broken: which, where the ball struck them, and how they fly.
struct StumpsBroken {
    Stump& stump;
    Vec3 where;
    StumpHitType how;
};

/// What the ball was worth is settled; the next ball follows after its delay.
struct BallEnd {
    std::span<const BallResult> outcomes;
    /// Off this ball, and the balls of the innings that count, this one among them if it does.
    int runs;
    int ballsComplete;
    BallType type;
};

struct Dismissal {
    int batsmanId;
    WicketType how;
    /// Whoever had a hand in it, by id.
    std::span<const int> fielders;
};

struct BallStory {
    Event<const Delivery&> delivered;
    Event<const ShotPlayed&> played;
    /// Off the bowler, the bat or a throw.
    Event<const StumpsBroken&> struck;
    /// A fielder has the ball in his hands, before the match judges what that means.
    Event<Fielder&, Ball&> fielded;
    /// With whether it carried the rope.
    Event<Ball&, bool> boundaryReached;
    Event<const BallEnd&> ended;
    Event<const Dismissal&> wicketFallen;
    Event<> overEnded;
};

}  // namespace game
