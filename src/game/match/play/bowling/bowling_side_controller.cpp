/*
 * Makes a tappable mark on either side of the stumps and finds taps on it by casting a ray from
 * the main camera. Create leaves the mark inactive, and it takes no taps until enabled.
 */
#include "game/match/play/bowling/bowling_side_controller.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/render/texture.h"
#include "game/match/play/core/world.h"

namespace game {
namespace {

/// A layer of their own, that no ball or batsman answers to.
constexpr int LAYER = 10;
constexpr float RAY_LENGTH = 5000;
constexpr float RADIUS = 4;
// The centre is one radius up, so the sphere just touches y = 0. With x at 8 or -8 the two spheres
// span 4 to 12 and -12 to -4, and never overlap.
constexpr Vec3 RIGHT_MARK{8, RADIUS, -world::STUMPS_Z};

}  // namespace

Ref<BowlingSideController> BowlingSideController::Create(Ref<Node> parent, BowlingSide side) {
    const Ref<Node> mark =
        parent->AddChild("BowlingSide", RIGHT_MARK * Vec3(side == BowlingSide::Left ? -1 : 1, 1, 1));
    mark->layer = LAYER;
    mark->Add<Trigger>(SphereShape{RADIUS})->layerMask = LayerMask(LAYER);
    mark->Add<SpriteRenderer>(Texture::Load("UI/Arrow"), Vec2(2 * RADIUS))->facesCamera = true;
    mark->SetActive(false);
    return mark->Add<BowlingSideController>(side);
}

bool BowlingSideController::CheckBowlingDirectionSelection(Vec2 pixel) {
    const Ref<Camera> camera = Camera::Main();
    if (!IsActive() || !camera) return false;
    const std::optional<RayHit> hit =
        Physics::Raycast(camera->ScreenToRay(pixel), RAY_LENGTH, LayerMask(LAYER));
    // Both marks share the layer, so the hit must be on this very node.
    if (!hit || hit->trigger->node != node) return false;
    SetBowlingSide(side);
    return true;
}

void BowlingSideController::SetBowlingSide(BowlingSide newSide) {
    side = newSide;
    // Reports even when the side has not changed.
    if (sideChosen) sideChosen(side);
}

}  // namespace game
