/*
 * Builds the table of bowling styles and answers questions about it. The first call of StyleOf
 * fills a static table through MakeStyle, which works out the arm, side, clip and variations and
 * then has AddPaceTargets or AddSpinTargets add the spots to aim at. Later calls hand out
 * references into the same constant table. A spot is stored for a right-hander, and PitchFor gives
 * the point for the batsman who is facing. BowlingTypeOf leads from the words of a player's record
 * to the type that StyleOf takes.
 */
#include "game/match/play/bowling/bowling_style.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "base/strings.h"

namespace game {
namespace {

using enum PitchDirection;
using enum DeliveryOption;
using Directions = std::vector<PitchDirection>;

constexpr float FASTBOWL_FASTEST_BALL_IN_KMPH = 150.3f;
constexpr float MEDFASTBOWL_FASTEST_BALL_IN_KMPH = 135;
constexpr float SPINBOWL_FASTEST_BALL_IN_KMPH = 105;

constexpr float PITCH_HEIGHT = 0.1f;

PitchTarget At(std::string name, float x, float z, Directions directions) {
    return {std::move(name), {x, PITCH_HEIGHT, z}, std::move(directions)};
}

// Takes the first list by value, so a style's short list is copied and stays as it was while the
// longer one is built from it.
PitchTargets Joined(PitchTargets first, const PitchTargets& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The lines are chosen for the camera behind the batsman. Every leg-side target touches his outline, which
// takes a wider line the shorter it is, and every other one is clear of him. A stump ball pitches just far
// enough out to be an off-side ball for either hand. It never lists `Straight`, which a pace bowler would
// turn into `Right_2`.

void AddPaceTargets(BowlingStyle& style) {
    const Directions seam = {Left_1, Right_1};
    const Directions cut = {Left_2, Left_1, Right_1, Right_2};
    style.offSideBallWithoutHittingStump = {
        At("HalfVolley_Off", -3.6f, 70, seam), At("Full_Off", -4, 63, seam),
        At("Good_Off", -4, 54, seam),          At("BackOfALength_Off", -4.5f, 47, seam),
        At("Short_Off", -4.5f, 40, seam),
    };
    style.LegSideBallWithoutHittingStump = {
        At("HalfVolley_Leg", 2.1f, 70, {Right_1}),
        At("Full_Leg", 2.5f, 62, {Right_1}),
        At("Good_Leg", 3.2f, 52, {Right_1}),
        At("Short_Leg", 4.1f, 41, {Right_1}),
    };
    style.randomOffsidePitchTargets =
        Joined(style.offSideBallWithoutHittingStump, {
                                                         At("Yorker_Off", -4.5f, 79, seam),
                                                         At("Channel_Off", -2.8f, 56, seam),
                                                         At("Cutter_Off", -5, 51, cut),
                                                         At("Bouncer_Off", -3.8f, 31, seam),
                                                     });
    style.randomLegsidePitchTargets =
        Joined(style.LegSideBallWithoutHittingStump, {
                                                         At("Yorker_Leg", 2, 79, {Right_1}),
                                                         At("Bouncer_Leg", 4.7f, 31, {Right_1}),
                                                     });
    style.randomPitchTargets = Joined(style.randomOffsidePitchTargets, style.randomLegsidePitchTargets);
    // Bouncers are found by the start of their names, here Bouncer_Off and Bouncer_Leg, so a
    // renamed one would drop out of this set. This has to follow the line that fills
    // randomPitchTargets.
    std::ranges::copy_if(style.randomPitchTargets, std::back_inserter(style.bouncerPitchTargets),
                         [](const PitchTarget& target) { return target.name.starts_with("Bouncer"); });
    // These names hold none of the words that PitchFor looks for, so x keeps its sign and is only
    // mirrored: -1.1 to a right-hander, 1.1 to a left-hander.
    style.bowledPitchTargets = {
        At("Yorker_Stumps", -1.1f, 79, {Right_1}),
        At("HalfVolley_Stumps", -1.1f, 72, {Right_1}),
        At("Full_Stumps", -1.1f, 64, {Right_1}),
    };
    style.lessonPitchTargets = {
        At("Lesson_Off", -4, 62, {Right_1}),
        At("Lesson_Leg", 2.6f, 60, {Right_1}),
        At("Lesson_Stumps", -1.1f, 64, {Right_1}),
    };
}

/// `turn` is the way his stock ball goes off the pitch.
void AddSpinTargets(BowlingStyle& style, bool isLegSpin, const Directions& turn, const PitchTarget& wrongUn) {
    // A drifting ball goes straight on or takes the first of the turns. For a right-arm off
    // spinner `turn` is Right_1 and Right_2, so drift is Straight and Right_1. `turn` must not be
    // empty.
    const Directions drift = {Straight, turn.front()};
    style.offSideBallWithoutHittingStump = {
        At("Flighted_Off", -4, 70, drift),
        At("Full_Off", -5, 63, turn),
        At("Good_Off", -5.2f, 54, turn),
    };
    style.LegSideBallWithoutHittingStump = {
        At("Flighted_Leg", 2.1f, 72, {Straight}),
        At("Full_Leg", 2.4f, 64, {Straight}),
        At("Good_Leg", 2.9f, 57, {Straight}),
    };
    PitchTargets stock =
        Joined(style.offSideBallWithoutHittingStump, {
                                                         At("Channel_Off", -3, 60, turn),
                                                         At("DraggedDown_Off", -4.5f, 42, drift),
                                                     });
    PitchTargets special = Joined(style.LegSideBallWithoutHittingStump, {wrongUn});
    // The joined set copies both lists, so it has to be made before they are moved into the sets
    // of his own spin below. It holds nine targets, five stock and four special.
    style.randomPitchTargets = Joined(stock, special);
    (isLegSpin ? style.LegSpinRandomPitchTargets : style.OffSpinRandomPitchTargets) = std::move(stock);
    (isLegSpin ? style.LegSpinSpecialPitchTargets : style.OffSpinSpecialPitchTargets) = std::move(special);
    style.bowledPitchTargets = {
        At("Flighted_Stumps", -1.1f, 71, {Straight, Right_1}),
        At("Full_Stumps", -1.1f, 66, {Straight, Right_1}),
    };
}

/// The variations of a style follow one another in the enumeration.
std::vector<BowlingDirections> Variations(DeliveryOption first, const std::vector<Directions>& directions) {
    // The option is counted on from `first` by the number of entries already made, so the first
    // list belongs to `first` itself and the third to the value two above it. The number and order
    // of the lists in MakeStyle must therefore follow the enumeration.
    std::vector<BowlingDirections> variations;
    for (const Directions& allowed : directions) {
        variations.push_back(
            {static_cast<DeliveryOption>(static_cast<int>(first) + variations.size()), allowed});
    }
    return variations;
}

constexpr std::string_view fastBowlerWarmUpAnimationStr = "bowl_warm_up_fast";
constexpr std::string_view mediumFastBowlerWarmUpAnimationStr = "bowl_warm_up_medium";
constexpr std::string_view spinBowlerWarmUpAnimationStr = "bowl_warm_up_spin";

/// The seamers' deliveries, by arm and side of the stumps, come in varieties.
constexpr std::string_view RightArm_Fast_LeftSide = "g_bwl_right_arm_fast_left";
constexpr std::string_view RightArm_Fast_RightSide = "g_bwl_right_arm_fast_right";
constexpr std::string_view LeftArm_Fast_LeftSide = "g_bwl_left_arm_fast_left";
constexpr std::string_view LeftArm_Fast_RightSide = "g_bwl_left_arm_fast_right";
constexpr std::string_view RightArm_MedFast_LeftSide = "g_bwl_right_arm_medium_fast_left";
constexpr std::string_view RightArm_MedFast_RightSide = "g_bwl_right_arm_medium_fast_right";
constexpr std::string_view LeftArm_MedFast_LeftSide = "g_bwl_left_arm_medium_fast_left";
constexpr std::string_view LeftArm_MedFast_RightSide = "g_bwl_left_arm_medium_fast_right";
constexpr std::string_view bowlingVariety = "v1";

// Gives, for example, g_bwl_right_arm_fast_left_v1.
std::string PaceClip(std::string_view base) {
    return fmt::format("{}_{}", base, bowlingVariety);
}

// What the styles of one kind share, whichever arm bowls. MakeStyle tells the kinds apart by the
// address of the constants below, so it has to be given one of those and not a copy.
struct Pace {
    std::string_view action;
    std::string_view warmUp;
    float fastestBallInKmph;
    float reachTime;
    float minSpeed;
    float maxSpeed;
};

// The first match freezes a pace ball 0.425 s into its reach time, which must leave it in the perfect window.
constexpr Pace FAST{"fast", fastBowlerWarmUpAnimationStr, FASTBOWL_FASTEST_BALL_IN_KMPH, 0.6f, 0.72f, 0.88f};
constexpr Pace MEDIUM{
    "medium_fast", mediumFastBowlerWarmUpAnimationStr, MEDFASTBOWL_FASTEST_BALL_IN_KMPH, 0.6f, 0.64f, 0.78f};
constexpr Pace OFF_SPIN{"off_spin", spinBowlerWarmUpAnimationStr, SPINBOWL_FASTEST_BALL_IN_KMPH, 0.74f, 0.66f,
                        0.8f};
constexpr Pace LEG_SPIN{"leg_spin", spinBowlerWarmUpAnimationStr, SPINBOWL_FASTEST_BALL_IN_KMPH, 0.78f, 0.66f,
                        0.8f};

BowlingStyle MakeStyle(BowlingType type, const Pace& pace, DeliveryOption firstOption) {
    BowlingStyle style{.bowlingType = type,
                       .warmUp = std::string(pace.warmUp),
                       .fastestBallInKmph = pace.fastestBallInKmph,
                       .reachTime = pace.reachTime,
                       .minSpeed = pace.minSpeed,
                       .maxSpeed = pace.maxSpeed};
    // IsLeftArm reads the type, so bowlingType has to be set by the initialiser above.
    const bool isLeftArm = style.IsLeftArm();
    style.defBowlingSide = isLeftArm ? BowlingSide::Right : BowlingSide::Left;
    // For example g_bwl_left_arm_medium_fast or g_bwl_right_arm_off_spin. Clip builds the
    // spinners' names from this, while the seamers' clips come from the constants above.
    style.action = std::string(isLeftArm ? "g_bwl_left_arm_" : "g_bwl_right_arm_").append(pace.action);

    // "In" and "away" as a right-arm bowler moves the ball against a right-hander.
    const Directions left = {Left_1, Left_2}, right = {Right_1, Right_2}, any = {Left_1, Straight, Right_1};
    // A left-armer's movement is the mirror image, so the two lists swap: `in` is Right_1 and
    // Right_2 for a right arm, Left_1 and Left_2 for a left arm.
    const Directions& in = isLeftArm ? left : right;
    const Directions& away = isLeftArm ? right : left;
    if (&pace == &OFF_SPIN) {
        style.directions = Variations(firstOption, {in, {Straight}, away, any, away, any});
        AddSpinTargets(style, false, in, At("Full_Doosra", 2.6f, 60, {Straight}));
    } else if (&pace == &LEG_SPIN) {
        style.directions = Variations(firstOption, {away, {Straight}, in, any, any});
        // The googly turns in while the stock ball turns away. Its x is written as 5, but the name
        // makes PitchFor put it on the off side, at -5 to a right-hander.
        AddSpinTargets(style, true, away, At("Full_Googly", 5, 60, in));
    } else {
        std::vector<Directions> directions = {any, away, in, left, right};
        // The fast bowler has six variations against the medium-fast bowler's five. The extra one
        // must come last to keep the others on their options.
        if (&pace == &FAST) directions.push_back(any);
        style.directions = Variations(firstOption, directions);
        AddPaceTargets(style);
    }
    return style;
}

}  // namespace

PitchDirection PitchTarget::GetRandomDirection() const {
    return base::Random().Pick(directions);
}

glm::vec3 PitchTarget::PitchFor(bool isLeftHand) const {
    glm::vec3 point = pitch;
    if (base::Contains(name, "_Off") || base::Contains(name, "_Googly")) point.x = -std::abs(point.x);
    if (base::Contains(name, "_Leg") || base::Contains(name, "_Doosra")) point.x = std::abs(point.x);
    if (isLeftHand) point.x = -point.x;
    return point;
}

bool BowlingStyle::IsLeftArm() const {
    // Rests on the spelling of the enumerators: a left-armer's must begin with Left.
    return NameOf(bowlingType).starts_with("Left");
}

// A seamer's clip ends in the variety, a spinner's in the side, as in
// g_bwl_right_arm_off_spin_left.
std::string BowlingStyle::Clip(BowlingSide side) const {
    using enum BowlingType;
    const bool isLeftSide = side == BowlingSide::Left;
    switch (bowlingType) {
        case RightArmFast: return PaceClip(isLeftSide ? RightArm_Fast_LeftSide : RightArm_Fast_RightSide);
        case LeftArmFast: return PaceClip(isLeftSide ? LeftArm_Fast_LeftSide : LeftArm_Fast_RightSide);
        case RightArmMediumFast:
            return PaceClip(isLeftSide ? RightArm_MedFast_LeftSide : RightArm_MedFast_RightSide);
        case LeftArmMediumFast:
            return PaceClip(isLeftSide ? LeftArm_MedFast_LeftSide : LeftArm_MedFast_RightSide);
        default: return action + (isLeftSide ? "_left" : "_right");
    }
}

std::vector<DeliveryOption> OptionsOf(const BowlingStyle& style) {
    std::vector<DeliveryOption> options;
    for (const BowlingDirections& variation : style.directions) {
        if (std::ranges::find(options, variation.option) == options.end())
            options.push_back(variation.option);
    }
    return options;
}

const BowlingStyle& StyleOf(BowlingType type) {
    using enum BowlingType;
    // Built on the first call and kept until the program ends, so a returned reference stays good.
    // The rows are picked by the enumeration's value and must stand in its order; a row out of
    // place would give a bowler another's style.
    static const BowlingStyle STYLES[] = {
        MakeStyle(RightArmFast, FAST, RightArm_Fast_Straight),
        MakeStyle(RightArmMediumFast, MEDIUM, RightArm_MedFast_Straight),
        MakeStyle(LeftArmFast, FAST, LeftArm_Fast_Straight),
        MakeStyle(LeftArmMediumFast, MEDIUM, LeftArm_MedFast_Straight),
        MakeStyle(RightArmOffSpin, OFF_SPIN, RightArm_OffSpin_OffSpin),
        MakeStyle(RightArmLegSpin, LEG_SPIN, RightArm_LegSpin_LegSpin),
        MakeStyle(LeftArmOffSpin, OFF_SPIN, LeftArm_OffSpin_OffSpin),
        MakeStyle(LeftArmLegSpin, LEG_SPIN, LeftArm_LegSpin_LegSpin),
    };
    return STYLES[static_cast<int>(type)];
}

// Looks up the kind first and the arm second. An unknown word in either place gives nothing rather
// than a default, so the caller has to deal with a record that names no bowler.
std::optional<BowlingType> BowlingTypeOf(std::string_view bowlingStyle, std::string_view bowlingType) {
    using enum BowlingType;
    struct Kind {
        std::string_view word;
        BowlingType leftArm;
        BowlingType rightArm;
    };
    static constexpr Kind KINDS[] = {
        {FAST_BOWLER, LeftArmFast, RightArmFast},
        {MEDIUM_FAST_BOWLER, LeftArmMediumFast, RightArmMediumFast},
        {LEG_SPIN_BOWLER, LeftArmLegSpin, RightArmLegSpin},
        {OFF_SPIN_BOWLER, LeftArmOffSpin, RightArmOffSpin},
    };
    const auto kind = std::ranges::find(KINDS, bowlingType, &Kind::word);
    if (kind == std::end(KINDS)) return std::nullopt;
    if (bowlingStyle == LEFT_ARM_BOWLER) return kind->leftArm;
    if (bowlingStyle == RIGHT_ARM_BOWLER) return kind->rightArm;
    return std::nullopt;
}

}  // namespace game
