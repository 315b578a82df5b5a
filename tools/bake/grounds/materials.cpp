/*
 * Turns a finished Modeller into the bytes of a model file. Modelling code knows materials only by
 * name; the table here gives each name its shading, picture and shadow setting. ExportModel walks
 * the parts in the order they were added, makes a node of each, and makes a model part of each
 * mesh that has triangles. A new material needs a row here before anything is drawn in it, as an
 * unknown name throws during export.
 */
#include "materials.h"

#include "engine/render/model.h"

namespace bake {
namespace {

using engine::Blend;
using engine::Shading;

struct Recipe {
    engine::Material material;
    /// One that starts with '/' is the ground's own.
    std::string picture;
    bool castsShadow = false;
};

const std::map<std::string, Recipe> RECIPES{
    {"Grass", {{.groundLayer = 1}, "grounds/turf"}},
    {"Square", {{.groundLayer = 2}, "grounds/turf"}},
    {"Pitch", {{.blend = Blend::Alpha, .groundLayer = 3}, "grounds/pitch"}},
    {"Sponsor", {{.blend = Blend::Alpha, .groundLayer = 4}, "grounds/sponsor"}},
    {"Chalk", {{.groundLayer = 5}}},
    {"Cushions", {{.glow = 0.5f}, "grounds/cushions"}},
    {"Boards", {{.shading = Shading::Unlit}, "grounds/boards"}},
    {"Paint", {{.glow = 0.15f}}},
    {"Luminous", {{.glow = 1}}},
    {"Crowd", {{.glow = 0.55f}, "/watching_0"}},
    {"Boxes", {{.glow = 0.8f}, "/boxes"}},
    {"Pavilion", {{.glow = 0.6f}, "/pavilion"}},
    {"OldScoreBoard", {{.glow = 0.8f}, "/old_score_board"}},
    {"Windows", {{.glow = 0.4f}, "/windows"}},
    {"Lamps", {{.shading = Shading::Unlit}, "grounds/lamps"}},
    {"Glow", {{.shading = Shading::Unlit, .blend = Blend::Additive}, "grounds/glow"}},
    {"Backdrop", {{.glow = 0.75f}, "grounds/award_backdrop"}},
    {"Rock", {{.glow = 0.25f}, "grounds/rock"}},
    {"Land", {}},
    {"Sky", {{.shading = Shading::Sky}, "/sky"}},
    {"Prop", {{.shading = Shading::Figure, .gloss = 0.25f}, "", true}},
    {"Gold", {{.shading = Shading::Figure, .gloss = 1, .glow = 0.2f}, "", true}},
    {"Ball", {{.shading = Shading::Figure, .gloss = 0.5f, .glow = 0.45f}, "grounds/ball_white"}},
};

// Corners keep their order, so the indices can be copied unchanged.
engine::MeshPtr ExportMesh(const Geometry& geometry) {
    const auto mesh = std::make_shared<engine::Mesh>();
    for (const Corner& corner : geometry.corners) {
        mesh->vertices.push_back({corner.position, corner.normal, corner.uv, ToBytes(corner.colour)});
    }
    mesh->indices = geometry.indices;
    return mesh;
}

}  // namespace

std::string ExportModel(const Modeller& source, const std::string& groundFolder) {
    const std::vector<std::string>& names = source.PartNames();
    engine::Model model;
    for (int node = 0; node < std::ssize(names); ++node) {
        const Modeller::Part& part = source.PartNamed(names[node]);
        // Nodes are numbered by their place in `names`, so a parent's place there is its node
        // number; -1 marks a part without a parent. The parent must itself have been added as a
        // part.
        const int parent = part.parent.empty() ? -1 : std::ranges::find(names, part.parent) - names.begin();
        model.nodes.push_back({names[node], parent, part.position, engine::Euler(part.rotation)});
        for (const auto& [materialName, geometry] : part.meshes) {
            if (geometry.indices.empty()) continue;
            // A copy, because the name is filled in for this model and the table is constant.
            Recipe recipe = RECIPES.at(materialName);
            recipe.material.name = materialName;
            // A leading '/' puts the ground's folder in front: "/boxes" with "grounds/lords" gives
            // "grounds/lords/boxes". Other pictures, and empty ones, pass through as they are.
            model.parts.push_back(
                {.node = node,
                 .mesh = ExportMesh(geometry),
                 .material = recipe.material,
                 .texturePath = (recipe.picture.starts_with('/') ? groundFolder : "") + recipe.picture,
                 .castsShadow = recipe.castsShadow});
        }
    }
    return model.Serialize();
}

}  // namespace bake
