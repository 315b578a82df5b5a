// Screens as data. A layout file becomes a branch of nodes, and `controller="Name"` attaches a registered
// component. The language is described in docs/layouts.md.
#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

/// Builds "layouts/<name>.xml" as a new canvas, or under `parent`. A bad file throws, with file and line.
Ref<Node> LoadLayout(std::string_view name, Ref<Node> parent = nullptr);

/// The same without its controllers, to look at.
Ref<Node> PreviewLayout(std::string_view name);

/// The same from a text, for tests and tools.
Ref<Node> BuildLayout(const std::string& xml, Ref<Node> parent = nullptr);

/// Builds the element that made `original` once more, controllers and all, as the last child of `parent` (by
/// default the original's). The copy is active even where the template is not.
Ref<Node> Clone(Ref<Node> original, Ref<Node> parent = nullptr);

/// Destroys the copies of `original` under `parent` (by default the original's), and nothing else.
void ClearClones(Ref<Node> original, Ref<Node> parent = nullptr);

/// Applies styles of the theme to a widget, and their text attributes to every text in it.
void Restyle(Ref<Node> node, std::string_view styles);

using ControllerFactory = std::unique_ptr<Component> (*)();
bool RegisterController(std::string_view name, ControllerFactory factory);

}  // namespace engine

/// In the controller's source file, so that layouts can name it.
#define REGISTER_CONTROLLER(Class)                                                       \
    [[maybe_unused]] static const bool Class##Registered = ::engine::RegisterController( \
        #Class, []() -> std::unique_ptr<::engine::Component> { return std::make_unique<Class>(); })
