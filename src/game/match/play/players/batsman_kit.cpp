// What the user buys for the striker between balls: headwear he visibly wears and a bat of each level.
#include "engine/host/preferences.h"
#include "game/match/play/figures/figure.h"
#include "game/match/play/players/batsman.h"
#include "game/match/play/players/batting_side.h"

namespace game {
namespace {

constexpr const char* LEVEL_BATS[] = {"MASTER", "EPIC", "LEGEND"};

}  // namespace

std::string Batsman::GetCurrentBatTexture() const {
    return figure->CurrentKit().bat;
}

void Batsman::WearCap() {
    figure->WearHeadgear("cap");
}

void Batsman::WearHat() {
    figure->WearHeadgear("sun_hat");
}

/// The sturdiest helmet of the rack. A street side bats in whatever it came out in.
void Batsman::WearHelmet() {
    if (scene.battingSide->IsStreetMatch()) return;
    figure->WearHeadgear("helmet_4");
}

void Batsman::SetBatTexture(int level) {
    figure->WearBat(LEVEL_BATS[std::clamp(level, 1, 3) - 1]);
    Preferences::SetInt("PREFS_BATKIT_ID", 1);
}

}  // namespace game
