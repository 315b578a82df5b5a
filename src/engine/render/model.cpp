/*
 * Turns a Model into bytes and back, and builds live nodes from it. One template, Transfer, walks
 * the fields in both directions, so writing and reading cannot drift apart in order. Load checks
 * what it has read and keeps it by path, so instances share their meshes. Instantiate goes over
 * the nodes first and the parts second, as a part needs its node and its bones to exist already.
 */
#include "engine/render/model.h"

#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "base/log.h"
#include "engine/host/baked_file.h"
#include "engine/render/renderers.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr std::string_view SIGNATURE = "model 1\n";

// Picked when the model is const, so when writing: the mesh must not be null.
const Mesh& Open(const MeshPtr& mesh) {
    return *mesh;
}

// Picked when reading: it puts a new, empty mesh in the part and hands it back still writable, as
// MeshPtr itself gives only const access.
Mesh& Open(MeshPtr& mesh) {
    const auto made = std::make_shared<Mesh>();
    mesh = made;
    return *made;
}

/// The file's layout, for writing and reading alike.
void Transfer(auto& file, auto& model) {
    file.Count(model.nodes);
    for (auto& node : model.nodes) {
        file.List(node.name);
        file.Values(node.parent, node.position, node.rotation, node.scale, node.active);
    }
    file.Count(model.parts);
    for (auto& part : model.parts) {
        auto& material = part.material;
        auto& mesh = Open(part.mesh);
        file.Values(part.node, part.castsShadow, material.tint, material.uvOffset, material.uvScale,
                    material.shading, material.blend, material.gloss, material.glow, material.doubleSided,
                    material.groundLayer);
        file.List(material.name);
        file.List(part.texturePath);
        file.List(part.bones);
        file.List(mesh.vertices);
        file.List(mesh.indices);
    }
}

bool IsConsistent(const Model& model) {
    const auto isNode = [&](int index) { return index >= 0 && index < std::ssize(model.nodes); };
    for (int i = 0; i < std::ssize(model.nodes); ++i) {
        // A parent must come before its child, which rules out loops and lets Instantiate build
        // the nodes in one pass. Any negative parent means the root.
        if (model.nodes[i].parent >= i) return false;
    }
    return std::ranges::all_of(model.parts, [&](const ModelPart& part) {
        const auto isVertex = [&](uint32_t index) { return index < part.mesh->vertices.size(); };
        return isNode(part.node) && part.bones.size() <= Skin::MAX_BONES &&
               std::ranges::all_of(part.bones, isNode) && std::ranges::all_of(part.mesh->indices, isVertex);
    });
}

std::shared_ptr<const Model> ReadModel(std::string_view path) {
    BakedReader reader(path, ".model", SIGNATURE);
    const auto model = std::make_shared<Model>();
    Transfer(reader, *model);
    if (!IsConsistent(*model))
        throw std::runtime_error("it refers to a node or vertex that it does not have");
    return model;
}

}  // namespace

std::string Model::Serialize() const {
    BakedWriter writer(SIGNATURE);
    Transfer(writer, *this);
    return writer.bytes;
}

std::shared_ptr<const Model> Model::Load(std::string_view path) {
    static std::map<std::string, std::shared_ptr<const Model>, std::less<>> loaded;
    if (const auto known = loaded.find(path); known != loaded.end()) return known->second;
    try {
        // A read that throws adds nothing here, so a later call for that path tries the file
        // again.
        return loaded.emplace(path, ReadModel(path)).first->second;
    } catch (const std::runtime_error& error) {
        ReportFault(fmt::format("cannot load the model \"{}\": {}", path, error.what()));
        return nullptr;
    }
}

Ref<Node> Instantiate(std::string_view modelPath, Ref<Node> parent) {
    const std::string name(modelPath.substr(modelPath.rfind('/') + 1));
    const Ref<Node> root = parent ? parent->AddChild(name) : Node::Create(name);
    const std::shared_ptr<const Model> model = Model::Load(modelPath);
    // A model that fails to load still yields a named, empty node rather than null.
    if (!model) return root;

    std::vector<Ref<Node>> nodes;
    std::vector<Mat4> restPoses;
    for (const ModelNode& source : model->nodes) {
        const Ref<Node> node =
            (source.parent < 0 ? root : nodes[source.parent])->AddChild(source.name, source.position);
        node->layer = root->layer;
        node->SetLocalRotation(source.rotation);
        node->SetLocalScale(source.scale);
        node->SetActive(source.active);
        nodes.push_back(node);
        // Rest poses are relative to the root, whose own placement is left out. LocalMatrix must
        // be read after rotation and scale are set.
        restPoses.push_back((source.parent < 0 ? Mat4(1) : restPoses[source.parent]) * node->LocalMatrix());
    }

    // Parts with the same bones in the same order share one Skin.
    std::map<std::vector<int>, std::shared_ptr<Skin>> skins;
    for (const ModelPart& part : model->parts) {
        const Ref<MeshRenderer> renderer = nodes[part.node]->Add<MeshRenderer>(part.mesh, part.material);
        renderer->castsShadow = part.castsShadow;
        if (!part.texturePath.empty()) renderer->material.texture = Texture::Load(part.texturePath);
        if (part.bones.empty()) continue;

        std::shared_ptr<Skin>& skin = skins[part.bones];
        if (!skin) {
            skin = std::make_shared<Skin>();
            for (int bone : part.bones) {
                skin->bones.push_back(nodes[bone]);
                // Takes a vertex from the model's rest pose into the bone's space: with a bone
                // resting unturned and unscaled at (0, 2, 0), a vertex at (0, 3, 0) becomes (0, 1,
                // 0).
                skin->restToBone.push_back(glm::inverse(restPoses[bone]));
            }
        }
        renderer->skin = skin;
    }
    return root;
}

}  // namespace engine
