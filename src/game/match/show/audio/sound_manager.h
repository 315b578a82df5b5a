// The match's sounds, commentary aside: the crowd, bat and stumps, and the stings for each event.
// All of them follow the sound switch, and the crowd falls silent while the game is minimised.
#pragma once

#include <array>
#include <map>

#include "engine/scene/component.h"
#include "game/match/play/core/show_parts.h"
#include "game/records/fwd.h"

namespace game {

class SoundManager final : public Component, public MatchSounds {
public:
    using SoundType = game::SoundType;

    /// The crowd's volume in the settings, and its value before the player has moved it.
    static constexpr const char* CROWD_VOLUME_KEY = "PREFS_CROWD_VOL";
    static constexpr float CROWD_VOLUME = 0.4f;

    /// Starts that slot from its beginning, or stops it.
    void PlaySound(SoundType soundType, bool play, bool loop) override;
    bool IsPlaying(SoundType soundType) const;

    void PlayFourSound() override { PlaySting("four"); }
    void PlaySixSound() override { PlaySting("six"); }
    void PlayWicketSound() override { PlaySting("wicket"); }
    void PlayBowlerSelectorSound() override { PlaySting("bowler_selection"); }
    void PlayWinningSound() { PlaySting("winning", WINNING_VOLUME); }
    void PlayBatInputSound() override { PlaySting("bat_input", BAT_INPUT_VOLUME); }

    void PlayCoinsAdd() { PlayEffect("coins"); }
    void PlayParticleSound() { PlayEffect("particle"); }
    void PlayButtonSound() override { PlayEffect("button"); }

    /// Reads the sound switch again.
    void SetVolume();
    /// The crowd's noise and cheer, as the settings' slider has it; the sound switch still silences them.
    void SetCrowdVolume(float volume);
    /// The volume that a slot plays at now.
    float VolumeOf(SoundType soundType) const;

private:
    static constexpr float STING_VOLUME = 0.5f;
    static constexpr float WINNING_VOLUME = 0.65f;
    /// Its clip is baked quiet, to be lifted here.
    static constexpr float BAT_INPUT_VOLUME = 4;

    void OnBind() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;

    void PlaySting(std::string_view name, float volume = STING_VOLUME);
    void PlayEffect(std::string_view name);

    /// By `SoundType`.
    std::vector<Ref<AudioSource>> sounds;
    Ref<AudioSource> stings;
    Ref<AudioSource> effects;
    /// Loaded beforehand, so that nothing is read from storage in the middle of a ball.
    std::map<std::string_view, AudioClipPtr> oneShots;
    float volumeInGame = 1;
    float crowdVolume = CROWD_VOLUME;
};

}  // namespace game
