// The settings page: sound, graphics, the linked account, and the small print.
// Each time it opens it reads them afresh from the preferences and the sign-in state.
#pragma once

#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

class SettingsPanelManager final : public Component {
public:
    /// Stays open while the credits are showing.
    void ClosePanel();

private:
    void OnBind() override;
    void OnEnable() override;
    void ShowAccount();
    void SetVersionNumber();
    void SetToggleProperty();
    void SoundToggleClicked();
    /// `index` counts the quality toggles from the lowest.
    void OnToggleClick(int index);
    void OnDisclaimerClick();
    void OnPrivacyPolicyClick();
    void onFeedbackClick();
    void RestorePurchases();
    void CreditsPageVisibility(bool isVisible);
    void FacebookLogin();
    void AppleLogin();

    Bound<Transition> myAnimator{""};
    Bound<Toggle> sound{"sound"};
    Bound<Text> versionCheck{"version"}, fbText{"facebookAccount/status"};
    Bound<Node> signInWithFacebook{"facebookAccount"}, obj_CreditsPage{"creditsPage"};
    Bound<Button> fbButtonObj{"facebookAccount/login"}, signInWithAppleButton{"appleAccount"};
    BoundList<Toggle> qualityToggles{"quality"};
};

}  // namespace game
