// One row of an eleven: place, role, name, hand, level and the captain's mark.
// Every screen that lists an eleven uses the component `Eleven` of "layouts/setup/eleven.xml".
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/records/data/cards.h"
#include "game/records/fwd.h"

namespace game {

class SingleStartingXiController final : public Component {
public:
    SingleStartingXiController();

    void SetUp(const PlayerCard& card, int index, int playerLevel, bool isCaptain);
    /// Marks it as the first of the two rows to exchange.
    void Pick() { picked->SetActive(true); }
    void ResetColor() { picked->SetActive(false); }

    /// With the row's place in the batting order.
    Event<int> Clicked;

private:
    void OnBind() override;

    Bound<Text> playerNameText{"name"}, indexText{"place"}, levelText{"level"}, txt_BattingSide{"hand"};
    Bound<Node> captainImgObj{"captain"}, img_grade{"grade"}, picked{"picked"};
    Bound<Image> playerTypeImg{"role"};
    int myStartIndex = 0;
};

/// Draws the eleven that the squad page is editing.
void ShowWorkingEleven(const std::vector<Ref<SingleStartingXiController>>& rows);

/// "112/165": the sum of the card levels against that of eleven cards at the top level.
std::string StrengthText(int strength);

}  // namespace game
