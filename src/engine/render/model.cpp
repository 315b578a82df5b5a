#include "engine/render/model.h"

#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "base/log.h"
#include "engine/host/resources.h"
#include "engine/render/renderers.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr std::string_view SIGNATURE = "model 1\n";

// A model is baked on the machine that reads it, so values are stored as they lie in memory.

struct ModelWriter {
    std::string bytes{SIGNATURE};

    void Raw(const void* data, size_t size) { bytes.append(static_cast<const char*>(data), size); }
    void Count(const auto& list) {
        const auto count = static_cast<uint32_t>(list.size());
        Raw(&count, sizeof count);
    }
    const Mesh& Open(const MeshPtr& mesh) { return *mesh; }
};

struct ModelReader {
    std::string_view bytes;

    void Raw(void* data, size_t size) {
        Require(size);
        std::ranges::copy(bytes.substr(0, size), static_cast<char*>(data));
        bytes.remove_prefix(size);
    }
    void Count(auto& list) {
        uint32_t count = 0;
        Raw(&count, sizeof count);
        Require(count);
        list.resize(count);
    }
    Mesh& Open(MeshPtr& mesh) {
        const auto made = std::make_shared<Mesh>();
        mesh = made;
        return *made;
    }
    void Require(size_t size) const {
        if (size > bytes.size()) throw std::runtime_error("it ends too soon");
    }
};

/// The file's layout, for writing and reading alike.
void Transfer(auto& file, auto& model) {
    const auto values = [&](auto&... value) { (file.Raw(&value, sizeof value), ...); };
    const auto list = [&](auto& items) {
        file.Count(items);
        file.Raw(items.data(), items.size() * sizeof *items.data());
    };
    file.Count(model.nodes);
    for (auto& node : model.nodes) {
        list(node.name);
        values(node.parent, node.position, node.rotation, node.scale, node.active);
    }
    file.Count(model.parts);
    for (auto& part : model.parts) {
        auto& material = part.material;
        auto& mesh = file.Open(part.mesh);
        values(part.node, part.castsShadow, material.tint, material.uvOffset, material.uvScale,
               material.shading, material.blend, material.gloss, material.glow, material.doubleSided,
               material.groundLayer);
        list(material.name);
        list(part.texturePath);
        list(part.bones);
        list(mesh.vertices);
        list(mesh.indices);
    }
}

bool IsConsistent(const Model& model) {
    const auto isNode = [&](int index) { return index >= 0 && index < std::ssize(model.nodes); };
    for (int i = 0; i < std::ssize(model.nodes); ++i) {
        if (model.nodes[i].parent >= i) return false;
    }
    return std::ranges::all_of(model.parts, [&](const ModelPart& part) {
        const auto isVertex = [&](uint32_t index) { return index < part.mesh->vertices.size(); };
        return isNode(part.node) && part.bones.size() <= Skin::MAX_BONES &&
               std::ranges::all_of(part.bones, isNode) && std::ranges::all_of(part.mesh->indices, isVertex);
    });
}

std::shared_ptr<const Model> ReadModel(std::string_view path) {
    const std::optional<Path> file = Resources::Locate(path, {".model"});
    const std::optional<std::string> bytes = file ? ReadFile(*file) : std::nullopt;
    if (!bytes) throw std::runtime_error("it is missing");
    if (!bytes->starts_with(SIGNATURE)) throw std::runtime_error("it is not a model");

    const auto model = std::make_shared<Model>();
    ModelReader reader{std::string_view(*bytes).substr(SIGNATURE.size())};
    Transfer(reader, *model);
    if (!IsConsistent(*model))
        throw std::runtime_error("it refers to a node or vertex that it does not have");
    return model;
}

}  // namespace

std::string Model::Serialize() const {
    ModelWriter writer;
    Transfer(writer, *this);
    return writer.bytes;
}

std::shared_ptr<const Model> Model::Load(std::string_view path) {
    static std::map<std::string, std::shared_ptr<const Model>, std::less<>> loaded;
    if (const auto known = loaded.find(path); known != loaded.end()) return known->second;
    try {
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
        restPoses.push_back((source.parent < 0 ? Mat4(1) : restPoses[source.parent]) * node->LocalMatrix());
    }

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
                skin->restToBone.push_back(glm::inverse(restPoses[bone]));
            }
        }
        renderer->skin = skin;
    }
    return root;
}

}  // namespace engine
