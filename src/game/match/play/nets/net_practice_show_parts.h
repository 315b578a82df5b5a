// What the rules of the nets ask of the show, and no more: the picker, the pause menu and the banner, and the
// cameras. Play calls them at the point where the ball's story needs them; the show's own components
// implement them.
#pragma once

#include <string_view>

#include "game/match/play/nets/net_practice_choice.h"

namespace game {

class NetPracticeScreens {
public:
    /// Keeps the callback, which OK calls with the choice, and shows the picker.
    virtual void ShowSelector(NetPracticeChoice::SELECT_PLAYERS onChosen) = 0;
    virtual void EnablePauseMenu(bool enable) = 0;
    /// While the pause menu or the picker stands over the nets, play takes nothing from the player.
    virtual bool IsPaused() const = 0;
    /// The back key: out of the picker that the pause menu opened, back to the menu; out of the menu, back
    /// to play; in play, to the menu.
    virtual void Back() = 0;
    /// The banner over the nets: a shot's name as it is played, then what it came to.
    virtual void ShowResult(std::string_view text) = 0;

protected:
    ~NetPracticeScreens() = default;
};

class NetPracticeCameras {
public:
    /// The main view: behind the batsman, for the player who bats, or far down the ground behind the
    /// bowler.
    virtual void PlaceMainCamera(bool behindBatsman) = 0;

protected:
    ~NetPracticeCameras() = default;
};

/// The close-up that follows the bowler's action, framed in a corner, from the start of his run to the
/// release.
class BowlerCloseUp {
public:
    virtual void Enable(bool enable) = 0;

protected:
    ~BowlerCloseUp() = default;
};

}  // namespace game
