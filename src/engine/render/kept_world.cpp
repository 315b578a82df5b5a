#include "engine/render/kept_world.h"

#include <GLES3/gl32.h>

#include <algorithm>
#include <functional>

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
                        .hidesForWorld = std::vector<bool>(candidates.size(), false),
                        .standsStill = std::vector<bool>(candidates.size(), false)};
    const auto last = seen.find(view.camera);
    if (last == seen.end()) return none;
    Decision decision = none;
    std::vector<KeptLook> world;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& candidate = candidates[i];
        const auto before = last->second.looks.find(candidate.look.renderer);
        const bool isKnown = before != last->second.looks.end();
        decision.standsStill[i] = isKnown && before->second.SameShape(candidate.look);
        decision.hidesForWorld[i] = candidate.isOccluder && decision.standsStill[i];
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

void KeptWorld::Keep(unsigned color, unsigned depth, glm::ivec2 size, int samples) {
    held = Held{.color = color, .depth = depth, .size = size, .samples = samples};
}

bool KeptWorld::Holds(unsigned color, unsigned depth, glm::ivec2 size, int samples) const {
    return held && held->color == color && held->depth == depth && held->size == size &&
           held->samples == samples;
}

bool KeptWorld::PutAside(const std::vector<PixelBox>& boxes) {
    if (!held) return false;
    constexpr int64_t BYTES_A_SAMPLE = 8;
    const int64_t rowBytes = int64_t{held->size.x} * std::max(held->samples, 1) * BYTES_A_SAMPLE;
    const glm::ivec2 room(held->size.x,
                          static_cast<int>(std::min<int64_t>(held->size.y, asideBudget / rowBytes)));
    if (room.y <= 0) {
        Release();
        return false;
    }
    const bool isFirst = held->aside.empty();
    // By bands of a few rows across the target, each the union of what the boxes cover of it: what
    // overlaps is put aside once, and the shelves fill up but for their ends.
    const int rows = std::min(room.y, SLICE_ROWS);
    std::vector<PixelBox> slices;
    std::vector<glm::ivec2> spans;
    int lowest = held->size.y, highest = 0;
    for (const PixelBox& box : boxes) {
        if (box.IsEmpty()) continue;
        lowest = std::min(lowest, box.min.y);
        highest = std::max(highest, box.max.y);
    }
    for (int band = lowest / rows * rows; band < highest; band += rows) {
        const int top = std::min(band + rows, held->size.y);
        spans.clear();
        for (const PixelBox& box : boxes) {
            if (!box.IsEmpty() && box.min.y < top && box.max.y > band)
                spans.emplace_back(box.min.x, box.max.x);
        }
        std::ranges::sort(spans, {}, [](glm::ivec2 span) { return span.x; });
        for (size_t i = 0; i < spans.size();) {
            glm::ivec2 joined = spans[i];
            for (; i < spans.size() && spans[i].x <= joined.y + SPAN_GAP; ++i)
                joined.y = std::max(joined.y, spans[i].y);
            // Only the rows that the boxes reach within the band.
            int from = top, to = band;
            for (const PixelBox& box : boxes) {
                if (box.IsEmpty() || box.min.y >= top || box.max.y <= band || box.max.x <= joined.x ||
                    box.min.x >= joined.y)
                    continue;
                from = std::min(from, std::max(box.min.y, band));
                to = std::max(to, std::min(box.max.y, top));
            }
            slices.push_back({{joined.x, from}, {joined.y, to}});
        }
    }
    std::vector<Aside> placed;
    glm::ivec2 shelf = held->shelf;
    int shelfHeight = held->shelfHeight;
    for (const PixelBox& box : slices) {
        const glm::ivec2 sides = box.max - box.min;
        if (shelf.x + sides.x > room.x) shelf = {0, shelf.y + std::exchange(shelfHeight, 0)};
        if (sides.x > room.x || shelf.y + sides.y > room.y) {
            Release();
            return false;
        }
        placed.push_back({box, shelf});
        shelf.x += sides.x;
        shelfHeight = std::max(shelfHeight, sides.y);
    }
    if (placed.empty()) return true;
    // The picture put aside grows by steps as far as a frame needs it, while it holds nothing to keep:
    // before the first box after the world was put back.
    const int step = (held->size.y + ROOM_STEPS - 1) / ROOM_STEPS;
    const glm::ivec2 needed(room.x, std::min(room.y, (shelf.y + shelfHeight + step - 1) / step * step));
    const bool isMade = asideColor && asideSize.x == needed.x && asideSamples == held->samples;
    if (isMade && asideSize.y < needed.y && !isFirst) {
        Release();
        return false;
    }
    if (!isMade || asideSize.y < needed.y) {
        // The old picture goes before the new one is made.
        asideColor = {};
        asideDepth = {};
        asideSize = needed;
        asideSamples = held->samples;
        asideColor = GlObject(GlObject::Kind::Renderbuffer);
        asideDepth = GlObject(GlObject::Kind::Renderbuffer);
        for (const auto& [storage, format] :
             {std::pair{&asideColor, GL_RGBA8}, {&asideDepth, GL_DEPTH24_STENCIL8}}) {
            glBindRenderbuffer(GL_RENDERBUFFER, *storage);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, asideSamples, format, needed.x, needed.y);
        }
    }
    for (const Aside& aside : placed) {
        const glm::ivec2 sides = aside.box.max - aside.box.min;
        for (const auto& [from, to] :
             {std::pair{held->color, unsigned{asideColor}}, {held->depth, unsigned{asideDepth}}}) {
            glCopyImageSubData(from, GL_RENDERBUFFER, 0, aside.box.min.x, aside.box.min.y, 0, to,
                               GL_RENDERBUFFER, 0, aside.at.x, aside.at.y, 0, sides.x, sides.y, 1);
        }
    }
    held->aside.insert(held->aside.end(), placed.begin(), placed.end());
    held->shelf = shelf;
    held->shelfHeight = shelfHeight;
    return true;
}

void KeptWorld::Restore() {
    if (!held) return;
    // The last put aside first: where boxes overlap, the first held the world as it was kept.
    for (auto aside = held->aside.rbegin(); aside != held->aside.rend(); ++aside) {
        const glm::ivec2 sides = aside->box.max - aside->box.min;
        for (const auto& [from, to] :
             {std::pair{unsigned{asideColor}, held->color}, {unsigned{asideDepth}, held->depth}}) {
            glCopyImageSubData(from, GL_RENDERBUFFER, 0, aside->at.x, aside->at.y, 0, to, GL_RENDERBUFFER, 0,
                               aside->box.min.x, aside->box.min.y, 0, sides.x, sides.y, 1);
        }
    }
    held->aside.clear();
    held->shelf = glm::ivec2(0);
    held->shelfHeight = 0;
}

void KeptWorld::Release() {
    held.reset();
    asideColor = {};
    asideDepth = {};
    asideSize = glm::ivec2(0);
    asideSamples = -1;
}

}  // namespace engine
