// A camera move, given about its subject, so that it frames him wherever he happens to stand.
// A dolly carries a camera through one move after another.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

struct CameraMove {
    /// The camera's place: degrees round from where the subject faces, distance, and height.
    struct Mark {
        float angle;
        float distance;
        float height;
        /// The height above the subject's feet that the camera looks at.
        float aim;
    };

    Mark from;
    Mark to;
    float seconds;
    /// A looping move keeps a steady pace; any other slows to a stop and holds.
    bool loops = false;

    Mark At(float time) const;
};

/// The clip lists of a camera table, one row a clip under the head `list | from angle | from distance | from
/// height | from aim | to angle | to distance | to height | to aim | seconds`, with `| loops` (yes or no)
/// after it in a table where a clip loops; throws naming the file and line of a bad row.
std::map<std::string, std::vector<CameraMove>> ReadCameraClips(std::string_view text, std::string_view file);

class Dolly final : public Component {
public:
    /// With no subject the move is about the middle of the ground.
    void Play(const CameraMove& newMove, Ref<Node> newSubject);
    void Stop() { move.reset(); }

private:
    struct Anchor {
        Vec3 position;
        float facing;
    };

    void OnLateUpdate() override;

    std::optional<CameraMove> move;
    Ref<Node> subject;
    float startTime = 0;
    /// Taken at the end of the move's first frame, once the scene has staged its players. The camera then
    /// travels with the subject, but does not turn with him.
    std::optional<Anchor> anchor;
};

}  // namespace game
