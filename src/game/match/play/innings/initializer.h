// Loads the match scene's tables once, as the scene starts: the commentary, the shot consequences and the
// field settings, in that order. Nothing else calls it.
#pragma once

#include <span>

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class BattingConseqenceParcer;
class Commentary;
class FieldingProfile;

class Initializer final : public Component {
public:
    explicit Initializer(Ref<BattingConseqenceParcer> consequences)
        : battingConsequenceParcer(consequences) {}

    void Initialize();

private:
    void OnStart() override { Initialize(); }

    Ref<BattingConseqenceParcer> battingConsequenceParcer;
    /// The scene's own; the show adds it after the match node.
    Ref<Commentary> commentary;
    /// Each setting's places and angles are complete once the table is made, which taking them does.
    std::span<const FieldingProfile> fieldingProfiles;
};

}  // namespace game
