#include "engine/render/kept_world.h"

#include <GLES3/gl32.h>

#include <algorithm>

#include "engine/render/renderers.h"
#include "engine/render/texture.h"

namespace engine {

KeptLook KeptLook::Of(const MeshRenderer& renderer, const std::array<Vec4, 3>& rows) {
    const Material& material = renderer.material;
    const Texture* texture = material.texture.get();
    // Asked without uploading: a mesh that the solids in front hide is never drawn, and its picture need
    // never be read.
    return {.renderer = &renderer,
            .mesh = renderer.mesh,
            .texture = material.texture,
            .version = texture ? texture->Version() : 0,
            .rows = rows,
            .tint = material.tint,
            .uvTransform = Vec4(material.uvScale, material.uvOffset),
            .shading = material.shading,
            .blend = material.blend,
            .surface = {material.gloss, material.glow},
            .doubleSided = material.doubleSided,
            .groundLayer = material.groundLayer};
}

bool KeptLook::SameShape(const KeptLook& other) const {
    return renderer == other.renderer && mesh == other.mesh && rows == other.rows &&
           doubleSided == other.doubleSided;
}

StillWorldRule::Decision StillWorldRule::Decide(const KeptView& view,
                                                const std::vector<Candidate>& candidates, bool isPlayed,
                                                bool canKeep) const {
    const Decision none{.inWorld = std::vector<bool>(candidates.size(), false),
                        .hidesForWorld = std::vector<bool>(candidates.size(), false)};
    const auto last = seen.find(view.camera);
    if (last == seen.end()) return none;
    Decision decision = none;
    std::vector<KeptLook> world;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& candidate = candidates[i];
        const auto before = last->second.looks.find(candidate.look.renderer);
        const bool isKnown = before != last->second.looks.end();
        decision.hidesForWorld[i] =
            candidate.isOccluder && isKnown && before->second.SameShape(candidate.look);
        if (!isKnown || before->second != candidate.look) {
            // The ground is painted first and over whatever lies below it, so none of it can wait until
            // after the world.
            if (candidate.isGround) return none;
            continue;
        }
        decision.inWorld[i] = true;
        world.push_back(candidate.look);
    }
    if (world.empty()) return none;

    if (kept && kept->view == view && kept->world == world && (isPlayed || kept->byPlayedFrame) &&
        StillHides(candidates)) {
        decision.choice = Choice::Reuse;
    } else if (canKeep && last->second.view == view && (!kept || kept->view.camera == view.camera)) {
        // The camera has held still for a frame, so it may well hold still for the next. One picture is
        // kept, for the first camera to keep one while it is drawn: two taking turns would only copy.
        decision.choice = Choice::Keep;
    }
    return decision;
}

bool StillWorldRule::StillHides(const std::vector<Candidate>& candidates) const {
    return std::ranges::all_of(kept->occluders, [&](const KeptLook& then) {
        return std::ranges::any_of(
            candidates, [&](const Candidate& now) { return now.isOccluder && now.look.SameShape(then); });
    });
}

void StillWorldRule::Kept(const KeptView& view, const std::vector<Candidate>& candidates,
                          const Decision& decision, bool isPlayed) {
    if (decision.choice != Choice::Keep) return;
    Picture& picture = kept.emplace(Picture{.view = view, .byPlayedFrame = isPlayed});
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (decision.inWorld[i]) picture.world.push_back(candidates[i].look);
        if (decision.hidesForWorld[i]) picture.occluders.push_back(candidates[i].look);
    }
}

void StillWorldRule::Saw(const KeptView& view, const std::vector<Candidate>& candidates) {
    Seen& last = seen[view.camera];
    last.view = view;
    last.looks.clear();
    for (const Candidate& candidate : candidates)
        last.looks.insert_or_assign(candidate.look.renderer, candidate.look);
}

bool StillWorldRule::ForgetAllBut(const std::vector<const Camera*>& drawn) {
    std::erase_if(seen,
                  [&](const auto& entry) { return std::ranges::find(drawn, entry.first) == drawn.end(); });
    if (!kept || std::ranges::find(drawn, kept->view.camera) != drawn.end()) return false;
    kept.reset();
    return true;
}

bool KeptWorld::CanCopy() {
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    return major > 3 || (major == 3 && minor >= 2);
}

void KeptWorld::Keep(unsigned fromColor, unsigned fromDepth, glm::ivec2 targetSize, int targetSamples,
                     glm::ivec2 min, glm::ivec2 max) {
    if (!color || size != targetSize || samples != targetSamples) {
        size = targetSize;
        samples = targetSamples;
        color = GlObject(GlObject::Kind::Renderbuffer);
        depth = GlObject(GlObject::Kind::Renderbuffer);
        for (const auto& [storage, format] : {std::pair{&color, GL_RGBA8}, {&depth, GL_DEPTH24_STENCIL8}}) {
            glBindRenderbuffer(GL_RENDERBUFFER, *storage);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        }
    }
    const glm::ivec2 extent = max - min;
    for (const auto& [from, to] : {std::pair{fromColor, unsigned{color}}, {fromDepth, unsigned{depth}}}) {
        glCopyImageSubData(from, GL_RENDERBUFFER, 0, min.x, min.y, 0, to, GL_RENDERBUFFER, 0, min.x, min.y, 0,
                           extent.x, extent.y, 1);
    }
}

void KeptWorld::Restore(unsigned toColor, unsigned toDepth, glm::ivec2 min, glm::ivec2 max) const {
    const glm::ivec2 extent = max - min;
    for (const auto& [from, to] : {std::pair{unsigned{color}, toColor}, {unsigned{depth}, toDepth}}) {
        glCopyImageSubData(from, GL_RENDERBUFFER, 0, min.x, min.y, 0, to, GL_RENDERBUFFER, 0, min.x, min.y, 0,
                           extent.x, extent.y, 1);
    }
}

void KeptWorld::Release() {
    color = {};
    depth = {};
    size = {0, 0};
    samples = -1;
}

}  // namespace engine
