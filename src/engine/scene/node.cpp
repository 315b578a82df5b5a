// A node's life, components and place in the hierarchy.
#include "engine/scene/node.h"

#include "base/strings.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Visits depth first, a parent before its children. An inactive node ends the walk of its branch,
// since nothing below it can be active. The loops run on the live lists, so a visit must not add,
// move or remove nodes.
template <class Visit>
void VisitActive(const std::vector<std::unique_ptr<Node>>& nodes, const Visit& visit) {
    for (const auto& node : nodes) {
        if (!node->IsActive()) continue;
        visit(*node);
        VisitActive(node->ChildNodes(), visit);
    }
}

Ref<Node> FirstActive(FunctionRef<bool(const Node&)> matches) {
    Node* first = nullptr;
    VisitActive(World::roots, [&](Node& node) {
        if (!first && matches(node)) first = &node;
    });
    return first;
}

}  // namespace

Node::Node(std::string name) : name(std::move(name)) {}

// Children first, while the components that they may point at (an animator, a scroll view) are still whole.
Node::~Node() {
    children.clear();
}

Ref<Node> Node::Create(std::string name, Vec3 position) {
    Node* node = World::roots.emplace_back(new Node(std::move(name))).get();
    node->localPosition = position;
    return node;
}

Ref<Node> Node::AddChild(std::string childName, Vec3 position) {
    Node* child = children.emplace_back(new Node(std::move(childName))).get();
    child->parent = this;
    child->layer = layer;
    child->localPosition = position;
    child->activeInHierarchy = activeInHierarchy;
    return child;
}

// The whole branch is flagged first, so that MarkActivation turns it off and a SetActive(true)
// from a callback cannot turn it on again. Disabling comes before OnDestroy, and both before
// Expire, so the callbacks run while the branch has not yet expired. The parent link is needed up
// to Detach.
void Node::Destroy() {
    if (destroying) return;
    const auto markBranch = [](Node& node, const auto& self) -> void {
        node.destroying = true;
        for (const auto& child : node.children) self(*child, self);
    };
    markBranch(*this, markBranch);

    RefreshActivation();
    for (Component* component : FindComponents(&Is<Component>)) {
        // The flag is cleared before the call, so OnDestroy runs at most once, and not at all for
        // a component that was never created.
        if (std::exchange(component->created, false)) component->Guarded([&] { component->OnDestroy(); });
    }
    ExpireBranch();
    World::Bury(Detach());
}

void Node::ExpireBranch() {
    Expire();
    for (const auto& component : components) component->Expire();
    for (const auto& child : children) child->ExpireBranch();
}

void Node::DestroyChildren() {
    for (const Ref<Node>& child : Children()) {
        // OnDestroy of an earlier child may have destroyed this one too, so each handle is tested
        // at its turn.
        if (child) child->Destroy();
    }
}

void Node::KeepAcrossScenes() {
    SetParent(nullptr);
    keptAcrossScenes = true;
}

void Node::SetLayerRecursively(int newLayer) {
    layer = newLayer;
    for (const auto& child : children) child->SetLayerRecursively(newLayer);
}

void Node::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    RefreshActivation();
}

// The whole branch changes state before any callback runs, so none sees it half done.
void Node::RefreshActivation() {
    std::vector<Component*> changed;
    MarkActivation(changed);
    // A callback may destroy nodes whose components are still to come in this list. The pointers
    // hold, because Destroy buries the memory until the frame's end.
    for (Component* component : changed) component->Refresh();
}

// Lists components from the top of the branch down and stops where the state stays the same, as
// ancestors reach a child through this flag alone. When a parent turns on, a child with activeSelf
// false stays off and its branch is skipped.
void Node::MarkActivation(std::vector<Component*>& changed) {
    const bool active = activeSelf && !destroying && (!parent || parent->activeInHierarchy);
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    for (const auto& component : components) {
        // Done before the callbacks, and StartRoutine refuses an inactive node, so none of them
        // can start a routine here while the node is off.
        if (!active) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (const auto& child : children) child->MarkActivation(changed);
}

void Node::Attach(std::unique_ptr<Component> component) {
    component->node = this;
    // Welcome gets the component itself, not its slot in the list, so the list may grow when a
    // callback adds more components.
    World::Welcome(*components.emplace_back(std::move(component)));
}

Component* Node::FindComponent(Matcher matches, Reach reach) const {
    for (const auto& component : components) {
        if (matches(component.get())) return component.get();
    }
    if (reach == Reach::Above && parent) return parent->FindComponent(matches, reach);
    if (reach == Reach::Below) {
        for (const auto& child : children) {
            if (Component* found = child->FindComponent(matches, reach)) return found;
        }
    }
    return nullptr;
}

std::vector<Component*> Node::FindComponents(Matcher matches) const {
    std::vector<Component*> found;
    const auto collect = [&](const Node& node, const auto& self) -> void {
        for (const auto& component : node.components) {
            if (matches(component.get())) found.push_back(component.get());
        }
        for (const auto& child : node.children) self(*child, self);
    };
    collect(*this, collect);
    return found;
}

std::vector<Component*> Node::FindActiveComponents(Matcher matches) {
    std::vector<Component*> found;
    VisitActive(World::roots, [&](const Node& node) {
        for (const auto& component : node.components) {
            if (matches(component.get())) found.push_back(component.get());
        }
    });
    return found;
}

Ref<Node> Node::Root() {
    return parent ? parent->Root() : this;
}

Ref<Node> Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) ThrowMissing(fmt::format("child {}", index));
    return children[index].get();
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> handles;
    handles.reserve(children.size());
    for (const auto& child : children) handles.emplace_back(child.get());
    return handles;
}

Ref<Node> Node::Find(std::string_view path) {
    if (Ref<Node> found = TryFind(path)) return found;
    ThrowMissing(fmt::format("\"{}\"", path));
}

// Steps are not retried: for "card/title" the nearest card is taken, and if it holds no title the
// result is null, even when a farther card has one. Empty steps are skipped, so "/" gives the root
// and an empty path this node.
Ref<Node> Node::TryFind(std::string_view path) {
    Node* found = path.starts_with('/') ? Root().Get() : this;
    for (const std::string& step : Split(path, "/")) {
        if (found && !step.empty()) found = found->NearestNamed(step);
    }
    return found;
}

// Breadth first, so the nearest level wins and, within a level, the earlier node. This node itself
// is not tested. The queue grows during the loop, hence the index.
Node* Node::NearestNamed(std::string_view wanted) {
    std::vector<Node*> queue{this};
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children) {
            if (child->name == wanted) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

void Node::ThrowMissing(std::string_view what) const {
    throw std::logic_error(
        fmt::format("{}{}{} has no {}", source, source.empty() ? "" : ": ", FullName(), what));
}

std::string Node::FullName() const {
    return parent ? parent->FullName() + "/" + name : name;
}

std::vector<std::unique_ptr<Node>>& Node::Siblings() const {
    return parent ? parent->children : World::roots;
}

// The node must be in its sibling list, or place would be the list's end. Ownership moves out
// before erase, which would otherwise delete the node, and parent is cleared last because Siblings
// depends on it.
std::unique_ptr<Node> Node::Detach() {
    const auto place = Siblings().begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    Siblings().erase(place);
    parent = nullptr;
    return self;
}

void Node::SetParent(Ref<Node> newParent, Keep keep) {
    if (newParent == parent || !IsAlive()) return;
    // Starts at the new parent itself, and before anything changes, so a throw leaves the
    // hierarchy as it was.
    for (const Node* above = newParent.Get(); above; above = above->parent) {
        if (above == this) throw std::logic_error(FullName() + " cannot be its own ancestor");
    }
    const Mat4 world = WorldMatrix();
    std::unique_ptr<Node> self = Detach();
    parent = newParent.Get();
    Siblings().push_back(std::move(self));
    if (keep == Keep::WorldPose) SetWorldMatrix(world);
    RefreshActivation();
}

int Node::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                            siblings.begin());
}

// The index counts with the node taken out: of A, B, C, D, moving A to 2 gives B, C, A, D, and 9
// is clamped to 3, the end. Detach clears the parent, so it is put back before Siblings is asked.
void Node::SetSiblingIndex(int index) {
    if (!IsAlive()) return;
    Node* const keptParent = parent;
    std::unique_ptr<Node> self = Detach();
    parent = keptParent;
    auto& siblings = Siblings();
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                    std::move(self));
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Ref<Node> FindWithTag(std::string_view tag) {
    return FirstActive([tag](const Node& node) { return node.tag == tag; });
}

Ref<Node> FindNamed(std::string_view name) {
    return FirstActive([name](const Node& node) { return node.name == name; });
}

}  // namespace engine
