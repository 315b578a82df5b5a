// The run button: it calls the batsmen for a run, and turns into a cancel button while they can still go
// back. The duel scores from the shot alone, so its scene leaves the button switched off.
#pragma once

#include "engine/ui/widgets.h"
#include "game/match/play/core/match_scene.h"

namespace game {

class RunUI final : public Component {
public:
    void Enable(bool enable);
    /// Null while the button is off the screen.
    Ref<Node> ShownButton() const;

private:
    void OnBind() override;
    void OnUpdate() override;
    void Run();
    void Activate(bool activate);
    void ToggleRun(bool enable);

    const MatchScene& scene = CurrentMatch();
    Bound<Button> runButton{"run"};
    bool isInUse = false;
    bool run = true;
};

}  // namespace game
