// The show's half of "NetPracticeScene": the picker, the pause menu, the banner, the timing bar, the sounds
// and the cameras, over play's half, which they serve. A part of the show keeps it as `const NetPracticeShow&
// nets = CurrentNetsShow();`.
#pragma once

#include "game/match/play/nets/net_practice_scene.h"

namespace game {

class BowlerFocusCam;
class NetPracticePauseMenu;
class NetPracticePlayerSelector;
class NetPracticeShowHand;
class NetPracticeShowResult;
class ShotIndicator;
class SoundManager;

struct NetPracticeShow : NetPracticeScene {
    Ref<NetPracticePlayerSelector> selector;
    Ref<NetPracticePauseMenu> pauseMenu;
    Ref<NetPracticeShowResult> showResult;
    Ref<ShotIndicator> shotIndicator;
    Ref<SoundManager> soundManager;
    Ref<Camera> mainCam;
    /// Answers play for all of them.
    Ref<NetPracticeShowHand> hand;
};

/// The nets that are loaded, as the show sees them. They are the same nets as `CurrentNets`.
const NetPracticeShow& CurrentNetsShow();

void BuildNetPracticeScene();

}  // namespace game
