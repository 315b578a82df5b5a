/*
 * Turns two taps on rows into a pair of places; the page makes the exchange itself.
 */
#include "game/screens/setup/reorder_mode.h"

#include "engine/ui/widgets.h"

namespace game {

ReorderMode::ReorderMode() = default;

void ReorderMode::SetOn(bool on) {
    if (const auto pick = std::exchange(firstPick, std::nullopt)) rows[*pick]->ResetColor();
    isInReOrder = on;
    button->SetLabel(on ? "DONE" : "ReOrder");
    hint->SetActive(on);
}

std::optional<std::pair<int, int>> ReorderMode::Tap(int playerPos) {
    // Reading the pick also clears it: taps on 2 and 5 return {2, 5}. The first row's mark stays
    // until the page calls SetUp on it.
    if (const auto pick = std::exchange(firstPick, std::nullopt)) return std::pair(*pick, playerPos);
    firstPick = playerPos;
    rows[playerPos]->Pick();
    return std::nullopt;
}

}  // namespace game
