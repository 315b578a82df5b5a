// A development aid that tries skin, hair and beard on one model, from three groups of toggles.
// The model turns while the pointer is held.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/fwd.h"

namespace game {

class Check final : public Component {
public:
    /// One of the three looks. `names` is at least as long as `toggles`.
    struct Choice {
        Ref<Text> label;
        std::vector<Ref<Toggle>> toggles;
        std::vector<std::string> names;
        /// Dresses the model in the look of that index.
        std::function<void(int)> apply;
        int id = 0;
    };

    Choice skin, hair, face;
    Ref<Node> transToRotate;

    void SetSkinTone() { Apply(skin, "SKIN : "); }
    void SetHair() { Apply(hair, "HAIR : "); }
    void Setface() { Apply(face, "FACE : "); }

private:
    void OnStart() override;
    void OnUpdate() override;
    static void Apply(Choice& choice, const char* caption);
};

}  // namespace game
