// What the start-up and sign-in chain shows while it runs: the loading bar and the panels that wait for the
// player. The chain only asks; the loader's screen, in the band of the screens, draws it.
#pragma once

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

struct LatestUpdateInfo;

class SignInView : public Component {
public:
    /// The one view of the run. Set as it is created; it outlives every scene.
    static inline Ref<SignInView> Instance;

    virtual void ShowLoaderUi() = 0;
    virtual void CloseLoaderUi() = 0;
    virtual bool IsShown() const = 0;

    virtual void ShowLoadingPage(bool resetBar) = 0;
    virtual void SetLoadingBarSlider(float value) = 0;

    virtual void ShowNoInternetPanel() = 0;
    virtual void ShowUpdatePanel(const LatestUpdateInfo& info) = 0;
    virtual void ShowBannedPanel() = 0;
    virtual void ShowMainLoginPage() = 0;
    virtual void ShowDataChoicePanel() = 0;
    virtual void ShowFacebookDataChoicePanel(int onlineTrophies, int onlineCoins, int currentTrophies,
                                             int currentCoins) = 0;
    virtual void ShowFacebookFailPanel() = 0;
    /// Also does the logging out: of the backend, the social network and pushes. The player's state is reset.
    virtual void ShowLoggedOutPanel(bool isApple) = 0;
    virtual void ShowTimeOutPopUp(bool isLoadingProblem) = 0;
};

}  // namespace game
