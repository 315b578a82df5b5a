/*
 * Gives the game its shared helpers for delays, chance, geometry and player skills. The skill
 * functions all go through one table that pairs each kind of bowling with the batting skill that
 * answers it: the bowler's strongest kind is found first, and the batsman is then measured against
 * that same kind. The random helpers draw whole numbers with the upper end left out.
 */
#include "game/records/data/utility.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "base/random.h"
#include "base/strings.h"

namespace game {
namespace Utility {
namespace {

// Pointers to members let one loop read the same kind from any player.
struct BowlingKind {
    const char* name;
    float Player::* bowling;
    float Player::* batting;
};

// The order matters: of equal skills the earlier row wins.
constexpr BowlingKind BOWLING_KINDS[] = {
    {"slow", &Player::bow_Slow, &Player::bat_Slow},    {"spin", &Player::bow_Spin, &Player::bat_Spin},
    {"swing", &Player::bow_Swing, &Player::bat_Swing}, {"medium", &Player::bow_Medium, &Player::bat_Medium},
    {"fast", &Player::bow_Fast, &Player::bat_Fast},
};

const BowlingKind& StrongestKind(const Player& bowler) {
    return *std::ranges::max_element(BOWLING_KINDS, {},
                                     [&](const BowlingKind& kind) { return bowler.*kind.bowling; });
}

// Takes the callback by value, so the routine owns it throughout the wait.
Routine CallAfter(float delay, INVOKE_FUNCTION callback) {
    co_await Seconds(delay);
    callback();
}

}  // namespace

// Without a component nothing is scheduled: the callback is dropped and the handle is empty.
RoutineHandle InvokeLater(Ref<Component> behaviour, INVOKE_FUNCTION callback, float delay) {
    return behaviour ? behaviour->StartRoutine(CallAfter(delay, std::move(callback))) : RoutineHandle();
}

int Random(int min, int max) {
    return RandomInt(min, max);
}
float Random(float min, float max) {
    return RandomFloat(min, max);
}
// With a max of 4, any value from 0 to 3 has one chance in four, and a value of 4 has none.
bool Probablity(int value, int max) {
    return RandomInt(0, max) == value;
}
bool ProbablityPercent(int value) {
    return RandomInt(0, 100) <= value;
}

// `layer` is a bit's position and `layerMask` a set of bits: layer 3 is in mask 8. Masking with 31
// keeps the shift within the width of an int.
bool IsSameLayer(int layer, int layerMask) {
    return (layerMask & (1 << (layer & 31))) > 0;
}

float Angle(Vec3 target, const Node& obj) {
    return AngleBetween(obj.Forward(), target - obj.Position());
}
bool IsFront(Vec3 target, const Node& obj) {
    return IsFront(obj.Forward(), target - obj.Position());
}
// A positive dot product means less than 90 degrees apart; a target exactly to the side is not in
// front. Neither vector needs unit length.
bool IsFront(Vec3 forward, Vec3 targetDirection) {
    return glm::dot(forward, targetDirection) > 0;
}
// Asks whether `obj2` lies ahead of `obj1`; which way `obj2` faces plays no part.
bool IsForward(const Node& obj1, const Node& obj2) {
    return IsFront(obj2.Position(), obj1);
}
// With `fwd` (0,0,1), `targetDir` (1,0,0) and `up` (0,1,0) the cross product is (0,1,0) and the
// result 1.
float AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up) {
    return glm::dot(glm::cross(fwd, targetDir), up);
}

// Takes away the point's distance along the normal, which must have unit length for that. With the
// plane through the origin and normal (0,2,0), the point (3,5,1) lands on (3,0,1).
Vec3 ProjectPointOnPlane(Vec3 planeOrigin, Vec3 planeNormal, Vec3 point) {
    const Vec3 normal = Normalized(planeNormal);
    return point - normal * glm::dot(point - planeOrigin, normal);
}

std::string NumberToName(int number) {
    constexpr std::array NAMES{"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th"};
    return number >= 1 && number <= std::ssize(NAMES) ? NAMES[number - 1] : "";
}

// Case does not matter, and an unknown type reads "BOWLER".
std::string RephraseBowlingType(const std::string& bowlingType) {
    static const std::map<std::string, std::string> LABELS{
        {"fast", "FAST"}, {"medfast", "MEDIUM"}, {"legspin", "LEG SPIN"}, {"offspin", "OFF SPIN"}};
    const auto label = LABELS.find(ToLower(bowlingType));
    return label == LABELS.end() ? "BOWLER" : label->second;
}

std::string getBowlerSkill(const Player& bowler) {
    return StrongestKind(bowler).name;
}

float getComparisionValueBetweenBatsmenAndBowler(const Player& bowler, const Player& batsman) {
    constexpr float EVEN = 0.5f;
    // Players of the team lists carry only their overall skills, none against a kind of bowling.
    const auto isListed = [](const Player& player) {
        return std::ranges::none_of(BOWLING_KINDS, [&](const BowlingKind& kind) {
            return player.*kind.bowling != 0 || player.*kind.batting != 0;
        });
    };
    // Both must lack the detailed skills. Overall skills of 60 for the bowler and 40 for the
    // batsman give 0.6.
    if (isListed(bowler) && isListed(batsman)) {
        const float skills = bowler.bowlingSkill + batsman.battingSkill;
        return skills > 0 ? bowler.bowlingSkill / skills : EVEN;
    }
    // The bowler's choice decides for both: fast bowling of 80 against fast batting of 40 gives
    // about 0.67, however well the batsman plays spin.
    const BowlingKind& kind = StrongestKind(bowler);
    return bowler.*kind.bowling / (batsman.*kind.batting + bowler.*kind.bowling);
}

}  // namespace Utility

// Walks the list, taking each weight off the draw until one exceeds what is left. With weights 2,
// 3 and 5 a draw of 4 passes the first, leaving 2, and stops at index 1. A weight of 0 is never
// picked.
int Utils::ChooseWeightedRandom(std::span<const int> weightedList) {
    if (weightedList.empty()) return 0;
    int draw = RandomInt(0, std::reduce(weightedList.begin(), weightedList.end()));
    for (int index = 0; const int weight : weightedList) {
        if (weight > draw) return index;
        draw -= weight;
        ++index;
    }
    return 0;
}

}  // namespace game
