/*
 * Keeps one pointer to the current match, starting at an empty scene so that `CurrentMatch` can
 * answer before any `MakeCurrent`.
 */
#include "game/match/play/core/match_scene.h"

#include "game/match/play/core/ball.h"

namespace game {
namespace {

const MatchScene none;
const MatchScene* current = &none;

}  // namespace

const MatchScene& CurrentMatch() {
    return *current;
}

void MatchScene::MakeCurrent() const {
    // Only the address is kept, so the scene must outlive its use here.
    current = this;
}

void ParkBall(const MatchScene& scene) {
    constexpr float PARKED_HEIGHT = -1;
    scene.ball->node->SetParent(scene.gameScene);
    scene.ball->SetPosition(WithY(scene.ball->Position(), PARKED_HEIGHT));
}

}  // namespace game
