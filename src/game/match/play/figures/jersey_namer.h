// The name and number on a player's back, painted into a texture from a strip of letters and a strip of
// digits.
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

namespace JerseyNamingManager {

/// 1024 wide, and clear but for the lettering, which is centred and white. It holds only the rows of a 1024 x
/// 1024 square that the back's patches show; a namer maps them there. A character with no glyph leaves a gap,
/// and whatever is too wide for the texture is cut off.
TexturePtr UpdateJerseyNameTexture(std::string_view jerseyNumber, std::string_view jerseyName);

}  // namespace JerseyNamingManager

/// On the node whose renderer is the patch on the shirt's back.
class JerseyNamer final : public Component {
public:
    void UpdateJersey(std::string_view name, std::string_view number, bool isRightHanded, Color colorToPrint);
    /// On a mirrored figure the lettering is mirrored too, and so reads properly.
    void SetRightHanded(bool isRightHanded);

private:
    /// Above 1 for a name that is wider than the patch.
    float squeeze = 1;
};

}  // namespace game
