// The splash screen: fades the logo in, holds it, fades it out, and hands over to the loader.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/widgets.h"
#include "game/records/fwd.h"

namespace game {

class SplashScript final : public Component {
public:
    void LoadScene();

private:
    void OnCreate() override;
    void OnStart() override;
    Routine ShowLogo();

    Bound<Widget> imgSplash1{"logo"};
    Bound<Node> BG{"handOver"};
};

}  // namespace game
