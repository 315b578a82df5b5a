// One emoji of the duel's chat: its frames swing forward and back, and its sound plays when it is shown.
// Name it as the `controller` of an Image.
#pragma once

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

class SpriteAnim final : public Component {
public:
    SpriteAnim();

    /// From 1. An id that names no emoji leaves the picture as it is, and is silent.
    void SetSprites(int id);
    void SetEnable(bool enable) { isRunning = enable; }

private:
    void OnEnable() override;
    void OnUpdate() override;

    Bound<Image> imgMainSprite{""};
    Ref<AudioSource> audio;
    AudioClipPtr selAudioClip;
    std::vector<TexturePtr> sprites;
    /// Counts through the frames and back, so each end frame shows twice.
    size_t step = 0;
    float nextFrameTime = 0;
    bool isRunning = true;
};

}  // namespace game
