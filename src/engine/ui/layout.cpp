/*
 * Builds trees of nodes from layout elements, which come from a file, from inline text or from a
 * node built earlier. Each way ends in Build, which makes the root and has Furnish fill the tree
 * recursively. Every widget keeps the element it came from, and cloning relies on that.
 * Controllers must be registered before a layout that names them is built.
 */
#include "engine/ui/layout.h"

#include <map>

#include "base/files.h"
#include "engine/scene/scenes.h"
#include "engine/ui/attributes.h"
#include "engine/ui/layout_document.h"
#include "engine/ui/widgets.h"

namespace engine {
namespace {

using ElementPtr = std::shared_ptr<const LayoutElement>;

std::map<std::string, ControllerFactory, std::less<>>& Controllers() {
    // Created on first use, so registering works even while other globals are still being
    // initialised.
    static std::map<std::string, ControllerFactory, std::less<>> registered;
    return registered;
}

void AttachControllers(Node& node, std::string_view names) {
    for (const std::string_view name : Words(names)) {
        const auto found = Controllers().find(name);
        if (found == Controllers().end())
            throw std::runtime_error(fmt::format("unknown controller \"{}\"", name));
        node.Attach(found->second());
    }
}

void Furnish(Node& node, const ElementPtr& element) {
    node.source = element->source;
    node.Add<Widget>()->element = element;
    if (!Widget::Of(node.Parent().Get())) node.Add<Canvas>();
    try {
        for (const Attribute& attribute : element->attributes) ApplyAttribute(node, attribute);
        for (const ElementPtr child : element->children) Furnish(*node.AddChild(child->name), child);
        // Controllers come last, so each finds its node's attributes applied and its subtree
        // complete, with the children's controllers attached.
        for (const Attribute& attribute : element->attributes) {
            if (attribute.name == "controller") AttachControllers(node, attribute.value);
        }
    } catch (const LayoutError&) {
        // Already carries the source of the inner element; wrapping it again would add a prefix at
        // each level.
        throw;
    } catch (const std::exception& error) {
        throw LayoutError(fmt::format("{}: {}", element->source, error.what()));
    }
}

Ref<Node> Build(const ElementPtr& element, std::string name, Ref<Node> parent, bool alwaysActive = false) {
    const CreationBatch batch;
    const Ref<Node> root = parent ? parent->AddChild(std::move(name)) : Node::Create(std::move(name));
    try {
        Furnish(*root, element);
    } catch (...) {
        // Keeps a half-built tree from staying under the parent.
        root->Destroy();
        throw;
    }
    // Follows the attributes, so it overrides one that switched the root off.
    if (alwaysActive) root->SetActive(true);
    return root;
}

std::shared_ptr<LayoutElement> WithoutControllers(const LayoutElement& element) {
    auto copy = std::make_shared<LayoutElement>(element);
    std::erase_if(copy->attributes,
                  [](const Attribute& attribute) { return attribute.name == "controller"; });
    // The copied list still points to the original children, so each is replaced by a copy and the
    // source stays unchanged.
    for (auto& child : copy->children) child = WithoutControllers(*child);
    return copy;
}

}  // namespace

Ref<Node> LoadLayout(std::string_view name, Ref<Node> parent) {
    const ElementPtr element = ReadLayout(fmt::format("{}.xml", name));
    // Without an id, the layout "menus/shop" gets a root named "shop".
    return Build(element, element->hasId ? element->name : Path(name).filename().string(), parent);
}

Ref<Node> PreviewLayout(std::string_view name) {
    const ElementPtr element = WithoutControllers(*ReadLayout(fmt::format("{}.xml", name)));
    return Build(element, element->name, nullptr);
}

Ref<Node> BuildLayout(const std::string& xml, Ref<Node> parent) {
    const ElementPtr element = ParseLayout(xml, "(inline)");
    return Build(element, element->name, parent);
}

Ref<Node> Clone(Ref<Node> original, Ref<Node> parent) {
    // The clone starts from the layout's attributes, without later changes to the original, and
    // shares its element.
    const ElementPtr element = original->Require<Widget>()->element;
    return Build(element, original->name, parent ? parent : original->Parent(), true);
}

void ClearClones(Ref<Node> original, Ref<Node> parent) {
    const ElementPtr element = original->Require<Widget>()->element;
    for (const Ref<Node>& child : (parent ? parent : original->Parent())->Children()) {
        const Widget* widget = Widget::Of(child.Get());
        // Compares pointers, not contents, so only siblings built from this very element go.
        if (child != original && widget && widget->element == element) child->Destroy();
    }
}

void Restyle(Ref<Node> node, std::string_view styles) {
    for (const Attribute& attribute : Theme::Current().GetStyles(styles)) {
        if (!IsInherited(attribute.name)) {
            ApplyAttribute(*node, attribute);
            continue;
        }
        // Reaches the texts present now; one added later does not get the style.
        for (const Ref<Text>& text : node->GetAllInChildren<Text>()) ApplyAttribute(*text->node, attribute);
    }
}

bool RegisterController(std::string_view name, ControllerFactory factory) {
    // A name already taken keeps its first factory, and the result is false.
    return Controllers().emplace(name, factory).second;
}

}  // namespace engine
