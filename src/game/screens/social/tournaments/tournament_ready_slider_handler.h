// The banner that calls the player to a round that has opened, wherever in the menu they are.
#pragma once

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class TournamentReadySliderHandler final : public Component {
public:
    TournamentReadySliderHandler();

    void SetUp(const std::string& tournamentId);
    void NoClicked() { SetActive(false); }

    std::string tourneyId;

private:
    void OnBind() override;
    void YesClicked();
    void SetCollapsed(bool collapsed);

    Bound<Text> tournamentIdText{"code"};
    Bound<Node> card{"card"}, obj_ArrowImg{"fold/glyph"};
};

}  // namespace game
