/*
 * Writes the over into a row of cells, at the position in currentBallIndex. NextBall opens a blank
 * cell, the ball's runs or wicket then overwrite it, and NextOver puts the row back to its
 * starting length.
 */
#include "game/match/show/hud/ball_information_panel.h"

#include <algorithm>

#include "engine/ui/layout.h"
#include "game/match/play/scoring/score.h"

namespace game {
namespace {

constexpr const char* NOT_BOWLED = "-";

}  // namespace

REGISTER_CONTROLLER(BallInformationItem);
REGISTER_CONTROLLER(BallInformationPanel);

void BallInformationItem::SetText(std::string text, Color color) {
    label->Set(std::move(text));
    label->color = color;
}

void BallInformationPanel::AddCell() {
    bowlingItems.push_back(Clone(item)->Require<BallInformationItem>());
}

void BallInformationPanel::WriteCurrent(std::string text) {
    // at() throws if no cell has been made yet.
    bowlingItems.at(currentBallIndex)->SetText(std::move(text), colors::BLACK);
}

void BallInformationPanel::NextBall() {
    // A ball that was never booked leaves its cell blank, and the blank turns into a dash when the
    // next ball begins.
    if (nextBallIndex > 0 && bowlingItems[currentBallIndex]->GetText().empty()) WriteCurrent(NOT_BOWLED);
    // Wides and no balls take cells as well, so a long over grows the strip here and NextOver
    // trims it.
    if (nextBallIndex == bowlingItems.size()) AddCell();
    currentBallIndex = nextBallIndex++;
    WriteCurrent("");
}

void BallInformationPanel::BallRuns(int runs, RunType runType) {
    WriteCurrent(runType == RunType::Wide ? "Wd" : runType == RunType::NoBall ? "Nb" : std::to_string(runs));
}

void BallInformationPanel::NextOver() {
    for (; bowlingItems.size() > BALLS_PER_OVER; bowlingItems.pop_back())
        bowlingItems.back()->node->Destroy();
    while (bowlingItems.size() < BALLS_PER_OVER) AddCell();
    for (const auto& cell : bowlingItems) cell->SetText(NOT_BOWLED, colors::BLACK);
    nextBallIndex = currentBallIndex = 0;
}

int BallInformationPanel::CellsReading(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count(bowlingItems, text, [](const auto& cell) { return cell->GetText(); }));
}

}  // namespace game
