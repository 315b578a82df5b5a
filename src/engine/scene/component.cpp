#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

/// Members are constructed right after their Component base, so the newest component is the one they belong
/// to.
Component* newest = nullptr;

}  // namespace

Component::Component() {
    newest = this;
}

Component::~Component() {
    if (newest == this) newest = nullptr;
}

void BindLater(std::function<void(Node&)> resolve) {
    if (!newest || newest->node) throw std::logic_error("a Bound must be a member of a component");
    newest->bindings.push_back(std::move(resolve));
}

void Component::Bind() {
    for (const auto& resolve : std::exchange(bindings, {})) Guarded([&] { resolve(*node); });
}

void Component::SetEnabled(bool enable) {
    enabled = enable;
    Refresh();
}

// Each callback may change what should happen next, so every step looks at the state afresh.
void Component::Refresh() {
    if (!bound) return;
    if (!created && node->IsActive()) {
        created = true;
        Guarded([this] { OnCreate(); });
    }
    const bool shouldLive = created && enabled && node->IsActive();
    if (shouldLive == live) return;
    live = shouldLive;
    if (live) World::NoteEnabled(*this);
    Guarded([this] { live ? OnEnable() : OnDisable(); });
}

void Component::Guarded(FunctionRef<void()> callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        ReportFault(fmt::format("{} on {}: {}", TypeName(typeid(*this)), node->FullName(), failure.what()));
    }
}

}  // namespace engine
