/*
 * Keeps the nets that components bind to when they are built, an empty set until `MakeCurrent`.
 */
#include "game/match/play/nets/net_practice_scene.h"

namespace game {
namespace {

const NetPracticeScene none;
const NetPracticeScene* current = &none;

}  // namespace

const NetPracticeScene& CurrentNets() {
    return *current;
}

void NetPracticeScene::MakeCurrent() const {
    // Only the address is kept, so this object must outlive its users.
    current = this;
}

}  // namespace game
