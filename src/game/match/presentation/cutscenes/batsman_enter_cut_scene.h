// A new batsman's arrival. A duel has no time for a walk to the crease, so he is simply there.
// The match waits for the callback before it bowls the next ball.
#pragma once

#include "engine/scene/component.h"
#include "game/match/core/ball.h"
#include "game/match/core/match_scene.h"

namespace game {

struct Player;

class BatsmanEnterCutScene final : public Component {
public:
    using BATSMAN_ENTER_FINISH_CALLBACK = std::function<void()>;

    /// Parks the ball out of sight, and calls back before it returns.
    void StartBatsmenEnterScene(const std::string& /*flag*/, const Player& /*batsman*/,
                                const BATSMAN_ENTER_FINISH_CALLBACK& callback) {
        scene.ball->node->SetParent(scene.gameScene);
        scene.ball->SetPosition(WithY(scene.ball->Position(), PARKED_HEIGHT));
        callback();
    }

private:
    static constexpr float PARKED_HEIGHT = -1;

    const MatchScene& scene = CurrentMatch();
};

}  // namespace game
