// What happened in a ball, told once by the match manager to everyone who follows the match: the tutorial,
// the commentators and the sounds, the cameras, the score book and its strips, the stumps, the sides and the
// duel. Each moment states here the order in which its hearers hear it, and whoever builds a half of the
// match adds that half's hearers by name; each moment is told at once and on the spot, so a hearer may rely
// on what those before it have done, and the match manager goes on only when all have heard it.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <vector>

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

/// Who follows a ball. The crowd's roar is the sounds'.
enum class Hearer {
    Tutorial,
    Sounds,
    Commentary,
    Cameras,
    Book,
    Stumps,
    Batting,
    Bowling,
    Fielders,
    Confidence,
    Duel
};

/// One moment of a ball, which reaches its hearers in the order it was made with, whichever half of the match
/// added them first; within one hearer, and after all of them, in the order they were added.
template <class... Args>
class Moment {
public:
    using Callback = typename Event<Args...>::Callback;

    Moment(std::initializer_list<Hearer> order) {
        for (const Hearer who : order) places.push_back({who, {}});
    }

    /// A hearer whom this moment does not name has no place in it: that is a mistake in the building.
    void Add(Hearer who, const Tracked* owner, Callback callback) {
        const auto place = std::ranges::find(places, who, &Place::who);
        if (place == places.end())
            throw std::logic_error("a hearer with no place in this moment of the ball");
        place->heard.Add(owner, std::move(callback));
    }
    /// After every hearer that the moment names.
    void Add(const Tracked* owner, Callback callback) { others.Add(owner, std::move(callback)); }

    void operator()(Args... args) const {
        for (const Place& place : places) place.heard(args...);
        others(args...);
    }

private:
    struct Place {
        Hearer who;
        Event<Args...> heard;
    };
    std::vector<Place> places;
    Event<Args...> others;
};

struct BallStory {
    using enum Hearer;

    Moment<const Delivery&> delivered{Tutorial, Book, Stumps, Batting, Fielders, Duel};
    Moment<const ShotPlayed&> played{Tutorial, Sounds, Commentary, Stumps, Fielders, Cameras};
    /// Off the bowler, the bat or a throw.
    Moment<const StumpsBroken&> struck{Fielders, Cameras, Stumps};
    /// A fielder has the ball in his hands, before the match judges what that means.
    Moment<Fielder&, Ball&> fielded{Batting, Fielders};
    /// With whether it carried the rope.
    Moment<Ball&, bool> boundaryReached{Cameras, Fielders, Batting, Sounds, Confidence};
    Moment<const BallEnd&> ended{Commentary, Bowling, Batting};
    Moment<const Dismissal&> wicketFallen{Fielders, Confidence, Book, Batting};
    Moment<> overEnded{Confidence, Duel, Batting, Bowling};
};

}  // namespace game
