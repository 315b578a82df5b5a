/*
 * Turns a stroke into a result and sends the ball along a path that suits it. At the start, each
 * result is given a set of paths picked from the shot destinations, and three paths made here
 * serve for inside edges. Each stroke then looks up its result in the consequence table, takes one
 * of that result's paths and puts the ball on it. The sets hold plain pointers into `holders` and
 * `ownPaths`, so neither may be changed or resized while the sets are in use.
 */
#include "game/match/play/nets/net_practice_strike_controller.h"

#include "base/log.h"
#include "game/match/play/batting/batting_types.h"
#include "game/match/play/core/ball.h"
#include "game/match/play/core/batting_conseqence_parcer.h"
#include "game/match/play/core/bowling_types.h"
#include "game/match/play/core/shot_paths.h"
#include "game/match/play/core/timing_bar.h"
#include "game/match/play/core/world.h"

namespace game {
namespace {

using Type = BallPath::BallpathType;
using Behaviour = BallPath::Ballpathbehaviour;
using Destination = BallPath::BallpathDestination;

/// Paths spread over so many directions for each result.
constexpr int PATHS_PER_RESULT = 6;

/// Where a result usually goes: the label of its paths and the arc of shot angles they are spread over.
/// An arc may run past 360. The fine arcs stay clear of the batsman's body.
struct ResultPaths {
    StrikeResult result;
    Type type;
    Behaviour behaviour;
    // Left empty, it accepts a path to any destination.
    std::optional<Destination> destination;
    float fromAngle;
    float toAngle;
};

using enum StrikeResult;
// Rows with equal filters and arcs, such as bp1_onebounce and bp1_loft, end up with the same
// paths. There is no row for bp_bowled, which gets the inside edges instead.
const ResultPaths RESULT_PATHS[] = {
    {bp_escape, Type::Dot, Behaviour::Rolling, Destination::Infield, 45, 135},
    {bp_nick, Type::Dot, Behaviour::Rolling, Destination::Infield, 300, 330},
    {bp_close, Type::Dot, Behaviour::Rolling, Destination::Infield, 45, 75},
    {bp0_defense, Type::Dot, Behaviour::Rolling, Destination::Infield, 150, 210},
    {bp1_rolling, Type::Single, Behaviour::Rolling, {}, 60, 300},
    {bp1_onebounce, Type::Single, Behaviour::OnePitch, {}, 60, 300},
    {bp2_rolling, Type::Double, Behaviour::Rolling, {}, 60, 300},
    {bp4_rolling, Type::Four, Behaviour::Rolling, {}, 50, 310},
    {bp4_oneboune, Type::Four, Behaviour::OnePitch, {}, 60, 300},
    {bp4_twobounce, Type::Four, Behaviour::DoublePitch, {}, 60, 300},
    {bp6_flat, Type::Sixer, Behaviour::Direct_Flat, {}, 100, 260},
    {bp6_parabola, Type::Sixer, Behaviour::Direct_Parabola, {}, 100, 260},
    {bp6_tower, Type::Sixer, Behaviour::Direct_Tower, {}, 120, 240},
    {bp6_longest, Type::Sixer, Behaviour::Direct_Longest, {}, 140, 220},
    {bpCatch_infield, Type::Catch, Behaviour::Direct, Destination::Infield, 60, 300},
    {bpCatch_outfield, Type::Catch, Behaviour::Direct, Destination::Outfield, 80, 280},
    {bpCatch_keeper, Type::Catch, Behaviour::Direct, Destination::Infield, 300, 320},
    {bpCatch_slip, Type::Catch, Behaviour::Direct, Destination::Infield, 290, 320},
    {bpCatch_bowler, Type::Catch, Behaviour::Direct, Destination::Bowler, 160, 190},
    {bp0_rolling, Type::Dot, Behaviour::Rolling, {}, 60, 300},
    {bp0_onebounce, Type::Dot, Behaviour::OnePitch, {}, 60, 300},
    {bp3_rolling, Type::Triple, Behaviour::Rolling, {}, 60, 300},
    {bp3_loft, Type::Triple, Behaviour::DoublePitch, {}, 60, 300},
    {bp2_loft, Type::Double, Behaviour::OnePitch, {}, 60, 300},
    {bp1_loft, Type::Single, Behaviour::OnePitch, {}, 60, 300},
    {bp0_loft, Type::Dot, Behaviour::OnePitch, {}, 60, 300},
};

// Type and behaviour must both match, the destination only where the row names one. So bp_nick
// takes rolling dots that stay in the infield, while bp0_rolling takes any rolling dot.
bool Fits(const ResultPaths& wanted, const BallPath& path) {
    return path.ballPathType == wanted.type && path.ballBehaviour == wanted.behaviour &&
           (!wanted.destination || path.ballPathDestination == *wanted.destination);
}

/// Off the inside edge into the stumps, then on behind them.
BallPath InsideEdge(float across) {
    constexpr float TO_STUMPS = 0.25f;
    constexpr float ON_BEHIND = 0.6f;
    // With `across` at 1 the ball meets the stumps one unit to the side at half their height, then
    // runs on to three units to the side and 12 further along z. At 0 it goes straight through.
    const Vec3 stumps = world::UPPER_STUMPS + Vec3(across, world::STUMPS_HEIGHT / 2, 0);
    BallPath path({{stumps, TO_STUMPS},
                   {.position = world::UPPER_STUMPS + Vec3(3 * across, BallPath::GROUND_HEIGHT, 12),
                    .reachTime = ON_BEHIND,
                    .isStraightPath = true}});
    path.ballPathType = Type::Bowled;
    return path;
}

std::string_view ResultName(StrikeResult result) {
    // Indexed by the value of the result, so the names must keep the order of `StrikeResult`.
    // Nothing checks the range, and a new result needs its name here too.
    constexpr const char* NAMES[] = {
        BattingConseqenceParcer::RESULT_NONE,          BattingConseqenceParcer::RESULT_ESCAPE,
        BattingConseqenceParcer::RESULT_HURT,          BattingConseqenceParcer::RESULT_UNCONNECTED,
        BattingConseqenceParcer::RESULT_BOWLED,        BattingConseqenceParcer::RESULT_NICK,
        BattingConseqenceParcer::RESULT_CLOSE,         BattingConseqenceParcer::RESULT_DEFENCE_0,
        BattingConseqenceParcer::RESULT_1_ROLLING,     BattingConseqenceParcer::RESULT_1_ONEBOUNCE,
        BattingConseqenceParcer::RESULT_2_ROLLING,     BattingConseqenceParcer::RESULT_4_ROLLING,
        BattingConseqenceParcer::RESULT_4_ONEBOUNCE,   BattingConseqenceParcer::RESULT_4_TWOBOUNCE,
        BattingConseqenceParcer::RESULT_6_FLAT,        BattingConseqenceParcer::RESULT_6_PARABOLA,
        BattingConseqenceParcer::RESULT_6_TOWER,       BattingConseqenceParcer::RESULT_6_LONGEST,
        BattingConseqenceParcer::RESULT_CATCH_INFIELD, BattingConseqenceParcer::RESULT_CATCH_OUTFIELD,
        BattingConseqenceParcer::RESULT_CATCH_KEEPER,  BattingConseqenceParcer::RESULT_CATCH_SLIP,
        BattingConseqenceParcer::RESULT_CATCH_BOWLER,  BattingConseqenceParcer::RESULT_ROLLING_0,
        BattingConseqenceParcer::RESULT_ONEBOUNCE_0,   BattingConseqenceParcer::RESULT_3_ROLLING,
        BattingConseqenceParcer::RESULT_3_LOFT,        BattingConseqenceParcer::RESULT_2_LOFT,
        BattingConseqenceParcer::RESULT_1_LOFT,        BattingConseqenceParcer::RESULT_LOFT_0,
    };
    return NAMES[static_cast<int>(result)];
}

std::string_view TimingName(ActionTime timing) {
    // In the order of `ActionTime`. `HandleBall` names the timing after its own adjustment, so its
    // text never says TooEarly or TooLate.
    constexpr std::string_view NAMES[] = {"TooEarly", "Early", "Good", "Perfect", "Late", "TooLate", "Null"};
    return NAMES[static_cast<int>(timing)];
}

std::string_view LengthName(BallLength length) {
    // In the order of `BallLength`, again with no check of the range.
    constexpr std::string_view NAMES[] = {"UnKnown", "Yorker", "Full", "Good", "Short", "VeryShort"};
    return NAMES[static_cast<int>(length)];
}

}  // namespace

// For each row, takes evenly spread angles and finds for each the nearest holder with a fitting
// path. A result gets at most six paths, and none if nothing fits. The pointers returned lead into
// the caller's two vectors.
std::vector<ResultTarget> NetPracticeResultTargets(std::vector<ShotDestinationHolder>& holders,
                                                   std::vector<BallPath>& ownPaths) {
    std::vector<ResultTarget> targets;
    for (const ResultPaths& wanted : RESULT_PATHS) {
        ResultTarget& entry = targets.emplace_back(ResultTarget{wanted.result, {}});
        for (int i = 0; i < PATHS_PER_RESULT; ++i) {
            // Dividing by one less than the count puts a path at both ends of the arc: 60 to 300
            // gives 60, 108, 156, 204, 252 and 300. The remainder brings an angle past 360 back
            // into the circle, so 370 becomes 10.
            const float angle = std::fmod(
                wanted.fromAngle + (wanted.toAngle - wanted.fromAngle) * i / (PATHS_PER_RESULT - 1), 360.f);
            // Pointers are sorted instead of the holders, because moving the holders would spoil
            // the path pointers already collected.
            std::vector<ShotDestinationHolder*> byNearness;
            for (ShotDestinationHolder& holder : holders) byNearness.push_back(&holder);
            std::ranges::sort(byNearness, {}, [angle](const ShotDestinationHolder* holder) {
                const float apart = std::abs(holder->angle - angle);
                // Measures the short way round the circle: 350 and 10 are 340 apart by subtraction
                // but 20 apart here.
                return std::min(apart, 360 - apart);
            });
            for (ShotDestinationHolder* holder : byNearness) {
                const auto path = std::ranges::find_if(holder->ballPaths,
                                                       [&](const BallPath& p) { return Fits(wanted, p); });
                // A holder without a fitting path is passed over, so the search moves on to the
                // next nearest.
                if (path == holder->ballPaths.end()) continue;
                // Neighbouring angles can find the same path, and it is listed once so that it
                // does not count double.
                if (std::ranges::find(entry.targets, &*path) == entry.targets.end())
                    entry.targets.push_back(&*path);
                // The angle is done even if its path was already listed, which is why a result can
                // have fewer than six.
                break;
            }
        }
    }
    // Every inside edge runs on into the stumps.
    ownPaths = {InsideEdge(-1), InsideEdge(0), InsideEdge(1)};
    ResultTarget& bowled = targets.emplace_back(ResultTarget{bp_bowled, {}});
    // The addresses are taken only once all three paths are in place, since growing the vector
    // could move them.
    for (BallPath& path : ownPaths) bowled.targets.push_back(&path);
    return targets;
}

void NetPracticeStrikeController::OnStart() {
    // Comes before any stroke, as `HandleBall` reads the parser's table.
    battingConsequenceParcer->Initialize();
    // The rotation that `Ready` goes back to, so it must be saved before the node is turned.
    initialOriginRotation = node->Rotation();
    holders = MakeShotDestinations();
    // Built from the members themselves, not from temporaries, because the targets go on pointing
    // into them.
    resultTargets = NetPracticeResultTargets(holders, ownPaths);
}

void NetPracticeStrikeController::Ready() {
    node->SetRotation(initialOriginRotation);
}

// Returns the result even when no path was found for it; the ball is then left on its way.
StrikeResult NetPracticeStrikeController::HandleBall(Ball& ball, Vec3 strikePosition, float shotAngle,
                                                     BowlingType bowlingType, BallLength ballLength,
                                                     PlayType playType, bool isLoftDrive,
                                                     ActionTime actionTime) {
    // The bar stays up for its usual three seconds.
    scene.timingBar->ShowIndicator(actionTime);
    // A stroke that is too late never reaches the table. The ball is not touched, and
    // `lastConsequence` keeps the text of an earlier stroke.
    if (actionTime == ActionTime::TooLate) return bp_none;
    // Changed only after the bar has been shown, so the player sees TooEarly while the table is
    // asked about Early.
    if (actionTime == ActionTime::TooEarly) actionTime = ActionTime::Early;
    const StrikeResult result = battingConsequenceParcer->Table().GetStrikeResult(
        bowlingType, shotAngle, isLoftDrive, ballLength, actionTime);
    BallPath* path = GetTarget(result);
    // Put together for each stroke that reaches the table, whether or not it is printed.
    lastConsequence = fmt::format(
        "*************CONSEQUENCE***************\n\tSwipe Angle: {}\n\tBowling Style: {}\n\tShot: {}\n\t"
        "Is Loft: {}\n\tBall Length: {}\n\tAction Time: {}\n\tResult: {}\n\tBall Target: {}\n"
        "***************************************",
        shotAngle, game::NameOf(bowlingType), PlayTypeNames()[static_cast<int>(playType)],
        isLoftDrive ? "True" : "False", LengthName(ballLength), TimingName(actionTime), ResultName(result),
        path ? fmt::format("{} path", ResultName(result)) : std::string("Not Given!"));
    // The text goes in as an argument, so braces in it would not be read as a format.
    if (printConsequence) LogInfo("{}", lastConsequence);
    if (path) ThrowBall(ball, strikePosition, shotAngle, *path);
    return result;
}

BallPath* NetPracticeStrikeController::GetTarget(StrikeResult result) const {
    // The qualifier is needed: inside the class, the plain name would find this method and not the
    // free function.
    return game::GetTarget(result, resultTargets);
}

void NetPracticeStrikeController::ThrowBall(Ball& ball, Vec3 strikePosition, float /*shotAngle*/,
                                            BallPath& target) {
    // Cleared before the new path begins, so that bounces before the stroke do not count towards
    // it. The direction comes from the path alone, not from the shot angle.
    ball.SetGroundPitchCount(0);
    ball.FollowBallPath(target, PlayerType::Batsman, strikePosition, false);
}

}  // namespace game
