// Three rules shape these paths.
//  - A bounce is counted when the ball turns towards a ground waypoint after the first, so a six is a single
//  leg and
//    a four is a waypoint inside the rope with another beyond it.
//  - A path that stays inside the rope ends with a straight leg, because a ballistic one can step over its
//  end.
//  - The first leg starts wherever bat meets ball, and must miss both sets of stumps from there.
#include "game/match/play/core/shot_paths.h"

#include "game/match/play/core/world.h"

namespace game {
namespace {

using Type = BallPath::BallpathType;
using Behaviour = BallPath::Ballpathbehaviour;
using Destination = BallPath::BallpathDestination;
using Pickup = BallPath::PickupAnimType;
using Waypoints = std::vector<BallWaypointTarget>;

constexpr int HOLDER_SPACING = 5;

// Where the ball comes to rest: in units from the striker, or as a share of the distance to the rope.
constexpr float DOT_DISTANCE = 165;
constexpr float SINGLE_DISTANCE = 260;
constexpr float DEEP_SINGLE_SHARE = 0.6f;
constexpr float DOUBLE_SHARE = 0.7f;
constexpr float TRIPLE_SHARE = 0.93f;
constexpr float DEEP_CATCH_SHARE = 0.8f;
constexpr float BOWLER_CATCH_DISTANCE = 150;
constexpr float FOUR_OVERRUN = 45;
constexpr float BACKUP_DISTANCE = 40;

// Ground strokes leave the bat this fast, in units a second.
constexpr float PUSH_SPEED = 210;
constexpr float DRIVE_SPEED = 300;
constexpr float CRACK_SPEED = 420;

/// One direction of the field, with the figures that keep its paths off the stumps.
class Line {
public:
    explicit Line(float holderAngle)
        : angle(holderAngle == STRAIGHT ? PAST_BOWLERS_STUMPS : holderAngle),
          fine(std::min(angle, 360 - angle) < FINE_SECTOR) {}

    float Rope() const { return world::RopeDistance(angle); }

    Vec3 At(float distance, float height = BallPath::GROUND_HEIGHT) const {
        return world::FromStriker(angle, distance) + Vec3{0, height, 0};
    }

    /// Skims off the bat, then rolls to a stop.
    Waypoints Rolling(float distance, float speed) const {
        const Vec3 touchdown = fine ? Vec3{angle < STRAIGHT ? STUMPS_BERTH : -STUMPS_BERTH,
                                           BallPath::GROUND_HEIGHT, world::STUMPS_Z - STUMPS_BERTH / 2}
                                    : At(std::min(distance * SKIM_SHARE, LONGEST_SKIM));
        const float skim = glm::distance(touchdown, world::STRIKER);
        return {{touchdown, std::max(skim / speed, SHORTEST_SKIM_TIME)},
                RollTo(At(distance), distance - skim, speed)};
    }

    /// Carries to `pitch`, hops `hops` times with each hop shorter and lower, then rolls to a stop.
    Waypoints Lofted(float pitch, int hops, float distance) const {
        Waypoints waypoints{{At(pitch), LoftTime(pitch)}};
        float speed = pitch / waypoints.front().reachTime;
        float covered = pitch;
        for (int hop = 0; hop < hops; ++hop) {
            const float length = (distance - covered) * HOP_SHARE;
            speed *= BOUNCE_DRAG;
            covered += length;
            waypoints.push_back({At(covered), length / speed});
        }
        waypoints.push_back(RollTo(At(distance), distance - covered, speed * BOUNCE_DRAG));
        return waypoints;
    }

    /// Pitches inside the rope and clears it off the last of its bounces.
    Waypoints LoftedFour(float pitchShare, int bounces) const {
        const float pitch = Rope() * pitchShare;
        Waypoints waypoints = Lofted(pitch, 0, pitch);
        const float speed = pitch / waypoints.front().reachTime * BOUNCE_DRAG;
        const float hop = (Rope() + FOUR_OVERRUN - pitch) / static_cast<float>(bounces);
        waypoints.pop_back();
        for (int bounce = 1; bounce <= bounces; ++bounce) {
            waypoints.push_back({At(pitch + hop * static_cast<float>(bounce)), hop / speed});
        }
        return waypoints;
    }

    Waypoints Six(float overRope, float reachTime, float speed = 1) const {
        const float distance = Rope() + overRope;
        return {{At(distance), fine ? std::max(reachTime, LoftTime(distance)) : reachTime, speed}};
    }

    /// Drops into a pair of hands without touching the ground.
    Waypoints Catch(float distance) const {
        return {{.position = At(distance - CATCH_REACH, CATCH_HEIGHT + CATCH_REACH),
                 .reachTime = LoftTime(distance),
                 .isInAir = true},
                {.position = At(distance, CATCH_HEIGHT),
                 .reachTime = CATCH_TIME,
                 .isStraightPath = true,
                 .isInAir = true}};
    }

private:
    static constexpr float STRAIGHT = 180;
    static constexpr float PAST_BOWLERS_STUMPS = 178;
    /// Shots this near to straight behind go round the striker's stumps, or are scooped over them.
    static constexpr float FINE_SECTOR = 42;
    static constexpr float STUMPS_BERTH = 6;
    static constexpr float LOFT_SLOPE = 0.6f;
    static constexpr float SCOOP_SLOPE = 0.85f;

    static constexpr float SKIM_SHARE = 0.35f;
    static constexpr float LONGEST_SKIM = 120;
    /// A waypoint counts as reached a step early, and the steps of a quicker leg would cut the corner.
    static constexpr float SHORTEST_SKIM_TIME = 0.1f;
    static constexpr float HOP_SHARE = 0.55f;
    static constexpr float BOUNCE_DRAG = 0.75f;
    static constexpr float CATCH_HEIGHT = 12;
    static constexpr float CATCH_REACH = 6;
    static constexpr float CATCH_TIME = 0.12f;

    /// The last leg slows evenly to rest, so it takes twice as long as it would at its first speed.
    static BallWaypointTarget RollTo(Vec3 end, float length, float speed) {
        return {.position = end, .reachTime = 2 * length / speed, .isStraightPath = true};
    }

    float LoftTime(float carry) const {
        return std::sqrt(2 * (fine ? SCOOP_SLOPE : LOFT_SLOPE) * carry / -world::GRAVITY.y);
    }

    float angle;
    bool fine;
};

BallPath Labelled(Type type, Behaviour behaviour, Destination destination, Waypoints waypoints,
                  StuntType stunt = StuntType::NA) {
    const Vec3 end = waypoints.back().position;
    BallPath path(std::move(waypoints));
    path.ballPathType = type;
    path.ballBehaviour = behaviour;
    path.ballPathDestination = destination;
    path.stunType = stunt;
    path.pickingType = stunt != StuntType::NA ? Pickup::FixedStunt
                       : type == Type::Catch  ? Pickup::Chest
                                              : Pickup::Rolling;
    const Vec3 outwards = glm::normalize(Vec3{end.x, 0, end.z} - world::STRIKER);
    path.backupPoint = Vec3{end.x, 0, end.z} + outwards * BACKUP_DISTANCE;
    return path;
}

/// Searches take the first match, so plain paths stand before stunts. The search for a gap ignores the
/// destination, so the deep single stands before the short one.
std::vector<BallPath> PathsAlong(const Line& line) {
    using enum Behaviour;
    constexpr auto infield = Destination::Infield;
    constexpr auto outfield = Destination::Outfield;
    constexpr auto boundary = Destination::Boundary;
    constexpr auto overhead = StuntType::HeadBothHands_Infield_Catch;
    const float rope = line.Rope();
    const auto lofted = [&](float distance, float carryShare, int hops) {
        return line.Lofted(distance * carryShare, hops, distance);
    };
    return {
        Labelled(Type::Dot, Rolling, infield, line.Rolling(DOT_DISTANCE, PUSH_SPEED)),
        Labelled(Type::Dot, OnePitch, infield, lofted(DOT_DISTANCE, 0.75f, 0)),
        Labelled(Type::Dot, DoublePitch, infield, lofted(DOT_DISTANCE, 0.62f, 1)),
        Labelled(Type::Single, Rolling, outfield, line.Rolling(rope * DEEP_SINGLE_SHARE, DRIVE_SPEED)),
        Labelled(Type::Single, Rolling, infield, line.Rolling(SINGLE_DISTANCE, PUSH_SPEED)),
        Labelled(Type::Single, OnePitch, outfield, lofted(rope * DEEP_SINGLE_SHARE, 0.75f, 0)),
        Labelled(Type::Single, DoublePitch, infield, lofted(SINGLE_DISTANCE, 0.6f, 1)),
        Labelled(Type::Double, Rolling, outfield, line.Rolling(rope * DOUBLE_SHARE, DRIVE_SPEED)),
        Labelled(Type::Double, OnePitch, outfield, lofted(rope * DOUBLE_SHARE, 0.78f, 0)),
        Labelled(Type::Double, DoublePitch, outfield, lofted(rope * DOUBLE_SHARE, 0.68f, 1)),
        Labelled(Type::Triple, Rolling, outfield, line.Rolling(rope * TRIPLE_SHARE, DRIVE_SPEED)),
        Labelled(Type::Triple, DoublePitch, outfield, lofted(rope * TRIPLE_SHARE, 0.68f, 1)),
        Labelled(Type::Four, Rolling, boundary, line.Rolling(rope + FOUR_OVERRUN, CRACK_SPEED)),
        Labelled(Type::Four, OnePitch, boundary, line.LoftedFour(0.85f, 1)),
        Labelled(Type::Four, DoublePitch, boundary, line.LoftedFour(0.65f, 2)),
        // Each six is inside the rope for as long as the distance meter needs to count it up.
        Labelled(Type::Sixer, Direct, boundary, line.Six(80, 3.2f)),
        Labelled(Type::Sixer, Direct_Flat, boundary, line.Six(60, 2.7f)),
        Labelled(Type::Sixer, Direct_Parabola, boundary, line.Six(110, 3.7f, 0.83f)),
        Labelled(Type::Sixer, Direct_Tower, boundary, line.Six(70, 4.9f)),
        Labelled(Type::Sixer, Direct_Longest, boundary, line.Six(200, 4.8f, 0.65f)),
        Labelled(Type::Catch, Direct, outfield, line.Catch(rope * DEEP_CATCH_SHARE)),
        Labelled(Type::Catch, Direct, infield, line.Catch(SINGLE_DISTANCE)),
        Labelled(Type::Catch, Direct, outfield, line.Catch(rope * DEEP_CATCH_SHARE), overhead),
        Labelled(Type::Catch, Direct, infield, line.Catch(SINGLE_DISTANCE), overhead),
    };
}

ShotDestinationHolder HolderAt(float angle) {
    const Line line(angle);
    ShotDestinationHolder holder{angle, PathsAlong(line)};
    const auto addBowlersCatch = [&](StuntType stunt) {
        holder.ballPaths.push_back(Labelled(Type::Catch, Behaviour::Direct, Destination::Bowler,
                                            line.Catch(BOWLER_CATCH_DISTANCE), stunt));
    };
    if (angle == BOWLER_DIVE_CATCH_ANGLE) addBowlersCatch(StuntType::Bowler_RightDive_Catch);
    if (angle == LEFT_SIDE_BOWLER_CATCH_ANGLE || angle == RIGHT_SIDE_BOWLER_CATCH_ANGLE) {
        addBowlersCatch(StuntType::HeadBothHands_Infield_Catch);
    }
    return holder;
}

/// A short drop to the ground and a trickle.
BallPath Trickle(Type type, Destination destination, Vec3 drop, Vec3 rest) {
    constexpr float DROP_TIME = 0.35f;
    constexpr float ROLL_TIME = 0.9f;
    drop.y = rest.y = BallPath::GROUND_HEIGHT;
    return Labelled(type, Behaviour::Rolling, destination,
                    {{drop, DROP_TIME}, {.position = rest, .reachTime = ROLL_TIME, .isStraightPath = true}});
}

}  // namespace

std::vector<ShotDestinationHolder> MakeShotDestinations() {
    std::vector<ShotDestinationHolder> holders;
    for (int angle = 0; angle < 360; angle += HOLDER_SPACING)
        holders.push_back(HolderAt(static_cast<float>(angle)));
    holders.push_back(HolderAt(RIGHT_SIDE_BOWLER_CATCH_ANGLE));
    holders.front().ballPaths.push_back(Trickle(Type::Defense, Destination::Bowler, {0, 0, 70}, {1, 0, 40}));
    return holders;
}

std::vector<BallPath> MakeSpecialBallpaths() {
    return {Trickle(Type::Bowled, Destination::Slip, {2, 0, 109}, {5, 0, 116}),
            Trickle(Type::Bodyhit, Destination::Infield, {2, 0, 79}, {4, 0, 70})};
}

}  // namespace game
