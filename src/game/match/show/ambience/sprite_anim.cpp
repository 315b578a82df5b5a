/*
 * Plays an emoji's frames on its picture and its sound on activation, both chosen beforehand by
 * SetSprites.
 */
#include "game/match/show/ambience/sprite_anim.h"

#include "engine/audio/audio.h"
#include "engine/host/resources.h"
#include "engine/render/texture.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/records/presentation/audio/sound_switch.h"

namespace game {
namespace {

constexpr float FRAME_TIME = 0.2f;

}  // namespace

REGISTER_CONTROLLER(SpriteAnim);

SpriteAnim::SpriteAnim() = default;

// Call it before the node is activated, since OnEnable plays whichever clip is held then.
// Resetting the step and the time brings the new first frame at the next update.
void SpriteAnim::SetSprites(int id) {
    selAudioClip = AudioClip::TryLoad(fmt::format("sounds/emoji/{}", id));
    sprites.clear();
    for (const std::string& frame : Resources::List(fmt::format("emojis/{}", id)))
        sprites.push_back(Texture::Load(frame));
    step = 0;
    nextFrameTime = 0;
}

void SpriteAnim::OnEnable() {
    if (!selAudioClip || !IsSoundOn()) return;
    // Under the canvas's root, where the sound is not cut off by the picture being hidden.
    if (!audio) audio = node->Root()->Add<AudioSource>();
    audio->PlayOneShot(selAudioClip);
}

void SpriteAnim::OnUpdate() {
    if (!isRunning || sprites.empty() || Time::Now() <= nextFrameTime) return;
    // Three frames make a cycle of 6, shown as 0, 1, 2, 2, 1, 0.
    const size_t cycle = 2 * sprites.size();
    imgMainSprite->SetPicture(sprites[std::min(step, cycle - 1 - step)]);
    step = (step + 1) % cycle;
    nextFrameTime = Time::Now() + FRAME_TIME;
}

}  // namespace game
