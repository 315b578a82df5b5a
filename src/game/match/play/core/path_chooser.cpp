/*
 * Turns a strike result into a runs class, then looks through the authored paths, nearest angle
 * first, for one that shows it. The three public choosers share that search but differ in how much
 * they ask about the fielders. Each tries labels from most to least wanted, and the first search
 * to succeed fills `choice`. If none does, the path stays null while the outcome is still
 * returned, so callers must check the path. A chooser changes its own angle and outcome as it
 * works, so make a new one for each choice.
 */
#include "game/match/play/core/path_chooser.h"

#include "base/random.h"

namespace game {
namespace {

using base::RandomInt;
using enum StrikeResult;

// Degrees allowed on either side of the shot between it and a path that needs a fielder; stunts
// get the tighter limit.
constexpr float FIELDER_WINDOW = 35;
constexpr float STUNT_WINDOW = 20;
/// With more men out than this, a skied ball looks for the deep first.
constexpr int SPARSE_OUTFIELD = 3;

// Exactly 0 and 180 count as the other side.
bool IsLegSide(float angle) {
    return angle > 0 && angle < 180;
}
bool IsEvenChance() {
    return RandomInt(0, 10) < 5;
}

bool IsStunt(const BallPath& path) {
    return path.pickingType == BallPath::PickupAnimType::FixedStunt ||
           path.pickingType == BallPath::PickupAnimType::DynamicStunt;
}

// Empty for results that come before `bp0_defense`, such as a miss or a bowled; the caller then
// keeps the outcome it was given.
std::optional<int> RunsClassOf(StrikeResult result) {
    switch (result) {
        case bpCatch_infield:
        case bpCatch_outfield: return CATCH_BY_FIELDER;
        case bpCatch_bowler: return CATCH_BY_BOWLER;
        case bpCatch_keeper: return CATCH_BY_KEEPER;
        case bpCatch_slip: return CATCH_AT_SLIP;
        default: return IsPlayed(result) ? std::optional(RunsOf(result)) : std::nullopt;
    }
}

/// The computer batsman knows no threes, and no lofted runs.
std::optional<int> ComputerRunsClassOf(StrikeResult result) {
    // Relies on the order of the enum: threes and lofted runs stand from `bp3_rolling` to the end,
    // after the catches and the rolling dot.
    return result >= bp3_rolling ? std::nullopt : RunsClassOf(result);
}

BallPath::Ballpathbehaviour BehaviourOf(StrikeResult result) {
    using enum BallPath::Ballpathbehaviour;
    switch (result) {
        case bp0_defense:
        case bp0_rolling:
        case bp1_rolling:
        case bp2_rolling:
        case bp3_rolling:
        case bp4_rolling: return Rolling;
        case bp4_oneboune: return OnePitch;
        case bp0_loft:
        case bp1_loft:
        case bp2_loft:
        case bp3_loft:
        case bp4_twobounce: return DoublePitch;
        case bp6_flat: return Direct_Flat;
        case bp6_parabola: return Direct_Parabola;
        case bp6_tower: return Direct_Tower;
        case bp6_longest: return Direct_Longest;
        default: return NA;
    }
}

}  // namespace

// Covers the angles above 350 and those below 16, so 355 and 10 are inside while 350 and 16 are
// not.
bool IsDefenseSwipe(float angle) {
    return (angle > 350 && angle <= 360) || (angle >= 0 && angle < 16);
}

/// Measured in space, not on the ground: a destination with height reads nearer square than its foot would.
float Angle360(Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    const float length = glm::length(along);
    if (length == 0) return 0;
    // The arc cosine gives only 0 to 180, so a negative x is mirrored: straight towards -x gives
    // 90, then 270. The clamp keeps rounding from pushing the cosine out of range, which would
    // yield NaN.
    const float angle = glm::degrees(std::acos(std::clamp(along.z / length, -1.f, 1.f)));
    return along.x < 0 ? 360 - angle : angle;
}

float NearestDestinationAngle(std::span<const float> angles, float shotAngle) {
    // Only the listed angle loses its fraction: for a shot at 45, an entry of 44.9 counts as 44
    // and loses to 45.5, which counts as 45.
    const auto gap = [shotAngle](float angle) { return std::abs(std::trunc(angle) - shotAngle); };
    return *std::ranges::min_element(angles, {}, gap);
}

BallPath* GetTarget(StrikeResult result, std::span<const ResultTarget> resultTargets) {
    const auto entry = std::ranges::find(resultTargets, result, &ResultTarget::result);
    if (entry == resultTargets.end() || entry->targets.empty()) return nullptr;
    // The draw must leave out its upper bound, since the size is one past the last index.
    return entry->targets[base::RandomInt(0, static_cast<int>(entry->targets.size()))];
}

// Keeps pointers into `holders`, and the returned path points there too, so the holders must
// outlive both.
PathChooser::PathChooser(std::span<ShotDestinationHolder> holders, float shotAngle, bool isLoft, int outcome)
    : angle(shotAngle), isLoft(isLoft), choice{.outcome = outcome} {
    for (auto& holder : holders) nearestFirst.push_back(&holder);
    std::ranges::sort(nearestFirst, {}, [&](const auto* holder) {
        // The address breaks ties, so of two holders equally far from the shot the earlier in the
        // span comes first, though the sort itself is not stable.
        return std::pair(std::abs(holder->angle - shotAngle), holder);
    });
}

// Runs without a survey, so `field` is null here and only searches that never ask about fielders
// may be used. A catch has a negative class, matches no branch and returns without a path.
PathChoice PathChooser::KVRLive_GetBallPathForAngle(StrikeResult result) {
    choice.outcome = RunsClassOf(result).value_or(choice.outcome);
    const Behaviour behaviour = BehaviourOf(result);
    if (choice.outcome == 6) {
        Six(behaviour);
    } else if (choice.outcome >= 0 && IsDefenseSwipe(angle)) {
        Defence();
    } else {
        switch (choice.outcome) {
            case 0: GetOutcomeBallPathWithBallBehaviour({Type::Dot, behaviour, Destination::Infield}); break;
            case 1:
                GetOutcomeBallPathWithBallBehaviour({Type::Single, behaviour, Destination::Infield});
                break;
            case 2:
                GetOutcomeBallPathWithBallBehaviour({Type::Double, behaviour, Destination::Outfield});
                break;
            case 3:
                GetOutcomeBallPathWithBallBehaviour({Type::Triple, behaviour, Destination::Outfield});
                break;
            case 4:
                // A four whose own behaviour has no path falls back to one that bounces once.
                GetOutcomeBallPathWithBallBehaviour({Type::Four, behaviour, Destination::Boundary}) ||
                    GetOutcomeBallPathWithBallBehaviour(
                        {Type::Four, Behaviour::OnePitch, Destination::Boundary});
                break;
        }
    }
    return choice;
}

// The computer's first choice, which for most runs wants a fielder near the path or a gap.
PathChoice PathChooser::GetAIBallPathForAngle(StrikeResult result, const FieldSurvey& survey) {
    field = &survey;
    // Keeper and slip catches have no search of their own here, so they are shown as a fielder's
    // catch.
    if (result == bpCatch_keeper || result == bpCatch_slip) result = bpCatch_infield;
    // Angle 0 lies in the straight sector, which makes `ChooseCommon` pick a defence path wherever
    // the shot was aimed.
    if (result == bp0_defense) angle = 0;
    choice.outcome = ComputerRunsClassOf(result).value_or(choice.outcome);
    if (ChooseCommon()) return choice;

    // A lofted two is scored and shown as a single, so the outcome must change before the labels
    // below are built from it.
    if (choice.outcome == 2 && isLoft) choice.outcome = 1;
    const Behaviour behaviour = isLoft ? Behaviour::OnePitch : Behaviour::Rolling;
    const Label dot{Type::Dot, behaviour, Destination::Infield};
    const Label runs{choice.outcome == 1 ? Type::Single : Type::Double, behaviour, Destination::Outfield};
    switch (choice.outcome) {
        case 0:
            (!isLoft && GetOutcomeBallPathWithPickingType(dot, Pickup::FixedStunt)) ||
                GetOutcomeBallPathWithFielders(dot);
            break;
        case 1:
        // Runs go to an outfielder who can field them; only a ground shot may look for a gap
        // instead.
        case 2: GetOutcomeBallPathWithFielders(runs) || (!isLoft && GetOutcomeBallPathInGaps(runs)); break;
        case 4:
            isLoft ? LoftedFourInGap()
                   : GetOutcomeBallPathInGaps({Type::Four, behaviour, Destination::Boundary});
            break;
    }
    return choice;
}

// Dots, singles, twos and ground fours are matched by label alone here; a lofted four still needs
// a gap.
PathChoice PathChooser::GetBallPathForAngle(StrikeResult result, const FieldSurvey& survey) {
    field = &survey;
    choice.outcome = ComputerRunsClassOf(result).value_or(choice.outcome);
    if (ChooseCommon()) return choice;

    const Behaviour behaviour = isLoft ? Behaviour::OnePitch : Behaviour::Rolling;
    switch (choice.outcome) {
        case 0:
            GetOutcomeBallPathWithBallBehaviour({Type::Dot, Behaviour::OnePitch, Destination::Infield});
            break;
        case 1: GetOutcomeBallPathWithBallBehaviour({Type::Single, behaviour, Destination::Outfield}); break;
        case 2: GetOutcomeBallPathWithBallBehaviour({Type::Double, behaviour, Destination::Outfield}); break;
        case 4:
            isLoft ? LoftedFourInGap()
                   : GetOutcomeBallPathWithBallBehaviour({Type::Four, behaviour, Destination::Boundary});
            break;
    }
    return choice;
}

// False means only that the caller must choose. True means the matter is settled, even when no
// path was found or the class has no case here, as with a keeper's catch.
bool PathChooser::ChooseCommon() {
    switch (choice.outcome) {
        case 0:
        case 1:
        case 2:
        case 4:
            if (!IsDefenseSwipe(angle)) return false;
            Defence();
            break;
        case 6: Six(Behaviour::Direct); break;
        case CATCH_BY_BOWLER: BowlersCatch(); break;
        case CATCH_BY_FIELDER:
            // A catch off a ground shot searches for nothing and leaves the path null.
            if (isLoft) IsDefenseSwipe(angle) ? Defence() : FieldersCatch();
            break;
    }
    return true;
}

// Whatever runs were asked for, a defence scores none.
bool PathChooser::Defence() {
    choice.outcome = 0;
    return GetOutcomeBallPath({Type::Defense, Behaviour::Rolling, Destination::Bowler});
}

bool PathChooser::Six(Behaviour behaviour) {
    if (IsDefenseSwipe(angle)) choice.outcome = 0;
    // Without loft no search is made.
    return isLoft && GetOutcomeBallPath({Type::Sixer, behaviour, Destination::Boundary});
}

bool PathChooser::LoftedFourInGap() {
    // About half the time a two-bounce path is tried first; one bounce is the fallback for both
    // halves.
    return (IsEvenChance() &&
            GetOutcomeBallPathInGaps({Type::Four, Behaviour::DoublePitch, Destination::Boundary})) ||
           GetOutcomeBallPathInGaps({Type::Four, Behaviour::OnePitch, Destination::Boundary});
}

// A shot at 150 makes the bowler dive, while one at 200 gets the standing catch for the side he
// bowls from. The shot's angle is replaced by the fixed one, which must equal a holder's angle
// exactly because the search compares with `==`.
bool PathChooser::BowlersCatch() {
    const bool dives = IsLegSide(angle);
    const StuntType stunt =
        dives ? StuntType::Bowler_RightDive_Catch : StuntType::HeadBothHands_Infield_Catch;
    angle = dives                                     ? BOWLER_DIVE_CATCH_ANGLE
            : field->bowlingSide == BowlingSide::Left ? LEFT_SIDE_BOWLER_CATCH_ANGLE
                                                      : RIGHT_SIDE_BOWLER_CATCH_ANGLE;
    return GetOutcomeBallPathWithStuntTypeAngle({Type::Catch, Behaviour::Direct, Destination::Bowler}, stunt,
                                                angle);
}

bool PathChooser::FieldersCatch() {
    const Label near{Type::Catch, Behaviour::Direct, Destination::Infield};
    const Label deep{Type::Catch, Behaviour::Direct, Destination::Outfield};
    // When a catch cannot count, only the two-handed catch is looked for, near before deep.
    if (field->cannotBeCaught) {
        return GetOutcomeBallPathWithStuntType(near, StuntType::HeadBothHands_Infield_Catch) ||
               GetOutcomeBallPathWithStuntType(deep, StuntType::HeadBothHands_Infield_Catch);
    }
    // With four or more men out, the order runs from deep stunts to plain deep catches to near
    // ones. The bowler gets his turn after the dynamic stunts, and only for shots between 120 and
    // 240.
    if (field->outfielders > SPARSE_OUTFIELD) {
        const bool towardsBowler = angle > 120 && angle < 240;
        return GetOutcomeBallPathWithPickingType(deep, Pickup::DynamicStunt) ||
               (towardsBowler && BowlersCatch()) ||
               GetOutcomeBallPathWithPickingType(deep, Pickup::FixedStunt) ||
               GetOutcomeBallPathWithFielders(deep) ||
               GetOutcomeBallPathWithPickingType(near, Pickup::FixedStunt) ||
               GetOutcomeBallPathWithFielders(near);
    }
    // With fewer men out, chance picks a deep catch or a near stunt to try first, and a plain near
    // catch is the last resort.
    return (IsEvenChance() ? GetOutcomeBallPathWithFielders(deep)
                           : GetOutcomeBallPathWithPickingType(near, Pickup::FixedStunt)) ||
           GetOutcomeBallPathWithFielders(near);
}

bool PathChooser::Label::Fits(const BallPath& path) const {
    return path.ballPathType == type && path.ballBehaviour == behaviour &&
           path.ballPathDestination == destination;
}

// Takes the first match: nearest holder first, and within a holder the order of its list. A failed
// search leaves `choice` untouched, which lets searches be chained with `||`. The stored angle is
// the holder's, not the shot's.
bool PathChooser::Search(const std::function<bool(float, const BallPath&)>& passes) {
    for (auto* holder : nearestFirst) {
        for (auto& path : holder->ballPaths) {
            if (!passes(holder->angle, path)) continue;
            choice.path = &path;
            choice.angle = holder->angle;
            return true;
        }
    }
    return false;
}

bool PathChooser::GetOutcomeBallPathWithBallBehaviour(Label label) {
    return Search([&](float, const BallPath& path) { return label.Fits(path); });
}

// Unlike the search above, this one refuses stunt paths.
bool PathChooser::GetOutcomeBallPath(Label label) {
    return Search([&](float, const BallPath& path) { return label.Fits(path) && !IsStunt(path); });
}

bool PathChooser::IsFielderIn(float holderAngle, Destination destination, float window) const {
    // With a limit of 35, a shot at 60 accepts a holder at 30; with 20 it does not. Any
    // destination other than the infield is checked against the outfielders.
    if (std::abs(holderAngle - angle) > window) return false;
    return destination == Destination::Infield ? field->isInfielderInAngle(holderAngle)
                                               : field->isOutfielderInAngle(holderAngle);
}

bool PathChooser::GetOutcomeBallPathWithFielders(Label label) {
    return Search([&](float holderAngle, const BallPath& path) {
        return label.Fits(path) && IsFielderIn(holderAngle, label.destination, FIELDER_WINDOW);
    });
}

bool PathChooser::GetOutcomeBallPathWithPickingType(Label label, Pickup pickup) {
    return Search([&](float holderAngle, const BallPath& path) {
        return label.Fits(path) && path.pickingType == pickup &&
               IsFielderIn(holderAngle, label.destination, STUNT_WINDOW);
    });
}

bool PathChooser::GetOutcomeBallPathWithStuntType(Label label, StuntType stunt) {
    return Search([&](float holderAngle, const BallPath& path) {
        return label.Fits(path) && path.stunType == stunt &&
               IsFielderIn(holderAngle, label.destination, STUNT_WINDOW);
    });
}

bool PathChooser::GetOutcomeBallPathWithStuntTypeAngle(Label label, StuntType stunt, float targetAngle) {
    return Search([&](float holderAngle, const BallPath& path) {
        // Neither the distance from the shot nor the fielders' places matter here.
        return holderAngle == targetAngle && label.Fits(path) && path.stunType == stunt;
    });
}

// Has no limit in degrees, so a shot at 90 may end at a holder at 170 if nearer ones are guarded;
// it only has to stay on the same side. The label's destination is not compared.
bool PathChooser::GetOutcomeBallPathInGaps(Label label) {
    return Search([&](float holderAngle, const BallPath& path) {
        if (path.ballPathType != label.type || path.ballBehaviour != label.behaviour || IsStunt(path))
            return false;
        if (IsLegSide(holderAngle) != IsLegSide(angle)) return false;
        // A ball in the air passes over the ring; one along the ground must beat both men.
        return !field->isOutfielderInAngle(holderAngle) &&
               (label.behaviour != Behaviour::Rolling || !field->isInfielderInAngle(holderAngle));
    });
}

}  // namespace game
