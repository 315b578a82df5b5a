/*
 * Keeps the rosters of enabled components, and turns sprites, lines, trails and texts into loose
 * triangles in world space. Draw builds a fresh Sketch from the viewpoint: flat pictures go
 * through AddQuad, bands through AddRibbon, and both end in AddCorners. Only two things outlive a
 * call: the marks a trail gathers in OnLateUpdate, and the lettering a text keeps until its words
 * change.
 */
#include "engine/render/renderers.h"

#include <SDL2/SDL_ttf.h>

#include "base/log.h"
#include "engine/host/resources.h"
#include "engine/render/texture.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

/// A ribbon thinner than this share of the screen would break up into dots.
constexpr float THINNEST_RIBBON = 0.009f;

Vertex Corner(Vec3 position, Vec2 uv, Color color) {
    const auto byte = [](float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {.position = position,
            .uv = uv,
            .color = {byte(color.r), byte(color.g), byte(color.b), byte(color.a)}};
}

// The corners must run in order around the quad, which is cut along the diagonal from 0 to 2.
void AddCorners(std::vector<Vertex>& vertices, const std::array<Vertex, 4>& corners) {
    for (int index : {0, 1, 2, 0, 2, 3}) vertices.push_back(corners[index]);
}

/// White on clear; null when there is nothing to show.
TexturePtr Letter(const std::string& text) {
    constexpr int POINT_SIZE = 96;
    if (!TTF_WasInit()) TTF_Init();
    const std::optional<Path> file = Resources::Locate("fonts/title", {".ttf"});
    const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(
        file ? TTF_OpenFont(file->c_str(), POINT_SIZE) : nullptr, TTF_CloseFont);
    if (!font) {
        ReportFault("cannot read the font fonts/title.ttf");
        return nullptr;
    }
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> drawn(
        TTF_RenderUTF8_Blended(font.get(), text.c_str(), {255, 255, 255, 255}), SDL_FreeSurface);
    if (!drawn) return nullptr;

    Bitmap bitmap{drawn->w, drawn->h, std::vector<uint8_t>(drawn->w * drawn->h * 4)};
    SDL_ConvertPixels(drawn->w, drawn->h, drawn->format->format, drawn->pixels, drawn->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), drawn->w * 4);
    return Texture::FromBitmap(std::move(bitmap));
}

// The matrix columns carry the node's scale as well as its turn: a size of 2 at scale 3 gives a
// quad 6 wide.
Sketch SketchInPlane(const Node& node, TexturePtr texture, Vec2 size, Color color) {
    const Mat4 world = node.WorldMatrix();
    Sketch sketch{.texture = std::move(texture)};
    sketch.AddQuad(world[3], Vec3(world[0]) * size.x / 2.0f, Vec3(world[1]) * size.y / 2.0f, color);
    return sketch;
}

}  // namespace

void MeshRenderer::OnEnable() {
    Roster<MeshRenderer>::Join(this);
}

void MeshRenderer::OnDisable() {
    Roster<MeshRenderer>::Leave(this);
}

// The pointers lead into the renderers' own materials, so none may be used after its renderer is
// gone.
std::vector<Material*> FindMaterials(Node& branch, std::string_view name) {
    std::vector<Material*> found;
    for (const Ref<MeshRenderer>& renderer : branch.GetAllInChildren<MeshRenderer>()) {
        if (renderer->material.name == name) found.push_back(&renderer->material);
    }
    return found;
}

void Sketch::AddQuad(Vec3 centre, Vec3 halfRight, Vec3 halfUp, Color color) {
    AddCorners(vertices, {Corner(centre - halfRight - halfUp, {0, 1}, color),
                          Corner(centre - halfRight + halfUp, {0, 0}, color),
                          Corner(centre + halfRight + halfUp, {1, 0}, color),
                          Corner(centre + halfRight - halfUp, {1, 1}, color)});
}

// Each point becomes an edge that the quads on both sides share, so four points give three quads
// and a lone point gives none.
void Sketch::AddRibbon(const std::vector<RibbonPoint>& points, const Viewpoint& view) {
    std::array<Vertex, 2> previous;
    for (size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& point = points[i];
        // Runs from the point before to the point after; an end point stands in for its missing
        // neighbour.
        const Vec3 along =
            points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        const Vec3 side = Normalized(glm::cross(along, point.position - view.eye)) * point.width / 2.0f;
        const std::array edge{Corner(point.position - side, {}, point.color),
                              Corner(point.position + side, {}, point.color)};
        if (i > 0) AddCorners(vertices, {previous[0], edge[0], edge[1], previous[1]});
        previous = edge;
    }
}

void Sketcher::OnEnable() {
    Roster<Sketcher>::Join(this);
}

void Sketcher::OnDisable() {
    Roster<Sketcher>::Leave(this);
}

Sketch SpriteRenderer::Draw(const Viewpoint& view) const {
    if (!texture) return {};
    Sketch sketch = SketchInPlane(*node, texture, size, color);
    sketch.blend = blend;
    // The turned quad replaces the flat one but keeps its texture and blend. The node's up axis
    // scales both directions: size (2, 1) at scale 3 makes 6 by 3.
    if (facesCamera) {
        const Vec2 half = size * glm::length(Vec3(node->WorldMatrix()[1])) / 2.0f;
        sketch.vertices.clear();
        sketch.AddQuad(node->Position(), view.rotation * AXIS_RIGHT * half.x,
                       view.rotation * AXIS_UP * half.y, color);
    }
    return sketch;
}

Sketch LineRenderer::Draw(const Viewpoint& view) const {
    std::vector<Sketch::RibbonPoint> ribbon;
    for (size_t i = 0; i < points.size(); ++i) {
        // Goes by index, not distance: five points get 0, 0.25, 0.5, 0.75 and 1 however they are
        // spaced.
        const float share = InverseLerp(0, points.size() - 1, i);
        ribbon.push_back({points[i], Lerp(startWidth, endWidth, share), Lerp(startColor, endColor, share)});
    }
    Sketch sketch;
    sketch.AddRibbon(ribbon, view);
    return sketch;
}

void TrailRenderer::OnEnable() {
    Sketcher::OnEnable();
    // Old marks would otherwise join the place where the node was disabled to where it is now.
    Clear();
}

// New marks go to the back, so the oldest is in front and the sweep stops at the first young one.
// Marks age even while emitting is off, and a node that holds still adds no repeats.
void TrailRenderer::OnLateUpdate() {
    while (!marks.empty() && Time::Now() - marks.front().time > lifetime) marks.pop_front();
    const Vec3 position = node->Position();
    if (emitting && (marks.empty() || marks.back().position != position))
        marks.push_back({position, Time::Now()});
}

Sketch TrailRenderer::Draw(const Viewpoint& view) const {
    std::vector<Sketch::RibbonPoint> ribbon;
    for (const Mark& mark : marks) {
        const float youth = InverseLerp(lifetime, 0, Time::Now() - mark.time);
        // The floor applies before ageing: where the picture is 20 units high, a fresh trail is at
        // least 0.18 wide, yet its tail still thins to nothing.
        const float fullWidth = std::max(width, THINNEST_RIBBON * view.HeightAt(mark.position));
        ribbon.push_back({mark.position, fullWidth * youth, color.WithAlpha(color.a * youth)});
    }
    Sketch sketch;
    sketch.AddRibbon(ribbon, view);
    return sketch;
}

Sketch WorldText::Draw(const Viewpoint&) const {
    // The words are stored before lettering is tried, so a failure is not repeated until they
    // change.
    if (text != letteredText) lettering = Letter(letteredText = text);
    if (!lettering) return {};
    return SketchInPlane(*node, lettering, {height * lettering->Width() / lettering->Height(), height},
                         color);
}

}  // namespace engine
