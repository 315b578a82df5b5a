// The menus' music and effects, and the sound switch, which it applies to the whole mixer.
// It lives for the whole run; a new effect cuts the last one short.
#pragma once

#include "engine/scene/component.h"
#include "game/records/fwd.h"

namespace game {

/// Creates the menu audio manager and the two older ones, for the loader scene.
void CreateAudioManagers();

class MenuAudioManager final : public Component {
public:
    static inline Ref<MenuAudioManager> Instance;

    void AudioOn() { Switch(true); }
    void AudioOff() { Switch(false); }
    /// The game is silent for as long as an advertisement plays.
    void OnAdsPlay(bool play);

    void PlayButtonClickSound() { PlayEffect("click"); }
    void PlayPanelOpenSound() { PlayEffect("swish"); }
    void PlayKitBagOpenSound() { PlayEffect("kit_bag_item"); }
    void PlayUpgradeReadySound() { PlayEffect("level_ready"); }
    void PlayPowerUpEnableClickSound() { PlayEffect("power_up"); }
    void PlayOffersPopUpSound();
    /// Goes over whatever is playing.
    void PlayCoinAddSound();

    void PlayCardCounter();
    void StopCardCounter();
    void BGMSound(bool isPlay);

private:
    void OnCreate() override;
    void Switch(bool on);
    void PlayEffect(std::string_view name);

    Ref<AudioSource> bgmAudioSource;
    Ref<AudioSource> sfxAudioSource;
    Ref<AudioSource> kitBagCardCounterSource;
};

}  // namespace game
