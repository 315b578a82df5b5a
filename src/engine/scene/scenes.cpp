/*
 * Keeps the registered scenes and carries out requests to load them. The load calls only write to
 * the shared `state`: one pending name, a countdown and a queue of additions. ApplySceneLoads acts
 * on it later: it counts down, destroys the old roots, builds the pending scene, then builds the
 * additions in the order they were asked for.
 */
#include "engine/scene/scenes.h"

#include <malloc.h>

#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr int PROGRESS_FRAMES = 20;

struct State {
    std::vector<SceneEntry> entries;
    std::vector<std::string> loadedNames;
    std::string next;
    int framesToWait = 0;
    std::deque<std::string> additions;
    std::string redirectFrom;
    std::string redirectTo;
} state;

// The index of the first entry with that name, so of two registered under one name the later is
// never found by name.
int IndexOf(std::string_view name) {
    const auto found = std::ranges::find(state.entries, name, &SceneEntry::name);
    return found == state.entries.end() ? -1 : static_cast<int>(found - state.entries.begin());
}

bool IsKnown(std::string_view name) {
    if (!Scenes::Exists(name)) ReportFault(fmt::format("there is no scene \"{}\"", name));
    return Scenes::Exists(name);
}

void Request(std::string_view name, int framesToWait) {
    // Asking again for the pending scene must not restart its countdown. A different name takes
    // its place.
    if (!IsKnown(name) || name == state.next) return;
    state.next = name;
    state.framesToWait = framesToWait;
    state.additions.clear();
}

void Build(const std::string& name) {
    // Listed before it is built, so the builder already finds the scene among LoadedNames.
    state.loadedNames.push_back(name);
    {
        // Closes with the inner block, so the components are created and enabled before `loaded`
        // is raised.
        const CreationBatch batch;
        RunGuarded("loading " + name, state.entries[IndexOf(name)].build);
    }
    Scenes::loaded(name);
}

}  // namespace

void Scenes::Register(std::string name, std::function<void()> build) {
    state.entries.push_back({std::move(name), std::move(build)});
}

const std::vector<SceneEntry>& Scenes::All() {
    return state.entries;
}
bool Scenes::Exists(std::string_view name) {
    return IndexOf(name) >= 0;
}

void Scenes::Load(std::string_view name) {
    Request(name, 0);
}
void Scenes::LoadWithProgress(std::string_view name) {
    Request(name, PROGRESS_FRAMES);
}

void Scenes::Load(int index) {
    const bool inRange = index >= 0 && index < std::ssize(state.entries);
    // An index out of range turns into a name such as "#7", which Request then reports like any
    // unknown scene.
    Load(inRange ? state.entries[index].name : fmt::format("#{}", index));
}

void Scenes::LoadAdditive(std::string_view name) {
    if (IsKnown(name)) state.additions.emplace_back(name);
}

void Scenes::UnloadAll() {
    // The roots go first, so a load that a destructor asks for is forgotten with the rest.
    World::DestroyRoots(World::Roots::OfScenes);
    state.loadedNames.clear();
    state.next.clear();
    state.framesToWait = 0;
    state.additions.clear();
}

bool Scenes::IsLoading() {
    return !state.next.empty();
}
float Scenes::Progress() {
    // 20 frames left give 0, 5 give 0.75 and none gives 1, which is also the answer when nothing
    // is loading.
    return 1 - static_cast<float>(state.framesToWait) / PROGRESS_FRAMES;
}

std::string Scenes::CurrentName() {
    return state.loadedNames.empty() ? "" : state.loadedNames.front();
}
int Scenes::CurrentIndex() {
    return IndexOf(CurrentName());
}
const std::vector<std::string>& Scenes::LoadedNames() {
    return state.loadedNames;
}

void Scenes::RedirectOnce(std::string from, std::string to) {
    state.redirectFrom = std::move(from);
    state.redirectTo = std::move(to);
}

void ApplySceneLoads() {
    if (state.framesToWait > 0) {
        --state.framesToWait;
    } else if (Scenes::IsLoading()) {
        // The request stands until the old scenes are gone, so that asking again from a destructor is
        // harmless.
        World::DestroyRoots(World::Roots::OfScenes);
        // Cleared before the build, so a load that the builder asks for, even of this same scene,
        // counts as new.
        std::string name = std::exchange(state.next, {});
        if (name == state.redirectFrom) {
            name = state.redirectTo;
            state.redirectFrom.clear();
        }
        state.loadedNames.clear();
        Build(name);
        // Left to itself, the allocator keeps up to 100 MB of what the last scene has let go of.
        malloc_trim(0);
    }
    while (!state.additions.empty()) {
        const std::string name = std::move(state.additions.front());
        // Taken off before the build, since the builder may queue more; the loop picks those up in
        // the same call.
        state.additions.pop_front();
        if (std::ranges::count(state.loadedNames, name) == 0) Build(name);
    }
}

void ClearScenes() {
    // Forgets the registrations and the redirect too, but destroys no nodes.
    state = {};
}

CreationBatch::CreationBatch() {
    World::BeginBatch();
}
CreationBatch::~CreationBatch() {
    World::EndBatch();
}

const std::vector<std::unique_ptr<Node>>& RootNodes() {
    return World::roots;
}

}  // namespace engine
