// The first run's name and flag. It fills both in and submits them as it opens,
// so the player sees it only when a platform account's name is too short to use.
#pragma once

#include "engine/ui/widgets.h"
#include "game/screens/setup/flag_picker.h"

namespace game {

class Ftue_namingManager final : public Component {
private:
    void OnBind() override;
    void OnEnable() override;
    void ClosePanel();
    void OpenFlagSelection() { flagSelectionPanel->SetActive(true); }
    void CloseFlagPanel() { flagSelectionPanel->SetActive(false); }
    void FlagChanged(const std::string& newId);
    void SwitchOffWarning() { warningText->SetActive(false); }
    void NameAtRandom(std::string_view prefix);

    Bound<Image> flagImg{"flag/picture"};
    Bound<FlagPicker> flagSelectionPanel{"flagPicker"};
    Bound<Node> warningText{"warning"};
    Bound<InputField> nameInputField{"name"};
};

}  // namespace game
