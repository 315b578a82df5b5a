/*
 * Turns confidence into bar fills, and keeps the last id and fill of batsman and bowler so that
 * the next showing can draw the change.
 */
#include "game/match/show/hud/confidence_meter_ui.h"

#include "engine/ui/layout.h"

namespace game {

REGISTER_CONTROLLER(ConfidenceMeterUI);

// From 0.4 to 0.6 the main bar stays at 0.4 and a green band reaches 0.6; from 0.6 to 0.3 the main
// bar drops to 0.3 and a red band ends at 0.6.
void ConfidenceMeterUI::Show(Image& mainBar, Image& bgBar, bool isSamePlayer, float current, float previous) {
    mainBar.fill = isSamePlayer ? std::min(current, previous) : current;
    bgBar.fill = isSamePlayer ? std::max(current, previous) : 0;
    bgBar.color = current >= previous ? incrementColor : decrementColor;
}

void ConfidenceMeterUI::SetBatsmanConfidence(const std::string& name, int id, float confidence, float range) {
    currentBatsmanFillAmount = confidence / range;
    batsmanName->SetLiteral(name);
    if (batsmanId == id) strikerConfience = confidence;
    Show(*batsmanMainBar, *batsmanBGBar, batsmanId == id, currentBatsmanFillAmount,
         previousBatsmanFillAmount);
    // Stored only after Show, which compares against the earlier id and fill.
    batsmanId = id;
    previousBatsmanFillAmount = currentBatsmanFillAmount;
}

void ConfidenceMeterUI::SetBowlerConfidence(int id, float confidence, float range) {
    currentBowlerFillAmount = confidence / range;
    Show(*bowlerMainBar, *bowlerBGBar, bowlerId == id, currentBowlerFillAmount, previousBowlerFillAmount);
    bowlerId = id;
    previousBowlerFillAmount = currentBowlerFillAmount;
}

void ConfidenceMeterUI::InningsReset() {
    batsmanId = bowlerId = -1;
}

}  // namespace game
