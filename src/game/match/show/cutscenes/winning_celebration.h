// The win screen of a duel: the user's captain celebrates in the user's kit, in the middle of the ground.
// It covers every screen of the match, lasts a fixed time and then calls back.
#pragma once

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class Dolly;

class WinningCelebration final : public Component {
public:
    using CUP_CELEBRATION_COMPLETE = std::function<void()>;

    static Ref<WinningCelebration> Create(Ref<Node> parent);

    /// The duel's overlay and its emoji chat, if it names them: they are hidden when the celebration starts.
    Ref<Node> obj_MPUI;
    Ref<Node> obj_GamePlayEmoji;

    /// 0 is a plain win or a place in the semi-finals, 1 a close win or a place in the final, 2 the title.
    void OnShowWinning(int winningAnimationID, CUP_CELEBRATION_COMPLETE callBack);

private:
    Routine Celebrate(int id, CUP_CELEBRATION_COMPLETE callBack);

    Ref<Dolly> dolly;
    Ref<Node> obj_Canvas;
    Ref<Text> txt_NextRound;
    Ref<Node> objFireworks;
};

}  // namespace game
