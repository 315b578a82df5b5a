// One object of a scene: a name, a pose, children and components.
// Its parent or its scene owns it; everything else holds a Ref.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fwd.h"
#include "engine/math.h"

namespace engine {

/// Something that owes a node its pose and works it out only on demand, as an animator does for bones.
class PoseSource {
public:
    /// Called before the local pose of a node that names this source is read. Cheap when nothing is owed.
    virtual void SettlePose() = 0;

protected:
    ~PoseSource() = default;
};

class Node final : public Tracked {
public:
    /// A root in the scene that is being built, or else in the main scene.
    static Ref<Node> Create(std::string name, Vec3 position = Vec3(0));
    Ref<Node> AddChild(std::string name, Vec3 localPosition = Vec3(0));
    ~Node() override;

    /// Disables and destroys the whole branch now. Its memory lasts to the frame's end, so a component may
    /// destroy its own node and finish the call.
    void Destroy();
    void DestroyChildren();

    /// Makes it a root that no scene load removes.
    void KeepAcrossScenes();

    std::string name;
    std::string tag;
    /// 0..31: what cameras see and which triggers answer.
    int layer = 0;
    /// "file:line" of the layout element that made it, for messages.
    std::string source;

    void SetLayerRecursively(int newLayer);

    // Activation. It is synchronous, and may be undone from inside the callbacks that it raises.

    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf; }
    /// It and all its ancestors.
    bool IsActive() const { return activeInHierarchy; }

    // Components.

    /// Outside a scene or layout load, the new component is bound, created and enabled before this returns.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Ref<T> added = component.get();
        Attach(std::move(component));
        return added;
    }
    void Attach(std::unique_ptr<Component> component);

    /// Each of these may be absent. They look at inactive nodes too.
    template <class T>
    Ref<T> Get() const {
        return Cast<T>(FindComponent(&Is<T>, Reach::Self));
    }
    template <class T>
    Ref<T> GetInChildren() const {
        return Cast<T>(FindComponent(&Is<T>, Reach::Below));
    }
    template <class T>
    Ref<T> GetInParent() const {
        return Cast<T>(FindComponent(&Is<T>, Reach::Above));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const {
        std::vector<Ref<T>> found;
        for (Component* component : FindComponents(&Is<T>)) found.push_back(Cast<T>(component));
        return found;
    }
    /// Throws when it has none.
    template <class T>
    Ref<T> Require() const {
        if (Ref<T> found = Get<T>()) return found;
        ThrowMissing(TypeName(typeid(T)));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Hierarchy.

    Ref<Node> Parent() const { return parent; }
    Ref<Node> Root();
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is no such child.
    Ref<Node> Child(int index) const;
    /// A copy, so the loop may destroy or move them.
    std::vector<Ref<Node>> Children() const;
    /// The list itself, for walks that change nothing.
    const std::vector<std::unique_ptr<Node>>& ChildNodes() const { return children; }

    /// "card/title": each step is the nearest descendant of that name, active or not. A leading '/' starts
    /// from the root. Throws, with file and line, when there is none.
    Ref<Node> Find(std::string_view path);
    Ref<Node> TryFind(std::string_view path);
    template <class T>
    Ref<T> Find(std::string_view path) {
        return Find(path)->Require<T>();
    }

    /// Names from the root down, joined by '/'.
    std::string FullName() const;

    enum class Keep { WorldPose, LocalPose };
    /// With no parent it becomes a root.
    void SetParent(Ref<Node> newParent, Keep keep = Keep::WorldPose);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // Pose. For a widget, the local position is its offset from where the layout puts it.

    Vec3 LocalPosition() const { return Settled().localPosition; }
    Quat LocalRotation() const { return Settled().localRotation; }
    Vec3 LocalScale() const { return Settled().localScale; }
    void SetLocalPosition(Vec3 position) { localPosition = position; }
    void SetLocalRotation(Quat rotation) { localRotation = rotation; }
    void SetLocalScale(Vec3 scale) { localScale = scale; }

    Vec3 Position() const;
    Quat Rotation() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Vec3 eulerDegrees);
    void LookAt(Vec3 point);

    Vec3 Forward() const { return Rotation() * AXIS_FORWARD; }
    Vec3 Right() const { return Rotation() * AXIS_RIGHT; }
    Vec3 Up() const { return Rotation() * AXIS_UP; }

    /// These carry scale, mirroring included.
    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// The source clears this before it goes.
    PoseSource* poseSource = nullptr;

private:
    friend class World;
    template <class T>
    friend std::vector<Ref<T>> FindAllOfType();

    using Matcher = bool (*)(Component*);
    enum class Reach { Self, Below, Above };

    explicit Node(std::string name);

    template <class T>
    static bool Is(Component* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }
    template <class T>
    static T* Cast(Component* component) {
        return dynamic_cast<T*>(component);
    }
    Component* FindComponent(Matcher matches, Reach reach) const;
    std::vector<Component*> FindComponents(Matcher matches) const;
    static std::vector<Component*> FindActiveComponents(Matcher matches);
    Node* NearestNamed(std::string_view wanted);
    [[noreturn]] void ThrowMissing(std::string_view what) const;

    const Node& Settled() const {
        if (poseSource) poseSource->SettlePose();
        return *this;
    }
    void SetWorldMatrix(const Mat4& world);
    void RefreshActivation();
    void MarkActivation(std::vector<Component*>& changed);
    void ExpireBranch();
    std::vector<std::unique_ptr<Node>>& Siblings() const;
    std::unique_ptr<Node> Detach();

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    Vec3 localPosition{0};
    Quat localRotation = NO_ROTATION;
    Vec3 localScale{1};
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool keptAcrossScenes = false;
    bool destroying = false;
};

// Searches of every loaded scene. They see active nodes only, and may find none.

template <class T>
std::vector<Ref<T>> FindAllOfType() {
    std::vector<Ref<T>> found;
    for (Component* component : Node::FindActiveComponents(&Node::Is<T>))
        found.push_back(Node::Cast<T>(component));
    return found;
}

template <class T>
Ref<T> FindOfType() {
    const std::vector<Ref<T>> found = FindAllOfType<T>();
    return found.empty() ? nullptr : found.front();
}

Ref<Node> FindWithTag(std::string_view tag);
Ref<Node> FindNamed(std::string_view name);

}  // namespace engine
