#include "game/match/show/replays/replay_rules.h"

#include <algorithm>

#include <fmt/format.h>

namespace game::replay {
namespace {

/// The four sixes by how high they go, each with how far it carries at full confidence.
struct SixKind {
    StrikeResult result;
    float maxDistance;
};
constexpr SixKind SIXES[] = {
    {StrikeResult::bp6_flat, 63.5f},
    {StrikeResult::bp6_parabola, 68.5f},
    {StrikeResult::bp6_tower, 80.5f},
    {StrikeResult::bp6_longest, 95.5f},
};

/// The clip is sped up to reach the ball this much sooner than it was made to.
constexpr float SWING_LEAD = 0.4f;

}  // namespace

float BatsmanAnimSpeed(float frameTime) {
    if (frameTime <= 0) return 1;
    return (frameTime - SWING_LEAD) / frameTime + 1;
}

std::optional<float> SixDistance(StrikeResult result, float confidence, float spread) {
    if (confidence == 0) confidence = 100;
    for (const SixKind& six : SIXES) {
        if (six.result == result) return six.maxDistance - spread * confidence / 100;
    }
    return std::nullopt;
}

std::string SixDistanceText(float metres) {
    return fmt::format("SIX DISTANCE: {:.1f} meters", metres);
}

float ReplayFieldOfView(float sqrDistance, float minFov, float maxFov) {
    const float share = std::clamp(sqrDistance, 0.f, CAMERA_MAX_SQR_DISTANCE) / CAMERA_MAX_SQR_DISTANCE;
    return minFov + (1 - share) * (maxFov - minFov);
}

}  // namespace game::replay
