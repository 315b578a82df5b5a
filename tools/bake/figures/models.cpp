// Puts the sculpted shapes together into outfits. Each part of an outfit is one draw call.
#include <map>
#include <numeric>

#include "bake/common/files.h"
#include "engine/render/model.h"
#include "engine/render/simplify.h"
#include "outputs.h"
#include "sculptor.h"

namespace bake {
namespace {

using namespace engine;

// Half the side of the square patch, which is therefore 18 units across.
constexpr float SHADOW_RADIUS = 9;
constexpr int SHADOW_GROUND_LAYER = 6;
/// The size of the cells into which a figure's silhouette is merged: about a finger's width.
constexpr float SILHOUETTE_GRAIN = 0.3f;

// The names in `shapes` are looked up among the sculpted shapes when the outfit is built, and
// their meshes are merged into one, so everything in a part shares its gloss and texture.
struct Part {
    const char* name;
    std::vector<std::string> shapes;
    float gloss;
    /// Until the figure is dressed.
    std::string texture = {};
};

struct Outfit {
    const char* name;
    std::vector<Part> parts;
};

Part Clothes(const char* texture) {
    return {"clothes", {"clothes"}, 0.05f, texture};
}

Part Skin(std::vector<std::string> shapes) {
    return {"skin", std::move(shapes), 0.15f};
}

Part Pads(const char* shape) {
    return {"pads", {shape}, 0.15f, "LiveJerseys/default/legpad"};
}

constexpr const char* PLAIN_JERSEY = "LiveJerseys/default/gencostume_rh";

// An outfit's name becomes the name of its model file. Parts without a texture here, such as skin
// and helmet, are written with an empty one.
const Outfit OUTFITS[] = {
    {"batsman",
     {Clothes(PLAIN_JERSEY),
      Skin({"skin"}),
      Pads("batting_gear"),
      {"willow", {"bat"}, 0.3f, "NewBats/ROOKIE"},
      {"helmet", {"helmet_0"}, 0.8f}}},
    {"fielder", {Clothes(PLAIN_JERSEY), Skin({"skin", "hands"})}},
    {"keeper", {Clothes(PLAIN_JERSEY), Skin({"skin"}), Pads("keeping_gear")}},
    {"umpire", {Clothes("umpirecostumes/odi_1"), Skin({"skin", "hands", "sun_hat"})}},
};

uint8_t ToByte(float share) {
    return uint8_t(RoundToInt(Clamp01(share) * 255));
}

/// Keeps the four strongest bones; the strongest takes up the rounding.
Vertex Pack(const SkinVertex& source) {
    Vertex vertex{source.position,
                  source.normal,
                  source.uv,
                  {ToByte(source.colour.r), ToByte(source.colour.g), ToByte(source.colour.b), 255}};
    // Bone numbers, to be sorted by weight. BONE_COUNT is 31, so each fits a byte.
    std::array<uint8_t, BONE_COUNT> bones;
    std::iota(bones.begin(), bones.end(), 0);
    // A stable sort leaves bones of equal weight in rig order, so the same input always packs to
    // the same bytes.
    std::ranges::stable_sort(bones, std::greater{}, [&](uint8_t bone) { return source.weights[bone]; });

    std::copy_n(bones.begin(), vertex.bones.size(), vertex.bones.begin());
    // Starting from 255 and taking the others away keeps the total at exactly 255, whatever
    // rounding does. Weights of 0.4, 0.2, 0.2, 0.12 and 0.08 give 51, 51 and 31 to the second,
    // third and fourth bones and 122 to the first, which thus also takes the share of the dropped
    // fifth. The source weights must not add up to more than one.
    vertex.weights[0] = 255;
    for (size_t i = 1; i < vertex.bones.size(); ++i) {
        vertex.weights[i] = ToByte(source.weights[bones[i]]);
        vertex.weights[0] -= vertex.weights[i];
    }
    return vertex;
}

// Appends the shapes in the order of `names`. An unknown name throws, so a misspelt outfit stops
// the bake.
MeshPtr Join(const std::map<std::string, Shape>& shapes, const std::vector<std::string>& names) {
    Mesh mesh;
    for (const std::string& name : names) {
        if (!shapes.contains(name)) throw std::runtime_error("no shape is called \"" + name + "\"");
        const Shape& shape = shapes.at(name);
        // Indices go in before the shape's vertices, while the vertex count is still that of the
        // shapes before it. After a shape of 100 vertices, index 0 of the next becomes 100.
        for (const uint32_t index : shape.indices)
            mesh.indices.push_back(index + uint32_t(mesh.vertices.size()));
        for (const SkinVertex& vertex : shape.vertices) mesh.vertices.push_back(Pack(vertex));
    }
    return std::make_shared<const Mesh>(std::move(mesh));
}

/// Keeps the vertices of the cruder version alone, since the finer one is never drawn.
MeshPtr Roughened(const Mesh& mesh, float cellSize) {
    Mesh rough;
    std::map<uint32_t, uint32_t> renumbered;
    for (const uint32_t index : Simplify(mesh, cellSize)) {
        // New numbers follow the order of first use: indices 7, 9, 7 become 0, 1, 0 and only two
        // vertices are kept.
        const auto [entry, isNew] = renumbered.try_emplace(index, uint32_t(rough.vertices.size()));
        if (isNew) rough.vertices.push_back(mesh.vertices[index]);
        rough.indices.push_back(entry->second);
    }
    return std::make_shared<const Mesh>(std::move(rough));
}

// The two triangles share the diagonal from corner 0 to corner 3 and wind anticlockwise seen from
// above. All the weight is on GROUND, so the patch stays level at the figure's feet when the hips
// tilt or rise.
MeshPtr ShadowPatch() {
    Mesh mesh{.indices = {0, 2, 3, 0, 3, 1}};
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 offset = (corner * 2.0f - 1.0f) * SHADOW_RADIUS;
        mesh.vertices.push_back(
            {.position = {offset.x, 0, offset.y}, .uv = corner, .bones = {GROUND}, .weights = {255}});
    }
    return std::make_shared<const Mesh>(std::move(mesh));
}

Model BuildOutfit(const Outfit& outfit, const std::map<std::string, Shape>& shapes) {
    Model model;
    std::vector<int> bones;
    // Bones are added first and in rig order, so that a bone's number is also its node's index.
    // The parent numbers and the packed vertex bones rely on this; no node may be put in before
    // them.
    for (int bone = 0; bone < BONE_COUNT; ++bone) {
        model.nodes.push_back(
            {std::string(Rest(Bone(bone)).name), Rest(Bone(bone)).parent, RestOffset(Bone(bone))});
        bones.push_back(bone);
    }
    const int holder = int(model.nodes.size());
    model.nodes.push_back({"parts"});

    // What is painted on to something else waits, hidden, until the figure is given a picture for it.
    const auto add = [&](MeshPtr mesh, Material material, std::string texture, bool castsShadow = false) {
        const bool isSolid = material.blend == Blend::Opaque;
        // The node's index is read before the node is added on the next line, so these two must
        // stay in this order.
        model.parts.push_back({int(model.nodes.size()), mesh, material, texture, bones, castsShadow});
        model.nodes.push_back({.name = material.name, .parent = holder, .active = isSolid});
    };
    std::vector<std::string> everyShape;
    for (const Part& part : outfit.parts) {
        add(Join(shapes, part.shapes), {.name = part.name, .shading = Shading::Figure, .gloss = part.gloss},
            part.texture);
        // Only the outfit's own shapes are gathered, which keeps the lettering and the shadow
        // patch out of the silhouette.
        everyShape.insert(everyShape.end(), part.shapes.begin(), part.shapes.end());
    }
    // One shadow for the whole figure costs one draw call, where a shadow for each part would cost five.
    // Only its outline on the ground is ever seen, so it can be rough.
    add(Roughened(*Join(shapes, everyShape), SILHOUETTE_GRAIN),
        {.name = "silhouette", .shading = Shading::Silhouette}, {}, true);
    add(Join(shapes, {"lettering"}), {.name = "lettering", .shading = Shading::Figure, .blend = Blend::Alpha},
        {});
    add(ShadowPatch(),
        {.name = "shadow",
         .shading = Shading::Unlit,
         .blend = Blend::Alpha,
         .groundLayer = SHADOW_GROUND_LAYER},
        {});
    return model;
}

// Each piece becomes a part whose material carries the shape's name, which tells the pieces apart
// within the one model. The map is sorted, so the parts come in order of name.
Model BuildHeadwear(const std::map<std::string, Shape>& shapes) {
    Model rack{.nodes = {{"rack"}}};
    for (const auto& [name, shape] : shapes) {
        const bool headwear = name.starts_with("hair_") || name.starts_with("helmet_") || name == "sun_hat" ||
                              name == "cap" || name == "glasses" || name == "wristband";
        if (!headwear) continue;
        rack.parts.push_back({.mesh = Join(shapes, {name}), .material = {.name = name}});
    }
    return rack;
}

}  // namespace

// The shapes are sculpted once and shared by all the models. A model is built in full before its
// file is touched, so an outfit that throws leaves its own file as it was.
void BakeModels(const Folders& folders) {
    const std::map<std::string, Shape> shapes = SculptFolder(folders.source / "figures/shapes");
    const auto write = [&](const std::string& name, const Model& model) {
        WriteIfChanged(folders.output / "figures" / (name + ".model"), model.Serialize());
    };
    for (const Outfit& outfit : OUTFITS) write(outfit.name, BuildOutfit(outfit, shapes));
    write("headwear", BuildHeadwear(shapes));
}

}  // namespace bake
