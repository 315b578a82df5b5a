/*
 * Scrolls the board texture sideways in an endless routine and, for a boundary, slides it along
 * the other axis to a banner, raises the event with the runs and turns the fireworks on; a delayed
 * call then takes the banner back. Both movements go through one tween helper and share one
 * offset, so the advertisements keep scrolling while a banner is up.
 */
#include "game/match/show/ambience/uv_scrolling_dynamic_adboard.h"

#include "engine/audio/audio.h"
#include "engine/render/renderers.h"
#include "engine/scene/tween.h"
#include "game/records/data/game_data.h"
#include "game/records/data/utility.h"
#include "game/records/presentation/audio/sound_switch.h"

namespace game {
namespace {

constexpr int SIDEWAYS = 0;
constexpr int UPWARDS = 1;
constexpr float SCROLL_TIME = 5;
constexpr float SLIDE_TIME = 0.5f;
constexpr float BANNER_TIME = 4;
constexpr int FIREWORK_SOUND_CHILD = 3;
constexpr float FIREWORK_VOLUME = 0.02f;

}  // namespace

void UVScrollingDynamicAdboard::OnStart() {
    if (GameData::adBoardAnimationEnabled) StartRoutine(UVRotation());
}

Routine UVScrollingDynamicAdboard::UVRotation() {
    // The picture repeats, so going back from 2 to 0 cannot be seen.
    for (float from = 0;; from = 1 - from) {
        Slide(SIDEWAYS, from, from + 1, SCROLL_TIME);
        co_await RealSeconds(SCROLL_TIME);
    }
}

void UVScrollingDynamicAdboard::Slide(int axis, float from, float to, float seconds) {
    // Each step changes one axis but hands the boards the whole offset, so a sideways and an
    // upward tween can overlap without wiping out each other's value.
    const auto apply = [this, axis, boards = FindMaterials(*scenery, "Boards")](float value) {
        offSet[axis] = value;
        for (Material* board : boards) board->uvOffset = offSet;
    };
    TweenValue(scenery, from, to, apply, {.time = seconds});
}

void UVScrollingDynamicAdboard::ShowBanner(int runs, float offset) {
    Slide(UPWARDS, 0, offset, SLIDE_TIME);
    Utility::InvokeLater(this, [this] { ResetValue(); }, BANNER_TIME);
    onHittingBoundaryCallBack(runs);
    SetFireworksVisibility(true);
}

void UVScrollingDynamicAdboard::ResetValue() {
    // Starts from the offset the boards have now, 0.33 or -0.33 after a finished slide, so they
    // don't jump.
    Slide(UPWARDS, offSet[UPWARDS], 0, SLIDE_TIME);
    onHittingBoundaryCallBack(0);
    SetFireworksVisibility(false);
}

void UVScrollingDynamicAdboard::SetFireworksVisibility(bool isVisible) {
    if (!GameData::fireworkParticleEnabled) return;
    for (const Ref<Node>& firework : FireworkFX) {
        firework->Child(FIREWORK_SOUND_CHILD)->Require<AudioSource>()->volume =
            IsSoundOn() ? FIREWORK_VOLUME : 0;
        firework->SetActive(isVisible);
    }
}

}  // namespace game
