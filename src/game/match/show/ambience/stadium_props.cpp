/*
 * Lights flares, scatters onlookers and measures objects for the scenery. A flare's smoke is made
 * switched off, and its handler switches it on after a random wait. Onlookers are placed in two
 * passes: all the places are drawn first, then a spectator is made for each.
 */
#include "game/match/show/ambience/stadium_props.h"

#include <set>

#include "base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderers.h"
#include "engine/render/texture.h"

namespace game {

void FlareAnimationHandler::Light(Node& node) {
    constexpr float PUFFS_A_SECOND = 7;
    const Ref<ParticleSystem> smoke = node.Add<ParticleSystem>(
        ParticleStyle{
            .texture = Texture::Load("grounds/glow"),
            .blend = Blend::Alpha,
            .colors = {Color::FromHex(0xFF8CD0).WithAlpha(0.6f), Color::FromHex(0xFFD6F0).WithAlpha(0.6f)},
            .size = 34,
            .lifetime = {1.5f, 2.5f},
            .speed = {14, 26},
            .spread = 18},
        PUFFS_A_SECOND);
    // Off before the handler is added, because OnStart delays only a flare that it finds disabled.
    smoke->SetEnabled(false);
    node.Add<FlareAnimationHandler>(smoke);
}

void FlareAnimationHandler::OnStart() {
    if (!animator->IsEnabled()) Invoke(&FlareAnimationHandler::EnableAnimator, RandomFloat(1, 1.5f));
}

void AudienceController::CreatePeople() {
    const Bounds area = node->Require<Collider>()->WorldBounds();
    const auto text = [](Vec3 v) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z); };
    LogInfo("{}::{}::{}", text(area.Center()), text(area.max), text(area.min));
    // A box with no floor has only the one place.
    const size_t wanted = area.Size().x > 0 || area.Size().z > 0 ? count : 1;
    // The set refuses a repeated pair, so the loop runs until enough different places are found.
    // That is why a box without width or depth must ask for just one: it could never yield a
    // second.
    std::set<std::pair<float, float>> places;
    while (places.size() < wanted) {
        const float x = RandomFloat(area.min.x, area.max.x);
        places.emplace(x, RandomFloat(area.min.z, area.max.z));
    }
    // Height is always 0, whatever the height of the collider.
    for (const auto& [x, z] : places) makeSpectator()->SetPosition({x, 0, z});
}

Bounds AudienceController::GetMaxBounds(Node& object) {
    Bounds box{object.Position(), object.Position()};
    for (const Ref<MeshRenderer>& renderer : object.GetAllInChildren<MeshRenderer>()) {
        for (const Vertex& vertex : renderer->mesh->vertices) {
            // Each vertex is taken to world space, so turned or scaled parts are measured as they
            // stand. With no meshes, both corners stay at the object's position.
            const Vec3 point = renderer->node->TransformPoint(vertex.position);
            box.min = glm::min(box.min, point);
            box.max = glm::max(box.max, point);
        }
    }
    return box;
}

}  // namespace game
