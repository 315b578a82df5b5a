// "NetPracticeScene" as its rules see it: one batsman, one bowler and a net, ball after ball, with no score
// and no end. `NetPracticeScene` is where the parts of play find each other, and the show through the narrow
// interfaces of `net_practice_show_parts.h`. No match is loaded here, so none of them may reach for the
// match's handles.
#pragma once

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class Ball;
class BowlingOptionSelector;
class MatchSounds;
class NetPracticeBatsman;
class NetPracticeBattingController;
class NetPracticeBowler;
class NetPracticeBowlingController;
class NetPracticeCameras;
class NetPracticeManager;
class NetPracticeScreens;
class NetPracticeStrikeController;
class NetPracticeStumpController;
class TimingBar;

struct NetPracticeScene {
    Ref<Node> root;
    Ref<NetPracticeManager> manager;
    Ref<NetPracticeBattingController> battingController;
    Ref<NetPracticeBowlingController> bowlingController;
    Ref<NetPracticeStumpController> stumpController;
    Ref<NetPracticeStrikeController> strikeController;
    Ref<Ball> ball;

    // What play asks of the show.
    Ref<NetPracticeScreens> screens;
    Ref<NetPracticeCameras> cameras;
    Ref<TimingBar> timingBar;
    Ref<MatchSounds> sounds;

    /// Makes these the nets that `CurrentNets` answers with.
    void MakeCurrent() const;
};

/// The nets that are loaded. Outside them, every handle is absent.
const NetPracticeScene& CurrentNets();

}  // namespace game
