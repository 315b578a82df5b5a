// Scenes by name, and loading them. A scene is a function that creates its root nodes.
// Loads apply at the frame's end; asking again for one that is already on its way is harmless.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "engine/fwd.h"

namespace engine {

struct SceneEntry {
    std::string name;
    std::function<void()> build;
};

class Scenes {
public:
    /// A scene's index is its place in the order of registration.
    static void Register(std::string name, std::function<void()> build);
    static const std::vector<SceneEntry>& All();
    static bool Exists(std::string_view name);

    /// Replaces every loaded scene. An unknown one is a fault, and nothing changes.
    static void Load(std::string_view name);
    static void Load(int index);

    /// Joins the loaded scenes. Asked for while a scene is being created, it arrives before that scene
    /// starts.
    static void LoadAdditive(std::string_view name);

    /// The same as Load, but over a few frames, so that a loading screen has a Progress to show.
    static void LoadWithProgress(std::string_view name);

    /// Destroys every loaded scene now, and forgets any that was on its way. What is kept across scenes
    /// stays.
    static void UnloadAll();

    static bool IsLoading();
    /// 0..1
    static float Progress();

    /// The scene that was loaded on its own; empty and -1 before the first.
    static std::string CurrentName();
    static int CurrentIndex();
    static const std::vector<std::string>& LoadedNames();

    /// From now on a load of `from` loads `to`, once.
    static void RedirectOnce(std::string from, std::string to);

    /// After the scene's components have been created and enabled, before they start.
    static inline Event<const std::string&> loaded;
};

/// While one of these lives, new components wait: they are all bound, then created and enabled, when the last
/// one goes. Scene and layout loads use it, and so may any code that wires several components to each other.
class CreationBatch {
public:
    CreationBatch();
    ~CreationBatch();
    CreationBatch(const CreationBatch&) = delete;
    CreationBatch& operator=(const CreationBatch&) = delete;
};

/// The roots of all loaded scenes and those kept across scenes, oldest first.
const std::vector<std::unique_ptr<Node>>& RootNodes();

}  // namespace engine
