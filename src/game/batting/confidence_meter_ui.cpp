/*
 * Draws the confidence of batsman and bowler as bars, each value taken as a share of its range,
 * and marks how far it moved since that player was last shown.
 */
#include "game/batting/confidence_meter_ui.h"

#include "engine/ui/layout.h"

namespace game {
namespace {

constexpr Color INCREMENT_COLOR = Color::FromHex(0x5BE049);
constexpr Color DECREMENT_COLOR = Color::FromHex(0xFF6257);

}  // namespace

REGISTER_CONTROLLER(ConfidenceMeterUI);

void ConfidenceMeterUI::Bar::Show(int id, float fill) {
    const bool isSamePlayer = playerId == id;
    // Going from 0.5 to 0.7 leaves the main bar at 0.5 with a green band up to 0.7; falling next
    // to 0.4 gives main 0.4 and a red band up to 0.7. A new player gets no band.
    main->fill = isSamePlayer ? std::min(fill, previousFill) : fill;
    band->fill = isSamePlayer ? std::max(fill, previousFill) : 0;
    band->color = fill >= previousFill ? INCREMENT_COLOR : DECREMENT_COLOR;
    playerId = id;
    previousFill = fill;
}

void ConfidenceMeterUI::SetBatsmanConfidence(const std::string& name, int id, float confidence, float range) {
    batsmanName->SetLiteral(name);
    if (batsman.playerId == id) strikerConfience = confidence;
    batsman.Show(id, confidence / range);
}

void ConfidenceMeterUI::SetBowlerConfidence(int id, float confidence, float range) {
    bowler.Show(id, confidence / range);
}

void ConfidenceMeterUI::InningsReset() {
    batsman.playerId.reset();
    bowler.playerId.reset();
}

}  // namespace game
