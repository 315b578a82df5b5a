// A development scene that tries every skin, hair style and beard on one figure: `--scene StylePreview`.
// The figure turns while the pointer is held.
#pragma once

#include <span>
#include <string>

#include "engine/ui/widgets.h"
#include "game/match/play/figures/figure.h"
#include "game/records/fwd.h"

namespace game {

void BuildStylePreviewScene();

class Check final : public Component {
public:
    void SetSkinTone();
    void SetHair();
    void Setface();

private:
    void OnBind() override;
    void OnStart() override;
    void OnUpdate() override;
    void Apply(std::string_view group, const char* caption, std::span<const char* const> names, int& id,
               std::string& look);

    Ref<Figure> figure;
    Looks looks;
    /// The styles shown, kept while no toggle of their group is on.
    int SkinId = 0;
    int HairId = 0;
    int faceId = 0;
};

}  // namespace game
