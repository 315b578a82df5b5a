/*
 * Lays one flat, tinted sprite per length zone along the pitch and fades them all together. OnBind
 * creates them hidden; Fade sets a target that OnUpdate then approaches frame by frame.
 */
#include "game/match/play/bowling/ball_length_indicator.h"

#include "engine/render/renderers.h"
#include "engine/render/texture.h"
#include "game/match/play/bowling/delivery_rules.h"
#include "game/match/play/core/world.h"

namespace game {
namespace {

constexpr int BAND_COLORS[] = {0xFFD84A, 0x3FA9FF, 0x5BE049, 0xFF9A2E, 0xFF6257};
constexpr float BAND_HEIGHT = 0.1f;
constexpr float BAND_OPACITY = 0.35f;

}  // namespace

void BallLengthIndicator::OnBind() {
    const TexturePtr white = Texture::FromBitmap({1, 1, {255, 255, 255, 255}});
    float near = 0;
    for (const LengthZone& zone : LENGTH_ZONES) {
        // Zones hold squared distances from the crease, and each starts where the last one ended,
        // so they must be listed nearest first. Limits of 4 and 25 would put the second band from
        // 2 to 5, centred 3.5 from the crease.
        const float far = std::sqrt(zone.sqrRange);
        const Ref<Node> band = node->AddChild("Band", {0, BAND_HEIGHT, world::CREASE_Z - (near + far) / 2});
        band->SetLocalRotation(Euler(90, 0, 0));
        const Ref<SpriteRenderer> paint =
            band->Add<SpriteRenderer>(white, Vec2(world::PITCH_WIDTH, far - near));
        // The count of bands made so far is the index of this one, so the colour must be read
        // before the push_back. A further zone needs a further colour.
        paint->color = Color::FromHex(BAND_COLORS[pitchMesurementMaterials.size()]);
        paint->SetActive(false);
        pitchMesurementMaterials.push_back(paint);
        near = far;
    }
}

void BallLengthIndicator::OnUpdate() {
    if (alpha == wantedAlpha) return;
    // A full fade takes one second. Halfway, the bands' alpha is 0.5 * 0.35 = 0.175.
    alpha = MoveTowards(alpha, wantedAlpha, Time::Delta());
    for (const Ref<SpriteRenderer>& band : pitchMesurementMaterials) {
        band->color.a = alpha * BAND_OPACITY;
        band->SetActive(alpha > 0);
    }
}

}  // namespace game
