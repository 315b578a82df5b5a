#include "engine/render/painter_3d.h"

#include <GLES3/gl3.h>
// The extensions' names lean on the header above.
#include <GLES2/gl2ext.h>

#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <map>

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/roster.h"
#include "engine/ui/screen_cover.h"

namespace engine {
namespace {

/// How many pixels of a figure's detail may go, by quality.
constexpr float GRAIN_PIXELS[] = {4, 2.6f, 1.4f};
/// A shadow is only an outline, so it can be rougher.
constexpr float SHADOW_GRAIN = 2;
/// Pixels across, below which a thing is not worth a draw call.
constexpr float SMALLEST_MESH = 1.5f;
constexpr float SMALLEST_SHADOW = 7;
constexpr float SMALLEST_DECAL = 12;
/// Shadows are lit by the sky alone, which makes them blue.
constexpr Vec3 SHADOW_COLOR{0.01f, 0.05f, 0.13f};
/// Lower than this, shadows would reach across the whole scene.
constexpr float LOWEST_SHADOW_SUN = 0.1f;
constexpr Vec3 PORTRAIT_LIGHT{-0.5f, 0.6f, -0.62f};
/// Scenery this wide about its centre, such as a city around the ground, is drawn by the pieces that are
/// seen.
constexpr float WIDE_RADIUS = 1500;
/// Fewer triangles than this are not worth cutting up.
constexpr size_t FEWEST_PIECED_TRIANGLES = 200;
/// A solid must be this big a share of the picture's height to be worth drawing into the occlusion map.
constexpr float SMALLEST_OCCLUDER = 0.15f;
constexpr int OCCLUSION_MAP_HEIGHT = 180;
/// What one more call costs the rasteriser, as a share of the occlusion map's cells that it could leave out
/// instead: wide scenery is cut into bands of the picture only where that leaves out more.
constexpr float CELLS_A_CALL = 0.05f;
/// The stencil's bits: the ground's topmost solid layer at each pixel, and whether a shadow has darkened it.
constexpr GLuint GROUND_BITS = 0x0F;
constexpr GLuint SHADOW_BIT = 0x80;

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

Vec3 Linear(Color color) {
    return Rgb(color) * Rgb(color);
}

bool IsClear(Blend blend) {
    return blend == Blend::Alpha || blend == Blend::Additive;
}

/// More boxes cost a clear, a resolve and a draw each, of a camera over a page.
constexpr size_t MOST_BOXES = 4;
/// A rigid mesh that reaches more than this share of the picture, such as the glare of the lamps all round
/// the ground, covers only where its triangles reach, if it has no more than so many.
constexpr int64_t WIDE_REACH_SHARE = 16;
constexpr size_t MOST_SPLIT_TRIANGLES = 4096;
/// What rasterises more than this share of the picture under the interface's panels, in its inverse, is
/// drawn around them, a call for each box: the ground that runs on under the cards of a page.
constexpr int64_t GO_AROUND_SHARE = 16;

/// Boxes that overlap become one, as a pixel must be drawn once; and then, while there are more than
/// `most`, the two whose joining adds the least.
std::vector<PixelBox> Joined(std::vector<PixelBox> boxes, size_t most) {
    const auto joined = [](const PixelBox& a, const PixelBox& b) {
        return PixelBox{glm::min(a.min, b.min), glm::max(a.max, b.max)};
    };
    const auto area = [](const PixelBox& box) {
        const glm::ivec2 sides = box.max - box.min;
        return int64_t{sides.x} * sides.y;
    };
    for (bool isJoined = true; isJoined;) {
        isJoined = false;
        size_t first = 0, second = 0;
        int64_t least = std::numeric_limits<int64_t>::max();
        for (size_t i = 0; i < boxes.size(); ++i) {
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const PixelBox both = joined(boxes[i], boxes[j]);
                const bool overlap = glm::all(glm::lessThan(glm::max(boxes[i].min, boxes[j].min),
                                                            glm::min(boxes[i].max, boxes[j].max)));
                const int64_t added = overlap ? -1 : area(both) - area(boxes[i]) - area(boxes[j]);
                if (added < least) std::tie(least, first, second) = std::tuple(added, i, j);
            }
        }
        if (least < 0 || (boxes.size() > most && least != std::numeric_limits<int64_t>::max())) {
            boxes[first] = joined(boxes[first], boxes[second]);
            boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(second));
            isJoined = true;
        }
    }
    return boxes;
}

bool Sees(const Camera& camera, const Component& component) {
    return (camera.layerMask >> component.node->layer & 1) != 0;
}

void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

/// In software it would double the cost of a frame.
bool HasCheapAnisotropy() {
    const auto text = [](GLenum name) {
        return std::string_view(reinterpret_cast<const char*>(glGetString(name)));
    };
    return text(GL_EXTENSIONS).find("texture_filter_anisotropic") != std::string_view::npos &&
           text(GL_RENDERER).find("llvmpipe") == std::string_view::npos;
}

}  // namespace

Painter3D::Painter3D() {
    constexpr float ANISOTROPY = 8;
    glSamplerParameteri(repeating, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glSamplerParameteri(repeatingSharp, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    if (HasCheapAnisotropy()) glSamplerParameterf(repeatingSharp, GL_TEXTURE_MAX_ANISOTROPY_EXT, ANISOTROPY);
}

void Painter3D::BeginFrame() {
    // The meshes that the map was drawn from are not held past a frame that had no use for it.
    if (!std::exchange(isOcclusionUsed, false)) {
        occlusionSource = {};
        stillOcclusion.reset();
    }
    meshes.FreeAbandoned();
}

std::vector<Painter3D::Box> Painter3D::Draw(const Camera& camera, FrameStats& stats, const Target& target,
                                            bool isPlayed) {
    LookThrough(camera);
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    glGetIntegerv(GL_SCISSOR_BOX, scissor.data());
    isScissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    for (const MeshRenderer* renderer : Roster<MeshRenderer>::Members()) {
        if (renderer->mesh && Sees(camera, *renderer)) Gather(*renderer);
    }
    for (const Sketcher* sketcher : Roster<Sketcher>::Members()) {
        if (Sees(camera, *sketcher)) Gather(*sketcher);
    }
    const bool isRecorded = recording.record != nullptr;
    std::vector<Item> gathered;
    if (isRecorded) gathered = items;
    // What lies wholly under the interface's panels is never seen: a fielder behind a page's card.
    if (!target.hidden.empty()) {
        std::erase_if(items, [&](const Item& item) {
            const std::optional<Box> box = PixelReach(item, target);
            return box && box->IsEmpty();
        });
    }
    std::ranges::stable_sort(items, {}, [](const Item& item) { return std::pair(item.stage, item.rank); });
    background = camera.clear == Camera::Clear::Sky     ? lighting.horizon
                 : camera.clear == Camera::Clear::Color ? camera.background.WithAlpha(1)
                                                        : colors::CLEAR;

    using Choice = StillWorldRule::Choice;
    const Choice choice = ChooseKeptWorld(camera, target, isPlayed);
    if (choice == Choice::Reuse) {
        // What was kept needs no pieces, but its solids still hide what moves behind them.
        for (Item& item : items) item.isPieced = item.isPieced && !item.isKept;
    }
    LeaveOutHidden(choice != Choice::DrawAll, isPlayed);
    LeaveOutCovered();
    GoAroundHidden(target);
    if (choice == Choice::Reuse) std::erase_if(items, &Item::isKept);
    // The world comes first, or what is drawn again over the world kept; what moves is drawn over it in
    // the usual order. The solids hide one another by depth alone, and the sky is drawn only where none
    // lies, so the picture is the same.
    if (choice != Choice::DrawAll) std::ranges::stable_partition(items, &Item::drawsWorld);
    std::vector<const Texture*> textures;
    for (const Item& item : items)
        textures.push_back(item.renderer ? item.renderer->material.texture.get() : item.sketch.texture.get());
    Texture::Prepare(textures);
    DrawOpaqueSketchesAsSolids();

    // Over another camera's picture, nothing is cleared or laid over it but where this one draws: the
    // figures of a page stand on a small part of the screen.
    const bool isOver = camera.clear == Camera::Clear::DepthOnly;
    const std::vector<Box> drawn = isOver ? ReachOfItems(target) : std::vector{Box{target.min, target.max}};
    if (drawn.empty()) {
        items.clear();
        poses.clear();
        return drawn;
    }
    // What is drawn over the world that the target holds is put aside first, to be put back for the next
    // frame that starts from it.
    const auto drawOverWorld = [&] {
        const std::optional<Cover> cover = CoverOfWorld(target);
        if (!cover || !keptWorld.PutAside(cover->boxes, cover->colorsOnly)) LoseKeptWorld();
    };
    if (choice == Choice::Reuse) {
        keptWorld.Restore();
        stats.keptWorldReused = true;
    } else {
        // Another camera's world, or this one's that it sees no longer: a camera drawn over it in a few
        // boxes leaves it whole but for those, which it puts aside.
        if (choice == Choice::DrawAll &&
            keptWorld.Holds(target.color, target.depth, target.size, target.samples) &&
            !(isOver && keptWorld.PutAside(drawn)))
            LoseKeptWorld();
        glDepthMask(GL_TRUE);
        glClearColor(background.r, background.g, background.b, background.a);
        if (isOver) glEnable(GL_SCISSOR_TEST);
        for (const Box& box : drawn) {
            if (isOver) glScissor(box.min.x, box.min.y, box.max.x - box.min.x, box.max.y - box.min.y);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        }
        glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
        SetEnabled(GL_SCISSOR_TEST, isScissored);
    }
    if (isOver && choice == Choice::DrawAll &&
        std::ranges::all_of(items, [](const Item& item) { return item.strips.empty(); })) {
        // Nothing drawn outside the boxes cleared could show, so nothing is.
        Box all = drawn.front();
        for (const Box& box : drawn) all = {glm::min(all.min, box.min), glm::max(all.max, box.max)};
        scissor = {all.min.x, all.min.y, all.max.x - all.min.x, all.max.y - all.min.y};
        isScissored = true;
        glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
        glEnable(GL_SCISSOR_TEST);
    }
    glEnable(GL_DEPTH_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glPolygonOffset(-1, -4);

    if (isRecorded) {
        recording.calls = &recording.record->drawn;
        recording.isCameraFirst = true;
    }
    // Once the world is drawn, or drawn again where its pictures changed: the world is kept, and what comes
    // after is put aside.
    const auto worldDrawn = [&] {
        if (choice == Choice::Keep) keptWorld.Keep(target.color, target.depth, target.size, target.samples);
        drawOverWorld();
    };
    bool isWorldDrawn = choice == Choice::DrawAll;
    bool isSketchSolid = false;
    for (const Item& item : items) {
        if (!isWorldDrawn && !item.drawsWorld) isWorldDrawn = (worldDrawn(), true);
        isSketchSolid = isSketchSolid || item.isLifted;
        SetDepthAndBlending(item, isSketchSolid);
        stats.triangles += DrawItem(item);
        stats.drawCalls += std::max<int>(1, static_cast<int>(item.strips.size() + item.around.size()));
    }
    if (!isWorldDrawn) worldDrawn();
    if (isRecorded) NoteNaiveFrame(std::move(gathered));

    for (GLenum capability : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_CULL_FACE, GL_POLYGON_OFFSET_FILL})
        glDisable(capability);
    glStencilMask(~0u);
    glBindSampler(0, 0);
    glBindVertexArray(0);
    items.clear();
    poses.clear();
    return drawn;
}

void Painter3D::DrawOpaqueSketchesAsSolids() {
    // A picture that lets nothing through, such as a plain wall in front of the stands, lays its own colour
    // over whatever is behind it. Drawn among the solids, near to far, it hides that behind it before it is
    // shaded; its program, and so each of its pixels, stays as it was, and it keeps the clear things' lift
    // towards the eye, so it wins the same depths.
    const auto isOpaque = [](const Item& item) {
        const Sketch& sketch = item.sketch;
        return !item.renderer && item.stage == Stage::Clear && sketch.blend == Blend::Alpha &&
               sketch.texture && sketch.texture->IsOpaque() &&
               std::ranges::all_of(sketch.vertices,
                                   [](const Vertex& vertex) { return vertex.color[3] == 255; });
    };
    bool isAny = false;
    for (Item& item : items) {
        if (!isOpaque(item)) continue;
        item.stage = Stage::Solid;
        item.rank = -item.rank;
        item.isLifted = true;
        isAny = true;
    }
    if (!isAny) return;
    // The world stays first.
    const auto from = std::ranges::find_if_not(items, &Item::drawsWorld);
    std::stable_sort(from, items.end(), [](const Item& a, const Item& b) {
        return std::pair(a.stage, a.rank) < std::pair(b.stage, b.rank);
    });
}

void Painter3D::NoteUndrawn(const Camera& camera) {
    if (!recording.record) return;
    LookThrough(camera);
    for (const MeshRenderer* renderer : Roster<MeshRenderer>::Members()) {
        if (renderer->mesh && Sees(camera, *renderer)) Gather(*renderer);
    }
    for (const Sketcher* sketcher : Roster<Sketcher>::Members()) {
        if (Sees(camera, *sketcher)) Gather(*sketcher);
    }
    background = camera.clear == Camera::Clear::Sky     ? lighting.horizon
                 : camera.clear == Camera::Clear::Color ? camera.background.WithAlpha(1)
                                                        : colors::CLEAR;
    NoteNaiveFrame(std::move(items));
    items.clear();
    poses.clear();
}

std::vector<Painter3D::Box> Painter3D::ReachOfItems(const Target& target) {
    std::vector<Box> boxes;
    for (const Item& item : items) {
        const std::optional<Box> box = PixelReach(item, target);
        if (!box) return {{target.min, target.max}};
        if (!box->IsEmpty()) boxes.push_back(*box);
    }
    return Joined(std::move(boxes), MOST_BOXES);
}

std::optional<Painter3D::Cover> Painter3D::CoverOfWorld(const Target& target) {
    Cover cover;
    for (const Item& item : items) {
        if (item.isKept || item.drawsWorld) continue;
        std::optional<Box> box = PixelReach(item, target);
        if (!box) return std::nullopt;
        if (box->IsEmpty()) continue;
        // One more pixel all round: where a box stops at a panel's edge, the rasteriser's samples of the
        // edge's pixels may fall to either side.
        *box = {glm::max(box->min - 1, target.min), glm::min(box->max + 1, target.max)};
        const glm::ivec2 sides = box->max - box->min, picture = target.max - target.min;
        const bool isWide = int64_t{sides.x} * sides.y * WIDE_REACH_SHARE > int64_t{picture.x} * picture.y;
        const size_t triangles =
            item.renderer ? item.renderer->mesh->indices.size() / 3 : item.sketch.vertices.size() / 3;
        // Where it is drawn as a clear thing, it leaves the depths and the stencil as they were.
        std::vector<Box>& boxes = item.stage == Stage::Clear ? cover.colorsOnly : cover.boxes;
        const bool isSkin = item.renderer && item.renderer->skin;
        if (isWide && item.stage != Stage::Shadow && (isSkin || triangles <= MOST_SPLIT_TRIANGLES)) {
            // A figure close to the camera, its arms out, leaves most of its box alone: its triangles are
            // put aside band by band, as what is put aside goes.
            const std::vector<Box> parts = TriangleReach(item, target);
            for (const Box& part : isSkin ? ByBands(parts) : parts) {
                // Within its box, which stops where the interface hides the rest.
                const Box within{glm::max(part.min, box->min), glm::min(part.max, box->max)};
                if (!within.IsEmpty()) boxes.push_back(within);
            }
        } else {
            boxes.push_back(*box);
        }
    }
    return cover;
}

bool Painter3D::IsOpaqueSky(const Item& item) {
    return item.stage == Stage::Sky && item.renderer && !IsClear(item.renderer->material.blend);
}

bool Painter3D::IsRepainted(const Item& item) {
    return item.renderer && !item.renderer->skin && item.stage == Stage::Solid &&
           item.renderer->material.blend == Blend::Opaque;
}

void Painter3D::LoseKeptWorld() {
    keptWorld.Release();
    stillWorld.ForgetKept();
}

std::optional<Painter3D::Box> Painter3D::PixelReach(const Item& item, const Target& target) {
    const std::optional<std::pair<Vec2, Vec2>> reach = ReachOnPicture(item);
    if (!reach) return std::nullopt;
    // Wholly nearer than the near plane: GL draws none of it.
    if (reach->first.x > reach->second.x) return Box{};
    // From the picture's edges, -1 to 1, to pixels, with one more all round: a sample at a pixel's edge
    // is still that pixel's.
    const Vec2 origin(viewport[0], viewport[1]), size(viewport[2], viewport[3]);
    const auto pixel = [&](Vec2 at) { return origin + (at * 0.5f + 0.5f) * size; };
    Box box{glm::clamp(glm::ivec2(glm::floor(pixel(reach->first))) - 1, target.min, target.max),
            glm::clamp(glm::ivec2(glm::ceil(pixel(reach->second))) + 1, target.min, target.max)};
    // What the interface hides is painted over whatever lies below it, so a box need not reach under
    // it: a figure's legs stop at the top of the panel in front of them.
    for (bool isCut = true; isCut && !box.IsEmpty();) {
        isCut = false;
        for (const auto& [min, max] : target.hidden) {
            for (int axis = 0; axis < 2; ++axis) {
                const int across = 1 - axis;
                if (min[across] > box.min[across] || max[across] < box.max[across]) continue;
                if (min[axis] <= box.min[axis] && max[axis] > box.min[axis])
                    box.min[axis] = max[axis], isCut = true;
                if (max[axis] >= box.max[axis] && min[axis] < box.max[axis])
                    box.max[axis] = min[axis], isCut = true;
            }
        }
    }
    return box;
}

std::vector<Painter3D::Box> Painter3D::TriangleReach(const Item& item, const Target& target) const {
    // A sketch's corners lie in the world already, three to a triangle.
    std::vector<Vec4> clips;
    std::vector<uint32_t> sequence;
    if (!item.renderer) {
        for (const Vertex& vertex : item.sketch.vertices) {
            sequence.push_back(static_cast<uint32_t>(clips.size()));
            clips.push_back(viewProjection * Vec4(vertex.position, 1));
        }
    } else if (!PlaceCorners(item, clips)) {
        return {{target.min, target.max}};
    }
    const std::vector<uint32_t>& indices = item.renderer ? item.renderer->mesh->indices : sequence;
    const Vec2 origin(viewport[0], viewport[1]), size(viewport[2], viewport[3]);
    const auto pixel = [&](Vec2 at) {
        return origin + (glm::clamp(at, Vec2(-2), Vec2(2)) * 0.5f + 0.5f) * size;
    };
    std::vector<Box> boxes;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        const std::array<Vec4, 3> corners{clips.at(indices[i]), clips.at(indices[i + 1]),
                                          clips.at(indices[i + 2])};
        const auto grow = [&](const Vec4& clip) {
            const Vec2 at = pixel(Vec2(clip) / clip.w);
            low = glm::min(low, at);
            high = glm::max(high, at);
        };
        for (int corner = 0; corner < 3; ++corner) {
            const Vec4 &a = corners[corner], &b = corners[(corner + 1) % 3];
            const float nearA = a.z + a.w, nearB = b.z + b.w;
            if (nearA >= 0) grow(a);
            if ((nearA < 0) != (nearB < 0)) grow(a + (b - a) * (nearA / (nearA - nearB)));
        }
        if (low.x > high.x) continue;
        const Box box{glm::clamp(glm::ivec2(glm::floor(low)) - 1, target.min, target.max),
                      glm::clamp(glm::ivec2(glm::ceil(high)) + 1, target.min, target.max)};
        if (!box.IsEmpty()) boxes.push_back(box);
    }
    return boxes;
}

std::optional<std::pair<Vec2, Vec2>> Painter3D::ReachOnPicture(const Item& item) {
    if (!item.reach) item.reach = MeasureReach(item);
    return *item.reach;
}

std::optional<std::pair<Vec2, Vec2>> Painter3D::MeasureReach(const Item& item) {
    if (item.stage == Stage::Sky) return std::nullopt;
    // As the vertex shader places a point: a shadow is its caster flattened onto the ground along the
    // sun's rays.
    const bool isShadow = item.stage == Stage::Shadow;
    const auto clipOf = [&](Vec3 point) { return ClipOf(point, isShadow); };
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    const auto grow = [&](const Vec4& clip) {
        // Far off the picture is as good as at its edge.
        const Vec2 at = glm::clamp(Vec2(clip) / clip.w, Vec2(-2), Vec2(2));
        low = glm::min(low, at);
        high = glm::max(high, at);
    };
    // GL cuts away whatever lies nearer than the near plane; an edge through it reaches the picture where
    // it crosses.
    const auto isCut = [](const Vec4& clip) { return clip.z + clip.w < 0; };
    const auto edge = [&](const Vec4& a, const Vec4& b) {
        const float nearA = a.z + a.w, nearB = b.z + b.w;
        if ((nearA < 0) != (nearB < 0)) grow(a + (b - a) * (nearA / (nearA - nearB)));
    };
    const auto box = [&](const Bounds& bounds) {
        std::array<Vec4, 8> corners;
        for (int corner = 0; corner < 8; ++corner) {
            corners[corner] =
                clipOf({corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                        corner & 4 ? bounds.max.z : bounds.min.z});
            if (!isCut(corners[corner])) grow(corners[corner]);
        }
        for (int corner = 0; corner < 8; ++corner) {
            for (int axis : {1, 2, 4})
                if ((corner & axis) == 0) edge(corners[corner], corners[corner | axis]);
        }
        return std::ranges::none_of(corners, isCut);
    };
    const auto reach = [&] { return std::optional(std::pair(low, high)); };

    if (!item.renderer) {
        const std::vector<Vertex>& vertices = item.sketch.vertices;
        Bounds bounds{vertices.at(0).position, vertices.at(0).position};
        for (const Vertex& vertex : vertices)
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        box(bounds);
        return reach();
    }
    const Pose& pose = *item.pose;
    const Mesh& mesh = *item.renderer->mesh;
    if (!item.renderer->skin) {
        const float radius = meshes.Of(item.renderer->mesh).radius * pose.scale;
        if (box({pose.bones.min - radius, pose.bones.max + radius})) return reach();
        // Through the eye's plane, such as the stands about the camera: by its own triangles.
        low = Vec2(std::numeric_limits<float>::max()), high = Vec2(std::numeric_limits<float>::lowest());
    }
    // A figure's box is the box of its skin as it stands, however its bones lie.
    std::vector<Vec4> clips;
    if (!PlaceCorners(item, clips)) return std::nullopt;
    bool isAnyCut = false;
    for (const Vec4& clip : clips) {
        if (isCut(clip))
            isAnyCut = true;
        else
            grow(clip);
    }
    if (isAnyCut) {
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const Vec4 &a = clips.at(mesh.indices[i]), &b = clips.at(mesh.indices[i + 1]),
                       &c = clips.at(mesh.indices[i + 2]);
            edge(a, b), edge(b, c), edge(c, a);
        }
    }
    return reach();
}

Vec4 Painter3D::ClipOf(Vec3 point, bool isShadow) const {
    // As the vertex shader places a point: a shadow is its caster flattened onto the ground along the
    // sun's rays.
    if (isShadow) {
        const Vec2 ground =
            Vec2(point.x, point.z) - Vec2(toSun.x, toSun.z) * std::max(0.0f, point.y) / toSun.y;
        point = {ground.x, 0.03f, ground.y};
    }
    return viewProjection * Vec4(point, 1);
}

bool Painter3D::PlaceCorners(const Item& item, std::vector<Vec4>& clips) const {
    // A skin is placed vertex by vertex as the vertex shader places it, by the rows of its bones blended by
    // their weights.
    const Pose& pose = *item.pose;
    const Mesh& mesh = *item.renderer->mesh;
    const bool isShadow = item.stage == Stage::Shadow;
    const size_t bones = pose.rows.size() / 3;
    clips.clear();
    clips.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices) {
        std::array<Vec4, 3> rows{};
        if (!item.renderer->skin) {
            rows = {pose.rows[0], pose.rows[1], pose.rows[2]};
        } else {
            for (size_t i = 0; i < vertex.bones.size(); ++i) {
                if (vertex.weights[i] == 0) continue;
                const size_t bone = vertex.bones[i];
                if (bone >= bones) return false;
                const float weight = static_cast<float>(vertex.weights[i]) / 255;
                for (int row = 0; row < 3; ++row) rows[row] += pose.rows[bone * 3 + row] * weight;
            }
        }
        const Vec4 at(vertex.position, 1);
        clips.push_back(
            ClipOf({glm::dot(rows[0], at), glm::dot(rows[1], at), glm::dot(rows[2], at)}, isShadow));
    }
    return true;
}

std::vector<Painter3D::Box> Painter3D::ByBands(const std::vector<Box>& boxes) {
    // Each band holds the reach of every box that crosses it, but only within the band's rows.
    std::map<int, Box> bands;
    for (const Box& box : boxes) {
        for (int band = box.min.y / KeptWorld::SLICE_ROWS; band * KeptWorld::SLICE_ROWS < box.max.y; ++band) {
            const Box within{{box.min.x, std::max(box.min.y, band * KeptWorld::SLICE_ROWS)},
                             {box.max.x, std::min(box.max.y, (band + 1) * KeptWorld::SLICE_ROWS)}};
            const auto [at, isNew] = bands.try_emplace(band, within);
            if (!isNew)
                at->second = {glm::min(at->second.min, within.min), glm::max(at->second.max, within.max)};
        }
    }
    std::vector<Box> joined;
    for (const auto& [band, box] : bands) joined.push_back(box);
    return joined;
}

StillWorldRule::Choice Painter3D::ChooseKeptWorld(const Camera& camera, const Target& target, bool isPlayed) {
    const KeptView still{.camera = &camera,
                         .viewProjection = viewProjection,
                         .eye = view.eye,
                         .lighting = lighting,
                         .toSun = toSun,
                         .background = background,
                         .viewport = viewport,
                         .scissor = scissor,
                         .isScissored = isScissored,
                         .targetSize = target.size,
                         .samples = target.samples,
                         .hidden = target.hidden};
    std::vector<StillWorldRule::Candidate> candidates;
    std::vector<Item*> candidateItems;
    bool isGroundKeepable = true;
    for (Item& item : items) {
        const bool isRigid = item.renderer && !item.renderer->skin;
        if (!isRigid || item.stage > Stage::Sky) {
            isGroundKeepable = isGroundKeepable && item.stage != Stage::Ground;
            continue;
        }
        const std::vector<Vec4>& rows = item.pose->rows;
        candidates.push_back({.look = KeptLook::Of(*item.renderer, {rows[0], rows[1], rows[2]}),
                              .isGround = item.stage == Stage::Ground,
                              .isOccluder = item.isOccluder,
                              .isRepainted = IsOpaqueSky(item) || IsRepainted(item),
                              .isSky = item.stage == Stage::Sky});
        candidateItems.push_back(&item);
    }
    if (!keptWorld.Holds(target.color, target.depth, target.size, target.samples)) LoseKeptWorld();
    if (!canCopy) canCopy = KeptWorld::CanCopy();
    StillWorldRule::Decision decision;
    if (Renderer::keepsStillWorld && isGroundKeepable)
        decision = stillWorld.Decide(still, candidates, isPlayed, *canCopy);
    if (decision.choice != StillWorldRule::Choice::DrawAll) {
        for (size_t i = 0; i < candidates.size(); ++i) {
            Item& item = *candidateItems[i];
            item.isKept = decision.inWorld[i];
            item.drawsWorld =
                decision.choice == StillWorldRule::Choice::Keep ? item.isKept : decision.repaints[i];
            item.hidesForWorld = decision.hidesForWorld[i];
        }
    }
    stillWorld.Kept(still, candidates, decision, isPlayed);
    if (isPlayed) stillWorld.Saw(still, candidates);
    return decision.choice;
}

void Painter3D::EndPlayedFrame(const std::vector<const Camera*>& drawn) {
    if (stillWorld.ForgetAllBut(drawn)) LoseKeptWorld();
}

void Painter3D::LookThrough(const Camera& camera) {
    view = {.eye = camera.node->Position(),
            .rotation = camera.node->Rotation(),
            .heightAtEye = camera.orthographic ? 2 * camera.orthographicSize * camera.Heightening() : 0,
            .heightPerUnit = camera.orthographic ? 0 : 2 * std::tan(camera.ShownFieldOfView() / 2)};
    viewProjection = camera.ViewProjection();
    pixelHeight = camera.PixelRect().Size().y;
    aspect = camera.PixelRect().Size().x / std::max(pixelHeight, 1.0f);

    const Mat4 rows = glm::transpose(viewProjection);
    for (int side = 0; Vec4 & plane : frustum) {
        plane = side % 2 == 0 ? rows[3] + rows[side / 2] : rows[3] - rows[side / 2];
        plane /= glm::length(Vec3(plane));
        ++side;
    }

    lighting = {.shadowStrength = 0};
    toSun = view.rotation * glm::normalize(PORTRAIT_LIGHT);
    for (const Light* light : Roster<Light>::Members()) {
        if (!Sees(camera, *light)) continue;
        lighting = light->lighting;
        toSun = -light->node->Forward();
    }
    if (!Renderer::shadows || toSun.y < LOWEST_SHADOW_SUN) lighting.shadowStrength = 0;
}

void Painter3D::LeaveOutHidden(bool byStillOccluders, bool isPlayed) {
    if (std::ranges::none_of(items, &Item::isPieced)) return;
    const Vec2 picture = Vec2(pixelHeight * aspect, pixelHeight);
    const auto rowsOf = [](const Pose& pose) {
        return OcclusionMap::Rows{pose.rows[0], pose.rows[1], pose.rows[2]};
    };
    // A camera that holds still over solids that hold still sees the same map again. As with the kept world,
    // only a frame of play leaves a map for the next: a look at the frame pays for its own.
    OcclusionSource source{.viewProjection = viewProjection, .aspect = picture.x / picture.y};
    for (const Item& item : items) {
        // A world to be kept outlasts what moves in front of it, and its wide scenery is cut by the
        // occluders that hold still alone. A piece of the wide scenery lies no nearer than its own box, and
        // so never hides itself.
        const bool hides = item.isOccluder ? !byStillOccluders || item.hidesForWorld
                                           : item.hidesWhileDrawn && !byStillOccluders &&
                                                 meshes.Of(item.renderer->mesh).IsWholeAt(item.grain);
        if (!hides) continue;
        const bool cullsBack = !item.renderer->material.doubleSided;
        if (item.renderer->skin) {
            OcclusionSource::Placed skin{
                .mesh = item.renderer->mesh, .cullsBack = cullsBack, .isMirrored = item.pose->isMirrored};
            if (PlaceCorners(item, skin.corners)) source.skins.push_back(std::move(skin));
            continue;
        }
        source.occluders.push_back({.mesh = item.renderer->mesh,
                                    .rows = rowsOf(*item.pose),
                                    .cullsBack = cullsBack,
                                    .isMirrored = item.pose->isMirrored});
    }
    isOcclusionUsed = true;
    const bool isReusable = isPlayed || isOcclusionByPlayedFrame;
    if (source != occlusionSource || !isReusable) {
        // Where only the skins have moved, they are laid over a copy of the map of the rest.
        const bool isRestTheSame =
            isReusable && stillOcclusion && source.viewProjection == occlusionSource.viewProjection &&
            source.aspect == occlusionSource.aspect && source.occluders == occlusionSource.occluders;
        if (isRestTheSame) {
            occlusion = *stillOcclusion;
        } else {
            occlusion.Begin(viewProjection, OCCLUSION_MAP_HEIGHT, source.aspect);
            for (const OcclusionSource::Occluder& occluder : source.occluders)
                occlusion.Add(*occluder.mesh, occluder.rows, occluder.cullsBack, occluder.isMirrored);
            if (source.skins.empty())
                stillOcclusion.reset();
            else
                stillOcclusion = occlusion;
        }
        for (const OcclusionSource::Placed& skin : source.skins)
            occlusion.AddPlaced(skin.corners, skin.mesh->indices, skin.cullsBack, skin.isMirrored);
        occlusion.Finish();
        occlusionSource = std::move(source);
        isOcclusionByPlayedFrame = isPlayed;
    }
    isOcclusionByPlayedFrame = isOcclusionByPlayedFrame || isPlayed;
    const int width = occlusion.Size().x;
    const glm::ivec2 none(std::numeric_limits<int>::max(), std::numeric_limits<int>::min());
    std::vector<glm::ivec2> columns, pieceColumns, ownColumns;
    for (Item& item : items) {
        if (!item.isPieced) continue;
        const bool atInfinity = item.stage == Stage::Sky;
        const OcclusionMap::Rows rows = rowsOf(*item.pose);
        const std::vector<GpuMesh::Piece>& pieces = meshes.Of(item.renderer->mesh).Pieces();
        columns.assign(width, none);
        pieceColumns.clear();
        for (int i = 0; i < std::ssize(pieces); ++i) {
            const Bounds& box = pieces[i].box;
            // The sky's box holds directions from the eye.
            const Vec3 centre = atInfinity ? view.eye + OcclusionMap::Place(box.Center(), rows) -
                                                 OcclusionMap::Place(Vec3(0), rows)
                                           : OcclusionMap::Place(box.Center(), rows);
            if (!CanSee(centre, glm::length(box.Size()) * item.pose->scale / 2)) continue;
            if (atInfinity) {
                if (!occlusion.Hides(box, rows, true)) item.pieces.push_back(i);
                continue;
            }
            ownColumns.assign(width, none);
            if (!occlusion.Open(box, rows, ownColumns)) continue;
            item.pieces.push_back(i);
            glm::ivec2 span(width, -1);
            for (int x = 0; x < width; ++x) {
                if (ownColumns[x].x > ownColumns[x].y) continue;
                span = {std::min(span.x, x), x};
                columns[x] = {std::min(columns[x].x, ownColumns[x].x),
                              std::max(columns[x].y, ownColumns[x].y)};
            }
            pieceColumns.push_back(span);
        }
        if (item.pieces.empty()) continue;
        // The sky shows wherever nothing covers it, so each of its pieces may show in any band.
        if (atInfinity) {
            occlusion.OpenToInfinity(columns);
            pieceColumns.assign(item.pieces.size(), {0, width - 1});
        }
        CutIntoStrips(item, columns, pieceColumns);
    }
    std::erase_if(items, [](const Item& item) { return item.isPieced && item.strips.empty(); });
}

void Painter3D::CutIntoStrips(Item& item, const std::vector<glm::ivec2>& columns,
                              const std::vector<glm::ivec2>& pieceColumns) {
    // The fewest cells that the bands from column 0 up to each column can hold, a call counting for
    // `CELLS_A_CALL` of the map, and where the last of those bands begins.
    const int width = static_cast<int>(columns.size());
    const float call = CELLS_A_CALL * static_cast<float>(width * occlusion.Size().y);
    std::vector<float> fewest(width + 1, 0);
    std::vector<int> start(width + 1, 0);
    for (int end = 1; end <= width; ++end) {
        fewest[end] = std::numeric_limits<float>::max();
        glm::ivec2 rows(std::numeric_limits<int>::max(), std::numeric_limits<int>::min());
        for (int first = end - 1; first >= 0; --first) {
            rows = {std::min(rows.x, columns[first].x), std::max(rows.y, columns[first].y)};
            const float cells =
                rows.x > rows.y ? 0 : static_cast<float>((end - first) * (rows.y - rows.x + 1)) + call;
            // A band that starts further left holds at least as many cells.
            if (cells >= fewest[end]) break;
            if (fewest[first] + cells < fewest[end]) {
                fewest[end] = fewest[first] + cells;
                start[end] = first;
            }
        }
    }
    std::vector<glm::ivec2> bands;
    for (int end = width; end > 0; end = start[end]) bands.emplace_back(start[end], end);
    std::ranges::reverse(bands);
    const auto rowsOf = [&](int first, int end) {
        glm::ivec2 rows(std::numeric_limits<int>::max(), std::numeric_limits<int>::min());
        for (int x = std::max(first, 0); x < std::min(end, width); ++x)
            rows = {std::min(rows.x, columns[x].x), std::max(rows.y, columns[x].y)};
        return rows;
    };
    const auto isDrawn = [&](size_t band) {
        if (band >= bands.size()) return false;
        const glm::ivec2 rows = rowsOf(bands[band].x, bands[band].y);
        return rows.x <= rows.y;
    };
    // Bands side by side meet without a gap or an overlap, so that each pixel is drawn once, its pieces in
    // the order that they have without bands. A pixel on a band's edge may reach into the next column, whose
    // rows and pieces then count too; and a band with none beside it reaches a pixel further.
    const Vec2 cell = Vec2(viewport[2], viewport[3]) / Vec2(occlusion.Size());
    const auto pixelAt = [&](int column, int row) {
        return glm::ivec2(viewport[0], viewport[1]) + glm::ivec2(glm::round(Vec2(column, row) * cell));
    };
    for (size_t band = 0; band < bands.size(); ++band) {
        if (!isDrawn(band)) continue;
        const int first = bands[band].x, end = bands[band].y;
        const glm::ivec2 rows = rowsOf(first - 1, end + 1);
        glm::ivec2 low = pixelAt(first, rows.x) - glm::ivec2(band == 0 || !isDrawn(band - 1) ? 1 : 0, 1);
        glm::ivec2 high = pixelAt(end, rows.y + 1) + glm::ivec2(isDrawn(band + 1) ? 0 : 1, 1);
        if (isScissored) {
            low = glm::max(low, glm::ivec2(scissor[0], scissor[1]));
            high = glm::min(high, glm::ivec2(scissor[0] + scissor[2], scissor[1] + scissor[3]));
        }
        if (low.x >= high.x || low.y >= high.y) continue;
        Strip strip{.box = {low.x, low.y, high.x - low.x, high.y - low.y}};
        for (size_t i = 0; i < item.pieces.size(); ++i) {
            if (pieceColumns[i].x <= end && pieceColumns[i].y >= first - 1)
                strip.pieces.push_back(item.pieces[i]);
        }
        if (!strip.pieces.empty()) item.strips.push_back(std::move(strip));
    }
    if (item.strips.empty()) item.pieces.clear();
}

void Painter3D::LeaveOutCovered() {
    const auto isSolidLayer = [](const Item& item) {
        return item.stage == Stage::Ground && item.renderer->material.blend == Blend::Opaque &&
               !item.renderer->skin;
    };
    for (Item& item : items) {
        if (!isSolidLayer(item)) continue;
        for (const Item& above : items) {
            if (!isSolidLayer(above) || above.groundLayer <= item.groundLayer) continue;
            const std::vector<Vec4>& rows = above.pose->rows;
            item.covers.push_back({above.renderer->mesh, {rows[0], rows[1], rows[2]}});
        }
    }
}

void Painter3D::GoAroundHidden(const Target& target) {
    if (target.hidden.empty()) return;
    const glm::ivec2 picture = target.max - target.min;
    const int64_t least = int64_t{picture.x} * picture.y / GO_AROUND_SHARE;
    const auto hiddenIn = [&](const Box& box) {
        int64_t area = 0;
        for (const auto& [min, max] : target.hidden) {
            const glm::ivec2 sides = glm::min(max, box.max) - glm::max(min, box.min);
            if (sides.x > 0 && sides.y > 0) area += int64_t{sides.x} * sides.y;
        }
        return area;
    };
    std::vector<ScreenCover::Box> holes;
    for (const auto& [min, max] : target.hidden) holes.push_back({min, max});
    std::vector<bool> isUnseen(items.size(), false);
    for (size_t i = 0; i < items.size(); ++i) {
        Item& item = items[i];
        // The sky and the wide scenery are drawn in strips already; a figure is cut where it meets a panel.
        // Only what lets nothing through: where two boxes meet, the rasteriser may take a sample of the
        // pixels along the seam into both, which would blend a clear thing there twice.
        const Blend blend = item.renderer ? item.renderer->material.blend : item.sketch.blend;
        if (!item.strips.empty() || item.isPieced || item.stage == Stage::Sky ||
            item.stage >= Stage::Shadow || IsClear(blend) || (item.renderer && item.renderer->skin))
            continue;
        const std::optional<Box> reach = PixelReach(item, target);
        if (!reach || reach->IsEmpty() || hiddenIn(*reach) < least) continue;
        // Half of each triangle's box, as a triangle fills half of it on the whole.
        const std::vector<Box> triangles = TriangleReach(item, target);
        int64_t hidden = 0;
        for (const Box& triangle : triangles) hidden += hiddenIn(triangle) / 2;
        if (hidden < least) continue;
        for (const ScreenCover::Box& open : ScreenCover::Outside({reach->min, reach->max}, holes)) {
            const bool isReached = std::ranges::any_of(triangles, [&](const Box& triangle) {
                return glm::all(glm::lessThan(triangle.min, open.max)) &&
                       glm::all(glm::lessThan(open.min, triangle.max));
            });
            if (isReached)
                item.around.push_back(
                    {open.min.x, open.min.y, open.max.x - open.min.x, open.max.y - open.min.y});
        }
        // Nothing of it shows.
        isUnseen[i] = item.around.empty();
    }
    for (size_t i = items.size(); i-- > 0;) {
        if (isUnseen[i]) items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

int Painter3D::DrawItem(const Item& item) {
    const auto draw = [&] { return item.renderer ? DrawMesh(item) : DrawSketch(item.sketch); };
    if (item.around.empty()) return draw();
    const std::array<int, 4> within = scissor;
    const bool wasScissored = isScissored;
    int triangles = 0;
    glEnable(GL_SCISSOR_TEST);
    for (const std::array<int, 4>& box : item.around) {
        glm::ivec2 low(box[0], box[1]), high(box[0] + box[2], box[1] + box[3]);
        if (wasScissored) {
            low = glm::max(low, glm::ivec2(within[0], within[1]));
            high = glm::min(high, glm::ivec2(within[0] + within[2], within[1] + within[3]));
        }
        if (low.x >= high.x || low.y >= high.y) continue;
        // What the item's draw sets back when it is done.
        scissor = {low.x, low.y, high.x - low.x, high.y - low.y};
        isScissored = true;
        glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
        triangles += draw();
    }
    scissor = within;
    isScissored = wasScissored;
    glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
    SetEnabled(GL_SCISSOR_TEST, isScissored);
    return triangles;
}

bool Painter3D::CanSee(Vec3 centre, float radius) const {
    return std::ranges::all_of(frustum,
                               [&](Vec4 plane) { return glm::dot(plane, Vec4(centre, 1)) > -radius; });
}

const Painter3D::Pose& Painter3D::PoseOf(const MeshRenderer& renderer, const GpuMesh& mesh) {
    const Skin* skin = renderer.skin.get();
    Pose& pose = poses[skin ? static_cast<const void*>(skin) : &renderer];
    if (!pose.rows.empty()) return pose;

    const auto add = [&pose](const Mat4& matrix, Vec3 anchor) {
        if (pose.rows.empty()) {
            pose.bones = {anchor, anchor};
            pose.isMirrored = glm::determinant(glm::mat3(matrix)) < 0;
            pose.scale = std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
        }
        pose.bones = {glm::min(pose.bones.min, anchor), glm::max(pose.bones.max, anchor)};
        const Mat4 rows = glm::transpose(matrix);
        pose.rows.insert(pose.rows.end(), {rows[0], rows[1], rows[2]});
    };
    if (skin) {
        for (size_t i = 0; i < skin->bones.size(); ++i) {
            const Mat4 bone = skin->bones[i] ? skin->bones[i]->WorldMatrix() : Mat4(0);
            add(bone * skin->restToBone[i], bone[3]);
        }
        return pose;
    }
    Mat4 world = renderer.node->WorldMatrix();
    if (renderer.minScreenSize > 0) {
        const float screenSize = 2 * mesh.radius * glm::length(world[1]) / view.HeightAt(world[3]);
        if (screenSize > 0)
            world = glm::scale(world, Vec3(std::max(1.0f, renderer.minScreenSize / screenSize)));
    }
    add(world, world * Vec4(mesh.centre, 1));
    return pose;
}

void Painter3D::Gather(const MeshRenderer& renderer) {
    const Material& material = renderer.material;
    const GpuMesh& mesh = meshes.Of(renderer.mesh);
    const Pose& pose = PoseOf(renderer, mesh);
    const Vec3 centre = pose.bones.Center();
    const float radius = glm::length(pose.bones.Size()) / 2 + mesh.radius * pose.scale;
    const float distance = glm::distance(centre, view.eye);

    const bool isSilhouette = material.shading == Shading::Silhouette;
    const bool isFigure =
        (material.shading == Shading::Figure || isSilhouette) && renderer.minScreenSize == 0;
    const float pixel = view.HeightAt(centre) / pixelHeight;
    const float pixelsAcross = 2 * mesh.radius * pose.scale / pixel;
    const float grain = isFigure ? pixel * GRAIN_PIXELS[static_cast<int>(Renderer::quality)] / pose.scale : 0;
    const auto add = [&](Stage stage, float rank, float roughness) {
        items.push_back({stage, rank, &renderer, &pose, roughness});
    };

    if (material.shading == Shading::Sky) {
        add(Stage::Sky, 0, 0);
        items.back().isPieced = true;
        return;
    }
    if (renderer.castsShadow && lighting.shadowStrength > 0 && centre.y > 0 &&
        pixelsAcross > SMALLEST_SHADOW && CanSee(centre - toSun * centre.y / toSun.y, radius / toSun.y)) {
        add(Stage::Shadow, 0, grain * SHADOW_GRAIN);
    }
    if (isSilhouette) return;
    const bool isDecal = isFigure && IsClear(material.blend);
    if (pixelsAcross < (isDecal ? SMALLEST_DECAL : SMALLEST_MESH) || !CanSee(centre, radius)) return;
    if (material.groundLayer > 0) {
        const int layer = std::min<int>(material.groundLayer, GROUND_BITS);
        add(Stage::Ground, static_cast<float>(IsClear(material.blend) ? int{GROUND_BITS} + layer : -layer),
            0);
        items.back().groundLayer = layer;
        items.back().isOccluder = material.blend == Blend::Opaque && !renderer.skin;
        return;
    }
    // A decal, such as the name on a shirt, would sink into its neighbour if it were simplified.
    if (IsClear(material.blend)) return add(Stage::Clear, -distance, 0);
    add(Stage::Solid, distance + radius, grain);
    const bool isStill = !renderer.skin && renderer.minScreenSize == 0 && !isFigure;
    const bool isSpread = isStill && mesh.radius * pose.scale >= WIDE_RADIUS &&
                          renderer.mesh->indices.size() / 3 >= FEWEST_PIECED_TRIANGLES;
    items.back().isPieced = isSpread;
    const bool isBig = material.blend == Blend::Opaque && pixelsAcross >= SMALLEST_OCCLUDER * pixelHeight;
    items.back().isOccluder = isStill && !isSpread && isBig;
    items.back().hidesWhileDrawn = isBig && (!isStill || isSpread);
}

void Painter3D::Gather(const Sketcher& sketcher) {
    Sketch sketch = sketcher.Draw(view);
    if (sketch.vertices.empty()) return;
    Bounds box{sketch.vertices[0].position, sketch.vertices[0].position};
    for (const Vertex& vertex : sketch.vertices) {
        box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
    }
    if (!CanSee(box.Center(), glm::length(box.Size()) / 2)) return;
    const float distance = glm::distance(box.Center(), view.eye);
    const bool isClear = IsClear(sketch.blend);
    items.push_back({.stage = isClear ? Stage::Clear : Stage::Solid,
                     .rank = isClear ? -distance : distance,
                     .sketch = std::move(sketch)});
}

void Painter3D::SetDepthAndBlending(const Item& item, bool afterSketchSolid) const {
    const Blend blend = item.renderer ? item.renderer->material.blend : item.sketch.blend;
    const bool isClear = item.stage == Stage::Shadow || (IsClear(blend) && item.stage != Stage::Solid);
    const bool marksShadowed = afterSketchSolid && item.stage == Stage::Solid;
    SetEnabled(GL_BLEND, isClear);
    SetEnabled(GL_STENCIL_TEST, item.stage == Stage::Ground || item.stage == Stage::Shadow || marksShadowed);
    SetEnabled(GL_POLYGON_OFFSET_FILL, item.stage >= Stage::Shadow || item.isLifted);
    glDepthFunc(item.stage == Stage::Ground ? GL_ALWAYS : GL_LEQUAL);
    glDepthMask(!isClear && item.stage != Stage::Sky);
    if (item.stage == Stage::Ground) {
        // Only where the topmost solid layer so far lies below this one; a solid layer then becomes it.
        glStencilFunc(GL_GREATER, item.groundLayer, GROUND_BITS);
        glStencilOp(GL_KEEP, GL_KEEP, isClear ? GL_KEEP : GL_REPLACE);
        glStencilMask(GROUND_BITS);
    } else if (item.stage == Stage::Shadow) {
        // Each pixel is darkened once, however many limbs shade it.
        glStencilFunc(GL_EQUAL, 0, SHADOW_BIT);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INVERT);
        glStencilMask(SHADOW_BIT);
    } else if (marksShadowed) {
        // A sketch drawn as a solid would have been laid over the shadows, so none darkens where it shows;
        // where a solid in front of it shows instead, that solid takes its shadows as it would have.
        glStencilFunc(GL_ALWAYS, item.isLifted ? SHADOW_BIT : 0, SHADOW_BIT);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glStencilMask(SHADOW_BIT);
    }
}

void Painter3D::SetPlainDepthAndBlending(Stage stage, Blend blend) {
    const bool isClear = stage == Stage::Shadow || IsClear(blend);
    SetEnabled(GL_BLEND, isClear);
    SetEnabled(GL_STENCIL_TEST, stage == Stage::Shadow);
    SetEnabled(GL_POLYGON_OFFSET_FILL, stage >= Stage::Shadow);
    glDepthFunc(stage == Stage::Ground ? GL_ALWAYS : GL_LEQUAL);
    glDepthMask(!isClear && stage != Stage::Sky);
    glStencilFunc(GL_EQUAL, 0, ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glStencilMask(~0u);
}

Shader& Painter3D::UseShader(const ShaderFeatures& features) {
    if (recording.record) {
        recording.features = features;
        recording.uniforms.clear();
        Shader::noted = &recording.uniforms;
    }
    Shader& shader = shaders.For(features);
    shader.Use();
    shader.Set("viewProjection", viewProjection);
    shader.Set("eye", view.eye);
    shader.Set("toSun", toSun);
    shader.Set("sun", Linear(lighting.sun));
    shader.Set("fill", Linear(lighting.fill));
    shader.Set("bounce", Linear(lighting.bounce));
    shader.Set("horizon", Rgb(lighting.horizon));
    return shader;
}

int Painter3D::DrawMesh(const Item& item) {
    const Material& material = item.renderer->material;
    const bool skinned = item.renderer->skin != nullptr;
    const bool isShadow = item.stage == Stage::Shadow;
    Shader& shader = UseShader(
        isShadow ? ShaderFeatures{.skinned = skinned, .shadow = true}
                 : ShaderFeatures{material.shading, material.blend, material.texture != nullptr, skinned});
    shader.Set("poses", item.pose->rows.data(), static_cast<int>(item.pose->rows.size()));
    if (isShadow) {
        shader.Set("tint", Vec4(SHADOW_COLOR, 1) * lighting.shadowStrength);
    } else {
        shader.Set("tint", Vec4(Rgb(material.tint), material.tint.a));
        shader.Set("uvTransform", Vec4(material.uvScale, material.uvOffset));
        shader.Set("surface", Vec4(material.gloss, material.glow, lighting.hazeStart,
                                   1 / (lighting.hazeEnd - lighting.hazeStart)));
        if (material.texture) glBindTexture(GL_TEXTURE_2D, material.texture->Handle());
        glBindSampler(0, Renderer::quality == Quality::Low ? repeating : repeatingSharp);
    }
    SetEnabled(GL_CULL_FACE, !material.doubleSided);
    glFrontFace(item.pose->isMirrored ? GL_CCW : GL_CW);
    GpuMesh& mesh = meshes.Of(item.renderer->mesh);
    if (!item.strips.empty()) {
        int triangles = 0;
        glEnable(GL_SCISSOR_TEST);
        for (const Strip& strip : item.strips) {
            glScissor(strip.box[0], strip.box[1], strip.box[2], strip.box[3]);
            if (recording.record) {
                recording.record->indexLists.push_back(mesh.IndicesOf(strip.pieces));
                Note(VertexListOf(*item.renderer->mesh),
                     static_cast<int>(recording.record->indexLists.size()) - 1,
                     isShadow ? nullptr : material.texture.get(), MinFilter());
            }
            triangles += mesh.DrawPieces(strip.pieces);
        }
        glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
        SetEnabled(GL_SCISSOR_TEST, isScissored);
        return triangles;
    }
    if (!item.covers.empty()) {
        const std::array<Vec4, 3> rows{item.pose->rows[0], item.pose->rows[1], item.pose->rows[2]};
        if (recording.record) {
            recording.record->indexLists.push_back(mesh.UncoveredIndices(rows, item.covers));
            Note(VertexListOf(*item.renderer->mesh),
                 static_cast<int>(recording.record->indexLists.size()) - 1, material.texture.get(),
                 MinFilter());
        }
        return mesh.DrawUncovered(rows, item.covers);
    }
    if (recording.record) {
        const Mesh* source = item.renderer->mesh.get();
        auto [indices, isNewList] = recording.indexLists.try_emplace({source, item.grain}, 0);
        if (isNewList) {
            indices->second = static_cast<int>(recording.record->indexLists.size());
            recording.record->indexLists.push_back(mesh.IndicesFor(item.grain));
        }
        Note(VertexListOf(*source), indices->second, isShadow ? nullptr : material.texture.get(),
             MinFilter());
        if (recording.onlyNoting) {
            return static_cast<int>(recording.record->indexLists[indices->second].size() / 3);
        }
    }
    return mesh.Draw(item.grain);
}

int Painter3D::DrawSketch(const Sketch& sketch) {
    constexpr Vec4 IDENTITY[] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
    Shader& shader = UseShader({.blend = sketch.blend, .textured = sketch.texture != nullptr});
    shader.Set("poses", IDENTITY, std::size(IDENTITY));
    shader.Set("tint", Vec4(1));
    shader.Set("uvTransform", Vec4(1, 1, 0, 0));
    if (sketch.texture) glBindTexture(GL_TEXTURE_2D, sketch.texture->Handle());
    glBindSampler(0, 0);
    glDisable(GL_CULL_FACE);
    if (recording.record) {
        recording.record->vertexLists.emplace_back(reinterpret_cast<const char*>(sketch.vertices.data()),
                                                   sketch.vertices.size() * sizeof(Vertex));
        Note(static_cast<int>(recording.record->vertexLists.size()) - 1, -1, sketch.texture.get(), 0);
        if (recording.onlyNoting) return static_cast<int>(sketch.vertices.size() / 3);
    }
    sketchBuffer.Fill(sketch.vertices, GL_STREAM_DRAW);
    sketchBuffer.Bind();
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(sketch.vertices.size()));
    return static_cast<int>(sketch.vertices.size() / 3);
}

int Painter3D::VertexListOf(const Mesh& mesh) {
    auto [known, isNew] = recording.vertexLists.try_emplace(&mesh, 0);
    if (isNew) {
        known->second = static_cast<int>(recording.record->vertexLists.size());
        recording.record->vertexLists.emplace_back(reinterpret_cast<const char*>(mesh.vertices.data()),
                                                   mesh.vertices.size() * sizeof(Vertex));
    }
    return known->second;
}

unsigned Painter3D::MinFilter() {
    return Renderer::quality == Quality::Low ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
}

void Painter3D::RecordInto(DrawRecord* record) {
    recording = {.record = record};
    Shader::noted = nullptr;
    if (record) record->vertexStride = sizeof(Vertex);
}

void Painter3D::NoteNaiveFrame(std::vector<Item> gathered) {
    // The scene's own order, but for what the picture needs: the ground's layers in turn beneath all, the
    // sky behind the solids, and clear things over them from far to near.
    std::ranges::stable_sort(gathered, {}, [](const Item& item) {
        const float rank = item.stage == Stage::Solid    ? 0
                           : item.stage == Stage::Ground ? static_cast<float>(item.groundLayer)
                                                         : item.rank;
        return std::pair(item.stage, rank);
    });
    recording.calls = &recording.record->naive;
    recording.isCameraFirst = true;
    recording.onlyNoting = true;
    for (Item& item : gathered) {
        item.pieces.clear();
        item.covers.clear();
        item.strips.clear();
        const Blend blend = item.renderer ? item.renderer->material.blend : item.sketch.blend;
        SetPlainDepthAndBlending(item.stage, blend);
        item.renderer ? DrawMesh(item) : DrawSketch(item.sketch);
    }
    recording.onlyNoting = false;
    Shader::noted = nullptr;
}

void Painter3D::Note(int vertices, int indices, const Texture* texture, unsigned minFilter) {
    DrawRecord& record = *recording.record;
    DrawRecord::Call call{.vertices = vertices, .indices = indices, .minFilter = texture ? minFilter : 0};

    auto [program, isNewProgram] = recording.programs.try_emplace(recording.features, 0);
    if (isNewProgram) {
        program->second = static_cast<int>(record.programs.size());
        record.programs.push_back(Shaders::SourcesFor(recording.features));
    }
    call.program = program->second;
    if (texture) {
        auto [known, isNew] = recording.textures.try_emplace(texture, 0);
        if (isNew) {
            known->second = static_cast<int>(record.textures.size());
            record.textures.push_back({texture->Width(), texture->Height()});
        }
        call.texture = known->second;
    }
    call.uniforms = recording.uniforms;

    DrawRecord::State& state = call.state;
    const auto isOn = [](GLenum capability) { return glIsEnabled(capability) == GL_TRUE; };
    const auto integer = [](GLenum name) {
        GLint value = 0;
        glGetIntegerv(name, &value);
        return value;
    };
    state.clearsFirst = std::exchange(recording.isCameraFirst, false);
    for (int i = 0; i < 4; ++i) state.clearColor[i] = (&background.r)[i];
    glGetIntegerv(GL_VIEWPORT, state.viewport);
    state.scissorTest = isOn(GL_SCISSOR_TEST);
    glGetIntegerv(GL_SCISSOR_BOX, state.scissor);
    state.blend = isOn(GL_BLEND);
    state.stencilTest = isOn(GL_STENCIL_TEST);
    state.cullFace = isOn(GL_CULL_FACE);
    state.clockwiseFront = integer(GL_FRONT_FACE) == GL_CW;
    state.polygonOffset = isOn(GL_POLYGON_OFFSET_FILL);
    glGetFloatv(GL_POLYGON_OFFSET_FACTOR, &state.polygonOffsetFactor);
    glGetFloatv(GL_POLYGON_OFFSET_UNITS, &state.polygonOffsetUnits);
    GLboolean depthMask = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
    state.depthMask = depthMask == GL_TRUE;
    GLboolean colorMask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
    glGetBooleanv(GL_COLOR_WRITEMASK, colorMask);
    state.colorMask = colorMask[0] == GL_TRUE;
    state.depthFunc = integer(GL_DEPTH_FUNC);
    state.stencilFunc = integer(GL_STENCIL_FUNC);
    state.stencilReference = integer(GL_STENCIL_REF);
    state.stencilMask = static_cast<uint32_t>(integer(GL_STENCIL_VALUE_MASK));
    state.stencilPass = integer(GL_STENCIL_PASS_DEPTH_PASS);
    state.stencilWriteMask = static_cast<uint32_t>(integer(GL_STENCIL_WRITEMASK));
    recording.calls->push_back(std::move(call));
}

}  // namespace engine
