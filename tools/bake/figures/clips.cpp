// Solves every motion into bone tracks, and writes the timing tables from the events of the finished clips.
#include <fmt/format.h>

#include "bake/common/files.h"
#include "base/strings.h"
#include "choreography.h"
#include "engine/animation/animation_clip.h"
#include "outputs.h"
#include "poser.h"

namespace bake {
namespace {

using namespace engine;

// This is a lower bound on the rate, since BakeClip rounds the number of intervals up.
constexpr float SAMPLES_PER_SECOND = 100;
/// A key is dropped when its neighbours come this close to it, in units or in radians.
constexpr float POSITION_TOLERANCE = 0.01f;
// About 0.29 degrees.
constexpr float ROTATION_TOLERANCE = 0.005f;

// BakeClips looks for this event in each motion that names a table, and takes the row's time and
// point from it.
constexpr std::string_view CONTACT_EVENT = "AnimationClipFrame";
constexpr std::string_view TAKE_PREFIX = "keeper_take_";
/// The keeper's points for each length run this far to either side, so many to a side.
constexpr float KEEPER_RANGE = 15;
// With the centre that makes 21 points, 1.5 apart.
constexpr int KEEPER_POINTS = 10;

bool IsClose(Vec3 a, Vec3 b) {
    return glm::distance(a, b) <= POSITION_TOLERANCE;
}

// The vector part of the relative rotation has length sin(angle / 2), so twice that is very nearly
// the angle when it is small. Its length ignores sign, so a quaternion and its negative, which are
// the same rotation, count as close.
bool IsClose(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    return 2 * glm::length(Vec3(turn.x, turn.y, turn.z)) <= ROTATION_TOLERANCE;
}

/// Drops every key that interpolation would put back.
template <class T>
void Thin(std::vector<Keyframe<T>>& keys) {
    // Tells whether a straight run between two keys passes close to every key strictly between
    // them. Neighbouring keys have none between, so they pass.
    const auto spans = [&](size_t from, size_t to) {
        for (size_t i = from + 1; i < to; ++i) {
            const float t = InverseLerp(keys[from].time, keys[to].time, keys[i].time);
            if (!IsClose(Between(keys[from].value, keys[to].value, t), keys[i].value)) return false;
        }
        return true;
    };
    // There must be at least one key. The first and the last are always kept, so the track's
    // length does not change.
    std::vector<Keyframe<T>> kept{keys.front()};
    for (size_t from = 0, to = 1; to < keys.size(); ++to) {
        // Stretches the run while it can still reach one key further. If keys 0 to 2 lie on one
        // line and 2 to 4 on another, the run from 0 fails on reaching for 3, so 2 is kept and
        // starts the next run; 4 is kept as the last. The result is 0, 2, 4.
        if (to + 1 < keys.size() && spans(from, to + 1)) continue;
        kept.push_back(keys[to]);
        from = to;
    }
    keys = std::move(kept);
}

/// The middle of the bat if he has one, or else the ball: between two hands that meet, or in the higher one.
Vec3 EventPoint(const KeyPose& pose) {
    constexpr float HANDS_MEET = 2.5f;
    const PosedRig rig = SolvePose(pose);
    if (pose[CARRY] > 0) return rig[BAT_MIDDLE].position;
    const Vec3 left = rig[PALM_L].position, right = rig[PALM_R].position;
    // Closer than this, the hands are taken to hold the ball between them. At equal heights
    // further apart, the right palm is chosen.
    if (glm::distance(left, right) < HANDS_MEET) return (left + right) / 2.0f;
    return left.y > right.y ? left : right;
}

void AddSample(AnimationClip& clip, const Motion& motion, float time) {
    // The rig is solved in the motion's own space, and the bones are then expressed relative to
    // their parents.
    const PosedRig rig = SolvePose(motion.Sample(time));
    // How far the hips have gone since the start, with y set to 0 so that their rise and fall
    // stays in the pose. It is taken out of the root bone for both Moves and OnTheSpot, but only
    // Moves records it as root motion; OnTheSpot drops it.
    const Vec3 travelled =
        motion.travel == Travel::InPose
            ? Vec3(0)
            : WithY(motion.Sample(time).Vector(HIPS_AT) - motion.Sample(0).Vector(HIPS_AT), 0);
    if (motion.travel == Travel::Moves) clip.rootMotion.push_back({time, travelled});

    for (int bone = 0; bone < BONE_COUNT; ++bone) {
        const int parentBone = Rest(Bone(bone)).parent;
        // A bone without a parent is measured from the travelled point instead, which is what
        // removes the travel from its track.
        const PosedBone parent = parentBone < 0 ? PosedBone{travelled} : rig[parentBone];
        const Quat toParent = glm::conjugate(parent.rotation);
        AnimationTrack& track = clip.tracks[bone];
        track.rotations.push_back({time, glm::normalize(toParent * rig[bone].rotation)});
        // Other bones get rotations only, so their position tracks stay empty and BakeClip must
        // check before thinning them.
        if (parentBone < 0 || bone == BAT) {
            track.positions.push_back({time, toParent * (rig[bone].position - parent.position)});
        }
    }
}

AnimationClipPtr BakeClip(const Motion& motion) {
    AnimationClip clip{
        .name = motion.name, .length = motion.Length(), .loops = motion.loops, .next = motion.next};
    // AddSample indexes the tracks by bone, so all of them must exist, in bone order, before the
    // first sample.
    for (int bone = 0; bone < BONE_COUNT; ++bone) clip.tracks.push_back({std::string(Rest(Bone(bone)).name)});

    // Rounding up keeps samples no more than 0.01 s apart and lands the last one on the clip's
    // end: a length of 1.234 gives 124 intervals and 125 samples. The length must be above zero or
    // the division below has no divisor; Choreography::Read refuses clips that break this.
    const int samples = int(std::ceil(clip.length * SAMPLES_PER_SECOND));
    for (int i = 0; i <= samples; ++i) AddSample(clip, motion, clip.length * float(i) / float(samples));
    for (AnimationTrack& track : clip.tracks) {
        Thin(track.rotations);
        if (!track.positions.empty()) Thin(track.positions);
    }
    if (!clip.rootMotion.empty()) Thin(clip.rootMotion);

    for (const MotionEvent& event : motion.events) {
        // The point comes from the motion itself, not from the thinned tracks, and still includes
        // any travel. The clip's name goes in as the argument, which the tables later read back.
        clip.events.push_back({event.time, event.name, motion.name, EventPoint(motion.Sample(event.time))});
    }
    return std::make_shared<const AnimationClip>(std::move(clip));
}

// The tables. A clip's contact event carries its name.

using Contacts = std::vector<AnimationEvent>;

// The rows are inserted as they are, so each must bring its own indentation and line end.
std::string Document(std::string_view root, std::string_view list, std::string_view rows) {
    return fmt::format("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<{0}>\n  <{1}>\n{2}  </{1}>\n</{0}>\n",
                       root, list, rows);
}

std::string BattingTable(const Contacts& shots) {
    std::string rows;
    for (const AnimationEvent& shot : shots) {
        rows += fmt::format(
            "    <shot><animation_name>{}</animation_name><shot_frame_time>{}</shot_frame_time></shot>\n",
            shot.argument, shot.time);
    }
    return Document("batting_shot_animations", "shots", rows);
}

// The point is passed apart from the take because the keeper's rows replace its x with that of a
// grid point.
std::string CatchRow(const AnimationEvent& take, Vec3 point, std::string_view more = {}) {
    return fmt::format(
        "    <animation_info><animation_name>{}</animation_name><catch_frame_time>{}</catch_frame_time>"
        "<catch_position><x>{:.2f}</x><y>{:.2f}</y><z>{:.2f}</z></catch_position>{}</animation_info>\n",
        take.argument, take.time, point.x, point.y, point.z, more);
}

std::string FieldingTable(const Contacts& takes) {
    std::string rows;
    for (const AnimationEvent& take : takes) rows += CatchRow(take, take.point);
    return Document("fielder_animations", "animations", rows);
}

/// "keeper_take_very_short_far_left" serves "VERY_SHORT".
std::string LengthServedBy(const AnimationEvent& take) {
    std::string length = take.argument.substr(TAKE_PREFIX.size());
    // Without the direction, the takes to either side fall into one group:
    // "keeper_take_short_left" and "keeper_take_short_far_right" both give "SHORT".
    for (const char* direction : {"_far", "_left", "_right"})
        length = base::ReplaceAll(length, direction, "");
    return base::ToUpper(length);
}

/// A row of points for each length, each taken by the clip that reaches nearest to it.
std::string KeeperTable(const Contacts& takes) {
    std::map<std::string, Contacts> byLength;
    for (const AnimationEvent& take : takes) byLength[LengthServedBy(take)].push_back(take);

    std::string rows;
    for (const auto& [length, served] : byLength) {
        for (int i = -KEEPER_POINTS; i <= KEEPER_POINTS; ++i) {
            const float x = KEEPER_RANGE * float(i) / KEEPER_POINTS;
            // With takes at x = -6, 0 and 8, the point 4.5 goes to the one at 8, which is 3.5 away
            // against 4.5. On a tie the take from the earlier motion wins. Height and depth stay
            // those of the clip.
            const AnimationEvent take = std::ranges::min(
                served, {}, [&](const AnimationEvent& e) { return std::abs(e.point.x - x); });
            rows +=
                CatchRow(take, {x, take.point.y, take.point.z}, "<ball_length>" + length + "</ball_length>");
        }
    }
    return Document("keeper_animations", "animations", rows);
}

// Also called just for its check, with the result ignored, to prove that a following clip exists.
AnimationClipPtr Require(const ClipSet& set, const std::string& name) {
    AnimationClipPtr clip = set.Find(name);
    if (!clip) throw std::runtime_error("no clip is called \"" + name + "\"");
    return clip;
}

}  // namespace

// Bakes the clips in parallel, then adds the aliases, checks the links between clips, and gathers
// the contacts by table. The aliases go in before the links are checked so that a `then` may name
// one.
void BakeClips(const Folders& folders) {
    const Choreography book = Choreography::FromFolder(folders.source / "figures/clips");
    ClipSet set;
    std::vector<Job> jobs;
    for (const Motion& motion : book.motions) {
        // The entry is created here, while the jobs are being listed, so the map does not grow
        // while they run. Clip names are unique within the book, so each job writes to an entry of
        // its own.
        jobs.push_back([&motion, &clip = set.clips[motion.name]] { clip = BakeClip(motion); });
    }
    RunInParallel(jobs);
    for (const auto& [alias, name] : book.aliases) set.clips[alias] = Require(set, name);

    std::map<std::string, Contacts> tables;
    for (const Motion& motion : book.motions) {
        if (!motion.next.empty()) Require(set, motion.next);
        if (motion.table.empty()) continue;
        const AnimationEvent* contact = set.Find(motion.name)->FindEvent(CONTACT_EVENT);
        if (!contact)
            throw std::runtime_error("\"" + motion.name + "\" is in a table but never meets the ball");
        tables[motion.table].push_back(*contact);
    }

    // Writing comes after all the checks, so a missing clip or contact throws before any output is
    // touched. A table that no motion names is written without rows.
    WriteIfChanged(folders.output / "figures/body.clips", set.Serialize());
    WriteIfChanged(folders.output / "batting_animations.xml", BattingTable(tables["batting"]));
    WriteIfChanged(folders.output / "keeper_animations.xml", KeeperTable(tables["keeper"]));
    WriteIfChanged(folders.output / "fielder_animations.xml", FieldingTable(tables["fielding"]));
}

}  // namespace bake
