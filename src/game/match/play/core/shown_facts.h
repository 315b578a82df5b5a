// What the show tells play back. While an action replay plays, the figures' clips only show what happened:
// their events must decide nothing. And the length of the user's last six is the figure its meter counted
// up to on his screen, which the duel sends to the other device.
#pragma once

namespace game {

struct ShownFacts {
    static inline bool anyReplayPlaying = false;
    static inline int sixDistancePlayer = 0;
};

}  // namespace game
