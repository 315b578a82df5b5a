// "NetPracticeScene": one batsman, one bowler and a net, ball after ball, with no score and no end.
// `NetPracticeScene` is where its parts find each other. No match is loaded here, so none of them may reach
// for the match's handles.
#pragma once

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class Ball;
class BowlingOptionSelector;
class NetPracticeBatsman;
class NetPracticeBattingController;
class NetPracticeBowler;
class NetPracticeBowlingController;
class NetPracticeManager;
class NetPracticePauseMenu;
class NetPracticePlayerSelector;
class NetPracticeShowResult;
class NetPracticeStrikeController;
class NetPracticeStumpController;
class ShotIndicator;
class SoundManager;

struct NetPracticeScene {
    Ref<Node> root;
    Ref<NetPracticeManager> manager;
    Ref<NetPracticeBattingController> battingController;
    Ref<NetPracticeBowlingController> bowlingController;
    Ref<NetPracticeStumpController> stumpController;
    Ref<NetPracticeStrikeController> strikeController;
    Ref<NetPracticePlayerSelector> selector;
    Ref<NetPracticePauseMenu> pauseMenu;
    Ref<NetPracticeShowResult> showResult;
    Ref<ShotIndicator> shotIndicator;
    Ref<SoundManager> soundManager;
    Ref<Ball> ball;
    Ref<Camera> mainCam;
};

/// The nets that are loaded. Outside them, every handle is absent.
const NetPracticeScene& CurrentNets();

void BuildNetPracticeScene();

}  // namespace game
