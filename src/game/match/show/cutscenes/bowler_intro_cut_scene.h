// The bowler's introduction before every over: he warms up with the ball, over a caption of his name and
// style. Starting it again abandons the one that is running, callback and all.
#pragma once

#include "engine/scene/component.h"
#include "game/match/show/core/match_show.h"
#include "game/records/data/team.h"

namespace game {

class BowlerIntroCutScene final : public Component {
public:
    using BOWLER_INTRO_FINISH_CALLBACK = std::function<void()>;

    BowlerIntroCutScene();

    /// `flagPicture` is a resource path, or empty.
    void StartBowlerIntroScene(const std::string& flagPicture, const Player& bowler,
                               BOWLER_INTRO_FINISH_CALLBACK callback);

private:
    Routine Introduce(BOWLER_INTRO_FINISH_CALLBACK callback);

    const MatchShow& scene = CurrentShow();
    Bound<Node> uiHolder{"caption"};
    Bound<Text> batsmanName{"name"};
    Bound<Text> bowlingStyle{"style"};
    Bound<Image> flag{"flag"};
    Ref<Node> bowlerPosition;
    RoutineHandle routine;
};

}  // namespace game
