// The eleven beside the cards on the squad page: batting order, strength, and the Done button.
// It edits the user's working copy, and commits it whenever its shape is sound.
#pragma once

#include "game/screens/setup/reorder_mode.h"

namespace game {

class StartingXiUiManager final : public Component {
public:
    StartingXiUiManager();

    void FillUpList();
    /// Commits and saves the working eleven when it holds.
    bool IsProperComposition();
    /// Shows the composition pop-up unless it holds.
    void CheckForValidation();
    void ShowMinimumRequirementPopUp(bool isShow);
    void ReOrderClicked();
    bool isInReOrder() const { return reorder.IsOn(); }

    /// Shown only while the player may leave the page.
    Bound<Node> doneBtn{"done"};

private:
    void OnBind() override;
    void OnDisable() override;
    void RowClicked(int playerPos);
    void ShowValidity();
    void CalculateStrength();

    ReorderMode reorder;
    Bound<Node> warningText{"warning"}, shareButton{"share"};
    Bound<Node> minimumRequirementPopUp{"/composition"};
    Bound<Text> txt_StrengthOfSquad{"strength/amount"};
    bool isSound = true;
};

}  // namespace game
