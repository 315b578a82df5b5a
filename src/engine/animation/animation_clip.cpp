/*
 * Loads, looks up and serializes sets of animation clips. A set in memory maps names to shared
 * clips, while its stored form holds clips and aliases in separate lists. Serialize and ReadClips
 * convert between the two, and both pass the stored form through the same Transfer.
 */
#include "engine/animation/animation_clip.h"

#include "base/log.h"
#include "engine/fwd.h"
#include "engine/host/baked_file.h"

namespace engine {
namespace {

constexpr std::string_view SIGNATURE = "clips 1\n";

/// A set as it lies in its file: each clip once, then the other names.
struct StoredSet {
    struct Alias {
        std::string name;
        std::string clip;
    };
    std::vector<AnimationClip> clips;
    std::vector<Alias> aliases;
};

// Runs for both reading and writing, so the order of these calls is the file's layout. When
// reading, Count has to size each vector before its loop, since the set starts out empty.
void Transfer(auto& file, StoredSet& set) {
    file.Count(set.clips);
    for (AnimationClip& clip : set.clips) {
        file.List(clip.name);
        file.List(clip.next);
        file.Values(clip.length, clip.loops);
        file.List(clip.rootMotion);
        file.Count(clip.tracks);
        for (AnimationTrack& track : clip.tracks) {
            file.List(track.node);
            file.List(track.positions);
            file.List(track.rotations);
            file.List(track.scales);
            file.List(track.fieldsOfView);
        }
        file.Count(clip.events);
        for (AnimationEvent& event : clip.events) {
            file.List(event.name);
            file.List(event.argument);
            file.Values(event.time, event.point);
        }
    }
    file.Count(set.aliases);
    for (StoredSet::Alias& alias : set.aliases) {
        file.List(alias.name);
        file.List(alias.clip);
    }
}

ClipSet ReadClips(std::string_view path) {
    BakedReader reader(path, ".clips", SIGNATURE);
    StoredSet stored;
    Transfer(reader, stored);

    ClipSet set;
    for (AnimationClip& clip : stored.clips) {
        const auto shared = std::make_shared<const AnimationClip>(std::move(clip));
        // The key comes from the shared copy because the stored clip has been moved from. Aliases
        // wait until all clips are in the map, as they are resolved by Find and share the clip's
        // object.
        set.clips[shared->name] = shared;
    }
    for (const StoredSet::Alias& alias : stored.aliases) set.clips[alias.name] = set.Find(alias.clip);
    return set;
}

}  // namespace

const AnimationEvent* AnimationClip::FindEvent(std::string_view eventName) const {
    const auto event = std::ranges::find(events, eventName, &AnimationEvent::name);
    return event == events.end() ? nullptr : &*event;
}

AnimationClipPtr ClipSet::Find(std::string_view name) const {
    const auto clip = clips.find(name);
    return clip == clips.end() ? nullptr : clip->second;
}

std::string ClipSet::Serialize() const {
    StoredSet stored;
    for (const auto& [name, clip] : clips) {
        // A clip held under both "run" and "sprint", and itself named "run", is stored once, with
        // an alias from "sprint" to "run".
        if (name == clip->name) {
            stored.clips.push_back(*clip);
        } else {
            stored.aliases.push_back({name, clip->name});
        }
    }
    BakedWriter writer(SIGNATURE);
    Transfer(writer, stored);
    return writer.bytes;
}

const ClipSet& ClipSet::Load(std::string_view path) {
    static const ClipSet NONE;
    static std::map<std::string, ClipSet, std::less<>> loaded;
    // References to map elements survive later insertions, so callers may keep the address of a
    // loaded set. A failed load is not remembered: the next call for that path tries, and may
    // report, again.
    if (const auto known = loaded.find(path); known != loaded.end()) return known->second;
    try {
        return loaded.emplace(path, ReadClips(path)).first->second;
    } catch (const std::runtime_error& error) {
        ReportFault(fmt::format("cannot load the clips \"{}\": {}", path, error.what()));
        return NONE;
    }
}

}  // namespace engine
