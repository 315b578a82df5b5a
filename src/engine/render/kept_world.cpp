#include "engine/render/kept_world.h"

#include <GLES3/gl32.h>

#include <algorithm>
#include <functional>
#include <tuple>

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

bool StillWorldRule::Candidate::CoversAsBefore(const KeptLook& then) const {
    return isSky ? look.renderer == then.renderer && look.mesh == then.mesh : look.SameShape(then);
}

StillWorldRule::Decision StillWorldRule::Decide(const KeptView& view,
                                                const std::vector<Candidate>& candidates, bool isPlayed,
                                                bool canKeep) const {
    const std::vector<bool> noneOf(candidates.size(), false);
    const Decision none{
        .inWorld = noneOf, .hidesForWorld = noneOf, .standsStill = noneOf, .repaints = noneOf};
    const auto last = seen.find(view.camera);
    if (last == seen.end()) return none;
    Decision decision = none;
    std::vector<KeptLook> world;
    // Of those that the world kept holds as they may be drawn again over it: how many stand where they
    // stood, and which of those show another picture now. One that it does not hold but that has held
    // still as it is belongs in it as much as any, once a frame of play sees it so.
    size_t shownStanding = 0;
    std::vector<bool> isShown(candidates.size(), false);
    bool isOutOfWorld = false;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& candidate = candidates[i];
        const auto before = last->second.looks.find(candidate.look.renderer);
        const bool isKnown = before != last->second.looks.end();
        const bool isAsSeen = isKnown && before->second == candidate.look;
        decision.standsStill[i] = isKnown && candidate.CoversAsBefore(before->second);
        decision.hidesForWorld[i] = candidate.isOccluder && decision.standsStill[i];
        if (candidate.isRepainted && decision.standsStill[i]) {
            // Kept as it looks now, and drawn again over the world whenever its picture changes.
            decision.inWorld[i] = true;
            const KeptLook* shown = ShownOf(candidate.look.renderer);
            if (shown && candidate.CoversAsBefore(*shown)) {
                ++shownStanding;
                isShown[i] = true;
                decision.repaints[i] = *shown != candidate.look;
            } else {
                isOutOfWorld = isOutOfWorld || isAsSeen;
            }
            continue;
        }
        if (!isAsSeen) {
            // The ground is painted first and over whatever lies below it, so none of it can wait until
            // after the world.
            if (candidate.isGround) return none;
            continue;
        }
        decision.inWorld[i] = true;
        world.push_back(candidate.look);
    }
    if (std::ranges::none_of(decision.inWorld, std::identity{})) return none;

    if (kept && kept->view == view && kept->world == world && shownStanding == kept->shown.size() &&
        !(isOutOfWorld && isPlayed) && (isPlayed || kept->byPlayedFrame) && StillHides(candidates)) {
        decision.choice = Choice::Reuse;
        // What the world does not hold is drawn over it as whatever moves is, and what it holds just as it
        // looks now is not drawn at all. Only what it holds hides what is drawn over it.
        for (size_t i = 0; i < candidates.size(); ++i) {
            if (candidates[i].isRepainted && decision.inWorld[i])
                decision.inWorld[i] = isShown[i] && !decision.repaints[i];
            decision.hidesForWorld[i] =
                candidates[i].isOccluder && (decision.inWorld[i] || decision.repaints[i]);
        }
        return decision;
    }
    decision.repaints = noneOf;
    if (canKeep && last->second.view == view && (!kept || kept->view.camera == view.camera)) {
        // The camera has held still for a frame, so it may well hold still for the next. One picture is
        // kept, for the first camera to keep one while it is drawn: two taking turns would only copy.
        decision.choice = Choice::Keep;
    }
    return decision;
}

const KeptLook* StillWorldRule::ShownOf(const MeshRenderer* renderer) const {
    if (!kept) return nullptr;
    const auto shown = kept->shown.find(renderer);
    return shown == kept->shown.end() ? nullptr : &shown->second;
}

bool StillWorldRule::StillHides(const std::vector<Candidate>& candidates) const {
    return std::ranges::all_of(kept->occluders, [&](const KeptLook& then) {
        return std::ranges::any_of(
            candidates, [&](const Candidate& now) { return now.isOccluder && now.look.SameShape(then); });
    });
}

void StillWorldRule::Kept(const KeptView& view, const std::vector<Candidate>& candidates,
                          const Decision& decision, bool isPlayed) {
    if (decision.choice == Choice::Reuse) {
        for (size_t i = 0; i < candidates.size(); ++i) {
            if (decision.repaints[i])
                kept->shown.insert_or_assign(candidates[i].look.renderer, candidates[i].look);
        }
        return;
    }
    if (decision.choice != Choice::Keep) return;
    Picture& picture = kept.emplace(Picture{.view = view, .byPlayedFrame = isPlayed});
    for (size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& candidate = candidates[i];
        if (decision.inWorld[i] && candidate.isRepainted)
            picture.shown.insert_or_assign(candidate.look.renderer, candidate.look);
        else if (decision.inWorld[i])
            picture.world.push_back(candidate.look);
        if (decision.hidesForWorld[i]) picture.occluders.push_back(candidate.look);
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

KeptWorld::KeptWorld() : colors(GL_RGBA8), depths(GL_DEPTH24_STENCIL8) {}

void KeptWorld::Keep(unsigned color, unsigned depth, glm::ivec2 size, int samples) {
    Empty();
    held = Held{.color = color, .depth = depth, .size = size, .samples = samples};
}

bool KeptWorld::Holds(unsigned color, unsigned depth, glm::ivec2 size, int samples) const {
    return held && held->color == color && held->depth == depth && held->size == size &&
           held->samples == samples;
}

std::vector<PixelBox> KeptWorld::Slices(const std::vector<PixelBox>& boxes) const {
    // By bands of a few rows across the target, each the union of what the boxes cover of it: what
    // overlaps is put aside once, and the shelves fill up but for their ends.
    std::vector<PixelBox> slices;
    std::vector<glm::ivec2> spans;
    int lowest = held->size.y, highest = 0;
    for (const PixelBox& box : boxes) {
        if (box.IsEmpty()) continue;
        lowest = std::min(lowest, box.min.y);
        highest = std::max(highest, box.max.y);
    }
    for (int band = lowest / SLICE_ROWS * SLICE_ROWS; band < highest; band += SLICE_ROWS) {
        const int top = std::min(band + SLICE_ROWS, held->size.y);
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
    return slices;
}

KeptWorld::Room::Shelves KeptWorld::Room::Place(const std::vector<PixelBox>& slices, int width,
                                                std::vector<Aside>& placed) const {
    Shelves after = shelves;
    for (const PixelBox& box : slices) {
        const glm::ivec2 sides = box.max - box.min;
        if (after.at.x + sides.x > width) after = {{0, after.at.y + after.height}, 0};
        placed.push_back({box, after.at});
        after.at.x += sides.x;
        after.height = std::max(after.height, sides.y);
    }
    return after;
}

bool KeptWorld::PutAside(const std::vector<PixelBox>& boxes, const std::vector<PixelBox>& colorsOnly) {
    if (!held) return false;
    std::vector<PixelBox> all = boxes;
    all.insert(all.end(), colorsOnly.begin(), colorsOnly.end());
    std::vector<Aside> placedColors, placedDepths;
    const int width = held->size.x;
    const Room::Shelves colorShelves = colors.Place(Slices(all), width, placedColors);
    const Room::Shelves depthShelves = depths.Place(Slices(boxes), width, placedDepths);
    if (placedColors.empty()) return true;
    // Four bytes a sample in either picture. Each is made as high as it needs by steps, or as it needs
    // where the steps would not fit.
    const int64_t rowBytes = int64_t{width} * std::max(held->samples, 1) * 4;
    const int64_t mostRows = std::min<int64_t>(int64_t{2} * held->size.y, asideBudget / rowBytes);
    const glm::ivec2 rows(colorShelves.Rows(), depthShelves.Rows());
    const int step = (held->size.y + ROOM_STEPS - 1) / ROOM_STEPS;
    glm::ivec2 needed = glm::min((rows + step - 1) / step * step, held->size.y);
    if (needed.x + needed.y > mostRows) needed = rows;
    if (glm::any(glm::greaterThan(rows, glm::ivec2(held->size.y))) || needed.x + needed.y > mostRows) {
        Release();
        return false;
    }
    // The pictures grow as far as a frame needs them while they hold nothing to keep: before the first box
    // after the world was put back.
    const bool isFirst = colors.aside.empty() && depths.aside.empty();
    for (auto [room, height] : {std::pair{&colors, needed.x}, {&depths, needed.y}}) {
        const bool isMade = room->storage && room->size.x == width && room->samples == held->samples;
        if (height == 0 || (isMade && room->size.y >= height)) continue;
        if (isMade && !isFirst) {
            Release();
            return false;
        }
        // The old picture goes before the new one is made.
        room->storage = {};
        room->storage = GlObject(GlObject::Kind::Renderbuffer);
        room->size = {width, height};
        room->samples = held->samples;
        glBindRenderbuffer(GL_RENDERBUFFER, room->storage);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, room->samples, room->format, width, height);
    }
    for (auto [room, from, placed, after] : {std::tuple{&colors, held->color, &placedColors, colorShelves},
                                             {&depths, held->depth, &placedDepths, depthShelves}}) {
        for (const Aside& aside : *placed) {
            const glm::ivec2 sides = aside.box.max - aside.box.min;
            glCopyImageSubData(from, GL_RENDERBUFFER, 0, aside.box.min.x, aside.box.min.y, 0, room->storage,
                               GL_RENDERBUFFER, 0, aside.at.x, aside.at.y, 0, sides.x, sides.y, 1);
        }
        room->aside.insert(room->aside.end(), placed->begin(), placed->end());
        room->shelves = after;
    }
    return true;
}

void KeptWorld::Restore() {
    if (!held) return;
    // The last put aside first: where boxes overlap, the first held the world as it was kept.
    for (auto [room, to] : {std::pair{&colors, held->color}, {&depths, held->depth}}) {
        for (auto aside = room->aside.rbegin(); aside != room->aside.rend(); ++aside) {
            const glm::ivec2 sides = aside->box.max - aside->box.min;
            glCopyImageSubData(room->storage, GL_RENDERBUFFER, 0, aside->at.x, aside->at.y, 0, to,
                               GL_RENDERBUFFER, 0, aside->box.min.x, aside->box.min.y, 0, sides.x, sides.y,
                               1);
        }
    }
    Empty();
}

void KeptWorld::Empty() {
    for (Room* room : {&colors, &depths}) {
        room->aside.clear();
        room->shelves = {};
    }
}

void KeptWorld::Release() {
    held.reset();
    Empty();
    for (Room* room : {&colors, &depths}) {
        room->storage = {};
        room->size = glm::ivec2(0);
        room->samples = -1;
    }
}

}  // namespace engine
